// The status entry in the board window: the status menu on the selected seats, the detail items,
// the entry's text box and buttons, the time-entry panel and its calendar, the seat records in
// Zaseki.tmp, the planned-return check and the end of the desktop session.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardRefresh.h"
#include "platform/os/files.h"
#include "platform/text/strings.h"
#include "tests/board/board_window_fixture.h"

namespace boardtest {
namespace {

// The status entry's office (writeStatusOffice), where 会議 also asks about going home. The board
// runs on 2026-05-01 at 10:20.
class StatusWindowTest : public BoardTest {
public:
    StatusWindowTest() {
        records::AlldataRecord r = CurrentRecord();
        r.StatusAskGoHome[3] = 1;
        seats = writeStatusOffice(r);
        writeSeats(seats);
    }

    // The board started, its chart read from the seat file as the start leaves it.
    board::frmMain& start(BoardRun& run) {
        run.ui.clock().Set(now);
        run.start();
        board::frmMain* main = run.main();
        EXPECT_NE(main, nullptr);
        EXPECT_FALSE(board::RefreshBoard(run.session, main->chart, main->selection, now).readError());
        return *main;
    }
    // Seats selected as clicks on the chart leave them: the first one the current seat.
    static void select(board::frmMain& main, std::initializer_list<int> seatNos) {
        main.selection.CurrentSeat = static_cast<std::int16_t>(*seatNos.begin());
        main.selection.TargetSeat = main.selection.CurrentSeat;
        for (int n : seatNos) main.selection.Select(n - 1, true);
    }
    // The right click's pop-up of the status menu, choosing `item`.
    static void pick(BoardRun& run, ui::Menu& item) {
        run.ui.answerPopup(&item);
        run.main()->PopupMenu(run.main()->setDAT);
    }
    // The status fields of a write at 2026-05-01 10:20 by seat 5.
    static records::ZasekiRecord Written(records::ZasekiRecord before, std::int16_t code, const std::string& text) {
        before.StatusCode = code;
        before.Destination.set(text);
        before.SetDate = 501;
        before.SetTime = 1020;
        before.StatusDay = 1;
        before.SetterSeat = 5;
        return before;
    }
    static void expectClosed(board::frmMain& main) {
        EXPECT_TRUE(main.Text1.Visible());
        EXPECT_FALSE(main.Combo1.Visible());
        EXPECT_FALSE(main.Command1[0].Visible());
        EXPECT_FALSE(main.Command1[1].Visible());
        EXPECT_FALSE(main.timeEntry.picCircle.Visible());
        EXPECT_TRUE(main.menuALL.Enabled());
        EXPECT_TRUE(main.menuDATA.Enabled());
        EXPECT_TRUE(main.saisyou.Enabled());
        EXPECT_FALSE(main.statusEntry.IsOpen);
        EXPECT_EQ(main.selection.Count(8), 0);
    }

