// Seat selection by clicks with and without Shift, the current seat, tip texts and tip places.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "board/chart/SeatSelection.h"
#include "shared/client/PersonalSettings.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using board::LeftButton;
using board::RightButton;

// Seats 1 to 8 named K1 .. K8 on a chart whose seat 1 lies at top 1000, left 2000, 600 high and
// 900 wide; seat 5 is a fixed label, seat 6 vacant.
class SelectionTest : public ::testing::Test {
public:
    // Only seat 1's geometry is set here. The tip-place tests derive their expected tops and lefts
    // from these four values together with the layout numbers in apply. Seat 1 also gets a
    // destination text so the click test can see it come back as statusText.
    SelectionTest() {
        settings = BoardFolders::CurrentRecord();
        settings.SeatTop[0] = 1000;
        settings.SeatLeft[0] = 2000;
        settings.SeatHeight[0] = 600;
        settings.SeatWidth[0] = 900;
        std::vector<records::ZasekiRecord> seats = Office();
        seats[0].Destination.set("～１２：３０　会議");
        apply(seats);
    }
    static std::vector<records::ZasekiRecord> Office() {
        std::vector<records::ZasekiRecord> seats = BoardFolders::namedSeats(8, 15);
        // Index 4 is seat 5. FixedText makes it the fixed label that ignores clicks yet still gets
        // a tip window in the last test.
        seats[4].FixedText = 1;
        // An empty name makes seat 6 vacant, so PlaceSeatTip returns nothing for it and
        // AllSeatTipWindows leaves it out.
        seats[5].Name.set("");
        return seats;
    }
    // Encodes every record into one byte string, lays the chart out again for the current
    // orientation and settings, then applies the bytes. A test that changes orientation before
    // calling apply therefore gets a chart laid out for it.
    void apply(const std::vector<records::ZasekiRecord>& seats) {
        std::string bytes;
        for (const records::ZasekiRecord& z : seats) bytes += z.encode();
        chart.Layout(settings, orientation, 100, 3000, 8000);
        static_cast<void>(chart.Apply(bytes, settings, 15));   // the tests look at the seats it shows
    }
    // Converts the 1-based seat numbers the tests use to the 0-based index Click takes, while
    // CurrentSeat is compared with 1-based numbers. An omitted button means a left click.
    board::SeatClick click(int seat, int button = LeftButton) { return selection.Click(chart, seat - 1, button, context); }
    std::set<int> selected() const {
        std::set<int> seats;
        // SelectedSeats gives 0-based indexes up to SeatCount. Adding 1 lets the expectations be
        // written as seat numbers.
        for (int i : selection.SelectedSeats(settings.SeatCount)) seats.insert(i + 1);
        return seats;
    }

    records::AlldataRecord settings;
    // Read by apply on every call, so HoverTipPlace sets it before each apply.
    int orientation = board::OrientUp;
    board::SeatChart chart;
    board::SeatSelection selection;
    board::ClickContext context{false, 3, true, 100};
};

TEST_F(SelectionTest, ClicksWithAndWithoutShift) {
    struct Step {
        bool shift;
        int seat, button;
        std::set<int> selected;
        bool menu;
    };
    // Without Shift a left click replaces the selection with the clicked seat. With Shift it
    // toggles that seat: 3 is added, then 2 is removed, then 2 is added back. A right click
    // without Shift adds to a selection of two or more but replaces a single-seat one. Here a
    // right click, and only a right click, asks for the status menu.
    for (const Step& s : std::initializer_list<Step>{
             {false, 1, LeftButton, {1}, false},
             {false, 2, LeftButton, {2}, false},
             {false, 2, LeftButton, {2}, false},         // the only selected seat, clicked again
             {true, 3, LeftButton, {2, 3}, false},
             {true, 2, LeftButton, {3}, false},
             {true, 2, LeftButton, {2, 3}, false},
             {false, 4, RightButton, {2, 3, 4}, true},   // joins a selection of two or more
             {false, 7, LeftButton, {7}, false},
             {false, 4, RightButton, {4}, true},         // one seat selected, no Shift: alone
             {true, 8, RightButton, {4, 8}, true},
         }) {
        // Shift is pressed before each click and released with KeyUp(false) after it, so every
        // step sees only its own Shift state.
        selection.KeyDown(s.shift ? board::ShiftMask : 0);
        const board::SeatClick c = click(s.seat, s.button);
        selection.KeyUp(false);
        EXPECT_TRUE(c.acted);
        EXPECT_EQ(selected(), s.selected) << "click on " << s.seat;
        EXPECT_EQ(c.openStatusMenu, s.menu) << s.seat;
        // CurrentSeat follows the last clicked seat whatever happened to the selection, even in
        // step five, where Shift removed that seat.
        EXPECT_EQ(selection.CurrentSeat, s.seat);
    }
}

