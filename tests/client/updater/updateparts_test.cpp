// The update: when it runs, what each part copies or deletes, 更新日付.ini after a complete update,
// a part whose program cannot be written, a failed copy, and Set1.ini by its time.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/text/dates.h"
#include "shared/client/ClientFiles.h"
#include "tests/client/updater/updater_fixture.h"
#include "tests/os/standins/standins.h"
#include "tests/support/faults.h"

namespace {

using namespace updater;
using updatertest::UpdaterTest;
namespace fs = std::filesystem;

// A started stand-in killed and reaped when the scope ends, however the test ends.
class ScopedChild {
public:
    // The child is owned from the moment the fork succeeds.
    explicit ScopedChild(pid_t pid) : pid_(pid) {}
    ~ScopedChild() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    // Copying is deleted so that kill and waitpid run once per child.
    ScopedChild(const ScopedChild&) = delete;
    ScopedChild& operator=(const ScopedChild&) = delete;

private:
    pid_t pid_;
};

// Without 更新日付.ini the update runs in full and the launcher is started.
TEST_F(UpdaterTest, MissingStampFileUpdatesAndWritesIt) {
    client.put("勤務表.exe", "old timesheet");
    client.put("Gantrel.exe", "old");
    client.put("Kinmu.tmp", "local");
    client.put("MEMO.EXE", "local memo");
    client.put("kindat.tmp", "scratch");
    client.put("DAMMY.ini", "x");
    EXPECT_EQ(Run(), Outcome::LauncherStarted);

    // Each SETUP part is copied. Velkor.EXE in SETUP arrives as Velkor.exe, so the client name
    // need not match the SETUP name's case.
    EXPECT_EQ(client.bytes("Tirrow.EXE"), "Tirrow.EXE image");
    EXPECT_EQ(client.bytes("Velkor.exe"), "Velkor.EXE image");
    EXPECT_EQ(client.bytes("Lumbrisk.ini"), "launcher settings");
    EXPECT_EQ(client.bytes("Lumbrisk.ico"), "icon");
    EXPECT_FALSE(client.exists("行き先.exe"));          // never replaces itself
    EXPECT_EQ(client.bytes("MEMO.EXE"), "local memo");  // SETUP has none: kept
    // SETUP without the timesheet program: it leaves the PC with what goes with it.
    for (std::string_view gone : {"勤務表.exe", "Gantrel.exe", "Kinmu.tmp", "kindat.tmp", "DAMMY.ini"})
        EXPECT_FALSE(client.exists(gone)) << gone;
    EXPECT_EQ(client.bytes("更新日付.ini"), std::string(BoardImageStamp) + "\r\n \r\n");
    // The launcher is started exactly once, with LauncherLine, and no message box is shown.
    EXPECT_EQ(starts, std::vector<std::string>{LauncherLine()});
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(UpdaterTest, UpToDateClientCopiesNothing) {
    UpToDate();
    // A board carrying our version counts as current, so it is not copied again.
    client.put("Velkor.exe", updatertest::ProgramImage());  // our version
    client.put("Tool.exe", "#!/bin/sh\n");                  // no version
    client.put("setup.exe", updatertest::OtherVersionImage());
    const auto before = client.snapshot();
    EXPECT_EQ(Run(), Outcome::LauncherStarted);
    // The snapshots show identical bytes, so nothing was copied, deleted or rewritten, including
    // the unversioned Tool.exe and setup.exe of another version.
    EXPECT_TRUE(testsupport::SameBytes(before, client.snapshot()));
    EXPECT_EQ(starts, std::vector<std::string>{LauncherLine()});
}

TEST_F(UpdaterTest, ProgramOfAnotherVersionOrAnotherStampUpdates) {
    UpToDate();
    // The stamps already match, so a program of another version alone is enough to start an
    // update.
    client.put("Warvel.exe", updatertest::OtherVersionImage());
    EXPECT_EQ(Run(), Outcome::LauncherStarted);
    EXPECT_FALSE(client.exists("Warvel.exe"));  // SETUP has no rota editor any more
    EXPECT_EQ(client.bytes("Velkor.exe"), "Velkor.EXE image");
    EXPECT_EQ(client.bytes("更新日付.ini"),
              std::string(BoardImageStamp) + "\r\n2024/04/30 08:00:00\r\n");  // line 2 kept

    os::SetFileDateTime(setup.win("Velkor.EXE"), BoardImageTime + 1);
    client.put("Velkor.exe", "installed");
    EXPECT_EQ(Run(), Outcome::LauncherStarted);
    EXPECT_EQ(client.bytes("Velkor.exe"), "Velkor.EXE image");
    EXPECT_EQ(client.bytes("更新日付.ini"), "2024/05/02 12:00:00\r\n2024/04/30 08:00:00\r\n");
}

TEST_F(UpdaterTest, StampFileOfOneLineUpdatesWithABlankSecondLine) {
    // A one-line stamp file has no second line, so it does not count as up to date and the update
    // runs.
    client.put("更新日付.ini", std::string(BoardImageStamp) + "\r\n");
    EXPECT_EQ(Run(), Outcome::LauncherStarted);
    EXPECT_EQ(client.bytes("Velkor.exe"), "Velkor.EXE image");
    EXPECT_EQ(client.bytes("更新日付.ini"), std::string(BoardImageStamp) + "\r\n \r\n");
}

TEST_F(UpdaterTest, ProgramThatCannotBeWrittenIsSkippedAndTheNextStartUpdatesAgain) {
    client.put("Velkor.exe", "running board");
    // Removing every write bit makes the board's own file impossible to replace.
    fs::permissions(client.nativePath("Velkor.exe"),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(Run(), Outcome::LauncherStarted);
    EXPECT_EQ(client.bytes("Velkor.exe"), "running board");
    // Velkor.exe keeps its old bytes and the run goes on with the other parts.
    EXPECT_EQ(client.bytes("Tirrow.EXE"), "Tirrow.EXE image");  // the other parts go on
    // 更新日付.ini is not written after an incomplete update, so the next start finds no stamps and
    // updates again. No box is shown and the launcher is still started once.
    EXPECT_FALSE(client.exists("更新日付.ini"));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(UpdaterTest, RunningBoardIsSkipped) {
    standins::Install(OMBREL_STANDIN_RECORDER, client.nativePath("Velkor.exe"));
    const std::string before = client.bytes("Velkor.exe");
    const std::string record = pc.root().nativePath("board.txt");
    standins::ScopedEnv out("OMBREL_STANDIN_RECORD", record);
    // The board runs far longer than any run of the test, however slow the machine; it is ended
    // when the test ends.
    standins::ScopedEnv sleep("OMBREL_TEST_SLEEP_MS", "60000");
    const pid_t board = fork();
    if (board == 0) {
        // The child becomes the board, running with argument MAIN.
        execl(client.nativePath("Velkor.exe").c_str(), "Velkor.exe", "MAIN", nullptr);
        // If execl fails, the child must leave at once rather than go on running the test's code.
        _exit(127);
    }
    ASSERT_GT(board, 0);
    // The guard is set up right after the fork succeeds, so any later failed assertion still kills
    // and reaps the board.
    const ScopedChild boardRuns(board);
    // Waiting for "arg=MAIN" makes sure the board is already running before the update starts.
    ASSERT_TRUE(standins::WaitForLine(record, "arg=MAIN"));
    EXPECT_EQ(Run(), Outcome::LauncherStarted);
    // The running board is left as it was, and with one part skipped no stamp file is written.
    EXPECT_EQ(client.bytes("Velkor.exe"), before);
    EXPECT_FALSE(client.exists("更新日付.ini"));
}

TEST_F(UpdaterTest, TimesheetGroupComesWithItsDataAndPrograms) {
    setup.put("勤務表.exe", "timesheet");
    setup.put("MASTER.xls", "template");
    setup.put("Gantrel.exe", "group summary");
    setup.put("MEMO.EXE", "memo reader");
    setup.put("Lendrick.exe", "loans");
    client.put("Tallomer.exe", "old viewer");
    EXPECT_EQ(Run(), Outcome::LauncherStarted);
    // With the timesheet program in SETUP, its group comes along. Kinmu.tmp and Calen.tmp come
    // with bytes "kinmu" and "calen", which are not among the SETUP files put here.
    for (auto [file, bytes] : {std::pair<std::string_view, std::string_view>{"勤務表.exe", "timesheet"},
                               {"Kinmu.tmp", "kinmu"},
                               {"Calen.tmp", "calen"},
                               {"MASTER.xls", "template"},
                               {"Gantrel.exe", "group summary"},
                               {"MEMO.EXE", "memo reader"},
                               {"Lendrick.exe", "loans"}})
        EXPECT_EQ(client.bytes(file), bytes) << file;
    // A program that SETUP no longer holds is deleted from the client.
    EXPECT_FALSE(client.exists("Tallomer.exe"));
    EXPECT_TRUE(client.exists("更新日付.ini"));
}

TEST_F(UpdaterTest, MissingLauncherSettingsEndWithTheLongCopyMessage) {
    fs::remove(setup.nativePath("Lumbrisk.ini"));
    // The answer is set in advance, so the message box returns vbOK without anyone pressing it.
    boxes.answer("ファイルのコピーに失敗しました", core::vbOK);
    EXPECT_EQ(Run(), Outcome::CopyFailed);
    // Item 2 of the message names, in full, the source that failed to copy, indented by a
    // full-width space. Here that source is the missing SETUP\Lumbrisk.ini.
    EXPECT_EQ(boxes.shown().back().prompt,
              "ファイルのコピーに失敗しました\r\n以下を確認下さい\r\n1.ディスクの空き容量を確認下さい\r\n"
              "2.以下のファイルがあるか確認下さい\r\n　" +
                  pc.root().win() +
                  "\\SETUP\\Lumbrisk.ini\r\n3.OmbrelのEXEが起動中でないか確認下さい\r\n"
                  "4.上記２のＥＸＥを、自ＰＣのOmbrelフォルダにコピーできるか確認下さい\r\n"
                  "　サーバからＥＸＥをコピーする際にエラーになっている可能性があります");
    EXPECT_EQ(boxes.shown().back().title, "エラー");
    EXPECT_EQ(boxes.shown().back().style, core::vbCritical);
    // After a copy failure the launcher is not started and no stamp file is written.
    EXPECT_TRUE(starts.empty());
    EXPECT_FALSE(client.exists("更新日付.ini"));
}

TEST_F(UpdaterTest, CopyFailingHalfWayLeavesTheOldProgram) {
    client.put("Lumbrisk.ini", "mine");
    client.put("Lumbrisk.ico", "mine");
    client.put("Tirrow.EXE", "old launcher");
    client.put("Velkor.exe", "old board");
    boxes.answer("ファイルのコピーに失敗しました", core::vbOK);
    {
        // Every write fails after 5 bytes, so the first copy breaks part-way.
        testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterBytes{5});
        EXPECT_EQ(Run(), Outcome::CopyFailed);
    }
    // The old launcher keeps its bytes, so a broken copy never replaces the program it was going
    // to replace.
    EXPECT_EQ(client.bytes("Tirrow.EXE"), "old launcher");
    // The failed source, SETUP's Tirrow.EXE, is named on its own line of the message.
    EXPECT_NE(boxes.shown().back().prompt.find("　" + setup.win("Tirrow.EXE") + "\r\n"), std::string::npos);
    // The listing shows no partial or extra file left beside the old ones.
    EXPECT_EQ(client.list(), (std::vector<std::string>{"Lumbrisk.ico", "Lumbrisk.ini", "Path.ini", "Tirrow.EXE",
                                                       "Velkor.exe", "set1.ini", "個人名称.ini", "個人情報.ini"}));
    EXPECT_TRUE(starts.empty());
}

TEST_F(UpdaterTest, ImagesKeepTheirExecuteBitAndTimeAndLinksAreReplaced) {
    // The SETUP board is given execute bits, which must survive the copy.
    chmod(setup.nativePath("Velkor.EXE").c_str(), 0755);
    pc.root().put("elsewhere/Velkor.exe", "built board");
    fs::create_symlink(pc.root().nativePath("elsewhere/Velkor.exe"), client.nativePath("Velkor.exe"));
    EXPECT_EQ(Run(), Outcome::LauncherStarted);
    EXPECT_FALSE(fs::is_symlink(client.nativePath("Velkor.exe")));
    EXPECT_EQ(client.bytes("Velkor.exe"), "Velkor.EXE image");
    // The link is replaced by a copy of its own, and the built board it pointed to keeps its
    // bytes.
    EXPECT_EQ(pc.root().bytes("elsewhere/Velkor.exe"), "built board");
    EXPECT_NE(fs::status(client.nativePath("Velkor.exe")).permissions() & fs::perms::owner_exec, fs::perms::none);
    // The copy keeps the SETUP image's write time, so its stamp equals BoardImageStamp.
    EXPECT_EQ(text::FormatDateTime(os::FileDateTime(client.win("Velkor.exe"))), BoardImageStamp);
}

// Program images from a SETUP folder whose files lack the execute bit (a share mounted with file
// mode 0644, files copied there by hand) arrive as programs that run for each class that may read
// them; the other files keep the bits SETUP gave them.
TEST_F(UpdaterTest, ImagesWithoutExecuteBitsArriveAsProgramsThatRun) {
    struct Case {
        std::string_view setupFile, clientFile;
        unsigned setupMode, copyMode;
    };
    // Program images gain an execute bit for each class that may read them: 0644 becomes 0755,
    // 0640 becomes 0750 and 0600 becomes 0700. Settings, icons and workbooks keep the mode they
    // had in SETUP.
    const unsigned rw = 0644, rwx = 0755;
    auto mode = [](const std::string& path) { return static_cast<unsigned>(fs::status(path).permissions()); };
    const std::vector<Case> cases{
        {programs::LauncherEXE, programs::LauncherEXE, rw, rwx},
        {programs::MemoReaderEXE, programs::MemoReaderEXE, rw, rwx},
        {programs::Schedule, programs::Schedule, 0640, 0750},
        {programs::BoardEXE, programs::Board, 0600, 0700},
        {programs::Timesheet, programs::Timesheet, rw, rwx},
        {programs::GroupSummary, programs::GroupSummary, rw, rwx},
        {programs::WorkRecord, programs::WorkRecord, rw, rwx},
        {programs::LoanRegister, programs::LoanRegister, rw, rwx},
        {programs::DutyRota, programs::DutyRota, rw, rwx},
        {"Lumbrisk.ini", "Lumbrisk.ini", rw, rw},
        {"Lumbrisk.ico", "Lumbrisk.ico", rw, rw},
        {"MASTER.xls", "MASTER.xls", rw, rw},
    };
    for (const Case& c : cases) {
        // Parts the fixture's SETUP lacks are created with placeholder bytes, so that each case
        // has a file to copy.
        if (!setup.exists(c.setupFile)) setup.put(c.setupFile, std::string(c.setupFile) + " image");
        fs::permissions(setup.nativePath(c.setupFile), fs::perms(c.setupMode));
    }
    // Kinmu.tmp comes from the data folder and is not a program, so its 0644 is kept.
    fs::permissions(data.nativePath("Kinmu.tmp"), fs::perms(rw));
    EXPECT_EQ(Run(), Outcome::LauncherStarted);
    for (const Case& c : cases) {
        EXPECT_EQ(mode(client.nativePath(c.clientFile)), c.copyMode) << std::oct << c.clientFile;
        // Making the copies runnable never changes the modes of the SETUP files themselves.
        EXPECT_EQ(mode(setup.nativePath(c.setupFile)), c.setupMode) << std::oct << c.setupFile;
    }
    EXPECT_EQ(mode(client.nativePath("Kinmu.tmp")), rw);
    EXPECT_TRUE(client.exists("更新日付.ini"));
}

// The files of the program folder that the update rewrites whole replace a symbolic link out of
// the folder instead of writing through it into another folder's file.
TEST_F(UpdaterTest, RewrittenFilesReplaceLinksOutOfTheProgramFolder) {
    // The timesheet program is put in SETUP so that Kinmu.tmp and Calen.tmp are rewritten as part
    // of its group.
    setup.put(programs::Timesheet, "timesheet");
    for (std::string_view file : {"更新日付.ini", "Kinmu.tmp", "Calen.tmp"}) {
        pc.root().put("elsewhere/" + std::string(file), "theirs");
        fs::create_symlink(pc.root().nativePath("elsewhere/" + std::string(file)), client.nativePath(file));
    }
    EXPECT_EQ(Run(), Outcome::LauncherStarted);
    for (auto [file, bytes] : {std::pair<std::string_view, std::string>{"更新日付.ini", std::string(BoardImageStamp) + "\r\n \r\n"},
                               {"Kinmu.tmp", "kinmu"},
                               {"Calen.tmp", "calen"}}) {
        EXPECT_FALSE(fs::is_symlink(client.nativePath(file))) << file;
        EXPECT_EQ(client.bytes(file), bytes) << file;
        // Each file the links pointed to keeps "theirs", so no write reached another folder.
        EXPECT_EQ(pc.root().bytes("elsewhere/" + std::string(file)), "theirs") << file;
    }
}

// A 更新日付.ini that cannot be written after a complete update ends the run with the long
// copy-failure message naming the source of the last copy, and the launcher is not started.
TEST_F(UpdaterTest, UnwritableStampFileEndsWithTheMessageNamingTheLastCopy) {
    struct Case {
        bool timesheet;   // SETUP holds the timesheet program, whose group copies the roster files last
        std::string lastSource;
    };
    // Without the timesheet program, the last copy is SETUP's Velkor.exe. With it, the group's
    // roster files come last, ending with Calen.tmp from the data folder.
    for (const Case& c : {Case{false, setup.win("Velkor.exe")}, Case{true, data.win("Calen.tmp")}}) {
        SCOPED_TRACE(c.lastSource);
        if (c.timesheet) setup.put(programs::Timesheet, "timesheet");
        // The file is removed first because the previous case left it read-only.
        fs::remove(client.nativePath("更新日付.ini"));
        client.put("更新日付.ini", "2024/04/01 12:00:00\r\n \r\n");
        fs::permissions(client.nativePath("更新日付.ini"), fs::perms(0444));
        // starts collects every start across runs, so it is cleared to see this run alone.
        starts.clear();
        boxes.answer("ファイルのコピーに失敗しました", core::vbOK);
        EXPECT_EQ(Run(), Outcome::CopyFailed);
        // The copies are all done before the stamp file fails, so the new board stays in place.
        EXPECT_EQ(client.bytes("Velkor.exe"), "Velkor.EXE image");
        const core::MessageBoxRequest& shown = boxes.shown().back();
        EXPECT_NE(shown.prompt.find("2.以下のファイルがあるか確認下さい\r\n　" + c.lastSource + "\r\n3."), std::string::npos)
            << shown.prompt;
        EXPECT_EQ(shown.title, "エラー");
        EXPECT_EQ(shown.style, core::vbCritical);
        EXPECT_TRUE(starts.empty());
        // The read-only stamp file keeps its old lines.
        EXPECT_EQ(client.bytes("更新日付.ini"), "2024/04/01 12:00:00\r\n \r\n");
    }
}

TEST_F(UpdaterTest, Set1IsCopiedWhenNewerToTheMinute) {
    UpToDate();
    struct Case {
        double local, server;
        bool copied;
    };
    // at is 10:20:10. The cases compare times to the minute, not to the second.
    const double at = testsupport::At(2024, 5, 1, 10, 20, 10);
    const double second = 1.0 / 86400;
    // 10:20:10 against 10:21:10 differs by a minute, so the file is copied. 10:20:40 falls in the
    // same minute, so it is not. 10:20:50 against 10:21:05 is only 15 seconds apart but crosses
    // into the next minute, so it is copied. A local file one day later stays, because the
    // server's file is older.
    for (const Case& c : {Case{at, at + 60 * second, true}, Case{at, at + 30 * second, false},
                          Case{at + 40 * second, at + 55 * second, true}, Case{at + 1, at + 600 * second, false}}) {
        setup.put("Set1.ini", "server");
        client.put(client::Set1File, "local");
        os::SetFileDateTime(setup.win("Set1.ini"), c.server);
        os::SetFileDateTime(client.win(client::Set1File), c.local);
        EXPECT_EQ(Run(), Outcome::LauncherStarted);
        EXPECT_EQ(client.bytes(client::Set1File), c.copied ? "server" : "local")
            << text::FormatDateTime(c.local) << " " << text::FormatDateTime(c.server);
    }
    fs::remove(client.nativePath(client::Set1File));
    // With no local Set1.ini the run neither copies one nor creates one.
    EXPECT_EQ(Run(), Outcome::LauncherStarted);
    EXPECT_FALSE(client.exists(client::Set1File));
}

}  // namespace
