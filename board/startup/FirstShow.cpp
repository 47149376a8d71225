/*
 * Implements the steps the board runs once after its window is shown. CheckVersionUp compares the
 * stamps in 更新日付.ini with the SETUP images, refreshes the client's updater when they differ, and
 * picks the outcome. RestartThroughUpdater and RestartRequest carry out the two restart outcomes,
 * and CloseLauncherAndWait polls through ProgramServices. The remaining functions serve the first
 * start of the board day: the day test, clearing the reservation, the ping check that keeps its
 * result in PersonalSettings, and the text naming a failed step.
 */
#include "board/startup/FirstShow.h"

#include <iostream>
#include <vector>

#include "board/programs/ProgramStarts.h"
#include "board/startup/Registration.h"
#include "board/startup/StartChecks.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/PersonalSettings.h"
#include "shared/client/Stamps.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/tasks.h"
#include "shared/presence/BoardDay.h"
#include "shared/programs/programs.h"

namespace board {

namespace {

// Attempts of the updater's write test after the first.
constexpr int UpdaterWriteRetries = 20;
// Looks for the launcher's window while it closes, and the pause between them.
constexpr int LauncherLooks = 101;
constexpr int LauncherPauseMs = 100;

// Resolves a program file to its setup image path from the ClientFolder and the ServerRoot.
std::string SetupImage(const BoardSession& session, std::string_view programFile) {
    return client::SetupImage(session.ClientFolder, session.ServerRoot, programFile);
}

}  // namespace

VersionUp CheckVersionUp(const BoardSession& session, double now) {
    // Without a stamp for the updater image there is nothing to compare or copy, so the check
    // fails.
    const std::optional<std::string> updaterStamp = client::FileStamp(SetupImage(session, programs::UpdaterEXE));
    if (!updaterStamp) return VersionUp::Failed;

    const std::string datesFile = session.ClientFile(client::UpdateDatesFile);
    client::UpdateStamps read;
    bool upToDate = false;
    // The stamps are read only when the launcher is in the ClientFolder. Without it, read stays
    // empty and the client counts as out of date. An unreadable dates file also counts as empty
    // stamps.
    if (os::FileExists(session.ClientFile(programs::LauncherEXE))) {
        read = client::ReadUpdateStamps(datesFile).value_or(client::ReadStamps{});
        upToDate =
            read.updater == *updaterStamp && client::FileStamp(SetupImage(session, programs::BoardEXE)) == read.main;
    }
    if (upToDate) return VersionUp::UpToDate;

    // With no recorded main stamp, lastRefresh is two days back, so the difference is positive and
    // the board restarts through the updater. Otherwise lastRefresh is the date of the recorded
    // updater stamp, and an unparsable stamp gives 0.
    double lastRefresh = now - 2;
    if (!read.main.empty()) lastRefresh = text::ParseDateTime(read.updater).value_or(0.0);

    const std::string updater = session.ClientFile(programs::UpdaterEXE);
    // If the updater cannot be written after 20 retries, for example while it is in use, the check
    // is skipped and nothing is said.
    if (!helpers::FilWriChk(UpdaterWriteRetries, updater)) return VersionUp::Skipped;
    try {
        os::CopyProgramImage(SetupImage(session, programs::UpdaterEXE), updater);
    } catch (const os::IoError&) {
        return VersionUp::Failed;
    }
    // The main stamp is written back as it was read, so the board image is compared again at the
    // next start.
    static_cast<void>(   // the start goes on without them
        client::WriteUpdateStamps(datesFile, {read.main, *updaterStamp}));
    // Example: a recorded refresh on the same calendar day as now gives a difference of 0 and
    // AskRestart, while one on the day before gives RestartThroughUpdater.
    return text::DateDiff(text::DateInterval::Day, lastRefresh, now) > 0 ? VersionUp::RestartThroughUpdater
                                                                        : VersionUp::AskRestart;
}

void CloseLauncherAndWait(const ProgramServices& services) {
    // The call with true asks the window to close, and each later call with false reports whether
    // it is still there. The loop ends as soon as the window is gone, after at most 101 pauses of
    // 100 ms.
    services.window(programs::LauncherWindow, true);
    for (int look = 0; look < LauncherLooks; ++look) {
        services.pause(LauncherPauseMs);
        if (!services.window(programs::LauncherWindow, false)) break;
    }
}

std::optional<core::MessageBoxRequest> RestartThroughUpdater(const BoardSession& session) {
    try {
        // A return of 0 from TskKidou means the updater started. Any other return gives
        // StartFailedRequest.
        if (helpers::TskKidou(0, session.ClientFile(UpdaterFile) + " 1") == 0) return std::nullopt;
        return StartFailedRequest(UpdaterFile);
    } catch (const os::IoError& e) {
        std::cerr << UpdaterFile << ": " << e.what() << std::endl;
        return core::MessageBoxRequest{MessageLines({std::string(UpdaterFile) + "を起動できませんでした。", e.what()}),
                                       core::vbCritical, "起動エラー"};
    }
}

core::MessageBoxRequest RestartRequest() {
    return {MessageLines({"Ombrelを更新します。", "", "勤務表やスケジュールなどを終了してから、", "Ombrelを再起動して下さい。"}),
            core::vbInformation, "バージョンアップ通知"};
}

bool FirstStartOfBoardDay(double lastStart, double now) {
    // Example: a last start at 03:00 on the 5th falls in the board day of the 4th. A start now at
    // 07:00 on the 5th falls in the board day of the 5th, so it is a first start.
    return text::DateDiff(text::DateInterval::Day, presence::BoardDayTime(lastStart), presence::BoardDayTime(now)) != 0;
}

void ClearGoingHomeReservation(client::PersonalSettings& personal) {
    personal.YOYAK1 = 0;
    personal.YOYAK2.clear();
}

bool CheckPingAvailable(client::PersonalSettings& personal, const ProgramServices& services) {
    // Once DLPING is 1 the libraries are not looked for again. A failed look leaves DLPING
    // unchanged, so the next call looks again.
    if (personal.DLPING == 1) return true;
    const bool available = services.pingLibraries();
    if (available) personal.DLPING = 1;
    return available;
}

std::string TrapText(int step) { return "エラー：Trap=" + std::to_string(step); }

}  // namespace board
