// Presence on the own seat: the start question, the planned-return check every minute, and the end
// of the desktop session with its silent 帰宅 or its deferred go-home question.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "board/status/Presence.h"
#include "platform/os/files.h"
#include "shared/presence/BoardDay.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using Tick = board::ReturnCheckTick::Outcome;

// Seat 5 is the user's (山田). 会議 (code 4, index 3) asks about going home, 帰宅 does not.
class PresenceTest : public BoardTest {
public:
    // Only status index 3 (code 4) asks about going home, which the shutdown tests rely on.
    PresenceTest() {
        records::AlldataRecord r = CurrentRecord();
        r.StatusAskGoHome.fill(0);
        r.StatusAskGoHome[3] = 1;
        writeAlldata(r);
        seats = namedSeats(8, 1);
        seats[4].Name.set("山田");
        // Remarks with an embedded NUL and the Reserved bytes are set so that the seatBytes
        // comparisons catch any write that re-encodes these fields instead of keeping their bytes.
        seats[4].Remarks.setRaw(std::string("x\0y", 3));
        seats[4].Reserved = {0x55, 0x66};
        writeSeats(seats);
    }
    // The own seat with this status, set at 10:00 on 2026-05-01.
    void ownStatus(std::int16_t code, const std::string& text) {
        // SetDate packs month × 100 + day and SetTime packs hour × 100 + minute, so 501 and 1000
        // are 10:00 on May 1.
        seats[4].StatusCode = code;
        seats[4].Destination.set(text);
        seats[4].SetDate = 501;
        seats[4].SetTime = 1000;
        writeSeats(seats);
    }
    // The record the presence write leaves: the status fields set, every other byte as before.
    records::ZasekiRecord written(std::int16_t code, const std::string& text, double at) const {
        // The record starts from seats[4], so changes made to seats after the chart was read, such
        // as the Extension in the planned-return test, must survive the write. At 11:00 on
        // 2026-05-01 this gives SetDate 501 and SetTime 1100. SetterSeat is the user's own seat,
        // 5.
        records::ZasekiRecord z = seats[4];
        const text::DateParts p = text::SplitDate(at);
        z.StatusCode = code;
        z.Destination.set(text);
        z.SetDate = static_cast<std::int16_t>(p.month * 100 + p.day);
        z.SetTime = static_cast<std::int16_t>(p.hour * 100 + p.minute);
        z.StatusDay = static_cast<std::int16_t>(presence::BoardDay(at));
        z.SetterSeat = 5;
        return z;
    }

    std::vector<records::ZasekiRecord> seats;
    testsupport::ScriptedBoxes boxes;
    // The hook stands for the personal settings dialog; each call is counted so the tests can
    // check whether it was opened.
    board::PresenceHooks hooks{[this] { ++personalDialogs; }};
    int personalDialogs = 0;
    // One hour after the 10:00 set time that ownStatus writes, and half an hour before the planned
    // 11:30 return.
    double now = Moment(2026, 5, 1, 11, 0);
};

TEST_F(PresenceTest, AtWorkColours) {
    records::AlldataRecord r = CurrentRecord();
    r.StatusAskGoHome.fill(0);
    r.StatusAskGoHome[3] = 1;
    // AtWork takes a colour and tells which status colours count as at work. The last check shows
    // that a colour of no status is not at work.
    EXPECT_TRUE(board::AtWork(r, r.StatusColour[10]));
    EXPECT_TRUE(board::AtWork(r, r.StatusColour[3]));
    EXPECT_FALSE(board::AtWork(r, r.StatusColour[1]));
    EXPECT_FALSE(board::AtWork(r, r.StatusColour[0]));
    EXPECT_FALSE(board::AtWork(r, 0x123456));
}

