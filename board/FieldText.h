#pragma once
// Text fields of the records as the board shows them: their leading characters trimmed (names and
// titles).
#include <cstddef>
#include <string>

#include "platform/text/strings.h"
#include "shared/records/fields.h"

namespace board {

// The first `count` characters of the field's text up to its first NUL, trimmed of blanks.
template <std::size_t N>
std::string LeadingText(const records::FixedText<N>& field, std::size_t count) {
    return text::Trim(text::Left(field.stored(), count));
}

}  // namespace board
