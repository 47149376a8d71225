#pragma once
// スケジュールグループ作成: creates, changes and deletes the schedule groups (Group_<name>.ini in the
// server folder) that the outside schedule program reads. Every save writes its file at once; the
// editor changes nothing of the settings record.
#include <string>

#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

class frmScGroup : public ui::Form {
public:
    explicit frmScGroup(AdminSession& session);

    // 1. the group: a new name, or one of the existing groups.
    ui::Frame Frame1{this, "Frame1"};
    ui::Label lblNewName{&Frame1, "lblNewName"};
    ui::TextBox txtNewName{&Frame1, "txtNewName"};
    ui::CommandButton cmdSave2{&Frame1, "cmdSave2"};      // 新規保存する
    ui::Label lblCngName{&Frame1, "lblCngName"};
    ui::ComboBox cboCngName{&Frame1, "cboCngName"};
    ui::CommandButton cmdSave1{&Frame1, "cmdSave1"};      // 更新して保存する
    ui::CommandButton cmdGroupDel{&Frame1, "cmdGroupDel"};
    ui::ListBox lstCngName{&Frame1, "lstCngName"};        // hidden: the group files found
    // 2. the members.
    ui::Frame Frame2{this, "Frame2"};
    ui::Label lblName{&Frame2, "lblName"};
    ui::ListBox lstName{&Frame2, "lstName"};              // the registered persons
    ui::CommandButton cmdAdd{&Frame2, "cmdAdd"};
    ui::Label lblFile{&Frame2, "lblFile"};
    ui::ListBox lstFile{&Frame2, "lstFile"};              // the group's members
    ui::CommandButton cmdUp{&Frame2, "cmdUp"};
    ui::CommandButton cmdDown{&Frame2, "cmdDown"};
    ui::CommandButton cmdDel{&Frame2, "cmdDel"};
    ui::CommandButton cmdClr{&Frame2, "cmdClr"};

    ui::CommandButton cmdEnd{this, "cmdEnd"};
    ui::CommandButton cmdHelp{this, "cmdHelp"};

    // The existing groups into cboCngName; the registered persons into lstName.
    void GroupListShow();
    void subNameRead();

private:
    void Form_Load();
    void cboCngName_Click();
    void cmdAdd_Click();
    void cmdDel_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdSave2_Click();
    void cmdSave1_Click();
    void cmdGroupDel_Click();
    void cmdHelp_Click();

    // Swaps the selected member with the one `step` places away, which then is selected.
    void MoveMember(int step);
    // Writes a group's file with the members; false (after the message) when that failed.
    [[nodiscard]] bool SaveGroup(const std::string& name);

    AdminSession& session_;
};

}  // namespace admin
