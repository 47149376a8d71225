/*
 * Builds and stores the duty rota of two roster months: RotaMonthsOf gives the current roster
 * month and the next, RotaRead loads one rota record for each, RotaDayButtons lays each month onto
 * a grid of day buttons, SetRotaEntry records a chosen person, and RotaWrite saves both records
 * back. An entry counts only while RotaEntryCurrent accepts its set date. Building the current
 * month's buttons also clears the entries of its past days in the record, so a later RotaWrite
 * stores them cleared.
 */
#include "satellites/dutyrota/Rota.h"

#include <algorithm>
#include <cmath>

#include "platform/os/errors.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/width.h"
#include "shared/records/recordfiles.h"

namespace dutyrota {

namespace {

// An entry that was never set, or was cleared as a past day: ten blanks set on 2000-01-01.
const double UnsetDate = text::DateSerial(2000, 1, 1);

std::string WideNumber(int n) { return text::ToWide(std::to_string(n), {text::WideDigits}); }

// Month 0 or 13 is first normalised through DateSerial, so the neighbouring months of December and
// January resolve to the right year.
RotaMonth MonthOf(int year, int month, int rosterStartDay) {
    RotaMonth m;
    const double first = text::DateSerial(year, month, 1);   // rolls month 13 over into January
    m.year = text::Year(first);
    m.month = text::Month(first);
    m.firstDay = records::RosterMonthStart(m.year, m.month, rosterStartDay);
    m.length = records::RosterMonthOf(m.firstDay, rosterStartDay).length;
    return m;
}

}  // namespace

std::optional<RotaChoice> RotaFromCommand(std::string_view noValue) {
    if (noValue.empty()) return std::nullopt;
    // The value is rounded half to even, so "2.5" chooses rota 2 and "5.4" chooses rota 5;
    // anything outside 0 to 5 gives no choice.
    const double n = text::RoundHalfEven(text::Val(noValue));
    if (n < 0 || n > 5) return std::nullopt;
    const int rotaNo = static_cast<int>(n);
    return RotaChoice{rotaNo, records::ToubanFiles[rotaNo]};
}

std::string RotaMonth::caption() const { return WideNumber(year) + "年　" + WideNumber(month) + "月"; }

std::array<RotaMonth, 2> RotaMonthsOf(double today, int rosterStartDay) {
    const records::RosterMonthDay now = records::RosterMonthOf(today, rosterStartDay);
    return {MonthOf(now.year, now.month, rosterStartDay), MonthOf(now.year, now.month + 1, rosterStartDay)};
}

// An entry is current when its set date is a date on or after the first day of the roster month
// before `month`; older entries are shown blank.
bool RotaEntryCurrent(const records::ToubanRecord& rota, int position, const RotaMonth& month, int rosterStartDay) {
    const double setDate = rota.DutySetDate[static_cast<std::size_t>(position)];
    if (!text::IsDateSerial(setDate)) return false;
    const RotaMonth before = MonthOf(month.year, month.month - 1, rosterStartDay);
    return std::floor(setDate) >= before.firstDay;
}

std::array<DayButton, 42> RotaDayButtons(records::ToubanRecord& rota, const RotaMonth& month, bool current,
                                         double today, int rosterStartDay, const records::CalenRecord* marks) {
    std::array<DayButton, 42> buttons{};
    // The grid has six weeks of seven days; with a month starting on a Wednesday, Weekday gives 4,
    // so position 1 sits on button 3 and buttons 0 to 2 stay empty.
    const int first = text::Weekday(month.firstDay) - 1;   // Sunday = 0
    const int todayPosition = static_cast<int>(std::floor(today) - month.firstDay) + 1;
    bool greenGiven = false;
    for (int b = first; b < first + month.length && b < 42; ++b) {
        DayButton& button = buttons[static_cast<std::size_t>(b)];
        const int p = b - first + 1;
        button.position = p;
        // In the current month, days before today are disabled, and their entries are cleared
        // below.
        button.enabled = !current || p >= todayPosition;
        const std::size_t i = static_cast<std::size_t>(p);
        const std::string day = WideNumber(text::Day(month.firstDay + p - 1));
        const std::string name = rota.DutyName[i].get();
        if (button.enabled && !name.empty() && RotaEntryCurrent(rota, p, month, rosterStartDay))
            button.caption = day + "\r\n\r\n" + name;
        else
            button.caption = day + "\r\n \r\n ";
        if (!button.enabled) {
            rota.DutyName[i].clear();
            rota.DutySetDate[i] = UnsetDate;
        }
        // Calendar marks are indexed from 0, rota fields from 1, hence i - 1.
        if (marks && text::Left(marks->DayMark[i - 1].get(), 2) == "休日") button.back = ui::vbRed;
        // The first enabled day of the current month turns green even when it is a holiday, since
        // this comes after the red.
        if (current && button.enabled && !greenGiven) {
            button.back = ui::vbGreen;
            greenGiven = true;
        }
    }
    return buttons;
}

std::string CaptionName(std::string_view caption) {
    // A caption built above ends in its name after the last CRLF; a blank day gives " ".
    const std::size_t at = caption.rfind("\r\n");
    return std::string(at == std::string_view::npos ? caption : caption.substr(at + 2));
}

void SetRotaEntry(records::ToubanRecord& rota, int position, std::string_view chosen, double now) {
    const std::size_t i = static_cast<std::size_t>(position);
    // Only the first five characters are stored, matching the chooser's name5 column.
    rota.DutyName[i].set(text::Left(chosen, 5));
    rota.DutySetDate[i] = now;
}

std::array<records::ToubanRecord, 2> RotaRead(std::string_view path, const std::array<RotaMonth, 2>& months) {
    records::RecordFileOf<records::ToubanRecord> file(path, false);
    std::array<records::ToubanRecord, 2> rota;
    for (std::size_t i = 0; i < 2; ++i) {
        // Each month's record is found by its month number, so both reads and RotaWrite address
        // the same records.
        rota[i] = file.read(records::ToubanRecordOf(months[i].month));
        // A name ends at its first NUL; the rest of the field becomes blanks.
        for (auto& name : rota[i].DutyName) {
            auto& bytes = name.bytes();
            std::fill(std::find(bytes.begin(), bytes.end(), '\0'), bytes.end(), ' ');
        }
    }
    file.close();
    return rota;
}

void RotaWrite(std::string_view path, const std::array<RotaMonth, 2>& months,
               const std::array<records::ToubanRecord, 2>& rota) {
    records::RecordFileOf<records::ToubanRecord> file(path);
    for (std::size_t i = 0; i < 2; ++i) file.write(records::ToubanRecordOf(months[i].month), rota[i]);
    file.close();
}

std::optional<records::CalenRecord> RotaCalenRead(std::string_view calenPath, int month) {
    // The calendar holds one record per month, 1 to 12; a missing file or a read error also gives
    // no marks.
    if (month < 1 || month > 12) return std::nullopt;
    try {
        std::optional<records::RecordFileOf<records::CalenRecord>> file =
            records::OpenToReadIfPresent<records::CalenRecord>(calenPath);
        if (!file) return std::nullopt;
        records::CalenRecord r = file->read(month);
        file->close();
        return r;
    } catch (const os::IoError&) {
        return std::nullopt;
    }
}

}  // namespace dutyrota
