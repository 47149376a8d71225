// The board window, status entry: the status menu, the time-entry panel and its period calendar, presence questions and the shutdown.
#include <cmath>
#include <cstdint>
#include <string>

#include "board/startup/Registration.h"
#include "board/frmMain.h"
#include "platform/core/clock.h"
#include "shared/helpers/tasks.h"
#include "shared/programs/programs.h"

namespace board {

namespace {

// Where the panel lies in the board window and where its parts lie in it, in twips.
constexpr double PanelLeft = 1920, PanelTop = 720;
constexpr double FrameLeft = 45, FrameTop = 420;
constexpr double FaceSize = 5055, ClockFrameHeight = 5295;
constexpr double BarWidth = 4995, BarHeight = 495;
constexpr double DayWidth = 450, DayHeight = 360, GridTop = 720;
constexpr int DayButtons = 42;
constexpr int MinutesPerBarStep = 400;

constexpr ui::Color LightGreen = ui::RGB(128, 255, 128);
constexpr ui::Color LightYellow = ui::RGB(255, 255, 128);
constexpr ui::Color Grey = ui::RGB(100, 100, 100);
constexpr ui::Color Red = ui::RGB(255, 0, 0);
constexpr ui::Color Blue = ui::RGB(0, 0, 255);
constexpr ui::Color BarTickColour = 0x000004;

// The hour numbers of the two faces: their place and the morning and afternoon number.
struct HourNumber {
    double x, y;
    const char* am;
    const char* pm;
};
constexpr HourNumber HourNumbers[] = {
    {2440, 80, "12", "24"},   {3600, 370, " 1", "13"},  {4500, 1270, " 2", "14"}, {4800, 2400, " 3", "15"},
    {4500, 3670, " 4", "16"}, {3600, 4530, " 5", "17"}, {2440, 4800, " 6", "18"}, {1270, 4530, " 7", "19"},
    {380, 3670, " 8", "20"},  {100, 2400, " 9", "21"},  {380, 1270, "10", "22"},  {1270, 370, "11", "23"},
};

void PrintAt(ui::PictureBox& picture, double x, double y, std::string_view text) {
    picture.CurrentX(x);
    picture.CurrentY(y);
    picture.Print(text);
}

ui::Color DayColour(DayBack back) {
    switch (back) {
    case DayBack::DayOff: return static_cast<ui::Color>(DayOffColour);
    case DayBack::Today: return static_cast<ui::Color>(TodayColour);
    case DayBack::Face: break;
    }
    return ui::vbButtonFace;
}

}  // namespace

void frmMain::InitStatusEntry() {
    // ---- the time-entry panel ----
    picCircle.Move(PanelLeft, PanelTop, TimePanelWidth, TimePanelHeights[ListKind]);
    picCircle.Visible(false);
    cboType.Style(ui::vbComboDropdownList);
    cboType.Move(FrameLeft, 60, 2800, 300);
    for (std::string_view kind : TimeEntryKinds) cboType.AddItem(kind);

    for (ui::Frame* f : {&fraType1, &fraType2, &fraType3, &fraType9}) {
        f->BorderStyle(0);
        f->Visible(false);
    }
    fraType1.Move(FrameLeft, FrameTop, FaceSize, ClockFrameHeight);
    for (ui::PictureBox* p : {&picAM, &picPM, &pic1}) {
        p->BorderStyle(0);
        p->Move(0, 0, FaceSize, FaceSize);
        p->BackColor(ui::vbWhite);
    }
    picAM.Visible(false);
    picPM.Visible(false);

    fraType2.Move(FrameLeft, FrameTop, FaceSize, 2 * BarHeight + 360);
    for (int i = 0; i < 2; ++i) {
        ui::PictureBox& b = picBar.Add(i);
        b.BorderStyle(0);
        b.Move(0, 120 + i * (BarHeight + 120), BarWidth, BarHeight);
        b.FontSize(8);
    }

    fraType3.Move(FrameLeft, FrameTop, FaceSize, 600);
    Label11.Caption("　　　　時　　　　　分");
    Label11.Move(0, 150, 3000, 240);
    for (int i = 0; i < 2; ++i) {
        ui::ComboBox& c = cboTime.Add(i);
        c.Style(ui::vbComboDropdownList);
        c.Move(i == 0 ? 0 : 1140, 120, 700, 300);
    }
    for (std::string_view m : MinuteItems) cboTime[1].AddItem(m);

    fraType9.Move(FrameLeft, FrameTop, FaceSize, 7 * DayHeight + 420);
    const char* arrows[] = {"<--", "-->"};
    for (int i = 0; i < 2; ++i) {
        cmdNen.Add(i).Caption(arrows[i]);
        cmdNen[i].Move(i == 0 ? 0 : 1260, 60, 500, 330);
        cmdMonth.Add(i).Caption(arrows[i]);
        cmdMonth[i].Move(i == 0 ? 2100 : 3240, 60, 500, 330);
    }
    txtNen.Move(540, 60, 680, 330);
    txtMonth.Move(2640, 60, 560, 330);
    Label2.Caption(CalendarHeader);
    Label2.Move(0, 480, 7 * DayWidth, 240);
    for (int i = 0; i < DayButtons; ++i) {
        ui::CommandButton& day = cmdHi.Add(i);
        day.Style(ui::vbButtonGraphical);
        day.Move((i % 7) * DayWidth, GridTop + (i / 7) * DayHeight, DayWidth, DayHeight);
    }

    // ---- timers ----
    tmrZaisekiChk.Interval(60000);
    tmrZaisekiChk.Enabled(returnCheck_.Enabled);
    tmrEnd.Interval(1000);
    tmrEnd.Enabled(false);

    // ---- handlers ----
    setDATA.Click = [this](int index) { setDATA_Click(index); };
    ui::ControlArray<ui::Menu>* details[] = {&setIKI1, &setIKI2, &setIKI3, &setIKI4, &setIKI5, &setIKI6, &setIKI7, &setIKI8};
    for (int n = 1; n <= 8; ++n)
        details[n - 1]->Click = [this, n](int j) { setDATA_Click(j + 110 + 10 * n); };
    Command1.Click = [this](int index) { Command1_Click(index); };
    cboType.Click = [this] { cboType_Click(); };
    pic1.MouseMove = [this](int, int, double x, double y) { pic1_MouseMove(x, y); };
    pic1.MouseUp = [this](int, int, double x, double y) { Pic1_MouseUp(x, y); };
    picBar.MouseMove = [this](int index, int, int, double x, double) { picBar_MouseMove(index, x); };
    picBar.MouseUp = [this](int index, int, int, double x, double) { picBar_MouseUp(index, x); };
    cboTime.Click = [this](int) { cboTime_Click(); };
    cmdNen.Click = [this](int index) { cmdNen_Click(index); };
    cmdMonth.Click = [this](int index) { cmdMonth_Click(index); };
    cmdHi.Click = [this](int index) { cmdHi_Click(index); };
    for (ui::TextBox* box : {&txtNen, &txtMonth}) {
        box->KeyPress = [](int& key) {
            if (!CalendarKeyAccepted(key)) key = 0;
        };
        box->Change = [box] {
            const std::string digits = DigitsOnly(box->Text());
            if (digits != box->Text()) box->Text(digits);
        };
    }
    tmrZaisekiChk.Tick = [this] { tmrZaisekiChk_Timer(); };
    tmrEnd.Tick = [this] { tmrEnd_Timer(); };
    QueryUnload = [this](int& cancel, int unloadMode) { Form_QueryUnload(cancel, unloadMode); };

    DrawClockFaces();
}

BoardWindowParts frmMain::EntryParts() { return {session_, chart, selection, returnCheck_}; }

void frmMain::SyncReturnCheck() {
    if (tmrZaisekiChk.Enabled() != returnCheck_.Enabled) tmrZaisekiChk.Enabled(returnCheck_.Enabled);
}

// ---- the status entry ----

void frmMain::setDATA_Click(int index) {
    statusMenuRunning = true;
    BoardWindowParts parts = EntryParts();
    const StatusPick pick = statusEntry.Pick(parts, index, core::Now());
    SyncReturnCheck();
    ShowPick(pick);
    statusMenuRunning = false;
}

void frmMain::Command1_Click(int index) {
    BoardWindowParts parts = EntryParts();
    if (index == 0) {
        const EntryResult result = statusEntry.Set(parts, Combo1.Text(), core::Now());
        SyncReturnCheck();
        ShowEntryResult(result);
    } else {
        CloseEntry(statusEntry.Cancel(parts, core::Now()));
    }
}

void frmMain::ShowPick(const StatusPick& pick) {
    if (!pick.opened) return;
    Text1.Text(pick.defaultText);
    Combo1.Text(pick.defaultText);
    OpenEntryControls(pick.showButtons);
    if (pick.timePanel) {
        OpenTimeEntryPanel();
    } else {
        HideTimeEntryPanel();
        Combo1.SetFocus();
    }
    if (pick.immediate) ShowEntryResult(*pick.immediate);
}

void frmMain::ShowEntryResult(const EntryResult& result) {
    if (!result.closed) Combo1.Text(result.text);
    if (result.message) ui::MsgBox(*result.message);
    if (result.closed) {
        CloseEntry(*result.closed);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        Command1[i].Visible(result.showButtons);
        Command1[i].Enabled(true);
    }
}

void frmMain::OpenEntryControls(bool buttons) {
    if (!entryLock_) {
        entryLock_ = EntryLock{menuALL.Enabled(), menuDATA.Enabled(), menuHELP.Enabled(),
                               mnuBai.Enabled(),  kosinbtm.Enabled(), saisyou.Enabled()};
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&menuALL, &menuDATA, &menuHELP, &mnuBai, &kosinbtm, &saisyou})
        c->Enabled(false);
    Text1.Visible(false);
    Combo1.Visible(true);
    Combo1.Enabled(true);
    for (int i = 0; i < 2; ++i) {
        Command1[i].Visible(buttons);
        Command1[i].Enabled(true);
    }
}

