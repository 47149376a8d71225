// The start-up updater and the data checker started as real programs on the demo office, under
// the X server of the run (xvfb-run in CI); without an X server the tests are skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/dates.h"
#include "platform/ui/wx/testing.h"
#include "tests/e2e/demo_office.h"

namespace fs = std::filesystem;

namespace {

using namespace e2e;

class ClientProgramsOnDemoOffice : public DemoOffice {};

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// After the forced version-up (the images of the board, the updater and the launcher stamped with
// a new time), the updater in the client folder copies the board and writes the new stamp.
TEST_F(ClientProgramsOnDemoOffice, UpdaterCopiesTheStampedImages) {
    const std::string client = office + "/CLIENT", setup = office + "/SETUP";
    ASSERT_TRUE(fs::is_regular_file(client + "/行き先.exe") && !fs::is_symlink(client + "/行き先.exe"));
    ASSERT_TRUE(fs::is_symlink(client + "/Velkor.exe"));
    const std::string built = Bytes(bin + "/Velkor.exe");
    const double stamped = text::DateSerial(2026, 12, 24) + text::TimeSerial(9, 30, 0);
    for (const char* image : {"Velkor.exe", "行き先.exe", "Tirrow.exe"})
        os::SetFileDateTime(os::NativeToWindows(setup + "/" + image), stamped);

    const pid_t pid = Start(client + "/行き先.exe", {}, "/");
    ASSERT_GT(pid, 0);
    const std::optional<int> code = WaitWithin(pid, 30000);
    if (!code) Stop(pid);
    ASSERT_EQ(code, 0);

    const std::vector<std::string> lines = os::ReadTextLines(os::NativeToWindows(client + "/更新日付.ini"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "2026/12/24 09:30:00");
    EXPECT_FALSE(fs::is_symlink(client + "/Velkor.exe"));  // the link into the build was replaced,
    EXPECT_EQ(Bytes(bin + "/Velkor.exe"), built);          // never written through
    EXPECT_EQ(Bytes(client + "/Velkor.exe"), Bytes(setup + "/Velkor.exe"));
    EXPECT_TRUE(fs::exists(client + "/Lumbrisk.ini"));
}

// The data checker opens on the server folder and creates nothing there until asked to check.
TEST_F(ClientProgramsOnDemoOffice, CheckerOpensOnTheServerFolder) {
    const std::string data = office + "/DATA";
    ASSERT_TRUE(fs::exists(data + "/Scrudel.exe"));
    const testsupport::Snapshot before = testsupport::SnapshotOf(data);
    const pid_t pid = Start(data + "/Scrudel.exe", {}, data);
    ASSERT_GT(pid, 0);
    const std::string shot = ShotPath("scrudel-demo.png");
    const std::string failure = ShootWindowOf(pid, "サーバScrudel", shot);
    ASSERT_TRUE(failure.empty()) << failure;
    const auto summary = ui::wx::testing::SummarisePng(shot);
    ASSERT_TRUE(summary.has_value()) << shot;
    EXPECT_GT(summary->width, 500);
    EXPECT_GT(summary->height, 300);
    EXPECT_TRUE(testsupport::SameBytes(before, testsupport::SnapshotOf(data)));
}

}  // namespace
