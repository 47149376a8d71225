#pragma once
// The loan window frmKanri ("Lendrick"): the 100 places of Kanri.tmp in a list, the borrow and
// return of a place with its planned return, and the register's name. Two programs run it: the
// administrator program, where it names the register and its items (administrator mode), and the
// loan-item register, where users borrow and return items (user mode). This class holds the
// controls and what both modes run unchanged: the borrow and return with the date check, 更新,
// 終了, the closing timer and the register-name box. Each mode derives from it and gives its load,
// its list builder, its row click, its help and its 保存.
#include <array>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace loans {

class frmKanri : public ui::Form {
public:
    frmKanri();
    ~frmKanri() override;

    // The loan-item file the window works on, set by the program before the window is shown.
    std::string KanriPath;

    ui::Label lblKanri{this, "lblKanri"};
    ui::TextBox txtKanri{this, "txtKanri"};          // the register's name
    ui::Label lblHead{this, "lblHead"};              // the list's header
    ui::ListBox lstKanri{this, "lstKanri"};
    // The planned return's frame, before the labels, some of which lie in it.
    ui::Frame frmHen{this, "frmHen"};                // "返却予定日時"
    // 0 "時　　 分", 1 "設備名称", 2 "使用者名", 3 "月　　 日", 4 "年", 5 "備考"
    ui::ControlArray<ui::Label> lblTitle{this, "lblTitle"};
    ui::TextBox txtSetubi{this, "txtSetubi"};        // item name
    ui::TextBox txtSiyousya{this, "txtSiyousya"};    // borrower
    ui::TextBox txtBikou{this, "txtBikou"};          // note
    ui::ControlArray<ui::ComboBox> Combo1{&frmHen, "Combo1"};   // year, month, day, hour, minute
    ui::ControlArray<ui::CommandButton> cmdSave{this, "cmdSave"};   // 0 借用, 1 返却
    ui::CommandButton cmdSetubi{this, "cmdSetubi"};  // 保存 (administrator)
    ui::CommandButton cmdModi{this, "cmdModi"};      // 更新
    ui::CommandButton cmdEnd{this, "cmdEnd"};        // 終了
    ui::CommandButton cmdHelp{this, "cmdHelp"};      // ？
    ui::Timer tmrEnd{this, "tmrEnd"};                // closes the window when it fires

protected:
    // ---- what each mode gives ----
    virtual void Form_Load() = 0;
    // Rebuilds the list from KanriPath.
    virtual void KanriListShow() = 0;
    virtual void lstKanri_Click() = 0;
    virtual void cmdHelp_Click() {}
    virtual void cmdSetubi_Click() {}

    // ---- shared by both modes ----
    // Widens the half-width characters of the item, borrower and note boxes.
    void KanriTextWiden();
    // The list shown again from `rows`, keeping the selected row (its click runs again).
    void ShowLoanRows(const std::vector<std::string>& rows);

private:
    void cmdSave_Click(int index);
    void cmdModi_Click();
    void cmdEnd_Click();
    void tmrEnd_Timer();
    void txtKanri_Change();
    void txtKanri_GotFocus();
};

}  // namespace loans
