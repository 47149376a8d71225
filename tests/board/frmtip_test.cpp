// The tip window: its look, its place beside a seat, dragging it by its text and closing it.
#include <gtest/gtest.h>

#include "board/side/frmTip.h"
#include "platform/ui/testing.h"

namespace {

using board::frmTip;

class TipWindowTest : public ::testing::Test {
protected:
    TipWindowTest() {
        boardWindow.Move(1500, 1200, 12000, 9000);
        boardWindow.Show();
        tip.ShowAt({"  101|総務", 2400, 3000, 1420, 1620}, boardWindow);
    }

    ui::test::Session ui;
    ui::Form boardWindow{"frmMain"};
    frmTip tip;
};

TEST_F(TipWindowTest, LooksLikeATip) {
    EXPECT_EQ(tip.BorderStyle(), ui::vbFixedSingle);
    EXPECT_FALSE(tip.hasTitleBar());
    EXPECT_FALSE(tip.ControlBox());
    EXPECT_FALSE(tip.MinButton());
    EXPECT_FALSE(tip.MaxButton());
    EXPECT_FALSE(tip.ShowInTaskbar());
    EXPECT_EQ(tip.BackColor(), 0x80FFFFu);
    EXPECT_EQ(tip.Tiptxt.FontName(), "ＭＳ ゴシック");
    EXPECT_EQ(tip.Tiptxt.FontSize(), 9.75);
    EXPECT_TRUE(tip.Tiptxt.FontBold());
    EXPECT_EQ(tip.Tiptxt.BackStyle(), ui::vbTransparent);
    EXPECT_EQ(tip.Tiptxt.Left(), 30);
    EXPECT_EQ(tip.Tiptxt.Top(), 30);
    // Placed where the board asked, owned by the board window.
    EXPECT_EQ(tip.Tiptxt.Caption(), "  101|総務");
    EXPECT_EQ(tip.Tiptxt.Width(), 1620);
    EXPECT_EQ(tip.rect(), (ui::Rect{3000, 2400, 1420, 285}));
    EXPECT_EQ(tip.Owner(), &boardWindow);
    // The window system cannot move it: only its text drags it.
    EXPECT_FALSE(ui.moveWindow(tip, 0, 0));
}

TEST_F(TipWindowTest, DraggedByItsText) {
    // A move without a press on the text does not move it.
    ui.mouseMove(tip.Tiptxt, 400, 100, 0);
    EXPECT_EQ(tip.Left(), 3000);

    ui.mouseDown(tip.Tiptxt, 100, 100);
    ui.mouseMove(tip.Tiptxt, 400, 100);     // 300 to the right
    EXPECT_EQ(tip.Left(), 3300);
    EXPECT_EQ(tip.Top(), 2400);
    ui.mouseMove(tip.Tiptxt, 100, 250);     // the text moved with the window; then 150 down
    EXPECT_EQ(tip.Left(), 3300);
    EXPECT_EQ(tip.Top(), 2550);
    ui.mouseUp(tip.Tiptxt, 100, 100);
    EXPECT_EQ(tip.rect(), (ui::Rect{3300, 2550, 1420, 285}));

    ui.mouseMove(tip.Tiptxt, 500, 100, 0);  // released: moves no more
    EXPECT_EQ(tip.Left(), 3300);
}

TEST_F(TipWindowTest, DoubleClickCloses) {
    ui.dblClick(tip.Tiptxt);
    EXPECT_FALSE(tip.loaded());
    EXPECT_TRUE(boardWindow.loaded());
    EXPECT_EQ(tip.Left(), 3000);   // the clicks did not drag it

    // Also on its narrow border beside the text.
    frmTip other;
    other.ShowAt({"  102", 2400, 3000, 1000, 1200}, boardWindow);
    ui.dblClickAt(other, 10, 10);
    EXPECT_FALSE(other.loaded());
}

}  // namespace
