// The board window's starts of the other programs (with the recorder stand-in playing each
// program), the duty panels' double-click, the start-up sequence with the version-up check, the
// first start of the day and a failing step, the server switch, the notice editing and the
// environment and library checks.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardFeatures.h"
#include "board/startup/FirstShow.h"
#include "board/startup/frmDllChk.h"
#include "platform/core/services.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/shell.h"
#include "shared/client/PersonalSettings.h"
#include "shared/client/Stamps.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "tests/board/board_window_fixture.h"
#include "tests/os/standins/standins.h"

namespace boardtest {
namespace {

using Args = std::vector<std::string>;

class ProgramsTest : public BoardTest {
protected:
    // The user 山田 sits at seat 5 and is present, so the start asks nothing about presence.
    ProgramsTest() : record_("OMBREL_STANDIN_RECORD", recordFile()) {
        writeAlldata(boardSettings());
        ownStatus(1);
    }

    // The settings record of the tests: statuses are not reset at the start of a board day.
    static records::AlldataRecord boardSettings() {
        records::AlldataRecord r = CurrentRecord();
        r.StatusResetDaily.fill(0);
        return r;
    }
    // Seats 1 to 5, the user's seat 5 with this status (1 在席, 3 帰宅).
    void ownStatus(std::int16_t code) {
        std::vector<records::ZasekiRecord> seats = namedSeats(5);
        seats[4] = Seat(5, "山田", code);
        writeSeats(seats);
    }

    std::string recordFile() const { return root.nativePath("record.txt"); }
    // A program of the ClientFolder played by the recorder stand-in.
    void install(const std::string& name) { standins::Install(OMBREL_STANDIN_RECORDER, clientNative(name)); }
    // A program (a native path) that records its start in a file of its own, for programs started
    // together: a script that runs the recorder stand-in with that record file.
    void installRecordingTo(const std::string& nativePath, const std::string& record) {
        testsupport::WriteNativeFile(nativePath, "#!/bin/sh\nOMBREL_STANDIN_RECORD='" + record + "' exec '" +
                                                     OMBREL_STANDIN_RECORDER + "' \"$@\"\n");
        chmod(nativePath.c_str(), 0755);
    }
    // The board passes no working folder: the programs it starts run in its current folder.
    static std::string boardFolder() { return std::filesystem::current_path().string(); }
    // What the last started stand-in recorded, once it has ended; it ran in the board's folder.
    standins::Record recorded() { return recorded(recordFile()); }
    standins::Record recorded(const std::string& record) {
        EXPECT_TRUE(standins::WaitForLine(record, "ended"));
        standins::Record r = standins::ReadRecord(record).value_or(standins::Record{});
        EXPECT_EQ(r.cwd, boardFolder()) << record;
        return r;
    }
    bool started() const { return std::filesystem::exists(recordFile()); }

    // A board whose desktop has no launcher and no messenger window and whose pauses take no time.
    void quietDesktop(BoardRun& run) {
        board::frmMain* main = run.main();
        ASSERT_NE(main, nullptr);
        main->programs.window = [this](std::string_view title, bool close) {
            windowsAsked.emplace_back(std::string(title) + (close ? " close" : ""));
            return false;
        };
        main->programs.pause = [](int) {};
        main->programs.pingLibraries = [] { return true; };
    }

    // The SETUP images of the server and an updater stamp file that says the client is up to date.
    void upToDateClient() {
        std::filesystem::create_directories(root.nativePath("office/SETUP"));
        testsupport::WriteNativeFile(root.nativePath("office/SETUP/行き先.EXE"), "updater");
        testsupport::WriteNativeFile(root.nativePath("office/SETUP/Velkor.EXE"), "board");
        testsupport::WriteNativeFile(clientNative("Tirrow.EXE"), "launcher");
        writeClient("更新日付.ini",
                    {*client::FileStamp(setupWin("Velkor.EXE")), *client::FileStamp(setupWin("行き先.EXE"))});
    }
    std::string setupWin(const std::string& name) const { return root.win("office\\SETUP\\" + name); }

    // Starts the board at `now` on a quiet desktop, up to the first tick of its start-up sequence.
    // The clock faces the window's creation drew are cleared, so that the test sees whether the
    // sequence draws them.
    board::frmMain* startBeforeTheSequence(BoardRun& run, double now) {
        run.ui.clock().Set(now);
        run.start();
        quietDesktop(run);
        board::frmMain* main = run.main();
        if (!main) return nullptr;
        for (ui::PictureBox* face : {&main->timeEntry.picAM, &main->timeEntry.picPM}) {
            face->Cls();
            face->Picture(ui::Picture{});
        }
        return main;
    }
    static bool clockFacesDrawn(const board::frmMain& main) {
        return !main.timeEntry.picAM.Picture().empty() && !main.timeEntry.picPM.Picture().empty();
    }

