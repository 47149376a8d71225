/*
 * Turns the month model into the totals area's figures and captions. Captions are a heading plus a
 * number right-aligned to a fixed width. Expected regular and overtime hours are summed day by day
 * from the day's pattern or times. The file also counts flex starts, leave, late leave, after-22
 * leaving, weeks without rest and overtime on no-overtime days. Work-item hours are kept in
 * hundredths, so derived hours divide by 100. ExpectedRegular also fills DayRegularHours as a side
 * effect, and DirectRatioOf reads the ItemMonthTotal array that SumItemMonthTotals fills, so that
 * sum must run first.
 */
#include "timesheet/MonthTotals.h"

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace timesheet {

std::string FigureCaption(std::string_view heading, std::string_view figure, std::size_t width) {
    std::string field = text::Space(10) + std::string(figure);
    // The figure is right-aligned in at least width characters: "12.50" at width 6 gives " 12.50".
    // A figure longer than width is kept whole.
    std::size_t length = std::max(width, text::Len(figure));
    return std::string(heading) + text::Right(field, length);
}

double ShownFigure(double value, std::string_view format) {
    // Returns the value as it appears once formatted, so 7.456 with "##0.00" becomes 7.46.
    return text::Val(text::Format(value, format));
}

std::uint32_t OvertimeColour(double hours) {
    // Thresholds are checked from the highest down, so 130 hours takes the first colour and 70
    // hours the third.
    if (hours >= 120) return 0x0000FF;
    if (hours >= 100) return 0xFF00FF;
    if (hours >= 60) return 0xFF0000;
    return 0x000000;
}

namespace caption {
namespace {
std::string Hours(std::string_view heading, double value, std::size_t width) {
    return FigureCaption(heading, text::Format(value, "##0.00"), width);
}
std::string Count(std::string_view heading, int value, std::string_view format) {
    // An empty format falls back to plain std::to_string.
    return FigureCaption(heading, format.empty() ? std::to_string(value) : text::Format(value, format), 6);
}
}  // namespace

std::string PlanRegular(float hours) { return Hours("定時　　  ", hours, 6); }
std::string PlanOvertime(float hours) { return Hours("残業　　  ", hours, 6); }
std::string PlanTotal(float regular, float overtime) {
    // The total adds the two rounded figures, so it matches the sum of the two captions shown
    // above it.
    return Hours("合計　　  ", ShownFigure(regular, "##0.00") + ShownFigure(overtime, "##0.00"), 6);
}
std::string DirectRatio(float percent) { return Hours("直課率(%)　     ", percent, 7); }
std::string DirectHours(float hours) { return Hours("直課工数  (H)　 ", hours, 7); }
std::string IndirectHours(float hours) { return Hours("非直課工数(H)   ", hours, 7); }
std::string FlexCount(int count) { return Count("FLEXズレ回数　　", count, {}); }
std::string LateLeaveCount(int count) { return Count("休暇事後回数    ", count, {}); }
std::string LeaveDays(float days) { return FigureCaption("休暇日数　　    ", text::Format(days, "#0.0"), 6); }
std::string After22Count(int count) { return Count("２２時後退社    ", count, "###0"); }
std::string NoRestWeekCount(int count) { return Count("１Ｗ休み無し    ", count, "###0"); }
std::string NoOvertimeDayOvertime(int count) { return Count("残無し日残業    ", count, "###0"); }
}  // namespace caption

float ExpectedRegular(MonthModel& m) {
    float total = 0;
    for (int d = 0; d < m.DayCount; ++d) {
        const records::KinmuRecord& pattern = DayPattern(m, d);
        DayHours hours = CalcDayHours(m, d, pattern.WorkStart, pattern.WorkEnd);
        total += hours.regular;
        // The day's expected regular hours are stored ×100, so 7.75 hours is stored as 775.
        m.DayRegularHours[static_cast<std::size_t>(d)] = hours.regular * 100.0f;
    }
    return total;
}

float ExpectedOvertime(MonthModel& m) {
    const records::TukiArea& area = m.CurrentArea();
    // last is the last day with both actual times. Days up to it use actual times, and later days
    // use planned times. With actuals on days 0 to 9, days 10 onward are counted from the plan.
    int last = -1;
    for (int d = 0; d < m.DayCount; ++d) {
        auto day = static_cast<std::size_t>(d);
        if (area.ActualEnd[day] > 0 && area.ActualStart[day] > 0) last = d;
    }
    float total = 0;
    for (int d = 0; d < m.DayCount; ++d) {
        auto day = static_cast<std::size_t>(d);
        DayHours hours = d <= last ? CalcDayHours(m, d, area.ActualStart[day], area.ActualEnd[day])
                                   : CalcDayHours(m, d, area.PlanStart[day], area.PlanEnd[day]);
        total += hours.overtime;
    }
    return total;
}

FlexAndLeave CountFlexAndLeave(const MonthModel& m) {
    const records::TukiArea& area = m.CurrentArea();
    FlexAndLeave counts;
    for (int d = 0; d < m.DayCount; ++d) {
        auto day = static_cast<std::size_t>(d);
        // Holidays are skipped, so their memos add nothing to any count.
        if (IsHoliday(m.CalendarMonth, d)) continue;
        std::string keyword = MemoKeyword(area.DayMemo[day]);
        // A flex start needs a planned start after 1:00 and a later actual start. Memos of late
        // leave and half-day leave do not count.
        if (area.PlanStart[day] > 100 && area.PlanStart[day] < area.ActualStart[day] &&
            !KeywordIn(keyword, {"事後", "ＡＭ", "ＰＭ"}))
            ++counts.flex;
        // 事後 counts a full leave day and a late leave. 事前 and 休暇 count a full day. ＡＭ and ＰＭ count
        // half a day and a late leave. 午前 and 午後 count half a day only.
        if (keyword == "事後") {
            counts.leaveDays += 1;
            ++counts.lateLeave;
        } else if (KeywordIn(keyword, {"事前", "休暇"})) {
            counts.leaveDays += 1;
        } else if (KeywordIn(keyword, {"ＡＭ", "ＰＭ"})) {
            counts.leaveDays += 0.5f;
            ++counts.lateLeave;
        } else if (KeywordIn(keyword, {"午前", "午後"})) {
            counts.leaveDays += 0.5f;
        }
    }
    return counts;
}

LateAndNoRest CountLateAndNoRest(const MonthModel& m) {
    const records::TukiArea& area = m.CurrentArea();
    const records::CalenRecord& calendar = m.CalendarMonth;
    LateAndNoRest counts;
    int run = 0;
    for (int d = 0; d < m.DayCount; ++d) {
        auto day = static_cast<std::size_t>(d);
        // Leaving after 22:00 counts unless the memo is a night, shift or all-night keyword.
        if (area.ActualEnd[day] > 2200 && !KeywordIn(MemoKeyword(area.DayMemo[day]), {"夜勤", "ズレ", "徹夜"}))
            ++counts.after22;
        // Any day with an actual end extends the run, and a day without one resets it. A run of 15
        // days counts once, at 14; one of 28 days counts three times.
        run = area.ActualEnd[day] > 0 ? run + 1 : 0;
        if (run == 14 || run == 21 || run == 28) ++counts.noRestWeeks;
        int calendarEnd = calendar.PlanEnd[day];
        // Days with no calendar end are skipped; otherwise the test matches the red mark's time
        // conditions, without its mark and memo checks.
        if (calendarEnd > 0 && area.PlanEnd[day] <= calendarEnd && calendarEnd < area.ActualEnd[day])
            ++counts.noOvertimeDays;
    }
    return counts;
}

void SumItemMonthTotals(MonthModel& m) {
    for (std::size_t j = 0; j < 20; ++j) {
        m.ItemMonthTotal[j] = 0;
        // Days are capped at 32, the length of each hour row.
        for (int d = 0; d < m.DayCount && d < 32; ++d) m.ItemMonthTotal[j] += m.ItemMonth.ItemHours[j][static_cast<std::size_t>(d)];
    }
}

DirectShare DirectRatioOf(const std::array<std::int32_t, 21>& itemMonthTotal) {
    std::int64_t all = 0, indirect = 0;
    for (std::size_t j = 0; j < 20; ++j) {
        all += itemMonthTotal[j];
        // Items 0 to 9 count as indirect and 10 to 19 as direct. With all = 800 and indirect =
        // 200, ratio = 75, direct = 6.00 and indirect = 2.00.
        if (j < 10) indirect += itemMonthTotal[j];
    }
    std::int64_t direct = all - indirect;
    DirectShare share;
    // With no hours at all, the ratio keeps its default and no division happens.
    if (all > 0) share.ratio = static_cast<float>(direct) / static_cast<float>(all) * 100.0f;
    share.direct = static_cast<float>(direct) / 100.0f;
    share.indirect = static_cast<float>(indirect) / 100.0f;
    return share;
}

std::int32_t SumItemRow(const records::TimRecord& items, int item) {
    std::int32_t total = 0;
    // Always sums day indexes 0 to 30, whatever the month's DayCount.
    for (std::size_t d = 0; d <= 30; ++d) total += items.ItemHours[static_cast<std::size_t>(item)][d];
    return total;
}

std::int32_t SumDayParts(const std::array<std::int16_t, 32>& parts) {
    std::int32_t total = 0;
    // Adds the first 31 entries; entry 31 is left out.
    for (std::size_t d = 0; d <= 30; ++d) total += parts[d];
    return total;
}

}  // namespace timesheet
