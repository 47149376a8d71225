/*
 * Builds the board window and brings it up. The constructor creates the menu bar, the status menu
 * and the side column, then hands over to the chart, status entry, side window and program set-up
 * routines. Form_Load passes the computer name and the designed box to StartBoard, ends the
 * program when the start is refused, and moves the window to the stored box. It then fills the
 * menus, duty panels, legend, chart and features from the shared session. Unloading writes the
 * personal settings back through the session, and with ListViewMode at -1 it also ends the
 * program.
 */
#include "board/frmMain.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "board/BoardFeatures.h"
#include "board/chart/ChartLayout.h"
#include "board/FieldText.h"
#include "board/startup/StartChecks.h"
#include "board/StatusTable.h"
#include "board/startup/frmKojin.h"
#include "board/startup/frmVersion.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/width.h"
#include "shared/client/PersonalSettings.h"
#include "shared/helpers/shellhelpers.h"
#include "shared/helpers/ui/windows.h"

namespace board {

namespace {

// Ten server items, two web links, three duty menu items and six duty panels. Only the first three
// panels have a menu item.
constexpr int ServerItems = 10;
constexpr int WebLinkItems = 2;
constexpr int DutyMenuItems = 3;
constexpr int DutyPanels = 6;

// A number in full-width digits, right-aligned in `width` characters with full-width blanks
// ("サイズ　８", "　７５％").
std::string WideNumber(int n, std::size_t width) {
    std::string digits = std::to_string(n);
    if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
    return text::ToWide(digits);
}

// Rounds to the nearest whole twip, so 1234.6 becomes 1235.
std::int32_t Twips(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

}  // namespace

frmMain::frmMain(BoardSession& session)
    : ui::Form("frmMain"), timeEntry(*this, session, statusEntry), session_(session) {
    // This is the designed box. Form_Load replaces it with the stored box when that box fits this
    // desktop.
    Move(600, 600, 12000, 9600);
    StartUpPosition(ui::vbStartUpManual);

    // ---- menu bar ----
    menuALL.Caption("全体情報");
    mnuList.Caption("リスト表示");
    mnull1.Caption("-");
    mAjisseki.Caption("Tallomer");
    mGrp.Caption("Gantrel");
    for (int i = 0; i < DutyMenuItems; ++i) mnuHoanToban.Add(i).Visible(false);
    mnuKanri.Caption("Lendrick");
    mnuKaigiYoyaku.Caption("会議室予約");
    mnull6.Caption("-");
    mnull6.Visible(false);
    mnuWWW.Add(0).Caption("ＷＥＢ１");
    mnuWWW.Add(1).Caption("ＷＥＢ２");
    mnull2.Caption("-");
    mAksetMain.Caption("自動更新設定");
    // The indexes follow this order, 0 to 3, with 0 being manual refresh.
    for (const char* c : {"手動更新", "１分更新", "３分更新", "５分更新"}) mAkset.Add(mAkset.Count()).Caption(c);
    mAdipMain.Caption("選択表示設定");
    // Indexes 1 to 6, which CheckTipItems maps onto TipItems 0 to 5.
    for (const char* c : {"内々線", "更新日付", "グループ", "ＰＣ名称", "備考", "設定者名"}) mAdip.Add(mAdip.Count() + 1).Caption(c);
    mnuTipAll.Caption("全内々線表示");
    mnuMainServer.Caption("サーバ切替");
    for (int i = 0; i < ServerItems; ++i) mnuServer.Add(i).Visible(false);
    mnull3.Caption("-");
    ENDsen.Caption("終了");

    menuDATA.Caption("個人情報");

    mnuBai.Caption("表示倍率");
    mnuSizeMain.Caption("フォント指定");
    for (std::int16_t points : FontSizeItems) mnuSize.Add(points).Caption("サイズ" + WideNumber(points, 2));
    mnuZasekiMain.Caption("座席倍率指定");
    for (std::int16_t percent : ZoomItems) mnuZaseki.Add(percent).Caption(WideNumber(percent, 3) + "％");
    mnuHoukouMain.Caption("初期表示設定");
    // Indexes 0 to 3 mean up, down, right and left. They are the MUKI values, and
    // ShowSettingsMenus resets a stored MUKI outside 0 to 3 to 0.
    for (const char* c : {"上向き表示", "下向き表示", "右向き表示", "左向き表示"}) mnuHoukou.Add(mnuHoukou.Count()).Caption(c);

    menuHELP.Caption("　ヘルプ　");
    mXdisp.Caption("ヘルプ");
    mhlpREV.Caption("バージョン情報");

    mnuList2.Caption("リスト表示");
    mnuList2.Visible(false);
    mnuKanri2.Caption("Lendrick");
    mnuKanri2.Visible(false);
    mnuKaigiYoyaku2.Caption("会議室予約");
    mnuKaigiYoyaku2.Visible(false);

    // ---- the status menu ----
    setDAT.Caption("設定");
    setDAT.Visible(false);
    // Status menu scheme: setDATA 1 and 11 are plain items. For each status s from 2 to 9,
    // setDATA(10s) is a plain item and setDATA(10s+1) a submenu holding items 1 to 9 of the s-1 th
    // setIKI array. So s=3 gives setDATA(30), and setDATA(31) holds setIKI2.
    setDATA.Add(1);
    setDATA.Add(11);
    ui::ControlArray<ui::Menu>* details[] = {&setIKI1, &setIKI2, &setIKI3, &setIKI4, &setIKI5, &setIKI6, &setIKI7, &setIKI8};
    for (int s = 2; s <= 9; ++s) {
        setDATA.Add(10 * s);
        ui::Menu& subMenu = setDATA.Add(10 * s + 1);
        for (int j = 1; j <= 9; ++j) details[s - 2]->Add(j, &subMenu);
    }
    mnuYoyaku.Caption("帰宅予約");
    mnull4.Caption("-");
    mAtuki.Caption("勤務表");
    mnuSc.Caption("スケジュール");
    mnull5.Caption("-");
    mAsousin.Caption("MSG送信");
    mMemo.Caption("メモを残す");

    // ---- the side column ----
    kosinbtm.Caption("情報更新");
    kosinbtm.Move(SideLeft, 60, 870, 420);
    saisyou.Caption("終 了");
    saisyou.Move(SideLeft + 930, 60, 870, 420);
    Text1.Move(SideLeft, 600, SideWidth, 330);
    Text1.Locked(true);
    Combo1.Move(SideLeft, 600, SideWidth, 330);
    Combo1.Visible(false);
    Command1.Add(0).Caption("設定");
    Command1.Add(1).Caption("取消");
    // The two buttons stand side by side, 930 apart. They stay hidden until status entry needs
    // them.
    for (int i = 0; i < 2; ++i) {
        Command1[i].Move(SideLeft + 930 * i, 1020, 870, 375);
        Command1[i].Visible(false);
    }
    // The six duty panels are stacked one panel height apart. ShowDutyPanels closes the gaps that
    // hidden panels leave.
    for (int k = 0; k < DutyPanels; ++k) lstToban.Add(k).Move(SideLeft, DutyPanelTop + DutyPanelHeight * k, SideWidth, DutyPanelHeight);
    Frame4.Move(SideLeft, LegendTop, NoticeWidth, LegendFullHeight);
    Frame4.BorderStyle(0);
    for (int s = 0; s < 10; ++s) {
        ui::Label& l = Label4.Add(s);
        l.Alignment(ui::vbCenter);
        l.BorderStyle(1);
        l.Height(240);
        l.Visible(false);
    }
    time1.Move(SideLeft, PlanTop, NoticeWidth, PlanHeight);
    renraku.Move(SideLeft, NoticeTop, NoticeWidth, NoticeHeight);
    renraku.FontName("ＭＳ ゴシック");

    Load = [this] { Form_Load(); };
    Deactivate = [this] { Form_Deactivate(); };
    Unload = [this](int& cancel) { Form_Unload(cancel); };
    menuDATA.Click = [this] { mKojin_click(); };
    mXdisp.Click = [this] { mXdisp_Click(); };
    mhlpREV.Click = [this] { mhlpREV_Click(); };
    saisyou.Click = [this] { saisyou_Click(); };
    ENDsen.Click = [this] { ENDsen_Click(); };

    // The areas of the window: the seat chart, status entry, the side windows and the other
    // programs, each with its controls and handlers.
    InitChartControls();
    InitStatusEntry();
    InitSideWindows();
    InitPrograms();
}

void frmMain::Form_Load() {
    // The registration callback shows StartBoard's message and then the personal settings dialog.
    StartInputs in;
    in.computerName = session_.desktop.PcNameGet();
    in.boardBox = {Twips(Top()), Twips(Left()), Twips(Height()), Twips(Width())};
    in.registration = [this](const core::MessageBoxRequest& message) { ShowRegistration(message); };
    const StartResult start = StartBoard(session_, in);
    if (start.refused()) {
        ui::MsgBox(start.message);
        ui::End();
    }

    // The stored box as this desktop can show it; a lost or broken one gets the designed size.
    const client::PersonalSettings& p = session_.personal;
    const client::WindowBox box = helpers::PlaceStoredBox({p.TOP, p.LEFT, p.HEIGHT, p.WIDTH}, in.boardBox.height,
                                                          in.boardBox.width);
    Move(box.left, box.top, box.width, box.height);
    // The seat selection reads the Shift key before the chart does.
    KeyPreview(true);
    FillPresets();
    CheckViewItems();
    BuildStatusMenus();
    Caption(BoardCaption(session_));
    if (session_.IsSecondaryBoard()) mnuMainServer.Enabled(false);
    Text1.Text("");
    time1.Clear();

    ApplyProgramFiles(session_);
    // This order matters. ShowRosterItems works from time1's top after ShowDutyPanels and the
    // legend shift have moved it.
    ShowDutyPanels();
    ShowRosterItems(BuildStatusLegend());
    LoadChart();
    ApplyNoticeAddress(session_);
    CheckMemoFeature();
    CheckScheduleFeature();
    ShowSettingsMenus();
    // A board last closed from its list view opens in the list view; the start-up sequence waits
    // until the user returns to the board window.
    if (OpenListViewAtStart()) return;
    OfferPrograms();
}

void frmMain::FillPresets() {
    Combo1.Clear();
    for (const std::string& preset : session_.personal.LIST) Combo1.AddItem(preset);
}

void frmMain::CheckViewItems() {
    const client::PersonalSettings& p = session_.personal;
    for (ui::Menu& m : mnuSize) m.Checked(m.Index() == p.FONT);
    for (ui::Menu& m : mnuZaseki) m.Checked(m.Index() == p.BAIRIT);
}

void frmMain::BuildStatusMenus() {
    // Each item's caption and visibility come from StatusMenus, which places menus[0] on setDATA
    // 1, menus[1] on setDATA 11, and menus[s] on 10s, 10s+1 and its submenu's items.
    const std::array<StatusMenuEntry, 10> menus = StatusMenus(session_.status);
    ui::ControlArray<ui::Menu>* details[] = {&setIKI1, &setIKI2, &setIKI3, &setIKI4, &setIKI5, &setIKI6, &setIKI7, &setIKI8};
    auto apply = [](ui::Menu& item, const StatusMenuItem& m) {
        item.Caption(m.caption);
        item.Visible(m.visible);
    };
    apply(setDATA[1], menus[0].plain);
    apply(setDATA[11], menus[1].plain);
    for (int s = 2; s <= 9; ++s) {
        apply(setDATA[10 * s], menus[s].plain);
        apply(setDATA[10 * s + 1], menus[s].subMenu);
        for (int j = 1; j <= 9; ++j) apply((*details[s - 2])[j], menus[s].items[j - 1]);
    }
}

double frmMain::BuildStatusLegend() {
    const StatusLegend legend = StatusLegendLayout(session_.status, session_.settings);
    for (int s = 0; s < 10; ++s) {
        const LegendLabel& l = legend.labels[s];
        ui::Label& label = Label4[s];
        label.BackColor(static_cast<ui::Color>(l.backColour) & 0xFFFFFF);
        label.Caption(l.caption);
        label.Width(l.width);
        if (l.visible) label.Move(l.left, l.top);
        label.Visible(l.visible);
    }
    if (legend.frameHeightSet) Frame4.Height(legend.frameHeight);
    // ShowRosterItems applies the shift; only a negative shift moves anything.
    return legend.shift;
}

void frmMain::ShowDutyPanels() {
    const records::AlldataRecord& s = session_.settings;
    for (int k = 1; k <= DutyPanels; ++k) {
        const bool shown = DutyListShown(s, k);
        lstToban[k - 1].Visible(shown);
        if (k <= DutyMenuItems) {
            ui::Menu& item = mnuHoanToban[k - 1];
            if (shown) item.Caption(text::Trim(DutyListTitle(s, k)));
            item.Visible(shown);
        }
        if (shown) continue;
        // Close the gap: what stands below the panel moves up by one panel.
        for (int later = k; later < DutyPanels; ++later) lstToban[later].Top(lstToban[later].Top() - DutyPanelHeight);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame4, &time1, &renraku}) c->Top(c->Top() - DutyPanelHeight);
    }
}

