// The group summary Gantrel started as a real program on the demo office, from the program folder
// with "/WAKE=1" as the board starts it, under the X server of the run; without an X server the
// test is skipped with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/wx/screenshot.h"
#include "platform/ui/wx/testing.h"
#include "tests/e2e/demo_office.h"

namespace fs = std::filesystem;

namespace {

using namespace e2e;

class GantrelOnDemoOffice : public DemoOffice {};

TEST_F(GantrelOnDemoOffice, GroupViewAppears) {
    const std::string client = office + "/CLIENT";
    ASSERT_TRUE(fs::exists(client + "/Gantrel.exe"));
    pid_t pid = Start(client + "/Gantrel.exe", {"/WAKE=1"}, client);
    ASSERT_GT(pid, 0);
    // The program's own helper windows are titled "Gantrel.exe" too: the window is taken where the
    // demo's personal settings place it (600 twips from the top left, 12870 x 6735 twips).
    std::string why;
    ASSERT_TRUE(WaitForWindowOf(pid, "Gantrel", &why)) << why;
    const ui::wx::ScreenRect where{40, 40, 850, 420};
    const std::string shot = ShotPath("gantrel-demo.png");
    const bool saved = WaitForFirstPaint(where, shot + ".probe.png", &why) && ui::wx::SaveScreenRect(where, shot, &why);
    const bool running = Running(pid);
    Stop(pid);
    ASSERT_TRUE(saved) << why;
    EXPECT_TRUE(running) << "Gantrel ended by itself";
    auto summary = ui::wx::testing::SummarisePng(shot);
    ASSERT_TRUE(summary.has_value()) << shot;
    // The light yellow window, the blue view button, the white list and its text.
    EXPECT_GT(summary->colours, 4) << shot;
}

}  // namespace
