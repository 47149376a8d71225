// The command lines of the program starts, the first start of the board day and the server test
// file's name.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "board/programs/ProgramStarts.h"
#include "board/startup/EnvironmentCheck.h"
#include "board/programs/ServerSwitch.h"
#include "board/startup/FirstShow.h"
#include "platform/os/files.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

// Fixture alias only: each test gets the BoardTest folders, whose client folder is the prefix of
// every expected command line below.
class ProgramLinesTest : public BoardTest {};

TEST_F(ProgramLinesTest, CommandLinesOfThePrimaryAndTheSecondaryBoard) {
    board::BoardSession primary = session();
    const std::string c = clientFolder();
    // Each line is the client folder, a backslash, the program's file name, a blank and the
    // arguments. The rota number 4 becomes /NO=4, after /WAKE=1.
    EXPECT_EQ(board::DutyRotaStart(primary, 4).line(), c + "\\Warvel.exe /WAKE=1 /NO=4");
    EXPECT_EQ(board::ScheduleStart(primary, 12, "受付").line(), c + "\\Schedule.exe /WAKE=1 /IDX=12 /IDXNAME=受付");
    // The index name loses its slash and double quote, so "a/b\"c" reaches the arguments as "abc".
    EXPECT_EQ(board::ScheduleStart(primary, 3, "a/b\"c").arguments, "/WAKE=1 /IDX=3 /IDXNAME=abc");
    EXPECT_EQ(board::TimesheetStart(primary, 7).line(), c + "\\勤務表.exe /IDX=7");
    EXPECT_EQ(board::SecondaryBoardStart(primary, "C:\\x\\SERVER0001.ini").line(),
              c + "\\Velkor.EXE MAIN /Path=C:\\x\\SERVER0001.ini");

    writeClient("SERVER0002.ini", {serverFolder() + "Zaseki.tmp"});
    const std::string pathFile = c + "\\SERVER0002.ini";
    board::BoardSession secondary = session("MAIN /Path=" + pathFile);
    EXPECT_EQ(board::SatelliteStart(secondary, "Tallomer.exe").arguments, "/WAKE=1 /PATH=" + pathFile);
    EXPECT_EQ(board::MeetingBookingStart(secondary).arguments,
              "/WAKE=1 /IDX=901 /IDXNAME=会議室 /KIND=会議室予約 /PATH=" + pathFile);
}

// A session without a server folder reads the ClientFolder as its server folder: the environment
// check copies and writes there, each name joined with a backslash.
TEST_F(ProgramLinesTest, EnvironmentCheckWithoutAServerFolder) {
    board::BoardSession s = session();
    s.ServerFolder.clear();
    testsupport::WriteNativeFile(clientNative("Kinmu.tmp"), "patterns");
    testsupport::WriteNativeFile(clientNative("Calen.tmp"), "calendar");
    EXPECT_EQ(board::TestServerToClientCopy(s, s.FromClientFolder(s.ServerFolder)), "");
    const core::MessageBoxRequest box = board::EnvironmentCheck(s);
    EXPECT_EQ(box.title, "環境問題無し") << box.prompt;
    EXPECT_EQ(testsupport::ReadNativeFile(clientNative("Kinmu.tmp")), "patterns");
    EXPECT_EQ(testsupport::ReadNativeFile(clientNative("Calen.tmp")), "calendar");
    EXPECT_TRUE(os::ListDir(clientFolder(), "mTestServerWrite*").empty());
}

// A missing updater gives the message of a program that is not there.
TEST_F(ProgramLinesTest, RestartThroughAMissingUpdater) {
    // A value comes back only when the start fails. Its prompt is the one StartFailedRequest gives
    // for the updater's program name.
    const std::optional<core::MessageBoxRequest> failed = board::RestartThroughUpdater(session());
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->prompt, board::StartFailedRequest("行き先.exe").prompt);
    EXPECT_EQ(failed->title, "起動エラー");
}

// The board day begins at 06:00, so both moments are taken six hours back and whole dates are
// compared. For example, 05:59 and 06:00 on 5 May fall on 4 and 5 May, which is a first start.
// 23:00 on 5 May and 05:30 on 6 May both fall on 5 May, which is not. A last start of 0, or the
// same day number a month or a year earlier, is a first start.
TEST(StartOfBoardDay, ComparesTheWholeBoardDaySixHoursBack) {
    struct Case {
        double last, now;
        bool first;
    };
    for (const Case& c : {Case{0, Moment(2026, 5, 5, 9), true}, Case{Moment(2026, 5, 5, 7), Moment(2026, 5, 5, 9), false},
                          Case{Moment(2026, 5, 5, 23), Moment(2026, 5, 6, 5, 30), false},
                          Case{Moment(2026, 5, 5, 5, 59), Moment(2026, 5, 5, 6, 0), true},
                          Case{Moment(2026, 4, 5, 9), Moment(2026, 5, 5, 9), true},
                          Case{Moment(2025, 5, 5, 9), Moment(2026, 5, 5, 9), true}}) {
        SCOPED_TRACE(text::FormatDateTime(c.last) + " -> " + text::FormatDateTime(c.now));
        EXPECT_EQ(board::FirstStartOfBoardDay(c.last, c.now), c.first);
    }
}

// Fifty names must all be mTestServerWrite followed by 001 to 100. The pattern allows 000, so it
// is excluded separately. More than ten distinct names show that the number changes between calls.
TEST(ServerTestFile, NamesVaryWithinTheirPattern) {
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) {
        const std::string name = board::ServerTestFileName();
        EXPECT_TRUE(std::regex_match(name, std::regex("mTestServerWrite(0\\d\\d|100)\\.ini"))) << name;
        EXPECT_NE(name, "mTestServerWrite000.ini");
        names.insert(name);
    }
    EXPECT_GT(names.size(), 10u);
}

}  // namespace
}  // namespace boardtest
