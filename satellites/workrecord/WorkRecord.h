#pragma once
// The work-record viewer's procedures: the two roster months of its month list, the days of a
// roster month, and the lines of one day: who worked from when to when, as the timesheet program
// recorded it. Days are placed by the shared roster month. Nothing here writes anything.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace workrecord {

// "　１日" .. "３１日" and "　１月" .. "１２月": full-width numbers right-aligned in two characters.
std::string DayLabel(int day);
std::string MonthLabel(int month);

// AreaListMake: the roster month of yesterday (b) and the month before it, the odd one first (it
// uses the odd area); b is selected.
struct AreaList {
    int year = 0;                  // b's year
    std::array<int, 2> months{};   // entry 0 odd, entry 1 even
    int selected = 0;
};
AreaList AreaListMake(double today, int rosterStartDay);
// The year of an entry's month: b's, or the year before for December when b is January.
int YearOfEntry(const AreaList& list, int entry);

// The days of roster month `month` of `year`: "１２月２１日" per day from its first day.
struct DayList {
    std::vector<std::string> entries;
    int selected = 0;   // yesterday, or the first day when yesterday is not among them
};
DayList DayListMake(int year, int month, int rosterStartDay, double yesterday);

// The names by seat as the list shows them: blank for vacant and "999" seats; others widened
// (letters, parentheses, blanks), trimmed and followed by five full-width blanks.
std::string NameTableWiden(std::string_view name);

// RecordListShow: one line per person with a plan or a record on day `dayIndex` (0-based) of the
// roster month `month`, in seat order: the name's first five characters, "｜" and the times of the
// record ("08:30-17:15"), else the memo's first two characters, else "実績未設定". The names are
// read afresh from the seat file; a timesheet area that holds another roster month gives no line.
// Files that cannot be read give a short or empty list.
std::vector<std::string> RecordListShow(std::string_view serverFolder, int seatCount, int month, int dayIndex);

}  // namespace workrecord
