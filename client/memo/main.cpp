// MEMO.exe: the memo reader. The tray launcher's memo polling and the board's memo list start it
// with "/WAKE=1 /MEMOFILE=<memo file>", one reader per memo; it runs in its program folder.
#include <memory>

#include "client/memo/frmMemo.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/ui/program.h"
#include "platform/ui/services.h"

int main(int argc, char** argv) {
    os::InitAppPath(argv[0]);
    // Relative paths of Path.ini are taken from the program folder, as the board takes them.
    os::EnterAppFolder();
    std::unique_ptr<memoreader::frmMemo> form;
    return ui::RunMain(argc, argv, [&] {
        form = std::make_unique<memoreader::frmMemo>(os::AppPath(), os::ProgramCommandLine(argc, argv));
        form->Show();
    });
}
