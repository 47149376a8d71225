// The docked notice window: its place beside the board, kept on the desktop, the page it opens and
// refuses, its menu commands and the board's bounded wait for its load.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "board/side/frmWeb.h"
#include "platform/core/clock.h"
#include "platform/ui/testing.h"
#include "tests/board/board_fixture.h"

namespace {

using board::frmWeb;
using boardtest::BoardFolders;

class NoticeWindowTest : public ::testing::Test, public BoardFolders {
protected:
    NoticeWindowTest() {
        session.ReadPersonalSettings({});
        notice("http://intra.example/notice.htm", 0, 2500, 2235);
        // The board: top 3000, left 3000, height 5000, width 9000, on a work area of 10920 x 15360.
        boardWindow.Move(3000, 3000, 9000, 5000);
        boardWindow.Show();
    }
    void notice(const std::string& address, std::int16_t side, std::int32_t height, std::int32_t width) {
        session.settings.NoticeAddress.set(address);
        session.settings.NoticeSide = side;
        session.settings.NoticeHeight = height;
        session.settings.NoticeWidth = width;
    }

    ui::test::Session ui;
    board::BoardSession session = BoardFolders::session();
    ui::Form boardWindow{"frmMain"};
    frmWeb web{session};
};

TEST_F(NoticeWindowTest, DocksOnTheSideOfTheBoard) {
    struct Case {
        std::int16_t side;
        ui::Rect box;   // left, top, width, height
    };
    for (const Case& c : std::initializer_list<Case>{
             {0, {12000, 3000, 2235, 5000}},
             {1, {765, 3000, 2235, 5000}},
             {2, {3000, 500, 9000, 2500}},
             {3, {3000, 8000, 9000, 2500}},
             {5, {0, 0, 2115, 3195}},   // not docked: where the system put it, at the design size
         }) {
        notice("http://intra.example/notice.htm", c.side, 2500, 2235);
        frmWeb window(session);
        EXPECT_TRUE(window.ShowDocked(boardWindow));
        EXPECT_EQ(window.rect(), c.box) << c.side;
        EXPECT_EQ(window.Caption(), "連絡事項");
        // The web view fills the window but for its menu bar and frame.
        EXPECT_EQ(window.WebBrowser1.rect(), (ui::Rect{0, 0, c.box.Width - 100, c.box.Height - 700})) << c.side;
        EXPECT_EQ(window.WebBrowser1.LocationURL(), "http://intra.example/notice.htm");
        ui::Unload(window);
    }
}

TEST_F(NoticeWindowTest, StaysOnTheDesktop) {
    struct Case {
        ui::Rect board;
        std::int16_t side;
        std::int32_t width;
        ui::Rect box;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{0, 3000, 9000, 5000}, 1, 2235, {0, 3000, 2235, 5000}},             // left of the screen
             {{14000, 3000, 9000, 5000}, 0, 2235, {13125, 3000, 2235, 5000}},     // a board saved on a second display
             {{3000, 3000, 9000, 5000}, 0, 0, {12000, 3000, 1500, 5000}},         // no width stored
             {{3000, 3000, 9000, 5000}, 0, 2235, {12000, 3000, 2235, 5000}},      // fits: docked as it is
         }) {
        boardWindow.Move(c.board.Left, c.board.Top, c.board.Width, c.board.Height);
        notice("http://intra.example/notice.htm", c.side, 2500, c.width);
        EXPECT_TRUE(web.ShowDocked(boardWindow));
        EXPECT_EQ(web.rect(), c.box) << c.board.Left << " side " << c.side;
    }
}

TEST_F(NoticeWindowTest, OpensALocalPageFromTheBoardsFolder) {
    writeClient("notice.htm", {"<html><body>本日の連絡</body></html>"});
    notice("  notice.htm  ", 0, 2500, 2235);
    ASSERT_TRUE(web.ShowDocked(boardWindow));
    ASSERT_FALSE(ui.webLoads().empty());
    const ui::WebPage& page = ui.webLoads().back().page;
    EXPECT_TRUE(page.local());
    EXPECT_NE(page.html.find("本日の連絡"), std::string::npos);
}