    double now = Moment(2026, 5, 1, 10, 20);
    std::vector<records::ZasekiRecord> seats;
};

TEST_F(StatusWindowTest, StatusOnSeveralSeatsIsWrittenWithTheTextTyped) {
    BoardRun run(*this);
    board::frmMain& main = start(run);
    EXPECT_TRUE(main.setDAT.Enabled());
    select(main, {2, 3});
    pick(run, main.setIKI1[1]);

    // The entry is open: the text box with the detail text, 設定 and 取消, the menus locked.
    EXPECT_TRUE(main.Combo1.Visible());
    EXPECT_EQ(main.Combo1.Text(), "外出");
    EXPECT_FALSE(main.Text1.Visible());
    EXPECT_TRUE(main.Command1[0].Visible());
    EXPECT_TRUE(main.Command1[1].Visible());
    EXPECT_FALSE(main.menuALL.Enabled());
    EXPECT_FALSE(main.menuDATA.Enabled());
    EXPECT_FALSE(main.saisyou.Enabled());
    EXPECT_FALSE(main.timeEntry.picCircle.Visible());

    main.Combo1.Text("外出 3F");
    run.ui.click(main.Command1[0]);
    EXPECT_TRUE(run.ui.boxes().empty());
    EXPECT_EQ(seatBytes(2), Written(seats[1], 2, "外出　３Ｆ").encode());
    EXPECT_EQ(seatBytes(3), Written(seats[2], 2, "外出　３Ｆ").encode());
    for (int n : {1, 4, 5, 6, 7, 8}) EXPECT_EQ(seatBytes(n), seats[n - 1].encode()) << n;
    expectClosed(main);
    // Another seat than the own: no signal for the tray launcher.
    EXPECT_FALSE(clientHas("Send_MF_ZaisekiRead.ini"));
}

TEST_F(StatusWindowTest, ImmediateStatusesAndDetailItems) {
    struct Case {
        const char* name;
        ui::Menu& (*item)(board::frmMain&);
        bool atOnce;
        std::int16_t code;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"在席", [](board::frmMain& m) -> ui::Menu& { return m.setDATA[1]; }, true, 1, "在席"},
        {"帰宅", [](board::frmMain& m) -> ui::Menu& { return m.setDATA[11]; }, true, 3, "帰宅"},
        {"工場", [](board::frmMain& m) -> ui::Menu& { return m.setDATA[40]; }, true, 5, "工場"},
        {"休暇 通院", [](board::frmMain& m) -> ui::Menu& { return m.setIKI1[2]; }, false, 2, "通院"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSeats(seats);
        BoardRun run(*this);
        board::frmMain& main = start(run);
        select(main, {7, 8});
        pick(run, c.item(main));
        if (!c.atOnce) {
            EXPECT_TRUE(main.Command1[0].Visible());
            EXPECT_EQ(main.Combo1.Text(), c.text);
            run.ui.click(main.Command1[0]);
        }
        EXPECT_EQ(seatBytes(7), Written(seats[6], c.code, c.text).encode());
        EXPECT_EQ(seatBytes(8), Written(seats[7], c.code, c.text).encode());
        EXPECT_EQ(seatBytes(6), seats[5].encode());
        expectClosed(main);
    }
}

TEST_F(StatusWindowTest, CancelWritesNothing) {
    BoardRun run(*this);
    board::frmMain& main = start(run);
    const std::string before = seatFileBytes();
    select(main, {5});
    pick(run, main.setIKI1[1]);
    EXPECT_EQ(main.Combo1.Text(), "外出");
    run.ui.click(main.Command1[1]);
    EXPECT_EQ(seatFileBytes(), before);
    expectClosed(main);
    EXPECT_TRUE(main.selection.TipAllowed);
}

TEST_F(StatusWindowTest, ClickOnASeatDismissesTheEntryWithoutWriting) {
    BoardRun run(*this);
    board::frmMain& main = start(run);
    const std::string before = seatFileBytes();
    select(main, {4});
    pick(run, main.setDATA[50]);
    ASSERT_TRUE(main.timeEntry.picCircle.Visible());
    main.DismissStatusEntry();
    EXPECT_EQ(seatFileBytes(), before);
    EXPECT_TRUE(main.Text1.Visible());
    EXPECT_FALSE(main.Combo1.Visible());
    EXPECT_FALSE(main.Command1[0].Visible());
    EXPECT_FALSE(main.timeEntry.picCircle.Visible());
    EXPECT_TRUE(main.menuALL.Enabled());
    EXPECT_TRUE(main.saisyou.Enabled());
    EXPECT_FALSE(main.statusEntry.IsOpen);
    EXPECT_TRUE(main.selection.TipAllowed);
}

TEST_F(StatusWindowTest, ReturnTimeFromEachKindOfInput) {
    // The own seat gets 会議 with a return time picked on the lists, the clock face and the bar.
    struct Case {
        const char* name;
        int kind;
        std::function<void(BoardRun&, board::frmMain&)> pickTime;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"lists", 2,
         [](BoardRun& run, board::frmMain& m) {
             run.ui.choose(m.timeEntry.cboTime[0], " 25");
             run.ui.choose(m.timeEntry.cboTime[1], " 30");
         },
         "～２５：３０　会議"},
        {"clock face, 3 o'clock in the ring", 0,
         [](BoardRun& run, board::frmMain& m) {
             const double cx = m.timeEntry.pic1.ScaleWidth() / 2, cy = m.timeEntry.pic1.ScaleHeight() / 2;
             run.ui.mouseMove(m.timeEntry.pic1, cx + 1500, cy);
             run.ui.mouseDown(m.timeEntry.pic1, cx + 1500, cy);
             run.ui.mouseUp(m.timeEntry.pic1, cx + 1500, cy);
         },
         "～１５：００　会議"},
        {"bar 1 at 2:15", 1,
         [](BoardRun& run, board::frmMain& m) {
             run.ui.mouseDown(m.timeEntry.picBar[1], 910, 100);
             run.ui.mouseUp(m.timeEntry.picBar[1], 910, 100);
         },
         "～１４：１５　会議"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSeats(seats);
        writeClient("個人情報.ini", {"[TIME  ]" + std::to_string(c.kind)});
        BoardRun run(*this);
        board::frmMain& main = start(run);
        select(main, {5});
        pick(run, main.setDATA[30]);
        ASSERT_TRUE(main.timeEntry.picCircle.Visible());
        EXPECT_EQ(main.timeEntry.cboType.ListIndex(), c.kind);
        EXPECT_EQ(main.timeEntry.fraType1.Visible(), c.kind == 0);
        EXPECT_EQ(main.timeEntry.fraType2.Visible(), c.kind == 1);
        EXPECT_EQ(main.timeEntry.fraType3.Visible(), c.kind == 2);
        EXPECT_FALSE(main.timeEntry.fraType9.Visible());
        EXPECT_EQ(main.timeEntry.picCircle.Height(), board::TimePanelHeights[static_cast<std::size_t>(c.kind)]);
        EXPECT_EQ(main.timeEntry.cboTime[0].List(0), " 10");
        c.pickTime(run, main);
        EXPECT_EQ(main.Combo1.Text(), c.text);
        // The caret behind the time, the rest selected for typing over.
        EXPECT_EQ(main.Combo1.SelStart(), 7);
        EXPECT_EQ(main.Combo1.SelLength(), static_cast<int>(text::Len(c.text)) - 7);
        run.ui.click(main.Command1[0]);
        EXPECT_TRUE(run.ui.boxes().empty());
        EXPECT_EQ(seatBytes(5), Written(seats[4], 4, c.text).encode());
        expectClosed(main);
        // The own seat away with a return time: the launcher's signal and the check.
        EXPECT_TRUE(clientHas("Send_MF_ZaisekiRead.ini"));
        EXPECT_TRUE(main.tmrZaisekiChk.Enabled());
        removeClient("Send_MF_ZaisekiRead.ini");
    }
}

TEST_F(StatusWindowTest, TimeNeededIsAskedForAndTheEntryStaysOpen) {
    BoardRun run(*this);
    board::frmMain& main = start(run);
    const std::string before = seatFileBytes();
    select(main, {3});
    pick(run, main.setDATA[30]);
    // The default text without a time, then a text too long after widening: both refused.
    run.ui.answer("時間か期間が必要です", ui::vbOK);
    run.ui.click(main.Command1[0]);
    main.Combo1.Text("～11:00 abcdefghijklmno");
    run.ui.answer("文字数オーバーです。再入力して下さい", ui::vbOK);
    run.ui.click(main.Command1[0]);
    ASSERT_EQ(run.ui.boxes().size(), 2u);
    EXPECT_EQ(run.ui.boxes()[0].title, "時間か期間を入れて下さい");
    EXPECT_EQ(run.ui.boxes()[1].title, "エラー");
    EXPECT_EQ(seatFileBytes(), before);
    EXPECT_TRUE(main.Combo1.Visible());
    EXPECT_TRUE(main.Command1[0].Visible());
    EXPECT_TRUE(main.timeEntry.picCircle.Visible());
    EXPECT_EQ(main.Combo1.Text(), "～１１：００　ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏ");
    // Shortened, it goes through.
    main.Combo1.Text("～11:00 会議室A");
    run.ui.click(main.Command1[0]);
    EXPECT_EQ(seatBytes(3), Written(seats[2], 4, "～１１：００　会議室Ａ").encode());
    expectClosed(main);
}

TEST_F(StatusWindowTest, PeriodFromTheCalendar) {
    BoardRun run(*this);
    board::frmMain& main = start(run);
    select(main, {4});
    pick(run, main.setDATA[50]);
    ASSERT_TRUE(main.timeEntry.picCircle.Visible());
    EXPECT_TRUE(main.timeEntry.fraType9.Visible());
    EXPECT_FALSE(main.timeEntry.fraType1.Visible());
    EXPECT_FALSE(main.timeEntry.cboType.Visible());
    EXPECT_EQ(main.timeEntry.picCircle.Height(), board::CalendarPanelHeight);
    EXPECT_EQ(main.timeEntry.txtNen.Text(), "2026");
    EXPECT_EQ(main.timeEntry.txtMonth.Text(), "5");
    // May 2026 begins on a Friday: button 5 is the 1st, today (the 1st) green.
    EXPECT_EQ(main.timeEntry.cmdHi[4].Caption(), "");
    EXPECT_FALSE(main.timeEntry.cmdHi[4].Enabled());
    EXPECT_EQ(main.timeEntry.cmdHi[5].Caption(), "１");
    EXPECT_EQ(main.timeEntry.cmdHi[5].BackColor(), static_cast<ui::Color>(board::TodayColour));

    // Across the year end and back: December 2025, then January 2026.
    main.timeEntry.txtMonth.Text("1");
    run.ui.click(main.timeEntry.cmdMonth[0]);
    EXPECT_EQ(main.timeEntry.txtNen.Text(), "2025");
    EXPECT_EQ(main.timeEntry.txtMonth.Text(), "12");
    run.ui.click(main.timeEntry.cmdMonth[1]);
    EXPECT_EQ(main.timeEntry.txtNen.Text(), "2026");
    EXPECT_EQ(main.timeEntry.txtMonth.Text(), "1");
    // The boxes take digits only.
    run.ui.setText(main.timeEntry.txtNen, "20a27");
    EXPECT_EQ(main.timeEntry.txtNen.Text(), "2027");
    // January 2026 begins on a Thursday: button 8 is the 5th.
    run.ui.setText(main.timeEntry.txtNen, "2026");
    run.ui.click(main.timeEntry.cmdNen[1]);
    run.ui.click(main.timeEntry.cmdNen[0]);
    EXPECT_EQ(main.timeEntry.cmdHi[8].Caption(), "５");
    run.ui.click(main.timeEntry.cmdHi[8]);
    EXPECT_EQ(main.Combo1.Text(), "～０１／０５　出張");
    run.ui.click(main.Command1[0]);
    EXPECT_EQ(seatBytes(4), Written(seats[3], 6, "～０１／０５　出張").encode());
    expectClosed(main);
}

TEST_F(StatusWindowTest, FailedWriteIsReportedAndNothingIsWritten) {
    BoardRun run(*this);
    board::frmMain& main = start(run);
    const std::string before = seatFileBytes();
    select(main, {2, 3});
    os::SetReadOnly(serverFolder() + "Zaseki.tmp", true);
    run.ui.answer("書き込み失敗しました。（70）", ui::vbOK);
    pick(run, main.setDATA[40]);
    os::SetReadOnly(serverFolder() + "Zaseki.tmp", false);
    ASSERT_EQ(run.ui.boxes().size(), 1u);
    EXPECT_EQ(run.ui.boxes()[0].title, "オープンエラー");
    EXPECT_EQ(run.ui.boxes()[0].icon(), core::vbCritical);
    EXPECT_EQ(seatFileBytes(), before);
    // The failure closes the entry; the board goes on.
    expectClosed(main);
    EXPECT_TRUE(main.Visible());
}

TEST_F(StatusWindowTest, PlannedReturnQuestionWhenTheTimeHasCome) {
    BoardRun run(*this);
    board::frmMain& main = start(run);
    select(main, {5});
    pick(run, main.setDATA[30]);
    main.Combo1.Text("～10:30 会議");
    run.ui.click(main.Command1[0]);
    EXPECT_FALSE(board::RefreshBoard(run.session, main.chart, main.selection, now).readError());
    run.ui.advance(9 * 60000);
    EXPECT_TRUE(run.ui.boxes().empty());
    run.ui.answer("予定の時刻を経過しています", ui::vbYes);
    run.ui.advance(60000);
    ASSERT_EQ(run.ui.boxes().size(), 1u);
    EXPECT_EQ(run.ui.boxes()[0].title, "Ombrel　予定時刻経過");
    const records::ZasekiRecord own = seatRecord(5);
    EXPECT_EQ(own.StatusCode, 1);
    EXPECT_EQ(own.Destination.get(), "在席");
    EXPECT_EQ(own.SetTime, 1030);
    EXPECT_FALSE(main.tmrZaisekiChk.Enabled());
}

TEST_F(StatusWindowTest, UnreachableServerAtTheCheckEndsTheBoard) {
    BoardRun run(*this);
    start(run);
    removeServerFolder();
    run.ui.answer("画面を消去します。", ui::vbOK);
    run.ui.advance(60000);
    EXPECT_TRUE(run.ui.ended());
    ASSERT_EQ(run.ui.boxes().size(), 1u);
    EXPECT_EQ(run.ui.boxes()[0].title, "tmrZaisekiChk オープンエラー");
    EXPECT_EQ(run.ui.boxes()[0].icon(), core::vbCritical);
}

// The check runs from the board window's creation, the first registration included: while its
// dialog stays open without an identity file, the check has no own seat to read and asks nothing.
TEST_F(StatusWindowTest, CheckDuringTheFirstRegistrationReadsNothing) {
    removeClient("個人名称.ini");
    BoardRun run(*this);
    run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) {
        run.ui.advance(61000);
        run.ui.click(d.cmdNg);
    });
    run.ui.answer("個人設定画面を表示しますので、個人名称をリストより選択して下さい", ui::vbOK);
    run.ui.answer("個人名称を登録していないため終了します", ui::vbOK);
    run.start();
    EXPECT_TRUE(run.ui.ended());
    ASSERT_EQ(run.ui.boxes().size(), 2u);
    EXPECT_EQ(run.ui.boxes()[1].title, "個人名称登録未実施");
}

