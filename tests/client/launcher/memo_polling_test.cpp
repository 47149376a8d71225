// The launcher's memo and alarm polling headless: the memo readers started for the user's unread
// memos, the polling period and メモ検索, the alarms given when their time comes, the notified and
// old alarm files, and ReplaceAllText's users.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/launcher/Form1.h"
#include "client/launcher/MemoPolling.h"
#include "launcher_fixture.h"
#include "platform/text/strings.h"
#include "platform/ui/input.h"
#include "platform/ui/testing.h"
#include "shared/helpers/memofiles.h"

namespace {

// The name of an alarm file as the schedule program writes it, in the present layout (extension
// at character 111); `mark` fills characters 95 to 110.
std::string AlarmName(const std::string& seat, const std::string& start, const std::string& end,
                      const std::string& lead, const std::string& unit, const std::string& mark = "") {
    // Pads with spaces up to a count of characters as text::Len counts them, so "｜" and each kanji
    // count as one. A longer string is kept whole. Below, substr(0, 14) and substr(15) split
    // "2024／05／13 10：00" at its space into the date and the time, as byte offsets of the UTF-8
    // text.
    auto pad = [](std::string s, std::size_t chars) {
        while (text::Len(s) < chars) s += ' ';
        return s;
    };
    // 1-3 seat, 4 "｜", 5-14 start date, 15-17, 18-22 start time, 23, 24-33 end date, 34-36, 37-41
    // end time, 42-87 the title, 88-89 lead, 90-92 unit, 93-94 colour, 95-110 mark.
    return seat + "｜" + start.substr(0, 14) + "   " + start.substr(15) + " " + end.substr(0, 14) + "   " +
           end.substr(15) + pad("会議", 46) + lead + pad(unit, 3) + "00" + pad(mark, 16) + ".txt";
}

// The launcher's folders plus Memo and Schedule folders on the server data. The forms built by
// `start` record each program start in `starts` instead of running it.
struct Poll : launchertest::LauncherFolders {
    Poll() {
        server.data.makeFolder("Memo");
        server.data.makeFolder("Schedule");
    }
    testsupport::Folder memo() const { return testsupport::Folder(server.data.nativePath("Memo")); }
    testsupport::Folder schedule() const { return testsupport::Folder(server.data.nativePath("Schedule")); }
    // The addressee's seat is the argument and the sender's seat is 7. `secret` picks the secret
    // mark and extension, and separator 'A' replaces the mark with the kept one. Returns the
    // Windows path, as the reader's command line carries it.
    std::string memoTo(std::int16_t seat, bool secret = false, std::int16_t sequence = 1, char separator = '_') {
        helpers::MemoName n;
        n.dateTime = "05／13 08：30";
        n.mark = std::string(secret ? helpers::MemoMarkSecret : helpers::MemoMarkUnread);
        if (separator == 'A') n.mark = std::string(helpers::MemoMarkKept);
        n.addressee = "山田";
        n.sender = "佐藤";
        n.addresseeSeat = seat;
        n.senderSeat = 7;
        n.separator = separator;
        n.sequence = sequence;
        n.extension = std::string(secret ? helpers::MemoExtSecret : helpers::MemoExtPlain);
        const std::string name = helpers::MemoFileName(n);
        memo().put(name, "x");
        return memo().win(name);
    }
    // A broadcast sets no seats. Only the bare file name is returned.
    std::string broadcast(const std::string& subject) {
        helpers::MemoName n;
        n.dateTime = "05／13 08：30";
        n.mark = std::string(helpers::MemoMarkBroadcast);
        n.addressee = subject;
        n.sender = "佐藤";
        const std::string name = helpers::MemoFileName(n);
        memo().put(name, "x");
        return name;
    }
    // The settings are written before the session reads them. StartProgram is replaced by a
    // recorder, and Wait by a no-op so polling never blocks. Loading runs inside the UI test
    // session, whose advance drives the timers.
    launcher::Form1& start(const records::AlldataRecord& settings = CurrentRecord()) {
        writeAlldata(settings);
        s = session();
        form = std::make_unique<launcher::Form1>(*s);
        form->polling.StartProgram = [this](const std::string& program, const std::string& arguments) {
            starts.push_back(program + " " + arguments);
        };
        form->polling.Wait = [](int) {};
        ui.run([&] { ui::Load(*form); });
        return *form;
    }
    // Alarms on: the schedule program in the program folder.
    launcher::Form1& startAlarms() {
        // Alarms need both flag 3 and Schedule.exe in the program folder.
        client().put("Schedule.exe", "schedule");
        records::AlldataRecord settings = CurrentRecord();
        settings.FeatureFlag[3] = 1;
        return start(settings);
    }
    std::string reader(const std::string& memoPath) const {
        return client().win("MEMO.exe") + " /WAKE=1 /MEMOFILE=" + memoPath;
    }