    std::vector<std::string> windowsAsked;

private:
    standins::ScopedEnv record_;
};

// ---- starting the other programs ----

TEST_F(ProgramsTest, MenuItemsStartTheirProgramAndWaitWithTheBoardDisabled) {
    records::AlldataRecord r = CurrentRecord();
    r.OptionFlag[0] = 1;   // the roster feature
    r.OptionFlag[5] = 1;   // duty list 1
    r.FeatureFlag[0] = 1;  // the loan register on the menu bar
    writeAlldata(r);
    writeServerRecords<records::ToubanRecord>("Touban.tmp", {records::ToubanRecord{}});
    struct Case {
        const char* program;
        ui::Menu* (*item)(board::frmMain&);
        Args args;
    };
    const std::vector<Case> cases = {
        {"Tallomer.exe", [](board::frmMain& m) { return &m.mAjisseki; }, {"/WAKE=1"}},
        {"Gantrel.exe", [](board::frmMain& m) { return &m.mGrp; }, {"/WAKE=1"}},
        {"Lendrick.exe", [](board::frmMain& m) { return &m.mnuKanri; }, {"/WAKE=1"}},
        {"Lendrick.exe", [](board::frmMain& m) { return &m.mnuKanri2; }, {"/WAKE=1"}},
        {"Warvel.exe", [](board::frmMain& m) { return &m.mnuHoanToban[0]; }, {"/WAKE=1", "/NO=0"}},
    };
    for (const char* p : {"Tallomer.exe", "Gantrel.exe", "Lendrick.exe", "Warvel.exe"}) install(p);
    standins::ScopedEnv slow("OMBREL_TEST_SLEEP_MS", "200");
    BoardRun run(*this);
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        std::filesystem::remove(recordFile());
        ui::Menu* item = c.item(*main);
        EXPECT_TRUE(item->Enabled() && item->Visible());
        // Runs while the board handles its events during the wait.
        std::optional<bool> enabledWhileWaiting;
        core::CallAfter([&] { enabledWhileWaiting = main->Enabled(); });
        run.ui.menu(*item);
        EXPECT_EQ(enabledWhileWaiting, false);
        // The board waited for the program's end and is enabled again.
        const std::optional<standins::Record> record = standins::ReadRecord(recordFile());
        ASSERT_TRUE(record.has_value());
        EXPECT_TRUE(record->ended);
        EXPECT_EQ(record->args, c.args);
        EXPECT_EQ(record->cwd, boardFolder());
        EXPECT_TRUE(main->Enabled());
    }
    EXPECT_TRUE(run.ui.boxes().empty());
}

TEST_F(ProgramsTest, SecondaryBoardPassesItsPathFileToTheProgramsItStarts) {
    records::AlldataRecord r = CurrentRecord();
    r.OptionFlag[0] = 1;
    writeAlldata(r);
    const std::string pathFile = clientFolder() + "\\SERVER0002.ini";
    writeClient("SERVER0002.ini", {serverFolder() + "Zaseki.tmp"});
    install("Tallomer.exe");
    BoardRun run(*this, "MAIN /Path=" + pathFile);
    run.start();
    ASSERT_NE(run.main(), nullptr);
    run.ui.menu(run.main()->mAjisseki);
    EXPECT_EQ(recorded().args, (Args{"/WAKE=1", "/PATH=" + pathFile}));
}

TEST_F(ProgramsTest, MissingProgramEndsTheWaitSilentlyAndOneThatCannotStartSaysSo) {
    records::AlldataRecord r = CurrentRecord();
    r.FeatureFlag[0] = 1;
    writeAlldata(r);
    {
        BoardRun run(*this);
        run.start();
        board::frmMain* main = run.main();
        ASSERT_NE(main, nullptr);
        EXPECT_FALSE(main->mnuKanri.Enabled());
        run.ui.menu(main->mnuKanri2);
        EXPECT_TRUE(main->Enabled());
        EXPECT_TRUE(run.ui.boxes().empty());
    }
    // A file of that name that is no program.
    testsupport::WriteNativeFile(clientNative("Lendrick.exe"), "not a program");
    chmod(clientNative("Lendrick.exe").c_str(), 0644);
    BoardRun run(*this);
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    run.ui.answer("Lendrick.exe がありません", ui::vbOK);
    run.ui.menu(main->mnuKanri);
    ASSERT_EQ(run.ui.boxes().size(), 1u);
    EXPECT_EQ(run.ui.boxes()[0].title, "起動エラー");
    EXPECT_EQ(run.ui.boxes()[0].icon(), core::vbCritical);
    EXPECT_TRUE(main->Enabled());
}

TEST_F(ProgramsTest, ScheduleAndTimesheetStartForTheCurrentSeatWithoutWaiting) {
    std::vector<records::ZasekiRecord> seats = namedSeats(13);
    seats[11] = Seat(12, "受/付\"");
    writeSeats(seats);
    install("Schedule.exe");
    install("勤務表.exe");
    BoardRun run(*this);
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    main->chart.Layout(run.session.settings, board::OrientUp, 100, 9000, 12000);
    ASSERT_NE(main->chart.Refresh(run.session.settings, run.session.ServerFile("Zaseki.tmp"), core::Now()).outcome,
              board::ChartRefresh::Outcome::ReadError);
    main->selection.CurrentSeat = 12;

    main->mnuSc_Click();
    standins::Record schedule = recorded();
    // The name loses what would end the value or the argument.
    EXPECT_EQ(schedule.args, (Args{"/WAKE=1", "/IDX=12", "/IDXNAME=受付"}));
    EXPECT_EQ(schedule.show, "1");

    std::filesystem::remove(recordFile());
    main->selection.CurrentSeat = 13;
    main->mAtuki_Click();
    EXPECT_EQ(recorded().args, (Args{"/IDX=13"}));
    EXPECT_EQ(main->selection.TargetSeat, 13);
}

TEST_F(ProgramsTest, MeetingRoomBookingStartsTheSchedulePrograms) {
    records::AlldataRecord r = CurrentRecord();
    r.FeatureFlag[3] = r.FeatureFlag[4] = r.FeatureFlag[5] = 1;
    writeAlldata(r);
    std::filesystem::create_directories(serverNative("Schedule"));
    install("Schedule.exe");
    BoardRun run(*this);
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->mnuKaigiYoyaku2.Visible());
    run.ui.menu(main->mnuKaigiYoyaku2);
    EXPECT_EQ(recorded().args, (Args{"/WAKE=1", "/IDX=901", "/IDXNAME=会議室", "/KIND=会議室予約"}));
}

