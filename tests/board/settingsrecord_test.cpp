// The settings record on the board: the defaults applied in memory by the stored version, and the
// local copies of the duty patterns and the calendar.
#include <gtest/gtest.h>

#include "board/BoardAlldata.h"
#include "shared/records/recordfiles.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

records::AlldataRecord Stamped(records::AlldataRecord r, int major, int minor, int revision) {
    r.VersionMajor = static_cast<std::int16_t>(major);
    r.VersionMinor = static_cast<std::int16_t>(minor);
    r.VersionRevision = static_cast<std::int16_t>(revision);
    return r;
}

// A record whose fields the steps would change hold values no step writes.
records::AlldataRecord Marked() {
    records::AlldataRecord r = BoardTest::CurrentRecord();
    r.StatusName[2].set("外出中");
    r.StatusColour[0] = 0x123456;
    r.DutyTitle4.set("夜間当番");
    r.FeatureFlag[6] = 1;
    r.IpmsgPort = 2425;
    r.ServerTimeout = 30;
    r.OptionFlag[8] = 1;
    r.FeatureFlag[4] = 1;
    return r;
}

TEST(BoardDefaults, StoredVersionDecidesTheSteps) {
    struct Case {
        int major, minor, revision;
        bool statusDefaults;   // below 10000: names and colours reset
        bool below12080;       // server timeout 10
        bool below12180;       // duty lists 4 to 6 off
        bool below12200;       // messenger port 0
    };
    for (const Case& c : {Case{12, 20, 0, false, false, false, false},   // current: used as stored
                          Case{12, 12, 0, false, false, true, true},     // 12120: the last two steps
                          Case{12, 30, 0, false, false, false, false},   // a newer program's stamp
                          Case{33, 0, 0, false, false, false, false},    // 33000, beyond 16 bits
                          Case{0, 0, 0, true, true, true, true}}) {       // never stamped: every step
        SCOPED_TRACE(std::to_string(c.major) + "." + std::to_string(c.minor) + "." + std::to_string(c.revision));
        const records::AlldataRecord stored = Stamped(Marked(), c.major, c.minor, c.revision);
        records::AlldataRecord r = stored;
        board::ApplyBoardDefaults(r, true);
        if (!c.statusDefaults && !c.below12080 && !c.below12180) {
            EXPECT_EQ(r, stored);
            continue;
        }
        EXPECT_EQ(r.StatusName[2].get(), c.statusDefaults ? "休暇" : "外出中");
        EXPECT_EQ(r.StatusColour[0], c.statusDefaults ? 0x00FFFF : 0x123456);
        EXPECT_EQ(r.ServerTimeout, c.below12080 ? 10 : 30);
        EXPECT_EQ(r.DutyTitle4.get(), c.below12180 ? "" : "夜間当番");
        EXPECT_EQ(r.FeatureFlag[6], c.below12180 ? 0 : 1);
        EXPECT_EQ(r.IpmsgPort, c.below12200 ? 0 : 2425);
    }
}

TEST(BoardDefaults, OldDailyResetFlagsAreCarriedOver) {
    records::AlldataRecord r = Stamped(Marked(), 9, 99, 0);
    const std::int16_t old[7] = {1, 0, 0, 1, 0, 1, 0};
    for (int i = 0; i < 7; ++i) r.OptionFlag[10 + i] = old[i];
    board::ApplyBoardDefaults(r, true);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(r.StatusResetDaily[i], old[i]) << i;
    EXPECT_EQ(r.StatusResetDaily[9], 0);
    for (int i = 10; i <= 16; ++i) EXPECT_EQ(r.OptionFlag[i], -1) << i;
    EXPECT_EQ(r.OptionFlag[8], -1);
    EXPECT_EQ(r.FeatureFlag[4], 0);   // meeting-room booking off below 12030
}

TEST(BoardDefaults, RosterSwitchBelow12062FollowsTheTimesheetProgram) {
    for (bool offered : {true, false}) {
        records::AlldataRecord r = Stamped(Marked(), 12, 6, 1);
        r.OptionFlag[19] = 1;
        board::ApplyBoardDefaults(r, offered);
        EXPECT_EQ(r.OptionFlag[0], offered ? 1 : 0);
        EXPECT_EQ(r.OptionFlag[19], 0);
    }
}

