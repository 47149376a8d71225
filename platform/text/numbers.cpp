#include "platform/text/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace text {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text without its half-width blanks (Val reads a number across blanks).
std::string WithoutBlanks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != ' ') out.push_back(c);
    return out;
}

// "&H" / "&O" numbers: a value that fits 16 bits is read as a 16-bit integer (&HFFFF = -1), one
// that fits 32 bits as a 32-bit integer (&HFFFFFFFF = -1).
double RadixValue(std::string_view digits, int radix) {
    unsigned long long v = 0;
    bool any = false;
    for (char c : digits) {
        int d;
        if (IsDigit(c)) d = c - '0';
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else break;
        if (d >= radix) break;
        any = true;
        v = v * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
        if (v > 0xFFFFFFFFull) return static_cast<double>(v);   // beyond 32 bits: the plain value
    }
    if (!any) return 0;
    if (v <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// x rounded half to even at the integer; x is finite.
double HalfEven(double x) {
    double f = std::floor(x);
    double diff = x - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// |x| as the fifteen significant decimal digits a Double carries: |x| = 0.digits × 10^(exponent + 1).
struct Decimal15 {
    std::string digits;   // 15 digits, the first one not zero unless x is 0
    int exponent = 0;
};

Decimal15 ToDecimal15(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));   // "d.dddddddddddddde+XX"
    Decimal15 d;
    d.digits = std::string(1, buf[0]) + std::string(buf + 2, 14);
    d.exponent = std::atoi(std::strchr(buf, 'e') + 1);
    return d;
}

// The number of digits of d that lie before the place `decimals` after the decimal point.
long long DigitsBefore(const Decimal15& d, int decimals) { return static_cast<long long>(d.exponent) + 1 + decimals; }

// |x| × 10^decimals rounded half to even, as a text of decimal digits (leading zeros possible).
// The rounding works on the decimal digits, so halves written in decimal round as halves (2.675
// to 2 places is 2.68, not 2.67 from its binary value) and no power of ten is ever multiplied in:
// a number larger than its decimals can show keeps its digits.
std::string RoundedDigits(const Decimal15& d, int decimals) {
    long long keep = DigitsBefore(d, decimals);
    if (keep < 0) return "0";   // below half of the last place
    if (keep >= 15) return d.digits + std::string(static_cast<std::size_t>(keep - 15), '0');
    std::size_t k = static_cast<std::size_t>(keep);
    std::string kept = d.digits.substr(0, k);
    char next = d.digits[k];
    bool beyond = d.digits.find_first_not_of('0', k + 1) != std::string::npos;
    bool odd = !kept.empty() && (kept.back() - '0') % 2 == 1;
    if (kept.empty()) kept = "0";
    if (next > '5' || (next == '5' && (beyond || odd))) {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0) kept.insert(kept.begin(), '1');
        else ++kept[i - 1];
    }
    return kept;
}

// Rounds half to even and checks the range of the target type.
template <typename T>
T Convert(double x) {
    if (!std::isfinite(x)) throw OverflowError();
    double r = HalfEven(x);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) || r > static_cast<double>(std::numeric_limits<T>::max()))
        throw OverflowError();
    return static_cast<T>(r);
}

std::string Group(const std::string& digits) {
    std::string out;
    std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace

double Val(std::string_view s) {
    std::string t = WithoutBlanks(s);
    if (t.size() >= 2 && t[0] == '&') {
        if (t[1] == 'H' || t[1] == 'h') return RadixValue(std::string_view(t).substr(2), 16);
        if (t[1] == 'O' || t[1] == 'o') return RadixValue(std::string_view(t).substr(2), 8);
        return 0;
    }
    std::size_t i = 0;
    std::string num;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) num.push_back(t[i++]);
    bool digits = false;
    while (i < t.size() && IsDigit(t[i])) {
        num.push_back(t[i++]);
        digits = true;
    }
    if (i < t.size() && t[i] == '.') {
        num.push_back(t[i++]);
        while (i < t.size() && IsDigit(t[i])) {
            num.push_back(t[i++]);
            digits = true;
        }
    }
    if (!digits) return 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) exp.push_back(t[j++]);
        bool expDigits = false;
        while (j < t.size() && IsDigit(t[j])) {
            exp.push_back(t[j++]);
            expDigits = true;
        }
        if (expDigits) num += exp;
    }
    double v = std::strtod(num.c_str(), nullptr);
    return v;
}