TEST_F(ProgramsTest, MessengerStartsMinimisedWithItsPortUnlessItRuns) {
    records::AlldataRecord r = CurrentRecord();
    r.IpmsgPort = 3000;
    writeAlldata(r);
    standins::Install(OMBREL_STANDIN_RECORDER, root.nativePath("IPMSG.EXE"));
    BoardRun run(*this);
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    run.session.personal.IPMSG = root.win("IPMSG.EXE");
    bool running = true;
    main->programs.window = [&](std::string_view title, bool) { return running && title == "IPMSG"; };
    main->StartMessenger();
    EXPECT_TRUE(main->mAsousin.Visible());
    EXPECT_FALSE(started());

    running = false;
    main->StartMessenger();
    const standins::Record messenger = recorded();
    EXPECT_EQ(messenger.args, Args{"3000"});
    EXPECT_EQ(messenger.show, "6");

    // Without a messenger MSG送信 goes, and with the memo item hidden its separator too.
    run.session.personal.IPMSG.clear();
    main->StartMessenger();
    EXPECT_FALSE(main->mAsousin.Visible());
    EXPECT_FALSE(main->mnull5.Visible());
}

// A double-click on a duty panel starts the rota editor for its list, the lists 4 to 6 that have
// no menu item included, and waits; the panels then show what the editor saved.
TEST_F(ProgramsTest, DutyPanelDoubleClickStartsTheRotaEditorForItsListAndShowsWhatItSaved) {
    records::AlldataRecord r = boardSettings();
    for (int k = 1; k <= 6; ++k) board::DutyListFlag(r, k) = 1;
    for (auto* title : {&r.DutyTitle1, &r.DutyTitle2, &r.DutyTitle3, &r.DutyTitle4, &r.DutyTitle5, &r.DutyTitle6})
        title->set("当番");
    writeAlldata(r);
    for (std::string_view file : records::ToubanFiles)
        writeServerRecords(std::string(file), std::vector<records::ToubanRecord>{{}, {}});
    install("Warvel.exe");
    standins::ScopedEnv slow("OMBREL_TEST_SLEEP_MS", "200");
    BoardRun run(*this);
    run.ui.clock().Set(Moment(2026, 5, 5, 9, 0));
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    const char* const names[] = {"佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        std::filesystem::remove(recordFile());
        ASSERT_TRUE(main->lstToban[i].Visible());
        ASSERT_EQ(main->lstToban[i].ListCount(), 1);
        // What the editor saves while it runs: the name on duty today, the 5th.
        records::ToubanRecord rota;
        rota.DutyName[5].set(names[i]);
        rota.DutySetDate[5] = Moment(2026, 5, 1);
        std::optional<bool> enabledWhileWaiting;
        core::CallAfter([&] {
            enabledWhileWaiting = main->Enabled();
            writeServerRecords(std::string(records::ToubanFiles[i]), std::vector<records::ToubanRecord>{rota, rota});
        });
        run.ui.dblClick(main->lstToban[i]);
        EXPECT_EQ(enabledWhileWaiting, false);
        const std::optional<standins::Record> record = standins::ReadRecord(recordFile());
        ASSERT_TRUE(record.has_value());
        EXPECT_TRUE(record->ended);
        EXPECT_EQ(record->args, (Args{"/WAKE=1", "/NO=" + std::to_string(i)}));
        EXPECT_EQ(record->cwd, boardFolder());
        EXPECT_TRUE(main->Enabled());
        ASSERT_EQ(main->lstToban[i].ListCount(), 2);
        EXPECT_EQ(main->lstToban[i].List(1), names[i]);
    }
    EXPECT_TRUE(run.ui.boxes().empty());
}

// ---- the start-up sequence ----

