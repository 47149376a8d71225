// Status entry: picks in the status menu, the text checks, the seat records written record by
// record, the going-home reservation, the planned-return check and the launcher's signal file, and
// the actions after the user's own 帰宅.
#include <gtest/gtest.h>

#include <initializer_list>

#include "board/status/StatusEntry.h"
#include "platform/os/files.h"
#include "shared/records/recordfiles.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using Outcome = board::EntryResult::Outcome;

// The status entry's office (writeStatusOffice).
class StatusEntryTest : public BoardTest {
public:
    // The fixture keeps its own copy of the eight seat records in `seats`, so each test can
    // compare the file's bytes with what was written; seat 3 gets unusual remark and reserved
    // bytes, and seat 6 is marked as a fixed label, before all records go to the seat file.
    StatusEntryTest() {
        seats = writeStatusOffice(CurrentRecord());
        // Bytes no status write touches: a remark cut by a NUL, the reserved bytes.
        seats[2].Remarks.setRaw(std::string("備考\0\x7f", 6));
        // Non-zero reserved bytes show up in any byte comparison if a status write does not keep
        // them as they were.
        seats[2].Reserved = {0x12, 0x34};
        // FixedText = 1 on index 5 (seat 6) is what makes a write pass this seat over, as
        // FixedAndVacatedSeatsArePassedOver expects.
        seats[5].FixedText = 1;
        writeSeats(seats);
    }

    // The record a status write leaves: the one before with the status fields of 2026-05-01 10:20.
    static records::ZasekiRecord Written(records::ZasekiRecord before, std::int16_t code, const std::string& text,
                                         std::int16_t setter = 5) {
        // Only the status fields change; every other field, remarks and reserved bytes included,
        // comes from `before`. The stamps follow `now`: month 5 · 100 + day 1 = 501, hour 10 · 100
        // + minute 20 = 1020 with the seconds dropped, and board day 1 because 10:20 is after six
        // in the morning.
        before.StatusCode = code;
        before.Destination.set(text);
        before.SetDate = 501;
        before.SetTime = 1020;
        before.StatusDay = 1;
        // The setter defaults to 5, the user's own seat; a secondary board writes -1 instead.
        before.SetterSeat = setter;
        return before;
    }

    // Zaseki.tmp as the fixture wrote it.
    std::string writtenSeatsFile() const {
        // Records are joined in seat order, the same fixed-length layout the seat file has, so
        // this equals the file only while no record has been written.
        std::string bytes;
        for (const records::ZasekiRecord& z : seats) bytes += z.encode();
        return bytes;
    }

    std::vector<records::ZasekiRecord> seats;
    double now = Moment(2026, 5, 1, 10, 20, 30);
};

TEST_F(StatusEntryTest, PresentOnThreeSeatsIsWrittenAtOnce) {
    BoardDesk desk(*this, now);
    desk.select({2, 3, 4});
    // PresentItem is written on pick with no buttons and no time panel, so its result arrives in
    // pick.immediate rather than from a later Set.
    const board::StatusPick pick = desk.setter.Pick(desk.parts, board::PresentItem, now);
    ASSERT_TRUE(pick.opened);
    EXPECT_EQ(pick.defaultText, "在席");
    EXPECT_TRUE(pick.writeAtOnce);
    EXPECT_FALSE(pick.showButtons);
    EXPECT_FALSE(pick.timePanel);
    ASSERT_TRUE(pick.immediate);
    const board::EntryResult& r = *pick.immediate;
    EXPECT_EQ(r.outcome, Outcome::Written);
    EXPECT_FALSE(r.message);
    // seats.written holds zero-based record indices: seats 2, 3 and 4 appear as 1, 2 and 3.
    EXPECT_EQ(r.seats.written, (std::vector<int>{1, 2, 3}));
    for (int n : {2, 3, 4}) EXPECT_EQ(seatBytes(n), Written(seats[n - 1], 1, "在席").encode()) << n;
    for (int n : {1, 5, 6, 7, 8}) EXPECT_EQ(seatBytes(n), seats[n - 1].encode()) << n;
    // The entry closed: no selection, the chart shows the change.
    ASSERT_TRUE(r.closed);
    // A Count(100) of zero shows that the selection was cleared when the entry closed.
    EXPECT_EQ(desk.selection.Count(100), 0);
    EXPECT_TRUE(desk.selection.TipAllowed);
    EXPECT_FALSE(desk.setter.IsOpen);
    EXPECT_EQ(desk.chart.seat(1).statusText, "在席");
    // Present on someone else's seat: no check, no signal.
    EXPECT_FALSE(r.returnCheckStarted);
    EXPECT_FALSE(clientHas("Send_MF_ZaisekiRead.ini"));
}

