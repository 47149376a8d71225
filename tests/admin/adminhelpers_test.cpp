// The administrator helpers: the colour chooser and the cut at a delimiter.
#include <gtest/gtest.h>

#include "admin/AdminHelpers.h"
#include "platform/ui/testing.h"

namespace admintest {
namespace {

// White is the colour each custom slot of the chooser is expected to start with.
constexpr ui::Color White = 0xFFFFFF;

// A cancelled chooser returns 0 and leaves the colour untouched, while a chosen one returns -1 and
// writes it back. Both open on the current colour.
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
        // The result starts as "old", so each case shows that it is overwritten: with the whole
        // text when no delimiter is found, and with an empty string when the text starts with one.
        // "aBc" cut at "b" shows that the match is case-sensitive.
        std::string result = "old";
        EXPECT_EQ(admin::CharDelCut(c.text, c.delimiter, result), c.result) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
    }
}

}  // namespace
}  // namespace admintest
