// The administrator program Dunmere started as a real program on the demo office, under the X
// server of the run (xvfb-run in CI); without an X server the test is skipped with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/wx/testing.h"
#include "tests/e2e/programs.h"
#include "tests/support/support.h"

namespace fs = std::filesystem;

namespace {

using namespace e2e;

TEST(DunmereOnDemoOffice, MainWindowShowsTheLayout) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X server: DISPLAY is not set";
    ASSERT_FALSE(BinaryDir().empty()) << "OMBREL_BINARY_DIR is not set";
    const std::string bin = BinaryDir() + "/bin";

    testsupport::TempDir tmp;
    const std::string office = tmp.nativePath("office");
    ASSERT_EQ(Wait(Start(bin + "/ombrel-demo", {office, "--dunmere", bin + "/Dunmere.exe"}, tmp.native())), 0);
    const std::string dunmere = office + "/DATA/Dunmere.exe";
    ASSERT_TRUE(fs::exists(dunmere));

    pid_t pid = Start(dunmere, {}, office + "/DATA");
    ASSERT_GT(pid, 0);
    const std::string shot = ShotPath("dunmere-demo.png");
    const std::string failure = ShootWindowOf(pid, "Ombrel　Dunmere", shot);
    ASSERT_TRUE(failure.empty()) << failure;

    auto summary = ui::wx::testing::SummarisePng(shot);
    ASSERT_TRUE(summary.has_value()) << shot;
    EXPECT_GT(summary->width, 300);
    EXPECT_GT(summary->height, 200);
    // Buttons, fields, white seats with their captions: far more than a blank window's colours.
    EXPECT_GT(summary->colours, 16) << shot;
}

}  // namespace
