#include "platform/text/cp932.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/text/utf8.h"

namespace text {
namespace {

#include "platform/text/cp932_tables.inc"

constexpr std::uint16_t kUnassigned = 0xFFFD;

constexpr bool IsTrail(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// Row of a lead byte in kCp932Pairs.
constexpr unsigned LeadRow(unsigned char lead) { return lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + 31u; }

constexpr std::uint16_t PairChar(unsigned char lead, unsigned char trail) {
    return kCp932Pairs[LeadRow(lead) * 189u + (trail - 0x40u)];
}

// Bytes a character at p takes in a CP932 byte string: 2 for a lead byte followed by a trail byte,
// 1 otherwise (a lead byte without a trail byte stands alone and decodes to U+FFFD).
inline std::size_t CharBytes(const unsigned char* p, const unsigned char* end) {
    return (Cp932IsLead(*p) && p + 1 < end && IsTrail(p[1])) ? 2 : 1;
}

// Character -> CP932 code (below 0x100: one byte; 0: cannot be encoded). Built once from the
// decoder tables: the lowest code decoding to a character, then the encoder's own choices.
const std::array<std::uint16_t, 0x10000>& EncodeTable() {
    static const auto table = [] {
        auto t = std::make_unique<std::array<std::uint16_t, 0x10000>>();
        t->fill(0);
        for (unsigned b = 0x80; b < 0x100; ++b)
            if (kCp932Single[b] != kUnassigned && (*t)[kCp932Single[b]] == 0) (*t)[kCp932Single[b]] = static_cast<std::uint16_t>(b);
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!Cp932IsLead(static_cast<unsigned char>(lead))) continue;
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                std::uint16_t c = PairChar(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
                if (c != kUnassigned && (*t)[c] == 0) (*t)[c] = static_cast<std::uint16_t>(lead << 8 | trail);
            }
        }
        for (const auto& e : kCp932EncodeExceptions) (*t)[e[0]] = e[1];
        for (unsigned c = 0; c < 0x80; ++c) (*t)[c] = static_cast<std::uint16_t>(c);
        return t;
    }();
    return *table;
}

// The CP932 code of the next character of a UTF-8 text ('?' when it cannot be encoded).
inline std::uint16_t NextCode(const unsigned char*& p, const unsigned char* end,
                              const std::array<std::uint16_t, 0x10000>& table) {
    char32_t c = utf8::Next(p, end);
    if (c > 0xFFFF) return '?';
    std::uint16_t code = table[c];
    return code ? code : '?';
}

// Writes the conversion of a text into a buffer large enough for it and returns the end. Short
// texts (record fields) go through a buffer on the stack, so the result is allocated once at its
// exact size.
template <std::size_t kStack, typename Convert>
std::string Converted(std::size_t maxBytes, Convert&& convert) {
    if (maxBytes <= kStack) {
        char buf[kStack];
        char* end = convert(buf);
        return std::string(buf, end);
    }
    std::string out(maxBytes, '\0');
    out.resize(static_cast<std::size_t>(convert(out.data()) - out.data()));
    return out;
}

// True when 8 bytes remain at p and all are ASCII (they convert to themselves either way).
inline bool AsciiWordAt(const unsigned char* p, const unsigned char* end) {
    if (end - p < 8) return false;
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return (w & 0x8080808080808080ull) == 0;
}

// Copies those 8 bytes as they are and moves both pointers past them.
inline void CopyWord(const unsigned char*& p, char*& o) {
    std::memcpy(o, p, 8);
    p += 8;
    o += 8;
}

// UTF-8 of every single byte (index 0-255) and byte pair (256 + row * 189 + trail - 0x40), packed
// as up to three bytes in the low bits and the length in the top byte, so the decoder copies
// instead of computing.
static_assert(std::endian::native == std::endian::little, "the packed UTF-8 table is laid out for little-endian machines");

const std::uint32_t* DecodeUtf8Table() {
    static const auto table = [] {
        constexpr std::size_t n = 256 + 60 * 189;
        auto t = std::make_unique<std::uint32_t[]>(n);
        auto pack = [](char32_t c) {
            std::string u;
            utf8::Append(u, c);
            std::uint32_t w = 0;
            std::memcpy(&w, u.data(), u.size());   // the bytes in memory order
            return w | static_cast<std::uint32_t>(u.size()) << 24;
        };
        for (unsigned b = 0; b < 256; ++b) t[b] = pack(kCp932Single[b]);
        for (std::size_t i = 0; i < 60 * 189; ++i) t[256 + i] = pack(kCp932Pairs[i]);
        return t;
    }();
    return table.get();
}

// Writes the packed UTF-8 w at o; o must have one byte of room beyond the character.
inline char* PutPacked(char* o, std::uint32_t w) {
    std::memcpy(o, &w, 4);
    return o + (w >> 24);
}

char* DecodeInto(const unsigned char* p, const unsigned char* end, char* o) {
    const std::uint32_t* utf8Of = DecodeUtf8Table();
    while (p < end) {
        if (AsciiWordAt(p, end)) {
            CopyWord(p, o);
            continue;
        }
        unsigned char b = *p;
        if (b < 0x80) {
            *o++ = static_cast<char>(b);
            ++p;
        } else if (CharBytes(p, end) == 2) {
            o = PutPacked(o, utf8Of[256 + LeadRow(b) * 189u + (p[1] - 0x40u)]);
            p += 2;
        } else {
            o = PutPacked(o, utf8Of[b]);
            ++p;
        }
    }
    return o;
}

char* EncodeInto(const unsigned char* p, const unsigned char* end, char* o, const std::array<std::uint16_t, 0x10000>& table) {
    while (p < end) {
        if (AsciiWordAt(p, end)) {
            CopyWord(p, o);
            continue;
        }
        std::uint16_t code;
        if (*p < 0x80) {
            *o++ = static_cast<char>(*p++);
            continue;
        }
        // The common case, a well-formed three-byte character outside the surrogates, is read
        // here; everything else goes through the full reader.
        if ((*p & 0xF0) == 0xE0 && end - p >= 3 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            char32_t c = (char32_t{*p} & 0x0F) << 12 | (char32_t{p[1]} & 0x3F) << 6 | (char32_t{p[2]} & 0x3F);
            if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
                p += 3;
                code = table[c];
                if (!code) code = '?';
            } else {
                code = NextCode(p, end, table);
            }
        } else {
            code = NextCode(p, end, table);
        }
        if (code >= 0x100) *o++ = static_cast<char>(code >> 8);
        *o++ = static_cast<char>(code & 0xFF);
    }
    return o;
}

}  // namespace

