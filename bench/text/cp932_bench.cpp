// Time to decode and encode the text fields of 300 seat records (name 20 bytes, status text 40,
// PC name 15, group 10, free text 20), with our CP932 codec and with the system's iconv.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#if __has_include(<iconv.h>)
#include <iconv.h>
#define OMBREL_HAVE_ICONV 1
#endif

#include "platform/text/cp932.h"

namespace {

constexpr int kSeats = 300;
constexpr int kRounds = 500;
constexpr int kRepeats = 9;   // the fastest of several runs: other load on the machine only adds time

// The text fields of one seat record, as stored: CP932 bytes padded with blanks.
std::vector<std::string> SeatFields(int seat) {
    static const char* const kNames[] = {"山田　太郎", "佐藤　花子", "ﾀﾅｶ ｲﾁﾛｳ", "髙橋　一", "渡邉　美穂"};
    static const char* const kStatus[] = {"在席", "～１２：３０　会議（本社３Ｆ）", "帰宅", "～１２／２４　出張（大阪）",
                                          "休暇", "ｼｰｸﾚｯﾄﾓｰﾄﾞ 外出中"};
    static const char* const kGroups[] = {"総務部", "営業一課", "開発Ｇ", "ｼｽﾃﾑ課"};
    static const char* const kFree[] = {"内線1234", "携帯　０９０－", "①午後から", "", "直帰予定"};
    char pc[32];
    std::snprintf(pc, sizeof pc, "PC-SOUMU-%03d", seat);
    struct Field { std::string text; std::size_t bytes; };
    const Field fields[] = {{kNames[seat % 5], 20}, {kStatus[seat % 6], 40}, {pc, 15}, {kGroups[seat % 4], 10}, {kFree[seat % 5], 20}};
    std::vector<std::string> out;
    for (const Field& f : fields) {
        std::string b = text::Cp932Encode(f.text);
        b.resize(f.bytes, ' ');
        out.push_back(b);
    }
    return out;
}

// Microseconds for one pass over the 300 records: kRounds passes timed together.
template <typename F>
double MicrosPerPass(F&& body) {
    auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRounds; ++r) body();
    std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kRounds;
}

#ifdef OMBREL_HAVE_ICONV
std::string Iconv(iconv_t cd, const std::string& in) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 3 + 4, '\0');
    char* inp = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outp = out.data();
    size_t outLeft = out.size();
    iconv(cd, &inp, &inLeft, &outp, &outLeft);
    out.resize(out.size() - outLeft);
    return out;
}
#endif

}  // namespace

int main() {
    std::vector<std::string> bytes, texts;
    for (int seat = 1; seat <= kSeats; ++seat)
        for (std::string& f : SeatFields(seat)) {
            texts.push_back(text::Cp932Decode(f));
            bytes.push_back(std::move(f));
        }
    std::size_t sink = 0;
    text::Cp932Encode("在席");   // the encoder's table is built once, outside the timing

    auto ourDecode = [&] {
        for (const std::string& b : bytes) sink += text::Cp932Decode(b).size();
    };
    auto ourEncode = [&] {
        for (const std::string& t : texts) sink += text::Cp932Encode(t).size();
    };
    std::printf("300 seat records, %zu text fields (fastest of %d runs of %d passes)\n", bytes.size(), kRepeats, kRounds);
#ifdef OMBREL_HAVE_ICONV
    iconv_t dec = iconv_open("UTF-8", "CP932"), enc = iconv_open("CP932", "UTF-8");
    bool haveIconv = dec != reinterpret_cast<iconv_t>(-1) && enc != reinterpret_cast<iconv_t>(-1);
    for (std::size_t i = 0; haveIconv && i < bytes.size(); ++i)
        if (Iconv(dec, bytes[i]) != texts[i] || Iconv(enc, texts[i]) != bytes[i]) {
            std::printf("iconv disagrees on field %zu\n", i);
            return 1;
        }
    auto iconvDecode = [&] {
        for (const std::string& b : bytes) sink += Iconv(dec, b).size();
    };
    auto iconvEncode = [&] {
        for (const std::string& t : texts) sink += Iconv(enc, t).size();
    };
#else
    bool haveIconv = false;
    auto iconvDecode = [] {};
    auto iconvEncode = [] {};
#endif
    // The runs alternate between the two codecs, so a change of load on the machine touches both;
    // the fastest run of each counts.
    double best[4] = {1e300, 1e300, 1e300, 1e300};
    for (int k = 0; k < kRepeats; ++k) {
        best[0] = std::min(best[0], MicrosPerPass(ourDecode));
        best[1] = std::min(best[1], MicrosPerPass(ourEncode));
        if (!haveIconv) continue;
        best[2] = std::min(best[2], MicrosPerPass(iconvDecode));
        best[3] = std::min(best[3], MicrosPerPass(iconvEncode));
    }
    std::printf("ours   decode %8.1f us   encode %8.1f us\n", best[0], best[1]);
    if (!haveIconv) {
        std::printf("iconv  (no CP932 converter on this system)\n");
        return sink == 0 ? 1 : 0;
    }
    std::printf("iconv  decode %8.1f us   encode %8.1f us\n", best[2], best[3]);
    std::printf("ratio  decode %8.1fx     encode %8.1fx   (iconv time / ours; goal >= 3x)\n", best[2] / best[0],
                best[3] / best[1]);
#ifdef OMBREL_HAVE_ICONV
    iconv_close(dec);
    iconv_close(enc);
#endif
    return sink == 0 ? 1 : 0;
}
