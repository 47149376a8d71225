#include "admin/frmPassword.h"

#include "admin/AdminHelpers.h"
#include "admin/StartUp.h"
#include "platform/text/strings.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/helpers/ui/windows.h"

namespace admin {

frmPassword::frmPassword(AdminSession& session) : ui::Form("frmPassword"), session_(session) {
    helpers::SetUpFixedDialog(*this, "パスワード", ui::vbStartUpScreen, 3600, 1500);

    // The password is never shown: every character typed appears as "*".
    txtPassword.MaxLength(static_cast<int>(PasswordFieldLength));
    txtPassword.PasswordChar("*");
    txtPassword.Move(240, 180, 3000, 330);
    txtPassword.TabIndex(0);
    cmdOK.Caption("OK");
    cmdOK.Default(true);
    cmdOK.Move(480, 660, 1200, 390);
    cmdOK.TabIndex(1);
    cmdCancel.Caption("ｷｬﾝｾﾙ");
    cmdCancel.Cancel(true);
    cmdCancel.Move(1860, 660, 1200, 390);
    cmdCancel.TabIndex(2);

    Load = [this] { Form_Load(); };
    txtPassword.GotFocus = [this] { txtPassword_GotFocus(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmPassword::Form_Load() { helpers::SetTopMost(*this, 0); }

void frmPassword::txtPassword_GotFocus() {
    txtPassword.SelStart(0);
    txtPassword.SelLength(txtPassword.length());
}

void frmPassword::cmdOK_Click() {
    const std::string typed = text::Trim(txtPassword.Text());
    const std::string stored = text::Trim(session_.store.record.AdminPassword.get());
    // The second password counts only when one is configured: an empty one accepts nothing.
    const bool second = !session_.SecondAdminPassword.empty() && typed == session_.SecondAdminPassword;
    if (second || (!stored.empty() && typed == stored)) {
        session_.PasswordAccepted = true;
        ui::Unload(*this);
        return;
    }
    ui::MsgBox("パスワードが違います", ui::vbOKOnly | ui::vbExclamation, "パスワード エラー");
    txtPassword.SetFocus();
    txtPassword_GotFocus();
}

void frmPassword::cmdCancel_Click() { ui::Unload(*this); }

}  // namespace admin
