#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#if __has_include(<iconv.h>)
#include <iconv.h>
#define OMBREL_HAVE_ICONV 1
#endif

#include "platform/text/cp932.h"

using namespace std::string_literals;

namespace {

std::string Hex(std::string_view bytes) {
    std::string out;
    char buf[4];
    for (unsigned char b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        out += buf;
    }
    return out;
}

}  // namespace

TEST(Cp932, KnownTextsRoundTrip) {
    struct Case { std::string_view text, bytes; };
    for (const Case& c : std::initializer_list<Case>{
             {"在席", "\x8d\xdd\x90\xc8"},
             {"帰宅", "\x8b\x41\x91\xee"},
             {"～１２：３０　", "\x81\x60\x82\x50\x82\x51\x81\x46\x82\x52\x82\x4f\x81\x40"},
             {"ｼｰｸﾚｯﾄﾓｰﾄﾞ", "\xbc\xb0\xb8\xda\xaf\xc4\xd3\xb0\xc4\xde"},
             {"①", "\x87\x40"},
             {"髙", "\xfb\xfc"},
             {"C:\\Ombrel\\data", "C:\\Ombrel\\data"},
             {"a~b", "a~b"},
             {"", ""},
         }) {
        EXPECT_EQ(Hex(text::Cp932Encode(c.text)), Hex(c.bytes)) << c.text;
        EXPECT_EQ(text::Cp932ByteLen(c.text), c.bytes.size()) << c.text;
        EXPECT_EQ(text::Cp932Decode(c.bytes), c.text) << c.text;
    }
}

TEST(Cp932, LineHolds) {
    struct Case {
        std::string_view text;
        bool holds;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"C:\\業務\\議事録 ①.xls", true},
             {"ｼｰｸﾚｯﾄ～１２：３０　", true},
             {"", true},
             {"a\nb", false},
             {"a\r", false},
             {"a\tb", false},
             {"a\x7f", false},
             {"a\u0085b", false},   // a C1 control
             {"café", false},
             {"회의", false},
             {"〜", false},          // written as ～, read back as another character
             {"a\xff" "b", false},  // not UTF-8
         }) {
        EXPECT_EQ(text::Cp932LineHolds(c.text), c.holds) << Hex(c.text);
    }
}

TEST(Cp932, WaveDashesAndMinusShareOneCode) {
    // 0x8160 reads as the full-width tilde; both wave dashes write to it.
    EXPECT_EQ(text::Cp932Decode("\x81\x60"), "～");
    EXPECT_EQ(text::Cp932Encode("～"), "\x81\x60");   // U+FF5E
    EXPECT_EQ(text::Cp932Encode("〜"), "\x81\x60");   // U+301C
    EXPECT_EQ(text::Cp932ByteLen("〜～"), 4u);
    EXPECT_EQ(text::Cp932Encode("\u2212"), "\x81\x7c");
    EXPECT_EQ(text::Cp932Encode("\uff0d"), "\x81\x7c");
    EXPECT_EQ(text::Cp932Decode("\x5c\x7e"), "\\~");
}

TEST(Cp932, DuplicateCodesEncodeToOneChoice) {
    // Characters with NEC and IBM codes: the IBM row wins over the NEC-selected one, the NEC
    // special row over the IBM one for the symbols.
    EXPECT_EQ(text::Cp932Decode("\xed\x40"), "纊");
    EXPECT_EQ(Hex(text::Cp932Encode("纊")), "FA5C");
    EXPECT_EQ(text::Cp932Decode("\xee\xf9"), "￢");
    EXPECT_EQ(Hex(text::Cp932Encode("￢")), "81CA");
    EXPECT_EQ(text::Cp932Decode("\xfa\x40"), "ⅰ");
    EXPECT_EQ(Hex(text::Cp932Encode("ⅰ")), "FA40");
    EXPECT_EQ(Hex(text::Cp932Encode("∵")), "81E6");
}

TEST(Cp932, UnencodableBecomesQuestionMark) {
    struct Case { std::string_view text, bytes; };
    for (const Case& c : std::initializer_list<Case>{
             {"😀", "?"},            // outside the BMP
             {"a\u00e9b", "a?b"},    // no CP932 code
             {"\uFFFD", "?"},
             {"x\xff" "y", "x?y"},      // invalid UTF-8 byte
             {"\xe3\x81", "?"},         // truncated character
             {"\xed\xa0\x80", "???"},   // encoded surrogate: each invalid byte
         }) {
        EXPECT_EQ(Hex(text::Cp932Encode(c.text)), Hex(c.bytes)) << Hex(c.text);
        EXPECT_EQ(text::Cp932ByteLen(c.text), c.bytes.size()) << Hex(c.text);
    }
}

