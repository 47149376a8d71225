#pragma once
// The schedule groups that the outside schedule program reads: one text file Group_<name>.ini per
// group in the server folder (Shift-JIS, lines ended by CR LF), a line per member in the members'
// order: the seat number in three digits followed at once by the person's name ("012山田"); no
// header and no other lines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/records/messages.h"
#include "shared/records/zaseki.h"

namespace admin {

// A group name becomes part of a file name: it must not leave the server folder or match other
// files. Refused: an empty name, path and wildcard characters ("\", "/", ":", "*", "?", quotes,
// "<", ">", "|"), control characters and "..".
bool GroupNameAllowed(std::string_view name);

// The file of a group in the server folder.
std::string GroupFilePath(std::string_view folder, std::string_view name);

// The pattern of the group files, and the group name a file name of that pattern stands for (the
// part between "Group_" and ".ini"); nullopt when that part is no name GroupNameAllowed takes.
inline constexpr std::string_view GroupFilePattern = "Group_*.ini";
std::optional<std::string> GroupNameOf(std::string_view fileName);

// Writes a group's file anew with the member lines. A failed write reports WriteFailed with the
// file's path.
[[nodiscard]] records::StoreReport WriteGroup(std::string_view folder, std::string_view name,
                                              const std::vector<std::string>& lines);

// The member line of a seat.
std::string MemberLine(int seatNo, std::string_view name);

// The persons a group can hold: the member line of every seat from 1 to the seat count (taken as 1
// to 300) whose trimmed name is neither empty nor "999" and that is not a fixed label.
struct [[nodiscard]] PersonList {
    std::vector<std::string> lines;
    bool read = true;   // false: Zaseki.tmp could not be read; `lines` holds those read before
};
PersonList RegisteredPersons(std::string_view folder, std::int32_t seatCount);

}  // namespace admin
