#include "platform/text/dates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace text {
namespace {

constexpr long long kSecondsPerDay = 86400;

// Days from 1970-01-01 of a proleptic Gregorian date (month 1..12).
constexpr long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

struct Civil { long long year; int month, day; };

constexpr Civil CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {y + (m <= 2), m, d};
}

constexpr long long kEpoch = DaysFromCivil(1899, 12, 30);

// The serials of the years 100 to 9999: from 100-01-01 up to, not including, 10000-01-01.
constexpr double kFirstSerial = static_cast<double>(DaysFromCivil(100, 1, 1) - kEpoch);
constexpr double kEndSerial = static_cast<double>(DaysFromCivil(10000, 1, 1) - kEpoch);

// Calendar day number (days from 1899-12-30) of a year, month and day that may lie outside
// their ranges.
long long DayNumber(long long year, long long month, long long day) {
    long long m0 = month - 1;
    long long yearCarry = m0 >= 0 ? m0 / 12 : -((-m0 + 11) / 12);
    year += yearCarry;
    m0 -= yearCarry * 12;
    return DaysFromCivil(year, static_cast<unsigned>(m0 + 1), 1) - kEpoch + (day - 1);
}

// A serial as a calendar day number and the seconds of that day (rounded to the second).
struct Moment {
    long long day;
    long long seconds;
    long long total() const { return day * kSecondsPerDay + seconds; }
    static Moment FromTotal(long long total) {
        long long day = total >= 0 ? total / kSecondsPerDay : -((-total + kSecondsPerDay - 1) / kSecondsPerDay);
        return {day, total - day * kSecondsPerDay};
    }
};

Moment ToMoment(double serial) {
    // The integer part counts days (back for negative serials); the fraction runs forward in the day.
    double whole = std::trunc(serial);
    double fraction = std::fabs(serial - whole);
    auto day = static_cast<long long>(whole);
    auto seconds = static_cast<long long>(std::llround(fraction * kSecondsPerDay));
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
        ++day;
    }
    return {day, seconds};
}

double FromMoment(long long day, double seconds) {
    double fraction = seconds / kSecondsPerDay;
    return day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
}

DateParts PartsOf(const Moment& m) {
    Civil c = CivilFromDays(m.day + kEpoch);
    return {static_cast<int>(c.year), c.month, c.day,
            static_cast<int>(m.seconds / 3600), static_cast<int>(m.seconds / 60 % 60), static_cast<int>(m.seconds % 60)};
}

long long MonthIndex(const DateParts& p) { return static_cast<long long>(p.year) * 12 + (p.month - 1); }

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Reads 1 to maxDigits digits at s[i]; false when there are none.
bool ReadNumber(std::string_view s, std::size_t& i, int maxDigits, int& value) {
    int digits = 0;
    value = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && digits < maxDigits) {
        value = value * 10 + (s[i] - '0');
        ++i;
        ++digits;
    }
    return digits > 0;
}

}  // namespace

bool IsDateSerial(double serial) { return serial >= kFirstSerial && serial < kEndSerial; }

double DateSerial(int year, int month, int day) { return static_cast<double>(DayNumber(year, month, day)); }

double TimeSerial(int hour, int minute, int second) {
    return static_cast<double>(static_cast<long long>(hour) * 3600 + static_cast<long long>(minute) * 60 + second) / kSecondsPerDay;
}

DateParts SplitDate(double serial) {
    if (!IsDateSerial(serial)) return {0, 0, 0, 0, 0, 0};
    return PartsOf(ToMoment(serial));
}

double JoinDate(const DateParts& p) {
    long long day = DayNumber(p.year, p.month, p.day);
    long long seconds = static_cast<long long>(p.hour) * 3600 + static_cast<long long>(p.minute) * 60 + p.second;
    Moment m = Moment::FromTotal(day * kSecondsPerDay + seconds);
    return FromMoment(m.day, static_cast<double>(m.seconds));
}

int Year(double serial) { return SplitDate(serial).year; }
int Month(double serial) { return SplitDate(serial).month; }
int Day(double serial) { return SplitDate(serial).day; }
int Hour(double serial) { return SplitDate(serial).hour; }
int Minute(double serial) { return SplitDate(serial).minute; }
int Second(double serial) { return SplitDate(serial).second; }

int Weekday(double serial) {
    if (!IsDateSerial(serial)) return 0;
    // 1899-12-30 was a Saturday (7).
    long long day = ToMoment(serial).day;
    long long w = ((day + 6) % 7 + 7) % 7;
    return static_cast<int>(w) + 1;
}

std::string WeekdayKanji(double serial) {
    static const char* const kNames[] = {"日", "月", "火", "水", "木", "金", "土"};
    int w = Weekday(serial);
    return w == 0 ? std::string() : kNames[w - 1];
}

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        long long day = DayNumber(year, month, 1);
        Civil c = CivilFromDays(day + kEpoch);
        return DaysInMonth(static_cast<int>(c.year), c.month);
    }
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

std::string FormatDateTime(double serial) {
    if (!IsDateSerial(serial)) return {};
    DateParts p = SplitDate(serial);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute, p.second);
    return buf;
}

