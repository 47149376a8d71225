#pragma once
// The lists of the person chooser: the persons of the seat file who may do security duty, plain
// ("name5｜dest") or ordered by the planned end of the day in the timesheet, latest first
// ("name5｜end4｜dest"), and the search in them.
#include <string>
#include <string_view>
#include <vector>

#include "shared/records/alldata.h"

namespace dutyrota {

// Half-width letters, parentheses and blanks turned into their full-width forms; digits and every
// other character stay.
std::string NameWiden(std::string_view name);

// What the list of one day is made from.
struct SelectListSource {
    std::string serverFolder;       // with its trailing backslash
    int seatCount = 0;
    bool orderByEnd = false;        // DutyOrderByEnd of the rota is 1
    int rosterMonth = 0;            // the roster month edited (1 to 12)
    int position = 0;               // the day's position in it, 1 to 31
};
// SelectListMake: the items of lstName. Seats excluded from duty, vacant seats and "999" seats are
// never listed. The planned end comes from the timesheet area of the month edited, only when that
// area holds this roster month; otherwise the person has no plan. Files that cannot be read leave
// the list short or empty.
std::vector<std::string> SelectListMake(const SelectListSource& source);

// NameSearch: the index of the first item that holds `text` (exact), or -1.
int NameSearch(const std::vector<std::string>& items, std::string_view text);

}  // namespace dutyrota
