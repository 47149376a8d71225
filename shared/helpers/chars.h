#pragma once
// Cutting, searching and measuring texts. Positions and counts are in characters, 1-based, 0 = not
// found; comparisons are exact, with case.
#include <cstdint>
#include <string>
#include <string_view>

namespace helpers {

// The characters before the first NUL; the whole text when it holds none.
std::string CharNullCut(std::string_view text);

struct CharChkResult {
    std::int32_t position = 0;
    std::int32_t count = 0;
};
// countAll = 0: the position of the first occurrence of `sought` (count 1, or 0 and 0 when there is
// none). Otherwise: the number of occurrences, overlapping ones included (each search restarts one
// character after the last match's start), and the position of the last one. An empty text gives
// 0 and 0.
CharChkResult CharChk(int countAll, std::string_view text, std::string_view sought);

// The length of the text in Shift-JIS bytes: 2 for a full-width character, 1 for a half-width one.
std::int32_t MojiByteLen(std::string_view text);

// The first word of the text trimmed of half-width blanks: up to its first half-width blank (a
// full-width blank does not end it); "" for an empty or blank text.
std::string FirstWordGet(std::string_view text);

}  // namespace helpers

namespace helpers {

// Replaces every occurrence of `find` in `text` by `replacement`, left to right, and returns how
// many it replaced. The search goes on right after each inserted replacement, so a replacement that
// holds the find text is never searched again. caseSensitive false compares the upper-cased texts
// (half-width letters). With escapes, "\n" in find and replacement stands for CR LF and "\t" for a
// tab. An empty find text replaces nothing.
std::int32_t ReplaceAllText(bool caseSensitive, std::string& text, std::string_view find, std::string_view replacement,
                            bool escapes);

}  // namespace helpers
