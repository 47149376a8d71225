#pragma once
// The identity of the person at this PC: 個人名称.ini in the ClientFolder, four bracket-key lines
// [NAME  ], [ID    ], [PCNAME] and [IPADD ]. Written by the board's personal settings dialog; read
// by the board, the tray launcher, the memo reader and the loan register.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/client/ClientFiles.h"

namespace client {

struct Identity {
    std::string OwnName;
    // The user's seat number, the record number of the user's seat in every per-seat file; -1 = no
    // identity (not registered, or a SecondaryBoard); -2 while no valid identity file exists.
    std::int16_t OwnSeat = -2;
    std::string OwnPcName;
    std::string OwnIpAddress;
};

// A seat number [ID    ] may hold: -1 (chose not to register) or a seat of the chart, 1 to 300 and
// not above the settings record's seat count (seatCount nullopt: the record could not be read, and
// only the range 1 to 300 applies). Any other value indexes no seat and counts as not registered.
bool ValidOwnSeat(std::int32_t seat, std::optional<std::int32_t> seatCount);

// Applies the lines of 個人名称.ini: [NAME  ], [PCNAME] and [IPADD ] as they stand, untrimmed (a
// missing line keeps the value held). Returns the [ID    ] value read, nullopt when no line gave one.
std::optional<std::int16_t> ReadIdentityLines(Identity& identity, const std::vector<std::string>& lines);

// ReadIdentityLines over 個人名称.ini of the program folder; a missing or unreadable file gives no
// lines, so that the values held stay and nullopt is returned.
std::optional<std::int16_t> ReadIdentityFile(Identity& identity, std::string_view programFolder);

// The four lines of 個人名称.ini for the identity.
std::vector<std::string> IdentityFileLines(const Identity& identity);
// Writes 個人名称.ini of the program folder whole (IdentityFileLines).
SaveResult WriteIdentityFile(std::string_view programFolder, const Identity& identity);

}  // namespace client
