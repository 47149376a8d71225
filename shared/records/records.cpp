#include <cmath>

#include "platform/core/version.h"
#include "platform/text/dates.h"
#include "shared/records/alldata.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"

namespace records {

std::int32_t StoredVersion(const AlldataRecord& r) {
    return std::int32_t{r.VersionMajor} * 1000 + std::int32_t{r.VersionMinor} * 10 + std::int32_t{r.VersionRevision};
}

void StampRunningVersion(AlldataRecord& r) {
    r.VersionMajor = core::VersionMajor;
    r.VersionMinor = core::VersionMinor;
    r.VersionRevision = core::VersionRevision;
}

std::string_view TimFileOf(int rosterMonth) { return IsOddRosterMonth(rosterMonth) ? TimkiFile : TimguFile; }

double RosterMonthStart(int year, int month, int rosterStartDay) {
    if (rosterStartDay < 1) return text::DateSerial(year, month, 1);
    // Day S of the calendar month before, when that month has one.
    const double previous = text::DateSerial(year, month - 1, 1);
    const int y = text::Year(previous), m = text::Month(previous);
    if (rosterStartDay <= text::DaysInMonth(y, m)) return text::DateSerial(y, m, rosterStartDay);
    return text::DateSerial(year, month, 1);
}

RosterMonthDay RosterMonthOf(double date, int rosterStartDay) {
    const double day = std::floor(date);
    int year = text::Year(day), month = text::Month(day);
    // A date on or after the day on which the next roster month begins belongs to that month.
    const double next = text::DateSerial(year, month + 1, 1);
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

std::string FileIn(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '\\') path += '\\';
    path += name;
    return path;
}

}  // namespace records
