/*
 * Lists the groups built by GroupItems, keeping each item's index in ItemData and preselecting the
 * groups already flagged. items_ holds that list from load to OK in list order, so row i of List1
 * matches items_[i]. OK copies the selections back, and ApplyGroupItems writes them into the
 * caller's flags.
 */
#include "board/messages/frmSend3.h"

#include "board/DialogParts.h"
#include "shared/helpers/ui/dialogs.h"

namespace board {

frmSend3::frmSend3(const records::AlldataRecord& settings, GroupSendFlags& flags, double left, double top)
    : ui::Form("frmSend3"), settings_(settings), flags_(flags), left_(left), top_(top) {
    Caption("グループ選択");
    BorderStyle(ui::vbFixedSingle);
    MinButton(false);
    MaxButton(false);
    StartUpPosition(ui::vbStartUpManual);
    List1.MultiSelect(ui::vbMultiSelectExtended);
    List1.FontSize(11.25);
    List1.Move(120, 120, 1935, 3210);
    Label1.BackStyle(ui::vbTransparent);
    Label1.Move(2160, 240, 2415, 1815);
    helpers::PlaceButtons(375, {{cmdOk, "OK", 2280, 2880, 1095}, {cmdCancel, "Cancel", 3480, 2880, 1095}});
    SetInnerSize(*this, 4725, 3420);

    Load = [this] { Form_Load(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmSend3::Form_Load() {
    // Opens at the message window's top-left corner rather than centred.
    Move(left_, top_);
    Label1.Caption(GroupChoiceHint());
    List1.Clear();
    items_ = GroupItems(settings_, flags_);
    for (const GroupItem& item : items_) {
        List1.AddItem(item.text);
        List1.ItemData(List1.NewIndex(), item.index);
        if (item.selected) List1.Selected(List1.NewIndex(), true);
    }
}

void frmSend3::cmdOk_Click() {
    // Relies on List1 holding exactly items_ in order; at() throws if the list held more rows.
    for (int i = 0; i < List1.ListCount(); ++i) items_.at(static_cast<std::size_t>(i)).selected = List1.Selected(i);
    ApplyGroupItems(flags_, items_);
    ui::Unload(*this);
}

// flags_ is untouched, so the previous choice stands.
void frmSend3::cmdCancel_Click() { ui::Unload(*this); }

}  // namespace board
