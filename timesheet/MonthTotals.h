#pragma once
// The month's totals and counters of the timesheet: the expected regular hours and overtime, the
// share of direct work, and the counters that point at irregular attendance. The figures are kept
// in MonthFigures; the labels show them as a heading and the figure right-aligned in its field.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "timesheet/DayHours.h"

namespace timesheet {

// The figures of the shown month as last computed.
struct MonthFigures {
    float PlanRegular = 0;        // 定時: the duty patterns' regular hours
    float PlanOvertime = 0;       // 残業: actual times so far, planned times for the rest
    float ActualRegular = 0;      // booked regular hours of DayIndex 0 to 30
    float ActualOvertime = 0;     // booked overtime of DayIndex 0 to 30
    int FlexCount = 0;
    int LateLeaveCount = 0;       // leave applied after the fact
    float LeaveDays = 0;          // halves count
    int After22Count = 0;
    int NoRestWeekCount = 0;
    int NoOvertimeDayOvertime = 0;
    float DirectRatio = 0;        // percent
    float DirectHours = 0;
    float IndirectHours = 0;
};

// A label's caption: the heading, then the figure right-aligned in a field of `width` characters.
// A longer figure is shown whole.
std::string FigureCaption(std::string_view heading, std::string_view figure, std::size_t width);
// A figure as its label shows it, read back as a number (the rounding of its format).
double ShownFigure(double value, std::string_view format);

// The colour of a month's overtime (hours): from 60 blue, from 100 magenta, from 120 red, else black.
std::uint32_t OvertimeColour(double hours);

// The label texts of the figures (headings and widths of the window).
namespace caption {
std::string PlanRegular(float hours);            // LTei
std::string PlanOvertime(float hours);           // LZan
std::string PlanTotal(float regular, float overtime);   // LGou: the sum of the two figures as shown
std::string DirectRatio(float percent);          // LCyo
std::string DirectHours(float hours);            // LCyoKou(0)
std::string IndirectHours(float hours);          // LCyoKou(1)
std::string FlexCount(int count);                // LFlex
std::string LateLeaveCount(int count);           // LJigo
std::string LeaveDays(float days);               // LKYUUKA
std::string After22Count(int count);             // LTai
std::string NoRestWeekCount(int count);          // LWeek
std::string NoOvertimeDayOvertime(int count);    // LNasi
}  // namespace caption

// 定時: the sum over the month's days of the regular hours of each day's pattern at its own start
// and end; DayRegularHours of every day is set (0 for a pattern without valid times).
float ExpectedRegular(MonthModel& m);
// 残業: the overtime of the days up to the last day with both actual times by their actual times,
// of the later days by their planned times.
float ExpectedOvertime(MonthModel& m);

struct FlexAndLeave {
    int flex = 0;
    int lateLeave = 0;
    float leaveDays = 0;
};
// FLEX deviations, leave applied after the fact and leave days, holidays skipped.
FlexAndLeave CountFlexAndLeave(const MonthModel& m);

struct LateAndNoRest {
    int after22 = 0;
    int noRestWeeks = 0;
    int noOvertimeDays = 0;
};
// Days left after 22:00, weeks without a day off (at the 14th, 21st and 28th day of a run) and
// days left after the calendar's end of a day without planned overtime.
LateAndNoRest CountLateAndNoRest(const MonthModel& m);

// ItemMonthTotal: hours per work item over the month's days.
void SumItemMonthTotals(MonthModel& m);

struct DirectShare {
    float ratio = 0;       // percent, 0 when nothing is booked
    float direct = 0;      // hours
    float indirect = 0;    // hours
};
DirectShare DirectRatioOf(const std::array<std::int32_t, 21>& itemMonthTotal);

// A work item's booked hours over DayIndex 0 to 30, whatever the month's length.
std::int32_t SumItemRow(const records::TimRecord& items, int item);
// The month total of a per-day part over DayIndex 0 to 30.
std::int32_t SumDayParts(const std::array<std::int16_t, 32>& parts);

}  // namespace timesheet
