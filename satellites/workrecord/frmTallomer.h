#pragma once
// The work-record viewer's window frmTallomer ("Tallomer"): a roster month (the odd one first) and
// a day of it, and who worked that day from when to when. It opens on yesterday and reads the seat
// and timesheet files afresh at every choice; it writes nothing.
#include "platform/ui/ui.h"
#include "satellites/workrecord/WorkRecord.h"
#include "shared/client/AKidouPack.h"

namespace workrecord {

class frmTallomer : public ui::Form {
public:
    explicit frmTallomer(client::AKidouPack& pack);

    ui::ControlArray<ui::Label> Text1{this, "Text1"};   // 0 選択月, 1 選択日, 2 the hint
    ui::ComboBox TUKILIST{this, "TUKILIST"};
    ui::ComboBox HILIST{this, "HILIST"};
    ui::ListBox NAMELIST{this, "NAMELIST"};
    ui::CommandButton ENDBTN{this, "ENDBTN"};

private:
    void Form_Load();
    void TUKILIST_Click();
    void HILIST_Click();
    void ENDBTN_Click();
    // The day list of the roster month chosen in TUKILIST, keeping the day's position (the last
    // day when the month is shorter).
    void DayListRemake();
    void ShowDays(const DayList& days);
    void RecordListShow();

    client::AKidouPack& pack_;
    AreaList areas_;
};

}  // namespace workrecord
