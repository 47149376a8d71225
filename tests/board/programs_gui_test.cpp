// The library check ＤＬＬチェック as a real window under an X server, with a picture of it saved for
// a person to look at (build/tests/screenshots). Without an X server the test skips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/startup/frmDllChk.h"
#include "platform/ui/wx/screenshot.h"
#include "platform/ui/wx/testing.h"

namespace {

namespace wxt = ui::wx::testing;

std::string ShotPath(const std::string& name) {
    const char* bin = std::getenv("OMBREL_BINARY_DIR");
    std::filesystem::path dir = bin ? std::filesystem::path(bin) / "tests" / "screenshots"
                                    : std::filesystem::temp_directory_path() / "ombrel-screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(LibraryCheckOnScreen, ListsTheMissingLibraries) {
    wxt::Session gui{30000};
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    gui.onStuck = [](const std::string& what) { ADD_FAILURE() << what; };
    board::frmDllChk f([](std::string_view name) { return name != "OmbrelRtJp.dll" && name != "icmp.dll"; });
    f.Show();
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativeShown(f) && wxt::ScreenBox(f).width > 0; }, 3000));
    wxt::RunEventsFor(200);
    EXPECT_EQ(wxt::WindowTitle(f), "ＤＬＬチェック");
    EXPECT_EQ(wxt::NativeText(f.cmdOK), "OK");
    EXPECT_TRUE(wxt::NativeShown(f.Text1));

    const std::string png = ShotPath("frmDllChk.png");
    static_cast<void>(wxt::SaveScreenshot(f, png));   // draws what is pending; the next shot is checked
    std::string why;
    ASSERT_TRUE(ui::wx::SaveWindowByTitle(f.Caption(), png, &why)) << why;
    const auto summary = wxt::SummarisePng(png);
    ASSERT_TRUE(summary);
    EXPECT_GT(summary->colours, 4) << png;
    ui::Unload(f);
}

}  // namespace
