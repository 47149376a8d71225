// The layout editor's rules without the window: field numbers, dragging one seat or a selection,
// and the rubber band.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "admin/SeatLayout.h"

namespace {

using namespace admin;

TEST(SeatLayout, FieldNumbers) {
    struct Count { const char* text; std::optional<std::int32_t> want; };
    for (const Count c : {Count{"1", 1}, Count{"300", 300}, Count{"0.5", std::nullopt}, Count{"1.5", 2},
                          Count{"301", std::nullopt}, Count{"", std::nullopt}, Count{"12a", std::nullopt}})
        EXPECT_EQ(SeatCountIn(c.text), c.want) << c.text;
    struct Unit { const char* text; std::int32_t want; };
    for (const Unit u : {Unit{"120", 120}, Unit{"0", 1}, Unit{"", 1}, Unit{"abc", 1}, Unit{"40000", 1},
                         Unit{"-60", -60}, Unit{"32767", 32767}})
        EXPECT_EQ(MoveUnitIn(u.text), u.want) << u.text;
}

TEST(SeatLayout, SingleDragSnapsDownAndStaysOnTheCanvas) {
    // Caption at (1000, 500); the pointer 350 right and 400 down on it.
    std::optional<SeatPlace> p = DragSeatTo(4, 1000, 500, 350, 400, 120, 5000, 3000);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->index, 4);
    EXPECT_EQ(p->left, 1200);   // 1000 + 350 - 150 = 1200
    EXPECT_EQ(p->top, 600);     // 500 + 400 - 200 = 700, snapped down to 600
    EXPECT_FALSE(DragSeatTo(0, 0, 0, 100, 300, 1, 5000, 3000));            // left of the canvas
    EXPECT_FALSE(DragSeatTo(0, 4800, 0, 150, 300, 1, 5000, 3000));         // less than a seat edge left
    EXPECT_TRUE(DragSeatTo(0, 4745, 2745, 150, 200, 1, 5000, 3000));       // exactly one edge left
}

TEST(SeatLayout, SelectionMovesAsAWholeOrNotAtAll) {
    const std::vector<ui::Rect> captions{{100, 100, 375, 735}, {600, 300, 375, 735}, {2000, 2000, 375, 735}};
    const std::vector<bool> selected{true, true, false};
    const GroupDrag group{captions, selected, 0, 0};
    const std::vector<SeatPlace> moves = DragSelectionTo(group, 250, 300, 1, 5000, 3000);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].index, 0);
    EXPECT_EQ(moves[0].left, 200);
    EXPECT_EQ(moves[0].top, 200);
    EXPECT_EQ(moves[1].index, 1);
    EXPECT_EQ(moves[1].left, 700);
    EXPECT_EQ(moves[1].top, 400);
    // The second seat would pass the right edge: nobody moves.
    EXPECT_TRUE(DragSelectionTo(group, 4600, 300, 1, 5000, 3000).empty());
    // The topmost seat would pass the top of the canvas.
    EXPECT_TRUE(DragSelectionTo(group, 250, 0, 1, 5000, 3000).empty());
    // No band selection behind the drag.
    EXPECT_TRUE(DragSelectionTo({captions, selected, -1, 0}, 250, 300, 1, 5000, 3000).empty());
}

TEST(SeatLayout, BandSpansAnchorAndPointerInAnyDirection) {
    EXPECT_EQ(BandBetween(100, 200, 400, 600), (ui::Rect{100, 200, 300, 400}));
    EXPECT_EQ(BandBetween(400, 600, 100, 200), (ui::Rect{100, 200, 300, 400}));
    EXPECT_EQ(BandBetween(400, 200, 100, 600), (ui::Rect{100, 200, 300, 400}));
}

TEST(SeatLayout, BandSelectsSeatsByTheirCornerWithTopmostAndLeftmost) {
    const std::vector<ui::Rect> boxes{
        {500, 500, 375, 735},    // in, the leftmost
        {800, 300, 375, 735},    // in, the topmost
        {1000, 1000, 375, 735},  // corner on the band's edge: in
        {1001, 600, 375, 735},   // just outside
        {90, 90, 375, 735},      // box overlaps the band, corner outside
    };
    const BandSelection s = SeatsInBand(boxes, ui::Rect{100, 100, 900, 900});
    EXPECT_EQ(s.seats, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(s.topmost, 1);
    EXPECT_EQ(s.leftmost, 0);
    const BandSelection none = SeatsInBand(boxes, ui::Rect{3000, 3000, 10, 10});
    EXPECT_TRUE(none.seats.empty());
    EXPECT_EQ(none.topmost, -1);
    EXPECT_EQ(none.leftmost, -1);
}

}  // namespace
