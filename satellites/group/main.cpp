// Gantrel.exe: the group summary. The board starts it from the PC's program folder (the
// ClientFolder) with "/WAKE=1" and waits for its end.
#include <memory>

#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/ui/program.h"
#include "satellites/group/GantrelSession.h"
#include "satellites/group/frmGrp.h"

int main(int argc, char** argv) {
    os::InitAppPath(argv[0]);
    // It works in its program folder: a path file without a server folder finds the shared files
    // there.
    os::EnterAppFolder();
    gantrel::GantrelSession session(os::AppPath(), os::ProgramCommandLine(argc, argv));
    std::unique_ptr<gantrel::frmGrp> window;
    return ui::RunMain(argc, argv, [&] {
        window = std::make_unique<gantrel::frmGrp>(session);
        window->Show();
    });
}
