// The tip window and the notice window as real windows beside a board window (xvfb-run in CI);
// without an X server the test is skipped with the reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/frmTip.h"
#include "board/frmWeb.h"
#include "platform/ui/wx/testing.h"
#include "tests/board/board_fixture.h"

namespace {

namespace wxt = ui::wx::testing;

std::string ShotPath(const std::string& name) {
    const char* bin = std::getenv("OMBREL_BINARY_DIR");
    std::filesystem::path dir = bin ? std::filesystem::path(bin) / "tests" / "screenshots"
                                    : std::filesystem::temp_directory_path() / "ombrel-screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(SideWindowsGui, TipDraggedAndNoticeWindowDocked) {
    wxt::Session gui(30000);
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    gui.onStuck = [](const std::string& what) { ADD_FAILURE() << what; };

    boardtest::BoardFolders folders;
    folders.writeClient("notice.htm", {"<html><body><h3>連絡事項</h3><p>本日 15時より避難訓練</p></body></html>"});
    board::BoardSession session = folders.session();
    session.ReadPersonalSettings({});
    session.settings.NoticeAddress.set("notice.htm");
    session.settings.NoticeSide = 0;
    session.settings.NoticeWidth = 3600;

    ui::Form boardWindow("frmMain");
    boardWindow.Caption("Velkor");
    boardWindow.Move(600, 600, 7200, 5400);
    boardWindow.Show();

    board::frmTip tip;
    tip.ShowAt({"  101|総務|PC-05", 1800, 1500, 2800, 3000}, boardWindow);
    board::frmWeb web(session);
    ASSERT_TRUE(web.ShowDocked(boardWindow));
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativeShown(tip) && wxt::NativeShown(web); }, 3000));
    wxt::RunEventsFor(300);

    // The tip: no title bar, one text line high, light yellow.
    const ui::wx::ScreenRect tipBox = wxt::ScreenBox(tip);
    EXPECT_EQ(tipBox.height, 285 / 15 - 2);   // the client area inside the single border
    const std::string tipShot = ShotPath("board-tip-window.png");
    std::string why;
    ASSERT_TRUE(wxt::SaveScreenshot(tip, tipShot, &why)) << why;
    std::optional<wxt::ImageSummary> tipImage = wxt::SummarisePng(tipShot);
    ASSERT_TRUE(tipImage);
    EXPECT_GT(tipImage->colours, 2);   // the yellow, the text and the border

    // Dragged by its text 60 pixels to the right.
    const ui::wx::ScreenRect text = wxt::ScreenBox(tip.Tiptxt);
    const int x = text.x + 20, y = text.y + text.height / 2;
    const double left = tip.Left();
    wxt::Drag(x, y, x + 60, y);
    wxt::RunEventsFor(300);
    EXPECT_NEAR(tip.Left(), left + 60 * 15, 30);

    // The notice window beside the board, showing the page.
    EXPECT_EQ(web.Left(), boardWindow.Left() + boardWindow.Width());
    EXPECT_EQ(web.Width(), 3600);
    const std::string webShot = ShotPath("board-notice-window.png");
    ASSERT_TRUE(wxt::SaveScreenshot(web, webShot, &why)) << why;

    // A double-click on the text closes the tip.
    const ui::wx::ScreenRect moved = wxt::ScreenBox(tip.Tiptxt);
    wxt::Click(moved.x + 20, moved.y + moved.height / 2);
    wxt::Click(moved.x + 20, moved.y + moved.height / 2);
    EXPECT_TRUE(wxt::RunEventsUntil([&] { return !tip.loaded(); }, 3000));
}

}  // namespace
