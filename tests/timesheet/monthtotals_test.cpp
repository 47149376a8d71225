/*
 * Checks the month's summary figures from a SampleMonth: expected regular and overtime hours, the
 * overtime colour bands, the fixed-width captions, the FLEX, leave, late-leaving and no-rest
 * counts, and the direct ratio. Each test builds a month through the fixture's plan, actual, memo
 * and book calls, then passes m.month() to the function under test. SumItemMonthTotals has to run
 * before DirectRatioOf, because DirectRatioOf reads the ItemMonthTotal that the sum fills.
 */
#include <gtest/gtest.h>

#include "tests/timesheet/hours_fixture.h"
#include "timesheet/MonthTotals.h"

using timesheet::testing::SampleMonth;

TEST(MonthTotals, AnEmptyMonthShowsThePatternsRegularHoursAndZeros) {
    SampleMonth m;
    m.dayCount = 30;
    EXPECT_FLOAT_EQ(timesheet::ExpectedRegular(m.month()), 30 * 7.75f);
    // DayRegularHours is held in hundredths, so 775 is the 7.75 hours of the last of the 30 days.
    // The month's regular figure is 30 × 7.75 = 232.5.
    EXPECT_FLOAT_EQ(m.figures.DayRegularHours[29], 775);
    EXPECT_FLOAT_EQ(timesheet::ExpectedOvertime(m.month()), 0);
    auto flex = timesheet::CountFlexAndLeave(m.month());
    auto late = timesheet::CountLateAndNoRest(m.month());
    EXPECT_EQ(flex.flex, 0);
    EXPECT_EQ(flex.lateLeave, 0);
    EXPECT_FLOAT_EQ(flex.leaveDays, 0);
    EXPECT_EQ(late.after22, 0);
    EXPECT_EQ(late.noRestWeeks, 0);
    EXPECT_EQ(late.noOvertimeDays, 0);
    // The comma operator runs SumItemMonthTotals first, so DirectRatioOf reads totals that were
    // just filled. With no bookings the ratio comes out as 0.
    EXPECT_EQ((timesheet::SumItemMonthTotals(m.month()), timesheet::DirectRatioOf(m.model.ItemMonthTotal).ratio), 0);
}

TEST(MonthTotals, ExpectedOvertimeTakesActualTimesUpToTheLastActualDayThenPlannedTimes) {
    SampleMonth m;
    for (int d = 0; d < 31; ++d) m.plan(d, 830, 1930);     // 2.00 planned overtime every day
    m.actual(0, 830, 1715);                                // 0.00
    m.actual(9, 830, 2500);                                // 3.00; days 1 to 8 have no actual times
    // Day 0 gives 0.00 and day 9 gives 3.00. Days 1 to 8 lie before the last actual day and add
    // nothing. The 21 days from 10 to 30 add their planned 2.00 each, so 0 + 3 + 42 = 45.
    float expected = 0 + 3.00f + 21 * 2.00f;
    EXPECT_FLOAT_EQ(timesheet::ExpectedOvertime(m.month()), expected);
}

TEST(MonthTotals, OvertimeColours) {
    struct Case { double hours; std::uint32_t colour; };
    // The cases cover four bands: below 60, from 60 to below 100, from 100 to below 120, and 120
    // and above. Each boundary value falls into the higher band, and negative hours share the
    // lowest band's value.
    for (const Case& c : std::initializer_list<Case>{{-5, 0x000000}, {59.99, 0x000000}, {60, 0xFF0000},
                                                     {99.99, 0xFF0000}, {100, 0xFF00FF}, {119.99, 0xFF00FF},
                                                     {120, 0x0000FF}})
        EXPECT_EQ(timesheet::OvertimeColour(c.hours), c.colour) << c.hours;
}

TEST(MonthTotals, CaptionsKeepTheirFieldsAndNeverCutAFigure) {
    namespace caption = timesheet::caption;
    // Each figure sits right-aligned in a fixed field after its label. A figure wider than its
    // field makes the caption longer instead of losing digits.
    EXPECT_EQ(caption::PlanRegular(155), "定時　　  155.00");
    EXPECT_EQ(caption::PlanOvertime(-3.5f), "残業　　   -3.50");
    EXPECT_EQ(caption::PlanOvertime(-103.5f), "残業　　  -103.50");   // seven characters, shown whole
    // 155.004 plus −3.5 is 151.504, which shows to two places as 151.50.
    EXPECT_EQ(caption::PlanTotal(155.004f, -3.5f), "合計　　  151.50");
    EXPECT_EQ(caption::DirectRatio(75), "直課率(%)　       75.00");
    EXPECT_EQ(caption::DirectHours(120), "直課工数  (H)　  120.00");
    EXPECT_EQ(caption::IndirectHours(0), "非直課工数(H)      0.00");
    EXPECT_EQ(caption::FlexCount(2), "FLEXズレ回数　　     2");
    EXPECT_EQ(caption::LateLeaveCount(1), "休暇事後回数         1");
    EXPECT_EQ(caption::LeaveDays(2), "休暇日数　　       2.0");
    EXPECT_EQ(caption::After22Count(0), "２２時後退社         0");
    EXPECT_EQ(caption::NoRestWeekCount(3), "１Ｗ休み無し         3");
    EXPECT_EQ(caption::NoOvertimeDayOvertime(12), "残無し日残業        12");
}

