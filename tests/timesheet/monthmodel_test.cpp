// The month model without a window: today's area, the roster month's days and header, the scroll
// range and today's place, the red day marks, the duty-pattern choice and the person list.
#include <gtest/gtest.h>

#include "platform/text/dates.h"
#include "tests/timesheet/timesheet_fixture.h"
#include "timesheet/MonthLoader.h"
#include "timesheet/MonthModel.h"

namespace timesheettest {
namespace {

using namespace timesheet;
using testsupport::At;

// The cases give area 0 for odd roster months and 1 for even ones. With start day 21, 21 April
// already belongs to roster month 5. With start day 0, the calendar month counts.
TEST(RosterAreaOf, FollowsTodaysRosterMonth) {
    struct Case {
        double today;
        int startDay;
        int area;
    };
    for (const Case& c : std::initializer_list<Case>{
             {At(2026, 4, 21), 21, 0},   // roster month 5
             {At(2026, 4, 20), 21, 1},   // roster month 4
             {At(2026, 12, 25), 21, 0},  // roster month 1
             {At(2026, 4, 21), 0, 1},
             {At(2026, 5, 1), 0, 0},
         })
        EXPECT_EQ(RosterAreaOf(c.today, c.startDay), c.area) << text::FormatDate(c.today) << " S=" << c.startDay;
}

TEST(RosterDaysOf, DayCountNeverPassesTheMonth) {
    struct Case {
        int month, startDay;
        double today;
        int dayCount, shift;
    };
    for (const Case& c : std::initializer_list<Case>{
             {3, 0, At(2024, 3, 5), 31, 0},
             {2, 0, At(2024, 2, 5), 29, 0},
             {2, 0, At(2026, 2, 5), 28, 0},
             {3, 21, At(2024, 3, 5), 29, -9},    // 21 February to 20 March of a leap year
             {3, 21, At(2026, 3, 5), 28, -8},
             {5, 21, At(2026, 5, 5), 30, -10},   // 21 April to 20 May
             {3, 28, At(2026, 3, 5), 28, -1},
             {3, 29, At(2026, 3, 5), 28, 0},     // no 29 February: from 1 March to 28 March
             {3, 29, At(2024, 3, 5), 29, -1},
             {3, 30, At(2026, 3, 5), 29, 0},     // not 59 days back to 30 January
             {3, 30, At(2024, 3, 5), 29, 0},
             {4, 30, At(2026, 4, 5), 31, -2},    // 30 March to 29 April
             {12, 21, At(2027, 1, 5), 30, -10},   // December shown in January: last year's
         }) {
        // For month 5 with start 21, 21–30 April is 10 days, so the shift is −10 and the count is
        // 10 + 20 = 30. When the start day does not exist in the earlier month, the roster month
        // begins on the 1st with shift 0.
        const RosterDays d = RosterDaysOf(c.month, c.startDay, c.today);
        EXPECT_EQ(d.DayCount, c.dayCount) << c.month << " S=" << c.startDay << " " << text::FormatDate(c.today);
        EXPECT_EQ(d.RosterDayShift, c.shift) << c.month << " S=" << c.startDay << " " << text::FormatDate(c.today);
    }
}

TEST(DayHeaderText, DayAndWeekdayPerColumn) {
    const std::array<std::string, 7> names = {"日", "月", "火", "水", "木", "金", "土"};
    // May with start day 21 begins on 21 April. Offset 9 starts on 30 April and crosses into May,
    // with single-digit days padded to two places.
    const RosterDays may = RosterDaysOf(5, 21, At(2026, 5, 12));
    EXPECT_EQ(DayHeaderText(may.FirstDay, 0, names), "21 火 22 水 23 木 24 金 25 土 26 日 27 月 ");
    EXPECT_EQ(DayHeaderText(may.FirstDay, 9, names), "30 木  1 金  2 土  3 日  4 月  5 火  6 水 ");
}

TEST(ScrollMaxOf, RangeOfTheDayStrip) {
    // The maximum is days × 900 − (width − 4730). That gives 28 × 900 − 6205 = 18995 and 31 × 900
    // − 6205 = 21695. Six days give a negative range.
    EXPECT_EQ(ScrollMaxOf(28, 10935), 18995);
    EXPECT_EQ(ScrollMaxOf(31, 10935), 21695);
    EXPECT_LT(ScrollMaxOf(6, 10935), 0);
}

TEST(ScrollToTodayValue, TodayInTheSecondColumn) {
    MonthModel m;
    struct Case {
        double today;
        int startDay, shift, value;
    };
    for (const Case& c : std::initializer_list<Case>{
             {At(2026, 5, 1), 0, 0, 0},
             {At(2026, 5, 2), 0, 0, 0},
             {At(2026, 5, 10), 0, 0, 7200},       // DayIndex 8 first
             {At(2026, 5, 31), 0, 0, 18995},      // limited to the maximum
             {At(2026, 4, 25), 21, -10, 2700},    // day 5 of the roster month
             {At(2026, 5, 5), 21, -11, 12600},    // after a 31-day month: 5 + 11 = day 16
         }) {
        // The value is (roster day − 2) × 900, clamped to 0 and the maximum. 10 May gives 8 × 900
        // = 7200, while 1 and 2 May give 0. 25 April with start day 21 is roster day 5, so 3 × 900
        // = 2700.
        m.RosterDayShift = static_cast<std::int16_t>(c.shift);
        EXPECT_EQ(ScrollToTodayValue(c.today, m, c.startDay, 18995), c.value) << text::FormatDate(c.today);
    }
}

TEST(DayMarks, LateStartAndOvertimeOnANoOvertimeDay) {
    struct Case {
        const char* what;
        std::int16_t planStart, actualStart, planEnd, actualEnd, calendarEnd;
        const char* mark;
        const char* memo;
        bool late, overtime;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"late", 830, 845, 0, 0, 0, "", "", true, false},
             {"on time", 830, 830, 0, 0, 0, "", "", false, false},
             {"no plan counts as late", 0, 845, 0, 0, 0, "", "", true, false},
             {"leave", 830, 845, 0, 0, 0, "", "休暇", false, false},
             {"after the fact", 830, 845, 0, 0, 0, "", "事後", false, false},
             {"holiday", 830, 845, 0, 0, 0, "休日", "", false, false},
             {"no overtime day", 0, 0, 1730, 1900, 1730, "残無", "", false, true},
             {"plan moved past the calendar", 0, 0, 1900, 1900, 1730, "残無", "", false, false},
             {"night shift", 0, 0, 1730, 1900, 1730, "残無", "夜勤", false, false},
             {"shifted", 0, 0, 1730, 1900, 1730, "残無", "ズレ", false, false},
             {"ordinary day", 0, 0, 1730, 1900, 1730, "", "", false, false},
         }) {
        MonthModel m;
        records::TukiArea& a = m.CurrentArea();
        a.PlanStart[3] = c.planStart;
        a.ActualStart[3] = c.actualStart;
        a.PlanEnd[3] = c.planEnd;
        a.ActualEnd[3] = c.actualEnd;
        a.DayMemo[3].set(c.memo);
        m.CalendarMonth.PlanEnd[3] = c.calendarEnd;
        m.CalendarMonth.DayMark[3].set(c.mark);
        // A start is late when the actual start passes the plan or there is no plan, unless the
        // memo is 休暇 or 事後 or the day is marked 休日. Overtime is flagged on a 残無 day when the
        // actual end passes the calendar's end and the plan end does not, unless the memo is 夜勤 or
        // ズレ.
        EXPECT_EQ(LateStart(m, 3), c.late) << c.what;
        EXPECT_EQ(NoOvertimeDayOvertime(m, 3), c.overtime) << c.what;
    }
}

