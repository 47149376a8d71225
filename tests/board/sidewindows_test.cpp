// The docked notice window's box and the dragging of tip windows.
#include <gtest/gtest.h>

#include <initializer_list>

#include "board/side/SideWindowGeometry.h"
#include "shared/helpers/ui/windows.h"
#include "shared/client/PersonalSettings.h"

namespace {

using client::WindowBox;

TEST(NoticeWindow, DocksOnTheSideOfTheBoard) {
    struct Case {
        std::int16_t side;
        std::optional<client::WindowBox> box;
    };
    const client::WindowBox board{1000, 3000, 6000, 9000};  // top, left, height, width
    for (const Case& c : std::initializer_list<Case>{
             {0, client::WindowBox{1000, 12000, 6000, 2235}},
             {1, client::WindowBox{1000, 765, 6000, 2235}},
             {2, client::WindowBox{-1500, 3000, 2500, 9000}},
             {3, client::WindowBox{7000, 3000, 2500, 9000}},
             {5, std::nullopt},
             {-1, std::nullopt},
         })
        EXPECT_EQ(board::DockedNoticeBox(board, c.side, 2500, 2235), c.box) << c.side;
}

TEST(NoticeWindow, KeptInsideTheWorkArea) {
    struct Case {
        client::WindowBox board;
        std::int16_t side;
        std::int32_t height, width;
        client::WindowBox box;
    };
    const client::WindowBox workArea{0, 0, 11520, 19200};  // 768 × 1280 pixels; the task bar at the bottom
    for (const Case& c : std::initializer_list<Case>{
             {{1000, 3000, 6000, 9000}, 0, 2500, 2235, {1000, 12000, 6000, 2235}},   // fits: unchanged
             {{1000, 0, 6000, 9000}, 1, 2500, 2235, {1000, 0, 6000, 2235}},          // left of the screen
             {{1000, 17000, 6000, 9000}, 0, 2500, 2235, {1000, 16965, 6000, 2235}},  // a box saved on a second display
             {{200, 3000, 6000, 9000}, 2, 2500, 2235, {0, 3000, 2500, 9000}},        // above the screen
             {{6000, 3000, 5000, 9000}, 3, 2500, 2235, {9020, 3000, 2500, 9000}},    // below the work area
             {{1000, 3000, 6000, 9000}, 0, 2500, 0, {1000, 12000, 6000, 1500}},      // no width stored
             {{-500, 3000, 15000, 9000}, 0, 2500, 2235, {0, 12000, 11520, 2235}},    // taller than the work area
         }) {
        const std::optional<client::WindowBox> box =
            board::NoticeWindowBox(c.board, c.side, c.height, c.width, workArea);
        ASSERT_TRUE(box);
        EXPECT_EQ(*box, c.box) << c.board.top << " " << c.board.left << " side " << c.side;
    }
    // The work area need not begin at the screen's corner (a task bar at the top or the left).
    EXPECT_EQ(helpers::FitIntoWorkArea({0, 0, 3000, 3000}, {600, 900, 10000, 18000}, 1500, 1500),
              (client::WindowBox{600, 900, 3000, 3000}));
    EXPECT_FALSE(board::NoticeWindowBox({0, 0, 100, 100}, 4, 2500, 2235, workArea));
}

TEST(NoticeWindow, BrowserSizeAndBoardStates) {
    board::NoticeBrowserSize size = board::NoticeBrowserSizeOf(6000, 2235);
    EXPECT_EQ(size.height, 5300);
    EXPECT_EQ(size.width, 2135);
    size = board::NoticeBrowserSizeOf(600, 2235);
    EXPECT_FALSE(size.height);
    EXPECT_EQ(size.width, 2135);

    using board::NoticeAction;
    using board::WindowState;
    EXPECT_EQ(board::NoticeOnBoardState(WindowState::Normal, WindowState::Minimised), NoticeAction::Close);
    EXPECT_EQ(board::NoticeOnBoardState(WindowState::Minimised, WindowState::Normal), NoticeAction::Show);
    EXPECT_EQ(board::NoticeOnBoardState(WindowState::Minimised, WindowState::Maximised), NoticeAction::None);
    EXPECT_EQ(board::NoticeOnBoardState(WindowState::Normal, WindowState::Normal), NoticeAction::None);
}

TEST(TipDrag, GrabbedSpotFollowsThePointer) {
    board::TipDrag drag;
    EXPECT_FALSE(drag.MouseMove(5000, 2000, 400, 100));   // no press on the label before
    // Pressed at (100, 100) on the label, the pointer moves 300 twips to the right and is released.
    drag.MouseDown(100.4, 99.6);
    EXPECT_TRUE(drag.Dragging());
    std::optional<board::TipDrag::Move> m = drag.MouseMove(5000, 2000, 400, 100);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->left, 5300);
    EXPECT_EQ(m->top, 2000);
    m = drag.MouseUp(5300, 2000, 100, 100);   // the label moved with the window
    ASSERT_TRUE(m);
    EXPECT_EQ(m->left, 5300);
    EXPECT_EQ(m->top, 2000);
    EXPECT_FALSE(drag.Dragging());
    EXPECT_FALSE(drag.MouseUp(5300, 2000, 300, 100));
}

}  // namespace
