#pragma once
// The persons of the seat file as the list view shows them: one line per person with name, group,
// extension and status text, filtered by status, group and a search text, and the head count of
// every status for the chosen group.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/errors.h"
#include "shared/records/alldata.h"
#include "shared/records/zaseki.h"

namespace board {

// The group choice that lets every group pass, and the search text that lets every status pass.
inline constexpr std::string_view AllGroups = "全員";
inline constexpr std::string_view AllTexts = "(全て)";
// The status text shown for a person whose status is not current, in the list of everybody.
inline constexpr std::string_view UnsetText = "未設定";

// The status filter: the persons with one status code, everybody, or those whose status is not
// current.
struct StatusFilter {
    enum class Kind { Code, All, Unset };
    Kind kind = Kind::All;
    std::int16_t code = 0;   // Kind::Code: 1 to 10
};

// IsStatusCurrent: the code is 1 to 10, and its status does not reset daily or was set on the
// board day.
bool IsStatusCurrent(const records::ZasekiRecord& seat, const records::AlldataRecord& settings, int boardDay);
// A person: not a fixed label, and the first five characters of the name, trimmed, are neither
// empty nor "999".
bool IsListedPerson(const records::ZasekiRecord& seat);
// The group passes: the choice is "全員", or the seat's group, trimmed, equals it.
bool GroupPasses(const records::ZasekiRecord& seat, std::string_view groupChoice);
// The search passes: the search text is "(全て)" or empty, or the status text contains it.
bool SearchPasses(std::string_view statusText, std::string_view search);

// The header of the columns, name first or group first.
std::string_view PersonListHeader(bool groupFirst);

// One line: the name (full width, padded to 11 columns when it has five characters or fewer),
// the 4-column group, the extension right-aligned in 5 columns and the trimmed status text, "|"
// between them; with groupFirst the group comes before the name.
std::string PersonLine(const records::ZasekiRecord& seat, std::string_view statusText, bool groupFirst);

struct PersonListLine {
    std::string line;
    std::string statusText;   // trimmed, for the search box
};

// What one refill of the list finds.
struct [[nodiscard]] PersonList {
    std::vector<PersonListLine> lines;   // in seat order; the list sorts them
    // Counters by label: index code - 1 for the ten status codes, 10 for everybody of the group,
    // 11 for those whose status is not current.
    std::array<int, 12> counts{};
    // The seat file could not be opened or read: the lines found before stay, the counts do not
    // count.
    std::optional<os::IoError> error;
};

struct PersonListQuery {
    StatusFilter filter;
    std::string groupChoice;   // the text of the group list
    std::string search;        // the text of the search box
    bool groupFirst = false;
    int boardDay = 0;
};

// RefreshPersonList's reading: the seats 1 to SeatCount (at most 300) of the seat file, opened once
// and only read.
PersonList ReadPersonList(std::string_view seatFile, const records::AlldataRecord& settings,
                          const PersonListQuery& query);

// The group list: "全員", then every group name whose first four characters are not blank.
std::vector<std::string> GroupChoices(const records::AlldataRecord& settings);

}  // namespace board
