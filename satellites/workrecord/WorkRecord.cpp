/*
 * Computes the viewer's month list, its day lists and the lines for one day from the seat file and
 * the timesheet file. AreaListMake places yesterday in its roster month and pairs it with the
 * month before, odd first. YearOfEntry and DayListMake turn an entry into dated day labels.
 * RecordListShow reads the names by seat, then each seat's timesheet area for the month, and
 * formats that day's text. Read errors are caught per seat or per file, so they shorten the result
 * instead of failing it.
 */
#include "satellites/workrecord/WorkRecord.h"

#include <cmath>
#include <optional>

#include "platform/os/errors.h"
#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "platform/text/width.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "shared/records/zaseki.h"

namespace workrecord {

namespace {

std::string WideTwo(int n) {
    const std::string wide = text::ToWide(std::to_string(n), {text::WideDigits});
    return n < 10 ? "　" + wide : wide;
}

// The names of seats 1 to seatCount (index seat - 1), blank where nobody is shown.
std::vector<std::string> ViewNames(std::string_view serverFolder, int seatCount) {
    // A negative seat count is clamped to 0, so the vector is still valid.
    std::vector<std::string> names(static_cast<std::size_t>(std::max(seatCount, 0)));
    try {
        auto file = records::OpenToReadIfPresent<records::ZasekiRecord>(records::FileIn(serverFolder, records::ZasekiFile));
        if (!file) return names;
        for (int i = 1; i <= seatCount; ++i) {
            try {
                const std::string name = file->read(i).Name.get();
                // Vacant seats (an empty name) and seats named "999" stay blank, and
                // RecordListShow skips them.
                if (!name.empty() && name != "999") names[static_cast<std::size_t>(i - 1)] = NameTableWiden(name);
            } catch (const os::IoError&) {
                // A seat that cannot be read stays blank: nobody is shown for it.
            }
        }
    } catch (const os::IoError&) {
        // A seat file that cannot be opened: nobody is shown.
    }
    return names;
}

// The day text of a person's area, or nothing when the day has neither plan nor record.
std::optional<std::string> DayText(const records::TukiArea& area, std::size_t d) {
    // A set actual start wins, showing the twelve characters from position 4 of the stored text.
    // Otherwise a plan with a memo shows the memo's first two characters, and a plan without one
    // shows 実績未設定.
    if (area.ActualStart[d] != 0) return text::Mid(area.ActualText[d].stored(), 4, 12);
    if (area.PlanStart[d] == 0) return std::nullopt;
    if (!area.DayMemo[d].get().empty()) return text::Left(area.DayMemo[d].stored(), 2);
    return "実績未設定";
}

}  // namespace

std::string DayLabel(int day) { return WideTwo(day) + "日"; }
std::string MonthLabel(int month) { return WideTwo(month) + "月"; }

AreaList AreaListMake(double today, int rosterStartDay) {
    // floor(today) - 1 is yesterday with the time dropped, and b is the roster month holding it
    // under rosterStartDay.
    const records::RosterMonthDay b = records::RosterMonthOf(std::floor(today) - 1, rosterStartDay);
    const int before = b.month == 1 ? 12 : b.month - 1;
    AreaList list;
    list.year = b.year;
    // For example, b = 1 gives {1, 12} with selected 0, and b = 6 gives {5, 6} with selected 1.
    if (b.month % 2 != 0) {
        list.months = {b.month, before};
        list.selected = 0;
    } else {
        list.months = {before, b.month};
        list.selected = 1;
    }
    return list;
}

int YearOfEntry(const AreaList& list, int entry) {
    const int month = list.months[static_cast<std::size_t>(entry)];
    // Only December paired with a selected January falls in the year before. With year Y and
    // months {1, 12}, entry 1 gives Y − 1.
    return month == 12 && list.months[static_cast<std::size_t>(list.selected)] == 1 ? list.year - 1 : list.year;
}

DayList DayListMake(int year, int month, int rosterStartDay, double yesterday) {
    DayList list;
    const double first = records::RosterMonthStart(year, month, rosterStartDay);
    const int length = records::RosterMonthOf(first, rosterStartDay).length;
    for (int i = 0; i < length; ++i) {
        const double day = first + i;
        // Each label uses the calendar month and day of that date, so one roster month can list
        // days from two calendar months.
        list.entries.push_back(MonthLabel(text::Month(day)) + DayLabel(text::Day(day)));
        // When no day matches, selected stays 0, the first day.
        if (day == std::floor(yesterday)) list.selected = i;
    }
    return list;
}

std::string NameTableWiden(std::string_view name) {
    const text::WidthTable table{text::WideUpper | text::WideLower | text::WideParens | text::WideBlank};
    // The padding lets a short name still fill the five characters that RecordListShow takes from
    // the front.
    return text::Trim(text::ToWide(name, table)) + "　　　　　";
}

std::vector<std::string> RecordListShow(std::string_view serverFolder, int seatCount, int month, int dayIndex) {
    std::vector<std::string> lines;
    // A dayIndex outside 0..31 returns no lines before any file is opened, because it indexes the
    // area's day arrays.
    if (dayIndex < 0 || dayIndex > 31) return lines;
    const std::vector<std::string> names = ViewNames(serverFolder, seatCount);
    std::optional<records::RecordFileOf<records::TukiRecord>> tuki;
    try {
        tuki = records::OpenToReadIfPresent<records::TukiRecord>(records::FileIn(serverFolder, records::TukiFile));
    } catch (const os::IoError&) {
        return lines;
    }
    if (!tuki) return lines;
    for (int seat = 1; seat <= seatCount; ++seat) {
        const std::string& name = names[static_cast<std::size_t>(seat - 1)];
        if (name.empty()) continue;
        try {
            const records::TukiRecord r = tuki->read(seat);
            const records::TukiArea& area = records::TukiAreaOf(r, month);
            // An area whose Month differs holds another roster month, so its days are not this
            // month's and give no line.
            if (area.Month != month) continue;
            if (const std::optional<std::string> day = DayText(area, static_cast<std::size_t>(dayIndex)))
                lines.push_back(text::Left(name, 5) + "｜" + *day);
        } catch (const os::IoError&) {
            // A record that cannot be read gives no line.
        }
    }
    return lines;
}

}  // namespace workrecord