TEST_F(SelectionTest, ShiftAloneCounts) {
    // ShiftSelect is set only by a mask that is exactly ShiftMask. Any extra modifier bit leaves
    // it false.
    selection.KeyDown(board::ShiftMask | 2);   // Shift with Ctrl
    EXPECT_FALSE(selection.ShiftSelect);
    selection.KeyDown(board::ShiftMask);
    EXPECT_TRUE(selection.ShiftSelect);
    selection.KeyUp(true);   // while the status menu's handler runs
    EXPECT_TRUE(selection.ShiftSelect);
    // Only KeyUp(false) clears it. KeyUp(true) keeps the Shift selection in force.
    selection.KeyUp(false);
    EXPECT_FALSE(selection.ShiftSelect);
}

TEST_F(SelectionTest, WhatAClickAsksOfTheWindow) {
    board::SeatClick c = click(1);
    EXPECT_FALSE(c.closeEntry);
    // statusText carries seat 1's destination as set in the constructor.
    EXPECT_EQ(c.statusText, "～１２：３０　会議");
    EXPECT_TRUE(c.showPlan);
    // showReservation is optional. Here it holds a value, and that value is false.
    EXPECT_EQ(c.showReservation, false);
    EXPECT_EQ(selection.CurrentSeat, 1);

    selection.TipAllowed = false;   // a status entry is open
    // Because TipAllowed was false, the click asks the window to close the entry and turns
    // TipAllowed back on.
    c = click(3);
    EXPECT_TRUE(c.closeEntry);
    EXPECT_TRUE(selection.TipAllowed);
    EXPECT_EQ(c.showReservation, true);   // the own seat

    // With secondaryBoard on and planListInUse off, the click leaves showReservation empty and
    // turns showPlan off.
    context.secondaryBoard = true;
    context.planListInUse = false;
    c = click(2);
    EXPECT_FALSE(c.showReservation.has_value());
    EXPECT_FALSE(c.showPlan);

    // TargetCurrentSeat copies CurrentSeat into TargetSeat. ClearCurrentSeat then resets
    // CurrentSeat and the selection but leaves TargetSeat at 2.
    selection.TargetCurrentSeat();
    EXPECT_EQ(selection.TargetSeat, 2);
    selection.ClearCurrentSeat();
    EXPECT_EQ(selection.CurrentSeat, 0);
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(selection.TargetSeat, 2);
}

TEST_F(SelectionTest, FixedVacantAndHiddenSeatsIgnoreClicks) {
    // Seat 2 is selected first, so the later checks show that clicks on ignored seats change
    // neither the current seat nor the selection.
    ASSERT_TRUE(click(2).acted);
    // An acted click would turn TipAllowed back on, as in the previous test. Its staying false
    // proves that none of these clicks acted.
    selection.TipAllowed = false;
    std::vector<records::ZasekiRecord> seats = Office();
    // Seat 7 gets the name 999 and is the hidden seat here. Seats 5 and 6 are the fixed label and
    // the vacant seat from Office.
    seats[6].Name.set("999");
    apply(seats);
    for (int seat : {5, 6, 7}) {
        for (int button : {LeftButton, RightButton}) {
            const board::SeatClick c = click(seat, button);
            EXPECT_FALSE(c.acted) << seat;
            EXPECT_FALSE(c.closeEntry) << seat;
            EXPECT_EQ(selection.CurrentSeat, 2) << seat;
            EXPECT_EQ(selected(), std::set<int>{2}) << seat;
            EXPECT_FALSE(selection.TipAllowed);
        }
    }
}

