// Tirrow.exe: the tray launcher. The updater starts it from the PC's program folder with "MAIN";
// the board restarts it with "MAIN ID_CHANGE".

#include "client/launcher/Form1.h"
#include "client/launcher/LauncherSession.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/ui/program.h"
#include "platform/ui/sessionend.h"

int main(int argc, char** argv) {
    os::InitAppPath(argv[0]);
    // The items without a folder and the programs started run from the program folder.
    os::EnterAppFolder();
    launcher::LauncherSession session(os::AppPath(), os::ProgramCommandLine(argc, argv), os::AppExeName());
    launcher::Form1 form(session);
    // A logout asks the launcher first (it may cancel it to ask about going home).
    ui::JoinSessionManager();
    return ui::RunMain(argc, argv, [&] { ui::Load(form); });
}