TEST_F(NoticeWindowTest, RefusedAddressesOpenNothing) {
    for (const char* address : {"javascript:alert(1)", "mailto:soumu@example.com", "ftp://intra/notice",
                                "notice-missing.htm"}) {
        notice(address, 0, 2500, 2235);
        const std::size_t loads = ui.webLoads().size();
        EXPECT_TRUE(web.ShowDocked(boardWindow)) << address;   // the window still opens
        EXPECT_EQ(ui.webLoads().size(), loads) << address;
        EXPECT_EQ(web.WebBrowser1.LocationURL(), "") << address;
    }

    // Links in the page open only web addresses and local files.
    notice("http://intra.example/notice.htm", 0, 2500, 2235);
    ASSERT_TRUE(web.ShowDocked(boardWindow));
    std::vector<std::string> refused;
    web.WebBrowser1.NavigationRefused = [&](const std::string& a) { refused.push_back(a); };
    for (const char* link : {"javascript:alert(1)", "mailto:a@example.com", "file:///no/such/page.htm"}) {
        ui.followLink(web.WebBrowser1, link);
        ui.completeWebLoads();
    }
    EXPECT_EQ(refused.size(), 3u);
    EXPECT_EQ(web.WebBrowser1.LocationURL(), "http://intra.example/notice.htm");
    ui.followLink(web.WebBrowser1, "https://intra.example/next.htm");
    ui.completeWebLoads();
    EXPECT_EQ(web.WebBrowser1.LocationURL(), "https://intra.example/next.htm");
}

TEST_F(NoticeWindowTest, BackForwardAndRefresh) {
    ASSERT_TRUE(web.ShowDocked(boardWindow));
    ui.menu(web.mnuBack);   // no page before the first: nothing happens
    EXPECT_EQ(web.WebBrowser1.LocationURL(), "http://intra.example/notice.htm");

    ui.followLink(web.WebBrowser1, "http://intra.example/week.htm");
    ui.completeWebLoads();
    ui.menu(web.mnuBack);
    ui.completeWebLoads();
    EXPECT_EQ(web.WebBrowser1.LocationURL(), "http://intra.example/notice.htm");
    ui.menu(web.mnuFoward);
    ui.completeWebLoads();
    EXPECT_EQ(web.WebBrowser1.LocationURL(), "http://intra.example/week.htm");
    ui.menu(web.mnuFoward);   // nothing after the last page

    const std::size_t loads = ui.webLoads().size();
    ui.menu(web.mnuRefresh);
    EXPECT_EQ(ui.webLoads().size(), loads + 1);
    EXPECT_EQ(ui.webLoads().back().page.url, "http://intra.example/week.htm");
}

TEST_F(NoticeWindowTest, ShowingAgainClosesTheWindowFirst) {
    int loads = 0;
    ui::Handler load = web.Load;
    web.Load = [&] {
        ++loads;
        load();
    };
    EXPECT_TRUE(web.ShowDocked(boardWindow));
    EXPECT_TRUE(web.ShowDocked(boardWindow));   // loaded afresh, so it reports again
    EXPECT_EQ(loads, 2);
}

// A clock whose milliseconds run on by themselves as the program reads them.
class RunningClock : public core::FakeClock {
public:
    std::int64_t TickMs() const override { return ticks_ += 100; }

private:
    mutable std::int64_t ticks_ = 0;
};

TEST(NoticeWindowWait, EndsWhenTheWindowNeverReports) {
    RunningClock clock;
    core::ScopedClock running(clock);
    ui::test::Session ui;
    BoardFolders folders;
    board::BoardSession session = folders.session();
    session.ReadPersonalSettings({});
    session.settings.NoticeAddress.set("http://intra.example/notice.htm");
    ui::Form boardWindow("frmMain");
    boardWindow.Show();

    // A load that breaks off before its last step.
    frmWeb web(session);
    web.Load = [] {};
    const std::int64_t start = clock.TickMs();
    EXPECT_FALSE(web.ShowDocked(boardWindow));
    const std::int64_t waited = clock.TickMs() - start;
    EXPECT_GE(waited, board::NoticeWaitMs);
    EXPECT_LT(waited, board::NoticeWaitMs + 1000);
    EXPECT_TRUE(web.loaded());

    // A window closed while the board waits ends the wait at once.
    frmWeb closing(session);
    closing.Load = [&] { core::CallAfter([&] { ui::Unload(closing); }); };
    const std::int64_t again = clock.TickMs();
    EXPECT_FALSE(closing.ShowDocked(boardWindow));
    EXPECT_LT(clock.TickMs() - again, 1000);
}

}  // namespace
