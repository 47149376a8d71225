#include "shared/records/plannedreturn.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/width.h"

namespace records {

namespace {

constexpr double MinutesPerDay = 1440;

// The number read from two characters of the status text, as a whole number.
int NumberAt(std::string_view statusText, std::size_t start) {
    const double value = text::RoundHalfEven(text::Val(text::ToNarrow(text::Mid(statusText, start, 2))));
    return static_cast<int>(value);
}

// The whole minutes since day 0 of a date serial, the time taken to the nearest second.
long long MinuteIndex(double serial) {
    const double day = std::floor(serial);
    const long long seconds = std::llround((serial - day) * 86400.0);
    return static_cast<long long>(day) * 1440 + seconds / 60;
}

struct SetMoment {
    double day = 0;      // the set day, a date serial without time
    int minutes = 0;     // the set time in minutes since midnight
};

// The day and time the status was set, the year of SetDate chosen nearest to `now`.
std::optional<SetMoment> SetMomentOf(const ZasekiRecord& seat, double now) {
    const std::optional<SetStamp> stamp = ReadSetStamp(seat.SetDate, seat.SetTime);
    if (!stamp) return std::nullopt;
    const int month = stamp->month, day = stamp->day, hour = stamp->hour, minute = stamp->minute;
    if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59) return std::nullopt;
    const int year = text::Year(now);
    std::optional<SetMoment> best;
    double bestDistance = std::numeric_limits<double>::max();
    // Four years back reach the last 29 February.
    for (int y = year - 4; y <= year + 1; ++y) {
        if (day > text::DaysInMonth(y, month)) continue;
        const double date = text::DateSerial(y, month, day);
        const double distance = std::fabs(date + (hour * 60 + minute) / MinutesPerDay - now);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = SetMoment{date, hour * 60 + minute};
        }
    }
    return best;
}

}  // namespace

std::optional<PlannedTime> PlannedTimeOf(std::string_view statusText) {
    if (text::Mid(statusText, 4, 1) != "：") return std::nullopt;
    return PlannedTime{NumberAt(statusText, 2), NumberAt(statusText, 5)};
}

std::optional<double> PlannedReturnMoment(const ZasekiRecord& seat, double now) {
    const std::optional<PlannedTime> planned = PlannedTimeOf(seat.Destination.stored());
    if (!planned) return std::nullopt;
    const SetMoment set = SetMomentOf(seat, now).value_or(SetMoment{std::floor(now), 0});
    const int minutes = planned->hour * 60 + planned->minute;
    double day = set.day;
    if (planned->hour < 24 && minutes < set.minutes) day += 1;
    return day + minutes / MinutesPerDay;
}

PlannedReturn PlannedReturnState(const ZasekiRecord& seat, double now) {
    const std::optional<double> moment = PlannedReturnMoment(seat, now);
    if (!moment) return PlannedReturn::NoTime;
    return MinuteIndex(*moment) <= MinuteIndex(now) ? PlannedReturn::Due : PlannedReturn::Ahead;
}

}  // namespace records