// The first start of the board day clears the going-home reservation, opens the first web link and
// starts the schedule and timesheet programs, each as the personal settings ask; a later start that
// day starts nothing.
TEST_F(ProgramsTest, FirstStartOfTheDayClearsTheReservationAndStartsTheDailyPrograms) {
    upToDateClient();
    records::AlldataRecord r = boardSettings();
    r.WebLink[0].set("http://intra.example/daily.html");
    r.WebLink[1].set("http://intra.example/other.html");
    writeAlldata(r);
    const std::string schedule = root.nativePath("schedule.txt"), timesheet = root.nativePath("timesheet.txt"),
                      browser = root.nativePath("browser.txt");
    installRecordingTo(clientNative("Schedule.exe"), schedule);
    installRecordingTo(clientNative("勤務表.exe"), timesheet);
    installRecordingTo(root.nativePath("opener.sh"), browser);
    standins::ScopedEnv opener("OMBREL_OPENER", root.nativePath("opener.sh"));
    struct Case {
        const char* name;
        double lastStart;
        bool first;
    };
    const double now = Moment(2026, 5, 5, 9, 0);
    for (const Case& c : {Case{"no start yet", 0, true}, Case{"earlier today", Moment(2026, 5, 5, 7, 0), false},
                          Case{"05:30 today, still the board day before", Moment(2026, 5, 5, 5, 30), true},
                          Case{"a month ago on the same day", Moment(2026, 4, 5, 9, 0), true},
                          Case{"yesterday evening", Moment(2026, 5, 4, 23, 0), true}}) {
        SCOPED_TRACE(c.name);
        for (const std::string& record : {schedule, timesheet, browser}) std::filesystem::remove(record);
        writeClient("個人情報.ini", {"[WAKESC]1", "[WAKEKI]1", "[WAKEWB]1", "[YOYAK1]3", "[YOYAK2]帰宅", "[CHKHJ1]0",
                                     "[CHKHJ2]1",
                                     "[DATE  ]" + (c.lastStart == 0 ? std::string() : text::FormatDateTime(c.lastStart))});
        BoardRun run(*this);
        board::frmMain* main = startBeforeTheSequence(run, now);
        ASSERT_NE(main, nullptr);
        const int startsBefore = os::StartedProgramCount();
        run.ui.advance(1);
        const client::PersonalSettings& p = run.session.personal;
        EXPECT_EQ(run.session.StartupDone, 1);
        EXPECT_FALSE(main->lblTrap.Visible());
        EXPECT_DOUBLE_EQ(p.DATE, run.ui.clock().Now());
        EXPECT_TRUE(run.session.PingAvailable);
        EXPECT_EQ(p.DLPING, 1);
        EXPECT_TRUE(main->mAdip[2].Checked());
        EXPECT_FALSE(main->mAdip[1].Checked());
        EXPECT_EQ(p.YOYAK1, c.first ? 0 : 3);
        EXPECT_EQ(p.YOYAK2, c.first ? "" : "帰宅");
        if (c.first) {
            EXPECT_EQ(recorded(browser).args, Args{"http://intra.example/daily.html"});
            const standins::Record scheduleStart = recorded(schedule);
            EXPECT_EQ(scheduleStart.args, (Args{"/WAKE=1", "/IDX=5", "/IDXNAME=山田"}));
            EXPECT_EQ(scheduleStart.show, "4");
            const standins::Record timesheetStart = recorded(timesheet);
            EXPECT_EQ(timesheetStart.args, Args{"/IDX=5"});
            EXPECT_EQ(timesheetStart.show, "4");
        } else {
            EXPECT_EQ(os::StartedProgramCount(), startsBefore);
        }
        // A second tick does nothing.
        run.ui.advance(10);
        EXPECT_EQ(run.session.StartupDone, 1);
    }
}

// At every start, the first of the day or a later one: the memo list and the notice page open, the
// user is asked about presence, the automatic refresh starts and the clock faces are drawn, each as
// the settings ask.
TEST_F(ProgramsTest, EveryStartOpensTheMemoListAndNoticePageAsksAboutPresenceAndStartsTheRefresh) {
    upToDateClient();
    std::filesystem::create_directories(serverNative("Memo"));
    testsupport::WriteNativeFile(clientNative("MEMO.exe"), "memo reader");
    writeClient("Web.ini", {});   // this PC shows web pages
    struct Case {
        const char* name;
        bool memoFunction, noticePage;
        std::int16_t ownStatus;     // 3 帰宅 asks about presence, 1 在席 does not
        std::int16_t refreshItem;   // [CHK01D] with [CHK01 ] 1; 0 leaves the refresh by hand
    };
    for (const Case& c : {Case{"all asked for", true, true, 3, 2}, Case{"none asked for", false, false, 1, 0}}) {
        SCOPED_TRACE(c.name);
        records::AlldataRecord r = boardSettings();
        r.FeatureFlag[2] = c.memoFunction ? 1 : 0;
        r.NoticeAddress.set(c.noticePage ? "http://intra.example.org/notice.html" : "");
        writeAlldata(r);
        ownStatus(c.ownStatus);
        writeClient("個人情報.ini", {"[DATE  ]2026/05/05 07:00:00", "[CHK01 ]1", "[CHK01D]" + std::to_string(c.refreshItem)});
        BoardRun run(*this);
        board::frmMain* main = startBeforeTheSequence(run, Moment(2026, 5, 5, 9, 0));
        ASSERT_NE(main, nullptr);
        const bool asked = c.ownStatus != 1;
        if (asked) run.ui.answer("在席にしますか？", ui::vbYes);
        run.ui.advance(1);

        EXPECT_FALSE(main->lblTrap.Visible());
        EXPECT_EQ(run.session.MemoListShownAtStart, c.memoFunction ? -1 : 0);
        ASSERT_EQ(main->MemoList() != nullptr, c.memoFunction);
        if (c.memoFunction) {
            EXPECT_TRUE(main->MemoList()->Visible());
        }
        EXPECT_EQ(main->NoticeWindow.loaded(), c.noticePage);
        ASSERT_EQ(run.ui.boxes().size(), asked ? 1u : 0u);
        if (asked) {
            EXPECT_EQ(run.ui.boxes()[0].prompt, "山田さん\r\n\r\n在席にしますか？");
        }
        EXPECT_EQ(seatRecord(5).StatusCode, 1);
        EXPECT_EQ(main->Timer2.Enabled(), c.refreshItem != 0);
        EXPECT_EQ(main->kosinbtm.Caption(), c.refreshItem != 0 ? "自動更新中" : "情報更新");
        EXPECT_EQ(main->mAkset[2].Checked(), c.refreshItem == 2);
        EXPECT_TRUE(clockFacesDrawn(*main));
    }
}

