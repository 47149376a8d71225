#pragma once
// The side panels below the duty lists: the plan list (a person's planned working times for today
// and the next six days from Tuki.tmp), the notice panel (the lines of renraku.ini) and the address
// of the notice page shown in the docked notice window.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardSession.h"
#include "shared/records/roster.h"

namespace board {

// ---- plan list ----

inline constexpr int PlanDays = 7;

// The plan line of one date: the calendar day in two digits, then a blank and the planned times
// hh:mm-hh:mm, or "出張" when the day memo begins with it, or the day memo as stored when no start
// is planned. An area of the record that does not hold this date's roster month (not yet written
// for it) gives the day alone.
std::string PlanLine(const records::TukiRecord& person, double date, int rosterStartDay);

// ShowPersonPlan: the seven lines from `today` on for the seat's record of Tuki.tmp; no lines when
// the record cannot be read.
std::vector<std::string> ShowPersonPlan(const BoardSession& session, int seat, double today);

// ---- notices ----

inline constexpr std::string_view NoticeFile = "renraku.ini";

inline constexpr std::size_t NoticeLineWidth = 50;
// The notice panel's normal size and the width it takes when its rows need a scroll bar.
inline constexpr double NoticePanelHeight = 1860;
inline constexpr double NoticePanelWideWidth = 1825;

struct Notices {
    bool read = false;                // the file was read (else the panel stays empty, as it is shown)
    std::optional<bool> visible;      // the "[U]" section's True or False
    std::vector<std::string> rows;    // the lines after "[R]", each cut or padded to 50 characters
};

// Reads the lines of renraku.ini: "[U]", "True"/"False", "[R]", the notices. Without the "[U]" line
// the first line is passed over and the second must be the "[R]" line; without a "[R]" line there
// are no rows.
Notices ReadNoticeLines(const std::vector<std::string>& lines);
// ReadNotices: renraku.ini of the ServerFolder.
Notices ReadNotices(const BoardSession& session);

// The panel widens for its scroll bar when it holds more rows than it shows: 10 at its normal
// height, 16 at any other (after the legend moved it).
bool NoticePanelWidens(double panelHeight, std::size_t rows);

// ---- notice page ----

// The notice page to show: the prepared NoticeAddress when it is an http, https or "www." address
// or names an existing file, and a web view is available; nothing otherwise.
std::optional<std::string> NoticePageAddress(const BoardSession& session);

}  // namespace board
