// The planned return time of a seat record (shared with the tray launcher): the time prefix read
// from the status text and anchored to the day and time the status was set.
#include <gtest/gtest.h>

#include <initializer_list>

#include <optional>
#include <string>

#include "platform/text/dates.h"
#include "shared/records/plannedreturn.h"
#include "shared/records/zaseki.h"
#include "tests/support/support.h"

namespace recordstest {
namespace {

using records::PlannedReturn;

// A date and time as a date serial.
double Moment(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return testsupport::At(year, month, day, hour, minute, second);
}

// Seat 5 (山田, extension 105) at 会議 (code 4) since board day 1 with the status text, set at the
// day and time given.
records::ZasekiRecord SetAt(const std::string& statusText, std::int16_t setDate, std::int16_t setTime) {
    records::ZasekiRecord z;
    z.SeatNo = 5;
    z.Name.set("山田");
    z.Extension = 105;
    z.StatusCode = 4;
    z.StatusDay = 1;
    z.Destination.set(statusText);
    z.PcName.clear();
    z.Group.clear();
    z.Remarks.clear();
    z.SetDate = setDate;
    z.SetTime = setTime;
    return z;
}

TEST(PlannedReturn, TimeFromTheStatusText) {
    struct Case {
        std::string text;
        std::optional<records::PlannedTime> time;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"～１１：３０　会議", records::PlannedTime{11, 30}},
             {"～４７：００", records::PlannedTime{47, 0}},
             {"～ab：cd　会議", records::PlannedTime{0, 0}},   // not numbers: 0
             {"～１０：７５", records::PlannedTime{10, 75}},
             {"～０３／２４　出張", std::nullopt},             // a date
             {"会議：本社", std::nullopt},
             {"", std::nullopt},
         })
        EXPECT_EQ(records::PlannedTimeOf(c.text), c.time) << c.text;
}

TEST(PlannedReturn, AnchoredToTheSetDayAndTime) {
    struct Case {
        std::string text;
        std::int16_t setDate, setTime;
        double now;
        PlannedReturn state;
    };
    for (const Case& c : std::initializer_list<Case>{
             // Set at 23:00 for 01:00: the next day's 01:00.
             {"～０１：００　会議", 501, 2300, Moment(2026, 5, 1, 23, 1), PlannedReturn::Ahead},
             {"～０１：００　会議", 501, 2300, Moment(2026, 5, 2, 0, 59, 59), PlannedReturn::Ahead},
             {"～０１：００　会議", 501, 2300, Moment(2026, 5, 2, 1, 0), PlannedReturn::Due},
             // 24:30 is half past midnight of the next day.
             {"～２４：３０", 501, 1000, Moment(2026, 5, 1, 23, 59), PlannedReturn::Ahead},
             {"～２４：３０", 501, 1000, Moment(2026, 5, 2, 0, 29, 59), PlannedReturn::Ahead},
             {"～２４：３０", 501, 1000, Moment(2026, 5, 2, 0, 30), PlannedReturn::Due},
             // 47:00 is eleven at night of the next day.
             {"～４７：００", 501, 2330, Moment(2026, 5, 2, 22, 59), PlannedReturn::Ahead},
             {"～４７：００", 501, 2330, Moment(2026, 5, 2, 23, 0), PlannedReturn::Due},
             // The set minute itself has come at once.
             {"～１０：２０", 501, 1020, Moment(2026, 5, 1, 10, 20, 30), PlannedReturn::Due},
             // A minute before the set time is the next day.
             {"～１０：１９", 501, 1020, Moment(2026, 5, 1, 10, 21), PlannedReturn::Ahead},
             {"～１０：１９", 501, 1020, Moment(2026, 5, 2, 10, 19), PlannedReturn::Due},
             // Passed long ago: still due.
             {"～１１：３０　会議", 428, 900, Moment(2026, 5, 1, 8, 0), PlannedReturn::Due},
             // Minute 75 runs into the next hour.
             {"～１０：７５", 501, 900, Moment(2026, 5, 1, 11, 14), PlannedReturn::Ahead},
             {"～１０：７５", 501, 900, Moment(2026, 5, 1, 11, 15), PlannedReturn::Due},
             // Across the year end: SetDate carries no year.
             {"～００：１０", 1231, 2350, Moment(2027, 1, 1, 0, 5), PlannedReturn::Ahead},
             {"～００：１０", 1231, 2350, Moment(2027, 1, 1, 0, 10), PlannedReturn::Due},
             {"～２３：５５", 101, 5, Moment(2026, 12, 31, 23, 58), PlannedReturn::Ahead},   // another PC's clock ahead
             // No valid set stamp: today's time of day.
             {"～１０：００", 0, 0, Moment(2026, 5, 1, 9, 59), PlannedReturn::Ahead},
             {"～１０：００", 0, 0, Moment(2026, 5, 1, 10, 0), PlannedReturn::Due},
             {"～２４：３０", 1399, 930, Moment(2026, 5, 1, 23, 59), PlannedReturn::Ahead},
             // No time.
             {"～０３／２４　出張", 501, 900, Moment(2026, 5, 1, 10, 0), PlannedReturn::NoTime},
             {"会議", 501, 900, Moment(2026, 5, 1, 10, 0), PlannedReturn::NoTime},
         }) {
        EXPECT_EQ(records::PlannedReturnState(SetAt(c.text, c.setDate, c.setTime), c.now), c.state)
            << c.text << " set " << c.setDate << " " << c.setTime << " now " << text::FormatDateTime(c.now);
    }
    EXPECT_EQ(records::PlannedReturnMoment(SetAt("～０１：００", 501, 2300), Moment(2026, 5, 1, 23, 0)),
              Moment(2026, 5, 2, 1, 0));
    // 29 February is found in the last leap year.
    EXPECT_EQ(records::PlannedReturnMoment(SetAt("～１０：００", 229, 900), Moment(2026, 3, 2, 8, 0)),
              Moment(2024, 2, 29, 10, 0));
}

}  // namespace
}  // namespace recordstest
