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

// The board's window with its duty panels and seat chart, drawn once, has given the toolkit nothing
// to complain about: no GTK or GLib warning on its standard error.
TEST_F(VelkorOnDemoOffice, ANormalStartPrintsNoToolkitWarning) {
    const std::string client = office + "/CLIENT";
    const std::string errors = tmp.nativePath("velkor-stderr.txt");
    pid_t pid = Start(client + "/Velkor.exe", {"MAIN"}, client, errors);
    ASSERT_GT(pid, 0);
    const std::string failure = ShootWindowOf(pid, " Ombrel", ShotPath("velkor-demo-start.png"));
    ASSERT_TRUE(failure.empty()) << failure;
    const std::string printed = testsupport::ReadNativeFile(errors);
    for (const char* level : {"-CRITICAL", "-WARNING"}) EXPECT_EQ(printed.find(level), std::string::npos) << printed;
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

// One user's boards on two desktops (two X servers) both run; a second start on one desktop hands
// over to the board already there and ends.
TEST_F(VelkorOnDemoOffice, OneBoardPerDesktop) {
    const std::string client = office + "/CLIENT";
    pid_t here = Start(client + "/Velkor.exe", {"MAIN"}, client);
    ASSERT_GT(here, 0);
    std::string why;
    const bool hereShown = WaitForWindowOf(here, " Ombrel", &why);

    SecondXServer other;
    pid_t there = other.display().empty() ? -1 : StartOnDisplay(other.display(), client + "/Velkor.exe", {"MAIN"}, client);
    // Its window, looked for on its own desktop.
    const std::string shot = ShotPath("velkor-second-desktop.png");
    const int shotThere =
        there > 0 ? Wait(StartOnDisplay(other.display(), bin + "/screenshot", {"--window", " Ombrel", "--wait", "30", shot}, client))
                  : -1;
    const bool thereRuns = there > 0 && Running(there);

    pid_t again = Start(client + "/Velkor.exe", {"MAIN"}, client);
    const std::optional<int> againEnded = WaitWithin(again, 20000);
    const bool hereRuns = Running(here);
    if (againEnded == std::nullopt) Stop(again);
    Stop(here);
    if (there > 0) Stop(there);

    ASSERT_TRUE(hereShown) << why;
    ASSERT_FALSE(other.display().empty()) << "no second X server (Xvfb)";
    EXPECT_EQ(shotThere, 0) << "the board on " << other.display() << " showed no window";
    EXPECT_TRUE(thereRuns);
    EXPECT_EQ(againEnded, std::optional<int>(0)) << "a second start on one desktop did not end";
    EXPECT_TRUE(hereRuns);
}

}  // namespace
