// The board window as a real window under an X server, opening its side windows from its menus: the
// memo composer from the status menu and the list view from the menu bar, and back to the board;
// pictures of each are saved for a person to look at (build/tests/screenshots). Without an X server
// the test skips.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardProgram.h"
#include "board/memo/frmMemo.h"
#include "board/startup/frmVersion.h"
#include "platform/ui/wx/testing.h"
#include "tests/board/side_office.h"
#include "tests/support/support.h"

namespace boardtest {
namespace {

namespace wxt = ui::wx::testing;

using testsupport::ShotPath;

// A menu takes no click in its first half second.
constexpr int MenuSettles = 600;

bool ShownOnScreen(const ui::Form* f) { return f && wxt::NativeShown(*f) && wxt::ScreenBox(*f).width > 0; }

template <class T>
T* LoadedForm() {
    for (ui::Form* f : ui::Forms())
        if (auto* t = dynamic_cast<T*>(f)) return t;
    return nullptr;
}

class BoardSideOnScreen : public BoardTest {
protected:
    BoardSideOnScreen() {
        gui.onStuck = [](const std::string& what) { ADD_FAILURE() << what; };
        WriteSideOffice(*this);
        session.desktop.PcNameGet = [] { return std::string(ComputerName); };
        ui::App::PrevInstance(false);
    }

    // Saves the window's picture and checks that it shows more than a blank window.
    static void shoot(const ui::Form& f, const std::string& name) {
        const std::string png = ShotPath(name);
        std::string why;
        ASSERT_TRUE(wxt::SaveScreenshot(f, png, &why)) << why;
        const auto summary = wxt::SummarisePng(png);
        ASSERT_TRUE(summary);
        EXPECT_GT(summary->colours, 4) << png;
    }

    wxt::Session gui{30000};
    board::BoardSession session = BoardFolders::session();
};

TEST_F(BoardSideOnScreen, MemoComposerAndListViewFromTheBoardsMenus) {
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    board::BoardProgram program(session);
    program.Start();
    board::frmMain* main = program.BoardWindow();
    ASSERT_NE(main, nullptr);
    main->OpenMemoListAtStart();
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return ShownOnScreen(main) && ShownOnScreen(main->MemoList()); }, 5000));
    wxt::RunEventsFor(300);
    EXPECT_TRUE(wxt::NativeMenuBarShown(*main));
    shoot(*main, "board-side.png");

    // メモを残す in the status menu of seat 7: the composer opens over the board.
    main->selection.CurrentSeat = 7;
    std::string title, addressee;
    wxt::When([&] { return wxt::MenuBox(main->mMemo).width > 0; }, [&] { wxt::ClickMenu(main->mMemo); }, MenuSettles);
    wxt::When([] { return ShownOnScreen(LoadedForm<board::frmMemo>()); },
              [&] {
                  board::frmMemo& composer = *LoadedForm<board::frmMemo>();
                  composer.txtMemo.SelText("佐藤様より電話がありました。");
                  wxt::RunEventsFor(100);
                  title = wxt::WindowTitle(composer);
                  addressee = composer.lblAite.Caption();
                  shoot(composer, "board-memo.png");
                  ui::Unload(composer);
              },
              300);
    main->PopupMenu(main->setDAT);
    EXPECT_EQ(title, "メモ機能");
    EXPECT_EQ(addressee, "宛先：高橋");
    EXPECT_EQ(main->selection.TargetSeat, 7);

    // リスト表示 on the menu bar: the list view takes the board's place.
    wxt::ClickMenu(main->mnuList2);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return ShownOnScreen(program.ListWindow()); }, 5000));
    wxt::RunEventsFor(300);
    board::frmList& list = *program.ListWindow();
    EXPECT_EQ(program.BoardWindow(), nullptr);
    EXPECT_EQ(wxt::WindowTitle(list), "Ombrel　リスト表示");
    EXPECT_EQ(list.List1.ListCount(), 12);
    shoot(list, "board-listview.png");

    // メイン表示: a new board window.
    const ui::wx::ScreenRect button = wxt::ScreenBox(list.cmdMain);
    wxt::Click(button.x + button.width / 2, button.y + button.height / 2);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return ShownOnScreen(program.BoardWindow()); }, 5000));
    EXPECT_EQ(program.ListWindow(), nullptr);
}

// The about box: the maker's web address shows the hand-shaped pointer.
TEST_F(BoardSideOnScreen, AboutBoxShowsAHandOverTheWebAddress) {
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    board::frmVersion about(session);
    about.Show(ui::vbModeless);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return ShownOnScreen(&about); }, 5000));
    wxt::RunEventsFor(300);
    const ui::wx::ScreenRect web = wxt::ScreenBox(about.lblWeb);
    wxt::MouseMove(web.x + 10, web.y + web.height / 2);
    EXPECT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativePointer(about.fraMaker) == ui::vbHand; }, 3000))
        << wxt::NativePointer(about.fraMaker);
    EXPECT_EQ(about.lblWeb.ForeColor(), ui::vbCyan);
    shoot(about, "board-about.png");
    ui::Unload(about);
}

}  // namespace
}  // namespace boardtest