std::string FormatDate(double serial) {
    if (!IsDateSerial(serial)) return {};
    DateParts p = SplitDate(serial);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", p.year, p.month, p.day);
    return buf;
}

std::string FormatTime(double serial) {
    if (!IsDateSerial(serial)) return {};
    DateParts p = SplitDate(serial);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", p.hour, p.minute);
    return buf;
}

std::optional<double> ParseDateTime(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    DateParts p;
    p.hour = p.minute = p.second = 0;
    std::size_t yearStart = i;
    if (!ReadNumber(s, i, 4, p.year) || i - yearStart != 4) return std::nullopt;
    if (i >= s.size() || (s[i] != '/' && s[i] != '-')) return std::nullopt;
    char sep = s[i++];
    if (!ReadNumber(s, i, 2, p.month)) return std::nullopt;
    if (i >= s.size() || s[i] != sep) return std::nullopt;
    ++i;
    if (!ReadNumber(s, i, 2, p.day)) return std::nullopt;
    if (i < s.size()) {
        if (s[i] != ' ') return std::nullopt;
        while (i < s.size() && s[i] == ' ') ++i;
        if (!ReadNumber(s, i, 2, p.hour)) return std::nullopt;
        if (i >= s.size() || s[i] != ':') return std::nullopt;
        ++i;
        if (!ReadNumber(s, i, 2, p.minute)) return std::nullopt;
        if (i < s.size()) {
            if (s[i] != ':') return std::nullopt;
            ++i;
            if (!ReadNumber(s, i, 2, p.second)) return std::nullopt;
        }
        if (i != s.size()) return std::nullopt;
    }
    if (p.year < 100 || p.month < 1 || p.month > 12 || p.day < 1 || p.day > DaysInMonth(p.year, p.month) || p.hour > 23 ||
        p.minute > 59 || p.second > 59)
        return std::nullopt;
    return JoinDate(p);
}

long long DateDiff(DateInterval interval, double d1, double d2) {
    if (!IsDateSerial(d1) || !IsDateSerial(d2)) return 0;
    Moment a = ToMoment(d1), b = ToMoment(d2);
    switch (interval) {
        case DateInterval::Year: return SplitDate(d2).year - SplitDate(d1).year;
        case DateInterval::Month: return MonthIndex(SplitDate(d2)) - MonthIndex(SplitDate(d1));
        case DateInterval::Day: return b.day - a.day;
        case DateInterval::Hour: return (b.day * 24 + b.seconds / 3600) - (a.day * 24 + a.seconds / 3600);
        case DateInterval::Minute: return (b.day * 1440 + b.seconds / 60) - (a.day * 1440 + a.seconds / 60);
        case DateInterval::Second: return b.total() - a.total();
    }
    return 0;
}

double DateAdd(DateInterval interval, long long n, double serial) {
    if (!IsDateSerial(serial)) return serial;
    Moment m = ToMoment(serial);
    long long step = 0;
    switch (interval) {
        case DateInterval::Year:
        case DateInterval::Month: {
            DateParts p = PartsOf(m);
            long long months = MonthIndex(p) + (interval == DateInterval::Year ? n * 12 : n);
            long long year = months >= 0 ? months / 12 : -((-months + 11) / 12);
            int month = static_cast<int>(months - year * 12) + 1;
            int day = std::min(p.day, DaysInMonth(static_cast<int>(year), month));
            long long dayNumber = DayNumber(year, month, day);
            return FromMoment(dayNumber, static_cast<double>(m.seconds));
        }
        case DateInterval::Day: step = kSecondsPerDay; break;
        case DateInterval::Hour: step = 3600; break;
        case DateInterval::Minute: step = 60; break;
        case DateInterval::Second: step = 1; break;
    }
    Moment r = Moment::FromTotal(m.total() + n * step);
    return FromMoment(r.day, static_cast<double>(r.seconds));
}

double FromSystemTime(std::chrono::system_clock::time_point tp) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(tp.time_since_epoch()).count();
    const long long secs = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    return FromUnixTime(secs, static_cast<int>(ms - secs * 1000));
}

double FromUnixTime(long long seconds, int millis) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    if (!localtime_r(&t, &local)) return 0;   // a year the calendar cannot hold
#endif
    long long day = DayNumber(local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday);
    double secs = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + millis / 1000.0;
    return FromMoment(day, secs);
}

std::chrono::system_clock::time_point ToSystemTime(double serial) {
    if (!IsDateSerial(serial)) return {};
    double whole = std::trunc(serial);
    double fraction = std::fabs(serial - whole);
    auto day = static_cast<long long>(whole);
    auto millis = static_cast<long long>(std::llround(fraction * kSecondsPerDay * 1000.0));
    Civil c = CivilFromDays(day + kEpoch);
    std::tm local{};
    local.tm_year = static_cast<int>(c.year - 1900);
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = static_cast<int>(millis / 3600000);
    local.tm_min = static_cast<int>(millis / 60000 % 60);
    local.tm_sec = static_cast<int>(millis / 1000 % 60);
    local.tm_isdst = -1;   // let the system decide whether summer time applies at that moment
    std::time_t t = std::mktime(&local);
    return std::chrono::system_clock::from_time_t(t) + std::chrono::milliseconds(millis % 1000);
}

}  // namespace text