void frmMain::ShowRosterItems(double legendShift) {
    if (legendShift < 0) {
        time1.Top(time1.Top() + legendShift);
        renraku.Top(renraku.Top() + legendShift);
    }
    const bool planList = session_.PlanListInUse == -1;
    time1.Visible(planList);
    if (!planList) {
        // Without the plan list, the notice list takes over the plan list's top and grows by
        // PlanHeight.
        renraku.Move(renraku.Left(), time1.Top(), renraku.Width(), renraku.Height() + PlanHeight);
    }
}

void frmMain::CheckMemoFeature() {
    switch (board::CheckMemoFeature(session_)) {
    case MemoItem::Show: mMemo.Visible(true); break;
    case MemoItem::Hide: mMemo.Visible(false); break;
    case MemoItem::Keep: break;
    }
}

void frmMain::CheckScheduleFeature() {
    const ScheduleItems items = board::CheckScheduleFeature(session_);
    if (items.hideSchedule) mnuSc.Visible(false);
    if (items.disableMeetingBooking) mnuKaigiYoyaku.Enabled(false);
    if (items.showMeetingBookingTopLevel) mnuKaigiYoyaku2.Visible(true);
}

void frmMain::ShowSettingsMenus() {
    const records::AlldataRecord& s = session_.settings;
    // A name of blanks alone (the stored default is full-width blanks) leaves the program's name.
    const std::string loanRegister = LeadingText(s.LoanRegisterName, 10);
    if (!text::Trim(text::Replace(loanRegister, "　", " ")).empty()) {
        mnuKanri.Caption(loanRegister);
        mnuKanri2.Caption(loanRegister);
    }
    for (int i = 0; i < WebLinkItems; ++i) {
        const bool link = !text::Trim(s.WebLink[i].stored()).empty();
        mnuWWW[i].Visible(link);
        // The separator appears once any link is set and is not hidden again here.
        if (link) mnull6.Visible(true);
    }
    // A flag of exactly 1 shows the second, top-level copy of an item.
    if (s.FeatureFlag[0] == 1) mnuKanri2.Visible(true);
    if (s.FeatureFlag[1] == 1) mnuList2.Visible(true);
    for (int i = 0; i < ServerItems; ++i) {
        const std::string name = LeadingText(s.ServerName[i], 50);
        if (name.empty()) continue;
        mnuServer[i].Caption(name);
        mnuServer[i].Visible(true);
    }
    if (session_.IsSecondaryBoard()) {
        menuDATA.Visible(false);
        mnuYoyaku.Visible(false);
        std::int16_t& orientation = session_.personal.MUKI;
        // For example, a stored MUKI of 7 becomes 0 and checks 上向き表示. A board that is not
        // secondary hides the orientation menu instead.
        if (orientation < 0 || orientation > 3) orientation = 0;
        mnuHoukou[orientation].Checked(true);
    } else {
        mnuHoukouMain.Visible(false);
    }
    // The all-tips item stays only when WinVerGet returns 2.
    if (helpers::WinVerGet() != 2) mnuTipAll.Visible(false);
}

