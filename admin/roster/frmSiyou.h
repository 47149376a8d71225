#pragma once
// 使用者タイプ設定: for every seat whether the person's timesheet uses the duty patterns of roster
// type A (1 to 20) or type B (21 to 40), twenty seats a page, and the names of the two types.
// 保存 writes the whole settings record held in memory to Alldata.tmp at once.
#include <array>
#include <cstdint>
#include <string>

#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

inline constexpr int RosterSeatRows = 20;

class frmSiyou : public ui::Form {
public:
    explicit frmSiyou(AdminSession& session);

    ui::ControlArray<ui::Frame> fraType{this, "fraType"};      // タイプＡ, タイプＢ
    ui::ControlArray<ui::TextBox> txtType{this, "txtType"};    // the types' names
    ui::ControlArray<ui::Label> lblNote{this, "lblNote"};
    ui::ControlArray<ui::Label> Label1{this, "Label1"};        // seat name of row i
    ui::ControlArray<ui::Frame> fraRow{this, "fraRow"};        // holds row i's option pair
    ui::ControlArray<ui::OptionButton> optA{this, "optA"};
    ui::ControlArray<ui::OptionButton> optB{this, "optB"};
    ui::Label lblNo{this, "lblNo"};
    ui::HScrollBar scrNo{this, "scrNo"};
    ui::CommandButton cmdSave{this, "cmdSave"};   // 保存
    ui::CommandButton cmdEnd{this, "cmdEnd"};     // 終了
    ui::CommandButton cmdHelp{this, "cmdHelp"};   // ？

    // The first seat of the page shown (1 to 281).
    int RosterSeatPage() const { return page_; }
    // The working copy of seat s's type.
    std::int16_t WorkingType(int seat) const { return types_[static_cast<std::size_t>(seat)]; }

private:
    void Form_Load();
    void ShowPage();
    void StorePage();
    void scrNo_Change();
    void cmdSave_Click();

    std::array<std::int16_t, 301> types_{};
    std::array<std::string, 301> names_;
    int page_ = 1;
    AdminSession& session_;
};

}  // namespace admin
