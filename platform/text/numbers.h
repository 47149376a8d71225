#pragma once
// Numbers as the programs read, round, convert and format them.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/error.h"

namespace text {

// Error 6 "オーバーフローしました。": a value does not fit the integer type it is converted to.
struct OverflowError : ombrel::Error {
    OverflowError() : ombrel::Error("オーバーフローしました。") {}
    static constexpr int Number = 6;
};

// The leading number of a text: half-width blanks (also inside the number) are skipped, an optional
// sign, digits, one decimal point and an exponent (E/e/D/d) are read, and reading stops at the first
// other character; "&H1F" and "&O17" read hexadecimal and octal as signed integers (a value that
// fits 16 bits is a 16-bit integer, "&HFFFF" = -1; one that fits 32 bits a 32-bit integer,
// "&HFFFFFFFF" = -1). No number at the start gives 0.
// Full-width digits are not digits here.
double Val(std::string_view s);

// True when the whole text, trimmed, is a number: optional sign, digits with an optional decimal
// point, optional exponent, optional thousands commas between digit groups. Empty is not numeric.
bool IsNumeric(std::string_view s);

// Rounds to the nearest integer, a half to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double x);
// Rounds to `digits` decimals, a half to the even neighbour.
double RoundHalfEven(double x, int digits);

// Conversions that round half to even and throw OverflowError when the result does not fit.
std::uint8_t CByte(double x);
std::int16_t CInt(double x);
std::int32_t CLng(double x);
// The same from a text: its leading number (Val), then the conversion above.
std::int16_t CIntText(std::string_view s);
std::int32_t CLngText(std::string_view s);

// Fix: integer part towards zero; Int: largest integer not above x.
double Fix(double x);
double Int(double x);

// Formats a number with a digit pattern of the kinds the programs use: "0", "00", "0000", "00000"
// (zero-padded integer, rounded half to even), "#0.00", "0.0", "#,##0" (thousands separators),
// "#" (no digits for zero); literal text around the digits is kept. The sign goes first when
// negative, and only when the rounded value is not zero.
std::string Format(double value, std::string_view pattern);

// Str-like plain text of a number: integers without decimals, others with up to 15 significant
// digits, no leading blank ("12", "-3", "0.25").
std::string NumberText(double value);

}  // namespace text
