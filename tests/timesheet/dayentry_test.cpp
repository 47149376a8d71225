/*
 * Tests the per-day helpers behind timesheet entry. They cover how a time box's text becomes a
 * number and when it counts as a whole time, how hour cells parse and show hundredths, and when
 * the work-type and afternoon questions are asked. They also cover how base times fill planned
 * times and what CheckDayHours decides when a day's times change. SampleMonth from the hours
 * fixture supplies the calendar, pattern, area and figures, which each test adjusts before calling
 * a helper.
 */
#include <gtest/gtest.h>

#include "tests/support/support.h"
#include "tests/timesheet/hours_fixture.h"
#include "timesheet/DayEntry.h"

using timesheet::testing::SampleMonth;

// TimeBoxValue takes the leading number ("8:30" gives 8, "12.5" gives 12), holds values too big
// for 16 bits at 32767, and gives 0 when there is no number. IsCompleteTime is true here only for
// four-character texts, whatever they parse to, so "8:30" and "1E99" are complete while "093" and
// "99999" are not.
TEST(DayEntry, TimeBoxValuesAsTyped) {
    struct Case { const char* text; std::int16_t value; bool complete; };
    for (const Case& c : std::initializer_list<Case>{
             {"0", 0, false}, {"09", 9, false}, {"093", 93, false}, {"0930", 930, true}, {"", 0, false},
             {"ab", 0, false}, {"8:30", 8, true}, {"12.5", 12, true}, {"99999", 32767, false},
             {"1E99", 32767, true}, {"-5", -5, false}}) {
        EXPECT_EQ(timesheet::TimeBoxValue(c.text), c.value) << c.text;
        EXPECT_EQ(timesheet::IsCompleteTime(c.text), c.complete) << c.text;
    }
}

// Halves land on the even hundredth in these cases: 0.125 stores 12 and 0.375 stores 38. HoursText
// shows two decimals and gives an empty text for zero, so "0" and "0.00" both show blank.
TEST(DayEntry, HourCellValuesAndTexts) {
    struct Case { const char* text; std::int32_t stored; const char* shown; };
    for (const Case& c : std::initializer_list<Case>{
             {"24", 2400, "24.00"}, {"7.5", 750, "7.50"}, {"0", 0, ""}, {"0.00", 0, ""}, {"abc", 0, ""},
             {"0.125", 12, "0.12"}, {"0.375", 38, "0.38"}, {"-2.5", -250, "-2.50"}}) {
        EXPECT_EQ(timesheet::CellHundredths(timesheet::CellValue(c.text)), c.stored) << c.text;
        EXPECT_EQ(timesheet::HoursText(c.stored), c.shown) << c.text;
    }
}

TEST(DayEntry, WhenTheAttendanceQuestionsAreAsked) {
    SampleMonth m;
    // 1230 asks and 1200 does not. An incomplete "123" never asks. The 夜勤 memo suppresses the
    // question, but the ＰＭ memo does not.
    EXPECT_TRUE(timesheet::AsksWorkType("1230", "", m.calendar, 0));
    EXPECT_FALSE(timesheet::AsksWorkType("123", "", m.calendar, 0));
    EXPECT_FALSE(timesheet::AsksWorkType("1200", "", m.calendar, 0));
    EXPECT_FALSE(timesheet::AsksWorkType("1230", "夜勤", m.calendar, 0));
    EXPECT_TRUE(timesheet::AsksWorkType("1230", "ＰＭ", m.calendar, 0));
    // AsksAfternoon asks for an end of 1200 but not 1300, and not once the memo already reads 午後.
    EXPECT_TRUE(timesheet::AsksAfternoon("0830", "1200", "", m.calendar, 0));
    EXPECT_FALSE(timesheet::AsksAfternoon("0830", "1300", "", m.calendar, 0));
    EXPECT_FALSE(timesheet::AsksAfternoon("0830", "1200", "午後", m.calendar, 0));
    // The end counts only once both boxes hold whole times.
    EXPECT_FALSE(timesheet::AsksAfternoon("", "1200", "", m.calendar, 0));
    EXPECT_FALSE(timesheet::AsksAfternoon("083", "1200", "", m.calendar, 0));
    EXPECT_FALSE(timesheet::AsksAfternoon("0830", "120", "", m.calendar, 0));
    // The calendar mark takes part in both checks. Day 0, marked 休日, asks neither question. Day 1,
    // marked 半日, still asks the work type but no longer the afternoon question.
    m.calendar.DayMark[0].set("休日");
    m.calendar.DayMark[1].set("半日");
    EXPECT_FALSE(timesheet::AsksWorkType("1230", "", m.calendar, 0));
    EXPECT_FALSE(timesheet::AsksAfternoon("0830", "1200", "", m.calendar, 0));
    EXPECT_TRUE(timesheet::AsksWorkType("1230", "", m.calendar, 1));
    EXPECT_FALSE(timesheet::AsksAfternoon("0830", "1200", "", m.calendar, 1));
}

