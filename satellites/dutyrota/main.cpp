// Warvel.exe: the security-duty rota editor. The board starts it with "/WAKE=1 /NO=<list 0 to 5>"
// (and "/PATH=<path file>" from a secondary board) and waits until it ends.
#include <memory>

#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/ui/program.h"
#include "platform/ui/ui.h"
#include "satellites/dutyrota/RotaSession.h"
#include "satellites/dutyrota/frmToban.h"

int main(int argc, char** argv) {
    os::InitAppPath(argv[0]);
    dutyrota::RotaSession session(os::AppPath(), os::ProgramCommandLine(argc, argv));
    std::unique_ptr<dutyrota::frmToban> window;
    return ui::RunMain(argc, argv, [&] {
        window = std::make_unique<dutyrota::frmToban>(session);
        window->Show();
    });
}
