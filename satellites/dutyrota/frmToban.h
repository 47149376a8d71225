#pragma once
// The rota editor's window frmToban: one roster month at a time as 42 day buttons (six rows of
// seven, Sunday first), the current and the next roster month in cboMonth, 保存 and 終了. A click on
// a day opens the chooser for it; closing with unsaved changes asks whether to save them.
#include <array>

#include "platform/ui/ui.h"
#include "satellites/dutyrota/RotaSession.h"
#include "satellites/dutyrota/frmSelect.h"
#include "shared/records/roster.h"

namespace dutyrota {

class frmToban : public ui::Form {
public:
    explicit frmToban(RotaSession& session);

    ui::Label Label1{this, "Label1"};                        // the weekdays above the buttons
    ui::ControlArray<ui::CommandButton> cmdHi{this, "cmdHi"};   // 0 .. 41
    ui::Label Label2{this, "Label2"};
    ui::ComboBox cboMonth{this, "cboMonth"};
    ui::CommandButton cmdSave{this, "cmdSave"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};

    // RotaMonth(0) the current, RotaMonth(1) the next roster month.
    std::array<records::ToubanRecord, 2> RotaMonth{};
    bool RotaChanged = false;

private:
    void Form_Load();
    void Form_Unload(int& cancel);
    void cboMonth_Click();
    void cmdHi_Click(int index);
    void cmdSave_Click();
    void cmdCancel_Click();
    void RotaShow(int i);
    // Writes both months; a failure shows the write-failure message and leaves RotaChanged set.
    [[nodiscard]] bool RotaWrite();

    RotaSession& session_;
    ui::FormRef<frmSelect> select_;
};

}  // namespace dutyrota
