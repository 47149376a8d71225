#pragma once
// The month calendar of the time-entry panel, for a status that needs a period: a grid of day
// buttons with year and month arrows. Days off of the roster calendar show red and today green; a
// click on a day puts "～mm／dd　" in front of the entry's default text. The marks come from the
// PC's copy of Calen.tmp, one record per roster month; they exist only for the 12 roster months
// ending at the settings record's last calendar month.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/BoardSession.h"
#include "board/status/TimeEntryPanel.h"
#include "shared/records/roster.h"

namespace board {

// The weekday header above the grid (Label2).
inline constexpr std::string_view CalendarHeader = "   日    月     火    水     木     金    土";
// The mark of a day off.
inline constexpr std::string_view DayOffMark = "休日";

// A day button's background: the button face, red for a day off, green for today.
inline constexpr std::int32_t DayOffColour = 0x0000FF;
inline constexpr std::int32_t TodayColour = 0x00FF00;
enum class DayBack { Face, DayOff, Today };

struct DayButton {
    std::string caption;   // the day in full-width digits; empty outside the month
    bool enabled = false;
    std::string tag;       // the day as plain digits; empty outside the month
    DayBack back = DayBack::Face;
    friend bool operator==(const DayButton&, const DayButton&) = default;
};
// cmdHi(0) to cmdHi(41): six rows of seven, Sunday to Saturday.
using CalendarGrid = std::array<DayButton, 42>;

// The marks of the local Calen.tmp. The record of one roster month is kept and read again only for
// another month; it lives as long as the board window.
class CalendarMarks {
public:
    int CalendarMonthLoaded = 0;   // the roster month held, 0 = none

    // CalendarLabelOfDay: the date's mark (its first two characters, trimmed), or empty for a date
    // outside the 12 roster months the calendar holds or without a readable Calen.tmp.
    std::string LabelOfDay(const BoardSession& session, double date);
    // ReadCalendarMonth: loads the record of a roster month (1 to 12) unless it is held.
    void ReadCalendarMonth(const BoardSession& session, int month);

private:
    records::CalenRecord record_;
};

// The grid of a month; `today` is the current date.
CalendarGrid FillCalendarMonth(const BoardSession& session, CalendarMarks& marks, int year, int month, double today);

// The year and month boxes hold digits only: a typed character other than a digit (or a control
// key such as Backspace) is dropped, and a pasted text keeps its digits.
bool CalendarKeyAccepted(int keyAscii);
std::string DigitsOnly(std::string_view text);

// The calendar frame fraType9: the boxes txtNen and txtMonth, the arrows and the grid.
class PeriodCalendar {
public:
    std::string txtNen, txtMonth;
    CalendarGrid grid;

    // OpenCalendarAtToday.
    void OpenAtToday(const BoardSession& session, CalendarMarks& marks, double now);
    // cmdNen_Click: 0 one year back, 1 one year forward.
    void YearArrow(const BoardSession& session, CalendarMarks& marks, int index, double now);
    // cmdMonth_Click: 0 one month back, 1 one month forward, across year ends.
    void MonthArrow(const BoardSession& session, CalendarMarks& marks, int index, double now);
    // cmdHi_Click: the day's date prefix in front of the base text; nullopt for a button outside the
    // month. The month is the one the grid shows.
    std::optional<PrefixedText> DayClick(int index, std::string_view baseText) const;

    int shownYear() const { return year_; }
    int shownMonth() const { return month_; }

private:
    // FillCalendarMonth for the year and month given (a month outside 1 to 12 runs into the next or
    // previous years); the boxes then show the month shown.
    void Show(const BoardSession& session, CalendarMarks& marks, int year, int month, double now);
    int year_ = 0, month_ = 0;
};

}  // namespace board
