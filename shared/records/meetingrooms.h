#pragma once
// 会議室名称.ini in the server folder: the names of the seven meeting rooms that the outside
// schedule program offers. A Shift-JIS text file, lines ended by CR LF: a comment line, then one
// line per room (trimmed; an empty line is a room not in use).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shared/records/messages.h"

namespace records {

inline constexpr std::string_view MeetingRoomFile = "会議室名称.ini";
inline constexpr int MeetingRoomCount = 7;
using MeetingRoomNames = std::array<std::string, MeetingRoomCount>;

// Writes the file anew in `folder`. A failed write reports WriteFailed with the file's path.
StoreReport WriteMeetingRooms(std::string_view folder, const MeetingRoomNames& names);

// The names as the file holds them: lines 2 to 8; a room whose line the file lacks has an empty
// name. nullopt when the file is missing or cannot be read.
std::optional<MeetingRoomNames> ReadMeetingRooms(std::string_view folder);

}  // namespace records
