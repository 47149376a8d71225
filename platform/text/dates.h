#pragma once
// Date serials: days since 1899-12-30 00:00 local time, the fraction being the time of day
// (2000-01-01 00:00 = 36526.0, 12:00 = .5). In a negative serial (before 1899-12-30) the integer
// part counts days back while the fraction still runs forward in the day (-1.25 = 1899-12-29 06:00).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// Whether the date helpers handle a serial: a number within the years 100 to 9999
// (-657434.0 to below 2958466.0). Date fields read from a file may hold anything else: for such
// a serial the texts below are empty, SplitDate gives all zeros (so Year, Month... give 0 and it
// matches no month), Weekday 0, DateDiff 0, DateAdd the serial unchanged, ToSystemTime the epoch.
bool IsDateSerial(double serial);

struct DateParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const DateParts&, const DateParts&) = default;
};

// Date part of a serial from year, month and day; months and days outside their range roll over
// (month 13 = January of the next year, day 0 = the last day of the previous month).
double DateSerial(int year, int month, int day);
// Time fraction of a day from hours, minutes and seconds (rolls over like DateSerial).
double TimeSerial(int hour, int minute, int second);
// Splits a serial into its parts, the time rounded to the nearest second.
DateParts SplitDate(double serial);
double JoinDate(const DateParts& parts);

int Year(double serial);
int Month(double serial);
int Day(double serial);
int Hour(double serial);
int Minute(double serial);
int Second(double serial);
// 1 = Sunday ... 7 = Saturday.
int Weekday(double serial);
// "日", "月", "火", "水", "木", "金", "土" for the serial's day of the week.
std::string WeekdayKanji(double serial);
// The number of days in a month of a year.
int DaysInMonth(int year, int month);

// "YYYY/MM/DD HH:MM:SS"
std::string FormatDateTime(double serial);
// "YYYY/MM/DD"
std::string FormatDate(double serial);
// "HH:MM"
std::string FormatTime(double serial);
// Reads "YYYY/MM/DD HH:MM:SS", "YYYY/MM/DD HH:MM", "YYYY/MM/DD" (also with '-' and one-digit
// parts), surrounding blanks ignored; nullopt for anything else or an impossible date.
std::optional<double> ParseDateTime(std::string_view s);

// Differences counted in boundaries crossed from d1 to d2 (d2 - d1 direction):
// Day: calendar days, Month: calendar months (year*12+month), Year: calendar years,
// Hour and Minute: hour and minute boundaries, Second: seconds.
enum class DateInterval { Year, Month, Day, Hour, Minute, Second };
long long DateDiff(DateInterval interval, double d1, double d2);
// Adds whole units; months keep the day, clamped to the month's last day (Jan 31 + 1 month = Feb 28/29).
double DateAdd(DateInterval interval, long long n, double serial);

// Local time <-> serial (used by the clock and the file layer's file times).
double FromSystemTime(std::chrono::system_clock::time_point tp);
// The local time of seconds since 1970-01-01 UTC and the milliseconds after them; any time a file
// can carry, also beyond the years the system clock's time points hold.
double FromUnixTime(long long seconds, int millis);
std::chrono::system_clock::time_point ToSystemTime(double serial);

}  // namespace text