TEST_F(StatusEntryTest, EachRecordIsReadAfreshBeforeItIsWritten) {
    BoardDesk desk(*this, now);
    desk.select({3, 4});
    // Picking a detail only opens the entry, so the write happens in Set, after record 3 has
    // changed.
    ASSERT_FALSE(desk.setter.Pick(desk.parts, 121, now).immediate);   // 休暇, detail 外出
    // Another board changes record 3 while the entry is open.
    records::ZasekiRecord other = seats[2];
    other.Extension = 777;
    other.PcName.set("PC-77");
    // Record 3 is rewritten straight into the server file behind the open entry, as another board
    // would do.
    records::WriteRecordOf(serverFolder() + "Zaseki.tmp", 3, other);
    const board::EntryResult r = desk.setter.Set(desk.parts, "外出", now);
    EXPECT_EQ(r.outcome, Outcome::Written);
    // The expected record starts from `other`, so the new extension and PC name must survive: Set
    // builds on the file's current record, not on the copy the entry read at pick time.
    EXPECT_EQ(seatBytes(3), Written(other, 2, "外出").encode());
    EXPECT_EQ(seatBytes(4), Written(seats[3], 2, "外出").encode());
}

TEST_F(StatusEntryTest, PickOpensTheEntryAndCancelWritesNothing) {
    BoardDesk desk(*this, now);
    desk.select({2});
    const std::string before = seatFileBytes();
    // A sub-menu entry itself does nothing.
    EXPECT_FALSE(desk.setter.Pick(desk.parts, 21, now).opened);
    const board::StatusPick pick = desk.setter.Pick(desk.parts, 122, now);   // 休暇, detail 通院
    ASSERT_TRUE(pick.opened);
    // pick.entry names the menu entry that the detail belongs to, while EntryCode holds the status
    // code 2 that will be written.
    EXPECT_EQ(pick.entry, 21);
    EXPECT_EQ(pick.defaultText, "通院");
    EXPECT_FALSE(pick.writeAtOnce);
    EXPECT_TRUE(pick.showButtons);
    EXPECT_FALSE(pick.timePanel);
    EXPECT_FALSE(pick.immediate);
    EXPECT_TRUE(desk.setter.IsOpen);
    EXPECT_EQ(desk.setter.EntryCode, 2);
    EXPECT_FALSE(desk.selection.TipAllowed);
    // Cancel's result is ignored here; its effects are read from the setter, the selection and the
    // file.
    static_cast<void>(desk.setter.Cancel(desk.parts, now));   // the test looks at the entry and the files
    EXPECT_FALSE(desk.setter.IsOpen);
    EXPECT_EQ(seatFileBytes(), before);
    EXPECT_EQ(desk.selection.Count(100), 0);

    // A status without detail texts shows its label; one that needs a time opens the panel.
    desk.select({2});
    const board::StatusPick meeting = desk.setter.Pick(desk.parts, 30, now);
    EXPECT_EQ(meeting.defaultText, "会議");
    EXPECT_TRUE(meeting.timePanel);
    EXPECT_FALSE(desk.setter.EntryPeriodMode);
    EXPECT_EQ(desk.setter.EntryBaseText, "会議");
    // Picking again while the entry is open switches it: 出張 replaces 会議, period mode turns on and
    // the code becomes 6.
    const board::StatusPick trip = desk.setter.Pick(desk.parts, 50, now);
    EXPECT_TRUE(trip.timePanel);
    EXPECT_TRUE(desk.setter.EntryPeriodMode);
    EXPECT_EQ(desk.setter.EntryCode, 6);
}