void frmMain::RestoreEntryControls() {
    Text1.Text("");
    Combo1.Text("");
    Combo1.Enabled(false);
    if (entryLock_) {
        menuALL.Enabled(entryLock_->menuALL);
        menuDATA.Enabled(entryLock_->menuDATA);
        menuHELP.Enabled(entryLock_->menuHELP);
        mnuBai.Enabled(entryLock_->mnuBai);
        kosinbtm.Enabled(entryLock_->kosinbtm);
        saisyou.Enabled(entryLock_->saisyou);
        entryLock_.reset();
    }
    Text1.Visible(true);
    Combo1.Visible(false);
    for (int i = 0; i < 2; ++i) Command1[i].Visible(false);
}

void frmMain::CloseEntry(const EntryClose& close) {
    RestoreEntryControls();
    ShowRefresh(close.refresh, core::Now());
    ShowSelection();
    // After the user's own 帰宅: what the personal settings ask to open at going home.
    if (close.openWebLink) mnuWWW_Click(0);
    if (close.startSchedule) mnuSc_Click();
    if (close.startTimesheet) mAtuki_Click();
    for (const core::MessageBoxRequest& reminder : close.dutyReminders)
        ui::MsgBox(reminder);
    HideTimeEntryPanel();
}

void frmMain::DismissStatusEntry() {
    statusEntry.Dismiss();
    selection.TipAllowed = true;
    RestoreEntryControls();
    HideTimeEntryPanel();
}

