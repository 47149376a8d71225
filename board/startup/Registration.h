#pragma once
// The registration of the person who sits at this PC, as the personal settings dialog saves it:
// the persons it offers from the seat file and the seat's PC field. (The restart of the tray
// launcher that reads the identity is client::subLauncherRestart.)
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardSession.h"
#include "shared/client/ClientFiles.h"

namespace board {

// A person the registration offers: the trimmed name and the seat number (its record number).
struct RegistrationEntry {
    std::string name;
    std::int16_t seat = 0;
    friend bool operator==(const RegistrationEntry&, const RegistrationEntry&) = default;
};

// The persons the registration offers, and whether the seat file could be read.
struct [[nodiscard]] RegistrationList {
    std::vector<RegistrationEntry> names;
    // The look at Zaseki.tmp or a read of it failed (a missing ServerFolder too): `names` holds
    // the persons read before the failure, and the dialog reports the read error.
    bool readFailed = false;
};

// The persons of seats 1 to SeatCount in Zaseki.tmp, in seat order: records whose trimmed name is
// neither empty nor "999" and that are no fixed labels. Only a seat file missing from the
// ServerFolder offers none without a failure; nothing is created.
RegistrationList RegistrationNames(const BoardSession& session);

// Writes `pcName` (cut or padded to its field) into the PC field of the seat's record in Zaseki.tmp;
// every other byte of the record stays as read, and the file is closed (a failed close is a failed
// write). Nothing is written when the seat file is missing (53, or 76 for a missing folder), is a
// folder (75), cannot be looked at (the look's number) or its record cannot be read.
client::SaveResult WriteSeatPcName(const BoardSession& session, int seat, std::string_view pcName);

}  // namespace board