TEST_F(StatusEntryTest, TextChecks) {
    struct Case {
        std::int16_t code;
        std::string typed, stored;
        board::TextCheck check;
    };
    // The settings record is built in memory because CheckStatusText takes it directly; nothing is
    // written to disk.
    const records::AlldataRecord settings = [] {
        records::AlldataRecord r = CurrentRecord();
        // Index 3 stands for code 4 and index 5 for code 6, so these arrays are indexed by status
        // code minus one.
        r.StatusForceTime[3] = 1;     // 会議
        r.StatusForcePeriod[5] = 1;   // 出張
        return r;
    }();
    for (const Case& c : std::initializer_list<Case>{
             {2, "１２３４５６７８９０１２３４５６７８９０", "１２３４５６７８９０１２３４５６７８９０", board::TextCheck::Accepted},
             {2, "１２３４５６７８９０１２３４５６７８９０１", "１２３４５６７８９０１２３４５６７８９０１", board::TextCheck::TooLong},
             {2, "abc 12345678901234567", "ａｂｃ　１２３４５６７８９０１２３４５６７", board::TextCheck::TooLong},
             {2, "ｶﾞｲｼｭﾂ", "ガイシュツ", board::TextCheck::Accepted},   // voiced marks join their letters
             {4, "~17:00 本社", "～１７：００　本社", board::TextCheck::Accepted},
             {4, "本社", "本社", board::TextCheck::NeedsTimeOrPeriod},
             {4, "本社 不帰", "本社　不帰", board::TextCheck::Accepted},
             {4, "3/24 本社", "３／２４　本社", board::TextCheck::Accepted},
             {6, "大阪", "大阪", board::TextCheck::NeedsTimeOrPeriod},
             {6, "1/5-1/9 大阪", "１／５－１／９　大阪", board::TextCheck::Accepted},
             {2, "大阪", "大阪", board::TextCheck::Accepted},
         }) {
        // The check runs on the widened text: twenty wide characters pass and twenty-one are too
        // long, so "abc 12345678901234567" widens to 3 + 1 + 17 = 21 and fails, although it was
        // typed in narrow characters. A time, 不帰, a date or a period satisfies a code that needs
        // one.
        const std::string wide = board::WidenStatusText(c.typed);
        EXPECT_EQ(wide, c.stored) << c.typed;
        EXPECT_EQ(board::CheckStatusText(settings, c.code, wide), c.check) << c.typed;
    }
}

TEST_F(StatusEntryTest, RefusedTextsKeepTheEntryOpen) {
    BoardDesk desk(*this, now);
    desk.select({2});
    ASSERT_TRUE(desk.setter.Pick(desk.parts, 30, now).opened);   // 会議 needs a time
    // 本社 has no time, so the code-4 entry refuses it with an information message.
    const board::EntryResult missing = desk.setter.Set(desk.parts, "本社", now);
    EXPECT_EQ(missing.outcome, Outcome::NeedsTimeOrPeriod);
    ASSERT_TRUE(missing.message);
    EXPECT_EQ(missing.message->title, "時間か期間を入れて下さい");
    EXPECT_EQ(missing.message->prompt,
              "メモ欄には以下のように入れて下さい\r\n時間か期間が必要です\r\n－１７：００　   場所　用件\r\n"
              "－　３／２４　 場所　用件\r\n－不帰　　　　場所　用件\r\n３／２４　休暇");
    EXPECT_EQ(missing.message->icon(), core::vbInformation);
    // Widened, this is ～１１：３０ (6) + space (1) + 16 characters = 23, over the limit; the refusal
    // still returns the widened text.
    const board::EntryResult tooLong = desk.setter.Set(desk.parts, "～11:30 本社第一会議室にて営業部定例会議", now);
    EXPECT_EQ(tooLong.outcome, Outcome::TooLong);
    ASSERT_TRUE(tooLong.message);
    EXPECT_EQ(tooLong.message->prompt, "文字数オーバーです。再入力して下さい");
    EXPECT_EQ(tooLong.message->title, "エラー");
    EXPECT_EQ(tooLong.message->icon(), core::vbExclamation);
    EXPECT_EQ(tooLong.text, "～１１：３０　本社第一会議室にて営業部定例会議");
    // Refusals leave the entry open with its one selected seat and the seat file untouched, so the
    // user can type again; the next Set, with a short text, writes.
    EXPECT_FALSE(tooLong.closed);
    EXPECT_TRUE(desk.setter.IsOpen);
    EXPECT_EQ(desk.selection.Count(100), 1);
    EXPECT_EQ(seatFileBytes(), writtenSeatsFile());

    const board::EntryResult written = desk.setter.Set(desk.parts, "～11:30 本社", now);
    EXPECT_EQ(written.outcome, Outcome::Written);
    EXPECT_EQ(seatBytes(2), Written(seats[1], 4, "～１１：３０　本社").encode());
}