// ---- the time-entry panel ----

void frmMain::OpenTimeEntryPanel() {
    dial_.Reset();
    bar_.Reset();
    picCircle.Width(TimePanelWidth);
    if (statusEntry.EntryPeriodMode) {
        calendar_.OpenAtToday(session_, calendarMarks_, core::Now());
        ShowCalendar();
        picCircle.Height(CalendarPanelHeight);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&fraType1, &fraType2, &fraType3, &cboType}) c->Visible(false);
        fraType9.Visible(true);
    } else {
        cboType.Visible(true);
        fraType9.Visible(false);
        face_ = ClockFaceOf(pic1.ScaleWidth(), pic1.ScaleHeight());
        RedrawClockFace();
        DrawTimeBar();
        cboTime[0].Clear();
        for (const std::string& hour : HourItems(core::Now())) cboTime[0].AddItem(hour);
        if (cboTime[1].ListIndex() < 0) cboTime[1].ListIndex(0);
        const int kind = TimeEntryKindOf(session_.personal.TIME);
        if (cboType.ListIndex() == kind) {
            cboType_Click();
        } else {
            cboType.ListIndex(kind);
        }
    }
    picCircle.Visible(true);
    picCircle.ZOrder(ui::vbBringToFront);
}

void frmMain::HideTimeEntryPanel() { picCircle.Visible(false); }

