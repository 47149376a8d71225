// Dunmere.exe: the administrator program. It runs from the server folder, which is its own
// program folder.
#include <memory>
#include <string>

#include "admin/AdminSession.h"
#include "admin/Form1.h"
#include "admin/StartUp.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/ui/form.h"
#ifdef OMBREL_WITH_WX
#include "platform/ui/wx/program.h"
#endif

int main(int argc, char** argv) {
    os::InitAppPath(argv[0]);
    admin::AdminSession session;
    session.store.folder = os::AppPath();
    session.SecondAdminPassword = admin::ReadSecondAdminPassword();
    session.InitialiseOffered = !os::ProgramCommandLine(argc, argv).empty();

    std::unique_ptr<admin::Form1> mainWindow;
    auto start = [&] { mainWindow = admin::StartProgram(session); };
#ifdef OMBREL_WITH_WX
    return ui::wx::RunProgram(argc, argv, start);
#else
    return ui::RunProgram(start);
#endif
}
