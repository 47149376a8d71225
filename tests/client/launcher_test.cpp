// The tray launcher as the other client programs reach it: its signal file and its restart.
#include <gtest/gtest.h>

#include "platform/text/cp932.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Launcher.h"
#include "shared/programs/programs.h"
#include "tests/support/client_folder.h"

namespace {

TEST(NotifyLauncher, CreatesTheSignalFileAnew) {
    testsupport::ClientFolder pc;
    pc.client.put(client::LauncherSignalFile, "older content\r\n");
    EXPECT_TRUE(client::NotifyLauncher(pc.programFolder()));
    EXPECT_EQ(pc.client.bytes(client::LauncherSignalFile), text::Cp932Encode(client::LauncherSignalLine) + "\r\n");

    // A program folder that is gone: nothing written, nothing said.
    EXPECT_FALSE(client::NotifyLauncher(pc.client.win("gone")));
}

TEST(subLauncherRestart, StartsTheInstalledLauncherWhenResident) {
    testsupport::ClientFolder pc;
    client::subLauncherRestart(pc.programFolder(), 1, 0);   // not installed: nothing starts
    EXPECT_FALSE(pc.wasStarted(programs::Launcher));

    pc.installStandIn(programs::Launcher);
    client::subLauncherRestart(pc.programFolder(), 0, 0);   // not resident: not started
    EXPECT_FALSE(pc.wasStarted(programs::Launcher));

    client::subLauncherRestart(pc.programFolder(), 1, 0);
    std::optional<standins::Record> start = pc.started(programs::Launcher);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->cmdline, "MAIN ID_CHANGE");
    EXPECT_EQ(start->args, (std::vector<std::string>{"MAIN", "ID_CHANGE"}));
}

}  // namespace
