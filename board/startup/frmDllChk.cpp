/*
 * Shows the library check's report in a locked, scrolling text, built from the present function
 * given to the constructor; the OK button unloads the form.
 */
#include "board/startup/frmDllChk.h"

#include <algorithm>
#include <utility>

#include "board/startup/EnvironmentCheck.h"
#include "shared/helpers/ui/dialogs.h"

namespace board {

frmDllChk::frmDllChk(std::function<bool(std::string_view fileName)> present)
    : ui::Form("frmDllChk"), present_(std::move(present)) {
    helpers::SetUpFixedDialog(*this, "ＤＬＬチェック", ui::vbStartUpOwner, 5055, 5235);
    Text1.MultiLine(true);
    Text1.ScrollBars(ui::vbVertical);
    Text1.Locked(true);
    // The text fills the top of the window; the OK button stands under it at the right.
    const double buttonWidth = 1095, buttonHeight = 375, margin = 60;
    // The button sits 60 units above the bottom edge. The text ends 60 above the button and is
    // never taller than 4695.
    const double buttonTop = ScaleHeight() - buttonHeight - margin;
    Text1.Move(0, 0, ScaleWidth(), std::min(4695.0, buttonTop - margin));
    cmdOK.Caption("OK");
    cmdOK.Default(true);
    cmdOK.Move(ScaleWidth() - buttonWidth - margin, buttonTop, buttonWidth, buttonHeight);

    Load = [this] { Form_Load(); };
    cmdOK.Click = [this] { ui::Unload(*this); };
}

void frmDllChk::Form_Load() { Text1.Text(LibraryCheckText(present_)); }

}  // namespace board