TEST_F(PresenceTest, StartQuestion) {
    struct Case {
        std::int16_t code;
        std::optional<std::string> prompt;
    };
    for (const Case& c : std::initializer_list<Case>{
             {3, "山田さん\r\n\r\n在席にしますか？"},
             {0, "山田さん\r\n\r\nおはようございます\r\n在席にしますか？"},
             {1, std::nullopt},
         }) {
        // Only codes 3 and 0 ask the start question, and only code 0 adds the morning greeting.
        // Code 1 asks nothing.
        ownStatus(c.code, "");
        BoardDesk desk(*this, now);
        // The No answer is scripted only where a question is expected.
        if (c.prompt) boxes.answer("在席にしますか？", core::vbNo);
        const board::PresenceResult r =
            board::AskAutoPresence(board::PresenceMode::StartQuestion, desk.parts, desk.setter, hooks, now);
        EXPECT_EQ(r.value, 0);
        EXPECT_FALSE(r.pick);
        if (c.prompt) {
            ASSERT_FALSE(boxes.shown().empty());
            EXPECT_EQ(boxes.shown().back().prompt, *c.prompt);
            EXPECT_EQ(boxes.shown().back().title, "Ombrel　自動設定");
            EXPECT_EQ(boxes.shown().back().style, core::vbYesNo);
        }
        // Answering No, or getting no question, leaves every byte of the seat as it was.
        EXPECT_EQ(seatBytes(5), seats[4].encode()) << c.code;
    }
    // One box for each of the two cases that ask.
    EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(PresenceTest, StartQuestionYesSetsTheOwnSeatPresent) {
    ownStatus(3, "帰宅");
    BoardDesk desk(*this, now);
    boxes.answer("在席にしますか？", core::vbYes);
    const board::PresenceResult r =
        board::AskAutoPresence(board::PresenceMode::StartQuestion, desk.parts, desk.setter, hooks, now);
    ASSERT_TRUE(r.pick && r.pick->immediate);
    EXPECT_EQ(r.pick->immediate->outcome, board::EntryResult::Outcome::Written);
    // Yes writes code 1 "在席" with the stamps of now, and the personal settings dialog is not
    // opened.
    EXPECT_EQ(seatBytes(5), written(1, "在席", now).encode());
    EXPECT_EQ(personalDialogs, 0);
}

TEST_F(PresenceTest, NameMismatchOpensThePersonalSettingsFirst) {
    // The name on the seat differs from the user's, so the mode below shows one information box,
    // opens the dialog through the hook, and then returns 0 without asking anything more.
    seats[4].Name.set("山田太郎");
    ownStatus(1, "在席");
    BoardDesk desk(*this, now);
    boxes.answer("登録名が一致しません", core::vbOK);
    const board::PresenceResult r =
        board::AskAutoPresence(board::PresenceMode::ShutdownTest, desk.parts, desk.setter, hooks, now);
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(personalDialogs, 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt, "登録名が一致しません\r\n個人名称を確認して設定を選択して下さい");
    EXPECT_EQ(boxes.shown()[0].title, "個人名称登録依頼");
    EXPECT_EQ(boxes.shown()[0].icon(), core::vbInformation);
}

TEST_F(PresenceTest, NothingWithoutIdentity) {
    ownStatus(0, "");
    writeClient("SERVER0001.ini", {serverFolder() + "Zaseki.tmp"});
    // With this path file the board has no identity to act for, so every mode returns 0 and
    // nothing is written.
    BoardDesk desk(*this, now, "MAIN /Path=" + clientFolder() + "\\SERVER0001.ini");
    for (board::PresenceMode mode : {board::PresenceMode::StartQuestion, board::PresenceMode::ShutdownTest,
                                     board::PresenceMode::SilentGoHome})
        EXPECT_EQ(board::AskAutoPresence(mode, desk.parts, desk.setter, hooks, now).value, 0);
    EXPECT_EQ(seatBytes(5), seats[4].encode());
    const board::ReturnCheckTick tick = board::tmrZaisekiChk_Timer(desk.parts, {}, now);
    EXPECT_EQ(tick.outcome, Tick::Stopped);
    EXPECT_FALSE(desk.returnCheck.Enabled);
}

// ---- the planned-return check ----

// Only -1 is no identity to the check: any other own seat number is a record to read, and one the
// seat file cannot hold fails as any failed read does.
TEST_F(PresenceTest, PlannedReturnCheckReadsEveryOwnSeatButMinusOne) {
    ownStatus(4, "～１１：３０　会議");
    BoardDesk desk(*this, now);
    // 0 is not -1, so the check tries to read a record, and the failed read ends the board with
    // error 63.
    desk.session.identity.OwnSeat = 0;
    const board::ReturnCheckTick tick = board::tmrZaisekiChk_Timer(desk.parts, {}, now);
    EXPECT_EQ(tick.outcome, Tick::Failed);
    EXPECT_FALSE(desk.returnCheck.Enabled);
    ASSERT_TRUE(tick.failure);
    EXPECT_EQ(tick.failure->prompt, "書き込み失敗しました。（63）\r\n画面を消去します。");
}

TEST_F(PresenceTest, PlannedReturnAskedWhenItsMinuteComes) {
    ownStatus(4, "～１１：３０　会議");
    BoardDesk desk(*this, now);
    int broughtToFront = 0;
    const auto front = [&] { ++broughtToFront; };
    // One second before 11:30 the check only waits; once the minute has come it brings the board
    // to the front and asks.
    EXPECT_EQ(board::tmrZaisekiChk_Timer(desk.parts, front, Moment(2026, 5, 1, 11, 29, 59)).outcome, Tick::Waiting);
    EXPECT_TRUE(desk.returnCheck.Enabled);
    EXPECT_EQ(broughtToFront, 0);
    boxes.answer("予定の時刻を経過しています", core::vbNo);
    EXPECT_EQ(board::tmrZaisekiChk_Timer(desk.parts, front, Moment(2026, 5, 1, 11, 30, 20)).outcome, Tick::Declined);
    EXPECT_FALSE(desk.returnCheck.Enabled);
    EXPECT_EQ(broughtToFront, 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The destination is padded with 22 blanks in the prompt.
    EXPECT_EQ(boxes.shown()[0].prompt,
              "山田さん\r\n\r\n予定の時刻を経過しています\r\n～１１：３０　会議" + std::string(22, ' ') +
                  "\r\n\r\n在席にしますか？");
    EXPECT_EQ(boxes.shown()[0].title, "Ombrel　予定時刻経過");
    EXPECT_EQ(boxes.shown()[0].style, core::vbYesNo);
    // Declining stops the timer and leaves the seat as it was.
    EXPECT_EQ(seatBytes(5), seats[4].encode());
}

TEST_F(PresenceTest, PlannedReturnYesWritesPresentIntoTheRecordReadAfresh) {
    ownStatus(4, "～１１：３０　会議");
    BoardDesk desk(*this, now);
    const double at = Moment(2026, 5, 1, 11, 31);
    // The record changes on the server between the chart's read and the question.
    seats[4].Extension = 4321;
    writeSeats(seats);
    boxes.answer("予定の時刻を経過しています", core::vbYes);
    const board::ReturnCheckTick tick = board::tmrZaisekiChk_Timer(desk.parts, {}, at);
    EXPECT_EQ(tick.outcome, Tick::SetPresent);
    EXPECT_FALSE(desk.returnCheck.Enabled);
    EXPECT_EQ(seatBytes(5), written(1, "在席", at).encode());
    // The tick asks for a refresh, and the chart then shows the seat as present.
    ASSERT_TRUE(tick.refresh);
    EXPECT_EQ(desk.chart.seat(4).statusText, "在席");
}

TEST_F(PresenceTest, PlannedReturnCheckStopsItself) {
    struct Case {
        std::int16_t code;
        std::string text;
    };
    // None of these texts carries a "～hh：mm" time to watch: the first is present, the second a
    // date, the third a meeting with no time. Each stops the timer without asking.
    for (const Case& c : std::initializer_list<Case>{
             {1, "在席"},
             {6, "～０５／０８　出張"},   // a date: nothing to watch
             {4, "会議"},
         }) {
        ownStatus(c.code, c.text);
        BoardDesk desk(*this, now);
        EXPECT_EQ(board::tmrZaisekiChk_Timer(desk.parts, {}, now).outcome, Tick::Stopped) << c.text;
        EXPECT_FALSE(desk.returnCheck.Enabled) << c.text;
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PresenceTest, ReturnAfterMidnightIsNotAskedAtOnce) {
    seats[4].StatusCode = 4;
    seats[4].Destination.set("～０１：００　会議");
    seats[4].SetDate = 501;
    // The status was set at 23:00 for a return at 01:00, a time earlier on the clock, so at 23:01
    // the check waits. It asks only at 01:00 on the next day.
    seats[4].SetTime = 2300;
    writeSeats(seats);
    BoardDesk desk(*this, now);
    EXPECT_EQ(board::tmrZaisekiChk_Timer(desk.parts, {}, Moment(2026, 5, 1, 23, 1)).outcome, Tick::Waiting);
    boxes.answer("予定の時刻を経過しています", core::vbNo);
    EXPECT_EQ(board::tmrZaisekiChk_Timer(desk.parts, {}, Moment(2026, 5, 2, 1, 0)).outcome, Tick::Declined);
}

// Reading never creates the seat file: without one the own seat has no planned time, the check
// stops itself and the server folder is left as it was.
TEST_F(PresenceTest, PlannedReturnCheckWithoutASeatFileStopsAndCreatesNothing) {
    ownStatus(4, "～１１：３０　会議");
    BoardDesk desk(*this, now);
    // The seat file is removed after the desk is built.
    std::filesystem::remove(root.nativePath("office/DATA/Zaseki.tmp"));
    EXPECT_EQ(board::tmrZaisekiChk_Timer(desk.parts, {}, Moment(2026, 5, 1, 11, 31)).outcome, Tick::Stopped);
    EXPECT_FALSE(desk.returnCheck.Enabled);
    EXPECT_FALSE(std::filesystem::exists(root.nativePath("office/DATA/Zaseki.tmp")));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PresenceTest, UnreachableServerEndsTheBoard) {
    ownStatus(4, "～１１：３０　会議");
    BoardDesk desk(*this, now);
    // Removing the whole folder makes the open fail with 76, which ends the board.
    removeServerFolder();
    const board::ReturnCheckTick tick = board::tmrZaisekiChk_Timer(desk.parts, {}, now);
    EXPECT_EQ(tick.outcome, Tick::Failed);
    EXPECT_FALSE(desk.returnCheck.Enabled);
    ASSERT_TRUE(tick.failure);
    EXPECT_EQ(tick.failure->title, "tmrZaisekiChk オープンエラー");
    EXPECT_EQ(tick.failure->prompt, "書き込み失敗しました。（76）\r\n画面を消去します。");
    EXPECT_EQ(tick.failure->icon(), core::vbCritical);
    // The title depends on the error number: 75 names the write lock, and any other number gets
    // the description of that error.
    EXPECT_EQ(presence::ReturnCheckFailure(os::IoError(75, "x"), board::ReturnCheckFailureEnd).title,
              "tmrZaisekiChk 書き込みロック中");
    EXPECT_EQ(presence::ReturnCheckFailure(os::IoError(61, "x"), board::ReturnCheckFailureEnd).title,
              "tmrZaisekiChk " + os::ErrorDescription(61));
}

// ---- the end of the desktop session ----

TEST_F(PresenceTest, SessionEndWhileAtWorkIsDeferred) {
    ownStatus(4, "会議");
    writeClient("個人情報.ini", {"[WinEnd]1", "[WinEd2]0", "[GAMN  ]1", "[STOPWB]1"});
    BoardDesk desk(*this, now);
    // Two seats are selected so the tests can show that a close by the user keeps them, while the
    // end of the desktop session clears them.
    desk.select({2, 3});
    // Closed by the user: nothing of this.
    const board::SessionEnd closed = board::Form_QueryUnload(desk.parts, desk.setter, hooks, false, now);
    EXPECT_FALSE(closed.cancel);
    EXPECT_EQ(desk.selection.Count(100), 2);

    // At work at session end with WinEnd 1, the unload is cancelled and the end timer started; the
    // seat is not written yet.
    const board::SessionEnd end = board::Form_QueryUnload(desk.parts, desk.setter, hooks, true, now);
    EXPECT_TRUE(end.cancel);
    EXPECT_TRUE(end.enableEndTimer);
    EXPECT_FALSE(end.silentGoHome);
    EXPECT_EQ(desk.selection.Count(100), 0);
    EXPECT_EQ(seatBytes(5), seats[4].encode());

    // One second later: the settings saved with [GAMN  ] 0, then the question.
    boxes.answer("帰宅にしますか？", core::vbYes);
    // The tick saves the settings with GAMN 0, then asks. Yes writes code 3 "帰宅" with the stamps
    // of now.
    const board::DeferredEnd deferred = board::tmrEnd_Timer(desk.parts, desk.setter, hooks, nullptr, nullptr, now);
    EXPECT_TRUE(deferred.saved.ok());
    const std::vector<std::string> kojin = clientLines("個人情報.ini");
    EXPECT_NE(std::find(kojin.begin(), kojin.end(), "[GAMN  ]0"), kojin.end());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt, "山田さん\r\n\r\nおつかれさまでした\r\n帰宅にしますか？");
    // The title carries the board's name from the command line.
    EXPECT_EQ(boxes.shown()[0].title, "Ombrel　自動設定(MAIN)");
    ASSERT_TRUE(deferred.goHome.pick && deferred.goHome.pick->immediate);
    EXPECT_EQ(seatBytes(5), written(3, "帰宅", now).encode());
    // The user's own 帰宅: the actions after it follow.
    ASSERT_TRUE(deferred.goHome.pick->immediate->closed);
    EXPECT_TRUE(deferred.goHome.pick->immediate->closed->openWebLink);
}

TEST_F(PresenceTest, SessionEndWhenGoneHomeProceeds) {
    ownStatus(3, "帰宅");
    writeClient("個人情報.ini", {"[WinEnd]1", "[WinEd2]0"});
    BoardDesk desk(*this, now);
    // Already gone home: the unload goes ahead, with no timer and no write.
    const board::SessionEnd end = board::Form_QueryUnload(desk.parts, desk.setter, hooks, true, now);
    EXPECT_FALSE(end.cancel);
    EXPECT_FALSE(end.enableEndTimer);
    EXPECT_EQ(seatBytes(5), seats[4].encode());
}

TEST_F(PresenceTest, SilentGoHomeWritesTheReservationWithoutTheActions) {
    ownStatus(4, "会議");
    // With WinEnd 0 and WinEd2 1 nothing is asked. The reservation in YOYAK1/YOYAK2 is written as
    // code 2 "代休", and the actions after 帰宅 stay off even though STOPWB and STOPKI are set.
    writeClient("個人情報.ini", {"[WinEnd]0", "[WinEd2]1", "[STOPWB]1", "[STOPKI]1", "[YOYAK1]2", "[YOYAK2]代休"});
    BoardDesk desk(*this, now);
    const board::SessionEnd end = board::Form_QueryUnload(desk.parts, desk.setter, hooks, true, now);
    EXPECT_FALSE(end.cancel);
    // The flag is set to -1 during a silent go-home at shutdown.
    EXPECT_EQ(desk.session.SilentGoHomeAtShutdown, -1);
    ASSERT_TRUE(end.silentGoHome && end.silentGoHome->pick && end.silentGoHome->pick->immediate);
    const board::EntryResult& r = *end.silentGoHome->pick->immediate;
    EXPECT_EQ(r.outcome, board::EntryResult::Outcome::Written);
    EXPECT_EQ(seatBytes(5), written(2, "代休", now).encode());
    ASSERT_TRUE(r.closed);
    EXPECT_FALSE(r.closed->openWebLink);
    EXPECT_FALSE(r.closed->startTimesheet);
    EXPECT_TRUE(r.closed->dutyReminders.empty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PresenceTest, SilentGoHomeOfPlainGoingHome) {
    // The status is 0 and there is no reservation, so the silent write is plain 帰宅 with code 3.
    ownStatus(0, "");
    writeClient("個人情報.ini", {"[WinEnd]0", "[WinEd2]1", "[STOPWB]1"});
    BoardDesk desk(*this, now);
    const board::SessionEnd end = board::Form_QueryUnload(desk.parts, desk.setter, hooks, true, now);
    ASSERT_TRUE(end.silentGoHome && end.silentGoHome->pick && end.silentGoHome->pick->immediate);
    EXPECT_EQ(seatBytes(5), written(3, "帰宅", now).encode());
    EXPECT_FALSE(end.silentGoHome->pick->immediate->closed->openWebLink);
}

}  // namespace
}  // namespace boardtest
