// The client-folder fixture: what it installs reads back through the client layer, and its
// stand-in programs record how they were started.
#include <gtest/gtest.h>

#include "platform/os/files.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "shared/client/PathFile.h"
#include "shared/client/PersonalSettings.h"
#include "shared/helpers/keylines.h"
#include "shared/helpers/tasks.h"
#include "shared/programs/programs.h"
#include "tests/support/client_folder.h"

namespace {

// The fixture is given seat 7, a name and a PC name, and installs the path file, the identity
// file, the personal settings and a settings record. Each is then read back through the same
// client functions the programs use.
TEST(ClientFolder, InstalledFilesReadThroughTheClientLayer) {
    testsupport::ClientFolder pc({.seat = 7, .name = "佐藤", .pcName = "PC-07"});
    // The first line of the program folder's path file, resolved against the program folder, must
    // give exactly the fixture's server folder and root.
    EXPECT_EQ(client::ResolveServerPaths(client::PathFileLine(client::PathFileOf(pc.programFolder(), "")),
                                         pc.programFolder()),
              (client::ServerPaths{pc.serverFolder(), pc.serverRoot()}));

    client::Identity identity;
    // ReadIdentityLines fills the identity's fields and returns the seat number, which is empty
    // when no seat was read.
    const std::optional<std::int16_t> id =
        client::ReadIdentityLines(identity, helpers::ReadLinesQuietly(pc.client.win(client::IdentityFile)));
    EXPECT_EQ(id, 7);
    EXPECT_EQ(identity.OwnName, "佐藤");
    EXPECT_EQ(identity.OwnPcName, "PC-07");
    // The installed seat must lie within the seat count of settings record 1, so the identity and
    // the record agree.
    EXPECT_TRUE(client::ValidOwnSeat(*id, pc.read<records::AlldataRecord>(1).SeatCount));

    client::PersonalSettings personal, defaults;
    client::SetPersonalDefaults(personal);
    client::SetPersonalDefaults(defaults);
    // The personal settings are read over defaults and must equal untouched defaults, so the
    // installed file changes nothing.
    client::ReadKojinLines(personal, helpers::ReadLinesQuietly(pc.client.win(client::KojinFile)));
    EXPECT_EQ(personal, defaults);

    EXPECT_EQ(pc.lines(client::Set1File).size(), 73u);
    EXPECT_TRUE(pc.data.exists(records::AlldataFile));
}

// Each installed program writes its own start record. Starting one never marks another, and the
// updater lives in the setup folder, not the client folder.
TEST(ClientFolder, StandInsRecordTheirStartEachInItsOwnRecord) {
    testsupport::ClientFolder pc;
    pc.installStandIn(programs::Timesheet);
    pc.installStandIn(programs::MemoReader);
    pc.installStandIn(pc.setup, programs::Updater);
    EXPECT_FALSE(pc.wasStarted(programs::Timesheet));

    // TskKidou returns 0 on a successful start. The record's cmdline is the text after the program
    // path, and args splits it on spaces outside quotes and drops the quotes.
    EXPECT_EQ(helpers::TskKidou(0, pc.client.win(programs::Timesheet) + " /IDX=5 /IDXNAME=\"a b\""), 0);
    EXPECT_EQ(helpers::TskKidou(0, pc.client.win(programs::MemoReader) + " /WAKE=1"), 0);
    std::optional<standins::Record> timesheet = pc.started(programs::Timesheet);
    std::optional<standins::Record> memo = pc.started(programs::MemoReader);
    ASSERT_TRUE(timesheet && memo);
    EXPECT_EQ(timesheet->cmdline, "/IDX=5 /IDXNAME=\"a b\"");
    EXPECT_EQ(timesheet->args, (std::vector<std::string>{"/IDX=5", "/IDXNAME=a b"}));
    EXPECT_FALSE(timesheet->cwd.empty());
    EXPECT_EQ(memo->cmdline, "/WAKE=1");
    // The updater was installed but never started, so it has no record.
    EXPECT_FALSE(pc.wasStarted(programs::Updater));

    // clearStarts forgets every record, and started with a second argument of 0 then finds nothing
    // either.
    pc.clearStarts();
    EXPECT_FALSE(pc.wasStarted(programs::Timesheet));
    EXPECT_EQ(pc.started(programs::Timesheet, 0), std::nullopt);
}

}  // namespace