using SettingsRecordTest = BoardTest;

TEST_F(SettingsRecordTest, LoadedThroughThePathFileWithTheTimesheetProgramLookedForInTheClientFolder) {
    writeAlldata(Stamped(Marked(), 12, 6, 1));
    board::BoardSession s = session();
    s.ReadPersonalSettings({});
    EXPECT_TRUE(s.settingsRead);
    EXPECT_EQ(s.settings.OptionFlag[0], 0);
    testsupport::WriteNativeFile(clientNative("勤務表.exe"), "");
    s.ReadPersonalSettings({});
    EXPECT_EQ(s.settings.OptionFlag[0], 1);
}

TEST_F(SettingsRecordTest, UnreadableRecordAtTheFirstLoadGetsEveryStep) {
    std::filesystem::remove(serverNative("Alldata.tmp"));
    std::filesystem::create_directory(serverNative("Alldata.tmp"));   // a folder where the file should be
    board::BoardSession s = session();
    s.ReadPersonalSettings({});
    EXPECT_FALSE(s.settingsRead);
    EXPECT_EQ(s.settings.SeatCount, 0);
    EXPECT_EQ(s.settings.StatusName[0].get(), "在席");
    EXPECT_EQ(s.settings.FeatureFlag[2], 1);
    EXPECT_EQ(s.settings.ServerTimeout, 10);
}

TEST_F(SettingsRecordTest, RosterCopiesStopAtTheFirstFailure) {
    board::BoardSession s = session();
    s.ReadPersonalSettings({});
    writeClient("Kinmu.tmp", {"old patterns"});
    writeClient("Calen.tmp", {"old calendar"});
    testsupport::WriteNativeFile(serverNative("Calen.tmp"), "new calendar");

    // Kinmu.tmp missing on the server: neither copy is refreshed.
    EXPECT_EQ(s.CopyRosterFilesToClient().error->number(), 53);
    EXPECT_EQ(clientLines("Calen.tmp").front(), "old calendar");

    // A write that fails midway leaves the local copy whole.
    testsupport::WriteNativeFile(serverNative("Kinmu.tmp"), std::string(4096, 'k'));
    {
        FailingWrites failing(100);
        EXPECT_FALSE(s.CopyRosterFilesToClient().ok());
    }
    EXPECT_EQ(clientLines("Kinmu.tmp").front(), "old patterns");

    EXPECT_TRUE(s.CopyRosterFilesToClient().ok());
    EXPECT_EQ(testsupport::ReadNativeFile(clientNative("Kinmu.tmp")), std::string(4096, 'k'));
    EXPECT_EQ(testsupport::ReadNativeFile(clientNative("Calen.tmp")), "new calendar");
}

// The local copies replace a symbolic link out of the program folder instead of writing through
// it into another folder's file.
TEST_F(SettingsRecordTest, RosterCopiesReplaceLinksOutOfTheProgramFolder) {
    board::BoardSession s = session();
    s.ReadPersonalSettings({});
    testsupport::WriteNativeFile(serverNative("Kinmu.tmp"), "new patterns");
    testsupport::WriteNativeFile(serverNative("Calen.tmp"), "new calendar");
    for (const std::string name : {"Kinmu.tmp", "Calen.tmp"}) {
        root.put("elsewhere/" + name, "theirs");
        std::filesystem::remove(clientNative(name));
        std::filesystem::create_symlink(root.nativePath("elsewhere/" + name), clientNative(name));
    }
    EXPECT_TRUE(s.CopyRosterFilesToClient().ok());
    for (auto [name, bytes] : {std::pair<std::string, std::string>{"Kinmu.tmp", "new patterns"}, {"Calen.tmp", "new calendar"}}) {
        EXPECT_FALSE(std::filesystem::is_symlink(clientNative(name))) << name;
        EXPECT_EQ(testsupport::ReadNativeFile(clientNative(name)), bytes);
        EXPECT_EQ(root.bytes("elsewhere/" + name), "theirs");
    }
}

}  // namespace
}  // namespace boardtest
