/*
 * Lets the administrator place and size the notice window, with this dialog standing in for the
 * main window. The preview, a frmWeb, is created on demand through web_. Timer1 opens it after
 * load and after every save or cancel. The preview shares WebClosing, so closing it from here does
 * not also close this dialog. 保存 stores the chosen side and the preview's size in the settings
 * record and sets NoticeChanged.
 */
#include "admin/settings/frmWebMain.h"

#include <cstdint>
#include <optional>

#include "admin/DialogRules.h"
#include "platform/text/numbers.h"
#include "shared/helpers/shellhelpers.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/helpers/ui/windows.h"

namespace admin {

namespace {

constexpr int SideCount = 4;

// Whole twips of a window's size, as the record holds them.
std::int32_t WholeTwips(double v) {
    const double r = text::RoundHalfEven(v);
    // The negated test also catches NaN. Any value outside the int32 range, or one that compares
    // false, is clamped: a positive one to INT32_MAX, anything else to INT32_MIN.
    if (!(r >= INT32_MIN && r <= INT32_MAX)) return r > 0 ? INT32_MAX : INT32_MIN;
    return static_cast<std::int32_t>(r);
}

}  // namespace

frmWebMain::frmWebMain(AdminSession& session)
    : ui::Form("frmWebMain"), session_(session),
      web_([this] { return std::make_unique<frmWeb>(session_, *this, WebClosing); }) {
    helpers::SetUpFixedDialog(*this, "連絡事項設定", ui::vbStartUpOwner, 6000, 4800);

    lblNote1.Caption("この画面をOmbrelメイン画面と仮定して、");
    lblNote1.Move(240, 180, 5520, 255);
    lblNote2.Caption("連絡事項画面の表示位置、サイズを指定できます。");
    lblNote2.Move(240, 450, 5520, 255);
    lblNote3.Caption("一緒に表示した連絡事項画面にてサイズを直接変更して下さい。");
    lblNote3.Move(240, 720, 5520, 255);
    lblNote4.Caption("表示内容の変更も可能です。");
    lblNote4.Move(240, 990, 5520, 255);

    Frame1.Caption("表示位置");
    Frame1.Move(240, 1380, 5520, 2220);
    const char* sides[SideCount] = {"右", "左", "上", "下"};
    for (int i = 0; i < SideCount; ++i) {
        const std::string side = sides[i];
        const double top = 300 + 480.0 * i;
        ui::OptionButton& o = optIti.Add(i);
        o.Caption(side + "側に表示");
        o.Move(120, top, 1440, 270);
        ui::Label& l = lblIti.Add(i);
        l.Caption("表示位置を" + side + "側に設定した際は、" + (i < 2 ? "高さ" : "横幅") + "は自動調整されます。");
        l.Move(1620, top, 3780, 420);
    }

    // The timer fires once for each time it is enabled, because Timer1_Timer turns it off again at
    // once.
    Timer1.Interval(100);
    Timer1.Enabled(false);

    helpers::PlaceButtons(420, {
        {cmdSave, "保存", 240, 3840, 1200},
        {cmdCancel, "取消", 1560, 3840, 1200},
        {cmdEnd, "終了", 2880, 3840, 1200},
        {cmdHelp, "？", 5280, 3840, 480},
    });
    cmdHelp.ToolTipText("ヘルプ");

    Load = [this] { Form_Load(); };
    Unload = [this](int& cancel) { Form_Unload(cancel); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdEnd.Click = [this] { ui::Unload(*this); };
    cmdHelp.Click = [this] { ShowTopicHelp(session_, *this, "連絡事項設定"); };
}

frmWeb* frmWebMain::Preview() { return web_.loaded() ? &web_.get() : nullptr; }

void frmWebMain::Form_Load() {
    // Stays above the main window; centred on it.
    if (session_.MainWindow) {
        helpers::OyaWindowSet(*session_.MainWindow, *this);
        Icon(session_.MainWindow->Icon());
    }
    WebMainShow();
    Timer1.Enabled(true);
}

void frmWebMain::WebMainShow() {
    const std::int16_t side = session_.store.record.NoticeSide;
    // A stored side outside 0 to 3 leaves all four buttons as they are.
    if (side >= 0 && side < SideCount) optIti[side].Value(true);
}

void frmWebMain::Timer1_Timer() {
    Timer1.Enabled(false);
    // The preview opens only when DllChk finds this library; otherwise the dialog goes on without
    // a preview.
    if (helpers::DllChk("SHDOCVW.DLL")) {
        web_.get().Show(ui::vbModeless);
    } else {
        ui::MsgBox("ＩＥ５．０以上を登録してないと表示できません", ui::vbOKOnly | ui::vbExclamation, "ＤＬＬないよ～");
    }
    // Calls Show on this dialog again if it is still loaded, after the preview has been handled.
    if (loaded()) Show();
}

void frmWebMain::ClosePreview() {
    if (!web_.loaded()) return;
    // Tells the preview's Form_Unload that this dialog is closing it, so it does not unload the
    // dialog; frmWeb resets the flag itself.
    WebClosing = true;
    ui::Unload(web_.get());
}

void frmWebMain::cmdSave_Click() {
    records::AlldataRecord& r = session_.store.record;
    int side = r.NoticeSide;
    for (int i = 0; i < SideCount; ++i)
        if (optIti[i].Value()) side = i;
    // The size of the preview as it stands, or, while it is not shown, the size it would get.
    std::optional<ui::Rect> box;
    if (web_.loaded() && web_.get().Visible()) box = web_.get().rect();
    else box = NoticeBoxBeside(rect(), side, r.NoticeHeight, r.NoticeWidth);
    r.NoticeSide = static_cast<std::int16_t>(side);
    if (box) {
        r.NoticeHeight = WholeTwips(box->Height);
        r.NoticeWidth = WholeTwips(box->Width);
    }
    // Going through cancel closes the preview and reopens it, placed by the values just stored.
    cmdCancel_Click();
    session_.NoticeChanged = true;
}

void frmWebMain::cmdCancel_Click() {
    // The preview reappears placed and sized by the stored values.
    ClosePreview();
    WebMainShow();
    Timer1.Enabled(true);
}

void frmWebMain::Form_Unload(int&) {
    if (session_.MainWindow && session_.MainWindow->Visible()) session_.MainWindow->Show();
    // WebClosing keeps the preview's unload from unloading this dialog, which is already
    // unloading.
    ClosePreview();
}

}  // namespace admin
