/*
 * Collects the name for a memo template slot. Load puts the slot's current name in the box and
 * clears SaveName. OK checks the typed name and hands it back. 削除 hands back
 * MemoTemplateDeleteName, and ｷｬﾝｾﾙ hands back the empty text. Every button ends by unloading the
 * window, and the caller then reads SaveName.
 */
#include "board/memo/frmMemoSave.h"

#include "board/memo/MemoTemplates.h"
#include "board/memo/frmMemo.h"
#include "shared/helpers/memofiles.h"
#include "shared/helpers/ui/dialogs.h"

namespace board {

frmMemoSave::frmMemoSave(std::string proposedName) : ui::Form("frmMemoSave"), proposed_(std::move(proposedName)) {
    helpers::SetUpFixedDialog(*this, "保存名称を入力して下さい", ui::vbStartUpOwner, 3945, 915);
    SetClientSize(*this, 3945, 915);
    SetWindowFont(*this, {"ＭＳ ゴシック", 9});

    txtName.Move(120, 120, 3735, 270);
    // Caps the typed name at 20 characters, which bounds the part of a template file name that the
    // name supplies.
    txtName.MaxLength(20);
    cmdDel.Caption("削除");
    cmdDel.ToolTipText("この雛形を削除します");
    cmdDel.Move(120, 480, 735, 375);
    cmdOk.Caption("OK");
    cmdOk.Default(true);
    cmdOk.Move(2040, 480, 855, 375);
    // Esc, like the close box, leaves the template as it is.
    cmdCancel.Caption("ｷｬﾝｾﾙ");
    cmdCancel.Cancel(true);
    cmdCancel.Move(3000, 480, 855, 375);

    Load = [this] { Form_Load(); };
    txtName.GotFocus = [this] { txtName_GotFocus(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdDel.Click = [this] { cmdDel_Click(); };
}

void frmMemoSave::Form_Load() {
    // Cleared at each load, so a reused window never hands back the name from an earlier use.
    SaveName.clear();
    txtName.Text(proposed_);
}

void frmMemoSave::txtName_GotFocus() {
    txtName.SelStart(0);
    // Selecting the whole text lets typing replace the proposed name at once.
    txtName.SelLength(txtName.length());
}

void frmMemoSave::cmdOk_Click() {
    // An empty box makes OK do nothing: the window stays open and SaveName stays empty.
    if (txtName.Text().empty()) return;
    // The name becomes part of a file name in the program folder.
    if (MemoTemplateNameRefused(txtName.Text())) {
        ui::MsgBox("保存名称に [ " + std::string(helpers::SubjectBadChars) + " ] は入れられません", ui::vbExclamation,
                   "入力エラー");
        txtName.SetFocus();
        // After the refusal the focus goes back with the whole text selected, so the user can
        // retype straight away.
        txtName_GotFocus();
        return;
    }
    SaveName = txtName.Text();
    ui::Unload(*this);
}

void frmMemoSave::cmdCancel_Click() {
    // The empty text is the cancel signal, which is why OK refuses an empty name.
    SaveName.clear();
    ui::Unload(*this);
}

void frmMemoSave::cmdDel_Click() {
    // The window unloads at once after setting the delete name; no confirmation is asked here.
    SaveName = std::string(MemoTemplateDeleteName);
    ui::Unload(*this);
}

}  // namespace board
