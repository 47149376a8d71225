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

namespace {

// The headless screen: 1024 × 768 pixels, the work area 1024 × 728 from the top left corner.
constexpr helpers::WindowBox WorkArea{0, 0, 10920, 15360};

TEST(PlaceStoredBox, UsedWhileItsCaptionLiesOnTheWorkAreaElseFitted) {
    ui::test::Session ui;
    struct Case {
        const char* what;
        helpers::WindowBox stored, placed;
    };
    const Case cases[] = {
        {"on the desktop", {1000, 2000, 6000, 9000}, {1000, 2000, 6000, 9000}},
        {"partly beyond the right edge, its caption's 1500 twips still on it", {1000, 13860, 6000, 9000},
         {1000, 13860, 6000, 9000}},
        {"only 1485 twips of its caption on the desktop", {1000, 13875, 6000, 9000}, {1000, 6360, 6000, 9000}},
        {"its caption below the work area", {10700, 2000, 6000, 9000}, {4920, 2000, 6000, 9000}},
        {"on a display that is no longer there", {1000, 40000, 6000, 9000}, {1000, 6360, 6000, 9000}},
        {"above the screen", {-3000, 2000, 6000, 9000}, {0, 2000, 6000, 9000}},
        {"&H7FFFFFFF tall", {0, 0, 2147483647, 9000}, {0, 0, 10920, 9000}},
        {"zero size", {1000, 2000, 0, 0}, {1000, 2000, 3000, 4000}},
        {"negative size and place", {-2147483647, -5, -300, -9000}, {0, 0, 3000, 4000}},
        {"too low for its caption", {1000, 2000, 200, 9000}, {1000, 2000, 3000, 9000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(helpers::PlaceStoredBox(c.stored, 3000, 4000), c.placed) << c.what;
        EXPECT_EQ(helpers::BoxOnWorkArea(c.stored, WorkArea, 11520, 15360), c.stored == c.placed) << c.what;
    }
}

TEST(FitIntoWorkArea, MinimumSizeAndAWorkAreaNotAtTheCorner) {
    EXPECT_EQ(helpers::FitIntoWorkArea({0, 0, 3000, 3000}, {600, 900, 10000, 18000}, 1500, 1500),
              (helpers::WindowBox{600, 900, 3000, 3000}));
    EXPECT_EQ(helpers::FitIntoWorkArea({0, 0, 100, 100}, {600, 900, 10000, 18000}, 1500, 1500),
              (helpers::WindowBox{600, 900, 1500, 1500}));
    EXPECT_EQ(helpers::FitIntoWorkArea({0, 0, 2147483647, 2147483647}, {600, 900, 10000, 18000}, 1500, 1500),
              (helpers::WindowBox{600, 900, 10000, 18000}));
}

}  // namespace
