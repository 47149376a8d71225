/*
 * Supplies the period calendar of the time-entry panel. CalendarMarks reads one roster month's
 * record of the PC's calendar copy and answers a day's mark; FillCalendarMonth lays a month out on
 * the 42 buttons, colouring days off and today; PeriodCalendar keeps the shown year and month,
 * moves them by the arrows and turns a day click into a date prefix. The file is read again only
 * when a different roster month is asked for.
 */
#include "board/status/PeriodCalendar.h"

#include <algorithm>
#include <cmath>

#include "board/FieldText.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/width.h"
#include "shared/records/recordfiles.h"

namespace board {

namespace {

// A month counted from year 0: year × 12 + month − 1.
int MonthNumber(int year, int month) { return year * 12 + month - 1; }

// The number a box holds, kept within what a calendar can show.
int BoxValue(std::string_view box) { return static_cast<int>(std::clamp(text::Val(box), -120000.0, 120000.0)); }

}  // namespace

std::string CalendarMarks::LabelOfDay(const BoardSession& session, double date) {
    const records::AlldataRecord& settings = session.settings;
    const int lastYear = settings.CalenLastYear, lastMonth = settings.CalenLastMonth;
    // With no valid last calendar month in the settings (a year up to 1990 or a month outside 1 to
    // 12) no day has a mark.
    if (lastYear <= 1990 || lastMonth < 1 || lastMonth > 12) return {};
    const records::RosterMonthDay roster = records::RosterMonthOf(std::floor(date), settings.RosterStartDay);
    const int last = MonthNumber(lastYear, lastMonth);
    const int month = MonthNumber(roster.year, roster.month);
    // Example: with a last month of March 2025, April 2024 to March 2025 pass; March 2024 equals
    // last − 12 and is rejected.
    if (month > last || month <= last - 12) return {};
    ReadCalendarMonth(session, roster.month);
    // The read may have failed or left another month, and the day number must index DayMark within
    // 1 to 32.
    if (CalendarMonthLoaded != roster.month || roster.dayNumber < 1 || roster.dayNumber > 32) return {};
    return LeadingText(record_.DayMark[static_cast<std::size_t>(roster.dayNumber - 1)], 2);
}

void CalendarMarks::ReadCalendarMonth(const BoardSession& session, int month) {
    if (month < 1 || month > 12) {
        CalendarMonthLoaded = 0;
        return;
    }
    // The record is keyed by month number alone, as the file holds one record per month.
    if (month == CalendarMonthLoaded) return;
    // Cleared before the read, so a missing or failed file leaves no month loaded rather than the
    // previous one.
    CalendarMonthLoaded = 0;
    const std::string path = session.ClientFile(records::CalenFile);
    // A missing or unreadable copy gives no marks; the board goes on.
    if (!os::FileExists(path)) return;
    try {
        // The month number is the record number read.
        record_ = records::CalenRecord::decode(os::ReadRecord(path, records::CalenRecord::Length, month));
        CalendarMonthLoaded = month;
    } catch (const os::IoError&) {
        // An unreadable copy gives no marks: no month stays loaded.
    }
}

CalendarGrid FillCalendarMonth(const BoardSession& session, CalendarMarks& marks, int year, int month, double today) {
    CalendarGrid grid;
    const double first = text::DateSerial(year, month, 1);
    // Weekday counts Sunday as 1, so w − 1 is the first day's column in the Sunday-to-Saturday
    // grid.
    const int w = text::Weekday(first);
    const int n = text::DaysInMonth(year, month);
    for (int i = 0; i < static_cast<int>(grid.size()); ++i) {
        DayButton& button = grid[static_cast<std::size_t>(i)];
        // Example: a 30-day month starting on Wednesday (w = 4) fills buttons 3 to 32 with days 1
        // to 30; the others keep their empty defaults.
        if (i < w - 1 || i > n + w - 2) continue;
        const int d = i - w + 2;
        const double date = first + d - 1;
        button.caption = text::ToWide(std::to_string(d));
        button.enabled = true;
        button.tag = std::to_string(d);
        if (marks.LabelOfDay(session, date) == DayOffMark) button.back = DayBack::DayOff;
        // Checked after the day-off mark, so today shows green even on a day off.
        if (date == std::floor(today)) button.back = DayBack::Today;
    }
    return grid;
}

// Codes below 32 pass, so control keys such as Backspace still work.
bool CalendarKeyAccepted(int keyAscii) { return keyAscii < 32 || (keyAscii >= '0' && keyAscii <= '9'); }

std::string DigitsOnly(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

void PeriodCalendar::OpenAtToday(const BoardSession& session, CalendarMarks& marks, double now) {
    Show(session, marks, text::Year(now), text::Month(now), now);
}

void PeriodCalendar::YearArrow(const BoardSession& session, CalendarMarks& marks, int index, double now) {
    Show(session, marks, BoxValue(txtNen) + (index == 0 ? -1 : 1), BoxValue(txtMonth), now);
}

void PeriodCalendar::MonthArrow(const BoardSession& session, CalendarMarks& marks, int index, double now) {
    Show(session, marks, BoxValue(txtNen), BoxValue(txtMonth) + (index == 0 ? -1 : 1), now);
}

void PeriodCalendar::Show(const BoardSession& session, CalendarMarks& marks, int year, int month, double now) {
    // A month outside 1 to 12 rolls over the year: year 2024 with month 0 gives 24288 − 1, which
    // is December 2023; the result is kept between January of year 1 and December 9999.
    const int number = std::clamp(MonthNumber(year, 1) + month - 1, MonthNumber(1, 1), MonthNumber(9999, 12));
    year_ = number / 12;
    month_ = number % 12 + 1;
    txtNen = std::to_string(year_);
    txtMonth = std::to_string(month_);
    grid = FillCalendarMonth(session, marks, year_, month_, std::floor(now));
}

std::optional<PrefixedText> PeriodCalendar::DayClick(int index, std::string_view baseText) const {
    if (index < 0 || index >= static_cast<int>(grid.size())) return std::nullopt;
    const DayButton& button = grid[static_cast<std::size_t>(index)];
    if (!button.enabled || button.tag.empty()) return std::nullopt;
    // The month is the one shown, not the current one; the tag holds the day's plain digits.
    return PutPrefixIntoMemo(DatePrefix(month_, std::stoi(button.tag)), baseText);
}

}  // namespace board
