#pragma once
// The order in which the system's sorted lists (sorted list and combo boxes, file list boxes)
// keep their items.
#include <string_view>

namespace ui {

// Compares two texts the way a sorted list orders them: symbols before digits, digits before
// letters, letters before kana, kana before kanji; letters without regard to case or width, kana
// without regard to hiragana or katakana, width, voicing marks or small forms; kanji in the
// system's character order (their Shift-JIS codes). Texts that are equal so far are ordered by
// voicing marks, then by case (lower first), width (half-width Latin first, full-width kana
// first), kana type (hiragana first) and small forms; the hyphen and the apostrophe count only
// then ("coop" before "co-op"). Returns a negative number, 0 (the same text) or a positive number.
int CompareText(std::string_view a, std::string_view b);

}  // namespace ui
