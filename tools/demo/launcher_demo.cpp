/*
 * Writes the launcher's list and icon into SETUP through its Windows path. An os::IoError from
 * either write becomes the reason in `why` and a false result, and a failed list write skips the
 * icon.
 */
#include "tools/demo/launcher_demo.h"

#include "client/launcher/LauncherIcon.h"
#include "client/launcher/LauncherIni.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace demo {

bool MakeLauncherSetup(const std::filesystem::path& setup, std::string& why) {
    // Ends in a backslash so that each file name can be appended as it is.
    const std::string folder = os::NativeToWindows(setup.string()) + "\\";
    try {
        os::WriteTextLines(folder + std::string(launcher::LauncherIniName),
                           launcher::LauncherIniLines(launcher::ApplicationTitle, true, true, 0, "Velkor.exe MAIN", {}));
        os::WriteAllBytesAtomic(folder + std::string(launcher::LauncherIconName), launcher::LauncherIconFile());
    } catch (const os::IoError& e) {
        why = "cannot write the launcher's files into SETUP: " + e.description();
        return false;
    }
    return true;
}

}  // namespace demo
