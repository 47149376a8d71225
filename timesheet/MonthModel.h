#pragma once
// The timesheet's month model: the record buffers of the person shown and the month, area, days and
// work items shown from them, which every part of the timesheet works on, and the procedures on
// them that need no window (the roster month's days and header, the duty-pattern choice, the day
// marks, the work-item rows). The window keeps its own state apart (FZTIME's FormState).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/strings.h"
#include "shared/records/alldata.h"
#include "shared/records/roster.h"
#include "shared/records/zaseki.h"

namespace timesheet {

// The first two characters of a field as stored: the keyword of a memo or a calendar mark.
template <std::size_t N>
std::string Keyword(const records::FixedText<N>& field) {
    return text::Left(field.stored(), 2);
}

// The duty patterns of a roster type: 1 to 20 used.
using DutyPatternList = std::array<records::KinmuRecord, 41>;

struct MonthModel {
    // ---- record buffers ----
    records::ZasekiRecord SeatRecord;
    records::TukiRecord PersonMonth;       // both areas of the person's month file record
    records::TimRecord ItemMonth;          // the work items of the current area
    records::CalenRecord CalendarMonth;    // record ShownMonth of the local calendar
    records::NendataRecord YearRecord;
    DutyPatternList DutyPatterns{};

    // ---- the month shown ----
    std::array<std::int16_t, 301> ListSeat{};   // seat of each person-list entry
    std::string PersonGroup;
    std::array<std::string, 7> WeekdayName;     // Sunday first
    std::int16_t ShownMonth = 0;        // roster month shown, 1 to 12 (else none)
    std::int16_t Area = 0;              // 0 odd months (Timki.tmp), 1 even months (Timgu.tmp)
    std::int16_t RosterDayShift = 0;    // days from the 1st of ShownMonth back to DayIndex 0
    std::int16_t DayCount = 0;          // days of the shown roster month
    std::array<std::int16_t, 21> ItemEditable{};    // -1: no master name, the row's boxes are open
    std::array<std::int16_t, 32> DayItemRegular{}, DayItemOvertime{};
    std::array<float, 32> DayRegularHours{};
    std::array<std::int32_t, 21> ItemMonthTotal{};

    // The area of PersonMonth that Area selects.
    records::TukiArea& CurrentArea() { return Area == 0 ? PersonMonth.OddArea : PersonMonth.EvenArea; }
    const records::TukiArea& CurrentArea() const { return Area == 0 ? PersonMonth.OddArea : PersonMonth.EvenArea; }
};

// ---- the roster month ----

// The calendar year of roster month `month` shown on `today` (the records layer's rule).
using records::RosterYearOf;
// The day shift and day count of roster month `month` shown on `today`, by the shared roster
// month: DayIndex 0 is its first day, and it has 28 to 31 days.
struct RosterDays {
    std::int16_t RosterDayShift = 0;
    std::int16_t DayCount = 0;
    double FirstDay = 0;   // the date of DayIndex 0
};
RosterDays RosterDaysOf(int month, int rosterStartDay, double today);
// The area of today's roster month: 1 when it is even, 0 when odd.
std::int16_t RosterAreaOf(double today, int rosterStartDay);
// The day header over seven columns from DayIndex firstVisibleDay: per column the day of the month
// (a blank before one digit), a blank, the weekday and a blank.
std::string DayHeaderText(double firstDay, int firstVisibleDay, const std::array<std::string, 7>& weekdayName);
// The six months of an area's month list, and their numbers.
const std::array<std::string, 6>& MonthListEntries(int area);
// The month list's entry of a stored month number ((m - 1) / 2, truncated toward zero).
int MonthListIndexOf(int month);
// ShownMonth of a month-list index (-1: none) in an area.
std::int16_t ShownMonthOf(int listIndex, int area);

// ---- the week display ----

inline constexpr int DayColumnWidth = 900;   // twips
inline constexpr int DayColumnsLeft = 4730;  // twips from the frame's left edge
// The scroll bar's maximum for a frame `frameWidth` twips wide (negative: the bar is hidden).
int ScrollMaxOf(int dayCount, double frameWidth);
// Today's place at the first showing: the scroll value that puts today in the second column
// (none on the first two days of the roster month), limited to `scrollMax`.
int ScrollToTodayValue(double today, const MonthModel& m, int rosterStartDay, int scrollMax);
// A clock time as four digits, or empty for none.
std::string TimeBoxText(std::int16_t hhmm);
// The digits of a stored base time, in their order.
std::string BaseTimeDigits(std::string_view stored);
// A late start of DayIndex d: shown red.
bool LateStart(const MonthModel& m, int d);
// Overtime on a day the calendar marks without overtime: shown red.
bool NoOvertimeDayOvertime(const MonthModel& m, int d);

// ---- duty patterns ----

// The pattern (1 to 20) of day number `day` (DayIndex + 1): by the memo, else by the calendar.
std::int16_t FindDayPattern(const MonthModel& m, int day);

// ---- the person ----

// The person list: per listed seat the name up to its first half-width blank.
struct NameEntry {
    std::string name;
    std::int16_t seat = 0;
    std::string group;   // trimmed
};
// Reads the seats 1 to min(SeatCount, 300) of the seat file; throws os::IoError.
std::vector<NameEntry> ReadNameList(const std::string& zasekiPath, const records::AlldataRecord& settings);

// The work items' names and codes from the master list of the settings record (renew 1, or a month
// without a first item), and which items' boxes stay open.
void FillWorkItems(MonthModel& m, const records::AlldataRecord& settings, int renew);
// In the current area: the day's planned and actual times 0 and its memo blank.
void ClearDayTimes(MonthModel& m, int k);
// The day's hours on all 20 work items 0.
void ClearDayItemHours(MonthModel& m, int k);

// The window's caption: the roster type's name of the seat before the title when it has one.
std::string TimesheetCaption(const records::AlldataRecord& settings, int seat);

}  // namespace timesheet
