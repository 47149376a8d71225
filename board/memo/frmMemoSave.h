#pragma once
// The naming window of a memo template: the composer's 雛形保存 asks here under which name the
// memo box's text is kept in a slot, or whether the slot's template is deleted.
#include <string>
#include <string_view>

#include "platform/ui/ui.h"

namespace board {

class frmMemoSave : public ui::Form {
public:
    // proposedName: the slot's template name, empty for an empty slot.
    explicit frmMemoSave(std::string proposedName);

    ui::TextBox txtName{this, "txtName"};
    ui::CommandButton cmdDel{this, "cmdDel"};
    ui::CommandButton cmdOk{this, "cmdOk"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};

    // What the window hands back once closed: the name typed (as typed), MemoTemplateDeleteName
    // for 削除, or the empty text when the user cancelled (ｷｬﾝｾﾙ, Esc or the close box).
    std::string SaveName;

private:
    void Form_Load();
    void txtName_GotFocus();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdDel_Click();

    std::string proposed_;
};

}  // namespace board
