#pragma once
// Character-indexed text helpers. "Characters" are Unicode code points of a UTF-8 text; positions
// are 1-based and 0 means "not found". Trimming removes half-width blanks (U+0020) only: a
// full-width blank (U+3000) is text everywhere.
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

std::u32string ToU32(std::string_view utf8);   // invalid sequences become U+FFFD
std::string ToUtf8(std::u32string_view s);
std::string ToUtf8(char32_t c);

std::size_t Len(std::string_view utf8);        // number of characters

// Left(s, n): first n characters; Right(s, n): last n; Mid(s, start, n): n characters from the
// 1-based start (n = npos: to the end). Out-of-range arguments give what is there (no error).
std::string Left(std::string_view s, std::size_t n);
std::string Right(std::string_view s, std::size_t n);
std::string Mid(std::string_view s, std::size_t start, std::size_t n = std::string::npos);

// 1-based position of sought in s at or after character `start`; 0 when not found.
// An empty sought text is found at `start` when start <= Len(s) + 1.
std::size_t InStr(std::size_t start, std::string_view s, std::string_view sought);
inline std::size_t InStr(std::string_view s, std::string_view sought) { return InStr(1, s, sought); }
// 1-based position of the last occurrence of sought in s; 0 when not found.
std::size_t InStrRev(std::string_view s, std::string_view sought);

std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Replace every non-overlapping occurrence of `from` (left to right) by `to`.
std::string Replace(std::string_view s, std::string_view from, std::string_view to);

// A text field as a CSV line holds it: in double quotes with inner quotes doubled when it holds a
// comma or a double quote (otherwise reading it back would split or shift the line), else as it is.
std::string CsvField(std::string_view t);

// ASCII-only case conversion and case-insensitive comparison (for file names, keys, titles).
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);

// "%hh" sequences of an address replaced by the bytes they stand for; a "%" not followed by two hex
// digits stays as it is.
std::string PercentDecode(std::string_view s);
bool ContainsNoCase(std::string_view haystack, std::string_view needle);

// n copies of the character c (String(n, c)) / n half-width blanks (Space(n)).
std::string Repeat(std::size_t n, std::string_view c);
inline std::string Space(std::size_t n) { return std::string(n, ' '); }

}  // namespace text
