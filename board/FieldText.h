#pragma once
// Leading characters of a text field of the settings record, as the board shows names and titles.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/records/fields.h"

namespace board {

// The first `count` characters of the field's text up to its first NUL, trimmed of blanks.
template <std::size_t N>
std::string LeadingText(const records::FixedText<N>& field, std::size_t count) {
    std::string_view raw = field.raw();
    raw = raw.substr(0, raw.find('\0'));
    return text::Trim(text::Left(text::Cp932Decode(raw), count));
}

}  // namespace board
