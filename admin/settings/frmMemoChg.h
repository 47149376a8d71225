#pragma once
// メモ機能設定: the memo function on or off, and how many minutes the clients wait between two
// looks for new memos.
#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

class frmMemoChg : public ui::Form {
public:
    explicit frmMemoChg(AdminSession& session);

    ui::Label lblNote{this, "lblNote"};
    ui::CheckBox chkIMEMOTIMER{this, "chkIMEMOTIMER"};        // FeatureFlag[2]
    ui::Frame Frame1{this, "Frame1"};                          // the polling interval
    ui::TextBox txtIMEMOTIMER{&Frame1, "txtIMEMOTIMER"};      // FeatureFlag[11], 1 to 99 minutes
    ui::Label lblUnit{&Frame1, "lblUnit"};
    ui::Label lblInterval1{&Frame1, "lblInterval1"};
    ui::Label lblInterval2{&Frame1, "lblInterval2"};

    ui::CommandButton cmdSave{this, "cmdSave"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};
    ui::CommandButton cmdHelp{this, "cmdHelp"};

    void MemoChgShow();
    void MemoChgSet();

private:
    void Form_Load();
    void txtIMEMOTIMER_KeyPress(int& keyAscii);
    void cmdSave_Click();

    AdminSession& session_;
};

}  // namespace admin
