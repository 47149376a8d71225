/*
 * Lists the entries it is given with the first one chosen. On コピー it records the chosen row as a
 * pattern number, which the caller reads after the modal dialog closes.
 */
#include "admin/roster/frmKinmuCopy.h"

#include "shared/helpers/ui/dialogs.h"

namespace admin {

frmKinmuCopy::frmKinmuCopy(const std::vector<std::string>& entries) : ui::Form("frmKinmuCopy") {
    helpers::SetUpFixedDialog(*this, "勤務データコピー", ui::vbStartUpOwner, 4200, 4680);
    Frame1.Caption("コピー元を選択して「コピー」を選択します");
    Frame1.Move(120, 120, 3840, 3420);
    List1.FontName("ＭＳ ゴシック");
    List1.Move(120, 300, 3600, 3000);
    for (const std::string& e : entries) List1.AddItem(e);
    if (List1.ListCount() > 0) List1.ListIndex(0);
    helpers::PlaceButtons(390, {
        {cmdCopy, "コピー", 960, 3720, 1320},
        {cmdCancel, "取消", 2400, 3720, 1320},
    });

    cmdCopy.Click = [this] {
        // Row 0 is pattern 1, so the number is the index plus one.
        if (List1.ListIndex() >= 0) Chosen = List1.ListIndex() + 1;
        ui::Unload(*this);
    };
    cmdCancel.Click = [this] { ui::Unload(*this); };
}

}  // namespace admin