TEST_F(SelectionTest, TipTexts) {
    struct Case {
        int seat;
        std::int32_t extension;
        std::int16_t setter;
        std::string remarks;
        board::TipItems items;
        std::string text;
    };
    // Items appear joined by '|' in this order: extension, date, group, PC, remarks, setter.
    const board::TipItems all = {true, true, true, true, true, true};
    // SetDate 1224 and SetTime 905 show as 12/24 09:05. The setter item shows the setter seat's
    // name, which is empty for a vacant setter. Setters 1, -2 and -1 show fixed words, and setter
    // 0 drops the item and its separator. Extension 999 empties the whole text, while extension 0
    // still shows as "0". A remarks item with empty remarks adds nothing.
    for (const Case& c : std::initializer_list<Case>{
             {1, 123, 7, "memo", {true, false, false, false, false, false}, "123"},
             {1, 999, 7, "memo", all, ""},
             {1, 123, 7, "memo", all, "123|12/24 09:05|G1|PC01|memo|K7"},
             {1, 123, 6, "memo", all, "123|12/24 09:05|G1|PC01|memo|"},   // the setter's seat is vacant
             {1, 123, 1, "memo", all, "123|12/24 09:05|G1|PC01|memo|本人"},
             {1, 123, -2, "memo", all, "123|12/24 09:05|G1|PC01|memo|自動設定"},
             {1, 123, -1, "memo", all, "123|12/24 09:05|G1|PC01|memo|名前未登録者"},
             {1, 123, 0, "memo", all, "123|12/24 09:05|G1|PC01|memo"},
             {1, 0, 0, "", {true, false, false, false, false, false}, "0"},
             {1, 123, 7, "", {false, false, false, false, true, false}, ""},
             {1, 123, 7, "会議中", {false, false, false, false, true, true}, "会議中|K7"},
         }) {
        std::vector<records::ZasekiRecord> seats = Office();
        records::ZasekiRecord& z = seats[c.seat - 1];
        z.Extension = c.extension;
        z.SetterSeat = c.setter;
        z.SetDate = 1224;
        z.SetTime = 905;
        z.Group.set("G1");
        z.PcName.set("PC01");
        z.Remarks.set(c.remarks);
        apply(seats);
        const board::SeatTip tip = board::BuildSeatTipText(chart, c.seat, c.items);
        EXPECT_EQ(tip.text, c.text) << c.text;
        // Width is 130 per CP932 byte plus 120. For example, "123" is 3 bytes, so 3 * 130 + 120 =
        // 510, the width the hover tests rely on.
        EXPECT_EQ(tip.width, 130.0 * static_cast<double>(text::Cp932ByteLen(c.text)) + 120) << c.text;
    }
    std::vector<records::ZasekiRecord> seats = BoardFolders::namedSeats(7, 15);
    seats[0].Extension = 123;
    seats[0].SetterSeat = 7;
    seats[0].SetDate = 1224;
    seats[0].SetTime = 905;
    seats[0].Group.set("G1");
    seats[0].PcName.set("PC01");
    seats[0].Remarks.set("memo");
    apply(seats);
    // The full text "123|12/24 09:05|G1|PC01|memo|K7" is 31 bytes, so 31 * 130 + 120 = 4150.
    EXPECT_EQ(board::BuildSeatTipText(chart, 1, all).width, 4150);
}

// The date item shows the stamp of the last change; a stamp that is not a date and time (a damaged
// record) shows no date at all, as when the status was never set.
TEST_F(SelectionTest, DateOfTheLastChangeInTheTip) {
    struct Case {
        std::int16_t setDate, setTime;
        std::string text;
    };
    const board::TipItems items = {true, true, false, false, false, true};
    // SetDate is read as month * 100 + day and SetTime as hour * 100 + minute, so 101 and 0 give
    // 01/01 00:00. A zero, negative or five-digit stamp drops the date item together with its
    // separator.
    for (const Case& c : std::initializer_list<Case>{
             {1214, 905, "123|12/14 09:05|K7"},
             {101, 0, "123|01/01 00:00|K7"},
             {0, 905, "123|K7"},
             {-1214, 905, "123|K7"},
             {1214, -905, "123|K7"},
             {12345, 905, "123|K7"},
         }) {
        std::vector<records::ZasekiRecord> seats = Office();
        seats[0].Extension = 123;
        seats[0].SetterSeat = 7;
        seats[0].SetDate = c.setDate;
        seats[0].SetTime = c.setTime;
        apply(seats);
        EXPECT_EQ(board::BuildSeatTipText(chart, 1, items).text, c.text) << c.setDate << " " << c.setTime;
    }
}