// A step that fails stops the sequence: its number shows beside the clock text, the steps before it
// stay done, the later ones do not run, and the board stays usable.
TEST_F(ProgramsTest, FailingStepShowsItsNumberBesideTheClockAndStopsTheSequence) {
    upToDateClient();
    install("Schedule.exe");
    writeClient("個人情報.ini", {"[WAKESC]1", "[YOYAK1]3", "[CHK01 ]1", "[CHK01D]2", "[DLPING]0", "[DATE  ]2026/05/04 09:00:00"});
    BoardRun run(*this);
    board::frmMain* main = startBeforeTheSequence(run, Moment(2026, 5, 5, 9, 0));
    ASSERT_NE(main, nullptr);
    // The ping check (step 10) fails: the system folder cannot be searched.
    main->programs.pingLibraries = []() -> bool { throw os::IoError(os::ErrDeviceIO, "C:\\Windows\\System32"); };
    const int startsBefore = os::StartedProgramCount();
    run.ui.advance(1);

    EXPECT_TRUE(main->lblTrap.Visible());
    EXPECT_EQ(main->lblTrap.Caption(), "エラー：Trap=10");
    EXPECT_EQ(main->lblTrap.Left(), main->NOWTIME.Left() + main->NOWTIME.Width() + 20);
    EXPECT_EQ(main->lblTrap.Top(), main->NOWTIME.Top());
    // Done before the failure: the start is done, the reservation cleared, the start time taken.
    const client::PersonalSettings& p = run.session.personal;
    EXPECT_EQ(run.session.StartupDone, 1);
    EXPECT_EQ(p.YOYAK1, 0);
    EXPECT_DOUBLE_EQ(p.DATE, run.ui.clock().Now());
    // Not done: the ping flags, the automatic refresh, the clock faces and the schedule program.
    EXPECT_FALSE(run.session.PingAvailable);
    EXPECT_EQ(p.DLPING, 0);
    EXPECT_FALSE(main->Timer2.Enabled());
    EXPECT_FALSE(clockFacesDrawn(*main));
    EXPECT_EQ(os::StartedProgramCount(), startsBefore);
    EXPECT_FALSE(run.ui.ended());
    EXPECT_TRUE(main->Enabled());
    EXPECT_TRUE(run.ui.boxes().empty());
}

// A programming error in a step is no failed step: it reaches the run-time error box and the board
// ends, instead of reading as a trap the user could pass over.
TEST_F(ProgramsTest, ProgrammingErrorInAStepIsARunTimeError) {
    upToDateClient();
    writeClient("個人情報.ini", {"[WAKESC]1", "[CHK01 ]1", "[CHK01D]2", "[DLPING]0", "[DATE  ]2026/05/04 09:00:00"});
    BoardRun run(*this);
    board::frmMain* main = startBeforeTheSequence(run, Moment(2026, 5, 5, 9, 0));
    ASSERT_NE(main, nullptr);
    run.ui.answer("実行時エラー", ui::vbOK);
    main->programs.pingLibraries = []() -> bool { throw std::out_of_range("seat 301 of 300"); };
    run.ui.advance(1);

    EXPECT_FALSE(main->lblTrap.Visible());
    ASSERT_EQ(run.ui.boxes().size(), 1u);
    EXPECT_EQ(run.ui.boxes()[0].prompt, "実行時エラー '9':\r\n\r\nインデックスが有効範囲にありません。");
    EXPECT_TRUE(run.ui.ended());
}

