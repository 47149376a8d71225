// Picture boxes: circles, pen widths and styles, points, pictures from files and picture boxes
// holding other controls.
#include <gtest/gtest.h>

#include "platform/os/errors.h"
#include "platform/ui/testing.h"
#include "tests/support/support.h"
#include "tests/ui/test_forms.h"

using uitest::Log;
using Lines = std::vector<std::string>;

namespace {

constexpr double px = ui::TwipsPerPixel;
constexpr ui::Color White = 0xFFFFFF, Black = 0, Green = 0x80FF80, Yellow = 0x80FFFF;

struct frmDraw : ui::Form {
    frmDraw() : ui::Form("frmDraw") {
        Move(0, 0, 9000, 6000);
        pic1.BorderStyle(0);
        pic1.Move(0, 0, 100 * px, 100 * px);
        pic1.BackColor(White);
        pic1.ForeColor(Black);
        picCircle.Move(3000, 300, 3000, 3000);
        lblHint.Move(300, 300, 900, 300);
        cboType.Move(300, 900, 1500, 300);
    }
    ui::PictureBox pic1{this, "pic1"};
    ui::PictureBox picCircle{this, "picCircle"};
    ui::Label lblHint{&picCircle, "lblHint"};
    ui::ComboBox cboType{&picCircle, "cboType"};
};

// Pixels of a row of the image from x0 to x1 as a text: '#' not white, '.' white.
std::string Row(const ui::Image& img, int y, int x0, int x1) {
    std::string r;
    for (int x = x0; x <= x1; ++x) r += img.pixel(x, y) == White ? '.' : '#';
    return r;
}

// A 24-bit bitmap file, rows bottom up: pixels given top row first.
std::string Bmp24(int w, int h, const std::vector<ui::Color>& pixels) {
    const int stride = (w * 3 + 3) / 4 * 4;
    const int size = 54 + stride * h;
    std::string b(static_cast<std::size_t>(size), '\0');
    auto put32 = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(size));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            ui::Color c = pixels[static_cast<std::size_t>(y * w + x)];
            std::size_t at = 54 + static_cast<std::size_t>((h - 1 - y) * stride + x * 3);
            b[at] = static_cast<char>(ui::Blue(c));
            b[at + 1] = static_cast<char>(ui::Green(c));
            b[at + 2] = static_cast<char>(ui::Red(c));
        }
    return b;
}

}  // namespace

TEST(UiDrawing, CirclesOutlinedAndFilled) {
    ui::test::Session ui;
    frmDraw f;
    ui::PictureBox& p = f.pic1;
    p.Circle(50 * px, 50 * px, 20 * px);
    const ui::Image& img = p.image();
    EXPECT_EQ(img.pixel(70, 50), Black);   // on the outline, each side
    EXPECT_EQ(img.pixel(30, 50), Black);
    EXPECT_EQ(img.pixel(50, 30), Black);
    EXPECT_EQ(img.pixel(50, 70), Black);
    EXPECT_EQ(img.pixel(50, 50), White);   // not filled
    EXPECT_EQ(img.pixel(71, 50), White);
    EXPECT_EQ(p.CurrentX(), 50 * px);

    // A disc filled light green with an outline of width 2.
    p.Cls();
    p.FillStyle(ui::vbFSSolid);
    p.FillColor(Green);
    p.DrawWidth(2);
    p.Circle(50 * px, 50 * px, 20 * px);
    EXPECT_EQ(img.pixel(50, 50), Green);
    EXPECT_EQ(img.pixel(50, 68), Green);
    EXPECT_EQ(img.pixel(50, 70), Black);
    EXPECT_EQ(img.pixel(50, 72), White);
    // The same disc drawn again with xor leaves nothing: each pixel is touched once.
    p.Cls();
    p.DrawMode(ui::vbXorPen);
    p.ForeColor(0x123456);
    p.Circle(50 * px, 50 * px, 20 * px);
    p.Circle(50 * px, 50 * px, 20 * px);
    for (int y = 25; y <= 75; ++y) EXPECT_EQ(Row(img, y, 25, 75), std::string(51, '.')) << y;
}

TEST(UiDrawing, PenWidthAndDottedLines) {
    ui::test::Session ui;
    frmDraw f;
    ui::PictureBox& p = f.pic1;
    const ui::Image& img = p.image();
    p.Line(10 * px, 10 * px, 20 * px, 10 * px);
    EXPECT_EQ(Row(img, 9, 9, 21), ".............");
    EXPECT_EQ(Row(img, 10, 9, 21), ".###########.");
    p.DrawWidth(3);
    p.Line(10 * px, 20 * px, 20 * px, 20 * px);
    for (int y : {19, 20, 21}) EXPECT_EQ(Row(img, y, 8, 22), ".#############.") << y;
    EXPECT_EQ(Row(img, 22, 8, 22), "...............");

    // Dotted at width 1: three pixels on, three off; wider pens draw solid.
    p.DrawWidth(1);
    p.DrawStyle(ui::vbDot);
    p.Line(0, 40 * px, 17 * px, 40 * px);
    EXPECT_EQ(Row(img, 40, 0, 17), "###...###...###...");
    p.DrawWidth(2);
    p.Line(0, 50 * px, 17 * px, 50 * px);
    EXPECT_EQ(Row(img, 50, 0, 17), "##################");
    p.DrawStyle(ui::vbInvisible);
    p.Line(0, 60 * px, 17 * px, 60 * px);
    EXPECT_EQ(Row(img, 60, 0, 17), "..................");
    EXPECT_THROW(p.DrawWidth(0), ui::InvalidPropertyValue);
    EXPECT_THROW(p.DrawStyle(7), ui::InvalidPropertyValue);
}

