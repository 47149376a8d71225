// The administrator helpers: the progress bar, topmost windows, the colour chooser and the cut at
// a delimiter.
#include <gtest/gtest.h>

#include "admin/AdminHelpers.h"
#include "platform/ui/testing.h"

namespace admintest {
namespace {

struct ProgressForm : ui::Form {
    ProgressForm() : ui::Form("ProgressForm") {
        Picture1.BorderStyle(0);
        Picture1.Move(0, 0, 3000, 300);   // 200 x 20 pixels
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

    admin::ShowPercent(f.Picture1, 0);
    ASSERT_EQ(img.width(), 200);
    EXPECT_EQ(img.pixel(0, 0), White);
    EXPECT_EQ(img.pixel(199, 19), White);
    const int textPixels = img.width() * img.height() - CountPixels(img, White);
    EXPECT_GT(textPixels, 0);                                  // "0%" in navy
    EXPECT_EQ(CountPixels(img, Navy), textPixels);

    admin::ShowPercent(f.Picture1, 100);
    EXPECT_EQ(img.pixel(0, 0), Navy);
    EXPECT_EQ(img.pixel(199, 19), Navy);
    EXPECT_GT(CountPixels(img, White), 0);                     // "100%" in white over the bar
    EXPECT_EQ(CountPixels(img, White) + CountPixels(img, Navy), img.width() * img.height());

    admin::ShowPercent(f.Picture1, 50);
    EXPECT_EQ(img.pixel(2, 2), Navy);
    EXPECT_EQ(img.pixel(197, 2), White);
    EXPECT_FALSE(f.Picture1.AutoRedraw());
}

TEST(DrawProgressBar, CapsTheFractionInTheCallersVariable) {
    ui::test::Session ui;
    ProgressForm f;
    f.Show();
    float fraction = 1.5f;
    admin::DrawProgressBar(f.Picture1, fraction, "150%", White, Navy);
    EXPECT_EQ(fraction, 1.0f);
    EXPECT_EQ(f.Picture1.image().pixel(199, 0), Navy);
}

TEST(SetTopMost, ZeroKeepsTheWindowOnTop) {
    ui::test::Session ui;
    ui::Form f("frmTest");
    admin::SetTopMost(f, 0);
    EXPECT_TRUE(f.TopMost());
    admin::SetTopMost(f, 1);
    EXPECT_FALSE(f.TopMost());
}

TEST(DialogColor, ChosenOrCancelled) {
    ui::test::Session ui;
    std::int32_t colour = 0x123456;
    ui.answerColor(std::nullopt);
    EXPECT_EQ(admin::DialogColor(nullptr, colour), 0);
    EXPECT_EQ(colour, 0x123456);
    ASSERT_EQ(ui.colorRequests().size(), 1u);
    EXPECT_EQ(ui.colorRequests()[0].initial, 0x123456u);
    for (ui::Color c : ui.colorRequests()[0].custom) EXPECT_EQ(c, White);

    ui.answerColor(0x00FF80);
    EXPECT_EQ(admin::DialogColor(nullptr, colour), -1);
    EXPECT_EQ(colour, 0x00FF80);
}

TEST(CharDelCut, CutsAtTheFirstDelimiter) {
    struct Case { const char* text; const char* delimiter; const char* result; };
    for (const Case& c : {Case{"山田太郎  ", " ", "山田太郎"},   // a 10-byte name field
                          Case{"山田　太郎", " ", "山田　太郎"}, // a full-width blank is no delimiter
                          Case{"a,b,c", ",", "a"},
                          Case{",b", ",", ""},
                          Case{"abc", ",", "abc"},
                          Case{"aBc", "b", "aBc"}}) {
        std::string result = "old";
        EXPECT_EQ(admin::CharDelCut(c.text, c.delimiter, result), c.result) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
    }
}

}  // namespace
}  // namespace admintest