TEST_F(ProgramsTest, OutOfDateClientRefreshesTheUpdaterAndRestartsThroughIt) {
    upToDateClient();
    std::filesystem::remove(clientNative("Tirrow.EXE"));
    install("行き先.EXE");
    writeClient("個人情報.ini", {"[DATE  ]2026/05/04 08:00:00"});
    const auto settingsBefore = testsupport::ReadNativeFile(clientNative("個人情報.ini"));
    BoardRun run(*this);
    run.start();
    quietDesktop(run);
    // The updater image is copied over the stand-in: make the image the stand-in too.
    standins::Install(OMBREL_STANDIN_RECORDER, root.nativePath("office/SETUP/行き先.EXE"));
    const std::string stamp = *client::FileStamp(setupWin("行き先.EXE"));
    run.ui.advance(1);

    EXPECT_TRUE(run.ui.ended());
    EXPECT_EQ(clientLines("更新日付.ini"), (std::vector<std::string>{"", stamp}));
    EXPECT_EQ(recorded().args, Args{"1"});
    EXPECT_EQ(windowsAsked.front(), "Lumbrisk close");
    EXPECT_EQ(testsupport::ReadNativeFile(clientNative("個人情報.ini")), settingsBefore);
}

// A SETUP folder whose files lack the execute bit (a share mounted without it) still gives a
// 行き先.exe that runs; the refresh and its stamp write replace links out of the program folder
// instead of writing through them into another folder's files.
TEST_F(ProgramsTest, RefreshedUpdaterRunsAndLinksOutOfTheProgramFolderAreReplaced) {
    upToDateClient();
    std::filesystem::remove(clientNative("Tirrow.EXE"));
    writeClient("個人情報.ini", {"[DATE  ]2026/05/04 08:00:00"});
    const std::string image = root.nativePath("office/SETUP/行き先.EXE");
    standins::Install(OMBREL_STANDIN_RECORDER, image);
    chmod(image.c_str(), 0644);
    for (const std::string file : {"行き先.EXE", "更新日付.ini"}) {
        root.put("elsewhere/" + file, "theirs");
        std::filesystem::remove(clientNative(file));
        std::filesystem::create_symlink(root.nativePath("elsewhere/" + file), clientNative(file));
    }
    const std::string stamp = *client::FileStamp(setupWin("行き先.EXE"));
    BoardRun run(*this);
    run.start();
    quietDesktop(run);
    run.ui.advance(1);

    EXPECT_TRUE(run.ui.ended());
    EXPECT_EQ(recorded().args, Args{"1"});
    struct stat st {};
    ASSERT_EQ(lstat(clientNative("行き先.EXE").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_FALSE(std::filesystem::is_symlink(clientNative("更新日付.ini")));
    // Without the launcher the file was not read: line 1 stays empty.
    EXPECT_EQ(clientLines("更新日付.ini"), (std::vector<std::string>{"", stamp}));
    for (const std::string file : {"行き先.EXE", "更新日付.ini"}) EXPECT_EQ(root.bytes("elsewhere/" + file), "theirs") << file;
}

// An updater that cannot be started says why before the board ends; the reason also goes to
// standard error.
TEST_F(ProgramsTest, UpdaterThatCannotStartIsReportedBeforeTheBoardEnds) {
    upToDateClient();
    std::filesystem::remove(clientNative("Tirrow.EXE"));
    writeClient("個人情報.ini", {"[DATE  ]2026/05/04 08:00:00"});
    BoardRun run(*this);
    run.start();
    quietDesktop(run);
    // The image is no program the PC can run.
    chmod(root.nativePath("office/SETUP/行き先.EXE").c_str(), 0644);
    run.ui.answer("行き先.exeを起動できませんでした。", ui::vbOK);
    testing::internal::CaptureStderr();
    run.ui.advance(1);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(run.ui.ended());
    ASSERT_EQ(run.ui.boxes().size(), 1u);
    const std::string prompt = run.ui.boxes()[0].prompt;
    EXPECT_TRUE(prompt.starts_with("行き先.exeを起動できませんでした。\r\n")) << prompt;
    EXPECT_GT(prompt.size(), std::string("行き先.exeを起動できませんでした。\r\n").size());
    EXPECT_EQ(run.ui.boxes()[0].title, "起動エラー");
    EXPECT_EQ(run.ui.boxes()[0].icon(), core::vbCritical);
    EXPECT_NE(stderrText.find(prompt.substr(prompt.find("\r\n") + 2)), std::string::npos) << stderrText;
    EXPECT_EQ(windowsAsked.front(), "Lumbrisk close");
}

TEST_F(ProgramsTest, SecondRefreshOnTheSameDayAsksTheUserToRestart) {
    upToDateClient();
    const double now = core::Now();
    writeClient("更新日付.ini", {"2026/01/01 00:00:00", text::FormatDateTime(now)});
    BoardRun run(*this);
    run.start();
    quietDesktop(run);
    run.ui.answer("Ombrelを更新します。", ui::vbOK);
    run.ui.advance(1);
    EXPECT_TRUE(run.ui.ended());
    ASSERT_EQ(run.ui.boxes().size(), 1u);
    EXPECT_EQ(run.ui.boxes()[0].title, "バージョンアップ通知");
    EXPECT_EQ(run.ui.boxes()[0].icon(), core::vbInformation);
    EXPECT_EQ(clientLines("更新日付.ini")[1], *client::FileStamp(setupWin("行き先.EXE")));
}

TEST_F(ProgramsTest, MissingUpdaterImageStopsTheSequenceAtItsFirstStep) {
    writeClient("個人情報.ini", {"[DATE  ]2026/05/04 08:00:00", "[YOYAK1]3"});
    BoardRun run(*this);
    run.start();
    quietDesktop(run);
    run.ui.advance(1);
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(run.ui.ended());
    EXPECT_TRUE(main->lblTrap.Visible());
    EXPECT_EQ(main->lblTrap.Caption(), "エラー：Trap=1");
    EXPECT_EQ(run.session.StartupDone, 0);
    EXPECT_EQ(text::FormatDateTime(run.session.personal.DATE), "2026/05/04 08:00:00");
    EXPECT_EQ(run.session.personal.YOYAK1, 3);

    // A SecondaryBoard leaves the version-up to the primary board.
    writeClient("SERVER0002.ini", {serverFolder() + "Zaseki.tmp"});
    BoardRun secondary(*this, "MAIN /Path=" + clientFolder() + "\\SERVER0002.ini");
    secondary.start();
    quietDesktop(secondary);
    secondary.ui.advance(1);
    ASSERT_NE(secondary.main(), nullptr);
    EXPECT_FALSE(secondary.main()->lblTrap.Visible());
    EXPECT_EQ(secondary.session.StartupDone, 1);
}

// The scroll positions written at the end are those of the scroll bars, also after a start-up
// sequence that stopped at a trap.
TEST_F(ProgramsTest, ScrollPositionsAreSavedFromTheBarsAfterATrap) {
    writeClient("個人情報.ini", {"[HSCROL]0", "[VSCROL]0"});
    BoardRun run(*this);
    run.start();
    quietDesktop(run);
    run.ui.advance(1);
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->lblTrap.Caption(), "エラー：Trap=1");
    main->Move(0, 0, 6000, 5000);
    ASSERT_GE(main->HScroll1.Max(), 300);
    ASSERT_GE(main->VScroll1.Max(), 200);
    main->HScroll1.Value(300);
    main->VScroll1.Value(200);
    run.ui.click(main->saisyou);
    EXPECT_TRUE(run.ui.ended());
    const std::vector<std::string> lines = clientLines("個人情報.ini");
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[7], "[HSCROL]300");
    EXPECT_EQ(lines[8], "[VSCROL]200");
}

