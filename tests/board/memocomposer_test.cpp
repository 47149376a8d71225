// The memo composer's addressees: the seat a memo goes to, the chooser of several addressees, the
// addressee line, and the secret mode from the personal settings.
#include <gtest/gtest.h>

#include "board/memo/MemoComposer.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using board::MemoComposerAddressee;

class MemoComposerTest : public BoardTest {
protected:
    std::string seatFile() const { return serverFolder() + "Zaseki.tmp"; }
};

TEST_F(MemoComposerTest, AddresseeOfTheSeat) {
    writeSeats({Seat(1, "山田"), Seat(2, "甲 乙"), Seat(3, "甲　乙")});

    // The first word of the name: a half-width blank ends it, a full-width one does not.
    EXPECT_EQ(board::MemoComposerAddresseeOf(seatFile(), 2).name, "甲");
    EXPECT_EQ(board::MemoComposerAddresseeOf(seatFile(), 2).line, "宛先：甲");
    EXPECT_EQ(board::MemoComposerAddresseeOf(seatFile(), 3).name, "甲　乙");

    const MemoComposerAddressee everybody = board::MemoComposerAddresseeOf(seatFile(), -1);
    EXPECT_EQ(everybody.seat, -1);
    EXPECT_EQ(everybody.name, "全員へ連絡");
    EXPECT_EQ(everybody.line, "件名：");

    // A seat file that cannot be read leaves the name empty.
    const MemoComposerAddressee unread = board::MemoComposerAddresseeOf(serverFolder() + "none\\Zaseki.tmp", 1);
    EXPECT_EQ(unread.seat, 1);
    EXPECT_EQ(unread.name, "");
    EXPECT_EQ(unread.line, "宛先：");
}

TEST_F(MemoComposerTest, ChooserOffersPersonsOnly) {
    auto fixedLabel = Seat(3, "会議室");
    fixedLabel.FixedText = 1;
    writeSeats({Seat(1, "山田"), Seat(2, ""), fixedLabel, Seat(4, "999"), Seat(5, "甲 乙"), Seat(6, "鈴木")});
    const std::vector<std::string> lines = board::MemoChooserLines(seatFile(), 5);
    EXPECT_EQ(lines, (std::vector<std::string>{"山田" + std::string(18, ' ') + "001", "999" + std::string(17, ' ') + "004",
                                               "甲 乙" + std::string(17, ' ') + "005"}));

    const board::MemoChoice choice = board::MemoChoiceOf(lines[2]);
    EXPECT_EQ(choice.name, "甲 乙");
    EXPECT_EQ(choice.seat, "005");

    // Seats beyond the end of the file are empty and not offered.
    EXPECT_EQ(board::MemoChooserLines(seatFile(), 300).size(), 4u);
}

TEST_F(MemoComposerTest, ChoiceOfSeveralAddressees) {
    const MemoComposerAddressee own{12, "甲", "宛先：甲"};
    const std::vector<std::string> names{"山田", "甲 乙 ", "鈴木"}, seats{"001", "005", "030"};
    EXPECT_EQ(board::MemoAddresseeLine(names, own), "宛先：山田,甲 乙,鈴木");
    EXPECT_EQ(board::MemoAddresseesOf(names, seats, own),
              (std::vector<helpers::MemoAddressee>{{"山田", 1}, {"甲 乙 ", 5}, {"鈴木", 30}}));

    // OK with nothing chosen: the line names the composer's own addressee again, who gets the memo.
    EXPECT_EQ(board::MemoAddresseeLine({}, own), "宛先：甲");
    EXPECT_EQ(board::MemoAddresseesOf({}, {}, own), (std::vector<helpers::MemoAddressee>{{"甲", 12}}));
}

TEST(MemoSecretMode, OnlyOneIsSecret) {
    for (std::int16_t v : {0, 2, -1, 99}) EXPECT_EQ(board::MemoSecretModeOf(v), 0) << v;
    EXPECT_EQ(board::MemoSecretModeOf(1), 1);
}

}  // namespace
}  // namespace boardtest