TEST(BaseTimeDigits, OnlyAsciiDigitsStay) {
    // Only ASCII digits survive, so full-width digits are all dropped.
    EXPECT_EQ(BaseTimeDigits("8:30 "), "830");
    EXPECT_EQ(BaseTimeDigits("１７００"), "");
    // Time boxes pad to four digits, leave 0 blank and keep values past 2400 as written.
    EXPECT_EQ(TimeBoxText(830), "0830");
    EXPECT_EQ(TimeBoxText(2530), "2530");
    EXPECT_EQ(TimeBoxText(0), "");
}

class Patterns : public TimesheetOffice {};

TEST_F(Patterns, RosterTypeBTakesRecords21To40) {
    // Each record's WorkHours is its record number, so the value read shows which record filled a
    // pattern.
    for (int n = 1; n <= 40; ++n) {
        records::KinmuRecord k = Pattern("", "");
        k.WorkHours = static_cast<std::int16_t>(n);
        server.write(n, k);
    }
    MonthModel m;
    // Type 2 maps patterns 1 to 20 onto records 21 to 40, while seat 2's type maps them onto
    // records 1 to 20.
    settings.RosterType[4] = 2;
    EXPECT_EQ(ReadDutyPatterns(settings, 4, server.data.win("Kinmu.tmp"), m.DutyPatterns), ReadOutcome::Read);
    EXPECT_EQ(m.DutyPatterns[1].WorkHours, 21);
    EXPECT_EQ(m.DutyPatterns[20].WorkHours, 40);
    EXPECT_EQ(ReadDutyPatterns(settings, 2, server.data.win("Kinmu.tmp"), m.DutyPatterns), ReadOutcome::Read);
    EXPECT_EQ(m.DutyPatterns[1].WorkHours, 1);
    // A missing file is a failed read that leaves the patterns as they were.
    EXPECT_EQ(ReadDutyPatterns(settings, 4, server.data.win("none.tmp"), m.DutyPatterns), ReadOutcome::Failed);
    EXPECT_EQ(m.DutyPatterns[1].WorkHours, 1);
}

