#pragma once
// 連絡事項設定: the side of the board's main window the notice window docks on, and its size, chosen
// by example. The dialog stands for the board's main window; the notice window itself (frmWeb) is
// shown beside it with the notice page, and the administrator sizes it there. Modeless: the main
// window writes the record when it is next activated after a 保存.
#include "admin/AdminSession.h"
#include "admin/settings/frmWeb.h"
#include "platform/ui/ui.h"

namespace admin {

class frmWebMain : public ui::Form {
public:
    explicit frmWebMain(AdminSession& session);

    ui::Label lblNote1{this, "lblNote1"};
    ui::Label lblNote2{this, "lblNote2"};
    ui::Label lblNote3{this, "lblNote3"};
    ui::Label lblNote4{this, "lblNote4"};
    ui::Frame Frame1{this, "Frame1"};
    ui::ControlArray<ui::OptionButton> optIti{&Frame1, "optIti"};   // the side: 0 right ... 3 bottom
    ui::ControlArray<ui::Label> lblIti{&Frame1, "lblIti"};           // what the board fits by itself
    ui::Timer Timer1{this, "Timer1"};                                 // (re)opens the preview

    ui::CommandButton cmdSave{this, "cmdSave"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};
    ui::CommandButton cmdHelp{this, "cmdHelp"};

    // Selects the option of the stored side.
    void WebMainShow();
    // The preview while it is open; nullptr otherwise.
    frmWeb* Preview();

private:
    void Form_Load();
    void Form_Unload(int& cancel);
    void Timer1_Timer();
    void cmdSave_Click();
    void cmdCancel_Click();
    // Closes the preview without closing the dialog.
    void ClosePreview();

    AdminSession& session_;
    // Set while the dialog closes the preview itself; cleared by the preview as it closes.
    bool WebClosing = false;
    ui::FormRef<frmWeb> web_;
};

}  // namespace admin
