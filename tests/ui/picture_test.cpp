// Drawing on picture boxes: the composed image and its raster operations; label sizes.
#include <gtest/gtest.h>

#include "platform/ui/testing.h"

namespace {

struct frmPic : ui::Form {
    frmPic() : ui::Form("frmPic") {
        Picture1.BorderStyle(0);
        Picture1.Move(0, 0, 3000, 300);   // 200 x 20 pixels
    }
    ui::PictureBox Picture1{this, "Picture1"};
    ui::Label Label1{this, "Label1"};
};

constexpr ui::Color Navy = 0x800000, White = 0xFFFFFF;

}  // namespace

TEST(UiPicture, NotXorOverAFilledBoxInvertsTheTextUnderTheBar) {
    ui::test::Session ui;
    frmPic f;
    ui::PictureBox& p = f.Picture1;
    // A progress bar at 50 %: back, centred text, then the bar and the rest with not-xor.
    const double w = p.ScaleWidth(), h = p.ScaleHeight(), b = 0.5 * w;
    p.AutoRedraw(true);
    p.Cls();
    p.DrawMode(ui::vbCopyPen);
    p.Line(0, 0, w, h, White, ui::BF);
    p.DrawMode(ui::vbNotXorPen);
    p.ForeColor(Navy);
    p.CurrentX((w - p.TextWidth("50%")) / 2);
    p.CurrentY((h - p.TextHeight("50%")) / 2);
    p.Print("50%");
    p.Line(0, 0, b, h, Navy, ui::BF);
    p.Line(b, 0, w, h, White, ui::BF);
    p.Refresh();
    p.AutoRedraw(false);

    const ui::Image& img = p.image();
    ASSERT_EQ(img.width(), 200);
    ASSERT_EQ(img.height(), 20);
    // "50%" is 18 pixels wide from x 91; each character a block inside its 6-pixel cell.
    EXPECT_EQ(img.pixel(50, 10), Navy);    // bar
    EXPECT_EQ(img.pixel(150, 10), White);  // rest
    EXPECT_EQ(img.pixel(93, 8), White);    // "5" under the bar: inverted
    EXPECT_EQ(img.pixel(105, 8), Navy);    // "%" over the rest: as printed
    EXPECT_EQ(img.pixel(96, 8), Navy);     // the gap between two characters under the bar
}

TEST(UiPicture, RasterOperationsAreExact) {
    struct Case { int mode; ui::Color pen, dst, result; };
    for (const Case& c : std::initializer_list<Case>{
             {ui::vbCopyPen, 0x123456, 0xABCDEF, 0x123456},
             {ui::vbNotXorPen, 0x800000, 0xFFFFFF, 0x800000},
             {ui::vbNotXorPen, 0xFFFFFF, 0x345678, 0x345678},
             {ui::vbXorPen, 0x0F0F0F, 0xFF00FF, 0xF00FF0},
             {ui::vbInvert, 0x000000, 0x123456, 0xEDCBA9},
             {ui::vbBlackness, 0xFFFFFF, 0x123456, 0x000000},
             {ui::vbWhiteness, 0x000000, 0x123456, 0xFFFFFF},
         })
        EXPECT_EQ(ui::Image::rop(c.pen, c.dst, c.mode), c.result) << c.mode;

    // Not-xor twice with any pen gives back the picture, box outlines included.
    ui::Image img(10, 10, 0x123456);
    img.fillRect(2, 2, 7, 7, 0x00FF00, ui::vbCopyPen);
    ui::Image before = img;
    for (int i = 0; i < 2; ++i) {
        img.fillRect(0, 0, 5, 9, 0xABCDEF, ui::vbNotXorPen);
        img.frameRect(1, 1, 8, 8, 0x445566, ui::vbNotXorPen);
        img.line(0, 9, 9, 0, 0x778899, ui::vbNotXorPen);
    }
    EXPECT_EQ(img.pixels(), before.pixels());
}

TEST(UiPicture, ClsPrintAndSize) {
    ui::test::Session ui;
    frmPic f;
    ui::PictureBox& p = f.Picture1;
    p.BackColor(0x00FFFF);
    p.Print("a\r\nb");
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_EQ(p.CurrentY(), 2 * p.TextHeight("a"));
    p.Cls();
    EXPECT_EQ(p.CurrentY(), 0);
    EXPECT_EQ(p.image().pixel(1, 5), 0x00FFFFu);
    // A border takes two pixels on each side; the image follows the inner size.
    p.BorderStyle(1);
    EXPECT_EQ(p.ScaleWidth(), 3000 - 60);
    EXPECT_EQ(p.image().width(), 196);
    EXPECT_EQ(p.image().height(), 16);
}

TEST(UiPicture, AutoSizeLabelFitsItsLines) {
    ui::test::Session ui;
    frmPic f;
    f.Label1.FontSize(8);
    f.Label1.AutoSize(true);
    f.Label1.Caption("12\r\n山田");
    ui::TextExtent e = ui::HeadlessBackend::headlessExtent(f.Label1.Font(), "山田");
    EXPECT_EQ(f.Label1.Width(), e.width);
    EXPECT_EQ(f.Label1.Height(), 2 * e.height);
}

// An icon file of one 32-bit picture: its directory, the colours bottom up with alpha, and the mask
// that leaves the clear colour out.
TEST(UiPicture, IconFileOfAnImage) {
    ui::Image image(3, 2, ui::vbMagenta);
    image.plot(0, 0, ui::RGB(0x10, 0x20, 0x30), ui::vbCopyPen);   // top left
    const std::string ico = ui::EncodeIco(image, ui::vbMagenta);
    auto u8 = [&](std::size_t at) { return static_cast<unsigned char>(ico[at]); };
    ASSERT_EQ(ico.size(), 6u + 16 + 40 + 3 * 2 * 4 + 2 * 4);
    EXPECT_EQ((std::vector<int>{u8(2), u8(4), u8(6), u8(7), u8(12), u8(18)}), (std::vector<int>{1, 1, 3, 2, 32, 22}));
    EXPECT_EQ(u8(22 + 8), 4);   // the bitmap header's height: colours and mask
    // The top row comes second: its first pixel in blue, green, red, alpha; the next one clear.
    const std::size_t top = 22 + 40 + 3 * 4;
    EXPECT_EQ((std::vector<int>{u8(top), u8(top + 1), u8(top + 2), u8(top + 3), u8(top + 7)}),
              (std::vector<int>{0x30, 0x20, 0x10, 0xFF, 0}));
    const std::size_t mask = 22 + 40 + 3 * 2 * 4;
    EXPECT_EQ(u8(mask), 0xE0);       // the bottom row: all three clear
    EXPECT_EQ(u8(mask + 4), 0x60);   // the top row: the first one shows
}
