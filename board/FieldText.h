#pragma once
// Text fields of the records as the board shows them: as stored up to a NUL, or their leading
// characters trimmed (names and titles).
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/records/fields.h"

namespace board {

// The field's text up to its first NUL, untrimmed (blanks as stored).
template <std::size_t N>
std::string TextUpToNul(const records::FixedText<N>& field) {
    std::string_view raw = field.raw();
    return text::Cp932Decode(raw.substr(0, raw.find('\0')));
}

// The first `count` characters of the field's text up to its first NUL, trimmed of blanks.
template <std::size_t N>
std::string LeadingText(const records::FixedText<N>& field, std::size_t count) {
    return text::Trim(text::Left(TextUpToNul(field), count));
}

}  // namespace board
