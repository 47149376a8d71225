#pragma once
// A status written into a seat record: by the board's status entry into every selected seat, and
// into the own seat by the board's and the tray launcher's presence (在席 after a planned return,
// 帰宅 at the end of the session).
#include <cstdint>
#include <string_view>

#include "shared/records/zaseki.h"

namespace presence {

// The status codes of present and gone home.
inline constexpr std::int16_t PresentCode = 1;    // 在席
inline constexpr std::int16_t GoneHomeCode = 3;   // 帰宅

// What a status write stamps besides the status and its setter.
enum class Stamp {
    MomentAndDay,   // SetDate (month × 100 + day) and SetTime (hour × 100 + minute) of now and
                    // StatusDay the board day: every write of the board
    Day,            // StatusDay only, SetDate and SetTime as read: the launcher's 在席 and 帰宅
    None,           // StatusDay as read too: the reserved status the launcher writes in place of 帰宅
};

// Sets the status of a seat record: StatusCode, Destination (the text trimmed of blanks, padded
// with blanks), SetterSeat and what `stamp` names. Every other field keeps what it holds.
void SetStatusFields(records::ZasekiRecord& seat, std::int16_t code, std::string_view text, std::int16_t setterSeat,
                     double now, Stamp stamp);

}  // namespace presence
