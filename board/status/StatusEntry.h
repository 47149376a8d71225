#pragma once
// Status entry: the road from a pick in the status menu to the written seat records. A pick opens
// an entry with the status's default text; 在席, 帰宅 and the statuses whose set button the settings
// record hides are written at once, the others when 設定 is pressed. 設定 widens the text, checks
// it and writes status, text, date, time, board day and setter into the record of every selected
// seat of Zaseki.tmp, one record at a time (read, change the entry's fields, write back: other
// boards write other records of the file meanwhile). The procedures return what the board window
// shows; the window keeps the controls (Combo1, Text1, 設定/取消, the menus) in step with them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardRefresh.h"
#include "board/BoardSession.h"
#include "board/chart/SeatChart.h"
#include "board/chart/SeatSelection.h"
#include "platform/core/msgbox.h"
#include "platform/os/errors.h"
#include "shared/presence/StatusWrite.h"
#include "shared/records/zaseki.h"

namespace board {

// The two statuses every board offers.
using presence::GoneHomeCode;
using presence::PresentCode;
// The status menu items of 在席 and 帰宅 (setDATA(1), setDATA(11)).
inline constexpr int PresentItem = 1;
inline constexpr int GoneHomeItem = 11;

// A status text holds at most this many characters, counted after widening.
inline constexpr std::size_t StatusTextLimit = 20;

// The planned-return check of the own seat (tmrZaisekiChk): runs every minute while enabled. The
// status entry starts it; Presence.h holds its tick.
struct ReturnCheckTimer {
    bool Enabled = true;   // enabled when the board window is created
};

// The parts of the board window a status entry works on.
struct BoardWindowParts {
    BoardSession& session;
    SeatChart& chart;
    SeatSelection& selection;
    ReturnCheckTimer& returnCheck;
};

// ---- texts and records ----

// The status text as stored: every character with a full-width form (letters, digits, symbols,
// blanks, half-width katakana) replaced by it.
std::string WidenStatusText(std::string_view text);

enum class [[nodiscard]] TextCheck {
    Accepted,
    TooLong,             // more than StatusTextLimit characters
    NeedsTimeOrPeriod,   // the status needs a time or a period and the text holds none of "：", "／", "不帰"
};
// Checks a widened text for a status code.
TextCheck CheckStatusText(const records::AlldataRecord& settings, std::int16_t code, std::string_view wideText);

// The messages of a refused text: the length and the missing time or period.
core::MessageBoxRequest TextTooLongRequest();
core::MessageBoxRequest TimeOrPeriodRequest();

struct [[nodiscard]] SeatWrite {
    std::vector<int> written;             // seat indices written, in order
    std::vector<int> skipped;             // fixed seats and seats without a name, passed over
    std::optional<os::IoError> error;     // the write stopped here; the seats before stay written
};
// Writes the status to the seats (indices) of the seat file, one record at a time: each record is
// read afresh and written back with only the status fields changed. A seat whose record is a fixed
// label, or has no name (vacated since the chart last showed it), is passed over.
SeatWrite WriteStatusToSeats(std::string_view seatFile, const std::vector<int>& seats, std::int16_t code,
                             std::string_view text, std::int16_t setterSeat, double now);

// RemindSecurityDuty: one message for each refreshed duty panel whose person on duty today is the
// user, in panel order.
std::vector<core::MessageBoxRequest> SecurityDutyReminders(const DutyRefresh& duty, std::string_view ownName);

// ---- the entry ----

// What closing the entry brings: the refresh of the chart and the duty lists, and, after the user's
// own 帰宅 (not the silent one at a Windows shutdown), the actions the personal settings ask for.
struct [[nodiscard]] EntryClose {
    BoardRefreshResult refresh;
    bool openWebLink = false;      // [STOPWB] 1: the first web link (mnuWWW_Click(0))
    bool startSchedule = false;    // [STOPSC] 1: the schedule program for the current seat (mnuSc_Click)
    bool startTimesheet = false;   // [STOPKI] 1: the timesheet program for the current seat (mAtuki_Click)
    std::vector<core::MessageBoxRequest> dutyReminders;   // shown after those, in order
};

// What 設定 did.
struct [[nodiscard]] EntryResult {
    enum class Outcome {
        Written,             // the selected seats were written; the entry closed
        TooLong,             // the text is too long; the entry stays open
        NeedsTimeOrPeriod,   // the text lacks a time or period; the entry stays open
        WriteFailed,         // the seat file failed; the entry closed after the message
        NoCurrentSeat,       // no current seat: nothing written; the entry closed
    };
    Outcome outcome = Outcome::Written;
    std::string text;                                  // what Combo1 shows now (widened)
    std::optional<core::MessageBoxRequest> message;    // shown before anything else
    bool returnCheckStarted = false;                   // own seat, status other than present
    bool launcherNotified = false;                     // the signal file was written
    bool showButtons = false;                          // the entry stays open with 設定 and 取消 shown
    SeatWrite seats;
    std::optional<EntryClose> closed;                  // the entry closed
};

// What a pick in the status menu did.
struct [[nodiscard]] StatusPick {
    bool opened = false;            // false: nothing happened (a sub-menu entry, an entry without a code)
    int entry = 0;                  // the status table entry picked
    std::string defaultText;        // Text1 and Combo1 show it
    bool writeAtOnce = false;
    bool showButtons = false;       // 設定 and 取消 shown
    bool timePanel = false;         // the time-entry panel opens (EntryPeriodMode: the calendar)
    std::optional<EntryResult> immediate;   // the write of a status written at once (after the panel opened)
};

// The status entry of the board window: its state and its three buttons' procedures.
class StatusSetter {
public:
    // The entry's state.
    bool IsOpen = false;
    std::int16_t EntryCode = 0;
    std::string EntryBaseText;       // the default text the time-entry panel builds on
    bool EntryPeriodMode = false;    // the status needs a period (a date) rather than a time
    bool ButtonsShown = false;       // 設定 and 取消 are shown (the automatic refresh waits meanwhile)

    // setDATA_Click: a pick of status menu item `index` (1, 11, 10·s, or 110 + 10·n + j for item j
    // of sub-menu n) on the selection. A new pick while an entry is open starts over.
    StatusPick Pick(BoardWindowParts& parts, int index, double now);

    // 設定 (Command1_Click(0)) with the text Combo1 holds.
    EntryResult Set(BoardWindowParts& parts, std::string_view comboText, double now);

    // 取消 (Command1_Click(1)): the entry closes without writing.
    EntryClose Cancel(BoardWindowParts& parts, double now);

    // A click on a seat with a name while the entry is open: the window restores its controls
    // without writing and without a refresh.
    void Dismiss();

private:
    EntryClose Close(BoardWindowParts& parts, std::int16_t writtenCode, bool afterFailure, double now);
    // The going-home reservation took the place of 帰宅 in this entry; it is cleared from the
    // personal settings once the own seat is written with it.
    bool reservationApplied_ = false;
};

// The StatusIndex flags of a status code; 0 for a code outside the table.
std::int16_t StatusFlag(const std::array<std::int16_t, 21>& flags, std::int16_t code);

}  // namespace board
