/*
 * Writes a status and its setter into a seat record, with the stamps the Stamp names.
 */
#include "shared/presence/StatusWrite.h"

#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "shared/presence/BoardDay.h"

namespace presence {

void SetStatusFields(records::ZasekiRecord& seat, std::int16_t code, std::string_view text, std::int16_t setterSeat,
                     double now, Stamp stamp) {
    seat.StatusCode = code;
    seat.Destination.set(text::Trim(text));
    if (stamp == Stamp::MomentAndDay) {
        const text::DateParts at = text::SplitDate(now);
        // For 14 March 09:05 this gives SetDate 314 and SetTime 905.
        seat.SetDate = static_cast<std::int16_t>(at.month * 100 + at.day);
        seat.SetTime = static_cast<std::int16_t>(at.hour * 100 + at.minute);
    }
    // MomentAndDay and Day both set it; at 02:00 it is yesterday's day.
    if (stamp != Stamp::None) seat.StatusDay = static_cast<std::int16_t>(BoardDay(now));
    seat.SetterSeat = setterSeat;
}

}  // namespace presence