    // Every test starts at 2024-05-13 09:00 unless it sets the clock.
    testsupport::TestClock clock{testsupport::At(2024, 5, 13, 9, 0)};
    ui::test::Session ui;
    std::unique_ptr<launcher::LauncherSession> s;
    std::unique_ptr<launcher::Form1> form;
    std::vector<std::string> starts;
};

class MemoPolling : public ::testing::Test, public Poll {};

// Only the unread and the secret memo to seat 5 start a reader. The kept memo, seat 6's memo and
// both broadcasts do not, even a subject containing "005_". Nothing starts while loading; the
// first poll comes 100 ms later.
TEST_F(MemoPolling, OneReaderPerUnreadMemoEachPeriod) {
    const std::string plain = memoTo(5), secret = memoTo(5, true, 2);
    memoTo(5, false, 3, 'A');        // kept
    memoTo(6);                       // another seat
    broadcast("件名 005_の件");       // a subject that looks like a seat
    broadcast("a_b");
    launcher::Form1& f = start();
    EXPECT_TRUE(f.tmrLoop.Enabled());
    EXPECT_TRUE(f.mnuMemoRead.Visible());
    EXPECT_TRUE(f.mnuMemoRead.Enabled());
    EXPECT_TRUE(starts.empty());
    ui.advance(100);
    EXPECT_EQ(starts, (std::vector<std::string>{reader(plain), reader(secret)}));
    // The countdown is in timer ticks of one minute. After 59 more minutes it has not reached
    // zero, and the sixtieth minute polls again.
    EXPECT_EQ(f.polling.MemoCountdown, 60);   // stored 0: every 60 minutes
    EXPECT_EQ(f.tmrLoop.Interval(), 60000);
    starts.clear();
    ui.advance(59 * 60000);
    EXPECT_TRUE(starts.empty());
    ui.advance(60000);
    EXPECT_EQ(starts, (std::vector<std::string>{reader(plain), reader(secret)}));
}

TEST_F(MemoPolling, MemoSearchPollsAtOnceAndRestartsThePeriod) {
    records::AlldataRecord settings = CurrentRecord();
    // A stored period of 10 minutes. After the first poll and 3 ticks the countdown reads 10 - 3 =
    // 7.
    settings.FeatureFlag[11] = 10;
    const std::string plain = memoTo(5);
    launcher::Form1& f = start(settings);
    ui.advance(100 + 3 * 60000);
    EXPECT_EQ(f.polling.MemoCountdown, 7);
    starts.clear();
    // The popup opened by the right-button release on the icon is answered with メモ検索. It polls at
    // once and resets the countdown to the full 10.
    ui.answerPopup(&f.mnuMemoRead);
    ui::input::TrayMouse(f.tray, ui::input::TrayButton::RightUp);
    EXPECT_EQ(starts, std::vector<std::string>{reader(plain)});
    EXPECT_EQ(f.polling.MemoCountdown, 10);
    // The default item's start polls too.
    starts.clear();
    f.P_TSK_Click(0);
    EXPECT_EQ(starts, std::vector<std::string>{reader(plain)});
}

TEST_F(MemoPolling, NoReaderWithoutIdentityOrWithoutTheReader) {
    memoTo(5);
    // An identity whose ID is -1 gives no seat, so no reader starts.
    client().put("個人名称.ini", testsupport::CrLfLines({"[NAME  ]山田", "[ID    ]-1"}));
    start();
    ui.advance(100);
    EXPECT_TRUE(starts.empty());

    // A second fixture with folders of its own. MEMO.exe is removed after loading but before the
    // first poll.
    Poll other;
    other.memoTo(5);
    launcher::Form1& f = other.start();
    std::filesystem::remove(other.client().nativePath("MEMO.exe"));
    other.ui.advance(100);
    EXPECT_TRUE(other.starts.empty());
    EXPECT_FALSE(f.tmrLoop.Enabled());   // until メモ検索
}

class AlarmPolling : public MemoPolling {
protected:
    std::string scheduleStart(const std::string& notified) const {
        // The expected start: seat 5, name 山田, and the alarm file's notified name.
        return client().win("Schedule.exe") + " " + launcher::ScheduleArguments(5, "山田", notified);
    }
};

TEST_F(AlarmPolling, AnAlarmIsGivenFromItsLeadTimeOn) {
    // The due alarm starts at 10:00 with a lead of 15 minutes, so its time is 09:45, one minute
    // after this clock. Only two of the three files are listed.
    clock.Set(testsupport::At(2024, 5, 13, 9, 44));
    const std::string due = AlarmName("005", "2024／05／13 10：00", "2024／05／13 11：00", "15", "分前");
    const std::string silent = AlarmName("005", "2024／05／13 09：00", "2024／05／13 11：00", "00", "通知無");
    const std::string other = AlarmName("006", "2024／05／13 09：00", "2024／05／13 11：00", "15", "分前");
    for (const std::string& n : {due, silent, other}) schedule().put(n, "x");
    launcher::Form1& f = startAlarms();
    EXPECT_EQ(f.polling.lstSchedule.size(), 2u);
    ui.advance(100);
    EXPECT_TRUE(starts.empty());
    ui.advance(60000);   // 09:45
    const std::string notified = launcher::NotifiedAlarmName(due);
    EXPECT_EQ(starts, std::vector<std::string>{scheduleStart(notified)});
    // Giving an alarm renames its file to the notified name, which has "DEL" at characters 95 to
    // 97. Five further minutes give nothing again, and the silent file is neither started nor
    // renamed.
    EXPECT_FALSE(schedule().exists(due));
    EXPECT_TRUE(schedule().exists(notified));
    EXPECT_EQ(text::Mid(notified, 95, 3), "DEL");
    starts.clear();
    ui.advance(5 * 60000);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(schedule().exists(silent));
}

TEST_F(AlarmPolling, AGivenAlarmMovesToTheWasteFolderADayAfterItsEnd) {
    const std::string given =
        AlarmName("005", "2024／05／12 16：00", "2024／05／12 17：00", "15", "分前", "DEL");
    schedule().put(given, "x");
    clock.Set(testsupport::At(2024, 5, 13, 16, 59));
    launcher::Form1& f = startAlarms();
    EXPECT_TRUE(schedule().exists(given));
    clock.Set(testsupport::At(2024, 5, 13, 17, 0));
    f.polling.BuildAlarmList();
    EXPECT_FALSE(schedule().exists(given));
    EXPECT_TRUE(client().exists("ごみ箱/" + given));
    EXPECT_TRUE(starts.empty());
}

// A given alarm that is still in the schedule folder two years after its start (it runs that long,
// its end cannot be read, or its move to ごみ箱 failed) is never given again; nor is an alarm whose
// notified name differs from its own in case only (one file under both names). The file stays. A
// given alarm has no due time at all; one whose end is a day past moves to ごみ箱.
TEST(AlarmPollingGiven, AFileIsNeverGivenOntoItself) {
    // By default a case is a given alarm whose file stays put and whose move is not blocked.
    struct Case {
        const char* what;
        std::string name;
        bool trashBlocked = false;
        bool given = true;   // marked "DEL"
        bool movesToTrash = false;
    };
    for (const Case& c : std::vector<Case>{
             {"a long entry", AlarmName("005", "2022／05／01 10：00", "2024／12／31 17：00", "15", "分前", "DEL")},
             {"an end that cannot be read",
              AlarmName("005", "2022／05／01 10：00", "2022／13／45 17：00", "15", "分前", "DEL")},
             {"a failed move to ごみ箱", AlarmName("005", "2022／05／01 10：00", "2022／05／01 11：00", "15", "分前", "DEL"),
              true},
             {.what = "a mark in small letters",
              .name = AlarmName("005", "2024／05／13 08：00", "2024／05／13 09：00", "15", "分前", "del"),
              .given = false},
             {.what = "an end a day past",
              .name = AlarmName("005", "2024／05／12 07：00", "2024／05／12 08：00", "15", "分前", "DEL"),
              .movesToTrash = true},
         }) {
        Poll run;
        run.schedule().put(c.name, "x");
        // A plain file where the ごみ箱 folder would be makes the move fail.
        if (c.trashBlocked) run.client().put("ごみ箱", "a file in the way");
        launcher::Form1& f = run.startAlarms();
        ASSERT_EQ(f.polling.AlarmEntries.size(), 1u) << c.what;
        if (c.given) {
            EXPECT_EQ(f.polling.AlarmEntries[0].AlarmTime, std::nullopt) << c.what;
        }
        // The first poll, then one more one-minute tick.
        run.ui.advance(100);
        run.ui.advance(60000);
        EXPECT_TRUE(run.starts.empty()) << c.what;
        // A moved file leaves the schedule folder empty and arrives in ごみ箱 with its content.
        if (c.movesToTrash) {
            EXPECT_TRUE(run.schedule().list().empty()) << c.what;
            EXPECT_EQ(run.client().bytes("ごみ箱/" + c.name), "x") << c.what;
            continue;
        }
        EXPECT_EQ(run.schedule().list(), std::vector<std::string>{c.name}) << c.what;
        EXPECT_EQ(run.schedule().bytes(c.name), "x") << c.what;
    }
}

TEST_F(AlarmPolling, OldLayoutsAreBroughtToThePresentOne) {
    const std::string present = AlarmName("005", "2024／05／14 10：00", "2024／05／14 11：00", "15", "分前");
    // Older layouts end earlier: at95 has no mark, and at93 has neither colour nor mark.
    const std::string at95 = text::Left(present, 94) + ".txt";
    const std::string at93 = text::Left(present, 92) + ".txt";
    records::AlldataRecord settings = CurrentRecord();
    // The colour of the last status 2 to 9 with a name of two characters or more.
    for (int k = 2; k <= 9; ++k) settings.StatusName[k].set(k == 3 ? "外出" : k == 4 ? "休" : "");
    settings.StatusColour[3] = 5;
    EXPECT_EQ(launcher::UpgradedAlarmName(at93, settings), text::Left(present, 92) + "05" + std::string(16, ' ') + ".txt");
    EXPECT_EQ(launcher::UpgradedAlarmName(at95, settings), text::Left(present, 94) + std::string(16, ' ') + ".txt");
    EXPECT_EQ(launcher::UpgradedAlarmName(present, settings), std::nullopt);

    // Loading renames the old file to the present layout. Its alarm time is 10:00 minus 15 minutes
    // on the 14th.
    schedule().put(at95, "x");
    launcher::Form1& f = startAlarms();
    EXPECT_FALSE(schedule().exists(at95));
    EXPECT_TRUE(schedule().exists(text::Left(present, 94) + std::string(16, ' ') + ".txt"));
    ASSERT_EQ(f.polling.AlarmEntries.size(), 1u);
    EXPECT_EQ(f.polling.AlarmEntries[0].AlarmTime, testsupport::At(2024, 5, 14, 9, 45));
}

TEST(ScheduleArguments, NameLosesSlashesAndQuotes) {
    // Slashes and double quotes are removed from the name. The seat and the alarm file go in as
    // given.
    EXPECT_EQ(launcher::ScheduleArguments(5, "山/田\"", "005｜x.txt"), "/WAKE=1 /IDX=5 /IDXNAME=山田 /ALMFILE=005｜x.txt");
}

}  // namespace
