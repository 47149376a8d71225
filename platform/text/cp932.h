#pragma once
// CP932 (Windows Shift-JIS with the Microsoft mapping) <-> UTF-8.
// Texts live in memory as UTF-8; record fields and files hold CP932 bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// CP932 bytes -> UTF-8. Undecodable bytes (a lone lead byte, an unassigned pair, a truncated
// pair at the end) decode to U+FFFD; no byte sequence can make it fail. A lead byte followed by a
// byte that cannot end a pair (below 0x40, 0x7F, above 0xFC) is one U+FFFD and the next byte is read
// on its own; a lead and trail byte pair without a character is one U+FFFD.
std::string Cp932Decode(std::string_view bytes);

// UTF-8 -> CP932 bytes. A character CP932 cannot hold becomes '?' (one byte); so does invalid UTF-8.
std::string Cp932Encode(std::string_view utf8);

// Bytes the text takes in CP932 (an unencodable character counts as its '?', one byte).
std::size_t Cp932ByteLen(std::string_view utf8);

// The first at most n bytes of a CP932 byte string, never ending inside a double-byte character.
std::string_view Cp932CutBytes(std::string_view bytes, std::size_t n);

// The longest start of a UTF-8 text whose CP932 encoding takes at most n bytes.
std::string CutToBytes(std::string_view utf8, std::size_t n);

// Whether a CP932 text file holds the text as one line just as it is: its CP932 encoding decodes
// back to the same text (no character outside CP932, none that CP932 keeps only as another one)
// and it holds no control character (a line break, a tab, C0 or C1 controls, DEL).
bool Cp932LineHolds(std::string_view utf8);

// True when b is a CP932 lead byte (0x81-0x9F, 0xE0-0xFC).
constexpr bool Cp932IsLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

}  // namespace text
