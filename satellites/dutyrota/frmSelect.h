#pragma once
// The person chooser frmSelect ("Warvel者選択"), shown modal by the rota editor for one day: the
// persons who may do security duty, a search box (or, where the rota allows it, a free name),
// 設定, クリア and 取消. Its answer goes back in the session's ChosenName: the chosen item or typed
// name, "" to clear the day, unchanged when cancelled.
#include <vector>
#include <string>

#include "platform/ui/ui.h"
#include "satellites/dutyrota/RotaSession.h"

namespace dutyrota {

class frmSelect : public ui::Form {
public:
    explicit frmSelect(RotaSession& session);

    ui::ControlArray<ui::Label> Label1{this, "Label1"};   // 1 the title, 0 the hint above txtGrep
    // The search box first: it has the focus when the window opens, so the user types at once.
    ui::TextBox txtGrep{this, "txtGrep"};
    ui::ListBox lstName{this, "lstName"};
    ui::CommandButton cmdSave{this, "cmdSave"};
    ui::CommandButton cmdClr{this, "cmdClr"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};

private:
    void Form_Load();
    void cmdSave_Click();
    void cmdClr_Click();
    void cmdCancel_Click();
    void lstName_Click();
    void txtGrep_GotFocus();
    void txtGrep_KeyUp(int keyCode);
    void SelectListMake();
    void NameSearch();
    bool FreeInput() const;

    RotaSession& session_;
    std::vector<std::string> items_;
};

}  // namespace dutyrota
