// Mouse routing: windowless hit testing, capture, double clicks, clipping frames, control arrays.
#include <gtest/gtest.h>

#include "platform/ui/testing.h"
#include "tests/ui/test_forms.h"

using uitest::Log;
using uitest::mouse;
using Lines = std::vector<std::string>;

namespace {

// A seat canvas: the viewport Frame1 clips the canvas Frame3, which holds boxes and captions.
class frmCanvas : public ui::Form {
public:
    explicit frmCanvas(Log& log) : ui::Form("frmCanvas"), log_(log) {
        Move(0, 0, 9000, 7000);
        Frame1.Move(120, 2040, 6000, 4000);
        Frame1.BorderStyle(0);
        Frame3.Move(-1000, 0, 15000, 5000);
        Frame3.BorderStyle(0);
        for (int i : {0, 5, 299}) {   // sparse
            Shape1.Add(i).Move(i * 10 + 1000, 1000, 375, 735);
            Shape1[i].FillStyle(ui::vbFSSolid);
        }
        for (int i : {0, 5, 299}) Label1.Add(i).Move(i * 10 + 1050, 1000, 375, 735);
        Shape1.Add(7).Move(5000, 3000, 1000, 1000);   // a box without a caption
        Label1.MouseDown = [this](int i, int b, int s, double x, double y) { add(i, "MouseDown", b, s, x, y); };
        Label1.MouseMove = [this](int i, int b, int s, double x, double y) { add(i, "MouseMove", b, s, x, y); };
        Label1.MouseUp = [this](int i, int b, int s, double x, double y) { add(i, "MouseUp", b, s, x, y); };
        Label1.Click = [this](int i) { log_.add("Label1(" + std::to_string(i) + ").Click"); };
        Label1.DblClick = [this](int i) { log_.add("Label1(" + std::to_string(i) + ").DblClick"); };
        Frame3.MouseDown = [this](int b, int s, double x, double y) { log_.add(mouse("Frame3", "MouseDown", b, s, x, y)); };
        Frame3.MouseMove = [this](int b, int s, double x, double y) { log_.add(mouse("Frame3", "MouseMove", b, s, x, y)); };
        Frame3.MouseUp = [this](int b, int s, double x, double y) { log_.add(mouse("Frame3", "MouseUp", b, s, x, y)); };
        txtTani.Move(120, 120, 1000, 300);
        txtTani.LostFocus = [this] { log_.add("txtTani.LostFocus"); };
    }
    ui::TextBox txtTani{this, "txtTani"};
    ui::Frame Frame1{this, "Frame1"};
    ui::Frame Frame3{&Frame1, "Frame3"};
    ui::ControlArray<ui::Shape> Shape1{&Frame3, "Shape1"};
    ui::ControlArray<ui::Label> Label1{&Frame3, "Label1"};

private:
    void add(int i, const char* ev, int b, int s, double x, double y) {
        log_.add(mouse("Label1(" + std::to_string(i) + ")", ev, b, s, x, y));
    }
    Log& log_;
};

}  // namespace

TEST(UiMouse, PressOnCaptionCapturesUntilRelease) {
    ui::test::Session ui;
    Log log;
    frmCanvas f(log);
    f.Show();
    ui.mouseDown(f.Frame3, 1100, 1100);                    // caption 5 lies at 1100,1000
    ui.mouseMove(f.Frame3, 1000, 900, ui::vbLeftButton);    // outside it: negative
    ui.mouseMove(f, 100, 100, ui::vbLeftButton);           // even over another window
    ui.mouseUp(f.Frame3, 1300, 1200);
    ui.mouseMove(f.Frame3, 1100, 1100, 0);                 // released: plain hit testing again
    ui.mouseDown(f.Frame3, 1100, 1100);
    ui.mouseUp(f.Frame3, 500, 500);                        // released outside: no Click
    EXPECT_EQ(log.lines, (Lines{
                             "Label1(5).MouseDown 1 0 0 100",
                             "Label1(5).MouseMove 1 0 -100 -100",
                             "Label1(5).MouseMove 1 0 -120 -2940",
                             "Label1(5).MouseUp 1 0 200 200",
                             "Label1(5).Click",
                             "Label1(5).MouseMove 0 0 0 100",
                             "Label1(5).MouseDown 1 0 0 100",
                             "Label1(5).MouseUp 1 0 -600 -500",
                         }));
}

