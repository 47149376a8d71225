/*
 * Builds the report progress dialog and, once it loads, centres it over the window passed in and
 * makes that window its owner. Positioning waits for Load because both windows must have their
 * sizes by then.
 */
#include "satellites/group/frmPrint.h"

#include "shared/helpers/ui/windows.h"

namespace gantrel {

frmPrint::frmPrint(ui::Form& frmGrp) : ui::Form("frmPrint"), frmGrp_(frmGrp) {
    Caption("Gantrel");
    BorderStyle(ui::vbFixedDialog);
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    ShowInTaskbar(false);
    Move(0, 0, 5100, 1860);
    FontName("ＭＳ ゴシック");
    FontSize(9);

    Frame1.Move(120, 60, 4740, 1260);
    L1.FontName("ＭＳ ゴシック");
    L1.FontSize(12);
    L1.FontBold(true);
    L1.Alignment(ui::vbCenter);
    L1.Move(120, 240, 4500, 330);
    Picture1.BackColor(ui::vbWhite);
    Picture1.Move(120, 660, 4500, 420);

    Load = [this] { Form_Load(); };
}

void frmPrint::Form_Load() {
    // Centring example: an owner 6000 twips high at top 1000 gives (6000 − 1860) / 2 + 1000 =
    // 3070.
    Top((frmGrp_.Height() - Height()) / 2 + frmGrp_.Top());
    Left((frmGrp_.Width() - Width()) / 2 + frmGrp_.Left());
    helpers::OyaWindowSet(frmGrp_, *this);
}

}  // namespace gantrel
