#pragma once
// The roster calendar's file Calen.tmp in the server folder, one record a roster month: a month
// read, and the calendar window's page checked and written as that month's record. The window
// shows the outcomes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/errors.h"
#include "shared/records/roster.h"

namespace admin {

// The day columns of a roster month: column i is day i + 1.
inline constexpr int CalendarColumns = 31;

// The digits among the first five characters of a base box, in their order.
std::string BaseDigits(std::string_view box);

// Record `month` of Calen.tmp; a missing file reads as a blank month and is not made.
struct [[nodiscard]] CalendarMonthRead {
    records::CalenRecord record;
    std::optional<os::IoError> error;   // the read failed
};
CalendarMonthRead ReadCalendarMonth(std::string_view folder, int month);

// What the calendar window holds for one roster month, as typed.
struct CalendarPage {
    std::array<std::string, CalendarColumns> planStart, planEnd, dayMark;
    std::array<std::string, 2> baseTime;   // base start, base end
    std::string lastYear, lastMonth;       // 最終設定
};

struct [[nodiscard]] CalendarMonthWrite {
    enum class Outcome {
        Written,
        BadTime,        // a planned time is neither empty nor one to four digits
        BadLastMonth,   // the last year or month set does not fit 16 bits
        WriteFailed,
    };
    Outcome outcome = Outcome::WriteFailed;
    int column = 0;       // BadTime: the column of the box
    bool end = false;     // BadTime: its planned end (otherwise its planned start)
    records::CalenRecord record;                  // Written: the month as stored
    std::int16_t lastYear = 0, lastMonth = 0;     // Written: the last month set
    std::optional<os::IoError> error;             // WriteFailed
};

// Writes the page as record `month` over `stored`, the month as it was read: planned times hhmm
// (2400 and more stay, as times after midnight), day marks their first four characters, base
// times their digits. Every box is checked before anything is written; the first refused one is
// named, a column's start before its end and the columns in their order.
CalendarMonthWrite WriteCalendarMonth(std::string_view folder, int month, const records::CalenRecord& stored,
                                      const CalendarPage& page);

}  // namespace admin
