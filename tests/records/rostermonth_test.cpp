// The roster month of a date: which month, its first day, its length and the date's day number.
#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/text/dates.h"
#include "shared/records/roster.h"

using records::RosterMonthDay;
using records::RosterMonthOf;
using text::DateSerial;

namespace {

struct Ymd {
    int y, m, d;
};
double Date(Ymd d) { return DateSerial(d.y, d.m, d.d); }

}  // namespace

TEST(RosterMonth, Cases) {
    struct Case {
        int startDay;
        Ymd date;
        int year, month;
        Ymd first;
        int length, dayNumber;
    };
    for (const Case& c : std::initializer_list<Case>{
             // Calendar months.
             {0, {2023, 3, 7}, 2023, 3, {2023, 3, 1}, 31, 7},
             {0, {2023, 2, 28}, 2023, 2, {2023, 2, 1}, 28, 28},
             {0, {2024, 2, 29}, 2024, 2, {2024, 2, 1}, 29, 29},
             // From day 21 of the month before.
             {21, {2023, 5, 25}, 2023, 6, {2023, 5, 21}, 31, 5},
             {21, {2023, 2, 18}, 2023, 2, {2023, 1, 21}, 31, 29},
             {21, {2023, 6, 18}, 2023, 6, {2023, 5, 21}, 31, 29},
             // Day 26: the roster March holds the end of February.
             {26, {2023, 3, 25}, 2023, 3, {2023, 2, 26}, 28, 28},
             {26, {2024, 3, 25}, 2024, 3, {2024, 2, 26}, 29, 29},
             {26, {2023, 12, 27}, 2024, 1, {2023, 12, 26}, 31, 2},
             // Day 28: February always has one.
             {28, {2023, 2, 28}, 2023, 3, {2023, 2, 28}, 28, 1},
             {28, {2024, 2, 29}, 2024, 3, {2024, 2, 28}, 29, 2},
             // Day 29: only a leap February has one; otherwise the roster March begins on the 1st.
             {29, {2023, 3, 1}, 2023, 3, {2023, 3, 1}, 28, 1},
             {29, {2023, 2, 28}, 2023, 2, {2023, 1, 29}, 31, 31},
             {29, {2024, 2, 29}, 2024, 3, {2024, 2, 29}, 29, 1},
             {29, {2024, 2, 28}, 2024, 2, {2024, 1, 29}, 31, 31},
             // Day 30: no February has one.
             {30, {2023, 3, 15}, 2023, 3, {2023, 3, 1}, 29, 15},
             {30, {2024, 3, 15}, 2024, 3, {2024, 3, 1}, 29, 15},
             {30, {2023, 1, 30}, 2023, 2, {2023, 1, 30}, 30, 1},
             {30, {2024, 2, 29}, 2024, 2, {2024, 1, 30}, 31, 31},
             {30, {2023, 12, 30}, 2024, 1, {2023, 12, 30}, 31, 1},
         }) {
        const RosterMonthDay r = RosterMonthOf(Date(c.date) + 0.75, c.startDay);
        const std::string at = std::to_string(c.startDay) + " " + text::FormatDate(Date(c.date));
        EXPECT_EQ(r.year, c.year) << at;
        EXPECT_EQ(r.month, c.month) << at;
        EXPECT_EQ(r.firstDay, Date(c.first)) << at;
        EXPECT_EQ(r.length, c.length) << at;
        EXPECT_EQ(r.dayNumber, c.dayNumber) << at;
    }
}

// Every day of two years, leap and other, belongs to exactly one roster month: the day numbers
// count up by one and start again at 1 with the next month, which lasts 28 to 31 days.
TEST(RosterMonth, MonthsFollowEachOtherWithoutGapOrOverlap) {
    for (int startDay : {0, 2, 26, 28, 29, 30}) {
        for (int year : {2023, 2024, 2100}) {
            RosterMonthDay previous = RosterMonthOf(DateSerial(year, 1, 1) - 1, startDay);
            for (double day = DateSerial(year, 1, 1); day <= DateSerial(year + 1, 12, 31); day += 1) {
                const RosterMonthDay r = RosterMonthOf(day, startDay);
                const std::string at = std::to_string(startDay) + " " + text::FormatDate(day);
                ASSERT_EQ(r.firstDay + r.dayNumber - 1, day) << at;
                ASSERT_GE(r.length, 28) << at;
                ASSERT_LE(r.length, 31) << at;
                ASSERT_LE(r.dayNumber, r.length) << at;
                if (r.dayNumber == 1) {
                    ASSERT_EQ(previous.dayNumber, previous.length) << at;
                    ASSERT_EQ(r.month, previous.month % 12 + 1) << at;
                    ASSERT_EQ(r.year, previous.month == 12 ? previous.year + 1 : previous.year) << at;
                } else {
                    ASSERT_EQ(r.dayNumber, previous.dayNumber + 1) << at;
                    ASSERT_EQ(r.month, previous.month) << at;
                    ASSERT_EQ(r.firstDay, previous.firstDay) << at;
                }
                previous = r;
            }
        }
    }
}

// The year a roster month chosen by its number is taken in on a given day: a month more than one
// month back is next year's, December seen in January last year's.
TEST(RosterYearOf, AMonthMoreThanOneBackIsNextYears) {
    struct Case {
        Ymd today;
        int month, year;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{2026, 1, 15}, 12, 2025}, {{2026, 1, 15}, 1, 2026},  {{2026, 1, 15}, 11, 2026},
             {{2026, 5, 15}, 3, 2027},  {{2026, 5, 15}, 4, 2026},  {{2026, 5, 15}, 5, 2026},
             {{2026, 5, 15}, 12, 2026}, {{2026, 12, 15}, 10, 2027}, {{2026, 12, 15}, 11, 2026},
             {{2026, 2, 15}, 1, 2026},
             {{2026, 1, 10}, 12, 2025}, {{2026, 5, 10}, 2, 2027},  {{2026, 5, 10}, 4, 2026},
         })
        EXPECT_EQ(records::RosterYearOf(c.month, Date(c.today)), c.year)
            << text::FormatDate(Date(c.today)) << " " << c.month;
}
