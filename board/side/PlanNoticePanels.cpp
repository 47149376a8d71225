/*
 * Builds the text of the side panels: a person's plan lines for PlanDays days taken from their
 * record in the month file, and the notice rows from the notice file, together with the notice
 * panel's width rule and the notice page address. File read errors give empty results instead of
 * exceptions.
 */
#include "board/side/PlanNoticePanels.h"

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/records/recordfiles.h"

namespace board {

namespace {

std::string ClockText(std::int16_t hhmm) {
    // For 930, hh is 9 and the minutes are 930 - 900 = 30, so the text is "09:30".
    const int hh = hhmm / 100;
    return text::Format(hh, "00") + ":" + text::Format(hhmm - hh * 100, "00");
}

}  // namespace

std::string PlanLine(const records::TukiRecord& person, double date, int rosterStartDay) {
    // Every line starts with the two-digit day of the month, and that part is kept even when no
    // plan is found.
    std::string line = text::Format(text::Day(date), "00");
    const records::RosterMonthDay day = records::RosterMonthOf(date, rosterStartDay);
    const records::TukiArea& area = records::TukiAreaOf(person, day.month);
    // When the stored area belongs to another roster month, there is nothing for that day and only
    // the date is shown.
    if (area.Month != day.month) return line;
    const int i = day.dayNumber - 1;
    const std::string memo = area.DayMemo[i].stored();
    // With no start time the memo follows the date, so an empty memo leaves "05 ".
    if (area.PlanStart[i] == 0) return line + " " + memo;
    // A memo beginning with "出張" replaces the times; otherwise a plan of 900 to 1730 on day 5
    // gives "05 09:00-17:30".
    if (text::Trim(text::Left(memo, 2)) == "出張") return line + " 出張";
    return line + " " + ClockText(area.PlanStart[i]) + "-" + ClockText(area.PlanEnd[i]);
}

std::vector<std::string> ShowPersonPlan(const BoardSession& session, int seat, double today) {
    records::TukiRecord person;
    try {
        person = records::ReadRecordOf<records::TukiRecord>(session.ServerFile(records::TukiFile), seat);
    } catch (const os::IoError&) {
        // An unreadable record gives no lines at all, not a list of bare dates.
        return {};
    }
    std::vector<std::string> lines;
    // Rebuilding the date from year, month and day drops the time of day, so each first + k is a
    // whole day.
    const double first = text::DateSerial(text::Year(today), text::Month(today), text::Day(today));
    for (int k = 0; k < PlanDays; ++k) lines.push_back(PlanLine(person, first + k, session.settings.RosterStartDay));
    return lines;
}

Notices ReadNoticeLines(const std::vector<std::string>& lines) {
    Notices n;
    n.read = true;
    std::size_t at = 0;
    auto next = [&]() -> std::optional<std::string> {
        if (at >= lines.size()) return std::nullopt;
        return lines[at++];
    };
    std::optional<std::string> line = next();
    // The first line is always consumed; only when it is "[U]" is the line after it read as the
    // visibility, and a value other than True or False leaves visible as it was.
    if (line && text::Left(*line, 3) == "[U]") {
        if (std::optional<std::string> shown = next()) {
            const std::string value = text::Trim(*shown);
            if (text::EqualsNoCase(value, "True")) n.visible = true;
            else if (text::EqualsNoCase(value, "False")) n.visible = false;
        }
    }
    line = next();
    // The next line must be "[R]", either the second line or the third after a "[U]" block;
    // otherwise the result has been read but has no rows.
    if (!line || text::Left(*line, 3) != "[R]") return n;
    for (; at < lines.size(); ++at)
        n.rows.push_back(text::Left(lines[at] + text::Space(NoticeLineWidth), NoticeLineWidth));
    return n;
}

Notices ReadNotices(const BoardSession& session) {
    try {
        return ReadNoticeLines(os::ReadTextLines(session.ServerFile(NoticeFile)));
    } catch (const os::IoError&) {
        // An unreadable file gives a default-built Notices, not the one with read set.
        return {};
    }
}

bool NoticePanelWidens(double panelHeight, std::size_t rows) {
    // At the standard panel height the panel widens above 10 rows, at any other height above 16;
    // 12 rows widen only the standard panel.
    return panelHeight == NoticePanelHeight ? rows > 10 : rows > 16;
}

std::optional<std::string> NoticePageAddress(const BoardSession& session) {
    if (session.personal.WebAvailable != 1) return std::nullopt;
    const std::string address = text::Trim(session.settings.NoticeAddress.stored());
    if (address.empty()) return std::nullopt;
    for (std::string_view web : {"http://", "https://", "www."})
        if (address.starts_with(web)) return address;
    if (os::FileExists(session.FromClientFolder(address))) return address;
    return std::nullopt;
}

}  // namespace board