TEST(BaseTimes, BoxTextsAndTheFirstDayFilled) {
    // The colon is dropped and the hour is padded to four digits. Text that is not a time gives an
    // empty box.
    EXPECT_EQ(timesheet::BaseBoxText("8:30"), "0830");
    EXPECT_EQ(timesheet::BaseBoxText("17:00"), "1700");
    EXPECT_EQ(timesheet::BaseBoxText("ab"), "");
    // BaseFillStartDay takes the shown month, today and a start-day offset, and returns the first
    // day index to fill. For December with offset 0 it gives 25, today's day. For December with
    // offset -10 it gives 35, which is past every day index, so nothing is filled.
    double christmas = testsupport::At(2026, 12, 25);
    EXPECT_EQ(timesheet::BaseFillStartDay(1, christmas, -11), 5);    // start day 21: 21 December is day 1
    EXPECT_EQ(timesheet::BaseFillStartDay(1, christmas, 0), 1);
    EXPECT_EQ(timesheet::BaseFillStartDay(12, christmas, -10), 35);  // that roster month is over
    EXPECT_EQ(timesheet::BaseFillStartDay(12, christmas, 0), 25);
    EXPECT_EQ(timesheet::BaseFillStartDay(3, christmas, 0), 1);
}

TEST(BaseTimes, FillPlannedTimesFromTheCalendarAndTheBaseTimes) {
    SampleMonth m;
    m.calendar.DayMark[5].set("休日");
    m.calendar.DayMark[6].set("休日");
    m.calendar.PlanStart[6] = 900, m.calendar.PlanEnd[6] = 1200;
    m.calendar.PlanStart[7] = 1000, m.calendar.PlanEnd[7] = 1900;
    m.calendar.DayMark[8].set("残無");
    m.actual(9, 830, 1715);
    m.plan(2, 700, 800), m.memo(2, "休暇");
    // Filling starts at day index 4 with base times 0830-1700. Index 2 keeps its own plan and
    // memo.
    timesheet::FillBaseTimes(m.area, m.calendar, 4, 830, 1700);
    EXPECT_EQ(m.area.PlanStart[2], 700);                            // before the first day filled
    EXPECT_EQ(m.area.DayMemo[2].get(), "休暇");
    EXPECT_EQ(m.area.PlanStart[4], 830); EXPECT_EQ(m.area.PlanEnd[4], 1700);
    // A 休日 day without calendar plan times gets zero times, and its mark is copied into the memo.
    // Index 6 shows that calendar plan times still win on a 休日 day.
    EXPECT_EQ(m.area.PlanStart[5], 0); EXPECT_EQ(m.area.PlanEnd[5], 0);
    EXPECT_EQ(m.area.DayMemo[5].get(), "休日");
    EXPECT_EQ(m.area.PlanStart[6], 900); EXPECT_EQ(m.area.PlanEnd[6], 1200);
    EXPECT_EQ(m.area.PlanStart[7], 1000); EXPECT_EQ(m.area.PlanEnd[7], 1900);
    // A day without a mark gets a memo written as five blanks.
    EXPECT_EQ(m.area.DayMemo[7].raw(), "     ");
    // A 残無 mark keeps the base times and still becomes the day's memo.
    EXPECT_EQ(m.area.PlanStart[8], 830); EXPECT_EQ(m.area.DayMemo[8].get(), "残無");
    EXPECT_EQ(m.area.ActualStart[9], 830);                          // actual times stay
    // Index 30 is the 31st day, so filling stops there and index 31 stays empty.
    EXPECT_EQ(m.area.PlanStart[30], 830);                           // up to day number 31
    EXPECT_EQ(m.area.PlanStart[31], 0);
}

TEST(DayEntry, TheHoursChangedCheck) {
    struct Case { const char* start; const char* end; int regular, overtime; timesheet::DayBooking action; float worked; };
    using enum timesheet::DayBooking;
    // Worked hours are compared with the day's booked regular plus overtime. With nothing booked
    // it books. An equal total keeps (775 + 200 = 975 against 9.75), and a different total asks
    // (875 against 9.75). An end not after the start clears only, and incomplete times keep the
    // bookings with zero worked.
    for (const Case& c : std::initializer_list<Case>{
             {"0830", "1930", 0, 0, Book, 9.75f},
             {"0830", "1930", 775, 200, Keep, 9.75f},
             {"0830", "1930", 775, 100, Ask, 9.75f},
             {"0830", "1715", 775, -275, Ask, 7.75f},
             {"1715", "0830", 775, 0, ClearOnly, 0},
             {"0830", "0830", 0, 0, ClearOnly, 0},
             {"", "", 775, 0, Keep, 0},          // a memo typed on a day without times: bookings stay
             {"0830", "17", 775, 0, Keep, 0},
             {"083", "1715", 0, 0, Keep, 0},
         }) {
        SampleMonth m;
        m.figures.DayItemRegular[4] = static_cast<std::int16_t>(c.regular);
        m.figures.DayItemOvertime[4] = static_cast<std::int16_t>(c.overtime);
        timesheet::DayCheck check = timesheet::CheckDayHours(m.month(), 4, c.start, c.end);
        EXPECT_EQ(check.action, c.action) << c.start << "-" << c.end << " " << c.regular << "+" << c.overtime;
        EXPECT_FLOAT_EQ(check.worked, c.worked) << c.start << "-" << c.end;
    }
}

TEST(DayEntry, TheHoursChangedCheckComparesRoundedHundredths) {
    SampleMonth m;
    // 0830-1200 worth 2.11 hours against 7.75 regular ones: the single-precision overtime times
    // 100 is -564.00006, booked as -564.
    m.pattern.SegHours[1] = 211;
    m.figures.DayItemRegular[0] = 775, m.figures.DayItemOvertime[0] = -564;
    // Keep rather than Ask shows the comparison uses hundredths: 775 + (-564) = 211 matches the
    // 2.11 worked hours once rounded.
    EXPECT_EQ(timesheet::CheckDayHours(m.month(), 0, "0830", "1200").action, timesheet::DayBooking::Keep);
}
