// The board day, the stamps of a status write and the planned-return check's own rules: which
// own seat it reads, when it waits, and its failure box.
#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/os/errors.h"
#include "platform/text/dates.h"
#include "shared/presence/BoardDay.h"
#include "shared/presence/ReturnCheck.h"
#include "shared/presence/StatusWrite.h"
#include "shared/records/create.h"
#include "tests/support/support.h"

namespace {

using testsupport::At;
using Outcome = presence::ReturnCheck::Outcome;

TEST(BoardDay, TurnsAtSixInTheMorning) {
    struct Case {
        double now;
        int day, month;
    };
    for (const Case& c : std::initializer_list<Case>{
             {text::DateSerial(2024, 5, 16) + 5.99 / 24, 15, 5},
             {text::DateSerial(2024, 5, 16) + 6.0 / 24, 16, 5},
             {At(2024, 6, 1, 5, 59), 31, 5},   // the board day of the month before
             {At(2024, 3, 1, 0, 30), 29, 2},
             {At(2024, 12, 31, 23, 59), 31, 12},
         }) {
        EXPECT_EQ(presence::BoardDay(c.now), c.day) << c.now;
        EXPECT_EQ(text::Month(presence::BoardDayTime(c.now)), c.month) << c.now;
    }
}

// A status write sets the status, its text (trimmed) and the setter, and stamps what it is asked
// to; every other byte stays as read.
TEST(StatusWrite, StampsWhatItIsAskedTo) {
    records::ZasekiRecord read = records::BlankZasekiRecord(5);
    read.Name.set("山田");
    read.Extension = 4321;
    read.SetDate = 501;
    read.SetTime = 1000;
    read.StatusDay = 1;
    struct Case {
        presence::Stamp stamp;
        std::int16_t setDate, setTime, statusDay;
    };
    for (const Case& c : std::initializer_list<Case>{
             {presence::Stamp::MomentAndDay, 516, 530, 15},
             {presence::Stamp::Day, 501, 1000, 15},
             {presence::Stamp::None, 501, 1000, 1},
         }) {
        records::ZasekiRecord seat = read;
        presence::SetStatusFields(seat, 4, " 会議  ", 7, At(2024, 5, 16, 5, 30), c.stamp);
        records::ZasekiRecord expected = read;
        expected.StatusCode = 4;
        expected.Destination.set("会議");
        expected.SetterSeat = 7;
        expected.SetDate = c.setDate;
        expected.SetTime = c.setTime;
        expected.StatusDay = c.statusDay;
        EXPECT_EQ(seat.encode(), expected.encode()) << static_cast<int>(c.stamp);
    }
}

// Without an identity (-1) the check stops before anything else; a check held off waits without
// reading; any other own seat is read, so an unreachable seat file fails.
TEST(ReturnCheck, IdentityThenHoldOffThenTheRead) {
    testsupport::TempDir dir;
    struct Case {
        std::int16_t ownSeat;
        bool holdOff;
        Outcome outcome;
        int holdOffAsked;
    };
    for (const Case& c : std::initializer_list<Case>{
             {-1, true, Outcome::Stopped, 0},
             {5, true, Outcome::Waiting, 1},
             {5, false, Outcome::Failed, 1},
             {0, false, Outcome::Failed, 1},
         }) {
        int asked = 0;
        const presence::ReturnCheck check = presence::CheckPlannedReturn(
            {.seatFile = dir.win("missing\\Zaseki.tmp"),
             .ownSeat = c.ownSeat,
             .ownName = "山田",
             .stamp = presence::Stamp::Day,
             .failureEnd = "終わります。",
             .holdOff =
                 [&] {
                     ++asked;
                     return c.holdOff;
                 },
             .beforeQuestion = {}},
            At(2024, 5, 16, 12, 0));
        EXPECT_EQ(check.outcome, c.outcome) << c.ownSeat << c.holdOff;
        EXPECT_EQ(asked, c.holdOffAsked) << c.ownSeat << c.holdOff;
        EXPECT_EQ(check.failure.has_value(), c.outcome == Outcome::Failed) << c.ownSeat << c.holdOff;
    }
}

TEST(ReturnCheck, FailureBoxNamesTheError) {
    struct Case {
        int number;
        std::string title;
    };
    for (const Case& c : std::initializer_list<Case>{
             {52, "tmrZaisekiChk オープンエラー"},
             {70, "tmrZaisekiChk オープンエラー"},
             {76, "tmrZaisekiChk オープンエラー"},
             {75, "tmrZaisekiChk 書き込みロック中"},
             {61, "tmrZaisekiChk " + os::ErrorDescription(61)},
         }) {
        const core::MessageBoxRequest box = presence::ReturnCheckFailure(os::IoError(c.number, "x"), "終わります。");
        EXPECT_EQ(box.title, c.title) << c.number;
        EXPECT_EQ(box.prompt, "書き込み失敗しました。（" + std::to_string(c.number) + "）\r\n終わります。");
        EXPECT_EQ(box.style, core::vbOKOnly | core::vbCritical);
    }
}

}  // namespace
