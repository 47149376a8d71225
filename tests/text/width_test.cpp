/*
 * Checks the conversion between half-width and full-width text in both directions. It covers every
 * class of ASCII and half-width katakana, voiced katakana split back into a base and a mark,
 * tables that limit conversion to chosen classes plus single extra characters, and a round trip of
 * printable ASCII. Each case table is walked with EXPECT_EQ, streaming the input so that a failure
 * names its case.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/width.h"

// A half-width katakana followed by a voicing mark merges into one full-width character (ｶﾞ
// becomes ガ) when a voiced form exists. ｱﾞ has no voiced form, so its mark is widened on its own.
// Text that is already wide, and kanji, pass through unchanged.
TEST(Width, ToWideConvertsEveryClass) {
    struct Case { std::string_view half, wide; };
    for (const Case& c : std::initializer_list<Case>{
             {"ABC xyz 019", "ＡＢＣ　ｘｙｚ　０１９"},
             {"(a)", "（ａ）"},
             {"\\~-\"'", "＼～－＂＇"},
             {"!#$%&*+,./:;<=>?@[]^_`{|}", "！＃＄％＆＊＋，．／：；＜＝＞？＠［］＾＿｀｛｜｝"},
             {"ｼｰｸﾚｯﾄﾓｰﾄﾞ", "シークレットモード"},
             {"ｶﾞｷﾞｸﾞｹﾞｺﾞ ﾀﾞﾄﾞ", "ガギグゲゴ　ダド"},
             {"ﾊﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", "バパピプペポ"},
             {"ｳﾞｧ", "ヴァ"},
             {"ｱﾞﾏﾟ", "ア゛マ゜"},   // marks that do not combine stay as marks
             {"ﾞ", "゛"},
             {"｡｢｣､･ｦﾝ", "。「」、・ヲン"},
             {"在席ＡＢ　", "在席ＡＢ　"},   // already full width or not convertible
             {"", ""},
         })
        EXPECT_EQ(text::ToWide(c.half), c.wide) << c.half;
}

// The reverse direction splits a voiced character into two half-width characters, so ガパヴ gives six
// characters. Characters without a half-width form stay as they are.
TEST(Width, ToNarrowSplitsVoicedKatakana) {
    struct Case { std::string_view wide, half; };
    for (const Case& c : std::initializer_list<Case>{
             {"ＡＢＣ　ｘｙｚ　０１９", "ABC xyz 019"},
             {"＼～－＂＇（）", "\\~-\"'()"},
             {"シークレットモード", "ｼｰｸﾚｯﾄﾓｰﾄﾞ"},
             {"ガパヴ", "ｶﾞﾊﾟｳﾞ"},
             {"ヰヱヵヶ漢字", "ヰヱヵヶ漢字"},   // no half-width form
             {"〜", "〜"},                     // the wave dash is not the full-width tilde
         })
        EXPECT_EQ(text::ToNarrow(c.wide), c.half) << c.wide;
}

// A WidthTable is built from bit flags of character classes, optionally with a string of single
// extra characters. Only characters in the table are converted, in either direction.
TEST(Width, TablesSelectWhatIsConverted) {
    // Names in lists: letters, parentheses and blanks only.
    const text::WidthTable names{text::WideUpper | text::WideLower | text::WideParens | text::WideBlank};
    // WideDigits is not in this table, so 12 stays narrow. The half-width katakana and the
    // exclamation mark are also left alone, while letters, parentheses and blanks widen.
    EXPECT_EQ(text::ToWide("Yamada (ext 12) ｶﾞ!", names), "Ｙａｍａｄａ　（ｅｘｔ　12）　ｶﾞ!");
    const text::WidthTable digitsOnly{text::WideDigits};
    EXPECT_EQ(text::ToWide("A1 ｱ", digitsOnly), "A１ ｱ");
    // Single characters on top of the classes.
    const text::WidthTable digitsAndColon{text::WideDigits, U":"};
    // The colon is added singly, so it converts along with the digits. The slash is outside the
    // table and keeps its width in both directions.
    EXPECT_EQ(text::ToWide("12:30/", digitsAndColon), "１２：３０/");
    EXPECT_EQ(text::ToNarrow("１２：３０／", digitsAndColon), "12:30／");
    const text::WidthTable katakana{text::WideKatakana};
    // Only katakana are narrowed here, so the full-width letters on either side stay wide.
    EXPECT_EQ(text::ToNarrow("ＡガＢ", katakana), "Ａｶﾞ" "Ｂ");
}

// Every printable ASCII character, from space (0x20) to 0x7E, must widen and then narrow back to
// itself under the default tables.
TEST(Width, RoundTripOfPrintableAscii) {
    std::string ascii;
    for (char c = 0x20; c < 0x7F; ++c) ascii.push_back(c);
    EXPECT_EQ(text::ToNarrow(text::ToWide(ascii)), ascii);
}
