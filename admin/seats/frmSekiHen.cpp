/*
 * Lets the user pick a seat height and a width from graphical option buttons and publishes the
 * choice through the session's PresetHeight and PresetWidth. Each button's control-array index is
 * its size in twips, so a click stores the index directly. Load docks the window at the main
 * window's top right and starts both presets at the standard size, and Unload zeroes both.
 */
#include "admin/seats/frmSekiHen.h"

#include <cstdint>

namespace admin {

namespace {

struct Preset {
    const char* caption;
    int twips;
};
// Heights and widths of the presets; "100%" is the standard seat of 735 by 375.
constexpr Preset Heights[] = {{"  33%", 260},  {"  66%", 500},  {" 100%", 735},  {" 133%", 975},
                              {" 150%", 1095}, {" 166%", 1215}, {" 200%", 1455}, {" 216%", 1575},
                              {" 300%", 2175}, {" 400%", 2895}, {" 500%", 3615}, {" 600%", 4335},
                              {" 700%", 5055}, {" 800%", 5775}, {" 900%", 6495}, {"1000%", 7220}};
// Fourteen widths. The twips double as control-array indices, so no two entries in the same table
// may share a value.
constexpr Preset Widths[] = {{"  33%", 130},  {"  66%", 250},  {" 100%", 375},  {" 133%", 495},
                             {" 166%", 615},  {" 200%", 730},  {" 300%", 1095}, {" 400%", 1455},
                             {" 500%", 1815}, {" 600%", 2170}, {" 700%", 2535}, {" 800%", 2900},
                             {" 900%", 3250}, {"1000%", 3610}};
// These must equal a preset's twips: the constructor selects the buttons by these indices.
constexpr int StandardHeight = 735;
constexpr int StandardWidth = 375;

}  // namespace

frmSekiHen::frmSekiHen(AdminSession& session) : ui::Form("frmSekiHen"), session_(session) {
    Caption("座席外観変更");
    BorderStyle(ui::vbFixedToolWindow);
    ShowInTaskbar(false);
    StartUpPosition(ui::vbStartUpManual);
    Move(0, 0, 5760, 5040);

    Label1.Caption("座席の外観（形）を変更します。");
    Label1.FontBold(true);
    Label1.Move(120, 120, 3000, 255);
    Label2.Caption("①右記から変更するサイズを選択します。");
    Label2.Move(120, 480, 3000, 480);
    Label2.WordWrap(true);
    Label3.Caption("②変更する座席を　　　　　 します。");
    Label3.Move(120, 1080, 3000, 255);
    Label4.Caption("右クリック");
    Label4.ForeColor(ui::vbRed);
    Label4.FontBold(true);
    Label4.BackStyle(ui::vbTransparent);
    Label4.Move(1500, 1080, 1000, 255);
    Label5.Caption("＊この画面が出ている間のみ右クリック　");
    Label5.Move(120, 1560, 3000, 255);
    Label6.Caption("　で外観変更が可能です。");
    Label6.Move(120, 1800, 3000, 255);
    Label7.Caption("＊100% が標準サイズです。");
    Label7.Move(120, 2280, 3000, 255);

    Frame1.Caption("長さサイズ");
    Frame1.Move(3240, 60, 1140, 4500);
    Frame2.Caption("横幅サイズ");
    Frame2.Move(4440, 60, 1140, 4500);
    int row = 0;
    for (const Preset& p : Heights) {
        ui::OptionButton& o = optTate.Add(p.twips);
        o.Caption(p.caption);
        o.Style(ui::vbButtonGraphical);
        o.Move(90, 240 + 255.0 * row++, 960, 255);
    }
    row = 0;
    for (const Preset& p : Widths) {
        ui::OptionButton& o = optYoko.Add(p.twips);
        o.Caption(p.caption);
        o.Style(ui::vbButtonGraphical);
        o.Move(90, 240 + 255.0 * row++, 960, 255);
    }
    // Chosen when the window opens (before the handlers are bound, so nothing is applied yet).
    optTate[StandardHeight].Value(true);
    optYoko[StandardWidth].Value(true);

    Load = [this] { Form_Load(); };
    Unload = [this](int& cancel) { Form_Unload(cancel); };
    optTate.Click = [this](int index) { optTate_Click(index); };
    optYoko.Click = [this](int index) { optYoko_Click(index); };
}

void frmSekiHen::Form_Load() {
    // An owned window of the main window stays in front of it; its right edge on the main
    // window's right edge.
    if (ui::Form* main = session_.MainWindow) {
        Owner(main);
        // The left edge is the main window's left plus its width minus this window's width, so
        // both right edges line up; the top matches the main window's top.
        Move(main->Left() + main->Width() - Width(), main->Top());
    }
    // These match the buttons the constructor selected, so the preset is in effect before any
    // click.
    session_.PresetHeight = StandardHeight;
    session_.PresetWidth = StandardWidth;
}

// The cancel flag is never set, so closing always goes ahead, and the zero presets go with it.
void frmSekiHen::Form_Unload(int&) { session_.PresetHeight = session_.PresetWidth = 0; }

// The index is the height in twips; the largest, 7220, fits in int16_t.
void frmSekiHen::optTate_Click(int index) { session_.PresetHeight = static_cast<std::int16_t>(index); }

void frmSekiHen::optYoko_Click(int index) { session_.PresetWidth = static_cast<std::int16_t>(index); }

}  // namespace admin
