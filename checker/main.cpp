// Scrudel.exe: the server data checker. It lies in the server folder beside the administrator
// program and checks the folder it lies in; started by hand, with the command line "1" for
// maintenance.
#include <memory>

#include "checker/frmScrudel.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/ui/program.h"

int main(int argc, char** argv) {
    os::InitAppPath(argv[0]);
    const checker::CheckerSession session{os::AppPath(), os::ProgramCommandLine(argc, argv)};
    std::unique_ptr<checker::frmScrudel> window;
    return ui::RunMain(argc, argv, [&] {
        window = std::make_unique<checker::frmScrudel>(session);
        window->Show();
    });
}