bool IsNumeric(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    // Integer part: digits, with single commas between digits.
    while (i < s.size()) {
        if (IsDigit(s[i])) {
            digits = true;
            ++i;
        } else if (s[i] == ',' && digits && i + 1 < s.size() && IsDigit(s[i + 1])) {
            ++i;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            digits = true;
            ++i;
        }
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        bool expDigits = false;
        while (i < s.size() && IsDigit(s[i])) {
            expDigits = true;
            ++i;
        }
        if (!expDigits) return false;
    }
    return i == s.size();
}

double RoundHalfEven(double x) { return std::isfinite(x) ? HalfEven(x) : x; }

double RoundHalfEven(double x, int digits) {
    if (!std::isfinite(x)) return x;
    if (digits <= 0) return HalfEven(x);
    if (digits > 15) return x;
    Decimal15 d = ToDecimal15(x);
    // A number whose fifteen digits all lie before that place has nothing to round.
    if (DigitsBefore(d, digits) >= 15) return x;
    std::string text = (x < 0 ? "-" : "") + RoundedDigits(d, digits) + "e-" + std::to_string(digits);
    return std::strtod(text.c_str(), nullptr);
}

std::uint8_t CByte(double x) { return Convert<std::uint8_t>(x); }
std::int16_t CInt(double x) { return Convert<std::int16_t>(x); }
std::int32_t CLng(double x) { return Convert<std::int32_t>(x); }
std::int16_t CIntText(std::string_view s) { return CInt(Val(s)); }
std::int32_t CLngText(std::string_view s) { return CLng(Val(s)); }

double Fix(double x) { return std::trunc(x); }
double Int(double x) { return std::floor(x); }

std::string Format(double value, std::string_view pattern) {
    // The pattern: literal text, then the digit part [#0,]* ['.' [0#]*], then literal text.
    std::size_t start = pattern.find_first_of("#0.,");
    if (start == std::string_view::npos) return std::string(pattern);
    std::size_t end = pattern.find_first_not_of("#0.,", start);
    if (end == std::string_view::npos) end = pattern.size();
    std::string_view prefix = pattern.substr(0, start), digitsPart = pattern.substr(start, end - start),
                     suffix = pattern.substr(end);
    std::size_t dot = digitsPart.find('.');
    std::string_view intPart = digitsPart.substr(0, dot);
    std::string_view fracPart = dot == std::string_view::npos ? std::string_view() : digitsPart.substr(dot + 1);
    std::size_t minInt = 0, fixedDec = 0, optionalDec = 0;
    for (char c : intPart)
        if (c == '0') ++minInt;
    for (char c : fracPart) {
        if (c == '0') ++fixedDec;
        else if (c == '#') ++optionalDec;
    }
    bool grouping = intPart.find(',') != std::string_view::npos;
    int decimals = static_cast<int>(fixedDec + optionalDec);

    if (!std::isfinite(value)) value = 0;
    std::string all = RoundedDigits(ToDecimal15(value), decimals);
    bool negative = value < 0 && all.find_first_not_of('0') != std::string::npos;
    if (all.size() < static_cast<std::size_t>(decimals) + 1) all.insert(0, static_cast<std::size_t>(decimals) + 1 - all.size(), '0');
    std::string intDigits = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
    std::string decDigits = all.substr(all.size() - static_cast<std::size_t>(decimals));
    while (decDigits.size() > fixedDec && decDigits.back() == '0') decDigits.pop_back();

    // Integer digits: no leading zeros beyond what the pattern's zeros ask for.
    std::size_t firstNonZero = intDigits.find_first_not_of('0');
    intDigits = firstNonZero == std::string::npos ? std::string() : intDigits.substr(firstNonZero);
    if (intDigits.size() < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');
    if (grouping) intDigits = Group(intDigits);

    std::string out(prefix);
    if (negative) out.push_back('-');
    out += intDigits;
    if (!decDigits.empty() || (dot != std::string_view::npos && fixedDec > 0)) {
        out.push_back('.');
        out += decDigits;
    }
    out += suffix;
    return out;
}

std::string NumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    return buf;   // large and small values with an exponent: "1E+20", "1E-06"
}

}  // namespace text
