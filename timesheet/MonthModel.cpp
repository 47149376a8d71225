/*
 * Holds the window-free procedures of the month model: the roster month's shift, day count and
 * area derived from dates, the day header, the month-list mapping, scroll positions, the red-mark
 * tests, the duty pattern of a day, the person list, and filling or clearing work items and day
 * data. Most take a MonthModel and work on the area that CurrentArea picks from Area, so Area must
 * be set first. Day indexes count from 0 at the roster month's first day, and the day-clearing and
 * pattern functions return early outside 0 to 31.
 */
#include "timesheet/MonthModel.h"

#include <algorithm>
#include <cstdio>

#include "platform/os/errors.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/helpers/chars.h"
#include "shared/records/recordfiles.h"

namespace timesheet {


namespace {

bool OneOf(const std::string& keyword, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), keyword) != words.end();
}

}  // namespace

// ---- the roster month ----

RosterDays RosterDaysOf(int month, int rosterStartDay, double today) {
    RosterDays r;
    // A month outside 1 to 12 gives a zero-filled RosterDays.
    if (month < 1 || month > 12) return r;
    const int year = RosterYearOf(month, today);
    const double first = records::RosterMonthStart(year, month, rosterStartDay);
    r.FirstDay = first;
    // The shift is the difference in days between the roster month's first day and the 1st of the
    // calendar month.
    r.RosterDayShift = static_cast<std::int16_t>(first - text::DateSerial(year, month, 1));
    r.DayCount = static_cast<std::int16_t>(records::RosterMonthOf(first, rosterStartDay).length);
    return r;
}

std::int16_t RosterAreaOf(double today, int rosterStartDay) {
    int m = text::Month(today);
    // From the start day on, today belongs to the next month's roster. With start day 21, 25 March
    // counts as April, which gives area 1. For December, m % 12 + 1 wraps to 1.
    if (rosterStartDay > 0 && text::Day(today) >= rosterStartDay) m = m % 12 + 1;
    return m % 2 == 0 ? 1 : 0;
}

std::string DayHeaderText(double firstDay, int firstVisibleDay, const std::array<std::string, 7>& weekdayName) {
    std::string header;
    for (int c = 0; c < 7; ++c) {
        const double date = firstDay + firstVisibleDay + c;
        const int day = text::Day(date), weekday = text::Weekday(date);
        // One-digit days get a leading blank, so day 5 gives " 5 " and day 15 gives "15 ".
        header += (day >= 10 ? std::to_string(day) : " " + std::to_string(day)) + " ";
        // Weekday counts from 1, with index 0 of weekdayName taken as Sunday. A weekday below 1
        // adds no name.
        header += weekday >= 1 ? weekdayName[static_cast<std::size_t>(weekday - 1)] : std::string();
        header += " ";
    }
    return header;
}

const std::array<std::string, 6>& MonthListEntries(int area) {
    static const std::array<std::string, 6> odd = {"　１月", "　３月", "　５月", "　７月", "　９月", "１１月"};
    static const std::array<std::string, 6> even = {"　２月", "　４月", "　６月", "　８月", "１０月", "１２月"};
    return area == 0 ? odd : even;
}

int MonthListIndexOf(int month) {
    // Month 12 gives 5, and months 1 and 2 both give 0. Month 13 gives 6 and month -3 gives -2,
    // and both fall back to 0.
    const int i = (month - 1) / 2;
    // A stored month outside 0 to 12 (a damaged record) shows the area's first month.
    return i >= 0 && i <= 5 ? i : 0;
}

std::int16_t ShownMonthOf(int listIndex, int area) {
    // Area 0 maps index 2 to month 5, and area 1 maps it to month 6. Index -1 gives -1 in area 0
    // but 0 in area 1.
    return static_cast<std::int16_t>(area == 0 ? listIndex * 2 + 1 : (listIndex + 1) * 2);
}

// ---- the week display ----

int ScrollMaxOf(int dayCount, double frameWidth) {
    // The width of all day columns minus the visible width beside the fixed columns. For 31 days
    // in a 10000-twip frame: 27900 - 5270 = 22630.
    return text::CInt(dayCount * DayColumnWidth - (frameWidth - DayColumnsLeft));
}

int ScrollToTodayValue(double today, const MonthModel& m, int rosterStartDay, int scrollMax) {
    int p = text::Day(today);
    // With a shifted roster month, the calendar day becomes a day number counted from the start
    // day. With start day 21, the 25th gives 25 + 1 - 21 = 5.
    if (m.RosterDayShift != 0) p = p < rosterStartDay ? p - m.RosterDayShift : p + 1 - rosterStartDay;
    if (p <= 2) return 0;
    // Day number 5 gives 3 × 900 = 2700, which scrolls three columns so that day 5 sits second.
    const int v = p * DayColumnWidth - 2 * DayColumnWidth;
    // The value is capped at scrollMax, and a negative scrollMax (a hidden bar) gives 0.
    return std::max(0, v < scrollMax ? v : scrollMax);
}

std::string TimeBoxText(std::int16_t hhmm) {
    // Zero stands for no time. Other values are zero-padded, so 830 gives "0830".
    if (hhmm == 0) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", static_cast<int>(hhmm));
    return buf;
}

