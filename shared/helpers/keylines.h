#pragma once
// Files of bracket-key lines (個人情報.ini, 個人名称.ini, Memo.ini, the per-server window file):
// characters 1 to 8 of a line are the key, a six-character name padded with blanks inside square
// brackets ("[ID    ]"); the value runs from character 9 to the end of the line. Keys match
// exactly, with their case; lines with other keys are ignored and a later line overrides an earlier
// one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace helpers {

// The key of a line: its first eight characters (fewer when the line is shorter).
std::string KeyOfLine(std::string_view line);
// The value of a line: character 9 to the end; empty for a line of eight characters or fewer.
std::string ValueOfLine(std::string_view line);
// A line of the key followed by the value.
std::string KeyLine(std::string_view key, std::string_view value);

// The number at the start of a value as an Integer (16 bits) or Long (32 bits) field takes it: blanks
// and tabs skipped, digits with an optional sign, decimal point and exponent, or "&H"/"&O" (a value
// that does not begin with a number reads as 0), rounded to the nearest whole number with halves to
// the even neighbour. nullopt when the result does not fit the field, which then keeps what it held.
std::optional<std::int16_t> KeyValueInteger(std::string_view value);
std::optional<std::int32_t> KeyValueLong(std::string_view value);
// A date-time value in the writer's form "YYYY/MM/DD HH:MM:SS" (or a shorter date form) as a date
// serial; nullopt for a value that is no date.
std::optional<double> KeyValueDate(std::string_view value);

// The lines of a text file (CP932, decoded) such as a key-line file; a missing file or one that
// cannot be read gives no lines, so that its keys keep their defaults.
std::vector<std::string> ReadLinesQuietly(std::string_view path);

}  // namespace helpers
