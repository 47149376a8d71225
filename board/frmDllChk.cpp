/*
 * Shows the library check report in a fixed dialog with a read-only, scrolling text box. The
 * report is built from the present_ callback only when the dialog loads, not when it is
 * constructed, and OK unloads the dialog.
 */
#include "board/frmDllChk.h"

#include <utility>

#include "board/EnvironmentCheck.h"
#include "shared/helpers/ui/dialogs.h"

namespace board {

frmDllChk::frmDllChk(std::function<bool(std::string_view fileName)> present)
    : ui::Form("frmDllChk"), present_(std::move(present)) {
    helpers::SetUpFixedDialog(*this, "ＤＬＬチェック", ui::vbStartUpOwner, 5055, 5235);
    Text1.MultiLine(true);
    Text1.ScrollBars(ui::vbVertical);
    Text1.Locked(true);
    Text1.Move(0, 0, 5055, 4695);
    cmdOK.Caption("OK");
    cmdOK.Default(true);
    cmdOK.Move(3840, 4740, 1095, 375);

    Load = [this] { Form_Load(); };
    cmdOK.Click = [this] { ui::Unload(*this); };
}

void frmDllChk::Form_Load() { Text1.Text(LibraryCheckText(present_)); }

}  // namespace board
