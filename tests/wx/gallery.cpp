#include "tests/wx/gallery.h"

#include <algorithm>

namespace gallery {

namespace {
// The form is laid out in pixels at 96 dpi: 15 twips each.
constexpr double T(double px) { return px * ui::TwipsPerPixel; }
}  // namespace

frmGallery::frmGallery() : ui::Form("frmGallery") {
    Caption("部品ギャラリー");
    BorderStyle(ui::vbFixedSingle);
    MaxButton(false);
    Move(T(120), T(80), T(640 + 6), T(330 + 25));

    lblTitle.Move(T(8), T(6), T(420), T(20));
    lblTitle.Caption("部品ギャラリー：全種類の部品と日本語の表示");
    lblTitle.Font(ui::Font{"ＭＳ ゴシック", 12, true});

    static const char* const names[] = {"山田", "佐藤", "鈴木", "高橋", "田中", "伊藤"};
    static const ui::Color fills[] = {ui::RGB(255, 255, 192), ui::RGB(192, 255, 192), ui::RGB(255, 192, 192),
                                      ui::RGB(192, 224, 255), ui::RGB(255, 224, 160), ui::RGB(224, 224, 224)};
    for (int i = 0; i < 6; ++i) {
        ui::Shape& s = shpSeat.Add(i);
        s.Move(T(8 + i * 64), T(32), T(60), T(40));
        s.FillStyle(ui::vbFSSolid);
        s.FillColor(fills[i]);
        s.ShapeKind(i == 5 ? ui::vbShapeRoundedRectangle : ui::vbShapeRectangle);
        ui::Label& l = lblSeat.Add(i);
        l.Move(T(8 + i * 64), T(44), T(60), T(16));
        l.BackStyle(ui::vbTransparent);
        l.Alignment(ui::vbCenter);
        l.Caption(names[i]);
    }
    lblSeat.Click = [this](int index) { note("lblSeat_Click(" + std::to_string(index) + ")"); };

    lblDrag.Move(T(408), T(40), T(90), T(24));
    lblDrag.Caption("ドラッグ");
    lblDrag.Alignment(ui::vbCenter);
    lblDrag.BackColor(ui::RGB(255, 255, 0));
    lblDrag.BorderStyle(1);
    lblDrag.MouseDown = [this](int b, int s, double x, double y) { lblDrag_MouseDown(b, s, x, y); };
    lblDrag.MouseMove = [this](int b, int s, double x, double y) { lblDrag_MouseMove(b, s, x, y); };
    lblDrag.MouseUp = [this](int b, int s, double x, double y) { lblDrag_MouseUp(b, s, x, y); };

    lblName.Move(T(8), T(88), T(40), T(16));
    lblName.Caption("名前：");
    txtName.Move(T(48), T(86), T(150), T(18));
    txtName.Text("山田太郎");
    txtName.TabIndex(0);
    txtName.ToolTipText("名前を入れてください");
    txtName.KeyPress = [this](int& key) { note("txtName_KeyPress(" + std::to_string(key) + ")"); };
    txtName.Change = [this] { note("txtName_Change"); };

    txtMemo.MultiLine(true);
    txtMemo.ScrollBars(ui::vbVertical);
    txtMemo.Move(T(8), T(110), T(190), T(60));
    txtMemo.Text("連絡メモ\r\n二行目です。");
    txtMemo.TabIndex(1);

    // A code: letters and digits only, letters in upper case (KeyPress changes or drops the key).
    lblCode.Move(T(440), T(84), T(190), T(16));
    lblCode.Caption("コード：英数字だけ（英字は大文字）");
    txtCode.Move(T(440), T(102), T(120), T(18));
    txtCode.TabIndex(14);
    txtCode.KeyPress = [this](int& key) { txtCode_KeyPress(key); };

    cmdOK.Move(T(210), T(84), T(70), T(22));
    cmdOK.Caption("決定");
    cmdOK.Default(true);
    cmdOK.TabIndex(2);
    cmdOK.Click = [this] { note("cmdOK_Click"); };
    cmdCancel.Move(T(286), T(84), T(70), T(22));
    cmdCancel.Caption("キャンセル");
    cmdCancel.Cancel(true);
    cmdCancel.TabIndex(3);
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdColor.Move(T(362), T(84), T(70), T(22));
    cmdColor.Caption("色見本");
    cmdColor.Style(ui::vbButtonGraphical);
    cmdColor.BackColor(ui::RGB(160, 200, 255));
    cmdColor.TabIndex(4);
    cmdColor.Click = [this] {
        note("cmdColor_Click");
        cmdColor.BackColor(cmdColor.BackColor() == ui::RGB(160, 200, 255) ? ui::RGB(255, 180, 180)
                                                                          : ui::RGB(160, 200, 255));
    };

    chkAbsent.Move(T(210), T(112), T(80), T(16));
    chkAbsent.Caption("不在");
    chkAbsent.TabIndex(5);
    chkAbsent.Click = [this] { note("chkAbsent_Click(" + std::to_string(chkAbsent.Value()) + ")"); };
    chkBold.Move(T(296), T(110), T(60), T(20));
    chkBold.Caption("太字");
    chkBold.Style(ui::vbButtonGraphical);
    chkBold.TabIndex(6);
    chkBold.Click = [this] {
        note("chkBold_Click(" + std::to_string(chkBold.Value()) + ")");
        lblTitle.FontBold(chkBold.Value() == ui::vbChecked);
    };

    fraStatus.Move(T(210), T(136), T(200), T(72));
    fraStatus.Caption("状態");
    fraStatus.TabIndex(7);
    optIn.Move(T(8), T(18), T(80), T(16));
    optIn.Caption("在席");
    optIn.Value(true);
    optIn.Click = [this] { note("optIn_Click"); };
    optOut.Move(T(8), T(38), T(80), T(16));
    optOut.Caption("外出");
    optOut.Click = [this] { note("optOut_Click"); };
    optHome.Move(T(100), T(18), T(60), T(22));
    optHome.Caption("帰宅");
    optHome.Style(ui::vbButtonGraphical);
    optHome.Click = [this] { note("optHome_Click"); };

    lstMembers.Move(T(8), T(178), T(120), T(80));
    for (const char* n : {"山田　太郎", "佐藤　花子", "鈴木　一郎", "高橋　次郎", "田中　三郎", "伊藤　四郎"})
        lstMembers.AddItem(n);
    lstMembers.TabIndex(8);
    lstMembers.Click = [this] { note("lstMembers_Click(" + std::to_string(lstMembers.ListIndex()) + ")"); };

    cboPlace.Style(ui::vbComboDropdownList);
    cboPlace.Move(T(210), T(214), T(96), T(20));
    for (const char* n : {"本社", "支店", "自宅"}) cboPlace.AddItem(n);
    cboPlace.ListIndex(0);
    cboPlace.TabIndex(9);
    cboPlace.Click = [this] { note("cboPlace_Click(" + cboPlace.Text() + ")"); };
    cboNote.Move(T(312), T(214), T(98), T(20));
    for (const char* n : {"会議中", "来客中"}) cboNote.AddItem(n);
    cboNote.Text("備考");
    cboNote.TabIndex(10);
    cboNote.Change = [this] { note("cboNote_Change"); };

    hsbZoom.Move(T(140), T(242), T(270), T(16));
    hsbZoom.Min(50);
    hsbZoom.Max(200);
    hsbZoom.SmallChange(10);
    hsbZoom.LargeChange(50);
    hsbZoom.Value(100);
    hsbZoom.TabIndex(11);
    hsbZoom.Change = [this] { note("hsbZoom_Change(" + std::to_string(hsbZoom.Value()) + ")"); };
    vsbRow.Move(T(416), T(136), T(16), T(120));
    vsbRow.Max(10);
    vsbRow.TabIndex(12);
    vsbRow.Change = [this] { note("vsbRow_Change(" + std::to_string(vsbRow.Value()) + ")"); };
    vsbRow.Scroll = [this] { note("vsbRow_Scroll"); };

    picChart.Move(T(440), T(136), T(190), T(120));
    picChart.BackColor(ui::vbWhite);
    picChart.AutoRedraw(true);
    lblChart.Move(T(120), T(4), T(60), T(16));
    lblChart.BackStyle(ui::vbTransparent);
    lblChart.Caption("図表");

    lblClock.Move(T(8), T(266), T(200), T(16));
    lblClock.Caption("時計：0");
    lblStatus.Move(T(8), T(290), T(620), T(18));
    lblStatus.BorderStyle(1);
    lblStatus.BackColor(ui::vbWhite);

    tmrClock.Interval(100);
    tmrClock.Tick = [this] {
        ++ticks;
        lblClock.Caption("時計：" + std::to_string(ticks));
    };

    cmdMore.Move(T(440), T(262), T(190), T(22));
    cmdMore.Caption("続きの部品…");
    cmdMore.TabIndex(13);
    cmdMore.Click = [this] {
        note("cmdMore_Click");
        if (!more) more = std::make_unique<frmGallery2>();
        more->Show();
    };

    // A right click on a seat opens its pop-up menu, 在席 in bold as the default.
    mnuSeat.Caption("座席");
    mnuSeat.Visible(false);
    static const char* const states[] = {"在席", "外出", "帰宅"};
    for (int i = 0; i < 3; ++i) mnuSeatState.Add(i).Caption(states[i]);
    mnuSeatState.Click = [this](int index) { note("mnuSeatState_Click(" + std::to_string(index) + ")"); };
    lblSeat.MouseUp = [this](int index, int button, int, double, double) {
        if (button != ui::vbRightButton) return;
        note("PopupMenu(" + std::to_string(index) + ")");
        PopupMenu(mnuSeat, 0, {}, {}, &mnuSeatState[0]);
        note("PopupMenu returned");
    };

    Load = [this] {
        drawChart();
        note("Form_Load");
    };
    QueryUnload = [this](int&, int mode) { note("Form_QueryUnload(" + std::to_string(mode) + ")"); };
}

frmGallery::~frmGallery() = default;

bool frmGallery::logged(const std::string& what) const {
    return std::find(log.begin(), log.end(), what) != log.end();
}

void frmGallery::note(std::string what) {
    lblStatus.Caption(what);
    log.push_back(std::move(what));
}

void frmGallery::drawChart() {
    picChart.Cls();
    const int values[] = {40, 75, 55, 90, 30};
    for (int i = 0; i < 5; ++i) {
        double x = T(10 + i * 22), bottom = T(108);
        picChart.Line(x, bottom - T(values[i]), x + T(16), bottom, ui::RGB(60, 120, 220), ui::BF);
    }
    picChart.Line(T(4), T(108), T(180), T(108), ui::vbBlack);
    picChart.CurrentX(T(4));
    picChart.CurrentY(T(4));
    picChart.Print("在席率");
}

void frmGallery::cmdCancel_Click() {
    note("cmdCancel_Click");
    if (ui::MsgBox("ギャラリーを閉じますか？", ui::vbYesNo | ui::vbQuestion, "確認") == ui::vbYes) ui::Unload(*this);
}

void frmGallery::txtCode_KeyPress(int& KeyAscii) {
    int typed = KeyAscii;
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii = KeyAscii - 'a' + 'A';
    else if (KeyAscii != ui::vbKeyBack && !(KeyAscii >= 'A' && KeyAscii <= 'Z') && !(KeyAscii >= '0' && KeyAscii <= '9'))
        KeyAscii = 0;
    note("txtCode_KeyPress(" + std::to_string(typed) + "->" + std::to_string(KeyAscii) + ")");
}

void frmGallery::lblDrag_MouseDown(int button, int, double x, double y) {
    if (button != ui::vbLeftButton) return;
    dragX_ = x;
    dragY_ = y;
    note("lblDrag_MouseDown");
}

void frmGallery::lblDrag_MouseMove(int button, int, double x, double y) {
    if (!(button & ui::vbLeftButton) || dragX_ < 0) return;
    // The label follows the pointer, keeping the point where it was taken under it.
    lblDrag.Move(lblDrag.Left() + x - dragX_, lblDrag.Top() + y - dragY_);
}

void frmGallery::lblDrag_MouseUp(int button, int, double, double) {
    if (button != ui::vbLeftButton) return;
    dragX_ = dragY_ = -1;
    note("lblDrag_MouseUp");
}

}  // namespace gallery
