// Tallomer.exe: the work-record viewer. The board starts it with "/WAKE=1" (and "/PATH=<path file>"
// from a secondary board) and waits until it ends; closing its window ends it.
#include <memory>

#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/ui/program.h"
#include "satellites/workrecord/frmTallomer.h"
#include "shared/client/AKidouPack.h"

int main(int argc, char** argv) {
    os::InitAppPath(argv[0]);
    client::AKidouPack pack(os::AppPath(), os::ProgramCommandLine(argc, argv));
    std::unique_ptr<workrecord::frmTallomer> window;
    return ui::RunMain(argc, argv, [&] {
        window = std::make_unique<workrecord::frmTallomer>(pack);
        window->Show();
    });
}