void frmMain::ShowPrefixedText(const PrefixedText& text) {
    Combo1.SetFocus();
    Combo1.Text(text.text);
    // The caret behind the prefix, the rest of the text selected for typing over.
    Combo1.SelStart(static_cast<int>(text.selStart));
    Combo1.SelLength(static_cast<int>(text.selLength));
}

void frmMain::cboType_Click() {
    const int kind = cboType.ListIndex();
    if (kind < ClockKind || kind > ListKind) return;
    fraType1.Visible(kind == ClockKind);
    fraType2.Visible(kind == BarKind);
    fraType3.Visible(kind == ListKind);
    picCircle.Height(TimePanelHeights[static_cast<std::size_t>(kind)]);
    session_.personal.TIME = static_cast<std::int16_t>(kind);
}

void frmMain::DrawClockFaces() {
    face_ = ClockFaceOf(pic1.ScaleWidth(), pic1.ScaleHeight());
    dial_.Reset();
    const double cx = face_.centreX, cy = face_.centreY, r = face_.radius;

    picAM.AutoRedraw(true);
    picAM.Cls();
    picAM.FillStyle(ui::vbFSSolid);
    picAM.FillColor(LightGreen);
    picAM.DrawWidth(2);
    picAM.Circle(cx, cy, r, ui::vbBlack);
    for (int quarter = 0; quarter < 360; quarter += 90)
        for (int past = 15; past <= 75; past += 15) DrawClockHand(picAM, quarter + past, 1, Grey);
    picAM.DrawWidth(1);
    picAM.Circle(cx, cy, r - 80, LightGreen);
    picAM.FillColor(LightYellow);
    picAM.Circle(cx, cy, static_cast<int>(r - 80) / 2, LightYellow);
    picAM.FillStyle(ui::vbFSTransparent);
    picAM.ForeColor(ui::vbBlack);
    picAM.FontSize(16);
    PrintAt(picAM, 2200, 1600, "ＡＭ");
    PrintAt(picAM, 2200, 800, "ＰＭ");
    picAM.FontSize(9);
    picAM.DrawWidth(10);
    picAM.PSet(cx, cy, ui::vbBlack);
    picAM.DrawStyle(ui::vbDot);
    for (int quarter = 0; quarter < 360; quarter += 90) DrawClockHand(picAM, quarter, 1, Grey);
    picAM.DrawStyle(ui::vbSolid);
    picAM.Picture(picAM.Image());

    picPM.AutoRedraw(true);
    picPM.ForeColor(ui::vbBlack);
    picPM.FontSize(9);
    picPM.Picture(picAM.Picture());
    for (const HourNumber& n : HourNumbers) {
        PrintAt(picAM, n.x, n.y, n.am);
        PrintAt(picPM, n.x, n.y, n.pm);
    }
    picAM.Picture(picAM.Image());
    picPM.Picture(picPM.Image());
}

