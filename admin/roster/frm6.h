#pragma once
// 年間データ編集: one calendar month of the yearly data Nendata.tmp exported to nendataMM月.csv,
// which can be edited in a spreadsheet, and imported back.
#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

class frm6 : public ui::Form {
public:
    explicit frm6(AdminSession& session);

    ui::Label lblHead{this, "lblHead"};
    ui::Frame Frame1{this, "Frame1"};               // エクスポート
    ui::Label lblInput{&Frame1, "lblInput"};
    ui::ComboBox lstInput{&Frame1, "lstInput"};     // the month to export
    ui::CommandButton cmdHozon{&Frame1, "cmdHozon"};
    ui::Frame Frame2{this, "Frame2"};               // インポート
    ui::Label lblOutput{&Frame2, "lblOutput"};
    ui::ComboBox lstOutput{&Frame2, "lstOutput"};   // the month to import
    ui::CommandButton cmdFuku{&Frame2, "cmdFuku"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};
    ui::CommandButton cmdHelp{this, "cmdHelp"};

private:
    void cmdHozon_Click();
    void cmdFuku_Click();

    AdminSession& session_;
};

}  // namespace admin
