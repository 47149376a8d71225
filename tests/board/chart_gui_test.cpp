// The board window's seat chart as a real window under an X server: a click with the pointer
// selects a seat (its name in bold) and shows its status text, and resting the pointer on a seat
// shows its tip until the pointer leaves for the canvas. Without an X server the test skips.
#include <gtest/gtest.h>

#include <vector>

#include "board/frmMain.h"
#include "platform/ui/wx/screenshot.h"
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

TEST_F(ChartOnScreen, MenuOfTheWholeOfficeListsItsItemsInOrder) {
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    gui.onStuck = [](const std::string& what) { ADD_FAILURE() << what; };
    records::AlldataRecord r = CurrentRecord();
    r.OptionFlag[5] = 1;   // duty list 1
    r.DutyTitle1.set("本日の当番");
    r.WebLink[0].set("http://intra.example/");
    r.ServerName[0].set("本社");
    writeAlldata(r);
    testsupport::WriteNativeFile(clientNative("Warvel.exe"), "rota editor");
    writeServerRecords<records::ToubanRecord>("Touban.tmp", {records::ToubanRecord{}});
    writeSeats({Seat(1, "山田", 1, 0)});
    board::BoardSession session = BoardFolders::session();
    session.desktop.PcNameGet = [] { return std::string(ComputerName); };
    board::frmMain main(session);
    main.Show();
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativeShown(main) && wxt::PaintCount(main.Frame3) > 0; }, 5000));
    ASSERT_TRUE(main.mnuHoanToban[0].Visible());
    ASSERT_TRUE(main.mnuWWW[0].Visible());

    // The items as the menu shows them, top to bottom: the duty list between Gantrel and the loan
    // register, the web link before the refresh settings, 終了 last.
    std::vector<int> tops;
    wxt::When([&] { return wxt::MenuBox(main.ENDsen).width > 0; }, [&] {
        for (const ui::Menu* m : {&main.mnuList, &main.mGrp, &main.mnuHoanToban[0], &main.mnuKanri, &main.mnuWWW[0],
                                  &main.mAksetMain, &main.mnuMainServer, &main.ENDsen})
            tops.push_back(wxt::MenuBox(*m).y);
        static_cast<void>(ui::wx::SaveScreenRect({wxt::ScreenBox(main).x, wxt::ScreenBox(main).y - 30, 320, 480},
                                                 testsupport::ShotPath("velkor-menu.png")));   // to look at
        wxt::PressKey(wxt::Key::Escape);
    }, 600);
    wxt::ClickMenu(main.menuALL);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return !tops.empty(); }, 5000));
    for (std::size_t i = 1; i < tops.size(); ++i) EXPECT_LT(tops[i - 1], tops[i]) << "item " << i;
}

}  // namespace
}  // namespace boardtest
