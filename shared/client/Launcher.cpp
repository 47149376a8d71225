/*
 * Reaches the tray launcher in two ways. NotifyLauncher writes the one-line signal file, and
 * subLauncherRestart can wait for the launcher window to go before starting the launcher again.
 * Only os::IoError is caught; any other exception leaves both functions.
 */
#include "shared/client/Launcher.h"

#include <chrono>
#include <exception>
#include <string>
#include <thread>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "shared/client/ClientFiles.h"
#include "shared/helpers/tasks.h"
#include "shared/programs/programs.h"
#include "shared/records/recordfiles.h"

namespace client {

namespace {
constexpr int LauncherLooks = 101;
constexpr auto LauncherPause = std::chrono::milliseconds(100);
}  // namespace

bool NotifyLauncher(std::string_view programFolder) {
    try {
        os::WriteTextLines(records::FileIn(programFolder, LauncherSignalFile), {std::string(LauncherSignalLine)});
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

void subLauncherRestart(std::string_view programFolder, std::int16_t resident, std::int16_t closeFirst) {
    try {
        // Only the first check passes -1. found starts false, skipping the wait, unless closeFirst
        // is -1 and the window is found.
        bool found = closeFirst == -1 && helpers::TskChk(programs::LauncherWindow, -1).found == 1;
        // At most 101 looks 100 ms apart, about 10.1 seconds; the loop ends as soon as the window
        // is no longer found.
        for (int look = 0; found && look < LauncherLooks; ++look) {
            std::this_thread::sleep_for(LauncherPause);
            found = helpers::TskChk(programs::LauncherWindow).found == 1;
        }
        // The start does not depend on the wait: a window still found after the last look does not
        // prevent it.
        if (resident == 1)   // a launcher that is not installed is not started: nothing is reported
            static_cast<void>(
                helpers::TskKidou(0, records::FileIn(programFolder, programs::Launcher) + " MAIN ID_CHANGE"));
    } catch (const os::IoError&) {
        // A launcher that cannot be started is not reported either.
    }
}

}  // namespace client
