// The administrator program Dunmere started as a real program on the demo office, under the X
// server of the run (xvfb-run in CI); without an X server the test is skipped with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/wx/testing.h"
#include "tests/e2e/demo_office.h"

namespace fs = std::filesystem;

namespace {

using namespace e2e;

class DunmereOnDemoOffice : public DemoOffice {};

TEST_F(DunmereOnDemoOffice, MainWindowShowsTheLayout) {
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
