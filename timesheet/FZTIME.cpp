/*
 * Loads, shows and closes the timesheet window over the session's shared month model. Form_Load
 * checks for the duty-pattern file, then reads the duty patterns, the person list, today's roster
 * area and the person's month with its items and calendar, all with State.Ready at 0.
 * Form_Activate then scrolls to today, sets Ready to 1 and computes the totals. Ready at 0 makes
 * the entry handlers ignore the window's own writes, so every redraw that runs with Ready at 1
 * drops it to 0 for the moment. The ten work-item rows show items 0-9 or 10-19 according to
 * State.ItemView, and State.Changed at -1 makes closing ask to save.
 */
#include "timesheet/FZTIME.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/base/error.h"
#include "platform/core/clock.h"
#include "platform/core/msgbox.h"
#include "platform/os/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/client/KojinFile.h"
#include "shared/helpers/shellhelpers.h"
#include "shared/helpers/tasks.h"
#include "shared/helpers/ui/placement.h"
#include "timesheet/DayEntry.h"
#include "timesheet/MonthLoader.h"
#include "timesheet/OfflineSet.h"
#include "timesheet/StartUp.h"

namespace timesheet {

namespace {

constexpr ui::Color OfflineBack = 0x00AAAAAA;   // RGB(170, 170, 170)
constexpr ui::Color ViewOff = 0x00C0C0C0;       // RGB(192, 192, 192)
constexpr ui::Color ViewOn = 0x00FF0000;        // RGB(0, 0, 255)

}  // namespace

// m_ refers to the session's month model, so the window and the session share its record buffers.
FZTIME::FZTIME(TimesheetSession& session) : ui::Form("FZTIME"), session_(session), m_(session.month) {
    LayOut();
    Bind();
}

void FZTIME::Bind() {
    // Each window event calls the method of the same name; the entry handlers are bound in
    // BindEntry.
    Load = [this] { Form_Load(); };
    Activate = [this] { Form_Activate(); };
    Resize = [this] { Form_Resize(); };
    Unload = [this](int& cancel) { Form_Unload(cancel); };
    ENDBTN.Click = [this] { ENDBTN_Click(); };
    cmdOpen.Click = [this] { cmdOpen_Click(); };
    cmdWWW.Click = [this] { cmdWWW_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    frmHelp.Click = [this] { frmHelp_Click(); };
    JIclr.Click = [this] { JIclr_Click(); };
    HYOUJI.Click = [this](int index) { HYOUJI_Click(index); };
    cmdOffLine.Click = [this] { cmdOffLine_Click(); };
    TUKILIST.Click = [this] { TUKILIST_Click(); };
    HScroll1.Change = [this] { HScroll1_Change(); };
    BindEntry();
}

// ================================ loading ================================

void FZTIME::ReadFailed() {
    core::MsgBox("データの読み込みに失敗しました。", core::vbOKOnly | core::vbCritical, "エラー");
    // ReadFailed ends the program, and is declared [[noreturn]].
    ui::End();
}

void FZTIME::Form_Load() {
    // Without the duty-pattern file the program ends before anything is read.
    if (!os::FileExists(session_.ProgramFile(records::KinmuFile))) {
        core::MsgBox("新・勤務表データがありません", core::vbOKOnly | core::vbCritical, "起動不可能");
        ui::End();
    }
    // Ready stays 0 through loading so the Change handlers fired by filling the boxes store
    // nothing; Form_Activate sets it to 1.
    State.Changed = 0;
    State.Ready = 0;
    State.NameListArmed = 1;
    State.AreaListArmed = 1;
    LoadWindowSettings();
    helpers::FormPosChk(*this);
    // The duty patterns are read first because the day hours are computed through them.
    if (ReadDutyPatterns(session_, session_.CurrentSeat, m_.DutyPatterns) == ReadOutcome::Failed) ReadFailed();
    // With Ready still 0, this only stores the row boxes, colours button 1 and sets ItemView to 1,
    // so the rows show items 10-19.
    HYOUJI_Click(1);
    LoadNameList();
    // The roster area is chosen before the person's month is read, since the read takes m_.Area.
    SelectRosterMonth();
    ReloadPerson();
    if (session_.OfflineMode == 1) {
        BackColor(OfflineBack);
        Frame1.BackColor(OfflineBack);
        cmdOffLine.Visible(false);
    }
    // The web button is enabled only when the first web link is not empty.
    cmdWWW.Enabled(!session_.Settings.WebLink[0].get().empty());
    Caption(TimesheetCaption(session_.Settings, session_.CurrentSeat));
}

void FZTIME::LoadWindowSettings() {
    // Weekday names start with Sunday, as the day header uses them.
    m_.WeekdayName = {"日", "月", "火", "水", "木", "金", "土"};
    State.MemoAutoSet = 0;
    // An area of -1 matches no real area, so the first FillMonthList always rebuilds the list.
    State.MonthListArea = -1;
    try {
        // The window takes the position saved in the personal file only when that file holds the
        // [LEFT  ] or [TOP   ] key.
        if (const std::optional<client::KojinKeyLines> kojin = client::ReadKojinFile(session_.ProgramFolder)) {
            if (const std::optional<std::string> left = kojin->Value("[LEFT  ]")) Left(text::Val(*left));
            if (const std::optional<std::string> top = kojin->Value("[TOP   ]")) Top(text::Val(*top));
        }
    } catch (const ombrel::Error&) {
        // Without the file (or with a position the window cannot take) the window keeps its place.
    }
}

void FZTIME::LoadNameList() {
    std::vector<NameEntry> list;
    if (ReadPersonList(session_, list) == ReadOutcome::Failed) ReadFailed();
    NAMELIST.Clear();
    // Seats and group are cleared first. When CurrentSeat is not in the list, the group stays
    // empty and no entry is selected.
    m_.ListSeat.fill(0);
    m_.PersonGroup.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        NAMELIST.AddItem(list[i].name);
        m_.ListSeat[i] = list[i].seat;
        if (list[i].seat == session_.CurrentSeat) {
            NAMELIST.ListIndex(static_cast<int>(i));
            m_.PersonGroup = list[i].group;
        }
    }
}

void FZTIME::SelectRosterMonth() {
    // The area comes from the current time and the roster's start day.
    m_.Area = RosterAreaOf(core::Now(), session_.Settings.RosterStartDay);
    HOZNLIST.ListIndex(m_.Area);
}

void FZTIME::ReloadPerson() {
    LoadPersonMonth();
    RefreshPersonView();
}

void FZTIME::LoadPersonMonth() {
    if (ReadPersonMonthAndItems(session_, m_.Area, m_) == ReadOutcome::Failed) ReadFailed();
    FillWorkItemRows(0);
}

void FZTIME::FillWorkItemRows(int renew) {
    // With renew 1 the texts in the row boxes are kept in the model before FillWorkItems runs, so
    // names and codes being typed are not lost.
    if (renew == 1) StoreItemRows();
    FillWorkItems(m_, session_.Settings, renew);
    ShowWorkItemRows();
}

void FZTIME::ShowWorkItemRows() {
    for (int r = 0; r < 10; ++r) {
        // The item shown is ItemView * 10 + r; for example view 1, row 3 shows item 13.
        const auto k = static_cast<std::size_t>(State.ItemView * 10 + r);
        // Names are cut to their first 16 characters and trimmed.
        M1[r].Text(text::Trim(text::Left(m_.ItemMonth.ItemName[k].get(), 16)));
        COM1[r].Text(m_.ItemMonth.ItemCode[k].get());
        // Rows whose item is not editable are disabled, both name and code.
        M1[r].Enabled(m_.ItemEditable[k] != 0);
        COM1[r].Enabled(m_.ItemEditable[k] != 0);
    }
}

void FZTIME::StoreItemRows() {
    for (int r = 0; r < 10; ++r) {
        const auto k = static_cast<std::size_t>(State.ItemView * 10 + r);
        m_.ItemMonth.ItemName[k].set(text::Trim(M1[r].Text()));
        m_.ItemMonth.ItemCode[k].set(text::Trim(COM1[r].Text()));
    }
}

void FZTIME::RefreshPersonView() {
    ShowWorkItemRows();
    RefreshHourGrid();
    // Mode 1 also fills the base-time boxes and the month list.
    ShowWeekTimes(1);
    LoadCalendarMonth();
    // The calendar is read before the expected overtime, which depends on it.
    ShowExpectedOvertime();
}

void FZTIME::LoadCalendarMonth() {
    if (ReadCalendarMonth(session_, m_) == ReadOutcome::Failed) ReadFailed();
}

void FZTIME::ReadShownMonth() { m_.ShownMonth = ShownMonthOf(TUKILIST.ListIndex(), m_.Area); }

void FZTIME::FillMonthList(int month) {
    const int i = MonthListIndexOf(month);
    // The list is rebuilt only when its area changed or another month is to be selected.
    if (TUKILIST.ListIndex() == i && State.MonthListArea == m_.Area) return;
    TUKILIST.Clear();
    const auto& entries = MonthListEntries(m_.Area);
    for (const std::string& e : entries) TUKILIST.AddItem(e);
    TUKILIST.ListIndex(i);
    // Each of the six entries carries its month number as item data.
    for (int k = 0; k < 6; ++k) TUKILIST.ItemData(k, ShownMonthOf(k, m_.Area));
    State.MonthListArea = m_.Area;
}

void FZTIME::ShowDayHeader() {
    ReadShownMonth();
    // A month outside 1-12 leaves the header as it was.
    if (m_.ShownMonth < 1 || m_.ShownMonth > 12) return;
    const RosterDays days = RosterDaysOf(m_.ShownMonth, session_.Settings.RosterStartDay, core::Now());
    m_.RosterDayShift = days.RosterDayShift;
    HI.Caption(DayHeaderText(days.FirstDay, State.FirstVisibleDay, m_.WeekdayName));
}

void FZTIME::SetDayCount() {
    ReadShownMonth();
    if (m_.ShownMonth >= 1 && m_.ShownMonth <= 12) {
        const RosterDays days = RosterDaysOf(m_.ShownMonth, session_.Settings.RosterStartDay, core::Now());
        m_.RosterDayShift = days.RosterDayShift;
        m_.DayCount = days.DayCount;
    }
    // Setting the scroll back to 0 shows the month from its first day, then the layout follows the
    // new day count.
    HScroll1.Value(0);
    Form_Resize();
}

void FZTIME::TUKILIST_Click() {
    ShowDayHeader();
    SetDayCount();
    // Ready at 1 means the user picked the month; during loading a failed read ends the program
    // instead.
    if (State.Ready == 1) {
        // The user's choice of another month: a calendar that cannot be read keeps the last one.
        if (ReadCalendarMonth(session_, m_) == ReadOutcome::Failed)
            core::MsgBox("データの読み込みに失敗しました。", core::vbOKOnly | core::vbCritical, "エラー");
    } else {
        LoadCalendarMonth();
    }
    ShowExpectedRegular();
}

// The split comes first because the row, day and month totals read DayItemRegular and
// DayItemOvertime.
void FZTIME::RecomputeTotals() {
    SplitDayItemHours();
    ShowItemRowTotals();
    ShowRegularTotal();
    ShowOvertimeTotal();
    ShowDirectRatio();
    ShowMonthTotals();
}

void FZTIME::ClearMonth() {
    for (int c = 0; c < 7; ++c) {
        YKdat[c].Text("");
        YSdat[c].Text("");
        JKdat[c].Text("");
        JSdat[c].Text("");
        JSdat[c].ForeColor(ui::vbWindowText);
        MUMO[c].Text("");
        TTMAX[c].Caption("");
        ZZMAX[c].Caption("");
        // A grid cell's index is 100 * row + column.
        for (int r = 0; r < 10; ++r) TIMDAT[100 * r + c].Text("");
    }
    for (int k = 0; k <= 30; ++k) {
        // The model's 31 days lose their times and item hours, not only the seven days shown.
        ClearDayTimes(m_, k);
        ClearDayItemHours(m_, k);
    }
}

void FZTIME::JIclr_Click() {
    // Ready at 0 while the boxes are cleared keeps their Change handlers from writing back.
    State.Ready = 0;
    ClearMonth();
    State.Ready = 1;
    FillWorkItemRows(1);
    RecomputeTotals();
    // The month counts as changed, so closing asks to save.
    State.Changed = -1;
}

void FZTIME::HYOUJI_Click(int index) {
    // The rows of the view being left are stored before ItemView changes.
    StoreItemRows();
    for (int i = 0; i < 2; ++i) {
        HYOUJI[i].BackColor(ViewOff);
        HYOUJI[i].Enabled(true);
    }
    HYOUJI[index].BackColor(ViewOn);
    HYOUJI[index].Enabled(false);
    State.ItemView = static_cast<std::int16_t>(index);
    // When the window is ready, the rows, grid and row totals are redrawn with Ready at 0, so the
    // redraw stores nothing.
    if (State.Ready == 1) {
        State.Ready = 0;
        ShowWorkItemRows();
        RefreshHourGrid();
        ShowItemRowTotals();
        State.Ready = 1;
    }
}

// ================================ the week display ================================

void FZTIME::HScroll1_Change() {
    const int value = HScroll1.Value();
    // The first visible day is the scroll value divided by DayColumnWidth.
    State.FirstVisibleDay = static_cast<std::int16_t>(value / DayColumnWidth);
    // A value off a column boundary is set to the boundary below, and this call stops there; the
    // grid is redrawn only for a value on a boundary.
    if (value % DayColumnWidth != 0) {
        HScroll1.Value(State.FirstVisibleDay * DayColumnWidth);
        return;
    }
    ShowDayHeader();
    if (State.Ready == 1) {
        State.Ready = 0;
        RefreshHourGrid();
        State.Ready = 1;
        // The split runs after Ready is back to 1 and shows the day totals of the new columns.
        SplitDayItemHours();
    } else {
        RefreshHourGrid();
    }
}

void FZTIME::ShowWeekTimes(int mode) {
    const records::TukiArea& a = m_.CurrentArea();
    if (mode == 1) {
        for (int k = 0; k < 2; ++k)
            Kijundat[k].Text(BaseTimeDigits(m_.PersonMonth.BaseTime[static_cast<std::size_t>(k)].stored()));
        FillMonthList(a.Month);
    }
    for (int c = 0; c < 7; ++c) {
        const int d = State.FirstVisibleDay + c;
        // Columns past day index 31 are not written.
        if (d > 31) break;
        const auto k = static_cast<std::size_t>(d);
        YKdat[c].Text(TimeBoxText(a.PlanStart[k]));
        YSdat[c].Text(TimeBoxText(a.PlanEnd[k]));
        JKdat[c].Text(TimeBoxText(a.ActualStart[k]));
        JKdat[c].ForeColor(LateStart(m_, d) ? ui::vbRed : ui::vbWindowText);
        JSdat[c].Text(TimeBoxText(a.ActualEnd[k]));
        JSdat[c].ForeColor(NoOvertimeDayOvertime(m_, d) ? ui::vbRed : ui::vbWindowText);
        MUMO[c].Text(a.DayMemo[k].get());
    }
}

void FZTIME::RefreshHourGrid() {
    ShowWeekTimes(0);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 7; ++c) ShowHourCell(100 * r + c);
}

