#pragma once
// The board keeps the presence on the user's own seat up to date by itself: the question at start
// whether to set the own seat present, the planned-return check every minute, and the end of the
// desktop session (a silent 帰宅, or a deferred go-home question). All of it acts on the own seat
// only and does nothing in a SecondaryBoard or without an identity. Questions go through the
// message-box service; seat writes go through the status entry (StatusSetter), except the check's
// own write of 在席, which the planned-return check shared with the tray launcher makes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "board/BoardRefresh.h"
#include "board/status/StatusEntry.h"
#include "platform/core/msgbox.h"
#include "shared/client/ClientFiles.h"
#include "shared/presence/ReturnCheck.h"

namespace board {

// ---- the presence questions ----

enum class PresenceMode : int {
    StartQuestion = 1,   // at start: set the own seat present?
    ShutdownTest = 2,    // at the session end: is the user still at work?
    GoHomeQuestion = 3,  // after a cancelled session end: set 帰宅?
    SilentGoHome = 4,    // at the session end: set 帰宅 without asking
};

// The at-work condition of the own seat's box colour: the UnsetColour, or the colour of a status
// whose StatusAskGoHome flag is 1.
bool AtWork(const records::AlldataRecord& settings, std::int32_t boxColour);

// The name on the own seat differs from the registered name: shown before the personal settings
// dialog opens.
core::MessageBoxRequest NameMismatchRequest();
// The start question for the own seat's box colour: without greeting for a status 1 to 9, with
// "おはようございます" for the UnsetColour; nullopt for present or a colour outside the table.
std::optional<core::MessageBoxRequest> StartQuestionRequest(const records::AlldataRecord& settings, std::int32_t boxColour,
                                                            std::string_view ownName);
core::MessageBoxRequest GoHomeQuestionRequest(std::string_view ownName);

// What the window provides: the personal settings dialog frmKojin, shown modally.
struct PresenceHooks {
    std::function<void()> openPersonalSettings;
};

struct [[nodiscard]] PresenceResult {
    std::int16_t value = 0;              // -1 only for ShutdownTest when the user is at work
    std::optional<StatusPick> pick;      // the status entry run for 在席 or 帰宅, for the window to show
};

// AskAutoPresence: the name check (every mode), then the mode's own work. A Yes (or the silent
// mode) selects the own seat and picks 在席 or 帰宅 through the status entry, which writes the own
// record at once (a going-home reservation is written in place of 帰宅).
PresenceResult AskAutoPresence(PresenceMode mode, BoardWindowParts& parts, StatusSetter& setter,
                               const PresenceHooks& hooks, double now);

// ---- the planned-return check ----

// The last line of the check's failure box: the board's window is unloaded after it, which ends the
// program.
inline constexpr std::string_view ReturnCheckFailureEnd = "画面を消去します。";

// The check's outcome (presence::ReturnCheck: Failed with the failure box to show, then unload the
// board window) and, after a Yes, the refresh of the button 情報更新.
struct [[nodiscard]] ReturnCheckTick : presence::ReturnCheck {
    std::optional<RefreshButtonResult> refresh;
};

// tmrZaisekiChk_Timer: the planned-return check (presence::CheckPlannedReturn) of the own seat, none
// while the own seat is -1 or -2 (no identity file yet); the 在席 it writes carries the date and
// time it was set. The check switches itself off whenever it does not wait, and before the question
// (then brings the board to the front), so that no second question stacks under an open one.
ReturnCheckTick tmrZaisekiChk_Timer(BoardWindowParts& parts, const std::function<void()>& bringToFront, double now);

// ---- the end of the desktop session ----

struct [[nodiscard]] SessionEnd {
    bool cancel = false;            // keep the board open and cancel the session end
    bool enableEndTimer = false;    // tmrEnd: the deferred end one second later
    std::optional<PresenceResult> silentGoHome;   // [WinEd2] 1: the silent 帰宅
};
// Form_QueryUnload: `sessionEnding` when the desktop session ends (the unload mode of Windows
// ending); any other unload closes the board normally. At the session end the selection is
// cleared; with [WinEd2] 1 the own seat is set to 帰宅 silently (without the actions after the
// user's own 帰宅); with [WinEnd] 1 and the user still at work the end is cancelled and deferred.
SessionEnd Form_QueryUnload(BoardWindowParts& parts, StatusSetter& setter, const PresenceHooks& hooks,
                            bool sessionEnding, double now);

struct [[nodiscard]] DeferredEnd {
    client::SaveResult saved;         // 個人情報.ini ([GAMN  ] 0)
    PresenceResult goHome;            // the go-home question and its write
    // Then the window closes the tray launcher's window ("Lumbrisk"), shows the shut-down dialog
    // and ends the program without unloading again.
};
// tmrEnd_Timer (the window disables tmrEnd first): [GAMN  ] 0, the personal settings written with
// the board window's box (and the memo list's when the start opened it), then the go-home question.
DeferredEnd tmrEnd_Timer(BoardWindowParts& parts, StatusSetter& setter, const PresenceHooks& hooks,
                         const BoardCapture* board, const MemoListCapture* memoList, double now);

}  // namespace board