void frmMain::Form_Deactivate() {
    Text1.Text("");
    Combo1.Text("");
    time1.Clear();
}

void frmMain::Form_Unload(int&) {
    // GAMN is set to 0 before the board is captured. The memo list is saved only when it was shown
    // at start-up.
    session_.personal.GAMN = 0;
    BoardCapture board = CaptureBoard();
    const MemoListCapture memoList = CaptureMemoList();
    static_cast<void>(   // the board's own save: not reported
        session_.subKojinWrite(&board, session_.MemoListShownAtStart != 0 ? &memoList : nullptr));
    // Only with ListViewMode at -1 does unloading the board end the program here.
    if (session_.ListViewMode == -1) ui::End();
}

void frmMain::ShowPersonalSettings() {
    frmKojin dialog(session_);
    dialog.Show(ui::vbModal, this);
    // After the modal dialog closes, the presets are filled again from LIST.
    FillPresets();
}

void frmMain::ShowRegistration(const core::MessageBoxRequest& message) {
    ui::MsgBox(message);
    ShowPersonalSettings();
}

// Unlike the registration path, the menu path also runs AfterPersonalSettings, which clears the
// selection and arms the relayout timer.
void frmMain::mKojin_click() {
    ShowPersonalSettings();
    AfterPersonalSettings();
}

void frmMain::mXdisp_Click() {
    helpers::HelpPage(reinterpret_cast<std::intptr_t>(this), session_.ServerFile("行き先ヘルプ.HLP"), "");
}

void frmMain::mhlpREV_Click() {
    frmVersion about(session_);
    about.Show(ui::vbModal, this);
}

// Both 終 了 and the menu's 終了 go through Unload, so Form_Unload writes the settings.
void frmMain::saisyou_Click() { ui::Unload(*this); }

void frmMain::ENDsen_Click() { ui::Unload(*this); }

}  // namespace board