TEST_F(StatusEntryTest, RefusedImmediateWriteShowsTheButtons) {
    // 工場 is written at once and needs a time.
    records::AlldataRecord r = CurrentRecord();
    r.StatusForceTime[4] = 1;
    writeAlldata(r);
    BoardDesk desk(*this, now);
    desk.select({2});
    // 工場 (item 40) writes at once with its default label, which lacks a time; the refusal turns
    // the buttons on, unlike an accepted immediate write.
    const board::StatusPick pick = desk.setter.Pick(desk.parts, 40, now);
    EXPECT_TRUE(pick.writeAtOnce);
    EXPECT_FALSE(pick.showButtons);
    EXPECT_TRUE(pick.timePanel);
    ASSERT_TRUE(pick.immediate);
    EXPECT_EQ(pick.immediate->outcome, Outcome::NeedsTimeOrPeriod);
    // The entry can be finished or cancelled.
    EXPECT_TRUE(pick.immediate->showButtons);
    EXPECT_TRUE(desk.setter.ButtonsShown);
    EXPECT_TRUE(desk.setter.IsOpen);
    const board::EntryResult r2 = desk.setter.Set(desk.parts, "～１５：００　工場", now);
    EXPECT_EQ(r2.outcome, Outcome::Written);
    // A successful Set hides the buttons again.
    EXPECT_FALSE(desk.setter.ButtonsShown);
    EXPECT_EQ(seatRecord(2).Destination.get(), "～１５：００　工場");
}

TEST_F(StatusEntryTest, FixedAndVacatedSeatsArePassedOver) {
    // The desk is made first, so its chart still shows seat 7's name when the record is emptied in
    // the file.
    BoardDesk desk(*this, now);
    // Seat 7 is vacated after the chart read it; seat 6 is a fixed label that turned fixed meanwhile.
    records::ZasekiRecord vacated = seats[6];
    vacated.Name.set("");
    records::WriteRecordOf(serverFolder() + "Zaseki.tmp", 7, vacated);
    desk.select({6, 7, 8});
    const board::StatusPick pick = desk.setter.Pick(desk.parts, 40, now);   // 工場, at once
    ASSERT_TRUE(pick.immediate);
    EXPECT_EQ(pick.immediate->outcome, Outcome::Written);
    // Both lists hold zero-based indices: seats 6 and 7 are passed over and seat 8 is written, and
    // the outcome is still Written.
    EXPECT_EQ(pick.immediate->seats.skipped, (std::vector<int>{5, 6}));
    EXPECT_EQ(pick.immediate->seats.written, (std::vector<int>{7}));
    EXPECT_EQ(seatBytes(6), seats[5].encode());
    // The vacated record keeps exactly the bytes put into the file, so the name was read afresh
    // and nothing was stamped on it.
    EXPECT_EQ(seatBytes(7), vacated.encode());
    EXPECT_EQ(seatBytes(8), Written(seats[7], 5, "工場").encode());
}