std::string BaseTimeDigits(std::string_view stored) {
    std::string digits;
    for (char c : stored)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

bool LateStart(const MonthModel& m, int d) {
    const records::TukiArea& a = m.CurrentArea();
    const auto k = static_cast<std::size_t>(d);
    // A day is late when an actual start exists and is later than the planned start, the calendar
    // mark is not 休日, and the memo is not one of the three leave keywords.
    return a.ActualStart[k] != 0 && a.PlanStart[k] < a.ActualStart[k] && Keyword(m.CalendarMonth.DayMark[k]) != "休日" &&
           !OneOf(Keyword(a.DayMemo[k]), {"休暇", "事前", "事後"});
}

bool NoOvertimeDayOvertime(const MonthModel& m, int d) {
    const records::TukiArea& a = m.CurrentArea();
    const auto k = static_cast<std::size_t>(d);
    const std::int16_t calendarEnd = m.CalendarMonth.PlanEnd[k];
    // The day counts only if it is marked 残無, the person's planned end was within the calendar's
    // planned end, and the actual end went past it. The memo's leave, night and shift keywords
    // exclude the day.
    return a.ActualEnd[k] != 0 && Keyword(m.CalendarMonth.DayMark[k]) == "残無" && a.PlanEnd[k] <= calendarEnd &&
           a.ActualEnd[k] > calendarEnd && !OneOf(Keyword(a.DayMemo[k]), {"休暇", "事前", "事後", "夜勤", "ズレ"});
}

// ---- duty patterns ----

std::int16_t FindDayPattern(const MonthModel& m, int day) {
    const int d = day - 1;
    // Days outside 1 to 32 get pattern 1.
    if (d < 0 || d > 31) return 1;
    const auto k = static_cast<std::size_t>(d);
    std::int16_t choice = 1;
    const std::string mark = text::Trim(Keyword(m.CalendarMonth.DayMark[k]));
    // The calendar search stops at the first empty key, so patterns after a gap are never matched
    // by mark. With no match the choice stays 1.
    for (std::int16_t n = 1; n <= 20; ++n) {
        const std::string key = m.DutyPatterns[static_cast<std::size_t>(n)].CalenKey.get();
        if (key.empty()) break;
        if (key == mark) {
            choice = n;
            break;
        }
    }
    const records::FixedText<5>& memo = m.CurrentArea().DayMemo[k];
    // A blank memo keeps the calendar's choice.
    if (text::Trim(memo.stored()).empty()) return choice;
    const std::string keyword = text::Trim(Keyword(memo));
    // The memo search skips empty keys instead of stopping, and a memo match overrides the
    // calendar match.
    for (std::int16_t i = 1; i <= 20; ++i) {
        const std::string key = m.DutyPatterns[static_cast<std::size_t>(i)].MemoKey.get();
        if (!key.empty() && key == keyword) return i;
    }
    return choice;
}

// ---- the person ----

std::vector<NameEntry> ReadNameList(const std::string& zasekiPath, const records::AlldataRecord& settings) {
    std::vector<NameEntry> list;
    records::RecordFileOf<records::ZasekiRecord> file(zasekiPath, false);
    // Seats are read up to the count SeatsShown gives for the settings.
    const int last = records::SeatsShown(settings);
    for (int i = 1; i <= last; ++i) {
        const records::ZasekiRecord seat = file.read(i);
        const std::string name = seat.Name.get();
        // Blank names and the name "999" are left out of the list.
        if (name.empty() || name == "999") continue;
        // The list keeps the seat number, so ListSeat can map an entry back to its record.
        list.push_back({helpers::FirstWordGet(name), static_cast<std::int16_t>(i), seat.Group.get()});
    }
    return list;
}

void FillWorkItems(MonthModel& m, const records::AlldataRecord& settings, int renew) {
    // A month with no first item name always takes names and codes from the master list, whatever
    // renew says.
    if (m.ItemMonth.ItemName[0].get().empty()) renew = 1;
    for (std::size_t i = 0; i < 20; ++i) {
        const std::string master = settings.WorkItemName[i].get();
        if (master.empty()) {
            // Rows with no master name are marked -1, keeping whatever name the month already
            // holds; entry 20 is never touched here.
            m.ItemEditable[i] = -1;
            continue;
        }
        // Without renew, existing names and codes stay and only the editable marks are set.
        if (renew == 1) {
            m.ItemMonth.ItemName[i].set(master);
            m.ItemMonth.ItemCode[i].set(settings.WorkItemCode[i].get());
        }
        m.ItemEditable[i] = 0;
    }
}

void ClearDayTimes(MonthModel& m, int k) {
    // Days outside 0 to 31 are ignored.
    if (k < 0 || k > 31) return;
    records::TukiArea& a = m.CurrentArea();
    const auto d = static_cast<std::size_t>(k);
    a.PlanStart[d] = a.PlanEnd[d] = a.ActualStart[d] = a.ActualEnd[d] = 0;
    a.DayMemo[d].clear();
}

void ClearDayItemHours(MonthModel& m, int k) {
    if (k < 0 || k > 31) return;
    // The day's hours are set to 0 on every work-item row.
    for (auto& row : m.ItemMonth.ItemHours) row[static_cast<std::size_t>(k)] = 0;
}

std::string TimesheetCaption(const records::AlldataRecord& settings, int seat) {
    constexpr std::string_view Title = "勤務表・タイムシート";
    if (seat < 0 || seat > 300) return std::string(Title);
    const int type = settings.RosterType[static_cast<std::size_t>(seat)];
    // Only the types the settings record names (0 to 2) have a name.
    if (type < 0 || type > 2) return std::string(Title);
    // Only the first ten characters of the type name are used, trimmed. A blank name leaves the
    // plain title.
    const std::string name = text::Trim(text::Left(settings.RosterTypeName[static_cast<std::size_t>(type)].get(), 10));
    return name.empty() ? std::string(Title) : name + " " + std::string(Title);
}

}  // namespace timesheet