TEST(UiMouse, TopmostCaptionWinsAndBoxesLetPressesThrough) {
    ui::test::Session ui;
    Log log;
    frmCanvas f(log);
    f.Show();
    // Captions 0 and 5 overlap from 1100 to 1425: the later one is on top.
    ui.clickAt(f.Frame3, 1200, 1100);
    f.Label1[5].ZOrder(ui::vbSendToBack);
    ui.clickAt(f.Frame3, 1200, 1100);
    // The strip of box 0 left of its caption, and a box with no caption: the canvas gets them.
    ui.clickAt(f.Frame3, 1020, 1100);
    ui.mouseDown(f.Frame3, 5500, 3500, ui::vbRightButton);
    ui.mouseUp(f.Frame3, 5500, 3500, ui::vbRightButton);
    // A disabled caption lets the press through as well.
    f.Label1[299].Enabled(false);
    ui.mouseDown(f.Frame3, 4100, 1100);
    ui.mouseUp(f.Frame3, 4100, 1100);
    EXPECT_EQ(log.lines, (Lines{
                             "Label1(5).MouseDown 1 0 100 100", "Label1(5).MouseUp 1 0 100 100", "Label1(5).Click",
                             "Label1(0).MouseDown 1 0 150 100", "Label1(0).MouseUp 1 0 150 100", "Label1(0).Click",
                             "Frame3.MouseDown 1 0 1020 1100", "Frame3.MouseUp 1 0 1020 1100",
                             "Frame3.MouseDown 2 0 5500 3500", "Frame3.MouseUp 2 0 5500 3500",
                             "Frame3.MouseDown 1 0 4100 1100", "Frame3.MouseUp 1 0 4100 1100",
                         }));
}

TEST(UiMouse, ViewportClipsTheScrolledCanvas) {
    ui::test::Session ui;
    Log log;
    frmCanvas f(log);
    f.Show();
    // Form point (120 + 50, 2040 + 1100) lies over the viewport at (50, 1100), canvas x 1050.
    ui.clickAt(f, 170, 3140);
    // Canvas x 500 would lie left of the viewport: the form point there is over nothing of the
    // canvas, so the canvas gets nothing.
    ui.clickAt(f, 100, 3140);
    EXPECT_EQ(log.lines, (Lines{"Label1(0).MouseDown 1 0 0 100", "Label1(0).MouseUp 1 0 0 100", "Label1(0).Click"}));
}

TEST(UiMouse, DoubleClickGivesDblClickThenMouseUp) {
    ui::test::Session ui;
    Log log;
    frmCanvas f(log);
    f.Show();
    ui.dblClick(f.Label1[299]);
    EXPECT_EQ(log.lines, (Lines{
                             "Label1(299).MouseDown 1 0 187.5 367.5",
                             "Label1(299).MouseUp 1 0 187.5 367.5",
                             "Label1(299).Click",
                             "Label1(299).DblClick",
                             "Label1(299).MouseUp 1 0 187.5 367.5",
                         }));
}

TEST(UiMouse, SecondButtonDuringDragGoesToTheCapturedCaption) {
    ui::test::Session ui;
    Log log;
    frmCanvas f(log);
    f.Show();
    ui.mouseDown(f.Frame3, 1100, 1100, ui::vbLeftButton);
    ui.mouseDown(f.Frame3, 6000, 4000, ui::vbRightButton, ui::vbShiftMask);
    ui.mouseUp(f.Frame3, 6000, 4000, ui::vbRightButton);
    ui.mouseMove(f.Frame3, 1200, 1200, ui::vbLeftButton);   // still captured: the left button is down
    ui.mouseUp(f.Frame3, 1200, 1200, ui::vbLeftButton);
    EXPECT_EQ(log.lines, (Lines{
                             "Label1(5).MouseDown 1 0 0 100",
                             "Label1(5).MouseDown 2 1 4900 3000",
                             "Label1(5).MouseUp 2 0 4900 3000",
                             "Label1(5).MouseMove 1 0 100 200",
                             "Label1(5).MouseUp 1 0 100 200",
                             "Label1(5).Click",
                         }));
}

TEST(UiMouse, PressOnCanvasKeepsTheFocusWhereItWas) {
    ui::test::Session ui;
    Log log;
    frmCanvas f(log);
    f.Show();
    ASSERT_EQ(ui.focused(), &f.txtTani);
    ui.clickAt(f.Frame3, 1100, 1100);
    EXPECT_EQ(ui.focused(), &f.txtTani);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "txtTani.LostFocus"), 0);
}