void FZTIME::ShowHourCell(int index) {
    // The index holds the row in its hundreds and the column below that, for example 305 is row 3,
    // column 5.
    State.GridRow = static_cast<std::int16_t>(index / 100);
    State.GridColumn = static_cast<std::int16_t>(index % 100);
    const int day = State.FirstVisibleDay + State.GridColumn;
    if (day > 31) return;
    const auto item = static_cast<std::size_t>(State.ItemView * 10 + State.GridRow);
    // HoursText shows 0 as an empty cell.
    TIMDAT[index].Text(HoursText(m_.ItemMonth.ItemHours[item][static_cast<std::size_t>(day)]));
}

// ================================ activation and closing ================================

void FZTIME::Form_Activate() {
    // Only an activation while Ready is 0 (the first one) scrolls and computes; later ones return
    // here.
    if (State.Ready != 0) return;
    // This runs while Ready is still 0, so the scroll handler redraws without splitting;
    // RecomputeTotals below does the split.
    HScroll1.Value(ScrollToTodayValue(core::Now(), m_, session_.Settings.RosterStartDay, HScroll1.Max()));
    State.Ready = 1;
    RecomputeTotals();
}

void FZTIME::Form_Unload(int& cancel) {
    // With unsaved edits, Yes saves through OKBTN_Click and keeps the window open when Changed is
    // still -1 afterwards; No closes without saving; Cancel keeps it open.
    if (State.Changed == -1) {
        const core::MsgBoxResult answer =
            core::MsgBox("変更内容を保存して終了しますか？", core::vbYesNoCancel | core::vbQuestion, "終了確認");
        if (answer == core::vbYes) {
            OKBTN_Click();
            if (State.Changed == -1) cancel = 1;
        } else if (answer == core::vbCancel) {
            cancel = 1;
        }
    }
    // In offline mode the offline index is written whatever the answer was.
    if (session_.OfflineMode == 1) WriteOfflineIndex(session_);
}

// Unloading runs Form_Unload, so the save question is asked there.
void FZTIME::ENDBTN_Click() { ui::Unload(*this); }

// The launch result is discarded.
void FZTIME::cmdOpen_Click() { static_cast<void>(helpers::TskKidou(0, session_.ProgramFolder)); }   // not looked at

void FZTIME::cmdWWW_Click() {
    const std::string link = session_.Settings.WebLink[0].get();
    if (!link.empty()) helpers::HomePageOpen(link);
}

// The quick help is shown and hidden in turn.
void FZTIME::cmdHelp_Click() { frmHelp.Visible(!frmHelp.Visible()); }

void FZTIME::frmHelp_Click() { frmHelp.Visible(false); }

void FZTIME::cmdOffLine_Click() { CreateOfflineSet(session_, *this); }

}  // namespace timesheet
