#pragma once
// Half-width <-> full-width conversion. Which characters a program widens is data: each program
// passes the table it uses (the programs deliberately use different tables).
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

// Classes of characters a conversion touches.
enum WidthClass : std::uint32_t {
    WideUpper     = 1u << 0,   // A-Z  <-> Ａ-Ｚ
    WideLower     = 1u << 1,   // a-z  <-> ａ-ｚ
    WideDigits    = 1u << 2,   // 0-9  <-> ０-９
    WideBlank     = 1u << 3,   // ' '  <-> '　'
    WideParens    = 1u << 4,   // ( )  <-> （ ）
    WideSymbols   = 1u << 5,   // the other printable ASCII symbols (! " # ... ~), parentheses included
    WideKatakana  = 1u << 6,   // half-width katakana and punctuation ｡｢｣､･ <-> full width;
                               // voiced and semi-voiced marks combine (ｶﾞ -> ガ, ﾊﾟ -> パ)
    WideAll = WideUpper | WideLower | WideDigits | WideBlank | WideSymbols | WideKatakana,
};

struct WidthTable {
    std::uint32_t classes = WideAll;
    // Single characters added to the conversion on top of the classes (half-width forms).
    std::u32string extra = U"";
};

// Half-width -> full-width for the characters the table selects; everything else unchanged.
std::string ToWide(std::string_view s, const WidthTable& table = {});
// Full-width -> half-width for the characters the table selects; everything else unchanged.
// Voiced katakana split into base + mark (ガ -> ｶﾞ).
std::string ToNarrow(std::string_view s, const WidthTable& table = {});

}  // namespace text
