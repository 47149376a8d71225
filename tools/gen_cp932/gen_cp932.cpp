// Generates the CP932 tables of platform/text/cp932.cpp from the system's iconv "CP932":
//  - every single byte and every byte pair is decoded;
//  - every code point of the BMP is encoded.
// The decoder tables are written as they are. The encoder is written as the exceptions to the
// inverse of the decoder (the lowest code decoding to a character), so the file stays small and the
// run-time encoder rebuilds iconv's choices exactly.
//
// Usage: gen_cp932 <output file>
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr char32_t kNone = 0xFFFD;

bool IsLead(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            std::fprintf(stderr, "gen_cp932: iconv cannot convert %s -> %s\n", from, to);
            std::exit(2);
        }
    }
    ~Converter() { iconv_close(cd_); }
    // The whole input converted, or nothing when iconv refuses any of it.
    std::optional<std::string> Run(const std::string& in) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string src = in;
        char out[64];
        char* inp = src.data();
        size_t inLeft = src.size();
        char* outp = out;
        size_t outLeft = sizeof out;
        if (iconv(cd_, &inp, &inLeft, &outp, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
        if (iconv(cd_, nullptr, nullptr, &outp, &outLeft) == static_cast<size_t>(-1)) return std::nullopt;
        return std::string(out, outp);
    }
private:
    iconv_t cd_;
};

// UTF-32LE bytes of one character -> the character, or nothing when not exactly one.
std::optional<char32_t> OneChar(const std::optional<std::string>& u32) {
    if (!u32 || u32->size() != 4) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(u32->data());
    return static_cast<char32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<char32_t>(p[3]) << 24);
}

std::string Utf32(char32_t c) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((c >> (8 * i)) & 0xFF);
    return s;
}

void EmitArray(FILE* f, const std::vector<std::uint16_t>& v) {
    for (std::size_t i = 0; i < v.size(); ++i)
        std::fprintf(f, "0x%04X,%s", v[i], (i % 16 == 15 || i + 1 == v.size()) ? "\n" : "");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_cp932 <output file>\n");
        return 2;
    }
    Converter dec("UTF-32LE", "CP932");
    Converter enc("CP932", "UTF-32LE");

    // Single bytes. A lead byte alone is incomplete, never a character.
    std::vector<std::uint16_t> single(256, kNone);
    for (unsigned b = 0; b < 256; ++b) {
        auto c = OneChar(dec.Run(std::string(1, static_cast<char>(b))));
        if (c && *c <= 0xFFFF) single[b] = static_cast<std::uint16_t>(*c);
        if (c && IsLead(b)) std::fprintf(stderr, "gen_cp932: warning: lead byte %02X decodes alone\n", b);
    }

    // Byte pairs: rows of lead bytes 81-9F and E0-FC, trail bytes 40-FC.
    std::vector<std::uint16_t> pairs;
    int pairCount = 0;
    for (unsigned lead = 0; lead < 256; ++lead) {
        for (unsigned trail = 0; trail < 256; ++trail) {
            std::string in{static_cast<char>(lead), static_cast<char>(trail)};
            auto c = OneChar(dec.Run(in));
            bool inTable = IsLead(lead) && trail >= 0x40 && trail <= 0xFC;
            if (inTable) {
                pairs.push_back(c && *c <= 0xFFFF ? static_cast<std::uint16_t>(*c) : kNone);
                if (c) ++pairCount;
            } else if (c) {
                std::fprintf(stderr, "gen_cp932: warning: pair %02X%02X outside the lead/trail ranges decodes\n", lead, trail);
            }
        }
    }

    // The decoder's inverse: the lowest code decoding to each character.
    std::vector<std::uint16_t> inverse(0x10000, 0);
    for (unsigned b = 0; b < 256; ++b)
        if (!IsLead(b) && single[b] != kNone && inverse[single[b]] == 0 && b != 0) inverse[single[b]] = static_cast<std::uint16_t>(b);
    std::size_t i = 0;
    for (unsigned lead = 0; lead < 256; ++lead) {
        if (!IsLead(lead)) continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail, ++i)
            if (pairs[i] != kNone && inverse[pairs[i]] == 0) inverse[pairs[i]] = static_cast<std::uint16_t>(lead << 8 | trail);
    }

    // The encoder: where iconv differs from the inverse, the difference is written out
    // (code 0 = iconv cannot encode the character).
    std::map<std::uint16_t, std::uint16_t> exceptions;
    int encodable = 0;
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        auto out = enc.Run(Utf32(c));
        std::uint16_t code = 0;
        if (out && out->size() == 1) code = static_cast<unsigned char>((*out)[0]);
        else if (out && out->size() == 2)
            code = static_cast<std::uint16_t>(static_cast<unsigned char>((*out)[0]) << 8 | static_cast<unsigned char>((*out)[1]));
        else if (out) std::fprintf(stderr, "gen_cp932: warning: U+%04X encodes to %zu bytes\n", static_cast<unsigned>(c), out->size());
        if (code) ++encodable;
        if (code != inverse[c]) exceptions[static_cast<std::uint16_t>(c)] = code;
    }

    FILE* f = std::fopen(argv[1], "w");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(f, "// Generated by tools/gen_cp932 from iconv \"CP932\"; do not edit.\n");
    std::fprintf(f, "// %d byte pairs decode, %d BMP characters encode.\n\n", pairCount, encodable);
    std::fprintf(f, "// Character of each single byte (0xFFFD: lead byte or unassigned).\n");
    std::fprintf(f, "static constexpr std::uint16_t kCp932Single[256] = {\n");
    EmitArray(f, single);
    std::fprintf(f, "};\n\n// Character of each byte pair: rows of lead bytes 81-9F then E0-FC, 189 trail bytes 40-FC\n"
                    "// per row (0xFFFD: unassigned).\n");
    std::fprintf(f, "static constexpr std::uint16_t kCp932Pairs[60 * 189] = {\n");
    EmitArray(f, pairs);
    std::fprintf(f, "};\n\n// Encoder choices that differ from the lowest code decoding to the character, sorted by\n"
                    "// character (code 0: the character cannot be encoded).\n");
    std::fprintf(f, "static constexpr std::uint16_t kCp932EncodeExceptions[][2] = {\n");
    int n = 0;
    for (auto [c, code] : exceptions)
        std::fprintf(f, "{0x%04X,0x%04X},%s", c, code, (++n % 8 == 0) ? "\n" : "");
    std::fprintf(f, "%s};\n", n % 8 ? "\n" : "");
    std::fclose(f);
    std::fprintf(stderr, "gen_cp932: %d pairs, %d encodable, %d encoder exceptions\n", pairCount, encodable, n);
    return 0;
}