TEST_F(StatusEntryTest, FailedWriteClosesTheEntry) {
    {
        BoardDesk desk(*this, now);
        // A read-only seat file makes the first write fail: the entry closes with an open-error
        // message that carries the error number, and no record changes.
        os::SetReadOnly(serverFolder() + "Zaseki.tmp", true);
        desk.select({2, 3});
        const board::StatusPick pick = desk.setter.Pick(desk.parts, 40, now);
        ASSERT_TRUE(pick.immediate);
        EXPECT_EQ(pick.immediate->outcome, Outcome::WriteFailed);
        ASSERT_TRUE(pick.immediate->message);
        EXPECT_EQ(pick.immediate->message->title, "オープンエラー");
        EXPECT_EQ(pick.immediate->message->prompt, "書き込み失敗しました。（70）\r\nしばらくしてから再実行して下さい。");
        EXPECT_TRUE(pick.immediate->closed);
        EXPECT_FALSE(desk.setter.IsOpen);
        // Read-only is lifted inside the block, before the byte comparison and before the second
        // desk writes to the same file.
        os::SetReadOnly(serverFolder() + "Zaseki.tmp", false);
        EXPECT_EQ(seatFileBytes(), writtenSeatsFile());
    }
    // The disk fills after the first record: it stays written, the rest is not.
    BoardDesk desk(*this, now);
    desk.select({2, 3});
    // The FailingWrites guard makes writes fail partway through the entry; the record written
    // before the failure stays and is listed, the next is left as it was.
    FailingWrites full(140);
    const board::StatusPick pick = desk.setter.Pick(desk.parts, 40, now);
    ASSERT_TRUE(pick.immediate);
    EXPECT_EQ(pick.immediate->outcome, Outcome::WriteFailed);
    EXPECT_EQ(pick.immediate->seats.written, (std::vector<int>{1}));
    // This failure's title is os::ErrorDescription's text for the disk-full error, not the
    // open-error text.
    EXPECT_EQ(pick.immediate->message->title, os::ErrorDescription(os::ErrDiskFull));
    EXPECT_EQ(seatBytes(2), Written(seats[1], 5, "工場").encode());
    EXPECT_EQ(seatBytes(3), seats[2].encode());
}

TEST_F(StatusEntryTest, OwnSeatStartsTheCheckAndTheSignalBeforeTheTextIsChecked) {
    BoardDesk desk(*this, now);
    // Starting disabled lets the later check show that the entry enabled it.
    desk.returnCheck.Enabled = false;
    // The last seat selected becomes the current seat, here the user's own seat 5.
    desk.select({2, 5});
    ASSERT_TRUE(desk.setter.Pick(desk.parts, 30, now).opened);
    // This text widens to 23 characters and is refused, yet the return check and the launcher
    // signal have already started: both come before the text check and do not wait for a write.
    const board::EntryResult r = desk.setter.Set(desk.parts, "本社第一会議室にて営業部と開発部の合同定例会議", now);
    EXPECT_EQ(r.outcome, Outcome::TooLong);
    EXPECT_TRUE(r.returnCheckStarted);
    EXPECT_TRUE(desk.returnCheck.Enabled);
    EXPECT_TRUE(r.launcherNotified);
    // The signal file holds one CP932 line ending in CR LF.
    EXPECT_EQ(testsupport::ReadNativeFile(clientNative("Send_MF_ZaisekiRead.ini")),
              text::Cp932Encode("在席状態を変更したことを通知する MAIN->Dorvik") + "\r\n");
}

TEST_F(StatusEntryTest, OwnSeatOnlyAmongTheSelectedSeatsGivesNoSignal) {
    BoardDesk desk(*this, now);
    desk.returnCheck.Enabled = false;
    // Seat 5 is selected but not current, so the write still reaches it while the check and the
    // signal stay off.
    desk.select({5, 2});   // the current seat is seat 2
    ASSERT_TRUE(desk.setter.Pick(desk.parts, 40, now).opened);
    EXPECT_FALSE(desk.returnCheck.Enabled);
    EXPECT_FALSE(clientHas("Send_MF_ZaisekiRead.ini"));
    EXPECT_EQ(seatBytes(5), Written(seats[4], 5, "工場").encode());
    // Present on the own seat starts nothing either.
    desk.select({5});
    // Present on the own seat, even as the current seat, starts neither.
    ASSERT_TRUE(desk.setter.Pick(desk.parts, board::PresentItem, now).opened);
    EXPECT_FALSE(desk.returnCheck.Enabled);
    EXPECT_FALSE(clientHas("Send_MF_ZaisekiRead.ini"));
}

TEST_F(StatusEntryTest, SecondaryBoardWritesSetterMinusOneAndNoSignal) {
    // The server file named in SERVER0001.ini and the /Path= argument make this a secondary board.
    writeClient("SERVER0001.ini", {serverFolder() + "Zaseki.tmp"});
    BoardDesk desk(*this, now, "MAIN /Path=" + clientFolder() + "\\SERVER0001.ini");
    ASSERT_TRUE(desk.session.IsSecondaryBoard());
    desk.select({5});
    ASSERT_TRUE(desk.setter.Pick(desk.parts, 40, now).opened);
    // A secondary board stamps -1 as the setter instead of its seat number.
    EXPECT_EQ(seatBytes(5), Written(seats[4], 5, "工場", -1).encode());
    EXPECT_FALSE(clientHas("Send_MF_ZaisekiRead.ini"));
}