std::string Cp932Decode(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // Every byte gives at most three bytes of UTF-8 (and the packed copy writes one more).
    return Converted<512>(bytes.size() * 3 + 1, [&](char* o) { return DecodeInto(p, p + bytes.size(), o); });
}

std::string Cp932Encode(std::string_view utf8) {
    const auto& table = EncodeTable();
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    // Every UTF-8 character takes at least as many bytes as its CP932 code or '?'.
    return Converted<512>(utf8.size(), [&](char* o) { return EncodeInto(p, p + utf8.size(), o, table); });
}

std::size_t Cp932ByteLen(std::string_view utf8) {
    const auto& table = EncodeTable();
    std::size_t n = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            ++n;
            continue;
        }
        n += NextCode(p, end, table) >= 0x100 ? 2 : 1;
    }
    return n;
}

std::string_view Cp932CutBytes(std::string_view bytes, std::size_t n) {
    if (n >= bytes.size()) return bytes;
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = begin + bytes.size();
    const auto* p = begin;
    while (p < end) {
        std::size_t len = CharBytes(p, end);
        if (static_cast<std::size_t>(p - begin) + len > n) break;
        p += len;
    }
    return bytes.substr(0, static_cast<std::size_t>(p - begin));
}

std::string CutToBytes(std::string_view utf8, std::size_t n) {
    const auto& table = EncodeTable();
    std::size_t used = 0;
    const auto* begin = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = begin + utf8.size();
    const auto* p = begin;
    while (p < end) {
        const auto* q = p;
        std::size_t len = NextCode(q, end, table) >= 0x100 ? 2 : 1;
        if (used + len > n) break;
        used += len;
        p = q;
    }
    return std::string(utf8.substr(0, static_cast<std::size_t>(p - begin)));
}

bool Cp932LineHolds(std::string_view utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        const char32_t c = utf8::Next(p, end);
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    }
    return Cp932Decode(Cp932Encode(utf8)) == utf8;
}

}  // namespace text
