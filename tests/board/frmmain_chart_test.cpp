// The board window's seat chart driven headless: the seats as the seat file shows them at start and
// after a refresh, the refresh button and the automatic refresh, clicks and the Shift key, the
// view menus, the hover tip and the tip windows, the duty panels, the plan list, the notices and
// the notice window, a read error and a missing rota file.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "board/chart/ChartLayout.h"
#include "board/chart/SeatChart.h"
#include "board/startup/frmKojin.h"
#include "board/side/frmTip.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "tests/board/board_window_fixture.h"
#include "tests/os/standins/standins.h"

namespace boardtest {
namespace {

// The board day of the test clock: 10:00 on 1 March 2024.
constexpr int Today = 1;

class ChartWindowTest : public BoardTest {
protected:
    // The seats the tests start with: 1 present, 2 in a meeting, 3 hidden by its name, 4 vacant,
    // 5 (this PC's seat) present; all set today.
    void SetUp() override {
        seats = {Seat(1, "山田", 1, Today, ""), Seat(2, "佐藤", 4, Today, "～１１：００　会議"), Seat(3, "999", 1, Today),
                 Seat(4, "", 0, 0), Seat(5, "鈴木", 1, Today)};
        writeSeats(seats);
    }
    // Starts the board at 10:00 on 1 March 2024.
    board::frmMain& start(BoardRun& run) {
        run.ui.clock().Set(Moment(2024, 3, 1, 10));
        run.start();
        EXPECT_NE(run.main(), nullptr);
        return *run.main();
    }
    static std::vector<int> bold(board::frmMain& main) {
        std::vector<int> seats;
        for (int i = 0; i < 10; ++i)
            if (main.Label1[i].FontBold()) seats.push_back(i + 1);
        return seats;
    }
    std::vector<records::ZasekiRecord> seats;
};

TEST_F(ChartWindowTest, StartShowsTheSeatsOfTheSeatFileWhereTheLayoutPlacesThem) {
    writeClient("個人情報.ini", {"[FONT  ]12", "[BAIRIT]125"});
    BoardRun run(*this);
    board::frmMain& main = start(run);
    const records::AlldataRecord& s = run.session.settings;

    EXPECT_EQ(main.Label1[0].Caption(), "山田");
    EXPECT_EQ(main.Label1[0].ForeColor(), static_cast<ui::Color>(board::NameBlack));
    EXPECT_EQ(main.Shape1[0].FillColor(), static_cast<ui::Color>(s.StatusColour[0]));
    EXPECT_EQ(main.Shape1[1].FillColor(), static_cast<ui::Color>(s.StatusColour[3]));
    EXPECT_EQ(main.Shape1[1].Tag, "～１１：００　会議");
    EXPECT_EQ(main.Label1[0].FontName(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(main.Label1[0].FontSize(), 12);
    // "999" hides its seat; a vacant one shows an empty box; seats beyond the seat count never show.
    EXPECT_FALSE(main.Label1[2].Visible());
    EXPECT_FALSE(main.Shape1[2].Visible());
    EXPECT_TRUE(main.Shape1[3].Visible());
    EXPECT_EQ(main.Label1[3].Caption(), "");
    EXPECT_TRUE(main.Shape1[s.SeatCount - 1].Visible());
    EXPECT_FALSE(main.Shape1[s.SeatCount].Visible());
    EXPECT_FALSE(main.Label1[299].Visible());

    const board::SeatPlace place = board::PlaceSeat(s, 1, board::OrientUp, 125);
    EXPECT_EQ(main.Shape1[1].Left(), place.box.left);
    EXPECT_EQ(main.Shape1[1].Top(), place.box.top);
    EXPECT_EQ(main.Shape1[1].Width(), place.box.width);
    EXPECT_EQ(main.Label1[1].Top(), place.label.top);
    EXPECT_EQ(main.Label1[1].Height(), place.label.height);
    // The view right of the side column, the clock text of the first refresh.
    EXPECT_EQ(main.Frame1.Left(), board::ViewLeft);
    EXPECT_EQ(main.Frame1.Width(), main.ScaleWidth() - board::ViewLeft - board::ViewMarginRight);
    EXPECT_EQ(main.NOWTIME.Caption(), "更新時刻 2024/03/01 10:00:00");
    for (ui::Menu* m : {&main.mAksetMain, &main.mAdipMain, &main.mnuTipAll, &main.mnuSizeMain, &main.mnuZasekiMain})
        EXPECT_TRUE(m->Enabled()) << m->Name();
    EXPECT_TRUE(main.kosinbtm.Enabled());
    EXPECT_TRUE(main.mAdip[1].Checked());
}

TEST_F(ChartWindowTest, RefreshButtonShowsWhatChangedAndClearsTheSelection) {
    BoardRun run(*this);
    board::frmMain& main = start(run);
    run.ui.clickAt(main.Label1[0], 10, 10);
    ASSERT_EQ(bold(main), std::vector<int>{1});

    // Seat 1's person left, seat 3 is shown again with a name, seat 2 went home.
    seats[0] = Seat(1, "", 1, Today);
    seats[1] = Seat(2, "佐藤", 3, Today);
    seats[2] = Seat(3, "田中", 1, Today);
    writeSeats(seats);
    run.ui.click(main.kosinbtm);

    EXPECT_EQ(main.Label1[0].Caption(), "");
    EXPECT_EQ(main.Shape1[0].FillColor(), static_cast<ui::Color>(run.session.settings.StatusColour[10]));
    EXPECT_EQ(main.Shape1[1].FillColor(), static_cast<ui::Color>(run.session.settings.StatusColour[1]));
    EXPECT_TRUE(main.Label1[2].Visible());
    EXPECT_EQ(main.Label1[2].Caption(), "田中");
    EXPECT_TRUE(bold(main).empty());
    EXPECT_EQ(main.selection.CurrentSeat, 0);
    EXPECT_EQ(main.Text1.Text(), "");
}

TEST_F(ChartWindowTest, ClicksSelectSeatsAndShiftAddsThem) {
    BoardRun run(*this);
    board::frmMain& main = start(run);

    run.ui.clickAt(main.Label1[1], 10, 10);
    EXPECT_EQ(main.selection.CurrentSeat, 2);
    EXPECT_EQ(main.Text1.Text(), "～１１：００　会議");
    EXPECT_FALSE(main.mnuYoyaku.Visible());   // not this PC's seat
    run.ui.clickAt(main.Label1[0], 10, 10);
    EXPECT_EQ(bold(main), std::vector<int>{1});
    EXPECT_EQ(main.Text1.Text(), "");

    // Shift held on the board window adds seats; its release ends that.
    run.ui.keyDown(main, ui::vbKeyShift, ui::vbShiftMask);
    run.ui.clickAt(main.Label1[4], 10, 10);
    run.ui.keyUp(main, ui::vbKeyShift, 0);
    EXPECT_EQ(bold(main), (std::vector<int>{1, 5}));
    EXPECT_TRUE(main.mnuYoyaku.Visible());    // this PC's seat

    // A vacant seat takes no click; a right click joins a selection of two and opens the status menu.
    run.ui.clickAt(main.Label1[3], 10, 10);
    EXPECT_EQ(main.selection.CurrentSeat, 5);
    run.ui.answerPopup(nullptr);
    run.ui.clickAt(main.Label1[1], 10, 10, ui::vbRightButton);
    ASSERT_EQ(run.ui.popups().size(), 1u);
    EXPECT_EQ(run.ui.popups()[0].request.menu, &main.setDAT);
    EXPECT_EQ(bold(main), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(main.selection.CurrentSeat, 2);
}

TEST_F(ChartWindowTest, ClickOnAnotherSeatClosesAnOpenStatusEntry) {
    records::AlldataRecord r = CurrentRecord();
    r.StatusSetButton[5] = 1;   // 出張 waits for 設定
    writeAlldata(r);
    BoardRun run(*this);
    board::frmMain& main = start(run);
    run.ui.clickAt(main.Label1[0], 10, 10);
    main.setDATA_Click(50);
    ASSERT_TRUE(main.Command1[0].Visible());
    ASSERT_FALSE(main.saisyou.Enabled());
    run.ui.clickAt(main.Label1[4], 10, 10);
    EXPECT_FALSE(main.statusEntry.IsOpen);
    EXPECT_FALSE(main.Combo1.Visible());
    EXPECT_FALSE(main.Command1[0].Visible());
    EXPECT_TRUE(main.Text1.Visible());
    EXPECT_TRUE(main.saisyou.Enabled());
    EXPECT_TRUE(main.kosinbtm.Enabled());
    EXPECT_TRUE(main.selection.TipAllowed);
}

TEST_F(ChartWindowTest, AutomaticRefreshRefreshesAtTheChosenMinute) {
    BoardRun run(*this);
    board::frmMain& main = start(run);
    run.ui.menu(main.mAkset[2]);   // ３分更新
    EXPECT_EQ(main.kosinbtm.Caption(), "自動更新中");
    EXPECT_FALSE(main.menuDATA.Enabled());
    EXPECT_TRUE(main.mAkset[2].Checked());
    EXPECT_FALSE(main.mAkset[0].Checked());
    EXPECT_EQ(run.session.personal.CHK01D, 2);

    seats[0] = Seat(1, "山田", 3, Today);
    writeSeats(seats);
    run.ui.advance(2 * 60000);
    EXPECT_EQ(main.Shape1[0].FillColor(), static_cast<ui::Color>(run.session.settings.StatusColour[0]));
    run.ui.advance(60000);
    EXPECT_EQ(main.Shape1[0].FillColor(), static_cast<ui::Color>(run.session.settings.StatusColour[1]));

    run.ui.menu(main.mAkset[0]);
    EXPECT_EQ(main.kosinbtm.Caption(), "情報更新");
    EXPECT_TRUE(main.menuDATA.Enabled());
    EXPECT_FALSE(main.Timer2.Enabled());
}

TEST_F(ChartWindowTest, UnreachableServerFolderShowsTheReadErrorAndTheBoardStays) {
    BoardRun run(*this);
    board::frmMain& main = start(run);
    removeServerFolder();
    run.ui.answer("データの読み込みに失敗しました。", ui::vbOK);
    run.ui.click(main.kosinbtm);
    ASSERT_EQ(run.ui.boxes().size(), 1u);
    EXPECT_EQ(run.ui.boxes()[0].title, "読み込みエラー");
    EXPECT_FALSE(run.ui.ended());
    EXPECT_EQ(main.Label1[0].Caption(), "山田");
}

TEST_F(ChartWindowTest, MissingRotaFileEndsTheBoardThroughItsUnload) {
    records::AlldataRecord r = CurrentRecord();
    r.OptionFlag[5] = 1;
    r.DutyTitle1.set("本日の当番");
    writeAlldata(r);
    testsupport::WriteNativeFile(clientNative("Warvel.exe"), "rota editor");
    records::ToubanRecord rota;
    rota.DutyName[1].set("佐藤");
    rota.DutySetDate[1] = Moment(2024, 2, 28);
    // March is an odd roster month: record 1.
    writeServerRecords("Touban.tmp", std::vector<records::ToubanRecord>{rota, records::ToubanRecord{}});
    BoardRun run(*this);
    board::frmMain& main = start(run);
    ASSERT_EQ(main.lstToban[0].ListCount(), 2);
    EXPECT_EQ(main.lstToban[0].List(0), "本日の当番");
    EXPECT_EQ(main.lstToban[0].List(1), "佐藤");
    EXPECT_EQ(main.lstToban[0].ToolTipText(), "ダブルクリックで設定画面を表示します。");

    std::filesystem::remove(serverNative("Touban.tmp"));
    main.Move(2400, 1200, main.Width(), main.Height());
    run.ui.answer("サーバの共通ファイルがありません", ui::vbOK);
    run.ui.click(main.kosinbtm);
    EXPECT_TRUE(run.ui.ended());
    // The normal unload wrote the personal settings.
    EXPECT_EQ(clientLines("個人情報.ini")[3], "[LEFT  ]2400");
}

TEST_F(ChartWindowTest, ViewMenusChangeZoomFontAndOrientation) {
    BoardRun run(*this);
    board::frmMain& main = start(run);
    const records::AlldataRecord& s = run.session.settings;

    run.ui.menu(main.mnuZaseki[150]);
    EXPECT_EQ(main.Shape1[1].Left(), board::PlaceSeat(s, 1, board::OrientUp, 150).box.left);
    EXPECT_TRUE(main.mnuZaseki[150].Checked());
    EXPECT_FALSE(main.mnuZaseki[100].Checked());
    EXPECT_EQ(run.session.personal.BAIRIT, 150);

    run.ui.menu(main.mnuSize[16]);
    EXPECT_EQ(main.Label1[0].FontSize(), 16);
    EXPECT_TRUE(main.mnuSize[16].Checked());

    // The personal settings turn the chart: it is laid out again a moment after the dialog.
    run.ui.clickAt(main.Label1[0], 10, 10);
    run.ui.onModal<board::frmKojin>([&](board::frmKojin& d) {
        run.session.personal.MUKI = board::OrientRight;
        run.ui.click(d.cmdNg);
    });
    run.ui.menu(main.menuDATA);
    EXPECT_EQ(main.selection.CurrentSeat, 0);
    EXPECT_TRUE(bold(main).empty());
    EXPECT_EQ(main.chart.orientation(), board::OrientUp);
    run.ui.advance(100);
    EXPECT_EQ(main.chart.orientation(), board::OrientRight);
    const board::SeatPlace turned = board::PlaceSeat(s, 1, board::OrientRight, 150);
    EXPECT_EQ(main.Shape1[1].Left(), turned.box.left);
    EXPECT_EQ(main.Shape1[1].Top(), turned.box.top);
    EXPECT_EQ(main.HScroll1.Value(), main.HScroll1.Max());
}

// A zoom whose scaled canvas the scroll bars could not reach to its end falls back to 100 %: the
// chart shows 100 % while the chosen item keeps the check. The window is wide and low, so a chart
// may fit across the view and still be too tall, or too long once turned.
TEST_F(ChartWindowTest, ZoomThatTheScrollRangeCannotHoldFallsBackTo100) {
    struct Case {
        const char* name;
        std::int32_t chartHeight, chartWidth;
        int orientation;   // [MUKI  ]
        std::int16_t zoom, shown;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"fits", 5000, 15000, board::OrientUp, 200, 200},
             {"too wide", 5000, 24000, board::OrientUp, 200, 100},
             {"too tall", 19000, 8000, board::OrientUp, 200, 100},
             {"tall, a smaller zoom fits", 19000, 8000, board::OrientUp, 175, 175},
             {"too long once turned", 5000, 19000, board::OrientRight, 200, 100},
         }) {
        SCOPED_TRACE(c.name);
        records::AlldataRecord r = CurrentRecord();
        r.ChartHeight = c.chartHeight;
        r.ChartWidth = c.chartWidth;
        writeAlldata(r);
        writeClient("個人情報.ini", {"[MUKI  ]" + std::to_string(c.orientation)});
        BoardRun run(*this);
        board::frmMain& main = start(run);
        main.Move(main.Left(), main.Top(), 14000, 5500);
        ASSERT_GT(main.Frame1.Width(), 11000);
        ASSERT_LT(main.Frame1.Height(), 4500);

        run.ui.menu(main.mnuZaseki[c.zoom]);
        for (ui::Menu& m : main.mnuZaseki) EXPECT_EQ(m.Checked(), m.Index() == c.zoom) << m.Index();
        EXPECT_EQ(run.session.personal.BAIRIT, c.shown);
        EXPECT_EQ(main.chart.zoomPercent(), c.shown);
        EXPECT_EQ(main.Shape1[1].Top(), board::PlaceSeat(r, 1, c.orientation, c.shown).box.top);
        // Both scroll bars reach the far end of the canvas as shown.
        const board::Extent e = board::ChartExtent(r, c.orientation);
        const double z = main.chart.zoomPercent() / 100.0;
        EXPECT_GE(main.HScroll1.Max() + main.Frame1.Width(), z * e.horizontal);
        EXPECT_GE(main.VScroll1.Max() + main.Frame1.Height(), z * e.vertical);
    }

    // The start applies the same test to [BAIRIT]; the item read from it stays checked.
    records::AlldataRecord r = CurrentRecord();
    r.ChartHeight = 21000;
    writeAlldata(r);
    writeClient("個人情報.ini", {"[BAIRIT]200"});
    BoardRun run(*this);
    board::frmMain& main = start(run);
    EXPECT_EQ(run.session.personal.BAIRIT, 100);
    EXPECT_EQ(main.chart.zoomPercent(), 100);
    EXPECT_TRUE(main.mnuZaseki[200].Checked());
}

// The orientation menu of a SecondaryBoard: the chosen item alone is checked, the current seat and
// its texts go, the messenger is started as after the personal settings, and the chart turns a
// moment later, falling back to 100 % when the turned chart would be too long for its scroll bar.
TEST_F(ChartWindowTest, OrientationMenuTurnsTheChartAndStartsTheMessenger) {
    standins::Install(OMBREL_STANDIN_MESSENGER, root.nativePath("IPMSG.EXE"));
    const std::string record = root.nativePath("messenger.txt");
    standins::ScopedEnv recordTo("OMBREL_STANDIN_RECORD", record);
    records::AlldataRecord r = CurrentRecord();
    r.ChartHeight = 5000;
    r.ChartWidth = 19000;
    r.IpmsgPort = 3000;
    writeAlldata(r);
    writeClient("SERVER0002.ini", {serverFolder() + "Zaseki.tmp"});
    BoardRun run(*this, "MAIN /Path=" + clientFolder() + "\\SERVER0002.ini");
    board::frmMain& main = start(run);
    ASSERT_TRUE(run.session.IsSecondaryBoard());
    main.Move(main.Left(), main.Top(), 14000, 5500);
    run.ui.menu(main.mnuZaseki[200]);
    ASSERT_EQ(main.chart.zoomPercent(), 200);   // across the view the chart fits at 200 %

    run.session.personal.IPMSG = root.win("IPMSG.EXE");
    std::vector<std::string> looked;
    main.programs.window = [&](std::string_view title, bool) {
        looked.emplace_back(title);
        return false;
    };
    run.ui.clickAt(main.Label1[1], 10, 10);
    main.time1.AddItem("01 08:15-17:00");
    ASSERT_EQ(main.selection.CurrentSeat, 2);

    run.ui.menu(main.mnuHoukou[board::OrientRight]);
    for (ui::Menu& m : main.mnuHoukou) EXPECT_EQ(m.Checked(), m.Index() == board::OrientRight) << m.Index();
    EXPECT_EQ(run.session.personal.MUKI, board::OrientRight);
    EXPECT_EQ(main.selection.CurrentSeat, 0);
    EXPECT_TRUE(bold(main).empty());
    EXPECT_EQ(main.Text1.Text(), "");
    EXPECT_EQ(main.Combo1.Text(), "");
    EXPECT_EQ(main.time1.ListCount(), 0);
    EXPECT_TRUE(main.mAsousin.Visible());
    EXPECT_EQ(looked, std::vector<std::string>{"IPMSG"});
    ASSERT_TRUE(standins::WaitForLine(record, "end"));
    EXPECT_TRUE(standins::WaitForLine(record, "cmdline=3000", 0));

    EXPECT_EQ(main.chart.orientation(), board::OrientUp);
    run.ui.advance(100);
    EXPECT_EQ(main.chart.orientation(), board::OrientRight);
    EXPECT_EQ(main.chart.zoomPercent(), 100);
    EXPECT_EQ(run.session.personal.BAIRIT, 100);
    EXPECT_TRUE(main.mnuZaseki[200].Checked());
    EXPECT_EQ(main.Shape1[1].Left(), board::PlaceSeat(r, 1, board::OrientRight, 100).box.left);
    EXPECT_GE(main.VScroll1.Max() + main.Frame1.Height(), main.chart.zoomPercent() / 100.0 * r.ChartWidth);
}

TEST_F(ChartWindowTest, HoverTipAndTipWindows) {
    BoardRun run(*this);
    board::frmMain& main = start(run);
    run.ui.mouseMove(main.Label1[0], 10, 10, 0);
    run.ui.advance(300);
    EXPECT_TRUE(main.Tiptxt.Visible());
    EXPECT_EQ(main.Tiptxt.Text(), "101");   // the extension
    // Off the seats onto the canvas: the tip goes.
    run.ui.mouseMove(main.Frame3, 60000, 60000, 0);
    EXPECT_FALSE(main.Tiptxt.Visible());
    run.ui.advance(300);
    EXPECT_FALSE(main.Tiptxt.Visible());

    // The tip items: the last checked one stays checked; another joins it.
    run.ui.menu(main.mAdip[1]);
    EXPECT_TRUE(main.mAdip[1].Checked());
    run.ui.menu(main.mAdip[3]);
    EXPECT_TRUE(main.mAdip[3].Checked());
    EXPECT_EQ(run.session.personal.CHKHJ3, 1);
    run.ui.menu(main.mAdip[3]);
    EXPECT_FALSE(main.mAdip[3].Checked());

    run.ui.menu(main.mnuTipAll);
    ASSERT_EQ(main.TipWindows.size(), 3u);   // 山田, 佐藤, 鈴木
    EXPECT_EQ(main.TipWindows[0]->Tiptxt.Caption(), "101");
    EXPECT_TRUE(main.TipWindows[0]->Visible());
    EXPECT_FALSE(main.mnuTipAll.Enabled());
    run.ui.dblClick(main.TipWindows[1]->Tiptxt);
    EXPECT_FALSE(main.TipWindows[1]->loaded());
}

TEST_F(ChartWindowTest, PlanListOfTheClickedSeat) {
    records::AlldataRecord r = CurrentRecord();
    r.OptionFlag[0] = 1;
    writeAlldata(r);
    testsupport::WriteNativeFile(clientNative("勤務表.exe"), "timesheet");
    records::TukiRecord person;
    records::TukiArea& area = records::TukiAreaOf(person, 3);
    area.Month = 3;
    area.PlanStart[0] = 815;
    area.PlanEnd[0] = 1700;
    std::vector<records::TukiRecord> tuki(2);
    tuki.push_back(person);   // record 3
    writeServerRecords("Tuki.tmp", tuki);
    seats[2] = Seat(3, "田中", 1, Today);
    writeSeats(seats);

    BoardRun run(*this);
    board::frmMain& main = start(run);
    ASSERT_TRUE(main.time1.Visible());
    run.ui.clickAt(main.Label1[2], 10, 10);
    ASSERT_EQ(main.time1.ListCount(), 7);
    EXPECT_EQ(main.time1.List(0), "01 08:15-17:00");
    run.ui.click(main.kosinbtm);
    EXPECT_EQ(main.time1.ListCount(), 0);
}

TEST_F(ChartWindowTest, NoticesAndTheDockedNoticeWindow) {
    testsupport::WriteNativeFile(serverNative("renraku.ini"), text::Cp932Encode("[U]\r\nTrue\r\n[R]\r\n朝礼は９時から\r\n"));
    records::AlldataRecord r = CurrentRecord();
    r.NoticeAddress.set("http://intra.example.org/notice.html");
    r.NoticeSide = 0;
    r.NoticeWidth = 3000;
    writeAlldata(r);
    BoardRun run(*this);
    board::frmMain& main = start(run);
    ASSERT_EQ(main.renraku.ListCount(), 1);
    EXPECT_EQ(text::RTrim(main.renraku.List(0)), "朝礼は９時から");

    run.session.personal.WebAvailable = 1;
    main.Move(600, 600, 8000, 6000);
    main.ShowNoticePage();
    ASSERT_TRUE(main.NoticeWindow.loaded());
    // Docked right of the board, as wide as the settings say and as high as the board.
    EXPECT_EQ(main.NoticeWindow->Left(), 8600);
    EXPECT_EQ(main.NoticeWindow->Width(), 3000);
    EXPECT_EQ(main.NoticeWindow->Height(), 6000);
    // Minimising the board closes the notice window; back to normal shows it again.
    main.WindowState(ui::vbMinimized);
    EXPECT_FALSE(main.NoticeWindow.loaded());
    main.WindowState(ui::vbNormal);
    EXPECT_TRUE(main.NoticeWindow.loaded());
}

TEST_F(ChartWindowTest, ResizeArrangesTheViewAndItsScrollBars) {
    BoardRun run(*this);
    board::frmMain& main = start(run);
    main.Move(main.Left(), main.Top(), 30000, 20000);
    // A view larger than the chart: no scroll bars, no corner.
    EXPECT_EQ(main.Frame1.Width(), main.ScaleWidth() - board::ViewLeft - board::ViewMarginRight);
    EXPECT_FALSE(main.HScroll1.Visible());
    EXPECT_FALSE(main.VScroll1.Visible());
    EXPECT_FALSE(main.DAMMY.Visible());
    EXPECT_EQ(run.session.personal.WIDTH, 30000);

    main.Move(main.Left(), main.Top(), 6000, 5000);
    EXPECT_TRUE(main.HScroll1.Visible());
    EXPECT_TRUE(main.DAMMY.Visible());
    main.HScroll1.Value(500);
    EXPECT_EQ(main.Frame2.Left(), -500);

    // Too small a client area: the view keeps its size.
    const double width = main.Frame1.Width();
    main.Move(main.Left(), main.Top(), 2000, 5000);
    EXPECT_EQ(main.Frame1.Width(), width);
}

}  // namespace
}  // namespace boardtest