TEST(TipItems, TheLastCheckedItemStaysChecked) {
    board::TipItems items = {true, false, false, false, false, false};
    // ToggleTipItem counts items from 1. Turning off the only checked item is refused, so item 1
    // stays on.
    board::ToggleTipItem(items, 1);
    EXPECT_EQ(items, (board::TipItems{true, false, false, false, false, false}));
    board::ToggleTipItem(items, 5);
    // Once the fifth item is on, item 1 is no longer the last one checked and can be turned off.
    board::ToggleTipItem(items, 1);
    EXPECT_EQ(items, (board::TipItems{false, false, false, false, true, false}));

    client::PersonalSettings p;
    // StoreTipItems writes each item to the CHKHJ field of the same 1-based number, 1 for on and 0
    // for off. TipItemsOf reads them back unchanged.
    board::StoreTipItems(p, items);
    EXPECT_EQ(p.CHKHJ5, 1);
    EXPECT_EQ(p.CHKHJ1, 0);
    EXPECT_EQ(board::TipItemsOf(p), items);
}

TEST_F(SelectionTest, HoverTipPlace) {
    const board::TipItems extension = {true, false, false, false, false, false};   // "101": 510 twips wide
    struct Case {
        int orientation;
        board::ScrollValues scroll;
        double boardWidth;
        double top, left;
    };
    // The scroll values move the tip up by the second value and left by the first: 1600 becomes
    // 1400 and 4800 becomes 4500. On a board 5000 wide the tip would end at 4800 + 510 = 5310, so
    // it goes left by the box's 900 width and the tip's 510, then 35 back.
    for (const Case& c : std::initializer_list<Case>{
             {board::OrientUp, {0, 0}, 20000, 1600, 4800},
             {board::OrientUp, {300, 200}, 20000, 1400, 4500},
             {board::OrientUp, {0, 0}, 5000, 1600, 4800 - 900 - 510 + 35},   // left of the box instead
             {board::OrientRight, {0, 0}, 20000, 2600, 580 + 1920 + 3325},     // the box is the seat's height wide
         }) {
        orientation = c.orientation;
        std::vector<records::ZasekiRecord> seats = {BoardFolders::Seat(1, "K1", 1, 15)};
        apply(seats);
        const std::optional<board::TipPlace> p = board::PlaceSeatTip(chart, settings, 1, extension, c.scroll, c.boardWidth);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->tip.text, "101");
        EXPECT_EQ(p->top, c.top) << c.orientation;
        EXPECT_EQ(p->left, c.left) << c.orientation;
    }
    EXPECT_FALSE(board::PlaceSeatTip(chart, settings, 6, extension, {}, 20000));   // vacant: no name
}

TEST_F(SelectionTest, TipWindowsOnlyInsideTheBoardWindow) {
    const board::TipItems extension = {true, false, false, false, false, false};
    const board::ScreenBox board{1000, 500, 6000, 20000};
    const std::optional<board::TipWindowPlace> w = board::SeatTipWindow(chart, settings, 1, extension, {}, board);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->text, "101");
    // The window top is the hover top plus the board's first value plus 630. The left is the hover
    // left plus the board's second value plus 70.
    EXPECT_EQ(w->top, 1600 + 1000 + 630);
    EXPECT_EQ(w->left, 4800 + 500 + 70);
    EXPECT_EQ(w->width, 510);
    // The label is 200 wider than the 510 text width.
    EXPECT_EQ(w->labelWidth, 710);
    // With the third value cut from 6000 to 2500, the window no longer fits, and no place is
    // returned.
    EXPECT_FALSE(board::SeatTipWindow(chart, settings, 1, extension, {}, {1000, 500, 2500, 20000}));

    // Every seat shown whose window fits; the fixed label 5 has a tip too, the vacant seat 6 none.
    const std::vector<board::TipWindowPlace> all = board::AllSeatTipWindows(chart, settings, extension, {}, board);
    std::vector<std::string> texts;
    for (const board::TipWindowPlace& t : all) texts.push_back(t.text);
    // Results follow seat order, and only the vacant seat 6 is left out.
    EXPECT_EQ(texts, (std::vector<std::string>{"101", "102", "103", "104", "105", "107", "108"}));
}

}  // namespace
}  // namespace boardtest