TEST_F(ProgramsTest, UpdaterInUseSkipsTheVersionUpWithoutAWord) {
    upToDateClient();
    std::filesystem::remove(clientNative("Tirrow.EXE"));
    testsupport::WriteNativeFile(clientNative("行き先.EXE"), "old updater");
    os::SetReadOnly(clientFolder() + "\\行き先.EXE", true);
    const auto datesBefore = clientLines("更新日付.ini");
    BoardRun run(*this);
    run.start();
    quietDesktop(run);
    run.ui.advance(1);
    EXPECT_FALSE(run.ui.ended());
    EXPECT_EQ(run.session.StartupDone, 1);
    EXPECT_EQ(clientLines("更新日付.ini"), datesBefore);
    EXPECT_TRUE(run.ui.boxes().empty());
}

// ---- server switching and the notices ----

TEST_F(ProgramsTest, ServerSwitchWritesThePathFileAndStartsASecondBoard) {
    std::filesystem::create_directories(root.nativePath("board2"));
    records::AlldataRecord r = CurrentRecord();
    r.ServerName[3].set("第二事務所");
    r.ServerPath[3].set(root.win("board2"));
    r.ServerName[4].set("支店");
    r.ServerPath[4].set(root.win("nowhere"));
    writeAlldata(r);
    install("Velkor.exe");
    BoardRun run(*this);
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);

    run.ui.menu(main->mnuServer[3]);
    // One line ended by CR LF.
    EXPECT_EQ(testsupport::ReadNativeFile(clientNative("SERVER0003.ini")), text::Cp932Encode(root.win("board2")) + "\\Zaseki.tmp\r\n");
    EXPECT_EQ(recorded().args, (Args{"MAIN", "/Path=" + clientFolder() + "\\SERVER0003.ini"}));

    std::filesystem::remove(recordFile());
    run.ui.answer("サーバへのパスが無効です。", ui::vbOK);
    run.ui.menu(main->mnuServer[4]);
    EXPECT_EQ(run.ui.boxes().back().prompt,
              "サーバへのパスが無効です。\r\nネットワークドライブを設定しているか確認して下さい。\r\nサーバ＝" + root.win("nowhere"));
    EXPECT_EQ(run.ui.boxes().back().title, "サーバ切替エラー");
    EXPECT_FALSE(clientHas("SERVER0004.ini"));
    EXPECT_FALSE(started());

    // 手動切替: the chosen path file, or nothing when cancelled.
    run.ui.answerOpenFile(std::nullopt);
    run.ui.menu(main->mnuServer[99]);
    EXPECT_FALSE(started());
    run.ui.answerOpenFile(clientFolder() + "\\Path2.ini");
    run.ui.menu(main->mnuServer[99]);
    EXPECT_EQ(recorded().args, (Args{"MAIN", "/Path=" + clientFolder() + "\\Path2.ini"}));
}

