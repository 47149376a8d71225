// The presence agent: its readers, the board's presence in this session, the planned-return check
// and the gone-home write.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "client/launcher/Presence.h"
#include "client/launcher/StartUp.h"
#include "launcher_fixture.h"
#include "platform/os/shell.h"
#include "platform/text/cp932.h"
#include "tests/support/faults.h"

namespace {

using launcher::ReturnCheck;
using Outcome = launcher::ReturnCheck::Outcome;
using launcher::GoneHomeMode;

class Presence : public ::testing::Test, public launchertest::LauncherFolders {
protected:
    // The reads run in this order because ReadLocalSettings falls back to the settings record's
    // OptionFlag[9] when the local file has no [WinEnd] key, as the first test shows. The settings
    // record must therefore be loaded before the local files are read.
    Presence() {
        s = session();
        launcher::ReadServerFolders(*s);
        launcher::ReadSettingsRecord(*s);
        launcher::ReadLocalSettings(*s, launcher::LocalFiles::Both);
    }
    // The own seat's status; set at setTime (hour × 100 + minute) on 13 May, or never (0).
    void setSeat(std::int16_t code, const std::string& text, std::int16_t setTime = 0) {
        // Seat 5 is the fixture's own seat (OwnSeat reads 5 below). StatusDay 13 makes the board
        // day 13 May. SetDate is month × 100 + day, so 5 × 100 + 13 = 513.
        records::ZasekiRecord z = records::BlankZasekiRecord(5);
        z.StatusCode = code;
        z.Destination.set(text);
        z.StatusDay = 13;
        // With setTime 0 the set date and time stay as the blank record has them, so the check has
        // no set moment to judge a wrap into the next day.
        if (setTime != 0) {
            z.SetDate = 513;
            z.SetTime = setTime;
        }
        server.write(5, z);
    }
    // Reads seat 5 back from the server, so assertions see what CheckPlannedReturn or SetGoneHome
    // actually wrote.
    records::ZasekiRecord seat() const { return server.read<records::ZasekiRecord>(5); }
    std::unique_ptr<launcher::LauncherSession> s;
    // Answers for message boxes: a test registers a prompt and its answer before calling code that
    // shows that box.
    testsupport::ScriptedBoxes boxes;
};

TEST_F(Presence, ReadersTakeIdentityAndKeys) {
    EXPECT_EQ(s->UserName, "山田");
    EXPECT_EQ(s->OwnSeat, 5);
    EXPECT_EQ(s->local.Jyocyu, 1);
    EXPECT_EQ(s->local.WinEnd, 1);
    EXPECT_EQ(s->ServerFolder, server.data.win() + "\\");
    // Without [WinEnd] the settings record's OptionFlag[9] decides.
    client().put("個人情報.ini", testsupport::CrLfLines({"[JYOCYU]0"}));
    s->settings.OptionFlag[9] = 0;
    launcher::ReadLocalSettings(*s, launcher::LocalFiles::Both);
    EXPECT_EQ(s->local.WinEnd, 0);
    EXPECT_EQ(s->local.Jyocyu, 0);
    // No identity file: seat -1.
    client().put("個人名称.ini", "");
    launcher::ReadLocalSettings(*s, launcher::LocalFiles::Identity);
    EXPECT_EQ(s->OwnSeat, -1);
    EXPECT_EQ(s->UserName, "");
}

// The default read into FeatureFlag[11] is 60, which the test's name reads as an hour.
TEST_F(Presence, MemoPollingDefaultsToAnHour) { EXPECT_EQ(s->settings.FeatureFlag[11], 60); }

// IsMainProgramRunning looks through log.running as (pid, path) pairs. A lower-case path ending in
// velkor.exe counts, as does an upper-case Quorvane.EXE, and so does a longer name that contains
// Velkor.exe. Tirrow.exe, the launcher's own program name, does not count, and neither does an
// empty list.
TEST_F(Presence, BoardRunningInThisSession) {
    EXPECT_FALSE(launcher::IsMainProgramRunning(*s));
    log.running = {{10, "/usr/bin/bash"}, {11, "/home/u/Ombrel/velkor.exe"}};
    EXPECT_TRUE(launcher::IsMainProgramRunning(*s));
    log.running = {{12, "Quorvane.EXE"}};
    EXPECT_TRUE(launcher::IsMainProgramRunning(*s));
    log.running = {{13, "Velkor.exe.bak"}};
    EXPECT_TRUE(launcher::IsMainProgramRunning(*s));   // the name inside a longer one counts, as it always did
    log.running = {{14, "Tirrow.exe"}};
    EXPECT_FALSE(launcher::IsMainProgramRunning(*s));
}

// Through the system's process list: a board started in this session (a stand-in program file
// named Velkor.exe) counts as running while it runs.
TEST_F(Presence, BoardProcessOfThisSessionCounts) {
    // This session is built on SystemDesktop() instead of the test log, so IsMainProgramRunning
    // consults the real process list. "Tirrow.exe" is passed as the launcher's own program name.
    launcher::LauncherSession system(client().win(), "MAIN", "Tirrow.exe", launcher::SystemDesktop());
    const std::string board = client().nativePath("Velkor.exe");
    // The program is copied under the board's file name so the process list shows a path ending in
    // Velkor.exe. owner_all makes the copy executable.
    std::filesystem::copy_file("/bin/sleep", board);
    std::filesystem::permissions(board, std::filesystem::perms::owner_all);
    // The argument keeps the process alive far longer than the polling below needs.
    const int pid = os::StartProgram({board, "30"});
    ASSERT_GT(pid, 0);
    bool running = false;
    // The process may not be listed at once, so the loop polls up to 200 times with 10 ms sleeps,
    // about two seconds, and stops at the first sighting.
    for (int i = 0; i < 200 && !running; ++i) {
        running = launcher::IsMainProgramRunning(system);
        if (!running) usleep(10000);
    }
    // The kill comes before the assertion so a failed expectation never leaves the process behind.
    // The wait's result is discarded.
    kill(pid, SIGKILL);
    static_cast<void>(os::WaitProgramEnd(pid, 5000));   // cleanup: a killed stand-in ends
    EXPECT_TRUE(running);
}

// Each case writes the seat, sets which programs run, and calls CheckPlannedReturn at the case's
// hour and minute on the case's May day.
TEST_F(Presence, PlannedReturnCheck) {
    // setTime 0 leaves the set moment blank. day defaults to 13, the board day that setSeat
    // writes.
    struct Case {
        const char* what;
        std::int16_t code;
        std::string text;
        int hour, minute;
        bool boardRunning;
        Outcome outcome;
        std::int16_t setTime = 0;
        int day = 13;
    };
    // "～１２：３０" is a planned return at 12:30: at 12:29 the check waits, and from 12:30 on it sets
    // the seat present. 25:00 at 23:00 is read as tomorrow. For 01:00 set at 23:00, the check
    // still waits at 23:30 the same day and sets present at 01:00 on day 14. Status 1, or a text
    // with no time, stops the check. A running board keeps it waiting even after the time has
    // passed.
    for (const Case& c : std::initializer_list<Case>{
             {"a minute ahead", 4, "～１２：３０　会議", 12, 29, false, Outcome::Waiting},
             {"the minute come", 4, "～１２：３０　会議", 12, 30, false, Outcome::SetPresent},
             {"passed", 4, "～１２：３０　会議", 15, 0, false, Outcome::SetPresent},
             {"25:00 is tomorrow", 4, "～２５：００　出張", 23, 0, false, Outcome::Waiting},
             {"01:00 set at 23:00 is tomorrow", 4, "～０１：００　出張", 23, 30, false, Outcome::Waiting, 2300},
             {"01:00 set at 23:00, the next day", 4, "～０１：００　出張", 1, 0, false, Outcome::SetPresent, 2300, 14},
             {"present", 1, "～１２：３０　在席", 15, 0, false, Outcome::Stopped},
             {"no planned time", 4, "会議中", 15, 0, false, Outcome::Stopped},
             {"the board runs", 4, "～１２：３０　会議", 15, 0, true, Outcome::Waiting},
         }) {
        // log.running is cleared on every case so a board listed for an earlier case does not
        // carry over.
        setSeat(c.code, c.text, c.setTime);
        log.running.clear();
        if (c.boardRunning) log.running.push_back({99, "Velkor.exe"});
        testsupport::ScriptedBoxes answers;
        // Only cases expected to reach the question register a Yes. Each case gets a fresh answers
        // object, so an unused answer cannot leak into the next case.
        if (c.outcome == Outcome::SetPresent) answers.answer("予定の時刻を経過しています", core::vbYes);
        const ReturnCheck check = launcher::CheckPlannedReturn(*s, testsupport::At(2024, 5, c.day, c.hour, c.minute));
        EXPECT_EQ(check.outcome, c.outcome) << c.what;
        // Setting the seat present writes status 1, the text 在席 and the own seat 5 as setter.
        if (c.outcome == Outcome::SetPresent) {
            EXPECT_EQ(seat().StatusCode, 1) << c.what;
            EXPECT_EQ(seat().Destination.get(), "在席") << c.what;
            EXPECT_EQ(seat().SetterSeat, 5) << c.what;
        }
    }
}

// Answering No gives Declined and leaves status 4, and the launcher window is brought to the front
// once. The 22 blanks after the status text are the padding Destination.set leaves in the field;
// the question shows that padding untrimmed.
TEST_F(Presence, DeclinedReturnLeavesTheSeat) {
    setSeat(4, "～１２：３０　会議");
    boxes.answer("山田さん\r\n\r\n予定の時刻を経過しています\r\n～１２：３０　会議" + std::string(22, ' ') +
                     "\r\n\r\n在席にしますか？",
                 core::vbNo);
    EXPECT_EQ(launcher::CheckPlannedReturn(*s, testsupport::At(2024, 5, 13, 12, 31)).outcome, Outcome::Declined);
    EXPECT_EQ(seat().StatusCode, 4);
    EXPECT_EQ(log.fronted, std::vector<std::string>{s->LauncherTitle});
}

// The question shows the status text as stored up to its first NUL, blanks and all, as the board
// shows it.
TEST_F(Presence, QuestionShowsTheStatusTextUpToItsNulUntrimmed) {
    // setRaw stores the bytes as given: text with two trailing blanks, a NUL, then more text. The
    // expected prompt keeps the two blanks and stops at the NUL.
    records::ZasekiRecord z = records::BlankZasekiRecord(5);
    z.StatusCode = 4;
    z.Destination.setRaw(text::Cp932Encode("～１２：３０　会議  ") + '\0' + text::Cp932Encode("外出"));
    server.write(5, z);
    boxes.answer("山田さん\r\n\r\n予定の時刻を経過しています\r\n～１２：３０　会議  \r\n\r\n在席にしますか？", core::vbNo);
    EXPECT_EQ(launcher::CheckPlannedReturn(*s, testsupport::At(2024, 5, 13, 12, 31)).outcome, Outcome::Declined);
}

// The launcher's 在席 sets the status, its text, the board day and the setter; the set date and time
// stay as they were written. At one in the morning the board day is still the day before.
TEST_F(Presence, PresentFromTheLauncherKeepsTheSetMoment) {
    // The seat was set at 23:00 on board day 13, and the check runs at 01:00 on 15 May. The
    // expected board day is 14, not 15, because 01:00 still belongs to the day before. The
    // expected record starts as a copy of the stored one, so SetDate 513 and SetTime 2300 must
    // survive.
    setSeat(4, "～０１：００　出張", 2300);
    records::ZasekiRecord expected = seat();
    expected.StatusCode = 1;
    expected.Destination.set("在席");
    expected.StatusDay = 14;
    expected.SetterSeat = 5;
    boxes.answer("予定の時刻を経過しています", core::vbYes);
    EXPECT_EQ(launcher::CheckPlannedReturn(*s, testsupport::At(2024, 5, 15, 1, 0)).outcome, Outcome::SetPresent);
    // Comparing the encoded bytes means every field outside the four changed ones must stay byte
    // for byte.
    EXPECT_EQ(seat().encode(), expected.encode());
}

// With OwnSeat -1, neither check touches the seat. The check stops even though 12:30 has long
// passed at 15:00, and the gone-home write reports nothing written.
TEST_F(Presence, NoIdentityChecksNothing) {
    s->OwnSeat = -1;
    setSeat(4, "～１２：３０　会議");
    EXPECT_EQ(launcher::CheckPlannedReturn(*s, testsupport::At(2024, 5, 13, 15, 0)).outcome, Outcome::Stopped);
    EXPECT_FALSE(launcher::SetGoneHome(*s, GoneHomeMode::WithoutAsking, testsupport::At(2024, 5, 13, 18, 0)).written);
}

TEST_F(Presence, AFailedWriteGivesTheFailureBox) {
    setSeat(4, "～１２：３０　会議");
    boxes.answer("予定の時刻を経過しています", core::vbYes);
    // AfterCalls{0} makes every write fail from the first call on while the fault object lives, so
    // the present write fails. The resulting box's prompt and title come back in check.failure.
    testsupport::IoFault fault(testsupport::Io::Write, testsupport::AfterCalls{0}, EACCES);
    const ReturnCheck check = launcher::CheckPlannedReturn(*s, testsupport::At(2024, 5, 13, 12, 30));
    ASSERT_EQ(check.outcome, Outcome::Failed);
    EXPECT_EQ(check.failure->prompt, "書き込み失敗しました。（70）\r\n終了します。");
    EXPECT_EQ(check.failure->title, "tmrZaisekiChk オープンエラー");
}

// Without a reservation, going home writes status 3 and 帰宅, and it moves StatusDay from 13 to the
// current day, 14.
TEST_F(Presence, GoneHomeWritesTheReservationOrGoneHome) {
    setSeat(4, "会議");
    ASSERT_TRUE(launcher::SetGoneHome(*s, GoneHomeMode::WithoutAsking, testsupport::At(2024, 5, 14, 19, 0)).written);
    EXPECT_EQ(seat().StatusCode, 3);
    EXPECT_EQ(seat().Destination.get(), "帰宅");
    EXPECT_EQ(seat().StatusDay, 14);
    // A going-home reservation: its status and text, the day kept.
    setSeat(4, "会議");
    // With Yoyak1 and Yoyak2 set, the reserved status and text are written instead, and StatusDay
    // keeps its 13.
    s->local.Yoyak1 = 4;
    s->local.Yoyak2 = "明日は出張";
    ASSERT_TRUE(launcher::SetGoneHome(*s, GoneHomeMode::WithoutAsking, testsupport::At(2024, 5, 14, 19, 0)).written);
    EXPECT_EQ(seat().StatusCode, 4);
    EXPECT_EQ(seat().Destination.get(), "明日は出張");
    EXPECT_EQ(seat().StatusDay, 13);
    // Mode 1 asks (system-modal) and writes nothing on No.
    setSeat(4, "会議");
    // In Ask mode a No answer writes nothing and leaves status 4. The question built for the user
    // is system-modal.
    boxes.answer("山田さん\r\n\r\nおつかれさまでした\r\n帰宅にしますか？", core::vbNo);
    EXPECT_FALSE(launcher::SetGoneHome(*s, GoneHomeMode::Ask, testsupport::At(2024, 5, 14, 19, 0)).written);
    EXPECT_EQ(seat().StatusCode, 4);
    EXPECT_TRUE(launcher::GoneHomeQuestion("山田").systemModal());
}

// AsksGoneHome reads the record's per-status StatusAskGoHome flags; setting index 9 turns on the
// question for code 7. Codes 0 and 11 stay false even after that flag is set.
TEST_F(Presence, StatusesThatAskAboutGoingHome) {
    records::AlldataRecord r = CurrentRecord();
    EXPECT_FALSE(launcher::AsksGoneHome(r, 3));   // gone home never asks by default
    r.StatusAskGoHome[9] = 1;                     // code 7 is the tenth status
    EXPECT_TRUE(launcher::AsksGoneHome(r, 7));
    EXPECT_FALSE(launcher::AsksGoneHome(r, 0));
    EXPECT_FALSE(launcher::AsksGoneHome(r, 11));
}

// CheckUpdateStamps reads 更新日付.ini in the folder it is given. It returns true only when two stamp
// lines fall on one calendar day: 23:59:59 and 00:00:01 of the next day are two seconds apart and
// still give false. A blank second line or a single line also gives false.
TEST(UpdateStamps, SameCalendarDay) {
    struct Case {
        std::string content;
        bool same;
    };
    for (const Case& c : std::initializer_list<Case>{
             {testsupport::CrLfLines({"2024/05/13 08:00:00", "2024/05/13 23:59:59"}), true},
             {testsupport::CrLfLines({"2024/05/13 23:59:59", "2024/05/14 00:00:01"}), false},
             {testsupport::CrLfLines({"2024/05/13 08:00:00", " "}), false},   // as the updater writes a new file
             {testsupport::CrLfLines({"2024/05/13 08:00:00"}), false},
         }) {
        testsupport::TempDir dir;
        testsupport::ScopedConfig config(dir);
        dir.put("更新日付.ini", c.content);
        EXPECT_EQ(launcher::CheckUpdateStamps(dir.win()), c.same) << c.content;
    }
    // A folder with no stamp file gives false.
    testsupport::TempDir empty;
    testsupport::ScopedConfig config(empty);
    EXPECT_FALSE(launcher::CheckUpdateStamps(empty.win()));
}

}  // namespace