TEST(Cp932, UndecodableBytesBecomeReplacementCharacters) {
    struct Case { std::string_view bytes, text; };
    for (const Case& c : std::initializer_list<Case>{
             {"\x82", "\uFFFD"},                 // lead byte at the end
             {"\x82\x0d" "A", "\uFFFD\rA"},      // lead byte before a non-trail byte
             {"\x85\x40", "\uFFFD"},             // unassigned pair
             {"\x80\xa0\xfd\xfe\xff", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
             {"\xb1\x82\xa0", "ｱあ"},
         })
        EXPECT_EQ(text::Cp932Decode(c.bytes), c.text) << Hex(c.bytes);
}

TEST(Cp932, CutBytesNeverSplitsACharacter) {
    const std::string bytes = text::Cp932Encode("在席ｱA");   // 2 + 2 + 1 + 1 bytes
    struct Case { std::size_t n; std::size_t kept; };
    for (const Case& c : std::initializer_list<Case>{{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {5, 5}, {6, 6}, {99, 6}})
        EXPECT_EQ(text::Cp932CutBytes(bytes, c.n).size(), c.kept) << c.n;
    // A lead byte without its trail byte stands alone.
    EXPECT_EQ(text::Cp932CutBytes("\x82\r", 1), "\x82");
    EXPECT_EQ(text::Cp932CutBytes("\x82\x41", 1), "");
}

TEST(Cp932, CutToBytesKeepsWholeCharacters) {
    struct Case { std::string_view text; std::size_t n; std::string_view kept; };
    for (const Case& c : std::initializer_list<Case>{
             {"在席中", 5, "在席"},
             {"在席中", 6, "在席中"},
             {"ABｼｰｸ", 3, "ABｼ"},
             {"a😀b", 2, "a😀"},   // the unencodable character counts as its '?'
             {"", 4, ""},
             {"在", 1, ""},
         })
        EXPECT_EQ(text::CutToBytes(c.text, c.n), c.kept) << c.text << " " << c.n;
}

TEST(Cp932, RandomBytesAlwaysDecode) {
    std::mt19937 rng(20261217);
    std::uniform_int_distribution<int> len(0, 64), byte(0, 255);
    for (int i = 0; i < 20000; ++i) {
        std::string bytes(static_cast<std::size_t>(len(rng)), '\0');
        for (char& b : bytes) b = static_cast<char>(byte(rng));
        std::string decoded = text::Cp932Decode(bytes);
        // Decoding always gives valid UTF-8 that encodes back to no more bytes than it came from.
        std::string again = text::Cp932Encode(decoded);
        ASSERT_LE(again.size(), bytes.size());
        ASSERT_EQ(text::Cp932ByteLen(decoded), again.size());
        ASSERT_LE(text::Cp932CutBytes(bytes, bytes.size() / 2).size(), bytes.size() / 2);
        // Random bytes read as UTF-8 never upset the encoder either.
        ASSERT_EQ(text::Cp932ByteLen(bytes), text::Cp932Encode(bytes).size());
    }
}

#ifdef OMBREL_HAVE_ICONV
namespace {

class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(cd_);
    }
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // The converted text, or false when iconv refuses the input.
    bool Run(const std::string& in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string src = in;
        char buf[32];
        char* inp = src.data();
        size_t inLeft = src.size();
        char* outp = buf;
        size_t outLeft = sizeof buf;
        if (iconv(cd_, &inp, &inLeft, &outp, &outLeft) == static_cast<size_t>(-1) || inLeft) return false;
        out.assign(buf, outp);
        return true;
    }
private:
    iconv_t cd_;
};

}  // namespace
#endif

TEST(Cp932, DecoderMatchesIconvForEveryBytePair) {
#ifndef OMBREL_HAVE_ICONV
    GTEST_SKIP() << "no iconv on this system to compare with";
#else
    Iconv cv("UTF-8", "CP932");
    if (!cv.ok()) GTEST_SKIP() << "this system's iconv has no CP932";
    int mismatches = 0;
    for (unsigned b = 0; b < 0x10000; ++b) {
        std::string in = b < 0x100 ? std::string(1, static_cast<char>(b))
                                   : std::string{static_cast<char>(b >> 8), static_cast<char>(b & 0xFF)};
        if (b >= 0x100 && !text::Cp932IsLead(static_cast<unsigned char>(b >> 8))) continue;
        std::string expected;
        if (!cv.Run(in, expected)) {
            // iconv refuses: one U+FFFD for a byte or a lead and trail pair; a lead byte before a
            // byte that cannot end a pair is one U+FFFD, then the byte on its own.
            std::string ours = text::Cp932Decode(in);
            bool pair = in.size() == 2 && static_cast<unsigned char>(in[1]) >= 0x40 && static_cast<unsigned char>(in[1]) <= 0xFC &&
                        in[1] != 0x7F;
            bool replaced = (in.size() == 1 || pair) ? ours == "\uFFFD" : ours.rfind("\uFFFD", 0) == 0;
            if (!replaced && ++mismatches < 10) ADD_FAILURE() << "bytes " << Hex(in) << " -> " << Hex(ours);
            continue;
        }
        if (text::Cp932Decode(in) != expected && ++mismatches < 10)
            ADD_FAILURE() << "bytes " << Hex(in) << ": ours " << Hex(text::Cp932Decode(in)) << ", iconv " << Hex(expected);
    }
    EXPECT_EQ(mismatches, 0);
#endif
}

TEST(Cp932, EncoderMatchesIconvForEveryBmpCharacter) {
#ifndef OMBREL_HAVE_ICONV
    GTEST_SKIP() << "no iconv on this system to compare with";
#else
    Iconv cv("CP932", "UTF-32LE");
    if (!cv.ok()) GTEST_SKIP() << "this system's iconv has no CP932";
    int mismatches = 0, encodable = 0;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string u32(4, '\0');
        for (int i = 0; i < 4; ++i) u32[i] = static_cast<char>((c >> (8 * i)) & 0xFF);
        std::string expected;
        if (cv.Run(u32, expected)) ++encodable;
        else expected = "?";
        std::string utf8;
        if (c < 0x80) utf8 = std::string(1, static_cast<char>(c));
        else if (c < 0x800) utf8 = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        else utf8 = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
        std::string ours = text::Cp932Encode(utf8);
        if ((ours != expected || text::Cp932ByteLen(utf8) != expected.size()) && ++mismatches < 10)
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << ": ours " << Hex(ours) << ", iconv " << Hex(expected);
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(encodable, 9000);
#endif
}
