#pragma once
// What the board does once after its window is shown: the version-up check against the program
// images in the server's SETUP folder, with the refresh of the start-up updater 行き先.exe, and the
// first start of the board day with its daily actions.
// (更新日付.ini and the stamps: shared/client/Stamps.h.)
#include <optional>
#include <string>
#include <string_view>

#include "board/programs/ProgramStarts.h"
#include "board/BoardSession.h"
#include "platform/core/msgbox.h"
#include "shared/client/PersonalSettings.h"
#include "shared/programs/programs.h"

namespace board {

enum class [[nodiscard]] VersionUp {
    UpToDate,              // the client is up to date: the start goes on
    Skipped,               // the updater is in use: no version-up this time, nothing said
    Failed,                // the updater image is missing or unreachable, or its copy failed
    RestartThroughUpdater, // the updater was refreshed: the board restarts through it
    AskRestart,            // refreshed again on the day of the last refresh: the user restarts
};

// The version-up check at `now`: decides whether the client is out of date and, when it is,
// refreshes the ClientFolder's updater from the SETUP image and writes 更新日付.ini with line 1 as
// read and the new updater stamp. The window then does what the outcome says.
VersionUp CheckVersionUp(const BoardSession& session, double now);

// The launcher's window is asked to close; the board then waits up to about ten seconds for it to
// go, 100 ms between looks.
void CloseLauncherAndWait(const ProgramServices& services);
// The updater as the restart names it.
inline constexpr std::string_view UpdaterFile = programs::Updater;
// Starts the updater with the argument 1 (it waits a second before it updates). nullopt when it
// started; otherwise the message that says why not: StartFailedRequest for a missing updater,
// "行き先.exeを起動できませんでした。" and the reason (起動エラー) for any other failure, whose reason
// also goes to standard error.
[[nodiscard]] std::optional<core::MessageBoxRequest> RestartThroughUpdater(const BoardSession& session);

// バージョンアップ通知: the client is updated only after the user restarts Ombrel.
core::MessageBoxRequest RestartRequest();

// The first start of the board day: the board days (six hours back) of the last start and of now
// are different days. Whole dates are compared, so a start a month later on the same day number is
// a first start too.
bool FirstStartOfBoardDay(double lastStart, double now);

// The going-home reservation ends with the board day it was made on.
void ClearGoingHomeReservation(client::PersonalSettings& personal);

// Whether messages may ping first: once the ping libraries were found ([DLPING] 1) they are taken
// as there; otherwise they are looked for, and [DLPING] becomes 1 when found.
bool CheckPingAvailable(client::PersonalSettings& personal, const ProgramServices& services);

// "エラー：Trap=" and the step whose failure stopped the start-up sequence.
std::string TrapText(int step);

}  // namespace board
