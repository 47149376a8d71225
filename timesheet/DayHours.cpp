/*
 * Computes one day's regular hours and overtime from its duty pattern's time segments and memo
 * keyword, and splits the hours booked on work items into a regular and an overtime part.
 * CalcDayHours stores each day's regular hours in DayRegularHours, and SplitDayItemHours reads
 * them back. A day's split therefore uses the regular hours of its last valid times, and
 * CalcDayHours must run before the split for new times to show in it.
 */
#include "timesheet/DayHours.h"

#include <algorithm>
#include <limits>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace timesheet {

std::string MemoKeyword(const records::FixedText<5>& memo) { return text::Trim(Keyword(memo)); }

bool KeywordIn(std::string_view keyword, std::initializer_list<std::string_view> texts) {
    return std::find(texts.begin(), texts.end(), keyword) != texts.end();
}

bool IsHoliday(const records::CalenRecord& calendar, int dayIndex) {
    return text::Trim(Keyword(calendar.DayMark[static_cast<std::size_t>(dayIndex)])) == "休日";
}

const records::KinmuRecord& DayPattern(const MonthModel& m, int dayIndex) {
    // FindDayPattern takes a day number counted from 1, hence dayIndex + 1.
    return m.DutyPatterns[static_cast<std::size_t>(FindDayPattern(m, dayIndex + 1))];
}

DayHours CalcPatternHours(const records::KinmuRecord& pattern, std::string_view keyword, int start, int end) {
    DayHours hours;
    // Times at or below 100 (up to 01:00) and an end not after the start give an uncounted result
    // with both parts 0; for example 0830 to 1730 is counted.
    if (end <= start || start <= 100 || end <= 100) return hours;
    hours.counted = true;

    std::int32_t sum = 0;
    auto segments = [&](auto&& counts) {
        // The segment table is read from index 1. It stops at the first segment whose start and
        // end are both 0, or after index 100.
        for (std::size_t s = 1; s <= 100; ++s) {
            if (pattern.SegStart[s] == 0 && pattern.SegEnd[s] == 0) break;
            if (counts(pattern.SegStart[s], pattern.SegEnd[s])) sum += pattern.SegHours[s];
        }
    };
    // A segment counts only when it lies wholly inside the worked time: with a segment 1200-1300,
    // an end of 1230 adds nothing for it.
    segments([&](int segStart, int segEnd) { return segStart >= start && segEnd <= end; });
    // The early-morning segments of the next day, stored with their own-day times.
    if (end >= 2400) segments([&](int, int segEnd) { return segEnd <= end - 2400; });

    // SegHours and WorkHours are hundredths, so dividing by 100 gives hours.
    float worth = static_cast<float>(sum) / 100.0f;
    if (KeywordIn(keyword, {"ＡＭ", "午前"})) {
        // For example, WorkHours 775 and AmLeaveHours 350 give 4.25 regular hours.
        hours.regular = static_cast<float>(pattern.WorkHours - pattern.AmLeaveHours) / 100.0f;
    } else if (KeywordIn(keyword, {"ＰＭ", "午後"})) {
        hours.regular = static_cast<float>(pattern.WorkHours - pattern.PmLeaveHours) / 100.0f;
    } else if (KeywordIn(keyword, {"休暇", "事前", "事後"})) {
        // A full-day leave zeroes both the regular hours and the worth, so the overtime is 0 too.
        hours.regular = 0;
        worth = 0;
    } else {
        hours.regular = static_cast<float>(pattern.WorkHours) / 100.0f;
    }
    // For example, a worth of 9.0 with 7.75 regular gives 1.25 overtime; a worth of 4.0 gives
    // -3.75.
    hours.overtime = worth - hours.regular;
    return hours;
}

DayHours CalcDayHours(MonthModel& m, int dayIndex, int start, int end) {
    auto day = static_cast<std::size_t>(dayIndex);
    DayHours hours = CalcPatternHours(DayPattern(m, dayIndex), MemoKeyword(m.CurrentArea().DayMemo[day]), start, end);
    // Only counted times overwrite the stored value, which is in hundredths (7.75 hours becomes
    // 775); otherwise the previous value stays.
    if (hours.counted) m.DayRegularHours[day] = hours.regular * 100.0f;
    return hours;
}

std::int32_t DayBookedTotal(const records::TimRecord& items, int dayIndex) {
    std::int32_t total = 0;
    // Every item row's value in this day's column is added.
    for (const auto& row : items.ItemHours) total += row[static_cast<std::size_t>(dayIndex)];
    return total;
}

std::int16_t ClampHundredths(std::int64_t value) {
    // Values beyond the int16 range are held at the limit, for example 40000 becomes 32767.
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

DaySplit SplitBookedTotal(std::int32_t total, std::string_view keyword, float dayRegularHours) {
    if (total == 0) return {};
    if (keyword == "明休") return {total, 0};
    // dayRegularHours is in hundredths. With total 900 and 775, the parts are 775 regular and 125
    // overtime; with total 500 they are 775 and -275.
    auto overtime = text::RoundHalfEven(static_cast<double>(static_cast<float>(total) - dayRegularHours));
    auto regular = text::RoundHalfEven(static_cast<double>(dayRegularHours));
    return {static_cast<std::int32_t>(regular), static_cast<std::int32_t>(overtime)};
}

void SplitDayItemHours(MonthModel& m) {
    // DayIndex runs from 0 to 30, 31 days in all.
    for (int d = 0; d <= 30; ++d) {
        auto day = static_cast<std::size_t>(d);
        DaySplit split = SplitBookedTotal(DayBookedTotal(m.ItemMonth, d), MemoKeyword(m.CurrentArea().DayMemo[day]),
                                          m.DayRegularHours[day]);
        m.DayItemRegular[day] = ClampHundredths(split.regular);
        m.DayItemOvertime[day] = ClampHundredths(split.overtime);
    }
}

}  // namespace timesheet
