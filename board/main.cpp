// Velkor.exe: the board. It runs from the PC's program folder (the ClientFolder), started by the
// updater with the command line "MAIN".

#include "board/BoardProgram.h"
#include "board/BoardSession.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/ui/program.h"
#include "platform/ui/services.h"

int main(int argc, char** argv) {
    os::InitAppPath(argv[0]);
    // The board works in its program folder: the programs it starts run there, and a Path.ini
    // without a server folder looks for the shared files there. A folder that cannot be entered
    // leaves the current one (the board's checks then report what is missing).
    os::EnterAppFolder();
    board::BoardSession session(os::AppPath(), os::ProgramCommandLine(argc, argv), os::AppExeName());
    board::BoardProgram program(session);
    return ui::RunMain(argc, argv, [&] { program.Start(); });
}
