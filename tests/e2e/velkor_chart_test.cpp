// The board Velkor on the demo office as a real program: its window shows the seat chart with the
// persons' names and the colours of the statuses the demo office set. Under the X server of the
// run (xvfb-run in CI); without one the test is skipped with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/wx/testing.h"
#include "shared/records/alldata.h"
#include "tests/e2e/demo_office.h"

namespace {

using namespace e2e;
namespace wxt = ui::wx::testing;

class VelkorChartOnDemoOffice : public DemoOffice {};

TEST_F(VelkorChartOnDemoOffice, ChartShowsTheNamesAndTheStatusColours) {
    const std::string client = office + "/CLIENT";
    const records::AlldataRecord settings =
        records::AlldataRecord::decode(testsupport::ReadNativeFile(office + "/DATA/Alldata.tmp"));

    pid_t pid = Start(client + "/Velkor.exe", {"MAIN"}, client);
    ASSERT_GT(pid, 0);
    const std::string shot = ShotPath("velkor-chart.png");
    const std::string failure = ShootWindowOf(pid, " Ombrel", shot);
    ASSERT_TRUE(failure.empty()) << failure;

    auto colour = [&](std::int32_t c, int tolerance = 0) {
        return wxt::CountPngPixels(shot, static_cast<ui::Color>(c), tolerance).value_or(-1);
    };
    // A seat box is about 73 × 33 pixels; the legend shows each colour on far fewer. Eight seats are
    // present and three in a meeting today.
    EXPECT_GT(colour(settings.StatusColour[0]), 6 * 1500) << shot;
    EXPECT_GT(colour(settings.StatusColour[3]), 2 * 1500) << shot;
    // The names of the seats whose status was not set today are written in blue (smoothed at
    // their edges).
    EXPECT_GT(colour(0xFF0000, 100), 400) << shot;
}

}  // namespace
