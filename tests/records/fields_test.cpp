/*
 * Checks how FixedText<N> holds a fixed-width byte field. A field that was never written is all
 * NUL bytes. get() cuts at the first NUL, decodes and trims half-width blanks, while stored()
 * keeps the blanks. set() encodes the text, drops any character that would run past N bytes and
 * pads with half-width or wide blanks. Bytes given through setRaw stay exactly as they are until
 * the next set().
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/records/fields.h"

using records::FixedText;
using records::Pad;
using namespace std::string_literals;

namespace {

// Builds a field straight from raw bytes through setRaw, which pads a short run with half-width
// blanks and cuts a long one to N, so each case can start from any byte pattern.
template <std::size_t N>
FixedText<N> Raw(const std::string& raw) {
    FixedText<N> t;
    t.setRaw(raw);
    return t;
}

}  // namespace

TEST(FixedText, NeverWrittenAndBlankFieldsReadEmpty) {
    FixedText<10> nul;
    EXPECT_EQ(nul.raw(), std::string(10, '\0'));
    EXPECT_EQ(nul.get(), "");
    FixedText<10> blank;
    blank.clear();
    EXPECT_EQ(blank.raw(), std::string(10, ' '));
    EXPECT_EQ(blank.get(), "");
}

TEST(FixedText, ReadingCutsAtFirstNulDecodesAndTrimsHalfWidthBlanksOnly) {
    struct Case {
        std::string raw, text;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"  ab  \0xyz"s, "ab"},
             {"ab\0  cd   "s, "ab"},
             {"\x8d\xdd\x90\xc8      ", "在席"},
             {"\x81\x40\x8e\x52 \x81\x40  ", "　山 　"},   // full-width blanks are text
             {"\xb6\xc5        ", "ｶﾅ"},
             {"C:\\a\\b.txt", "C:\\a\\b.txt"},
             {"\x81\x60\x82\x4f\x82\x58", "～０９"},
         }) {
        EXPECT_EQ(Raw<10>(c.raw).get(), c.text) << c.text;
    }
}

// The text as stored keeps its blanks and stops at the first NUL, also where a double-byte
// character's first byte stands just before it.
TEST(FixedText, StoredTextCutsAtFirstNulAndKeepsBlanks) {
    struct Case {
        std::string raw, text;
    };
    for (const Case& c : std::initializer_list<Case>{
             {std::string(10, '\0'), ""},
             {std::string(10, ' '), "          "},
             {"  ab  \0xyz"s, "  ab  "},
             {"\x81\x40\x8e\x52 \x81\x40   ", "　山 　   "},
             {"\x8d\xdd\x90\xc8\0\x8d\xdd  \0"s, "在席"},
             {"ab \x82\0\x82\xa0   "s, "ab \uFFFD"},   // a lead byte without its trail stands alone
             {"0123456789", "0123456789"},
         }) {
        EXPECT_EQ(Raw<10>(c.raw).stored(), c.text) << c.text;
    }
}

TEST(FixedText, SettingEncodesCutsOnACharacterBoundaryAndPads) {
    struct Case {
        std::string text;
        Pad pad;
        std::string raw;
    };
    // The limit in the two cut cases is byte 10. Four two-byte characters fill bytes 1 to 8, and a
    // fifth still ends at byte 10. After a one-byte 'a', though, a fifth would end at byte 11, so
    // it is dropped and a single blank pads the field.
    for (const Case& c : std::initializer_list<Case>{
             {"在席", Pad::Blank, "\x8d\xdd\x90\xc8      "},
             {"", Pad::Blank, std::string(10, ' ')},
             {"abcdefghijkl", Pad::Blank, "abcdefghij"},
             {"ｶﾅ", Pad::Blank, "\xb6\xc5        "},
             // A character that would end past the field is dropped whole.
             {"ああああかか", Pad::Blank, "\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa9"},
             {"aああああか", Pad::Blank, "a\x82\xa0\x82\xa0\x82\xa0\x82\xa0 "},
             {"", Pad::WideBlank, "\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40"},
             {"山", Pad::WideBlank, "\x8e\x52\x81\x40\x81\x40\x81\x40\x81\x40"},
             {"A", Pad::WideBlank, "A\x81\x40\x81\x40\x81\x40\x81\x40 "},
         }) {
        // With WideBlank, wide blanks pad while two bytes remain, and a half-width blank fills a
        // last odd byte, as the 'A' case shows with one letter, four wide blanks and one blank.
        FixedText<10> t;
        t.set(c.text, c.pad);
        EXPECT_EQ(t.raw(), c.raw) << c.text;
    }
}

// NULs and a lone lead byte survive setRaw, copying and comparison unchanged; only set() rewrites
// all N bytes.
TEST(FixedText, RawBytesStayAsTheyWereUntilSet) {
    std::string raw = "\0 x\x82\0\xff  \0\x81"s;
    FixedText<10> t = Raw<10>(raw);
    EXPECT_EQ(t.raw(), raw);
    FixedText<10> copy = t;
    EXPECT_EQ(copy, t);
    copy.set("x");
    EXPECT_EQ(copy.raw(), "x         ");
    EXPECT_NE(copy, t);
}

TEST(FixedText, ShortRawRunIsPaddedWithBlanksAndLongOneCut) {
    EXPECT_EQ(Raw<5>("ab").raw(), "ab   ");
    EXPECT_EQ(Raw<5>("abcdefg").raw(), "abcde");
}
