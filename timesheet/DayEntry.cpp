/*
 * Turns start and end box texts and calendar day marks into hour values for one day of a
 * timesheet. Box times are four-character numeric texts such as "0930" (930), and hours move as
 * hundredths so they can be compared with the month model's stored day items. From these the code
 * decides whether to book, keep, ask or only clear. FillBaseTimes fills planned start, end and
 * memo for each day from a start day through day 31.
 */
#include "timesheet/DayEntry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "timesheet/SaveChecks.h"

namespace timesheet {

namespace {
std::string TwoCharacterMark(const records::CalenRecord& calendar, int dayIndex) {
    return text::Trim(Keyword(calendar.DayMark[static_cast<std::size_t>(dayIndex)]));
}
}  // namespace

// Rounds half-even and maps NaN or infinity to 0. It clamps to ±1e9 before the integer cast so the
// cast cannot overflow, then ClampHundredths narrows the result to int16.
std::int16_t TimeBoxValue(std::string_view boxText) {
    double value = text::RoundHalfEven(text::Val(boxText));
    if (!std::isfinite(value)) return 0;
    return ClampHundredths(static_cast<std::int64_t>(std::clamp(value, -1e9, 1e9)));
}

bool IsCompleteTime(std::string_view boxText) { return text::Len(boxText) == 4; }

double CellValue(std::string_view cellText) {
    double value = text::Val(cellText);
    return std::isfinite(value) ? value : 0;
}

// Example: 7.5 hours gives 750. Clamping to ±1e6 keeps the product inside int32 range.
std::int32_t CellHundredths(double hours) {
    return static_cast<std::int32_t>(text::RoundHalfEven(std::clamp(hours, -1e6, 1e6) * 100.0));
}

std::string HoursText(std::int32_t hundredths) {
    // Zero returns empty text so blank cells stay blank; 750 becomes "7.50".
    return hundredths == 0 ? std::string() : text::Format(hundredths / 100.0, "#0.00");
}

bool AsksWorkType(std::string_view startText, std::string_view memoText, const records::CalenRecord& calendar,
                  int dayIndex) {
    // Only a complete start later than 1200 qualifies, for example "1330".
    return IsCompleteTime(startText) && TimeBoxValue(startText) > 1200 &&
           !KeywordIn(text::Trim(memoText), {"ＡＭ", "午前", "夜勤", "ズレ"}) &&
           TwoCharacterMark(calendar, dayIndex) != "休日";
}

bool AsksAfternoon(std::string_view startText, std::string_view endText, std::string_view memoText,
                   const records::CalenRecord& calendar, int dayIndex) {
    if (!IsCompleteTime(startText) || !IsCompleteTime(endText)) return false;
    int end = TimeBoxValue(endText);
    std::string mark = TwoCharacterMark(calendar, dayIndex);
    return end > 0 && end < 1300 && !KeywordIn(text::Trim(memoText), {"ＰＭ", "午後"}) && mark != "休日" &&
           mark != "半日";
}

// Incomplete times return the default check, and a start not before the end only clears. Stored
// items of at least one hundredth are compared with the computed hours after rounding to
// hundredths: a match gives Keep, a difference gives Ask.
DayCheck CheckDayHours(MonthModel& m, int dayIndex, std::string_view startText, std::string_view endText) {
    if (!IsCompleteTime(startText) || !IsCompleteTime(endText)) return {};
    int start = TimeBoxValue(startText), end = TimeBoxValue(endText);
    if (start >= end) return {DayBooking::ClearOnly, 0};
    DayHours hours = CalcDayHours(m, dayIndex, start, end);
    DayCheck check{DayBooking::Book, hours.regular + hours.overtime};
    auto day = static_cast<std::size_t>(dayIndex);
    std::int16_t regular = m.DayItemRegular[day], overtime = m.DayItemOvertime[day];
    if (regular >= 1 || overtime >= 1) {
        bool same = CellHundredths(hours.regular) == regular && CellHundredths(hours.overtime) == overtime;
        check.action = same ? DayBooking::Keep : DayBooking::Ask;
    }
    return check;
}

std::string BaseBoxText(std::string_view boxText) {
    std::string digits = BaseBoxDigits(boxText);
    return digits.empty() ? std::string() : text::Format(text::Val(digits), "0000");
}

// In today's month: day minus shift, so day 20 with shift 2 gives 18. In the next month (month %
// 12 + 1 wraps December to 1), the days left now are taken from the negated shift, floored at 1.
// For example, day 28 of a 31-day month with shift -5 gives 5-3=2. Any other month starts at 1.
int BaseFillStartDay(int shownMonth, double today, int rosterDayShift) {
    int month = text::Month(today), day = text::Day(today);
    if (shownMonth == month) return day - rosterDayShift;
    if (shownMonth == month % 12 + 1) {
        int after = text::DaysInMonth(text::Year(today), month) - day;
        return std::max(1, -rosterDayShift - after);
    }
    return 1;
}

void FillBaseTimes(records::TukiArea& area, const records::CalenRecord& calendar, int startDay, int baseStart,
                   int baseEnd) {
    // A start below 1 is raised to 1; d-1 indexes the 31-entry day arrays.
    for (int d = std::max(startDay, 1); d <= 31; ++d) {
        auto k = static_cast<std::size_t>(d - 1);
        std::string mark = calendar.DayMark[k].get();
        bool holiday = text::Trim(text::Left(mark, 2)) == "休日";
        auto pick = [&](std::int16_t fromCalendar, int base) {
            if (fromCalendar != 0) return fromCalendar;
            // A nonzero calendar time wins. Otherwise a holiday mark gives 0, and any other day,
            // including one with an empty mark, gets the base time.
            return static_cast<std::int16_t>(!mark.empty() && holiday ? 0 : base);
        };
        area.PlanStart[k] = pick(calendar.PlanStart[k], baseStart);
        area.PlanEnd[k] = pick(calendar.PlanEnd[k], baseEnd);
        area.DayMemo[k].set(mark.empty() ? std::string() : text::Left(mark, 2));
    }
}

}  // namespace timesheet
