// The board Velkor started as a real program on the demo office, from its program folder with the
// command line "MAIN", under the X server of the run (xvfb-run in CI); without an X server the
// test is skipped with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/wx/testing.h"
#include "tests/e2e/demo_office.h"

namespace fs = std::filesystem;

namespace {

using namespace e2e;

class VelkorOnDemoOffice : public DemoOffice {};

TEST_F(VelkorOnDemoOffice, BoardWindowAppears) {
    const std::string client = office + "/CLIENT";
    ASSERT_TRUE(fs::exists(client + "/Velkor.exe"));

    pid_t pid = Start(client + "/Velkor.exe", {"MAIN"}, client);
    ASSERT_GT(pid, 0);
    // The board window's caption ends in "Ombrel"; the splash before it has none.
    const std::string shot = ShotPath("velkor-demo.png");
    const std::string failure = ShootWindowOf(pid, " Ombrel", shot);
    ASSERT_TRUE(failure.empty()) << failure;

    auto summary = ui::wx::testing::SummarisePng(shot);
    ASSERT_TRUE(summary.has_value()) << shot;
    EXPECT_GT(summary->width, 300);
    EXPECT_GT(summary->height, 200);
    // Buttons and the status legend in the status colours: more than a blank window's colours.
    EXPECT_GT(summary->colours, 8) << shot;
}

TEST_F(VelkorOnDemoOffice, StartedFromAnotherFolderTheBoardWorksInItsProgramFolder) {
    const std::string client = office + "/CLIENT";
    pid_t pid = Start(client + "/Velkor.exe", {"MAIN"}, tmp.native());
    ASSERT_GT(pid, 0);
    std::string why;
    const bool shown = WaitForWindowOf(pid, " Ombrel", &why);
    std::error_code ec;
    const fs::path folder = fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd", ec);
    Stop(pid);
    ASSERT_TRUE(shown) << why;
    ASSERT_FALSE(ec) << ec.message();
    EXPECT_EQ(fs::canonical(folder), fs::canonical(client));
}

}  // namespace