TEST_F(ProgramsTest, NoticeEditingAsksFirstAndSaysWhenTheFileCannotBeOpened) {
    BoardRun run(*this);
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    run.ui.answer("連絡事項を本当に変更しますか？", ui::vbNo);
    run.ui.menu(main->mnuRenRaku);
    ASSERT_EQ(run.ui.boxes().size(), 1u);
    EXPECT_EQ(run.ui.boxes()[0].title, "連絡事項変更確認");
    EXPECT_EQ(run.ui.boxes()[0].buttons(), core::vbYesNo);
    EXPECT_EQ(run.ui.boxes()[0].icon(), 0);

    // A double-click on the notice panel edits the notices as the menu item does.
    run.ui.answer("連絡事項を本当に変更しますか？", ui::vbYes);
    run.ui.answer("起動できませんでした。", ui::vbOK);
    run.ui.dblClick(main->renraku);
    ASSERT_EQ(run.ui.boxes().size(), 3u);
    EXPECT_EQ(run.ui.boxes()[1].prompt, run.ui.boxes()[0].prompt);
    EXPECT_EQ(run.ui.boxes()[2].prompt, "起動できませんでした。\r\n" + serverFolder() + "renraku.ini");
    EXPECT_EQ(run.ui.boxes()[2].title, "起動エラー");
}

// ---- the environment and library checks ----

TEST_F(ProgramsTest, EnvironmentCheckNamesTheFirstOperationThatFails) {
    struct Case {
        const char* name;
        std::function<void(ProgramsTest&)> breakIt;
        std::string prompt;
        std::string title;
    };
    const std::string tail = "\r\n\r\n手動で確認して駄目な場合は、アクセス権などを見直して下さい";
    const std::vector<Case> cases = {
        {"all well", [](ProgramsTest&) {}, "正常っぽいです", "環境問題無し"},
        {"client read-only", [](ProgramsTest& t) { chmod(t.clientNative("").c_str(), 0555); },
         "クライアントの新規ファイル作成が失敗しました\r\n新規ファイル：" + clientFolder() + "\\mTestClientWrite.ini" + tail,
         "環境エラー"},
        {"no duty patterns", [](ProgramsTest& t) { std::filesystem::remove(t.serverNative("Kinmu.tmp")); },
         "サーバからクライアントへのファイルの上書きコピーが失敗しました\r\nコピー元：" + serverFolder() +
             "Kinmu.tmp\r\nコピー先：" + clientFolder() + "\\Kinmu.tmp" + tail,
         "環境エラー"},
        {"server read-only", [](ProgramsTest& t) { chmod(t.serverNative("").c_str(), 0555); },
         "サーバの新規ファイル作成が失敗しました\r\n新規ファイル：" + serverFolder() + "mTestServerWrite", "環境エラー"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::WriteNativeFile(serverNative("Kinmu.tmp"), "patterns");
        testsupport::WriteNativeFile(serverNative("Calen.tmp"), "calendar");
        BoardRun run(*this);
        run.start();
        board::frmMain* main = run.main();
        ASSERT_NE(main, nullptr);
        c.breakIt(*this);
        run.ui.answer(c.title == "環境問題無し" ? "正常っぽいです" : "", ui::vbOK);
        run.ui.menu(main->mnuKankyou);
        chmod(clientNative("").c_str(), 0755);
        chmod(serverNative("").c_str(), 0755);
        ASSERT_EQ(run.ui.boxes().size(), 1u);
        const core::MessageBoxRequest& box = run.ui.boxes()[0];
        EXPECT_EQ(box.prompt.substr(0, c.prompt.size()), c.prompt);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.icon(), c.title == "環境問題無し" ? core::vbInformation : core::vbCritical);
        EXPECT_FALSE(clientHas("mTestClientWrite.ini"));
        EXPECT_TRUE(os::ListDir(serverFolder(), "mTestServerWrite*").empty());
    }
}

TEST_F(ProgramsTest, LibraryCheckListsTheMissingLibraries) {
    BoardRun run(*this);
    run.start();
    board::frmMain* main = run.main();
    ASSERT_NE(main, nullptr);
    main->programs.libraryPresent = [](std::string_view name) { return name != "OmbrelRtJp.dll" && name != "icmp.dll"; };
    std::string text, caption;
    run.ui.onModal<board::frmDllChk>([&](board::frmDllChk& d) {
        text = d.Text1.Text();
        caption = d.Caption();
        run.ui.click(d.cmdOK);
    });
    run.ui.menu(main->mnuDllChk);
    EXPECT_EQ(caption, "ＤＬＬチェック");
    EXPECT_NE(text.find("＜＜不足ＤＬＬ一覧＞＞\r\nOmbrelRtJp.dll:これがないと字化するかもしれません\r\nicmp.dll\r\n\r\n"),
              std::string::npos);

    main->programs.libraryPresent = [](std::string_view) { return true; };
    run.ui.menu(main->mnuDllChk);
    EXPECT_EQ(text, "\r\nこのパソコンには、不足しているＤＬＬはありません。\r\n\r\n何も問題無く使用できます。");
}

}  // namespace
}  // namespace boardtest
