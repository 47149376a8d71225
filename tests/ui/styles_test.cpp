// Form styles (tool windows, no title bar, Moveable, ZOrder, Icon, Move), timers below one second,
// grayed check boxes and graphical option buttons.
#include <gtest/gtest.h>

#include "platform/ui/array.h"
#include "platform/ui/testing.h"
#include "tests/ui/test_forms.h"

using uitest::Log;
using Lines = std::vector<std::string>;

namespace {

struct frmPlain : ui::Form {
    explicit frmPlain(std::string name) : ui::Form(std::move(name)) { Move(1000, 1000, 4800, 3600); }
};

}  // namespace

TEST(UiStyles, ClientAreaOfEachBorderAndTitleBar) {
    ui::test::Session ui;
    frmPlain f("frmTip");
    f.Move(0, 0, 5370, 3000);
    struct Case {
        const char* what;
        int border;
        const char* caption;
        bool controlBox;
        double insetWidth, insetHeight;   // pixels
    };
    for (const Case& c : std::initializer_list<Case>{
             {"fixed tool window", ui::vbFixedToolWindow, "メモ一覧", true, 6, 21},
             {"sizable tool window", ui::vbSizableToolWindow, "メモ一覧", false, 8, 23},
             {"fixed single without title bar", ui::vbFixedSingle, "", false, 6, 6},
             {"fixed single with caption only", ui::vbFixedSingle, "x", false, 6, 25},
             {"sizable, no caption but a control box", ui::vbSizable, "", true, 8, 27},
             {"no border", ui::vbBSNone, "x", true, 0, 0},
         }) {
        f.BorderStyle(c.border);
        f.Caption(c.caption);
        f.ControlBox(c.controlBox);
        EXPECT_EQ(f.hasTitleBar(), c.insetHeight > c.insetWidth) << c.what;
        EXPECT_EQ(f.Width() - f.ScaleWidth(), c.insetWidth * 15) << c.what;
        EXPECT_EQ(f.Height() - f.ScaleHeight(), c.insetHeight * 15) << c.what;
    }
}

TEST(UiStyles, TheUserMovesOnlyMoveableWindowsWithATitleBar) {
    ui::test::Session ui;
    frmPlain f("frmSekiHen");
    f.Show();
    EXPECT_TRUE(ui.moveWindow(f, 2000, 1500));
    EXPECT_EQ(f.Left(), 2000);
    EXPECT_EQ(f.Top(), 1500);
    f.Moveable(false);
    EXPECT_FALSE(ui.moveWindow(f, 0, 0));
    EXPECT_EQ(f.Left(), 2000);
    // The program still moves it.
    f.Move(300, 400);
    EXPECT_EQ(f.Left(), 300);
    EXPECT_EQ(f.Width(), 4800);
    f.Moveable(true);
    f.ControlBox(false);
    f.Caption("");
    EXPECT_FALSE(ui.moveWindow(f, 0, 0));
}

TEST(UiStyles, ZOrderTopMostAndTheIconOfAnotherForm) {
    ui::test::Session ui;
    frmPlain board("frmMain"), notice("frmWeb"), list("frmMemoList");
    board.Icon("Velkor");
    board.Show();
    notice.Show();
    list.Show();
    EXPECT_EQ(ui.stacking(), (std::vector<ui::Form*>{&list, &notice, &board}));
    list.ZOrder(ui::vbSendToBack);
    EXPECT_EQ(ui.stacking(), (std::vector<ui::Form*>{&notice, &board, &list}));
    board.ZOrder();
    EXPECT_EQ(ui.stacking(), (std::vector<ui::Form*>{&board, &notice, &list}));
    EXPECT_EQ(ui.activeForm(), &list);   // ZOrder does not activate
    ui.activate(notice);                 // the user's click raises it
    EXPECT_EQ(ui.stacking(), (std::vector<ui::Form*>{&notice, &board, &list}));
    notice.Icon(board.Icon());
    EXPECT_EQ(notice.Icon(), "Velkor");
    list.TopMost(true);
    EXPECT_TRUE(list.TopMost());
}

TEST(UiStyles, TimersBelowOneSecond) {
    ui::test::Session ui;
    Log log;
    struct frmTimers : ui::Form {
        explicit frmTimers(Log& log) : ui::Form("frmTimers") {
            Timer3.Interval(1);
            tmrKousin.Interval(10);
            Timer1.Interval(300);
            Timer3.Tick = [this, &log] {
                Timer3.Enabled(false);   // a one-shot start
                log.add("Timer3 " + std::to_string(core::clock().TickMs() - t0));
            };
            tmrKousin.Tick = [this, &log] {
                tmrKousin.Enabled(false);
                tmrKousin.Interval(1000);
                log.add("tmrKousin " + std::to_string(core::clock().TickMs() - t0));
            };
            Timer1.Tick = [this, &log] { log.add("Timer1 " + std::to_string(core::clock().TickMs() - t0)); };
        }
        ui::Timer Timer3{this, "Timer3"}, tmrKousin{this, "tmrKousin"}, Timer1{this, "Timer1"};
        std::int64_t t0 = 0;
    } f(log);
    f.t0 = ui.clock().TickMs();
    f.Show();
    ui.advance(700);
    EXPECT_EQ(log.lines, (Lines{"Timer3 1", "tmrKousin 10", "Timer1 300", "Timer1 600"}));
}

TEST(UiStyles, GrayedCheckBoxesAndGraphicalOptionButtons) {
    ui::test::Session ui;
    Log log;
    struct frmOpts : ui::Form {
        explicit frmOpts(Log& log) : ui::Form("frmOpts") {
            chkWake.Move(120, 120, 2000, 300);
            for (int size : {240, 300, 375}) {
                optTate.Add(size).Move(120 + size * 5, 600, 600, 375);
                optTate[size].Style(ui::vbButtonGraphical);
                optTate[size].Caption(std::to_string(size));
            }
            chkWake.Click = [this, &log] { log.add("chkWake.Click " + std::to_string(chkWake.Value())); };
            optTate.Click = [&log](int i) { log.add("optTate(" + std::to_string(i) + ").Click"); };
        }
        ui::CheckBox chkWake{this, "chkWake"};
        ui::ControlArray<ui::OptionButton> optTate{this, "optTate"};
    } f(log);
    f.chkWake.Value(ui::vbGrayed);
    f.Show();
    EXPECT_EQ(f.chkWake.Value(), ui::vbGrayed);
    ui.click(f.chkWake);   // the user's click never leaves it grayed
    ui.click(f.chkWake);
    ui.click(f.optTate[300]);
    ui.click(f.optTate[300]);   // a toggle that is down clicks again
    ui.click(f.optTate[375]);
    EXPECT_EQ(log.lines, (Lines{"chkWake.Click 2", "chkWake.Click 1", "chkWake.Click 0", "optTate(300).Click",
                                "optTate(300).Click", "optTate(375).Click"}));
    EXPECT_FALSE(f.optTate[300].Value());
    EXPECT_TRUE(f.optTate[375].Value());
}
