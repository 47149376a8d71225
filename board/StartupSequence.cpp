#include "board/StartupSequence.h"

#include <exception>
#include <vector>

#include "board/Registration.h"
#include "board/StartUp.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/tasks.h"

namespace board {

namespace {

// Attempts of the updater's write test after the first.
constexpr int UpdaterWriteRetries = 20;
// Looks for the launcher's window while it closes, and the pause between them.
constexpr int LauncherLooks = 101;
constexpr int LauncherPauseMs = 100;

std::string SetupImage(const BoardSession& session, std::string_view exeName) {
    return session.FromClientFolder(session.ServerRoot + "SETUP\\" + std::string(exeName));
}

}  // namespace

std::optional<std::string> FileStamp(std::string_view path) {
    try {
        if (!os::FileExists(path)) return std::nullopt;
        return text::FormatDateTime(os::FileDateTime(path));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

VersionUp CheckVersionUp(const BoardSession& session, double now) {
    const std::optional<std::string> updaterStamp = FileStamp(SetupImage(session, UpdaterProgram));
    if (!updaterStamp) return VersionUp::Failed;

    const std::string datesFile = session.ClientFile(UpdateDatesFile);
    std::string mainLine, updaterLine;
    bool upToDate = false;
    try {
        if (os::FileExists(session.ClientFile(LauncherProgram)) && os::FileExists(datesFile)) {
            const std::vector<std::string> lines = os::ReadTextLines(datesFile);
            if (lines.size() > 0) mainLine = lines[0];
            if (lines.size() > 1) updaterLine = lines[1];
            upToDate = updaterLine == *updaterStamp && FileStamp(SetupImage(session, "Velkor.EXE")) == mainLine;
        }
    } catch (const std::exception&) {
    }
    if (upToDate) return VersionUp::UpToDate;

    double lastRefresh = now - 2;
    if (!mainLine.empty()) lastRefresh = text::ParseDateTime(updaterLine).value_or(0.0);

    const std::string updater = session.ClientFile(UpdaterProgram);
    if (!helpers::FilWriChk(UpdaterWriteRetries, updater)) return VersionUp::Skipped;
    try {
        os::CopyFile(SetupImage(session, UpdaterProgram), updater);
    } catch (const std::exception&) {
        return VersionUp::Failed;
    }
    try {
        os::WriteTextLines(datesFile, {mainLine, *updaterStamp});
    } catch (const std::exception&) {
    }
    return text::DateDiff(text::DateInterval::Day, lastRefresh, now) > 0 ? VersionUp::RestartThroughUpdater
                                                                        : VersionUp::AskRestart;
}

void CloseLauncherAndWait(const ProgramServices& services) {
    services.window(LauncherWindowTitle, true);
    for (int look = 0; look < LauncherLooks; ++look) {
        services.pause(LauncherPauseMs);
        if (!services.window(LauncherWindowTitle, false)) break;
    }
}

void RestartThroughUpdater(const BoardSession& session) {
    try {
        helpers::TskKidou(0, session.ClientFile(UpdaterProgram) + " 1");
    } catch (const std::exception&) {
    }
}

core::MessageBoxRequest RestartRequest() {
    return {MessageLines({"Ombrelを更新します。", "", "勤務表やスケジュールなどを終了してから、", "Ombrelを再起動して下さい。"}),
            core::vbInformation, "バージョンアップ通知"};
}

bool FirstStartOfBoardDay(double lastStart, double now) {
    const double sixHours = 0.25;
    return text::DateDiff(text::DateInterval::Day, lastStart - sixHours, now - sixHours) != 0;
}

void ClearGoingHomeReservation(PersonalSettings& personal) {
    personal.YOYAK1 = 0;
    personal.YOYAK2.clear();
}

bool CheckPingAvailable(PersonalSettings& personal, const ProgramServices& services) {
    if (personal.DLPING == 1) return true;
    const bool available = services.pingLibraries();
    if (available) personal.DLPING = 1;
    return available;
}

std::string TrapText(int step) { return "エラー：Trap=" + std::to_string(step); }

}  // namespace board
