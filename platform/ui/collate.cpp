#include "platform/ui/collate.h"

#include <array>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "platform/ui/runtime.h"

namespace ui {

namespace {

// Character classes in their order.
enum Class : int { Control = 0, Symbol = 1, Digit = 2, Latin = 3, OtherAlphabet = 4, Kana = 5, Ideograph = 6 };

// Tertiary differences.
enum : int { Upper = 1, Width = 2, Katakana = 4, Small = 8 };

struct Weight {
    int cls = 0, primary = 0, mark = 0, tertiary = 0;
};

struct KanaBase {
    int base = 0, mark = 0;
    bool small = false;
};

// A hiragana letter as its plain letter, its voicing mark (1 voiced, 2 semi-voiced) and whether it
// is a small form. The plain letters follow the order of the syllabary in their codes.
KanaBase Hiragana(int h) {
    if (h == 0x3094) return {0x3046, 1, false};                  // ゔ
    if (h == 0x3095) return {0x304B, 0, true};                   // ゕ
    if (h == 0x3096) return {0x3051, 0, true};                   // ゖ
    if (h >= 0x3041 && h <= 0x304A) return (h - 0x3041) % 2 == 0 ? KanaBase{h + 1, 0, true} : KanaBase{h, 0, false};
    if (h >= 0x304B && h <= 0x3062) return (h - 0x304B) % 2 == 0 ? KanaBase{h, 0, false} : KanaBase{h - 1, 1, false};
    if (h == 0x3063) return {0x3064, 0, true};                   // っ
    if (h >= 0x3064 && h <= 0x3069) return (h - 0x3064) % 2 == 0 ? KanaBase{h, 0, false} : KanaBase{h - 1, 1, false};
    if (h >= 0x306F && h <= 0x307D) {
        int k = (h - 0x306F) % 3;
        return {h - k, k, false};
    }
    if (h == 0x3083 || h == 0x3085 || h == 0x3087 || h == 0x308E) return {h + 1, 0, true};   // ゃ ゅ ょ ゎ
    return {h, 0, false};
}

// Half-width katakana U+FF66..U+FF9D as full-width katakana.
constexpr std::array<int, 56> kHalfKatakana = {
    0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3,   // ｦｧｨｩｪｫｬｭｮｯ
    0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1,   // ｰｱｲｳｴｵｶｷｸｹ
    0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6,   // ｺｻｼｽｾｿﾀﾁﾂﾃ
    0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8,   // ﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍ
    0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,   // ﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗ
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3,                                   // ﾘﾙﾚﾛﾜﾝ
};

bool IsKatakana(int c) { return c >= 0x30A1 && c <= 0x30FE; }
bool IsHiragana(int c) { return c >= 0x3041 && c <= 0x309E; }

Weight KanaWeight(int c, int tertiary) {
    if (c == 0x30FC) return {Kana, 0x3097, 0, tertiary};                         // ー
    if (c == 0x309D || c == 0x309E) return {Kana, 0x3098, c - 0x309D, tertiary}; // ゝ ゞ
    if (c == 0x30FD || c == 0x30FE) return {Kana, 0x3098, c - 0x30FD, tertiary | Katakana};
    if (c >= 0x30F7 && c <= 0x30FA) return {Kana, c - 0x30F7 + 0x308F, 1, tertiary | Katakana};   // ヷヸヹヺ
    if (IsKatakana(c)) {
        c -= 0x60;
        tertiary |= Katakana;
    }
    KanaBase k = Hiragana(c);
    return {Kana, k.base, k.mark, tertiary | (k.small ? Small : 0)};
}

int Lower(int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

Weight WeightOf(int c) {
    int tertiary = 0;
    // Full-width forms take the weights of their half-width letters, digits and symbols.
    if (c == 0x3000) {
        c = ' ';
        tertiary = Width;
    } else if (c >= 0xFF01 && c <= 0xFF5E) {
        c -= 0xFEE0;
        tertiary = Width;
    }
    if (c < 0x20 || c == 0x7F) return {Control, c, 0, 0};
    if (c >= '0' && c <= '9') return {Digit, c, 0, tertiary};
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return {Latin, Lower(c), 0, tertiary | (c <= 'Z' ? Upper : 0)};
    if (c < 0x80) return {Symbol, c, 0, tertiary};
    if ((c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7)) return {Latin, 0x100 + c, 0, tertiary};
    if (c >= 0x391 && c <= 0x3A9) return {OtherAlphabet, c + 0x20, 0, Upper};   // Greek capitals
    if (c >= 0x3B1 && c <= 0x3C9) return {OtherAlphabet, c, 0, 0};
    if (c >= 0x410 && c <= 0x42F) return {OtherAlphabet, c + 0x20, 0, Upper};   // Cyrillic capitals
    if (c == 0x401) return {OtherAlphabet, 0x451, 0, Upper};
    if ((c >= 0x430 && c <= 0x44F) || c == 0x451) return {OtherAlphabet, c, 0, 0};
    if (c >= 0xFF66 && c <= 0xFF9D) return KanaWeight(kHalfKatakana[static_cast<std::size_t>(c - 0xFF66)], Width);
    if (c >= 0xFF61 && c <= 0xFF65) {
        static constexpr int kPunct[] = {0x3002, 0x300C, 0x300D, 0x3001, 0x30FB};   // ｡｢｣､･
        return {Symbol, kPunct[c - 0xFF61], 0, Width};
    }
    if (IsHiragana(c) || IsKatakana(c)) {
        if (c == 0x309B || c == 0x309C || c == 0x30FB) return {Symbol, c, 0, 0};   // ゛ ゜ ・
        return KanaWeight(c, 0);
    }
    if (c < 0x3005 || (c >= 0x3008 && c < 0x3040) || (c >= 0xFF5F && c <= 0xFFEF) || (c >= 0x2000 && c < 0x3000))
        return {Symbol, c, 0, 0};
    // Ideographs and the rest: the system's character order, which is their Shift-JIS code.
    std::string bytes = text::Cp932Encode(utf8::encode(c));
    if (bytes.size() == 2)
        return {Ideograph, (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]), 0, 0};
    return {Ideograph, 0x10000 + c, 0, 0};
}

struct Keys {
    std::vector<Weight> weights;
    std::vector<std::pair<std::size_t, int>> ignored;   // (position among the weights, character)
};

Keys KeysOf(std::string_view s) {
    Keys k;
    for (int c : utf8::decode(s)) {
        if (c == '-' || c == '\'' || c == 0xFF0D || c == 0xFF07) {
            k.ignored.emplace_back(k.weights.size(), c);
            continue;
        }
        // The half-width voicing marks join the kana before them.
        if ((c == 0xFF9E || c == 0xFF9F) && !k.weights.empty() && k.weights.back().cls == Kana &&
            k.weights.back().mark == 0) {
            k.weights.back().mark = c == 0xFF9E ? 1 : 2;
            continue;
        }
        k.weights.push_back(WeightOf(c));
    }
    return k;
}

template <class Get>
int CompareLevel(const std::vector<Weight>& a, const std::vector<Weight>& b, Get get) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        auto x = get(a[i]), y = get(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    if (a == b) return 0;
    Keys ka = KeysOf(a), kb = KeysOf(b);
    if (int r = CompareLevel(ka.weights, kb.weights, [](const Weight& w) { return std::pair(w.cls, w.primary); }))
        return r;
    if (int r = CompareLevel(ka.weights, kb.weights, [](const Weight& w) { return w.mark; })) return r;
    if (int r = CompareLevel(ka.weights, kb.weights, [](const Weight& w) { return w.tertiary; })) return r;
    if (ka.ignored != kb.ignored) return ka.ignored < kb.ignored ? -1 : 1;
    return a < b ? -1 : 1;
}

}  // namespace ui