TEST(UiMouse, SparseControlArrays) {
    ui::test::Session ui;
    Log log;
    frmCanvas f(log);
    EXPECT_EQ(f.Label1.Count(), 3);
    EXPECT_EQ(f.Label1.LBound(), 0);
    EXPECT_EQ(f.Label1.UBound(), 299);
    EXPECT_TRUE(f.Shape1.exists(7));
    EXPECT_FALSE(f.Shape1.exists(6));
    EXPECT_THROW(f.Label1[6], std::out_of_range);
    std::vector<int> indexes;
    for (ui::Label& l : f.Label1) indexes.push_back(l.Index());
    EXPECT_EQ(indexes, (std::vector<int>{0, 5, 299}));

    f.Label1[0].Caption("1\r\n山田");
    f.Label1[0].FontSize(8);
    f.Show();
    // A run-time element copies the lowest one, hidden, and is on top.
    ui::Label& l = f.Label1.Load(100);
    EXPECT_FALSE(l.Visible());
    EXPECT_EQ(l.Caption(), "1\r\n山田");
    EXPECT_EQ(l.FontSize(), 8);
    EXPECT_EQ(l.Left(), f.Label1[0].Left());
    EXPECT_TRUE(l.created());
    l.Visible(true);
    ui.clickAt(f.Frame3, 1100, 1100);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.front(), "Label1(100).MouseDown 1 0 50 100");
    f.Label1.Unload(100);
    EXPECT_EQ(f.Label1.Count(), 3);
}

TEST(UiMouse, LoadedElementsTakeOverTheirTypesPropertiesButNotTheirState) {
    ui::test::Session ui;
    struct frmArrays : ui::Form {
        frmArrays() : ui::Form("frmArrays") {
            ui::TextBox& t = txt.Add(0);
            t.Text("abc");
            t.MaxLength(5);
            t.PasswordChar("*");
            ui::CommandButton& b = cmd.Add(0);
            b.Caption("保存");
            b.Style(ui::vbButtonGraphical);
            b.Default(true);
            ui::OptionButton& o = opt.Add(0);
            o.Caption("100%");
            o.Value(true);
            ui::Shape& sh = box.Add(0);
            sh.FillColor(0xFFFF80);
            sh.BorderWidth(2);
            pic.Add(0).DrawMode(ui::vbNotXorPen);
        }
        ui::ControlArray<ui::TextBox> txt{this, "txt"};
        ui::ControlArray<ui::CommandButton> cmd{this, "cmd"};
        ui::ControlArray<ui::OptionButton> opt{this, "opt"};
        ui::ControlArray<ui::Shape> box{this, "box"};
        ui::ControlArray<ui::PictureBox> pic{this, "pic"};
    } f;
    f.Show();
    f.txt[0].SelStart(2);

    ui::TextBox& t = f.txt.Load(1);
    EXPECT_EQ(t.Text(), "abc");
    EXPECT_EQ(t.MaxLength(), 5);
    EXPECT_EQ(t.PasswordChar(), "*");
    EXPECT_EQ(t.SelStart(), 0);
    ui::CommandButton& b = f.cmd.Load(1);
    EXPECT_EQ(b.Caption(), "保存");
    EXPECT_EQ(b.Style(), ui::vbButtonGraphical);
    EXPECT_FALSE(b.Default());   // one default button a form
    EXPECT_TRUE(f.cmd[0].Default());
    ui::OptionButton& o = f.opt.Load(1);
    EXPECT_EQ(o.Caption(), "100%");
    EXPECT_FALSE(o.Value());     // one chosen button a group
    ui::Shape& sh = f.box.Load(1);
    EXPECT_EQ(sh.FillColor(), 0xFFFF80u);
    EXPECT_EQ(sh.BorderWidth(), 2);
    EXPECT_EQ(f.pic.Load(1).DrawMode(), ui::vbNotXorPen);
}

TEST(UiMouse, OptionArrayIndexedBySize) {
    ui::test::Session ui;
    struct frmSizes : ui::Form {
        frmSizes() : ui::Form("frmSizes") {
            for (int h : {260, 500, 735, 975}) optTate.Add(h).Style(ui::vbButtonGraphical);
            optTate[735].Value(true);
            optTate.Click = [this](int index) { chosen = index; };
        }
        ui::Frame Frame1{this, "Frame1"};
        ui::ControlArray<ui::OptionButton> optTate{&Frame1, "optTate"};
        int chosen = 0;
    } f;
    f.Show();
    ui.click(f.optTate[975]);
    EXPECT_EQ(f.chosen, 975);
    EXPECT_FALSE(f.optTate[735].Value());
    f.optTate[260].Value(true);
    EXPECT_EQ(f.chosen, 260);
}