TEST_F(StatusEntryTest, BoardDayBeforeSixInTheMorning) {
    BoardDesk desk(*this, now);
    desk.select({2});
    // At 05:59 the set date and time are the calendar's, 501 and 559, but the board day belongs to
    // the day before: 05:59 minus six hours falls on the 30th, so StatusDay is 30.
    ASSERT_TRUE(desk.setter.Pick(desk.parts, 40, Moment(2026, 5, 1, 5, 59, 0)).opened);
    const records::ZasekiRecord z = seatRecord(2);
    EXPECT_EQ(z.SetDate, 501);
    EXPECT_EQ(z.SetTime, 559);
    EXPECT_EQ(z.StatusDay, 30);
}

class ReservationTest : public StatusEntryTest {
public:
    ReservationTest() {
        // The reservation puts status code 2 in YOYAK1 and its half-width text in YOYAK2; the
        // three STOP flags are 1.
        writeClient("個人情報.ini", {"[YOYAK1]2", "[YOYAK2]ﾘﾌﾚｯｼｭ休暇", "[STOPWB]1", "[STOPSC]1", "[STOPKI]1"});
    }
};

TEST_F(ReservationTest, GoingHomeOnTheOwnSeatWritesTheReservedStatus) {
    BoardDesk desk(*this, now);
    ASSERT_EQ(desk.session.personal.YOYAK1, 2);
    desk.select({5});
    // 帰宅 on the own seat with a reservation writes the reserved code (2, from YOYAK1) with its
    // widened text instead of 帰宅, then clears both reservation fields.
    const board::StatusPick pick = desk.setter.Pick(desk.parts, board::GoneHomeItem, now);
    ASSERT_TRUE(pick.immediate);
    const board::EntryResult& r = *pick.immediate;
    EXPECT_EQ(r.outcome, Outcome::Written);
    EXPECT_EQ(r.text, "リフレッシュ休暇");
    EXPECT_EQ(seatBytes(5), Written(seats[4], 2, "リフレッシュ休暇").encode());
    EXPECT_EQ(desk.session.personal.YOYAK1, 0);
    EXPECT_EQ(desk.session.personal.YOYAK2, "");
    // Not the user's own 帰宅: no web link, programs or reminders.
    ASSERT_TRUE(r.closed);
    // The status written is not 帰宅, so even with all three flags set no after-actions come.
    EXPECT_FALSE(r.closed->openWebLink);
    EXPECT_FALSE(r.closed->startSchedule);
    EXPECT_FALSE(r.closed->startTimesheet);
}

TEST_F(ReservationTest, RefusedOrCancelledEntryKeepsTheReservation) {
    records::AlldataRecord settings = CurrentRecord();
    // With this setting the reserved text, which has no time, is refused on pick.
    settings.StatusForceTime[2] = 1;   // 休暇 now needs a time: the reserved text lacks one
    writeAlldata(settings);
    BoardDesk desk(*this, now);
    desk.select({5});
    const board::StatusPick pick = desk.setter.Pick(desk.parts, board::GoneHomeItem, now);
    ASSERT_TRUE(pick.immediate);
    EXPECT_EQ(pick.immediate->outcome, Outcome::NeedsTimeOrPeriod);
    EXPECT_EQ(pick.immediate->text, "リフレッシュ休暇");
    EXPECT_TRUE(pick.immediate->showButtons);
    // A refused reservation writes nothing and keeps YOYAK1 and YOYAK2, so the next 帰宅 can try
    // again.
    EXPECT_EQ(desk.session.personal.YOYAK1, 2);
    EXPECT_EQ(desk.session.personal.YOYAK2, "ﾘﾌﾚｯｼｭ休暇");
    EXPECT_EQ(seatBytes(5), seats[4].encode());
    // The user corrects the text: the reserved status is written with it, and the reservation goes.
    const board::EntryResult corrected = desk.setter.Set(desk.parts, "リフレッシュ休暇 不帰", now);
    EXPECT_EQ(corrected.outcome, Outcome::Written);
    EXPECT_EQ(seatBytes(5), Written(seats[4], 2, "リフレッシュ休暇　不帰").encode());
    EXPECT_EQ(desk.session.personal.YOYAK1, 0);

    // Cancelled after a refusal: kept.
    desk.session.personal.YOYAK1 = 2;
    desk.session.personal.YOYAK2 = "ﾘﾌﾚｯｼｭ休暇";
    desk.select({5});
    ASSERT_TRUE(desk.setter.Pick(desk.parts, board::GoneHomeItem, now).opened);
    static_cast<void>(desk.setter.Cancel(desk.parts, now));   // the test looks at the entry and the files
    EXPECT_EQ(desk.session.personal.YOYAK1, 2);
    EXPECT_EQ(desk.session.personal.YOYAK2, "ﾘﾌﾚｯｼｭ休暇");
}

