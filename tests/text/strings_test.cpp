#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/text/strings.h"

TEST(Strings, CharactersAreCodePoints) {
    EXPECT_EQ(text::Len(""), 0u);
    EXPECT_EQ(text::Len("在席 ｱA"), 5u);
    EXPECT_EQ(text::Len("a😀b"), 3u);
    EXPECT_EQ(text::ToU32("a\xff" "b"), U"a\uFFFDb");
    EXPECT_EQ(text::ToUtf8(U"在席😀"), "在席😀");
    EXPECT_EQ(text::ToUtf8(char32_t{0xD800}), "\uFFFD");
}

TEST(Strings, LeftRightMid) {
    const std::string s = "山田　太郎";
    struct Case { std::string got, expected; };
    for (const Case& c : std::initializer_list<Case>{
             {text::Left(s, 2), "山田"},
             {text::Left(s, 0), ""},
             {text::Left(s, 99), s},
             {text::Right(s, 2), "太郎"},
             {text::Right(s, 99), s},
             {text::Right(s, 0), ""},
             {text::Mid(s, 3, 1), "　"},
             {text::Mid(s, 4), "太郎"},
             {text::Mid(s, 5, 10), "郎"},
             {text::Mid(s, 6), ""},
             {text::Mid(s, 99, 2), ""},
             {text::Mid("", 1, 1), ""},
         })
        EXPECT_EQ(c.got, c.expected);
}

TEST(Strings, InStrFindsCharacterPositions) {
    struct Case { std::size_t start; std::string_view s, sought; std::size_t expected; };
    for (const Case& c : std::initializer_list<Case>{
             {1, "在席/帰宅/在席", "在席", 1},
             {2, "在席/帰宅/在席", "在席", 7},
             {8, "在席/帰宅/在席", "在席", 0},
             {1, "在席/帰宅", "/", 3},
             {1, "abc", "x", 0},
             {1, "abc", "", 1},
             {3, "abc", "", 3},
             {4, "abc", "", 4},
             {5, "abc", "", 0},
             {1, "", "", 1},
             {1, "", "a", 0},
             {1, "ab", "abc", 0},
         })
        EXPECT_EQ(text::InStr(c.start, c.s, c.sought), c.expected) << c.s << " " << c.sought << " @" << c.start;
    EXPECT_EQ(text::InStr("C:\\a\\b", "\\"), 3u);
}

TEST(Strings, InStrRevFindsTheLastPosition) {
    struct Case { std::string_view s, sought; std::size_t expected; };
    for (const Case& c : std::initializer_list<Case>{
             {"Z:\\データ\\SERVER.ini", "\\", 7},
             {"aaa", "aa", 2},
             {"abc", "x", 0},
             {"abc", "", 3},
             {"", "", 0},
             {"a", "a", 1},
         })
        EXPECT_EQ(text::InStrRev(c.s, c.sought), c.expected) << c.s << " " << c.sought;
}

TEST(Strings, TrimRemovesHalfWidthBlanksOnly) {
    struct Case { std::string got, expected; };
    for (const Case& c : std::initializer_list<Case>{
             {text::Trim("  山田 太郎  "), "山田 太郎"},
             {text::Trim("　山田　"), "　山田　"},
             {text::Trim(" 　a　 "), "　a　"},
             {text::LTrim("  a  "), "a  "},
             {text::RTrim("  a  "), "  a"},
             {text::Trim("    "), ""},
             {text::Trim(""), ""},
             {text::Trim("\ta\t"), "\ta\t"},
         })
        EXPECT_EQ(c.got, c.expected);
}

TEST(Strings, ReplaceIsLeftToRightWithoutOverlap) {
    EXPECT_EQ(text::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(text::Replace("在席・在席", "在席", "帰宅"), "帰宅・帰宅");
    EXPECT_EQ(text::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(text::Replace("a,b,", ",", ""), "ab");
}

TEST(Strings, CsvFieldsAreQuotedOnlyWhenReadingBackWouldSplitThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"山田 太郎", "山田 太郎"},
        {"", ""},
        {"営業,一課", "\"営業,一課\""},
        {"5\"の棚", "\"5\"\"の棚\""},
    };
    for (const auto& [field, line] : cases) EXPECT_EQ(text::CsvField(field), line) << field;
}

TEST(Strings, CaseHelpersTouchAsciiOnly) {
    EXPECT_EQ(text::UCase("Velkor.exe ａｂｃ"), "VELKOR.EXE ａｂｃ");
    EXPECT_EQ(text::LCase("SERVER0003.INI Ａ"), "server0003.ini Ａ");
    EXPECT_TRUE(text::EqualsNoCase("Velkor.EXE", "velkor.exe"));
    EXPECT_FALSE(text::EqualsNoCase("ａ", "Ａ"));
    EXPECT_FALSE(text::EqualsNoCase("abc", "ab"));
    EXPECT_TRUE(text::ContainsNoCase("C:\\Program Files\\VELKOR.EXE /x", "velkor.exe"));
    EXPECT_FALSE(text::ContainsNoCase("abc", "abd"));
}

TEST(Strings, RepeatAndSpace) {
    EXPECT_EQ(text::Repeat(3, "＊"), "＊＊＊");
    EXPECT_EQ(text::Repeat(2, "ab"), "aa");
    EXPECT_EQ(text::Repeat(0, "a"), "");
    EXPECT_EQ(text::Space(3), "   ");
}
