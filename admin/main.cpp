// Dunmere.exe: the administrator program. It runs from the server folder, which is its own
// program folder.
#include <memory>
#include <string>

#include "admin/AdminSession.h"
#include "admin/Form1.h"
#include "admin/StartUp.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/ui/program.h"

int main(int argc, char** argv) {
    os::InitAppPath(argv[0]);
    admin::AdminSession session;
    session.store.folder = os::AppPath();
    session.SecondAdminPassword = admin::ReadSecondAdminPassword();
    session.InitialiseOffered = !os::ProgramCommandLine(argc, argv).empty();

    std::unique_ptr<admin::Form1> mainWindow;
    return ui::RunMain(argc, argv, [&] { mainWindow = admin::StartProgram(session); });
}
