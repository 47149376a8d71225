#include "platform/text/width.h"

#include <algorithm>

#include "platform/text/strings.h"

namespace text {
namespace {

constexpr char32_t kVoicedMark = 0xFF9E;       // ﾞ
constexpr char32_t kSemiVoicedMark = 0xFF9F;   // ﾟ

// Full-width forms of the half-width katakana U+FF61..U+FF9F.
constexpr char32_t kKatakanaWide[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3,   // ｡｢｣､･ｦｧｨ
    0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC,   // ｩｪｫｬｭｮｯｰ
    0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF,   // ｱｲｳｴｵｶｷｸ
    0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF,   // ｹｺｻｼｽｾｿﾀ
    0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD,   // ﾁﾂﾃﾄﾅﾆﾇﾈ
    0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF,   // ﾉﾊﾋﾌﾍﾎﾏﾐ
    0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9, 0x30EA,   // ﾑﾒﾓﾔﾕﾖﾗﾘ
    0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C,           // ﾙﾚﾛﾜﾝﾞﾟ
};
static_assert(std::size(kKatakanaWide) == 0xFF9F - 0xFF61 + 1);

bool IsHalfKatakana(char32_t c) { return c >= 0xFF61 && c <= 0xFF9F; }

// Full-width katakana that take the voiced mark (カ..ト, ハ..ホ, and ウ -> ヴ) and the semi-voiced
// mark (ハ..ホ), the combined character being the next code point (+1) or the one after (+2).
bool TakesVoiced(char32_t wide) {
    return (wide >= 0x30AB && wide <= 0x30C8 && wide != 0x30C3) || (wide >= 0x30CF && wide <= 0x30DB) || wide == 0x30A6;
}
bool TakesSemiVoiced(char32_t wide) { return wide >= 0x30CF && wide <= 0x30DB; }

// Class of a half-width character, 0 when no class covers it.
std::uint32_t ClassOf(char32_t half) {
    if (half >= 'A' && half <= 'Z') return WideUpper;
    if (half >= 'a' && half <= 'z') return WideLower;
    if (half >= '0' && half <= '9') return WideDigits;
    if (half == ' ') return WideBlank;
    if (half == '(' || half == ')') return WideParens | WideSymbols;
    if (half >= 0x21 && half <= 0x7E) return WideSymbols;
    if (IsHalfKatakana(half)) return WideKatakana;
    return 0;
}

bool Selected(char32_t half, const WidthTable& table) {
    return (ClassOf(half) & table.classes) != 0 || table.extra.find(half) != std::u32string::npos;
}

// The full-width form of a half-width character (the character itself when it has none).
char32_t WideOf(char32_t half) {
    if (half == ' ') return 0x3000;
    if (half >= 0x21 && half <= 0x7E) return half + 0xFEE0;
    if (IsHalfKatakana(half)) return kKatakanaWide[half - 0xFF61];
    return half;
}

// The half-width form of a full-width character: one character, or base + mark for voiced
// katakana; empty when it has none.
std::u32string NarrowOf(char32_t wide) {
    if (wide == 0x3000) return U" ";
    if (wide >= 0xFF01 && wide <= 0xFF5E) return std::u32string(1, wide - 0xFEE0);
    if (wide < 0x3000 || wide > 0x30FF) return {};
    for (char32_t i = 0; i < std::size(kKatakanaWide); ++i) {
        char32_t base = kKatakanaWide[i];
        if (base == wide) return std::u32string(1, 0xFF61 + i);
        if (wide == 0x30F4 && base == 0x30A6) return {0xFF61 + i, kVoicedMark};   // ヴ
        if (wide == base + 1 && TakesVoiced(base) && base != 0x30A6) return {0xFF61 + i, kVoicedMark};
        if (wide == base + 2 && TakesSemiVoiced(base)) return {0xFF61 + i, kSemiVoicedMark};
    }
    return {};
}

}  // namespace

std::string ToWide(std::string_view s, const WidthTable& table) {
    std::u32string in = ToU32(s), out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        char32_t c = in[i];
        if (!Selected(c, table)) {
            out.push_back(c);
            continue;
        }
        char32_t wide = WideOf(c);
        if (IsHalfKatakana(c) && i + 1 < in.size()) {
            char32_t mark = in[i + 1];
            if (mark == kVoicedMark && TakesVoiced(wide)) {
                out.push_back(wide == 0x30A6 ? char32_t{0x30F4} : wide + 1);
                ++i;
                continue;
            }
            if (mark == kSemiVoicedMark && TakesSemiVoiced(wide)) {
                out.push_back(wide + 2);
                ++i;
                continue;
            }
        }
        out.push_back(wide);
    }
    return ToUtf8(out);
}

std::string ToNarrow(std::string_view s, const WidthTable& table) {
    std::u32string in = ToU32(s), out;
    out.reserve(in.size());
    for (char32_t c : in) {
        std::u32string half = NarrowOf(c);
        if (half.empty() || !Selected(half[0], table)) {
            out.push_back(c);
            continue;
        }
        out += half;
    }
    return ToUtf8(out);
}

}  // namespace text