void frmMain::DrawClockHand(ui::PictureBox& picture, double angle, int width, ui::Color colour) {
    const TwipPoint end = ClockHandEnd(face_, angle);
    picture.DrawWidth(width);
    picture.Line(face_.centreX, face_.centreY, end.x, end.y, colour);
}

void frmMain::RedrawClockFace() {
    pic1.Picture(dial_.HoverHalf == 1 ? picPM.Picture() : picAM.Picture());
    if (dial_.HoverAngle != -1) {
        pic1.DrawStyle(ui::vbDot);
        DrawClockHand(pic1, dial_.HoverAngle, 1, dial_.HoverHalf == 0 ? Red : Blue);
        pic1.DrawStyle(ui::vbSolid);
    }
    if (dial_.ChosenAngle != -1) DrawClockHand(pic1, dial_.ChosenAngle, 3, dial_.ChosenHalf == 0 ? Red : Blue);
    pic1.DrawWidth(1);
}

void frmMain::pic1_MouseMove(double x, double y) {
    if (dial_.MouseMove(face_, x, y)) RedrawClockFace();
}

void frmMain::Pic1_MouseUp(double x, double y) {
    const std::optional<PickedTime> time = dial_.MouseUp(face_, x, y);
    if (!time) return;
    RedrawClockFace();
    ShowPrefixedText(PutTimeIntoMemo(statusEntry.EntryBaseText, time->hour, time->minute));
}

void frmMain::DrawTimeBar() {
    for (int i = 0; i < 2; ++i) {
        ui::PictureBox& b = picBar[i];
        b.BackColor(i == 0 ? LightYellow : LightGreen);
        b.Cls();
        b.ForeColor(ui::vbBlack);
        const double half = static_cast<int>(std::lround(b.ScaleHeight())) / 2;
        for (int j = 1; j <= 12; ++j) {
            b.Line(MinutesPerBarStep * j, half, MinutesPerBarStep * j, b.ScaleHeight(), BarTickColour);
            PrintAt(b, MinutesPerBarStep * j - 130, 20, std::to_string(j + 12 * i));
        }
    }
    if (bar_.BarHoverIndex != -1) {
        ui::PictureBox& b = picBar[bar_.BarHoverIndex];
        b.DrawStyle(ui::vbDot);
        b.Line(bar_.BarHoverX, 0, bar_.BarHoverX, b.ScaleHeight(), Blue);
        b.DrawStyle(ui::vbSolid);
    }
    if (bar_.BarChosenIndex != -1) {
        ui::PictureBox& b = picBar[bar_.BarChosenIndex];
        b.DrawWidth(2);
        b.Line(bar_.BarChosenX, 0, bar_.BarChosenX, b.ScaleHeight(), Blue);
        b.DrawWidth(1);
    }
}

void frmMain::picBar_MouseMove(int index, double x) {
    bar_.MouseMove(index, x);
    DrawTimeBar();
}

void frmMain::picBar_MouseUp(int index, double x) {
    const PickedTime time = bar_.MouseUp(index, x);
    DrawTimeBar();
    ShowPrefixedText(PutTimeIntoMemo(statusEntry.EntryBaseText, time.hour, time.minute));
}

void frmMain::cboTime_Click() {
    if (cboTime[0].ListIndex() < 0 || cboTime[1].ListIndex() < 0) return;
    const PickedTime time = TimeOfItems(cboTime[0].List(cboTime[0].ListIndex()), cboTime[1].List(cboTime[1].ListIndex()));
    ShowPrefixedText(PutTimeIntoMemo(statusEntry.EntryBaseText, time.hour, time.minute));
}

// ---- the period calendar ----