TEST(MonthTotals, FlexAndLeaveCounts) {
    SampleMonth m;
    m.dayCount = 10;
    m.plan(0, 830, 1715), m.actual(0, 900, 1715), m.memo(0, "午前");   // late, counted as FLEX
    m.plan(1, 830, 1715), m.actual(1, 900, 1715), m.memo(1, "ＡＭ");   // late after the fact: not FLEX
    m.plan(2, 830, 1715), m.actual(2, 900, 1715);
    m.calendar.DayMark[2].set("休日");                                  // a holiday is never FLEX
    m.plan(3, 100, 1715), m.actual(3, 900, 1715);                       // planned 0100: not FLEX
    m.memo(4, "休暇");
    m.memo(5, "午後");
    m.memo(6, "事後");
    auto counts = timesheet::CountFlexAndLeave(m.month());
    EXPECT_EQ(counts.flex, 1);
    // Five memo days give 0.5 + 0.5 + 1 + 0.5 + 1 = 3.5 leave days. Of the four late starts, only
    // day 0 counts as FLEX.
    EXPECT_FLOAT_EQ(counts.leaveDays, 0.5f + 0.5f + 1 + 0.5f + 1);
    EXPECT_EQ(counts.lateLeave, 2);
}

TEST(MonthTotals, LateLeavingAndWeeksWithoutRest) {
    SampleMonth m;
    m.actual(0, 830, 2200);
    m.actual(1, 830, 2201);
    m.actual(2, 830, 2430);
    m.actual(3, 830, 2300), m.memo(3, "徹夜");
    for (int d = 4; d < 13; ++d) m.actual(d, 830, 1715);   // 13 days in a row
    for (int d = 14; d < 28; ++d) m.actual(d, 830, 1715);  // a day off, then 14 days
    // Day 20 plans no overtime but ends at 1715, past its 1700 end, so it is the one no-overtime
    // day worked over. Day 21 planned overtime to 1800, so its 1900 end is not counted.
    m.calendar.PlanEnd[20] = 1700, m.plan(20, 830, 1700), m.actual(20, 830, 1715);
    m.calendar.PlanEnd[21] = 1700, m.plan(21, 830, 1800), m.actual(21, 830, 1900);
    auto counts = timesheet::CountLateAndNoRest(m.month());
    // Ends of 2201 and 2430 count as after 22:00. An end of 2200 does not, and neither does day
    // 3's 2300 under its memo.
    EXPECT_EQ(counts.after22, 2);
    EXPECT_EQ(counts.noRestWeeks, 1);
    EXPECT_EQ(counts.noOvertimeDays, 1);

    for (int d = 0; d < 31; ++d) m.actual(d, 830, 1715);
    // A 13-day run and a 14-day run, separated by one day off, give one week without rest. All 31
    // days worked give three.
    EXPECT_EQ(timesheet::CountLateAndNoRest(m.month()).noRestWeeks, 3);
}

TEST(MonthTotals, DirectRatio) {
    SampleMonth m;
    m.dayCount = 28;
    m.book(3, 0, 2000), m.book(9, 27, 2000);     // 40.00 indirect
    m.book(10, 1, 6000), m.book(19, 2, 6000);    // 120.00 direct
    m.book(15, 29, 5000);                        // beyond the month's days
    timesheet::SumItemMonthTotals(m.month());
    auto share = timesheet::DirectRatioOf(m.model.ItemMonthTotal);
    // Rows 3 and 9 total 40.00 indirect and rows 10 and 19 total 120.00 direct, so 120 / (120 +
    // 40) × 100 = 75. Row 15's booking on day 29 lies past the 28 days and stays out of these
    // totals.
    EXPECT_FLOAT_EQ(share.ratio, 75);
    EXPECT_FLOAT_EQ(share.direct, 120);
    EXPECT_FLOAT_EQ(share.indirect, 40);
    EXPECT_EQ(timesheet::SumItemRow(m.items, 15), 5000);   // row totals take DayIndex 0 to 30
}
