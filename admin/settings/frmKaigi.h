#pragma once
// 会議室予約設定画面: meeting-room booking on or off, and the names of up to seven meeting rooms,
// kept in 会議室名称.ini of the server folder for the outside schedule program.
#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

class frmKaigi : public ui::Form {
public:
    explicit frmKaigi(AdminSession& session);

    ui::CheckBox chkKaigi{this, "chkKaigi"};                  // FeatureFlag[4]
    ui::Frame Frame1{this, "Frame1"};
    ui::ControlArray<ui::Label> lblRoom{&Frame1, "lblRoom"};
    ui::ControlArray<ui::TextBox> txtName{&Frame1, "txtName"};   // rooms 1 to 7 at 0 to 6
    ui::Label lblNote{&Frame1, "lblNote"};

    ui::CommandButton cmdSave{this, "cmdSave"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};
    ui::CommandButton cmdHelp{this, "cmdHelp"};

    // The names from the file, the switch from the record; and back.
    void KaigiShow();
    void KaigiSet();

private:
    void cmdSave_Click();

    AdminSession& session_;
};

}  // namespace admin
