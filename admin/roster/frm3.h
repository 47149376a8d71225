#pragma once
// 勤務表タイムシート設定: the 20 work items (name and code) that new timesheets take over and the 48
// roster group names by which timesheets are summed up, edited in the settings record in memory.
// Group names are typed up to 4 Shift-JIS bytes, the width of the seat's and the yearly records'
// group fields, so that every stored group can match a person's.
#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

inline constexpr int WorkItemCount = 20;
inline constexpr int RosterGroupCount = 48;   // the last one is always "HOKA"

class frm3 : public ui::Form {
public:
    explicit frm3(AdminSession& session);

    ui::ControlArray<ui::Label> lblHead{this, "lblHead"};
    ui::ControlArray<ui::TextBox> TIM{this, "TIM"};   // 0-9 indirect, 10-19 direct work items
    ui::ControlArray<ui::TextBox> COD{this, "COD"};
    ui::Label lblGrp{this, "lblGrp"};                 // グループ
    ui::ControlArray<ui::TextBox> GRP{this, "GRP"};
    ui::CommandButton SETBTN{this, "SETBTN"};         // 保存
    ui::CommandButton NGBTN{this, "NGBTN"};           // 取消
    ui::CommandButton ENDBTN{this, "ENDBTN"};         // 終了
    ui::CommandButton cmdHelp{this, "cmdHelp"};       // ？

private:
    void LoadControls();
    void SETBTN_Click();
    void GRP_Change(int index);

    bool loading_ = false;
    AdminSession& session_;
};

}  // namespace admin
