/*
 * Tests the hours calculation from a day's start and end against the work pattern's segments, and
 * the split of a day's booked hours into regular hours and overtime. CalcDayHours returns both
 * parts and, when the day counts, writes the regular hours in hundredths into the figures.
 * SplitDayItemHours sums each day's bookings across items and writes the two parts back for each
 * day.
 */
#include <gtest/gtest.h>

#include "tests/timesheet/hours_fixture.h"

using timesheet::testing::SampleMonth;

// Regular is the day's regular hours, and overtime is worked hours minus them, so it goes negative
// on a short day. For example, 0831-1715 works 4.25 against 7.75, giving -3.50. The memos ＡＭ and
// 午後 lower regular to 4.00 and 3.75, and 休暇 counts nothing.
TEST(CalcDayHours, SegmentsAndMemoKeywords) {
    struct Case { const char* memo; int start, end; float regular, overtime; bool counted; };
    // The last five cases are not counted: a start of 0100, an end earlier than the start, both
    // times zero, and equal times. They return zero and leave the figures untouched.
    for (const Case& c : std::initializer_list<Case>{
             {"", 830, 1715, 7.75f, 0.00f, true},
             {"", 830, 1930, 7.75f, 2.00f, true},
             {"", 831, 1715, 7.75f, -3.50f, true},    // the first segment is not wholly inside
             {"", 830, 2500, 7.75f, 3.00f, true},     // 0000-0100 counts after midnight
             {"ＡＭ", 1300, 1715, 4.00f, 0.25f, true},
             {"午後", 830, 1200, 3.75f, -0.25f, true},
             {"休暇", 830, 1715, 0.00f, 0.00f, true},
             {"夜勤", 830, 1715, 7.75f, 0.00f, true},
             {"", 100, 1715, 0, 0, false},
             {"", 830, 100, 0, 0, false},
             {"", 0, 0, 0, 0, false},
             {"", 830, 130, 0, 0, false},             // an end typed as 0130 instead of 2530
             {"", 1715, 1715, 0, 0, false},
         }) {
        SampleMonth m;
        m.memo(3, c.memo);
        // This is a marker value, so the last check can tell whether CalcDayHours wrote the
        // figures.
        m.figures.DayRegularHours[3] = 123;
        timesheet::DayHours h = timesheet::CalcDayHours(m.month(), 3, c.start, c.end);
        EXPECT_FLOAT_EQ(h.regular, c.regular) << c.memo << " " << c.start << "-" << c.end;
        EXPECT_FLOAT_EQ(h.overtime, c.overtime) << c.memo << " " << c.start << "-" << c.end;
        // The figures hold regular hours in hundredths, so 7.75 is stored as 775.
        EXPECT_FLOAT_EQ(m.figures.DayRegularHours[3], c.counted ? c.regular * 100 : 123)
            << c.memo << " " << c.start << "-" << c.end;
    }
}

TEST(CalcDayHours, AWorkingDayPastTheNextMorningCountsMorningSegmentsTwice) {
    SampleMonth m;
    // 0830-1200, 1300-1715 and 1730-1930 in the first pass, then 0830-1200 and 0000-0100.
    timesheet::DayHours h = timesheet::CalcDayHours(m.month(), 0, 830, 3600);
    EXPECT_FLOAT_EQ(h.regular + h.overtime, 9.75f + 3.50f + 1.00f);
}

TEST(CalcDayHours, TheSegmentListEndsAtTheFirstEmptySegment) {
    SampleMonth m;
    m.pattern.SegStart[2] = 0;
    m.pattern.SegEnd[2] = 0;   // 1300-1715 gone: the later segments are not read
    timesheet::DayHours h = timesheet::CalcDayHours(m.month(), 0, 830, 1930);
    // Only 0830-1200 (3.50) is counted, even though 1730-1930 also lies between the times.
    EXPECT_FLOAT_EQ(h.regular + h.overtime, 3.50f);
}

// Overtime is the day's booked total minus its 775 regular hundredths, and it is negative when the
// booking falls short. A 明休 day takes the whole booking as regular. ＡＭ still splits against 775
// here, and 休暇 with nothing booked gives zeros.
TEST(SplitDayItemHours, BookedHoursAgainstTheDaysRegularHours) {
    struct Case { const char* memo; int booked; std::int16_t regular, overtime; };
    for (const Case& c : std::initializer_list<Case>{
             {"", 850, 775, 75},
             {"", 500, 775, -275},
             {"明休", 500, 500, 0},
             {"ＡＭ", 500, 775, -275},
             {"休暇", 0, 0, 0},
         }) {
        SampleMonth m;
        m.memo(5, c.memo);
        m.figures.DayRegularHours[5] = 775;
        // The booking is spread over items 10 and 0, so the split has to sum across items. The
        // zero case then empties both items.
        m.book(10, 5, c.booked - 100);
        m.book(0, 5, 100);
        if (c.booked == 0) m.book(10, 5, 0), m.book(0, 5, 0);
        timesheet::SplitDayItemHours(m.month());
        EXPECT_EQ(m.figures.DayItemRegular[5], c.regular) << c.memo << " " << c.booked;
        EXPECT_EQ(m.figures.DayItemOvertime[5], c.overtime) << c.memo << " " << c.booked;
    }
}

TEST(SplitDayItemHours, ADayTotalBeyondSixteenBitsIsSummedWholeAndHeldAtTheLimit) {
    SampleMonth m;
    // Twenty items of 2400 make 48000 hundredths, beyond int16. DayBookedTotal returns the sum
    // whole, while overtime, 48000 - 775, is held at 32767.
    for (int item = 0; item < 20; ++item) m.book(item, 2, 2400);   // 480 hours on one day
    m.figures.DayRegularHours[2] = 775;
    timesheet::SplitDayItemHours(m.month());
    EXPECT_EQ(timesheet::DayBookedTotal(m.items, 2), 48000);
    EXPECT_EQ(m.figures.DayItemRegular[2], 775);
    EXPECT_EQ(m.figures.DayItemOvertime[2], 32767);
    // On a 明休 day the whole 48000 becomes regular, held at 32767, and overtime is 0.
    m.memo(2, "明休");
    timesheet::SplitDayItemHours(m.month());
    EXPECT_EQ(m.figures.DayItemRegular[2], 32767);
    EXPECT_EQ(m.figures.DayItemOvertime[2], 0);
}

TEST(SplitDayItemHours, CoversThirtyOneDaysWhateverTheMonthsLength) {
    SampleMonth m;
    // A day count of 28 does not shorten the split, so index 30 still gets its 300.
    m.dayCount = 28;
    m.book(12, 30, 300);
    m.book(12, 31, 300);   // DayIndex 31 is never split
    timesheet::SplitDayItemHours(m.month());
    EXPECT_EQ(m.figures.DayItemRegular[30] + m.figures.DayItemOvertime[30], 300);
    EXPECT_EQ(m.figures.DayItemRegular[31], 0);
}
