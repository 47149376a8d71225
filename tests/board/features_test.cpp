// What the board offers by the program files and folders present: duty lists, memo and schedule
// functions, the plan list, the notice page address and the caption.
#include <gtest/gtest.h>

#include "board/BoardFeatures.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

class FeaturesTest : public BoardTest {
public:
    // Builds a new session on each call, so every check sees the files as the test wrote them just
    // before. The personal settings are read with an empty argument before any feature check looks
    // at them.
    board::BoardSession read(const std::string& commandLine = "MAIN") {
        board::BoardSession s = session(commandLine);
        s.ReadPersonalSettings({});
        return s;
    }
    // An empty file of that name in the client folder is enough for the checks below to count the
    // program as present. serverFolderNamed likewise only creates the folder.
    void program(const std::string& name) { testsupport::WriteNativeFile(clientNative(name), ""); }
    void serverFolderNamed(const std::string& name) { std::filesystem::create_directory(serverNative(name)); }
};

TEST_F(FeaturesTest, DutyListShowsOnlyForFlagOne) {
    records::AlldataRecord r = CurrentRecord();
    r.OptionFlag[5] = 1;     // list 1 on
    r.OptionFlag[7] = -1;    // list 2 "not in use"
    r.OptionFlag[19] = 0;    // list 3 off
    r.FeatureFlag[6] = 1;    // list 4 on
    // The spaces around the title are trimmed on the way to DutyListTitle, as the last expectation
    // shows.
    r.DutyTitle1.set(" 本日の当番 ");
    writeAlldata(r);

    // Without the rota editor no list is shown.
    board::BoardSession without = read();
    board::ApplyProgramFiles(without);
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(board::DutyListShown(without.settings, k)) << k;
    // Without the rota editor, ApplyProgramFiles also rewrites list 2's -1 to 0 in the settings,
    // so the stored flag changes, not only what is shown.
    EXPECT_EQ(without.settings.OptionFlag[7], 0);

    program("Warvel.exe");
    board::BoardSession with = read();
    board::ApplyProgramFiles(with);
    // With the editor present, only the value 1 shows a list: -1 for list 2 and 0 for list 3 both
    // leave it hidden.
    EXPECT_TRUE(board::DutyListShown(with.settings, 1));
    EXPECT_FALSE(board::DutyListShown(with.settings, 2));
    EXPECT_FALSE(board::DutyListShown(with.settings, 3));
    EXPECT_TRUE(board::DutyListShown(with.settings, 4));
    EXPECT_EQ(board::DutyListTitle(with.settings, 1), "本日の当番");
}

TEST_F(FeaturesTest, PlanListNeedsTheRosterFeatureAndTheTimesheetProgram) {
    struct Case {
        std::int16_t roster;
        bool timesheet;
        std::int16_t planList;
    };
    // The plan list is -1 only when the roster flag is 1 and the timesheet program is present.
    // Either one missing gives 0.
    for (const Case& c : {Case{1, true, -1}, Case{1, false, 0}, Case{0, true, 0}}) {
        records::AlldataRecord r = CurrentRecord();
        r.OptionFlag[0] = c.roster;
        writeAlldata(r);
        // The loop's cases share the fixture's folders, so a program file left by an earlier pass
        // is removed here.
        if (c.timesheet) program("勤務表.exe");
        else removeClient("勤務表.exe");
        board::BoardSession s = read();
        board::ApplyProgramFiles(s);
        EXPECT_EQ(s.PlanListInUse, c.planList) << c.roster << c.timesheet;
    }
}

TEST_F(FeaturesTest, MemoFunctionNeedsTheReaderAndTheMemoFolder) {
    records::AlldataRecord r = CurrentRecord();
    r.FeatureFlag[2] = 1;
    writeAlldata(r);
    board::BoardSession noReader = read();
    // Without the reader program, the item is hidden and FeatureFlag[2] is cleared in the
    // session's settings.
    EXPECT_EQ(board::CheckMemoFeature(noReader), board::MemoItem::Hide);
    EXPECT_EQ(noReader.settings.FeatureFlag[2], 0);

    program("MEMO.exe");
    serverFolderNamed("Memo");
    board::BoardSession registered = read();
    // With the reader and the Memo folder present, the own seat decides: a registered seat such as
    // 5 shows the item, while -1 hides it.
    registered.identity.OwnSeat = 5;
    EXPECT_EQ(board::CheckMemoFeature(registered), board::MemoItem::Show);
    EXPECT_EQ(registered.settings.FeatureFlag[2], 1);

    board::BoardSession unregistered = read();
    unregistered.identity.OwnSeat = -1;
    EXPECT_EQ(board::CheckMemoFeature(unregistered), board::MemoItem::Hide);

    // A secondary board, started with /Path naming a SERVER0001.ini in the client folder, keeps
    // the item as it is even with no own seat.
    writeClient("SERVER0001.ini", {serverFolder() + "Zaseki.tmp"});
    board::BoardSession secondary = read("MAIN /Path=" + clientFolder() + "\\SERVER0001.ini");
    secondary.identity.OwnSeat = -1;
    EXPECT_EQ(board::CheckMemoFeature(secondary), board::MemoItem::Keep);
}

