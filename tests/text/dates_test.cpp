#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "platform/text/dates.h"

using text::DateInterval;

TEST(Dates, SerialsOfKnownDates) {
    struct Case { int y, m, d; double serial; };
    for (const Case& c : std::initializer_list<Case>{
             {1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2}, {1900, 3, 1, 61}, {2000, 1, 1, 36526},
             {2026, 12, 17, 46373}, {1899, 12, 29, -1}, {2024, 2, 29, 45351},
             {2025, 13, 1, 46023},   // month 13 = January of the next year
             {2025, 3, 0, 45716},    // day 0 = the last day of the previous month
             {2025, 0, 15, 45641},   // month 0 = December of the previous year
         }) {
        EXPECT_EQ(text::DateSerial(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
    }
    EXPECT_EQ(text::TimeSerial(12, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(text::TimeSerial(6, 30, 0), 6.5 / 24);
    EXPECT_EQ(text::FormatDateTime(text::DateSerial(2000, 1, 1) + text::TimeSerial(23, 59, 59)), "2000/01/01 23:59:59");
}

TEST(Dates, SplitAndJoin) {
    struct Case { double serial; text::DateParts parts; };
    for (const Case& c : std::initializer_list<Case>{
             {36526.0, {2000, 1, 1, 0, 0, 0}},
             {36526.5, {2000, 1, 1, 12, 0, 0}},
             {46373.375, {2026, 12, 17, 9, 0, 0}},
             {-1.25, {1899, 12, 29, 6, 0, 0}},   // days count back, the time runs forward
             {-0.5, {1899, 12, 30, 12, 0, 0}},
         }) {
        EXPECT_EQ(text::SplitDate(c.serial), c.parts) << c.serial;
        EXPECT_DOUBLE_EQ(text::JoinDate(c.parts), c.serial == -0.5 ? 0.5 : c.serial) << c.serial;
    }
    // The time is rounded to the nearest second, also across midnight.
    EXPECT_EQ(text::FormatDateTime(36526.0 + 86399.6 / 86400), "2000/01/02 00:00:00");
    EXPECT_EQ(text::Second(36526.0 + 10.4 / 86400), 10);
    EXPECT_EQ(text::Year(46373.9), 2026);
    EXPECT_EQ(text::Month(46373.9), 12);
    EXPECT_EQ(text::Day(46373.9), 17);
    EXPECT_EQ(text::Hour(46373.9), 21);
    EXPECT_EQ(text::Minute(46373.9), 36);
}

TEST(Dates, WeekdaysAndMonthLengths) {
    EXPECT_EQ(text::Weekday(36526), 7);   // 2000-01-01, a Saturday
    EXPECT_EQ(text::WeekdayKanji(36526), "土");
    EXPECT_EQ(text::WeekdayKanji(36527.9), "日");
    EXPECT_EQ(text::WeekdayKanji(text::DateSerial(2026, 12, 17)), "木");
    EXPECT_EQ(text::Weekday(-1), 6);
    EXPECT_EQ(text::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(text::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(text::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(text::DaysInMonth(2025, 4), 30);
    EXPECT_EQ(text::DaysInMonth(2025, 12), 31);
}

TEST(Dates, FormatAndParse) {
    double t = text::DateSerial(2026, 3, 5) + text::TimeSerial(8, 7, 6);
    EXPECT_EQ(text::FormatDateTime(t), "2026/03/05 08:07:06");
    EXPECT_EQ(text::FormatDate(t), "2026/03/05");
    EXPECT_EQ(text::FormatTime(t), "08:07");
    struct Case { std::string_view s; std::optional<double> serial; };
    for (const Case& c : std::initializer_list<Case>{
             {"2026/03/05 08:07:06", t},
             {" 2026-3-5 8:07:06 ", t},
             {"2026/03/05 08:07", t - 6.0 / 86400},
             {"2026/03/05", text::DateSerial(2026, 3, 5)},
             {"2024/02/29", text::DateSerial(2024, 2, 29)},
             {"2025/02/29", std::nullopt},
             {"2026/13/01", std::nullopt},
             {"2026/03/05 24:00:00", std::nullopt},
             {"2026/03/05 12:60", std::nullopt},
             {"2026/03-05", std::nullopt},
             {"2026/03/05x", std::nullopt},
             {"26/03/05", std::nullopt},
             {"", std::nullopt},
             {"2026/03/05 08", std::nullopt},
         }) {
        auto got = text::ParseDateTime(c.s);
        ASSERT_EQ(got.has_value(), c.serial.has_value()) << c.s;
        if (got) {
            EXPECT_EQ(text::FormatDateTime(*got), text::FormatDateTime(*c.serial)) << c.s;
        }
    }
}

// A date field read from a record may hold anything: a serial that is not a number or lies beyond
// the years 100 to 9999 is shown as empty and gives no date parts, so it matches no month.
TEST(Dates, SerialsThatAreNotDatesShowAsEmpty) {
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    for (double s : {nan, -nan, inf, -inf, 1e300, -1e300, 9.3e18, 2958466.0, -657435.0}) {
        EXPECT_FALSE(text::IsDateSerial(s)) << s;
        EXPECT_EQ(text::FormatDate(s), "") << s;
        EXPECT_EQ(text::FormatDateTime(s), "") << s;
        EXPECT_EQ(text::FormatTime(s), "") << s;
        EXPECT_EQ(text::WeekdayKanji(s), "") << s;
        EXPECT_EQ(text::SplitDate(s), (text::DateParts{0, 0, 0, 0, 0, 0})) << s;
        EXPECT_EQ(text::Month(s), 0) << s;
        EXPECT_EQ(text::Weekday(s), 0) << s;
        EXPECT_EQ(text::DateDiff(DateInterval::Day, s, 36526.0), 0) << s;
        EXPECT_TRUE(std::isnan(text::DateAdd(DateInterval::Month, 1, s)) || text::DateAdd(DateInterval::Month, 1, s) == s)
            << s;
    }
    EXPECT_TRUE(text::IsDateSerial(-657434.0));
    EXPECT_EQ(text::FormatDate(-657434.0), "0100/01/01");
    EXPECT_EQ(text::FormatDateTime(2958465.0 + text::TimeSerial(23, 59, 59)), "9999/12/31 23:59:59");
}

TEST(Dates, DateDiffCountsBoundaries) {
    const double d = text::DateSerial(2026, 12, 31);
    struct Case { DateInterval interval; double d1, d2; long long n; };
    for (const Case& c : std::initializer_list<Case>{
             {DateInterval::Day, d + 0.99, d + 1.01, 1},       // 23:45 -> 00:14 the next day
             {DateInterval::Day, d, d + 0.9, 0},
             {DateInterval::Day, d + 1, d, -1},
             {DateInterval::Month, d, d + 1, 1},               // Dec 31 -> Jan 1
             {DateInterval::Month, text::DateSerial(2026, 1, 1), text::DateSerial(2026, 1, 31), 0},
             {DateInterval::Year, d, d + 1, 1},
             {DateInterval::Hour, d + text::TimeSerial(8, 59, 59), d + text::TimeSerial(9, 0, 0), 1},
             {DateInterval::Minute, d + text::TimeSerial(8, 59, 59), d + text::TimeSerial(9, 0, 0), 1},
             {DateInterval::Minute, d + text::TimeSerial(9, 0, 0), d + text::TimeSerial(9, 0, 59), 0},
             {DateInterval::Minute, d + text::TimeSerial(23, 30, 0), d + 1 + text::TimeSerial(0, 30, 0), 60},
             {DateInterval::Second, d, d + text::TimeSerial(0, 1, 1), 61},
         })
        EXPECT_EQ(text::DateDiff(c.interval, c.d1, c.d2), c.n) << text::FormatDateTime(c.d1) << " " << text::FormatDateTime(c.d2);
}

TEST(Dates, DateAdd) {
    struct Case { DateInterval interval; long long n; std::string_view from, to; };
    for (const Case& c : std::initializer_list<Case>{
             {DateInterval::Month, 1, "2026/01/31 10:00:00", "2026/02/28 10:00:00"},
             {DateInterval::Month, 1, "2024/01/31 10:00:00", "2024/02/29 10:00:00"},
             {DateInterval::Month, -2, "2026/01/15 00:00:00", "2025/11/15 00:00:00"},
             {DateInterval::Year, 1, "2024/02/29 00:00:00", "2025/02/28 00:00:00"},
             {DateInterval::Day, -1, "2026/03/01 06:00:00", "2026/02/28 06:00:00"},
             {DateInterval::Hour, 20, "2026/12/31 06:00:00", "2027/01/01 02:00:00"},
             {DateInterval::Minute, -1, "2026/01/01 00:00:00", "2025/12/31 23:59:00"},
             {DateInterval::Second, 90, "2026/01/01 00:00:00", "2026/01/01 00:01:30"},
             {DateInterval::Day, -2, "1900/01/01 12:00:00", "1899/12/30 12:00:00"},
             {DateInterval::Day, -3, "1900/01/01 12:00:00", "1899/12/29 12:00:00"},
         }) {
        auto from = text::ParseDateTime(c.from);
        ASSERT_TRUE(from) << c.from;
        EXPECT_EQ(text::FormatDateTime(text::DateAdd(c.interval, c.n, *from)), c.to) << c.from << " + " << c.n;
    }
    EXPECT_DOUBLE_EQ(text::DateAdd(DateInterval::Day, -3, 2.5), -1.5);
}

#ifndef _WIN32
namespace {

// Runs a test body with the local time zone set to tz, putting the previous one back afterwards.
class LocalZone {
public:
    explicit LocalZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old, hadOld_ = true;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~LocalZone() {
        if (hadOld_) setenv("TZ", old_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
private:
    std::string old_;
    bool hadOld_ = false;
};

}  // namespace

TEST(Dates, SystemTimeIsLocalTime) {
    using namespace std::chrono;
    LocalZone zone("JST-9");
    // 2026-12-17 00:00:00 UTC is 09:00 in Japan.
    sys_time<seconds> utc = sys_days{year{2026} / 12 / 17};
    double serial = text::FromSystemTime(utc + milliseconds(250));
    EXPECT_EQ(text::FormatDateTime(serial), "2026/12/17 09:00:00");
    EXPECT_NEAR(serial, text::DateSerial(2026, 12, 17) + 9.0 / 24 + 0.25 / 86400, 1e-9);
    EXPECT_EQ(text::ToSystemTime(serial), utc + milliseconds(250));
}

TEST(Dates, SystemTimeAcrossSummerTime) {
    using namespace std::chrono;
    LocalZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 2026-03-29: clocks go from 02:00 to 03:00 in this zone; 2026-10-25 back from 03:00 to 02:00.
    for (auto day : {sys_days{year{2026} / 3 / 29}, sys_days{year{2026} / 10 / 25}, sys_days{year{2026} / 7 / 1}}) {
        for (int h = -2; h < 26; ++h) {
            auto tp = day + hours(h) + minutes(30);
            double serial = text::FromSystemTime(tp);
            // Local time is the zone's offset from UTC: one hour in winter, two in summer.
            auto back = text::ToSystemTime(serial);
            auto offset = duration_cast<minutes>(back - tp);
            // Every local time reads back to the same instant, except the repeated autumn hour, which
            // the system reads as one of its two instants.
            EXPECT_TRUE(offset == minutes(0) || offset == minutes(60) || offset == minutes(-60)) << h;
            if (day != sys_days{year{2026} / 10 / 25}) {
                EXPECT_EQ(back, tp) << h;
            }
        }
    }
    EXPECT_EQ(text::FormatDateTime(text::FromSystemTime(sys_days{year{2026} / 7 / 1} + hours(12))), "2026/07/01 14:00:00");
    EXPECT_EQ(text::FormatDateTime(text::FromSystemTime(sys_days{year{2026} / 1 / 1} + hours(12))), "2026/01/01 13:00:00");
}
#endif  // time zones are set through TZ on POSIX systems only