TEST_F(StatusWindowTest, SessionEndSetsGoneHomeSilently) {
    seats[4].StatusCode = 4;   // 会議: still at work
    writeSeats(seats);
    writeClient("個人情報.ini", {"[WinEd2]1", "[STOPWB]1"});
    BoardRun run(*this);
    start(run);
    EXPECT_TRUE(run.ui.endSession());
    EXPECT_TRUE(run.ui.ended());
    EXPECT_TRUE(run.ui.boxes().empty());
    EXPECT_EQ(seatBytes(5), Written(seats[4], 3, "帰宅").encode());
    // The personal settings were written on the way out.
    EXPECT_EQ(clientLines("個人情報.ini")[41], "[WinEd2]1");
}

TEST_F(StatusWindowTest, SessionEndAtWorkIsDeferredToTheGoHomeQuestion) {
    ::setenv("OMBREL_SHUTDOWN_DIALOG", "true", 1);
    seats[4].StatusCode = 4;
    writeSeats(seats);
    writeClient("個人情報.ini", {"[WinEnd]1"});
    BoardRun run(*this);
    board::frmMain& main = start(run);
    // A stored 1 would open the list view at start: the end must write 0 over a 1 held now.
    run.session.personal.GAMN = 1;
    EXPECT_FALSE(run.ui.endSession());
    EXPECT_FALSE(run.ui.ended());
    EXPECT_TRUE(main.tmrEnd.Enabled());
    EXPECT_EQ(seatBytes(5), seats[4].encode());

    run.ui.answer("帰宅にしますか？", ui::vbYes);
    run.ui.advance(1000);
    ::unsetenv("OMBREL_SHUTDOWN_DIALOG");
    EXPECT_TRUE(run.ui.ended());
    ASSERT_EQ(run.ui.boxes().size(), 1u);
    EXPECT_EQ(run.ui.boxes()[0].title, "Ombrel　自動設定(MAIN)");
    EXPECT_EQ(seatBytes(5), Written(seats[4], 3, "帰宅").encode());
    EXPECT_EQ(clientLines("個人情報.ini")[54], "[GAMN  ]0");
}

}  // namespace
}  // namespace boardtest
