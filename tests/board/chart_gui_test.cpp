// The board window's seat chart as a real window under an X server: a click with the pointer
// selects a seat (its name in bold) and shows its status text, and resting the pointer on a seat
// shows its tip until the pointer leaves for the canvas. Without an X server the test skips.
#include <gtest/gtest.h>

#include "board/frmMain.h"
#include "platform/ui/wx/testing.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

namespace wxt = ui::wx::testing;

class ChartOnScreen : public BoardTest {
protected:
    wxt::Session gui{30000};
};

// The middle of an object on the screen.
void PointAt(const ui::Object& o, int& x, int& y) {
    const ui::wx::ScreenRect r = wxt::ScreenBox(o);
    x = r.x + r.width / 2;
    y = r.y + r.height / 2;
}

TEST_F(ChartOnScreen, PointerSelectsSeatsAndShowsTheirTips) {
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    gui.onStuck = [](const std::string& what) { ADD_FAILURE() << what; };
    writeSeats({Seat(1, "山田", 1, 0, "外出中"), Seat(2, "佐藤", 4, 0, "会議中")});
    board::BoardSession session = BoardFolders::session();
    session.desktop.PcNameGet = [] { return std::string(ComputerName); };
    board::frmMain main(session);
    main.Show();
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativeShown(main) && wxt::PaintCount(main.Frame3) > 0; }, 5000));
    wxt::RunEventsFor(300);
    ASSERT_EQ(main.Label1[1].Caption(), "佐藤");

    int x = 0, y = 0;
    PointAt(main.Label1[1], x, y);
    wxt::Click(x, y);
    EXPECT_TRUE(wxt::RunEventsUntil([&] { return main.Label1[1].FontBold(); }, 3000));
    EXPECT_EQ(main.selection.CurrentSeat, 2);
    EXPECT_EQ(wxt::NativeText(main.Text1), "会議中");

    // Resting on seat 1 shows its extension as the tip; the canvas beside the seats hides it.
    PointAt(main.Label1[0], x, y);
    wxt::MouseMove(x, y);
    EXPECT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativeShown(main.Tiptxt); }, 3000));
    EXPECT_EQ(wxt::NativeText(main.Tiptxt), "101");
    const ui::wx::ScreenRect view = wxt::ScreenBox(main.Frame1);
    wxt::MouseMove(view.x + view.width - 20, view.y + view.height - 20);
    EXPECT_TRUE(wxt::RunEventsUntil([&] { return !wxt::NativeShown(main.Tiptxt); }, 3000));
}

}  // namespace
}  // namespace boardtest
