#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/text/numbers.h"

TEST(Numbers, ValReadsTheLeadingNumber) {
    struct Case { std::string_view s; double v; };
    for (const Case& c : std::initializer_list<Case>{
             {"123", 123},
             {"  12 34 ", 1234},       // blanks inside are skipped
             {"12abc", 12},
             {"abc", 0},
             {"", 0},
             {"-3.5", -3.5},
             {"+7", 7},
             {"- 5", -5},
             {".25", 0.25},
             {"1.2.3", 1.2},
             {"1e3", 1000},
             {"2D2", 200},
             {"1e", 1},
             {"1e+x", 1},
             {"１２", 0},               // full-width digits are not digits
             {"12：30", 12},
             {"&H1F", 31},
             {"&O17", 15},
             {"&HFFFF", -1},
             {"&H10000", 65536},
             {"&HZZ", 0},
             {"\t5", 0},
         })
        EXPECT_DOUBLE_EQ(text::Val(c.s), c.v) << c.s;
}

TEST(Numbers, IsNumericNeedsTheWholeText) {
    struct Case { std::string_view s; bool numeric; };
    for (const Case& c : std::initializer_list<Case>{
             {"12", true}, {" 12 ", true}, {"-1.5", true}, {"+3", true}, {"1.", true}, {".5", true},
             {"1e5", true}, {"1,234", true}, {"1,234.5", true},
             {"", false}, {"  ", false}, {".", false}, {"-", false}, {"12a", false}, {"1 2", false},
             {",1", false}, {"1,", false}, {"1,,2", false}, {"1e", false}, {"１２", false}, {"　1", false},
         })
        EXPECT_EQ(text::IsNumeric(c.s), c.numeric) << c.s;
}

TEST(Numbers, RoundingIsHalfToEven) {
    struct Case { double x; double r; };
    for (const Case& c : std::initializer_list<Case>{
             {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7, 7},
         })
        EXPECT_EQ(text::RoundHalfEven(c.x), c.r) << c.x;
    struct DigitsCase { double x; int digits; double r; };
    for (const DigitsCase& c : std::initializer_list<DigitsCase>{
             {1.125, 2, 1.12}, {1.135, 2, 1.14}, {2.675, 2, 2.68}, {0.25, 1, 0.2}, {0.35, 1, 0.4}, {-1.25, 1, -1.2},
             {12.3456, 3, 12.346}, {2.5, 0, 2},
         })
        EXPECT_DOUBLE_EQ(text::RoundHalfEven(c.x, c.digits), c.r) << c.x << " " << c.digits;
}

TEST(Numbers, ConversionsRoundAndCheckTheRange) {
    EXPECT_EQ(text::CInt(2.5), 2);
    EXPECT_EQ(text::CInt(-32768.4), -32768);
    EXPECT_THROW(text::CInt(32767.5), text::OverflowError);   // rounds to 32768
    EXPECT_THROW(text::CInt(32767.6), text::OverflowError);
    EXPECT_THROW(text::CInt(-32768.6), text::OverflowError);
    EXPECT_EQ(text::CByte(255.4), 255);
    EXPECT_THROW(text::CByte(255.5), text::OverflowError);
    EXPECT_THROW(text::CByte(-0.6), text::OverflowError);
    EXPECT_EQ(text::CByte(-0.5), 0);
    EXPECT_EQ(text::CLng(2147483647.0), 2147483647);
    EXPECT_THROW(text::CLng(2147483648.0), text::OverflowError);
    EXPECT_THROW(text::CLng(NAN), text::OverflowError);
    EXPECT_EQ(text::CIntText(" 12.5分"), 12);
    EXPECT_EQ(text::CLngText("abc"), 0);
    EXPECT_THROW(text::CIntText("40000"), text::OverflowError);
    try {
        text::CInt(1e9);
        ADD_FAILURE() << "no overflow";
    } catch (const text::OverflowError& e) {
        EXPECT_STREQ(e.what(), "オーバーフローしました。");
        EXPECT_EQ(text::OverflowError::Number, 6);
    }
    EXPECT_EQ(text::Fix(-2.7), -2);
    EXPECT_EQ(text::Int(-2.7), -3);
}

TEST(Numbers, FormatPatterns) {
    struct Case { double v; std::string_view pattern, text; };
    for (const Case& c : std::initializer_list<Case>{
             {5, "0", "5"}, {0, "0", "0"}, {2.5, "0", "2"}, {3.5, "0", "4"},
             {5, "00", "05"}, {123, "00", "123"}, {-5, "00", "-05"},
             {42, "0000", "0042"}, {7, "00000", "00007"},
             {3.14159, "#0.00", "3.14"}, {0.005, "#0.00", "0.00"}, {0.015, "#0.00", "0.02"}, {-1.5, "#0.00", "-1.50"},
             {12, "#0.00", "12.00"},
             {2.25, "0.0", "2.2"}, {0, "0.0", "0.0"}, {-0.04, "0.0", "0.0"},
             {1234567, "#,##0", "1,234,567"}, {999, "#,##0", "999"}, {0, "#,##0", "0"}, {-1234.5, "#,##0", "-1,234"},
             {0, "#", ""}, {12, "#", "12"}, {-3, "#", "-3"},
         })
        EXPECT_EQ(text::Format(c.v, c.pattern), c.text) << c.v << " " << c.pattern;
}

// Rounding and formatting never scale a number by a power of ten into infinity: a number far
// larger than its format keeps its digits (the fifteen a Double carries, then zeros).
TEST(Numbers, VeryLargeNumbersKeepTheirDigits) {
    struct RoundCase { double x; int digits; };
    for (const RoundCase& c : std::initializer_list<RoundCase>{
             {1e300, 15}, {-1e300, 2}, {1.7976931348623157e308, 1}, {-1.7976931348623157e308, 15},
             {1152921504606846976.0, 2}, {123456789012345678.0, 3}, {4503599627370497.0, 1},
         })
        EXPECT_EQ(text::RoundHalfEven(c.x, c.digits), c.x) << c.x << " " << c.digits;

    auto zeros = [](std::size_t n) { return std::string(n, '0'); };
    std::string grouped = "100";
    for (int i = 0; i < 102; ++i) grouped += ",000";
    struct FormatCase { double v; std::string_view pattern; std::string text; };
    for (const FormatCase& c : std::initializer_list<FormatCase>{
             {1e308, "#,##0.00", grouped + ".00"},
             {-1.7976931348623157e308, "0", "-179769313486232" + zeros(294)},
             {1e20, "#0.00", "1" + zeros(20) + ".00"},
             {123456789012345678.0, "0", "123456789012346000"},
             {1e300, "0.0", "1" + zeros(300) + ".0"},
         })
        EXPECT_EQ(text::Format(c.v, c.pattern), c.text) << c.v << " " << c.pattern;
}

TEST(Numbers, NumberText) {
    struct Case { double v; std::string_view text; };
    for (const Case& c : std::initializer_list<Case>{
             {12, "12"}, {-3, "-3"}, {0.25, "0.25"}, {0, "0"}, {-0.0, "0"}, {1.0 / 3, "0.333333333333333"},
             {123456789012, "123456789012"}, {0.1 + 0.2, "0.3"}, {1e20, "1E+20"}, {1e-6, "1E-06"},
         })
        EXPECT_EQ(text::NumberText(c.v), c.text) << c.v;
}
