#pragma once
// The password dialog of the start-up: asked for when the settings record carries a program
// password.
#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

class frmPassword : public ui::Form {
public:
    explicit frmPassword(AdminSession& session);

    ui::TextBox txtPassword{this, "txtPassword"};
    ui::CommandButton cmdOK{this, "cmdOK"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};

private:
    void Form_Load();
    void txtPassword_GotFocus();   // select all, so the next try overwrites
    void cmdOK_Click();
    void cmdCancel_Click();

    AdminSession& session_;
};

}  // namespace admin
