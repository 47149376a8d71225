#pragma once
// The hour engine of the timesheet: the regular hours and overtime of one day through its duty
// pattern, and the split of the hours booked on work items into a regular and an overtime part.
// Clock times are hhmm (2530 = 01:30 after midnight of the same working day); stored hours are
// hundredths; computed hours are single-precision hours.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "timesheet/MonthModel.h"

namespace timesheet {

// The memo keyword of a day: the first two characters of its memo, blanks trimmed.
std::string MemoKeyword(const records::FixedText<5>& memo);
// True when the keyword is one of the texts.
bool KeywordIn(std::string_view keyword, std::initializer_list<std::string_view> texts);
// A holiday: the calendar's day mark begins with 休日.
bool IsHoliday(const records::CalenRecord& calendar, int dayIndex);
// The duty pattern of a day of the shown month.
const records::KinmuRecord& DayPattern(const MonthModel& m, int dayIndex);

struct DayHours {
    float regular = 0;
    float overtime = 0;
    bool counted = false;   // false: no valid times, both 0
};

// The hours of one worked time through a duty pattern and the day's memo keyword. Times of 100 or
// less and an end not after the start count as no time. Segments count whole when they lie inside
// the worked time; after midnight the segments ending by end - 2400 count once more. A half-day
// leave lowers the regular hours, a full-day leave makes the day worth nothing; overtime is the
// segments' worth less the regular hours, negative when they fall short.
DayHours CalcPatternHours(const records::KinmuRecord& pattern, std::string_view keyword, int start, int end);

// The same for a day of the shown month; a day with valid times keeps its regular hours in
// DayRegularHours.
DayHours CalcDayHours(MonthModel& m, int dayIndex, int start, int end);

// A day's booked hours on the 20 work items, summed in 32 bits.
std::int32_t DayBookedTotal(const records::TimRecord& items, int dayIndex);

struct DaySplit {
    std::int32_t regular = 0;
    std::int32_t overtime = 0;
};
// The split of a day's booked total: on a 明休 day all of it is regular, otherwise the regular part
// is the day's regular hours and the rest (negative when short) overtime, each rounded half to even.
DaySplit SplitBookedTotal(std::int32_t total, std::string_view keyword, float dayRegularHours);

// Recomputes DayItemRegular and DayItemOvertime for DayIndex 0 to 30. Parts that do not fit 16 bits
// are held at the limit (the save's 24-hour check then refuses the day).
void SplitDayItemHours(MonthModel& m);

// 16-bit storage of hundredths: values beyond the range are held at its limit.
std::int16_t ClampHundredths(std::int64_t value);

}  // namespace timesheet
