// The helpers on the program's own forms: the progress bar and topmost windows.
#include <gtest/gtest.h>

#include "platform/ui/testing.h"
#include "shared/helpers/ui/progress.h"
#include "shared/helpers/ui/windows.h"

namespace {

struct ProgressForm : ui::Form {
    ProgressForm() : ui::Form("ProgressForm") {
        Picture1.BorderStyle(0);
        Picture1.Move(0, 0, 3000, 300);  // 200 x 20 pixels
    }
    ui::PictureBox Picture1{this, "Picture1"};
};

constexpr ui::Color White = 0xFFFFFF, Navy = 0x800000;

int CountPixels(const ui::Image& img, ui::Color c) {
    int n = 0;
    for (ui::Color p : img.pixels()) n += p == c;
    return n;
}

TEST(ShowPercent, DrawsTheBarWithItsText) {
    ui::test::Session ui;
    ProgressForm f;
    f.Show();
    const ui::Image& img = f.Picture1.image();

    helpers::ShowPercent(f.Picture1, 0);
    ASSERT_EQ(img.width(), 200);
    EXPECT_EQ(img.pixel(0, 0), White);
    EXPECT_EQ(img.pixel(199, 19), White);
    const int textPixels = img.width() * img.height() - CountPixels(img, White);
    EXPECT_GT(textPixels, 0);  // "0%" in navy
    EXPECT_EQ(CountPixels(img, Navy), textPixels);

    helpers::ShowPercent(f.Picture1, 100);
    EXPECT_EQ(img.pixel(0, 0), Navy);
    EXPECT_EQ(img.pixel(199, 19), Navy);
    EXPECT_GT(CountPixels(img, White), 0);  // "100%" in white over the bar
    EXPECT_EQ(CountPixels(img, White) + CountPixels(img, Navy), img.width() * img.height());

    helpers::ShowPercent(f.Picture1, 50);
    EXPECT_EQ(img.pixel(2, 2), Navy);
    EXPECT_EQ(img.pixel(197, 2), White);
    EXPECT_FALSE(f.Picture1.AutoRedraw());
}

TEST(DrawProgressBar, CapsTheFractionInTheCallersVariable) {
    ui::test::Session ui;
    ProgressForm f;
    f.Show();
    float fraction = 1.5f;
    helpers::DrawProgressBar(f.Picture1, fraction, "150%", White, Navy);
    EXPECT_EQ(fraction, 1.0f);
    EXPECT_EQ(f.Picture1.image().pixel(199, 0), Navy);
}

TEST(SetTopMost, ZeroKeepsTheWindowOnTop) {
    ui::test::Session ui;
    ui::Form f("frmTest");
    helpers::SetTopMost(f, 0);
    EXPECT_TRUE(f.TopMost());
    helpers::SetTopMost(f, 1);
    EXPECT_FALSE(f.TopMost());
}

}  // namespace
