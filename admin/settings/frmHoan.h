#pragma once
// Warvel設定: the six security-duty lists of the board, each in use or not, with its title, how the
// person on duty is entered (chosen from the registered names or typed) and how the person chooser
// is ordered.
#include <array>

#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

inline constexpr int DutyListCount = 6;

class frmHoan : public ui::Form {
public:
    explicit frmHoan(AdminSession& session);

    // One frame per list k = 1 to 6 (Frame1(k - 1)).
    ui::ControlArray<ui::Frame> Frame1{this, "Frame1"};
    // In use, by the index of the flag it stands for: 5, 7, 19 (lists 1 to 3), 26, 27, 28 (4 to 6).
    ui::ControlArray<ui::CheckBox> chkHoan1{this, "chkHoan1"};
    ui::ControlArray<ui::Label> lblHoan{this, "lblHoan"};       // "Warvel１名称" ...
    ui::ControlArray<ui::TextBox> txtHoan{this, "txtHoan"};     // titles, list k at k - 1
    // Entry type of list k: 0 選択タイプ, 1 入力タイプ.
    ui::ControlArray<ui::OptionButton> optHoan1{this, "optHoan1"};
    ui::ControlArray<ui::OptionButton> optHoan2{this, "optHoan2"};
    ui::ControlArray<ui::OptionButton> optHoan3{this, "optHoan3"};
    ui::ControlArray<ui::OptionButton> optHoan4{this, "optHoan4"};
    ui::ControlArray<ui::OptionButton> optHoan5{this, "optHoan5"};
    ui::ControlArray<ui::OptionButton> optHoan6{this, "optHoan6"};
    ui::ControlArray<ui::CheckBox> chkKin{this, "chkKin"};      // chooser ordered by planned end

    ui::CommandButton cmdOk{this, "cmdOk"};          // 保存
    ui::CommandButton cmdCancel{this, "cmdCancel"};  // 取消
    ui::CommandButton cmdEnd{this, "cmdEnd"};        // 終了
    ui::CommandButton cmdHelp{this, "cmdHelp"};      // ？

    // The in-use box and the type buttons of list k (1 to 6).
    ui::CheckBox& InUseBox(int k);
    ui::ControlArray<ui::OptionButton>& TypeButtons(int k);

    // Fills the six panels from the record.
    void HoanShow();

private:
    void Form_Load();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdEnd_Click();
    void cmdHelp_Click();

    AdminSession& session_;
};

}  // namespace admin