TEST(FindDayPattern, MemoFirstThenCalendarThenOne) {
    MonthModel m;
    const char* calenKeys[] = {"平日", "休日", "半日", "", "", "出張"};
    const char* memoKeys[] = {"振出", "振休", "", "", "明休", ""};
    // Pattern n gets the nth keys, so patterns 4 and 5 have blank calendar keys and patterns 3, 4
    // and 6 have blank memo keys.
    for (int n = 1; n <= 6; ++n) {
        m.DutyPatterns[static_cast<std::size_t>(n)].CalenKey.set(calenKeys[n - 1]);
        m.DutyPatterns[static_cast<std::size_t>(n)].MemoKey.set(memoKeys[n - 1]);
    }
    struct Case {
        const char* mark;
        const char* memo;
        int pattern;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"", "", 1},
             {"休日", "", 2},
             {"半日", "", 3},
             {"出張", "", 1},       // the calendar scan stops at the blank key of pattern 4
             {"休日", "振出", 1},
             {"", "振休", 2},
             {"", "明休", 5},       // a blank memo key does not stop the memo scan
             {"休日", "ＡＭ", 2},   // a memo no pattern names leaves the calendar's choice
             {"休日出", "", 2},     // two characters of the mark count
         }) {
        m.CalendarMonth.DayMark[9].set(c.mark);
        m.CurrentArea().DayMemo[9].set(c.memo);
        // The mark and memo are set at index 9, and FindDayPattern is given 10.
        EXPECT_EQ(FindDayPattern(m, 10), c.pattern) << c.mark << "/" << c.memo;
    }
}

class NameList : public TimesheetOffice {};

TEST_F(NameList, ListedSeatsInSeatOrderByFirstWord) {
    // Seat 2's 山田 comes first, then 佐藤 and seat 5's 鈴木, in seat order, with the group taken from
    // the seat.
    const std::vector<NameEntry> list = ReadNameList(server.data.win("Zaseki.tmp"), settings);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "山田");
    EXPECT_EQ(list[0].seat, 2);
    EXPECT_EQ(list[0].group, "営業");
    EXPECT_EQ(list[1].name, "佐藤");
    EXPECT_EQ(list[2].name, "鈴木");
    EXPECT_EQ(list[2].seat, 5);
}

TEST(TimesheetCaption, RosterTypeNameBeforeTheTitle) {
    records::AlldataRecord s;
    s.RosterTypeName[1].set("本社勤務");
    s.RosterType[3] = 1;
    s.RosterType[4] = 2;
    s.RosterType[5] = 9;
    // Only a roster type with a set name adds a prefix. Type 2 has no name, and type 9 also gives
    // the plain title.
    EXPECT_EQ(TimesheetCaption(s, 3), "本社勤務 勤務表・タイムシート");
    EXPECT_EQ(TimesheetCaption(s, 4), "勤務表・タイムシート");
    EXPECT_EQ(TimesheetCaption(s, 5), "勤務表・タイムシート");
}

}  // namespace
}  // namespace timesheettest
