/*
 * Helpers over the shared records: the version stamped in the settings record, clamped seat
 * counts, roster-month arithmetic on date serials, setter-seat and set-stamp texts, the pause of
 * agreed reads, and path joining. All roster-month functions build on RosterMonthStart:
 * RosterMonthOf moves a date into the next roster month once that month's start is reached, and
 * takes the length as the gap to the start after.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <utility>

#include "platform/core/version.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "shared/records/alldata.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "shared/records/zaseki.h"

namespace records {

std::int32_t StoredVersion(const AlldataRecord& r) {
    // Example: major 12, minor 18, revision 0 gives 12000 + 180 + 0 = 12180.
    return std::int32_t{r.VersionMajor} * 1000 + std::int32_t{r.VersionMinor} * 10 + std::int32_t{r.VersionRevision};
}

void StampRunningVersion(AlldataRecord& r) {
    r.VersionMajor = core::VersionMajor;
    r.VersionMinor = core::VersionMinor;
    r.VersionRevision = core::VersionRevision;
}

std::int32_t SeatsShown(std::int32_t seatCount) {
    // A negative count shows no seats, and a count above the seat file's records shows all of
    // them.
    return std::clamp<std::int32_t>(seatCount, 0, static_cast<std::int32_t>(ZasekiRecord::Count));
}

std::int32_t SeatsShown(const AlldataRecord& r) { return SeatsShown(r.SeatCount); }

std::string_view TimFileOf(int rosterMonth) { return IsOddRosterMonth(rosterMonth) ? TimkiFile : TimguFile; }

double RosterMonthStart(int year, int month, int rosterStartDay) {
    if (rosterStartDay < 1) return text::DateSerial(year, month, 1);
    // Day S of the calendar month before, when that month has one.
    const double previous = text::DateSerial(year, month - 1, 1);
    const int y = text::Year(previous), m = text::Month(previous);
    // Example: start day 31 for March looks at February, which has no day 31, so March begins on
    // March 1.
    if (rosterStartDay <= text::DaysInMonth(y, m)) return text::DateSerial(y, m, rosterStartDay);
    return text::DateSerial(year, month, 1);
}

int RosterYearOf(int month, double today) {
    const int c = text::Month(today), y = text::Year(today);
    // Example: chosen in May (c = 5), month 3 is below 4 and is next year's, while month 4 is this
    // year's. In January c - 1 is 0, so only the December case applies.
    if (month < c - 1) return y + 1;
    if (c == 1 && month == 12) return y - 1;
    return y;
}

RosterMonthDay RosterMonthOf(double date, int rosterStartDay) {
    const double day = std::floor(date);
    int year = text::Year(day), month = text::Month(day);
    // A date on or after the day on which the next roster month begins belongs to that month.
    const double next = text::DateSerial(year, month + 1, 1);
    // Example: start day 21, date January 25: February begins on January 21, which is not after
    // the date, so the date belongs to February.
    if (RosterMonthStart(text::Year(next), text::Month(next), rosterStartDay) <= day) {
        year = text::Year(next);
        month = text::Month(next);
    }
    RosterMonthDay r;
    r.year = year;
    r.month = month;
    r.firstDay = RosterMonthStart(year, month, rosterStartDay);
    const double following = text::DateSerial(year, month + 1, 1);
    r.length = static_cast<int>(RosterMonthStart(text::Year(following), text::Month(following), rosterStartDay) - r.firstDay);
    r.dayNumber = static_cast<int>(day - r.firstDay) + 1;
    return r;
}

std::string SetterSeatText(std::int16_t setterSeat) {
    // -2 shows 9998, and any other negative value shows 9999.
    if (setterSeat == -2) return "9998";
    if (setterSeat < 0) return "9999";
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04d", static_cast<int>(setterSeat));
    return buf;
}

std::string_view SetterSeatName(std::int16_t setterSeat) {
    // Named by the number shown, so a record that holds 9998 or 9999 itself reads the same.
    const std::string shown = SetterSeatText(setterSeat);
    if (shown == "9998") return "自動設定";
    if (shown == "9999") return "名前未登録者";
    return {};
}

std::optional<SetStamp> ReadSetStamp(std::int16_t setDate, std::int16_t setTime) {
    // setDate is mmdd and setTime hhmm: 1231 and 815 give 12/31 08:15.
    if (setDate <= 0 || setDate > 9999 || setTime < 0 || setTime > 9999) return std::nullopt;
    return SetStamp{setDate / 100, setDate % 100, setTime / 100, setTime % 100};
}

std::string SetStampText(std::int16_t setDate, std::int16_t setTime) {
    auto stamp = ReadSetStamp(setDate, setTime);
    // Eleven blanks keep the width of "MM/DD HH:MM".
    if (!stamp) return std::string(11, ' ');
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d %02d:%02d", stamp->month, stamp->day, stamp->hour, stamp->minute);
    return buf;
}

void PauseBetweenAgreedReads() { std::this_thread::sleep_for(std::chrono::milliseconds(AgreedReadPauseMs)); }

std::string ReadAgreedRecord(std::string_view path, std::size_t recordLength, std::int64_t recordNo) {
    return ReadAgreed(path, [&] { return os::ReadRecord(path, recordLength, recordNo); });
}

std::string FileIn(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // An empty folder gives the bare name.
    if (!path.empty() && path.back() != '\\') path += '\\';
    path += name;
    return path;
}

}  // namespace records
