/*
 * Reads and writes one roster month's record in the roster calendar file. ReadCalendarMonth
 * returns a blank record when the file is missing, and otherwise the stored record or the I/O
 * error that stopped the read. WriteCalendarMonth starts from the record as it was read and lays
 * the page's boxes over it. It opens the file for writing only after every box has passed its
 * check, so a refused page leaves the file as it was.
 */
#include "admin/roster/RosterCalendar.h"

#include "platform/os/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/records/create.h"
#include "shared/records/recordfiles.h"

namespace admin {

namespace {

// A planned start or end as typed: empty (0) or one to four digits, hhmm.
std::optional<std::int16_t> PlanTime(std::string_view box) {
    // Blank is stored as 0, the same value a blank day reads back as. "930" gives 930, "2500"
    // gives 2500, and "9:30" or "12345" is refused. At most four digits reach stoi, so the value
    // always fits in 16 bits.
    const std::string t = text::Trim(box);
    if (t.empty()) return std::int16_t{0};
    if (t.size() > 4) return std::nullopt;
    for (char c : t)
        if (c < '0' || c > '9') return std::nullopt;
    return static_cast<std::int16_t>(std::stoi(t));
}

}  // namespace

// Other characters are dropped, so "8:30" gives "830". Only ASCII digits count, so full-width
// digits are dropped too.
std::string BaseDigits(std::string_view box) {
    std::string digits;
    for (char32_t c : text::ToU32(text::Left(box, 5)))
        if (c >= U'0' && c <= U'9') digits += static_cast<char>(c);
    return digits;
}

CalendarMonthRead ReadCalendarMonth(std::string_view folder, int month) {
    const std::string path = records::FileIn(folder, records::CalenFile);
    CalendarMonthRead out;
    if (os::CheckPath(path).state == os::PathState::Missing) {
        out.record = records::BlankCalenRecord();
        return out;
    }
    try {
        records::RecordFileOf<records::CalenRecord> file(path, false);
        out.record = file.read(month);
        file.close();
    } catch (const os::IoError& e) {
        out.error = e;
    }
    return out;
}

CalendarMonthWrite WriteCalendarMonth(std::string_view folder, int month, const records::CalenRecord& stored,
                                      const CalendarPage& page) {
    using Outcome = CalendarMonthWrite::Outcome;
    CalendarMonthWrite out;
    // Starts from a copy, so any field the page does not carry keeps its stored value.
    records::CalenRecord r = stored;
    for (int i = 0; i < CalendarColumns; ++i) {
        const auto k = static_cast<std::size_t>(i);
        for (bool end : {false, true}) {
            const std::optional<std::int16_t> time = PlanTime(end ? page.planEnd[k] : page.planStart[k]);
            // Returns before the file is opened, so nothing is stored and outcome names the first
            // refused box.
            if (!time) {
                out.outcome = Outcome::BadTime;
                out.column = i;
                out.end = end;
                return out;
            }
            (end ? r.PlanEnd : r.PlanStart)[k] = *time;
        }
        r.DayMark[k].set(text::Left(page.dayMark[k], 4));
    }
    std::int16_t lastYear = 0, lastMonth = 0;
    try {
        lastYear = text::CInt(text::Val(page.lastYear));
        lastMonth = text::CInt(text::Val(page.lastMonth));
    } catch (const text::OverflowError&) {
        out.outcome = Outcome::BadLastMonth;
        return out;
    }
    r.BaseTime[0].set(BaseDigits(page.baseTime[0]));
    r.BaseTime[1].set(BaseDigits(page.baseTime[1]));

    try {
        records::RecordFileOf<records::CalenRecord> file(records::FileIn(folder, records::CalenFile), true);
        file.write(month, r);
        file.close();
    } catch (const os::IoError& e) {
        out.error = e;
        return out;
    }
    // Record and the last month set are filled in only on success.
    out.outcome = Outcome::Written;
    out.record = r;
    out.lastYear = lastYear;
    out.lastMonth = lastMonth;
    return out;
}

}  // namespace admin
