#include "client/launcher/LauncherSession.h"

#include "client/launcher/LauncherIni.h"
#include "platform/os/desktop.h"
#include "platform/os/errors.h"
#include "platform/os/programs.h"
#include "platform/os/x11windows.h"
#include "platform/text/strings.h"
#include "platform/ui/services.h"
#include "shared/helpers/paths.h"
#include "shared/helpers/shellhelpers.h"
#include "shared/helpers/tasks.h"

namespace launcher {

LauncherDesktop SystemDesktop() {
    LauncherDesktop d;
    d.RunningPrograms = [] {
        std::vector<RunningProgram> programs;
        for (const os::SessionProcess& p : os::ProcessesOfThisSession())
            programs.push_back({p.Pid, p.ProgramFile.empty() ? p.ImagePath : p.ProgramFile});
        return programs;
    };
    d.StartItem = [](std::string_view command) -> std::int16_t {
        try {
            return helpers::TskKidou(0, command);
        } catch (const os::IoError&) {
            // A program file that exists but cannot be started (no execute permission, not a
            // program) is a failed start like a missing one: the launcher says so and stays.
            return 2;
        }
    };
    d.PreviousInstance = [] { return ui::App::PrevInstance(); };
    d.BringToFront = [](std::string_view title) {
        static_cast<void>(helpers::TskActive(title));   // no such window: nothing to bring
    };
    d.HomePageOpen = [](std::string_view address) { helpers::HomePageOpen(address); };
    d.ShutDownDialog = [] { static_cast<void>(helpers::DialogWinEnd()); };   // a desktop without one shows nothing
    d.MinimizeAllWindows = [] { static_cast<void>(os::ShowDesktop()); };   // the same
    d.OpenDocument = [](std::string_view path) {
        static_cast<void>(os::ShellOpen(path, helpers::FilePathGet(path)));   // a failure is not reported
    };
    return d;
}

LauncherSession::LauncherSession(std::string clientFolder, std::string commandLine, std::string exeName,
                                 LauncherDesktop desktop)
    : ClientFolder(std::move(clientFolder)),
      CommandLine(std::move(commandLine)),
      ExeName(std::move(exeName)),
      desktop(std::move(desktop)),
      LauncherIniPath(ClientFile(LauncherIniName)) {}

std::string LauncherSession::ClientFile(std::string_view name) const { return ClientFolder + "\\" + std::string(name); }

std::string LauncherSession::ServerFile(std::string_view name) const {
    return text::Trim(ServerFolder + std::string(name));
}

}  // namespace launcher