TEST_F(FeaturesTest, ScheduleFunctionAndMeetingRoomBooking) {
    records::AlldataRecord r = CurrentRecord();
    r.FeatureFlag[3] = 1;
    r.FeatureFlag[4] = 1;
    r.FeatureFlag[5] = 1;
    writeAlldata(r);

    board::BoardSession without = read();
    // Without the schedule program and its folder, all three flags count as off and FeatureFlag[5]
    // is cleared. With both present, booking also shows at the top level.
    board::ScheduleItems off = board::CheckScheduleFeature(without);
    EXPECT_TRUE(off.hideSchedule);
    EXPECT_TRUE(off.disableMeetingBooking);
    EXPECT_FALSE(off.showMeetingBookingTopLevel);
    EXPECT_EQ(without.settings.FeatureFlag[5], 0);

    program("Schedule.exe");
    serverFolderNamed("Schedule");
    board::BoardSession with = read();
    board::ScheduleItems on = board::CheckScheduleFeature(with);
    EXPECT_FALSE(on.hideSchedule);
    EXPECT_FALSE(on.disableMeetingBooking);
    EXPECT_TRUE(on.showMeetingBookingTopLevel);
}

// Only a drive-letter address moves, and only to the drive letter of a server folder on one.
TEST_F(FeaturesTest, SecondaryBoardTakesNoticePagesToItsServersDrive) {
    struct Case {
        std::string stored, serverData, shown;
    };
    // Worked case: D:\web\renraku.htm with the server data on F:\DATA becomes F:\web\renraku.htm.
    // Only the letter changes and the rest of the path is kept.
    for (const Case& c : {Case{"D:\\web\\renraku.htm", "F:\\DATA\\Zaseki.tmp", "F:\\web\\renraku.htm"},
                          Case{"\\\\fs01\\web\\renraku.htm", "F:\\DATA\\Zaseki.tmp", "\\\\fs01\\web\\renraku.htm"},
                          Case{"http://intra/x", "F:\\DATA\\Zaseki.tmp", "http://intra/x"},
                          Case{"file:///D:/web/x.htm", "F:\\DATA\\Zaseki.tmp", "file:///D:/web/x.htm"},
                          Case{"D:\\web\\renraku.htm", "\\\\fs02\\DATA\\Zaseki.tmp", "D:\\web\\renraku.htm"},
                          Case{"", "F:\\DATA\\Zaseki.tmp", ""}}) {
        records::AlldataRecord r = CurrentRecord();
        r.NoticeAddress.set(c.stored);
        writeAlldata(r);
        writeClient("SERVER0001.ini", {c.serverData});
        // The secondary server's record is read from the ClientFolder's view of its drive: here the
        // test gives the record held in memory directly.
        board::BoardSession s = read("MAIN /Path=" + clientFolder() + "\\SERVER0001.ini");
        s.settings = r;
        board::ApplyNoticeAddress(s);
        EXPECT_EQ(s.settings.NoticeAddress.get(), c.shown) << c.stored << " / " << c.serverData;
    }
}

TEST_F(FeaturesTest, Caption) {
    records::AlldataRecord r = CurrentRecord();
    r.TitleName[0].set("株式会社オンブレル本社工場第一製造部");
    writeAlldata(r);
    // The long first title appears shortened in the caption, followed by the section name and the
    // program name.
    EXPECT_EQ(board::BoardCaption(read()), "株式会社オンブレル本社工場第一 総務課 Ombrel");

    writeClient("SERVER0001.ini", {serverFolder() + "Zaseki.tmp"});
    // Only a secondary board adds the server record's version, two digits each: 9 and 5 are shown
    // as Ver.09.05.
    r.VersionMajor = 9;
    r.VersionMinor = 5;
    writeAlldata(r);
    EXPECT_EQ(board::BoardCaption(read("MAIN /Path=" + clientFolder() + "\\SERVER0001.ini")),
              "株式会社オンブレル本社工場第一 総務課 Ombrel  サーバ：Ver.09.05");
}

}  // namespace
}  // namespace boardtest
