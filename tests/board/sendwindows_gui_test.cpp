// The message window and the going-home reservation as real windows under the X server of the run
// (xvfb-run in CI), with a screenshot of each for a person to look at; without an X server the
// tests are skipped with the reason.
#include <gtest/gtest.h>

#include <string>

#include "board/messages/frmSend1.h"
#include "board/messages/frmYoyaku.h"
#include "platform/ui/wx/testing.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

namespace wxt = ui::wx::testing;

using testsupport::ShotPath;

class SendWindowsGui : public BoardTest {
protected:
    SendWindowsGui() {
        gui.onStuck = [](const std::string& what) { ADD_FAILURE() << what; };
        std::vector<records::ZasekiRecord> seats = namedSeats(8, 1);
        seats[6].Name.set("佐藤 花子");
        seats[6].PcName.set("PC-07");
        writeSeats(seats);
        session.ReadPersonalSettings({});
        static_cast<void>(session.BuildStatusTable());   // built whether set1.ini is rewritten or not
        session.identity.OwnName = "山田";
    }

    // Shows the window, lets it paint, saves its screenshot and returns the picture's summary.
    std::optional<wxt::ImageSummary> shoot(ui::Form& f, const std::string& name) {
        f.Show();
        EXPECT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativeShown(f) && wxt::ScreenBox(f).width > 0; }, 3000));
        wxt::RunEventsFor(300);
        const std::string path = ShotPath(name);
        std::string why;
        EXPECT_TRUE(wxt::SaveScreenshot(f, path, &why)) << why;
        return wxt::SummarisePng(path);
    }

    wxt::Session gui{30000};
    board::BoardSession session = BoardFolders::session();
};

TEST_F(SendWindowsGui, MessageWindowShowsTheAddresseeAndItsButtons) {
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    board::MessengerServices services{[](std::string_view) { return true; },
                                      [](const board::MessengerCommand&) { return true; }, [](int) {}};
    board::frmSend1 f(session, 7, {1500, 1500, 6000, 9000}, services);
    const auto summary = shoot(f, "frmSend1.png");
    ASSERT_TRUE(summary);
    EXPECT_EQ(wxt::WindowTitle(f), "MSG送信");
    EXPECT_EQ(wxt::NativeText(f.Text4), "送信者：山田");
    EXPECT_EQ(wxt::NativeText(f.Command2), "送信");
    // The inner area as designed: 4695 x 3105 twips.
    EXPECT_EQ(wxt::NativeBox(f).width, 313);
    EXPECT_EQ(wxt::NativeBox(f).height, 207);
    EXPECT_GT(summary->colours, 16);
    ui::Unload(f);
}

TEST_F(SendWindowsGui, ReservationDialogShowsTheStatuses) {
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    board::frmYoyaku f(session);
    const auto summary = shoot(f, "frmYoyaku.png");
    ASSERT_TRUE(summary);
    EXPECT_EQ(wxt::WindowTitle(f), "帰宅予約");
    EXPECT_TRUE(wxt::NativeShown(f.Option1[2]));
    EXPECT_FALSE(wxt::NativeShown(f.Option1[0]));
    EXPECT_EQ(wxt::NativeBox(f).width, 371);
    EXPECT_EQ(wxt::NativeBox(f).height, 237);
    EXPECT_GT(summary->colours, 16);
    ui::Unload(f);
}

}  // namespace
}  // namespace boardtest
