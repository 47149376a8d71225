// The timesheet window's entry: the time and memo boxes of the seven days, the work-item names and
// codes, the hour grid with its day and month totals, and the month's totals and counters.
#include <string>

#include "platform/core/msgbox.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "timesheet/DayEntry.h"
#include "timesheet/FZTIME.h"
#include "timesheet/SaveChecks.h"

namespace timesheet {

namespace {
// The red used for the warning colours of the actual times while they are entered.
constexpr ui::Color WarningRed = 0x000000FF;
}  // namespace

// The entry's events call the methods of the same name, as in Bind.
void FZTIME::BindEntry() {
    YKdat.GotFocus = [this](int c) { YKdat_GotFocus(c); };
    YSdat.GotFocus = [this](int c) { YSdat_GotFocus(c); };
    JKdat.GotFocus = [this](int c) { JKdat_GotFocus(c); };
    JSdat.GotFocus = [this](int c) { JSdat_GotFocus(c); };
    MUMO.GotFocus = [this](int c) { MUMO_GotFocus(c); };
    M1.GotFocus = [this](int r) { M1_GotFocus(r); };
    COM1.GotFocus = [this](int r) { COM1_GotFocus(r); };
    Kijundat.GotFocus = [this](int i) { Kijundat_GotFocus(i); };
    TIMDAT.GotFocus = [this](int index) { TIMDAT_GotFocus(index); };
    YKdat.Change = [this](int c) { YKdat_Change(c); };
    YSdat.Change = [this](int c) { YSdat_Change(c); };
    JKdat.Change = [this](int c) { JKdat_Change(c); };
    JSdat.Change = [this](int c) { JSdat_Change(c); };
    MUMO.Change = [this](int c) { MUMO_Change(c); };
    M1.Change = [this](int r) { M1_Change(r); };
    COM1.Change = [this](int r) { COM1_Change(r); };
    TIMDAT.Change = [this](int index) { TIMDAT_Change(index); };
    TTMAX.Change = [this](int c) { TTMAX_Change(c); };
    ZZMAX.Change = [this](int c) { ZZMAX_Change(c); };
    LTei.Change = [this] { LTei_Change(); };
    LZan.Change = [this] { LZan_Change(); };
    txtHelp.Click = [this](int i) { txtHelp_Click(i); };
    OKBTN.Click = [this] { OKBTN_Click(); };
    NGBTN.Click = [this] { NGBTN_Click(); };
    HOZON.Click = [this] { HOZON_Click(); };
    READ.Click = [this] { READ_Click(); };
    KIJYUN.Click = [this] { KIJYUN_Click(); };
    NAMELIST.Click = [this] { NAMELIST_Click(); };
    HOZNLIST.Click = [this] { HOZNLIST_Click(); };
}

// ================================ time and memo entry ================================

void FZTIME::SelectForEntry(ui::TextBox& box, int length) {
    // The selected text is overwritten by typing. Focus alone marks the month as changed, even
    // when nothing is then edited.
    box.SelStart(0);
    box.SelLength(length);
    State.Changed = -1;
}

void FZTIME::YKdat_GotFocus(int c) { SelectForEntry(YKdat[c], YKdat[c].length()); }
void FZTIME::YSdat_GotFocus(int c) { SelectForEntry(YSdat[c], YSdat[c].length()); }
void FZTIME::JKdat_GotFocus(int c) { SelectForEntry(JKdat[c], JKdat[c].length()); }
void FZTIME::JSdat_GotFocus(int c) { SelectForEntry(JSdat[c], JSdat[c].length()); }
// Only the memo's first two characters are selected, the part MemoKeyword reads.
void FZTIME::MUMO_GotFocus(int c) { SelectForEntry(MUMO[c], 2); }
void FZTIME::M1_GotFocus(int r) { SelectForEntry(M1[r], M1[r].length()); }
void FZTIME::COM1_GotFocus(int r) { SelectForEntry(COM1[r], COM1[r].length()); }
void FZTIME::Kijundat_GotFocus(int i) { SelectForEntry(Kijundat[i], Kijundat[i].length()); }

void FZTIME::YKdat_Change(int c) {
    // Ready not at 1 means the window writes the box itself, so nothing is stored.
    if (State.Ready != 1) return;
    // The box in column c belongs to day FirstVisibleDay + c.
    m_.CurrentArea().PlanStart[static_cast<std::size_t>(State.FirstVisibleDay + c)] = TimeBoxValue(YKdat[c].Text());
    // Planned times feed the expected overtime.
    ShowExpectedOvertime();
}

void FZTIME::YSdat_Change(int c) {
    if (State.Ready != 1) return;
    m_.CurrentArea().PlanEnd[static_cast<std::size_t>(State.FirstVisibleDay + c)] = TimeBoxValue(YSdat[c].Text());
    ShowExpectedOvertime();
}

void FZTIME::JKdat_Change(int c) {
    if (State.Ready != 1) return;
    const int day = State.FirstVisibleDay + c;
    const std::int16_t start = TimeBoxValue(JKdat[c].Text());
    const bool complete = IsCompleteTime(JKdat[c].Text());
    records::TukiArea& area = m_.CurrentArea();
    // The start is stored even while incomplete, for example "08" stores 8.
    area.ActualStart[static_cast<std::size_t>(day)] = start;
    // An end typed before the start becomes the day's end once the start is whole too, so that the
    // counts below and the save see it; an end earlier than the start is kept but books nothing.
    if (complete && IsCompleteTime(JSdat[c].Text()))
        area.ActualEnd[static_cast<std::size_t>(day)] = TimeBoxValue(JSdat[c].Text());
    JKdat[c].ForeColor(LateStart(m_, day) ? WarningRed : ui::vbWindowText);
    if (AsksWorkType(JKdat[c].Text(), MUMO[c].Text(), m_.CalendarMonth, day)) {
        const core::MsgBoxResult answer =
            core::MsgBox(WorkTypePrompt, core::vbYesNoCancel | core::vbExclamation, WorkTypeTitle);
        // Setting the memo runs MUMO_Change. Yes gives ＡＭ, No gives 夜勤, and any other answer ズレ.
        MUMO[c].Text(answer == core::vbYes ? "ＡＭ" : answer == core::vbNo ? "夜勤" : "ズレ");
    }
    // Hours are checked only when both times are whole and the end is after the start, for example
    // 0830 to 1730. A whole start alone only recounts flex and leave.
    if (TimeBoxValue(JSdat[c].Text()) > start && complete && IsCompleteTime(JSdat[c].Text())) {
        CheckDayHoursChanged(c);
        SplitDayItemHours();
        ShowDirectRatio();
        ShowExpectedOvertime();
    } else if (complete) {
        CountFlexAndLeave();
    }
}

void FZTIME::JSdat_Change(int c) {
    if (State.Ready != 1) return;
    const int day = State.FirstVisibleDay + c;
    records::TukiArea& area = m_.CurrentArea();
    const auto k = static_cast<std::size_t>(day);
    // Until both boxes hold whole times the day has no end; the start stays as its box shows it.
    const bool both = IsCompleteTime(JSdat[c].Text()) && IsCompleteTime(JKdat[c].Text());
    if (both) {
        area.ActualEnd[k] = TimeBoxValue(JSdat[c].Text());
        area.ActualStart[k] = TimeBoxValue(JKdat[c].Text());
    } else {
        // For example, a partly typed end "17" leaves the day's end at 0.
        area.ActualEnd[k] = 0;
    }
    JSdat[c].ForeColor(NoOvertimeDayOvertime(m_, day) ? WarningRed : ui::vbWindowText);
    // Cancel leaves the memo as it was.
    if (AsksAfternoon(JKdat[c].Text(), JSdat[c].Text(), MUMO[c].Text(), m_.CalendarMonth, day)) {
        const core::MsgBoxResult answer =
            core::MsgBox(AfternoonPrompt, core::vbYesNoCancel | core::vbExclamation, WorkTypeTitle);
        if (answer == core::vbYes || answer == core::vbNo) {
            // The flag makes the split in MUMO_Change return early while the answer is written
            // into the memo.
            State.MemoAutoSet = 1;
            MUMO[c].Text(answer == core::vbYes ? "ＰＭ" : "明休");
        }
    }
    if (both) {
        // The flag is cleared before this split, so this split does run.
        State.MemoAutoSet = 0;
        CheckDayHoursChanged(c);
        SplitDayItemHours();
        ShowDirectRatio();
        ShowExpectedOvertime();
    }
}

void FZTIME::CheckDayHoursChanged(int c) {
    const int day = State.FirstVisibleDay + c;
    // CheckDayHours compares the computed hours with the booked ones and chooses the action.
    const DayCheck check = CheckDayHours(m_, day, JKdat[c].Text(), JSdat[c].Text());
    bool book = check.action == DayBooking::Book;
    // With the end not after the start, the day's bookings go in the model and in the shown
    // column, and nothing is booked.
    if (check.action == DayBooking::ClearOnly) {
        ClearDayItemHours(m_, day);
        ClearGridColumn(c);
    } else if (check.action == DayBooking::Ask) {
        const auto k = static_cast<std::size_t>(day);
        // The prompt shows the booked regular plus overtime summed in 32 bits, the newly worked
        // hours and the items booked on the day.
        const std::string prompt =
            HoursChangedText(std::int32_t{m_.DayItemRegular[k]} + m_.DayItemOvertime[k], check.worked,
                             DayItemListText(m_.ItemMonth, day));
        // Yes replaces the bookings with the worked hours; No keeps them.
        if (core::MsgBox(prompt, core::vbYesNo, "工数変更") == core::vbYes) {
            ClearDayItemHours(m_, day);
            ClearGridColumn(c);
            book = true;
        }
    }
    if (book) {
        // The worked hours go on the first direct work item.
        if (State.ItemView == 0)
            m_.ItemMonth.ItemHours[10][static_cast<std::size_t>(day)] = ClampHundredths(CellHundredths(check.worked));
        else if (check.worked > 0)
            TIMDAT[c].Text(text::Format(check.worked, "#0.00"));
    }
    CountLateAndNoRest();
    CountFlexAndLeave();
}

void FZTIME::ClearGridColumn(int c) {
    // Cells c, 100 + c, and so on up to 900 + c make up column c of the ten shown rows.
    for (int r = 0; r < 10; ++r) TIMDAT[c + 100 * r].Text("");
}

void FZTIME::WarnOver24Hours() { core::MsgBox(Over24Prompt, core::vbOKOnly | core::vbCritical, Over24Title); }

void FZTIME::M1_Change(int r) {
    // Only views 0 and 1 map rows to items 0-19.
    if (State.Ready != 1 || (State.ItemView != 0 && State.ItemView != 1)) return;
    // The row's item is ItemView * 10 + r.
    m_.ItemMonth.ItemName[static_cast<std::size_t>(State.ItemView * 10 + r)].set(text::Trim(M1[r].Text()));
}

void FZTIME::COM1_Change(int r) {
    if (State.Ready != 1 || (State.ItemView != 0 && State.ItemView != 1)) return;
    m_.ItemMonth.ItemCode[static_cast<std::size_t>(State.ItemView * 10 + r)].set(text::Trim(COM1[r].Text()));
    ShowDirectRatio();
}

void FZTIME::txtHelp_Click(int) { frmHelp.Visible(false); }

// ================================ the work-item grid ================================

void FZTIME::SplitDayItemHours() {
    // The split is skipped while an afternoon answer writes the memo; JSdat_Change splits
    // afterwards.
    if (State.MemoAutoSet == 1) return;
    timesheet::SplitDayItemHours(m_);
    ShowWeekDayTotals();
}

void FZTIME::TIMDAT_GotFocus(int index) {
    TIMDAT[index].SelStart(0);
    // Five characters are selected, the width of a value such as "12.50".
    TIMDAT[index].SelLength(5);
    State.Changed = -1;
}

void FZTIME::TIMDAT_Change(int index) {
    if (State.Ready != 1) return;
    State.GridRow = static_cast<std::int16_t>(index / 100);
    State.GridColumn = static_cast<std::int16_t>(index % 100);
    const int day = State.FirstVisibleDay + State.GridColumn;
    // Columns past day index 31 hold no day.
    if (day > 31) return;
    // A value beyond the cell's range, or one that takes the day's regular or overtime part
    // beyond 24 hours, is refused before it is stored: the stored value comes back.
    if (!HourCellFits(m_, State.ItemView * 10 + State.GridRow, day, CellValue(TIMDAT[index].Text()))) {
        WarnOver24Hours();
        // The refused text is replaced by the value already stored.
        ShowHourCell(index);
        return;
    }
    // The value is stored first, so the row total, the day split and the direct ratio read the new
    // value.
    StoreHourCell(index);
    ShowItemRowTotal(index);
    SplitDayItemHours();
    ShowDirectRatio();
}

void FZTIME::StoreHourCell(int index) {
    const int row = index / 100, day = State.FirstVisibleDay + index % 100;
    // For example, "7.5" stores 750.
    m_.ItemMonth.ItemHours[static_cast<std::size_t>(State.ItemView * 10 + row)][static_cast<std::size_t>(day)] =
        ClampHundredths(CellHundredths(CellValue(TIMDAT[index].Text())));
}

void FZTIME::ShowItemRowTotals() {
    // Each index is a column-0 index, since only its row is used.
    for (int r = 0; r < 10; ++r) ShowItemRowTotal(100 * r);
}

void FZTIME::ShowItemRowTotal(int index) {
    const int row = index / 100;
    TMAX[row].Caption(HoursText(SumItemRow(m_.ItemMonth, State.ItemView * 10 + row)));
}

void FZTIME::ShowWeekDayTotals() {
    for (int c = 0; c < 7; ++c) {
        // Day columns beyond index 31 show no totals.
        if (State.FirstVisibleDay + c > 31) break;
        ShowDayRegular(c);
        ShowDayOvertime(c);
    }
}

void FZTIME::ShowDayRegular(int c) {
    TTMAX[c].Caption(HoursText(m_.DayItemRegular[static_cast<std::size_t>(State.FirstVisibleDay + c)]));
}

void FZTIME::ShowDayOvertime(int c) {
    ZZMAX[c].Caption(HoursText(m_.DayItemOvertime[static_cast<std::size_t>(State.FirstVisibleDay + c)]));
}

void FZTIME::StoreDayRegular(int c) {
    // The shown day total goes back into the model as hundredths.
    m_.DayItemRegular[static_cast<std::size_t>(State.FirstVisibleDay + c)] =
        ClampHundredths(CellHundredths(CellValue(TTMAX[c].Caption())));
}

void FZTIME::StoreDayOvertime(int c) {
    m_.DayItemOvertime[static_cast<std::size_t>(State.FirstVisibleDay + c)] =
        ClampHundredths(CellHundredths(CellValue(ZZMAX[c].Caption())));
}

void FZTIME::TTMAX_Change(int c) {
    if (State.Ready != 1 || State.FirstVisibleDay + c > 31) return;
    // A regular part over 24 hours, for example "25.00", is refused and the stored part shown
    // again.
    if (CellValue(TTMAX[c].Caption()) > 24) {
        WarnOver24Hours();
        ShowDayRegular(c);
        return;
    }
    StoreDayRegular(c);
    ShowRegularTotal();
}

void FZTIME::ZZMAX_Change(int c) {
    if (State.Ready != 1 || State.FirstVisibleDay + c > 31) return;
    if (CellValue(ZZMAX[c].Caption()) > 24) {
        WarnOver24Hours();
        ShowDayOvertime(c);
        return;
    }
    StoreDayOvertime(c);
    ShowOvertimeTotal();
}

namespace {
// Hundredths become hours with two decimals, for example 15025 gives "150.25"; 0 gives "0.00", not
// an empty text.
std::string MonthTotalText(std::int32_t hundredths) { return text::Format(hundredths / 100.0, "#0.00"); }
}  // namespace

void FZTIME::ShowRegularTotal() {
    const std::int32_t total = SumDayParts(m_.DayItemRegular);
    // Totals keeps the month figure in hours.
    Totals.ActualRegular = static_cast<float>(total) / 100.0f;
    TMAXALL.Caption(MonthTotalText(total));
    ShowActualColumn();
}

// The actual column of the totals panel, from the two month totals as shown.
void FZTIME::ShowActualColumn() {
    // Both totals are read back from their captions, so each update uses the other total as last
    // shown. For example, 150.25 and 20.50 give a total of "170.75 ".
    const double regular = text::Val(TMAXALL.Caption()), overtime = text::Val(ZMAXALL.Caption());
    LTei2.Caption(text::Format(regular, "##0.00") + " ");
    LZan2.Caption(text::Format(overtime, "##0.00") + " ");
    LGou2.Caption(text::Format(regular + overtime, "##0.00") + " ");
}

void FZTIME::ShowOvertimeTotal() {
    const std::int32_t total = SumDayParts(m_.DayItemOvertime);
    Totals.ActualOvertime = static_cast<float>(total) / 100.0f;
    ZMAXALL.Caption(MonthTotalText(total));
    ShowActualColumn();
    // The actual overtime is coloured by OvertimeColour of its total in hours.
    ZMAXALL.ForeColor(OvertimeColour(total / 100.0));
}

void FZTIME::MUMO_Change(int c) {
    if (State.Ready != 1) return;
    // The memo is stored trimmed, then the hours are checked, because its keyword changes the
    // day's worth: 休暇, for example, makes it 0.
    m_.CurrentArea().DayMemo[static_cast<std::size_t>(State.FirstVisibleDay + c)].set(text::Trim(MUMO[c].Text()));
    CheckDayHoursChanged(c);
    SplitDayItemHours();
    ShowDirectRatio();
    // A memo also changes the expected hours and the counters, so all month totals are redone.
    ShowMonthTotals();
}

// ================================ month totals and counters ================================

void FZTIME::ShowMonthTotals() {
    ShowExpectedRegular();
    ShowExpectedOvertime();
    CountFlexAndLeave();
    CountLateAndNoRest();
}

void FZTIME::ShowExpectedRegular() {
    Totals.PlanRegular = ExpectedRegular(m_);
    LTei.Caption(caption::PlanRegular(Totals.PlanRegular));
}

void FZTIME::ShowExpectedOvertime() {
    Totals.PlanOvertime = ExpectedOvertime(m_);
    LZan.Caption(caption::PlanOvertime(Totals.PlanOvertime));
    // The planned and actual overtime labels take the same colour, set from the planned figure.
    const ui::Color colour = OvertimeColour(Totals.PlanOvertime);
    LZan.ForeColor(colour);
    LZan2.ForeColor(colour);
    ShowPlanTotal();
}

// The planned total follows either planned figure.
void FZTIME::LTei_Change() { ShowPlanTotal(); }
// ShowExpectedOvertime also updates the planned total directly, besides this handler.
void FZTIME::LZan_Change() { ShowPlanTotal(); }

void FZTIME::ShowPlanTotal() { LGou.Caption(caption::PlanTotal(Totals.PlanRegular, Totals.PlanOvertime)); }

void FZTIME::CountFlexAndLeave() {
    // The flex, late-leave and leave-day counts go into both Totals and their labels.
    const FlexAndLeave counts = timesheet::CountFlexAndLeave(m_);
    Totals.FlexCount = counts.flex;
    Totals.LateLeaveCount = counts.lateLeave;
    Totals.LeaveDays = counts.leaveDays;
    LFlex.Caption(caption::FlexCount(counts.flex));
    LJigo.Caption(caption::LateLeaveCount(counts.lateLeave));
    LKYUUKA.Caption(caption::LeaveDays(counts.leaveDays));
}

void FZTIME::CountLateAndNoRest() {
    const LateAndNoRest counts = timesheet::CountLateAndNoRest(m_);
    Totals.After22Count = counts.after22;
    Totals.NoRestWeekCount = counts.noRestWeeks;
    Totals.NoOvertimeDayOvertime = counts.noOvertimeDays;
    LTai.Caption(caption::After22Count(counts.after22));
    LWeek.Caption(caption::NoRestWeekCount(counts.noRestWeeks));
    LNasi.Caption(caption::NoOvertimeDayOvertime(counts.noOvertimeDays));
}

void FZTIME::SumItemMonthTotals() { timesheet::SumItemMonthTotals(m_); }

void FZTIME::ShowDirectRatio() {
    // The month's item totals are summed first; the direct share is taken from them.
    SumItemMonthTotals();
    const DirectShare share = DirectRatioOf(m_.ItemMonthTotal);
    Totals.DirectRatio = share.ratio;
    Totals.DirectHours = share.direct;
    Totals.IndirectHours = share.indirect;
    LCyo.Caption(caption::DirectRatio(share.ratio));
    LCyoKou[0].Caption(caption::DirectHours(share.direct));
    LCyoKou[1].Caption(caption::IndirectHours(share.indirect));
}

}  // namespace timesheet