TEST_F(ReservationTest, OwnGoingHomeWithoutReservationBringsTheActions) {
    // Without a reservation, STOPWB 1, STOPSC 0 and STOPKI 1 lead to the web link and the
    // timesheet but not the schedule.
    writeClient("個人情報.ini", {"[STOPWB]1", "[STOPSC]0", "[STOPKI]1"});
    BoardDesk desk(*this, now);
    desk.select({5});
    const board::StatusPick pick = desk.setter.Pick(desk.parts, board::GoneHomeItem, now);
    ASSERT_TRUE(pick.immediate && pick.immediate->closed);
    const board::EntryClose& c = *pick.immediate->closed;
    // 帰宅 itself is written with status code 3.
    EXPECT_EQ(seatBytes(5), Written(seats[4], 3, "帰宅").encode());
    EXPECT_TRUE(c.openWebLink);
    EXPECT_FALSE(c.startSchedule);
    EXPECT_TRUE(c.startTimesheet);
    // The silent going home at a session end brings none of them.
    desk.session.SilentGoHomeAtShutdown = -1;
    desk.select({5});
    const board::StatusPick silent = desk.setter.Pick(desk.parts, board::GoneHomeItem, now);
    ASSERT_TRUE(silent.immediate && silent.immediate->closed);
    EXPECT_FALSE(silent.immediate->closed->openWebLink);
    EXPECT_FALSE(silent.immediate->closed->startTimesheet);
    // 帰宅 on another seat neither.
    desk.session.SilentGoHomeAtShutdown = 0;
    desk.select({2});
    const board::StatusPick other = desk.setter.Pick(desk.parts, board::GoneHomeItem, now);
    EXPECT_FALSE(other.immediate->closed->openWebLink);
}

TEST(SecurityDutyReminders, OneMessagePerPanelNamingTheUser) {
    board::DutyRefresh duty;
    // Each panel holds a title and optionally a name; only panels whose name, trimmed of spaces,
    // equals the user give a message, so panel 1 (another name) and panel 3 (no name) give none.
    duty.panels = {{1, {"本日の当番", "佐藤"}}, {2, {" 施錠 ", " 山田 "}}, {3, {"清掃"}}, {4, {"戸締り", "山田"}}};
    const std::vector<core::MessageBoxRequest> r = board::SecurityDutyReminders(duty, "山田");
    ASSERT_EQ(r.size(), 2u);
    // The title inside the message is trimmed too, and the messages follow panel order.
    EXPECT_EQ(r[0].prompt, "「施錠」です\r\n\r\n忘れずにWarvelを行って下さい。");
    EXPECT_EQ(r[0].title, "Warvel通知");
    EXPECT_EQ(r[0].icon(), core::vbInformation);
    EXPECT_EQ(r[1].prompt, "「戸締り」です\r\n\r\n忘れずにWarvelを行って下さい。");
}

TEST_F(StatusEntryTest, NoCurrentSeatClosesWithoutWriting) {
    BoardDesk desk(*this, now);
    desk.select({2});
    ASSERT_TRUE(desk.setter.Pick(desk.parts, 30, now).opened);
    // The current seat is cleared after the pick, so Set finds none and closes the entry without a
    // message and without writing.
    desk.selection.CurrentSeat = 0;
    const board::EntryResult r = desk.setter.Set(desk.parts, "～１１：００　本社", now);
    EXPECT_EQ(r.outcome, Outcome::NoCurrentSeat);
    EXPECT_FALSE(r.message);
    EXPECT_TRUE(r.closed);
    EXPECT_EQ(seatFileBytes(), writtenSeatsFile());
}

}  // namespace
}  // namespace boardtest
