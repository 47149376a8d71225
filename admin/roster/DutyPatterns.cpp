#include "admin/roster/DutyPatterns.h"

#include <cmath>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace admin {

namespace {

// The smallest q with step * q >= v (v >= 0).
int StepsUp(int v, int step) { return (v + step - 1) / step; }

std::string Two(int v) { return text::Format(v, "00"); }

std::string PadWide(std::string_view s, std::size_t n) {
    std::string t = text::Left(s, n);
    for (std::size_t k = text::Len(t); k < n; ++k) t += "　";
    return t;
}

// The number of a text, when it fits 16 bits.
std::optional<int> Number16(std::string_view s) {
    const double v = text::RoundHalfEven(text::Val(s));
    if (!(v >= -32768 && v <= 32767)) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

int ClockToHours(int hhmm) {
    if (hhmm < 0) return -ClockToHours(-hhmm);
    return 100 * (hhmm / 100) + 25 * StepsUp(hhmm % 100, 15);
}

int HoursToClock(int hours) {
    if (hours < 0) return -HoursToClock(-hours);
    return 100 * (hours / 100) + 15 * StepsUp(hours % 100, 25);
}

bool HasFixedKeys(int patternNo) { return patternNo == 1 || patternNo == 2 || patternNo == 21 || patternNo == 22; }

PatternKeys FixedKeysOf(int patternNo) {
    if (patternNo == 1 || patternNo == 21) return {"平日", "振出"};
    if (patternNo == 2 || patternNo == 22) return {"休日", "振休"};
    return {};
}

std::string SegmentLine(int start, int end, std::string_view length) {
    return " " + Two(start / 100) + ":" + Two(start % 100) + "  -  " + Two(end / 100) + ":" + Two(end % 100) +
           text::Space(8) + std::string(length);
}

std::string StoredSegmentLine(int start, int end, int hours) {
    return SegmentLine(start, end, Two(HoursToClock(hours)));
}

std::optional<Segment> SegmentOfLine(std::string_view line) {
    const std::optional<int> start = Number16(text::Mid(line, 2, 2) + text::Mid(line, 5, 2));
    std::optional<int> end = Number16(text::Mid(line, 12, 2) + text::Mid(line, 15, 2));
    const std::optional<int> length = Number16(text::Mid(line, 25));
    if (!start || !end || !length) return std::nullopt;
    if (*end == 0) end = 2400;
    const int hours = ClockToHours(*length);
    if (hours < -32768 || hours > 32767) return std::nullopt;
    return Segment{static_cast<std::int16_t>(*start), static_cast<std::int16_t>(*end), static_cast<std::int16_t>(hours)};
}

std::string PatternEntry(int patternNo, const records::KinmuRecord& r) {
    std::string n = std::to_string(patternNo);
    return text::Space(n.size() < 4 ? 4 - n.size() : 0) + n + "  " + PadWide(text::Trim(r.CalenKey.get()), 3) +
           PadWide(text::Trim(r.MemoKey.get()), 2);
}

SegmentCheck CheckSegment(int lines, std::string_view start, std::string_view end, std::string_view minutes) {
    SegmentCheck c;
    const std::optional<int> s = Number16(start), e = Number16(end), m = Number16(minutes);
    if (!s || !e || !m) {
        c.silent = true;
        return c;
    }
    c.start = *s;
    c.end = *e;
    c.minutes = *m;
    auto fail = [&c](const char* title, const char* message) {
        c.title = title;
        c.message = message;
        return c;
    };
    if (lines >= SegmentCount) return fail("ＭＡＸエラー", "登録可能数は１００件までです");
    struct Clock { std::string_view text; int value; const char* title; };
    for (const Clock& k : {Clock{start, *s, "開始区間エラー"}, Clock{end, *e, "終了区間エラー"}}) {
        if (text::Len(k.text) != 4) return fail(k.title, "時刻は４桁で入力して下さい");
        if (k.text != text::Format(k.value, "0000")) return fail(k.title, "数値を４桁で入力して下さい");
        if (k.value % 100 >= 60) return fail(k.title, "分は00～59の範囲で入力して下さい");
        if (k.value >= 2400) return fail(k.title, "0000～2359の範囲で入力して下さい");
    }
    if (text::Len(minutes) != 2) return fail("区間勤務工数エラー", "時刻は２桁で入力して下さい");
    if (minutes != text::Format(*m, "00")) return fail("区間勤務工数エラー", "数値を２桁で入力して下さい");
    return c;
}

}  // namespace admin
