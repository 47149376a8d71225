// The updater started as a user starts it, as a program on the display (its messages need one):
// a test program of its own, so that it alone takes the display in turn with the other real
// programs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shared/client/ClientFiles.h"
#include "tests/client/updater/updater_fixture.h"
#include "tests/os/standins/standins.h"

namespace {

using namespace updater;
using updatertest::UpdaterTest;

// The program as a user starts it: it updates, then the launcher (a stand-in that records how it
// was started) gets "MAIN".
TEST_F(UpdaterTest, TheProgramStartsTheLauncherWithMain) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "skipped: the program needs a display for its messages";
    standins::Install(OMBREL_UPDATER_EXE, client.nativePath(programs::Updater));
    pc.installStandIn(setup, programs::LauncherEXE);
    const std::string command = "cd / && '" + client.nativePath(programs::Updater) + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto started = pc.started(programs::LauncherEXE);
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(started->args, std::vector<std::string>{"MAIN"});
    EXPECT_EQ(started->cwd, client.native());
    EXPECT_EQ(client.bytes(client::UpdateDatesFile), std::string(BoardImageStamp) + "\r\n \r\n");
    EXPECT_EQ(client.bytes(programs::Board), "Velkor.EXE image");
}

}  // namespace
