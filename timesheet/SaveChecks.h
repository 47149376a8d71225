#pragma once
// What the timesheet's save checks and writes: the days whose booked hours differ from the hours of
// their actual times, work items without a code, the 24-hour limit, the day texts of the monthly
// record and the text that lists a day's booked work items.
#include <string>
#include <string_view>

#include "timesheet/DayHours.h"

namespace timesheet {

// One line per day (DayIndex 0 to dayCount - 1) whose hours by its actual times are not 0 and differ
// from its booked hours, both taken in hundredths: the day number in two characters, the computed
// and the booked hours ("00.00"). Empty when every day agrees. Refreshes DayRegularHours.
std::string HoursMismatchList(MonthModel& m);

// True when a work item 0 to 19 has a name but no code.
bool MissingCodeCheck(const records::TimRecord& items);

// The day number (1 to 31) of the first day, DayIndex 0 to 30, with a work item above 24 hours or a
// regular or overtime part above 24 hours; 0 when every day passes.
int DayHoursLimitCheck(const MonthModel& m);

// The work items booked on a day, one line each ("　　7.50Ｈ　直課　　 name"); "不明" for a day
// outside the buffers.
std::string DayItemListText(const records::TimRecord& items, int dayIndex);

// The text of a day's time range: the day number, a blank, the start "HH:MM", "-", and the end when
// `withEnd` (a time past midnight keeps its hour, 2630 gives 26:30).
std::string DayRangeText(int dayNumber, int start, int end, bool withEnd);
// Rebuilds PlanText and ActualText of DayIndex 0 to 30 from the area's times: a planned start gives
// the whole range (no end gives 00:00), an actual start without an end gives "DD HH:MM-".
void BuildDayTexts(records::TukiArea& area);

// The ASCII digits among the first five characters of a base-time box ("8:30" gives "830").
std::string BaseBoxDigits(std::string_view boxText);

// The rows of the hours-changed question: the booked and the newly computed hours of a day and
// their difference, each in full-width characters, with the day's booked work items.
std::string HoursChangedText(std::int32_t bookedHundredths, float worked, const std::string& itemList);

// Whether a cell value (hours) may be booked on a work item of a day: not below -327.67 nor above 24
// hours, and the day's regular and overtime parts stay within 24 hours with it.
bool HourCellFits(const MonthModel& m, int item, int dayIndex, double hours);

}  // namespace timesheet
