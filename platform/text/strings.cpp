#include "platform/text/strings.h"

#include <algorithm>
#include <vector>

#include "platform/text/utf8.h"

namespace text {
namespace {

// Byte offset of the character at 0-based index `chars` (the text's size when past the end).
std::size_t ByteOffset(std::string_view s, std::size_t chars) {
    const auto* begin = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = begin + s.size();
    const auto* p = begin;
    for (; chars > 0 && p < end; --chars) utf8::Next(p, end);
    return static_cast<std::size_t>(p - begin);
}

// Character index (0-based) of a byte offset that starts a character.
std::size_t CharIndex(std::string_view s, std::size_t byteOffset) { return Len(s.substr(0, byteOffset)); }

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Byte offsets of every character start of s, plus the end.
std::vector<std::size_t> CharStarts(std::string_view s) {
    std::vector<std::size_t> starts;
    const auto* begin = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = begin + s.size();
    const auto* p = begin;
    while (p < end) {
        starts.push_back(static_cast<std::size_t>(p - begin));
        utf8::Next(p, end);
    }
    starts.push_back(s.size());
    return starts;
}

}  // namespace

std::u32string ToU32(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) out.push_back(utf8::Next(p, end));
    return out;
}

std::string ToUtf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) utf8::Append(out, c);
    return out;
}

std::string ToUtf8(char32_t c) {
    std::string out;
    utf8::Append(out, c);
    return out;
}

std::size_t Len(std::string_view s) {
    std::size_t n = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        utf8::Next(p, end);
        ++n;
    }
    return n;
}

std::string Left(std::string_view s, std::size_t n) { return std::string(s.substr(0, ByteOffset(s, n))); }

std::string Right(std::string_view s, std::size_t n) {
    std::size_t len = Len(s);
    if (n >= len) return std::string(s);
    return std::string(s.substr(ByteOffset(s, len - n)));
}

std::string Mid(std::string_view s, std::size_t start, std::size_t n) {
    if (start == 0) start = 1;
    std::size_t from = ByteOffset(s, start - 1);
    std::string_view rest = s.substr(from);
    if (n == std::string::npos) return std::string(rest);
    return std::string(rest.substr(0, ByteOffset(rest, n)));
}

std::size_t InStr(std::size_t start, std::string_view s, std::string_view sought) {
    if (start == 0) start = 1;
    std::size_t len = Len(s);
    if (start > len + 1) return 0;
    if (sought.empty()) return start;
    // Searching the bytes is safe: a valid UTF-8 text is only found at character starts.
    std::size_t from = ByteOffset(s, start - 1);
    for (std::size_t at = s.find(sought, from); at != std::string_view::npos; at = s.find(sought, at + 1)) {
        std::size_t index = CharIndex(s, at);
        if (ByteOffset(s, index) == at) return index + 1;
    }
    return 0;
}

std::size_t InStrRev(std::string_view s, std::string_view sought) {
    if (sought.empty()) return Len(s);
    std::vector<std::size_t> starts = CharStarts(s);
    for (std::size_t at = s.rfind(sought); at != std::string_view::npos; at = s.rfind(sought, at - 1)) {
        auto it = std::lower_bound(starts.begin(), starts.end(), at);
        if (*it == at) return static_cast<std::size_t>(it - starts.begin()) + 1;
        if (at == 0) break;
    }
    return 0;
}

std::string Trim(std::string_view s) { return RTrim(LTrim(s)); }

std::string LTrim(std::string_view s) {
    std::size_t i = s.find_first_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
    std::size_t i = s.find_last_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(s.substr(0, i + 1));
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    for (std::size_t at = s.find(from); at != std::string_view::npos; at = s.find(from, pos)) {
        out.append(s.substr(pos, at - pos));
        out.append(to);
        pos = at + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::string CsvField(std::string_view t) {
    if (t.find_first_of(",\"") == std::string_view::npos) return std::string(t);
    return "\"" + Replace(t, "\"", "\"\"") + "\"";
}

std::string UCase(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), AsciiUpper);
    return out;
}

std::string LCase(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), AsciiLower);
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool ContainsNoCase(std::string_view haystack, std::string_view needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                       [](char x, char y) { return AsciiLower(x) == AsciiLower(y); }) != haystack.end();
}

std::string Repeat(std::size_t n, std::string_view c) {
    // String(n, c) repeats the first character of c.
    std::string first = Left(c, 1);
    std::string out;
    out.reserve(n * first.size());
    for (std::size_t i = 0; i < n; ++i) out += first;
    return out;
}

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string PercentDecode(std::string_view s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            r += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
            i += 2;
        } else {
            r += s[i];
        }
    }
    return r;
}

}  // namespace text
