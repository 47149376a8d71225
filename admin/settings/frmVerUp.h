#pragma once
// The forced version-up window: explains the command, asks, runs ForceVersionUp (VersionUp.h) and
// reports its outcome.
#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

class frmVerUp : public ui::Form {
public:
    // Takes the icon and position of its owner, or of the main window when shown without one.
    explicit frmVerUp(AdminSession& session);

    ui::Label lblTitle{this, "lblTitle"};
    ui::CommandButton cmdUp{this, "cmdUp"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};
    ui::CommandButton cmdHelp{this, "cmdHelp"};

private:
    void Form_Load();
    void cmdUp_Click();
    void cmdEnd_Click();
    void cmdHelp_Click();

    AdminSession& session_;
};

}  // namespace admin
