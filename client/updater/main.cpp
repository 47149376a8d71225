// 行き先.exe: the start-up updater. A user starts it on a PC (optionally with the seconds to wait
// first), the board starts it with "1" after refreshing it. It shows no window of its own: only
// its messages.

#include "client/updater/Updater.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/ui/form.h"
#include "platform/ui/program.h"
#include "platform/ui/services.h"

int main(int argc, char** argv) {
    os::InitAppPath(argv[0]);
    // One updater at a time on a PC: a second one ends at once.
    if (ui::App::PrevInstance()) return 0;
    // Relative paths of Path.ini are taken from the program folder, as the programs it starts do.
    os::EnterAppFolder();
    updater::Updater run(os::AppPath(), os::ProgramCommandLine(argc, argv), ui::App::EXEName(),
                         updater::DesktopServices());
    return ui::RunMain(argc, argv, [&] {
        static_cast<void>(run.Run());   // the run has shown its messages; the updater ends whatever the outcome
        ui::End();
    });
}