TEST(UiDrawing, BoxesFilledWithFillStyleAndDotsOfThePenWidth) {
    ui::test::Session ui;
    frmDraw f;
    ui::PictureBox& p = f.pic1;
    p.FillStyle(ui::vbFSSolid);
    p.FillColor(Yellow);
    p.Line(10 * px, 10 * px, 14 * px, 14 * px, -1, ui::B);
    EXPECT_EQ(p.Point(10 * px, 10 * px), Black);
    EXPECT_EQ(p.Point(12 * px, 12 * px), Yellow);
    EXPECT_EQ(p.Point(14 * px, 12 * px), Black);

    p.DrawWidth(10);
    p.PSet(50 * px, 50 * px, 0x0000FF);
    EXPECT_EQ(p.Point(50 * px, 50 * px), 0x0000FF);
    EXPECT_EQ(p.Point(46 * px, 50 * px), 0x0000FF);
    EXPECT_EQ(p.Point(55 * px, 50 * px), 0x0000FF);
    EXPECT_EQ(p.Point(56 * px, 50 * px), White);
    EXPECT_EQ(p.Point(46 * px, 46 * px), White);   // round, not square
    EXPECT_EQ(p.Point(-1, 0), -1);
    EXPECT_EQ(p.Point(100 * px, 0), -1);
}

TEST(UiDrawing, PicturesFromFilesAndFromAnotherBox) {
    testsupport::TempDir dir;
    testsupport::WriteNativeFile(dir.nativePath("Logo.bmp"),
                                 Bmp24(3, 2, {0x0000FF, 0x00FF00, 0xFF0000, 0x000000, 0xFFFFFF, 0x808080}));
    testsupport::WriteNativeFile(dir.nativePath("bad.bmp"), "BMnot a bitmap");
    ui::test::Session ui;
    frmDraw f;
    ui::PictureBox& p = f.pic1;
    p.Line(0, 0, 99 * px, 99 * px);
    ui::Picture logo = ui::LoadPicture(dir.win("LOGO.BMP"));   // names without regard to case
    ASSERT_FALSE(logo.empty());
    EXPECT_EQ(logo.Width(), 3 * px);
    p.Picture(logo);
    const ui::Image& img = p.image();
    EXPECT_EQ(img.pixel(0, 0), 0x0000FF);
    EXPECT_EQ(img.pixel(2, 0), 0xFF0000);
    EXPECT_EQ(img.pixel(1, 1), 0xFFFFFF);
    EXPECT_EQ(img.pixel(50, 50), White);   // the drawing went with the new picture

    // Drawing kept as the picture stays through Cls; another box shows it too.
    p.Circle(50 * px, 50 * px, 10 * px);
    p.Picture(p.Image());
    p.Cls();
    EXPECT_EQ(img.pixel(60, 50), Black);
    ui::PictureBox& q = f.picCircle;
    q.Picture(p.Picture());
    EXPECT_EQ(q.image().pixel(0, 0), 0x0000FF);
    EXPECT_EQ(q.Picture(), p.Picture());
    p.Picture(ui::LoadPicture());           // no picture
    EXPECT_EQ(img.pixel(0, 0), White);

    try {
        ui::LoadPicture(dir.win("missing.bmp"));
        ADD_FAILURE() << "missing file";
    } catch (const os::IoError& e) {
        EXPECT_EQ(e.number(), 53);
    }
    try {
        ui::LoadPicture(dir.win("bad.bmp"));
        ADD_FAILURE() << "not a picture";
    } catch (const ui::InvalidPropertyValue& e) {
        EXPECT_EQ(e.number(), 481);
    }
}

TEST(UiDrawing, APictureBoxHoldsOtherControls) {
    ui::test::Session ui;
    Log log;
    frmDraw f;
    f.lblHint.Click = [&] { log.add("lblHint.Click"); };
    f.cboType.AddItem("1.アナログ時計形式");
    f.cboType.AddItem("2.時刻バー形式");
    f.cboType.Click = [&] { log.add("cboType.Click " + f.cboType.Text()); };
    f.Show();
    // Inside the box's border: a point of the box is 2 pixels from its corner.
    double x = 0, y = 0;
    f.cboType.offsetInForm(x, y);
    EXPECT_EQ(x, 3000 + 2 * px + 300);
    EXPECT_EQ(y, 300 + 2 * px + 900);
    ui.click(f.lblHint);
    ui.choose(f.cboType, 1);
    EXPECT_EQ(log.lines, (Lines{"lblHint.Click", "cboType.Click 2.時刻バー形式"}));
    f.picCircle.Visible(false);
    EXPECT_FALSE(ui.canInput(f.cboType));
    EXPECT_FALSE(f.cboType.effectivelyVisible());
}
