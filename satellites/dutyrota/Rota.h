#pragma once
// The rota editor's procedures: which rota the command line names, the two roster months it edits,
// the day buttons of one month, and the reads and writes of the rota file and the local calendar.
// Days are placed by the shared roster month, so a day's position is the one the board's duty
// lists read. Nothing here shows anything: failures are os::IoError.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/types.h"
#include "shared/records/roster.h"

namespace dutyrota {

// The rota of the /NO= value: 0 to 5 give list 1 to 6 and "Touban.tmp" .. "Touban6.tmp". A value
// that is not a number counts as 0; nothing for a missing or empty value or a number outside 0
// to 5.
struct RotaChoice {
    int rotaNo = 0;
    std::string_view file;
};
std::optional<RotaChoice> RotaFromCommand(std::string_view noValue);

// One roster month of the editor: entry 0 the current one, entry 1 the next.
struct RotaMonth {
    int year = 0, month = 0;   // the roster month's year and number (the calendar month naming it)
    double firstDay = 0;       // its first day
    int length = 0;            // its number of days
    // "２００３年　１２月": the entry of cboMonth.
    std::string caption() const;
};
// MonthListMake: the roster month of `today` and the one after it.
std::array<RotaMonth, 2> RotaMonthsOf(double today, int rosterStartDay);

// A day entry is shown when it was set on or after the first day of the roster month before the
// month shown: the two records serve every second roster month, so an entry set earlier belongs to
// the record's last use. Where roster months are calendar months this is the same as a set date
// in the month shown or the month before.
bool RotaEntryCurrent(const records::ToubanRecord& rota, int position, const RotaMonth& month, int rosterStartDay);

// One of the 42 day buttons (six rows of seven, column 0 Sunday).
struct DayButton {
    int position = 0;            // the day's position in its roster month; 0: no day here
    bool enabled = false;
    std::string caption;         // the day in full-width digits, then an empty line, then the name
    ui::Color back = ui::vbButtonFace;
};
// The buttons of `month`. In the current month (`current`) the days before today are disabled and
// their entries cleared in `rota` (ten blanks, set on 2000-01-01), and the first enabled day is
// green. A 休日 of the calendar's month `marks` (nothing: no marks) is red. Entries that are not
// current show no name but stay in `rota`.
std::array<DayButton, 42> RotaDayButtons(records::ToubanRecord& rota, const RotaMonth& month, bool current,
                                         double today, int rosterStartDay, const records::CalenRecord* marks);

// The name part of a day button's caption: the text after its last line break.
std::string CaptionName(std::string_view caption);

// The entry a changed choice stores: the first five characters of the chosen text followed by
// blanks (ten blanks for ""), set at `now`.
void SetRotaEntry(records::ToubanRecord& rota, int position, std::string_view chosen, double now);

// RotaRead: the records of the two months from the rota file (a name cut at its first NUL).
// RotaWrite: both records written whole. Each throws os::IoError.
std::array<records::ToubanRecord, 2> RotaRead(std::string_view path, const std::array<RotaMonth, 2>& months);
void RotaWrite(std::string_view path, const std::array<RotaMonth, 2>& months,
               const std::array<records::ToubanRecord, 2>& rota);

// RotaCalenRead: the roster month's record of the local calendar copy; nothing when it is missing
// or cannot be read (the month then shows no marks).
std::optional<records::CalenRecord> RotaCalenRead(std::string_view calenPath, int month);

}  // namespace dutyrota