void frmMain::ShowCalendar() {
    txtNen.Text(calendar_.txtNen);
    txtMonth.Text(calendar_.txtMonth);
    for (int i = 0; i < DayButtons; ++i) {
        const DayButton& day = calendar_.grid[static_cast<std::size_t>(i)];
        ui::CommandButton& button = cmdHi[i];
        button.Caption(day.caption);
        button.Enabled(day.enabled);
        button.Tag = day.tag;
        button.BackColor(DayColour(day.back));
    }
}

void frmMain::cmdNen_Click(int index) {
    calendar_.txtNen = txtNen.Text();
    calendar_.txtMonth = txtMonth.Text();
    calendar_.YearArrow(session_, calendarMarks_, index, core::Now());
    ShowCalendar();
}

void frmMain::cmdMonth_Click(int index) {
    calendar_.txtNen = txtNen.Text();
    calendar_.txtMonth = txtMonth.Text();
    calendar_.MonthArrow(session_, calendarMarks_, index, core::Now());
    ShowCalendar();
}

void frmMain::cmdHi_Click(int index) {
    if (const std::optional<PrefixedText> text = calendar_.DayClick(index, statusEntry.EntryBaseText))
        ShowPrefixedText(*text);
}

// ---- presence and the end of the session ----

PresenceHooks frmMain::PresenceHooksOf() { return {[this] { ShowPersonalSettings(); }}; }

std::int16_t frmMain::AskAutoPresence(PresenceMode mode) {
    BoardWindowParts parts = EntryParts();
    const PresenceResult result = board::AskAutoPresence(mode, parts, statusEntry, PresenceHooksOf(), core::Now());
    SyncReturnCheck();
    if (result.pick) ShowPick(*result.pick);
    return result.value;
}

void frmMain::tmrZaisekiChk_Timer() {
    BoardWindowParts parts = EntryParts();
    const ReturnCheckTick tick = board::tmrZaisekiChk_Timer(
        parts, [this] { session_.desktop.TskActiveLike(Caption()); }, core::Now());
    SyncReturnCheck();
    if (tick.refresh) ShowRefreshButton(*tick.refresh, core::Now());
    if (tick.failure) {
        ui::MsgBox(*tick.failure);
        ui::Unload(*this);
    }
}

void frmMain::Form_QueryUnload(int& cancel, int unloadMode) {
    BoardWindowParts parts = EntryParts();
    const SessionEnd end =
        board::Form_QueryUnload(parts, statusEntry, PresenceHooksOf(), unloadMode == ui::vbAppWindows, core::Now());
    SyncReturnCheck();
    if (end.silentGoHome && end.silentGoHome->pick) ShowPick(*end.silentGoHome->pick);
    if (end.cancel) cancel = 1;
    if (end.enableEndTimer) tmrEnd.Enabled(true);
}

void frmMain::tmrEnd_Timer() {
    tmrEnd.Enabled(false);
    const BoardCapture board = CaptureBoard();
    BoardWindowParts parts = EntryParts();
    const MemoListCapture memoList = CaptureMemoList();
    const DeferredEnd end = board::tmrEnd_Timer(parts, statusEntry, PresenceHooksOf(), &board,
                                                session_.MemoListShownAtStart != 0 ? &memoList : nullptr, core::Now());
    SyncReturnCheck();
    if (end.goHome.pick) ShowPick(*end.goHome.pick);
    static_cast<void>(helpers::TskChk(programs::LauncherWindow, -1));   // the board ends whether or not one was asked
    static_cast<void>(helpers::DialogWinEnd());   // the board ends whether or not the dialog could be shown
    ui::End();
}

BoardCapture frmMain::CaptureBoard() {
    auto twips = [](double v) { return static_cast<std::int32_t>(std::nearbyint(v)); };
    BoardCapture board;
    board.normal = Visible() && WindowState() == ui::vbNormal;
    board.box = {twips(Top()), twips(Left()), twips(Height()), twips(Width())};
    board.hScroll = HScroll1.Value();
    board.vScroll = VScroll1.Value();
    for (int i = 0; i < Combo1.ListCount(); ++i) board.presets.push_back(Combo1.List(i));
    return board;
}

}  // namespace board
