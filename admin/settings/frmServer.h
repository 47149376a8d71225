#pragma once
// サーバ切替設定: the list of up to ten other servers (a display name and the full path of the
// server folder each) that the board's server switch offers.
#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

inline constexpr int ServerCount = 10;

class frmServer : public ui::Form {
public:
    explicit frmServer(AdminSession& session);

    ui::Label lblTitle1{this, "lblTitle1"};
    ui::Label lblTitle2{this, "lblTitle2"};
    ui::Label lblName{this, "lblName"};          // "サーバ日本語名称"
    ui::Label lblPath{this, "lblPath"};          // "サーバのフルパス"
    ui::Label lblNameExample{this, "lblNameExample"};
    ui::Label lblPathExample{this, "lblPathExample"};
    ui::ControlArray<ui::TextBox> txtName{this, "txtName"};   // ServerName[i]
    ui::ControlArray<ui::TextBox> txtPath{this, "txtPath"};   // ServerPath[i]

    ui::CommandButton cmdSave{this, "cmdSave"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};
    ui::CommandButton cmdHelp{this, "cmdHelp"};

    // Every row from the record, and back.
    void ServerShow();
    void ServerSet();

private:
    void Form_Load();
    void cmdSave_Click();

    AdminSession& session_;
};

}  // namespace admin
