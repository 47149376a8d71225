#pragma once
// The planned return time at the start of a seat's status text: the time prefix "～hh：mm　" that
// the time-entry panel writes. The board and the tray launcher ask the user whether to set the own
// seat present once that time has passed; both judge it here, from the record alone.
#include <optional>
#include <string_view>

#include "shared/records/zaseki.h"

namespace records {

// The hour and minute a status text begins with: its fourth character is "："; the hour is
// characters 2 and 3, the minute characters 5 and 6, each converted to half width and read as a
// number (0 when they do not begin with one). The hour runs to 47 (the panel offers the 25 hours
// from the current one on) and a minute of 60 or more runs into the next hour. nullopt: no time.
struct PlannedTime {
    int hour = 0;
    int minute = 0;
    friend bool operator==(const PlannedTime&, const PlannedTime&) = default;
};
std::optional<PlannedTime> PlannedTimeOf(std::string_view statusText);

// The moment (a date serial) the planned time of the seat's status text stands for, counted from
// the day the status was set (SetDate, SetTime): on that day, or on the next when the hour is 24 or
// more (24:30 is half past midnight, 47:00 eleven at night) or the time lies before the set time
// (set at 23:00 for 01:00). SetDate holds no year: the year that puts it nearest to `now` is taken.
// A record without a valid set date and time counts from the start of the day of `now`.
// nullopt when the text carries no time.
std::optional<double> PlannedReturnMoment(const ZasekiRecord& seat, double now);

enum class PlannedReturn {
    NoTime,   // the status text begins with no planned time
    Ahead,    // the planned minute is still to come
    Due,      // the planned minute is the current one or has passed
};
// Whether the planned return of the seat's status has come at `now`, compared by whole minutes.
PlannedReturn PlannedReturnState(const ZasekiRecord& seat, double now);

}  // namespace records
