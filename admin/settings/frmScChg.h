#pragma once
// スケジュール機能設定: the schedule function on or off, and the working hours the schedule
// program proposes for long schedules; it opens the schedule group editor.
#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

class frmScChg : public ui::Form {
public:
    explicit frmScChg(AdminSession& session);

    ui::Label lblNote1{this, "lblNote1"};
    ui::Label lblNote2{this, "lblNote2"};
    ui::CheckBox chkSc{this, "chkSc"};                 // FeatureFlag[3]
    ui::Label lblHours{this, "lblHours"};
    ui::Label lblStart{this, "lblStart"};
    ui::TextBox txtStart{this, "txtStart"};            // ScheduleStart
    ui::Label lblEnd{this, "lblEnd"};
    ui::TextBox txtEnd{this, "txtEnd"};                // ScheduleEnd
    ui::Label lblTimeForm{this, "lblTimeForm"};
    ui::CommandButton cmdGroupMake{this, "cmdGroupMake"};

    ui::CommandButton cmdSave{this, "cmdSave"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};
    ui::CommandButton cmdHelp{this, "cmdHelp"};

    void ScChgShow();
    void ScChgSet();

private:
    void Form_Load();
    void cmdSave_Click();
    void cmdGroupMake_Click();

    AdminSession& session_;
};

}  // namespace admin
