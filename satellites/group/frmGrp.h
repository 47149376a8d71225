#pragma once
// The group summary window: the yearly summaries of Nendata.tmp for one calendar month, one line
// per group (the group view) or per member of the chosen group (the member view), with the clear
// of a member's data, the group application and the two half-year reports.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/array.h"
#include "platform/ui/ui.h"
#include "satellites/group/GantrelSession.h"
#include "satellites/group/GroupViews.h"
#include "satellites/group/frmPrint.h"

namespace gantrel {

class frmGrp : public ui::Form {
public:
    explicit frmGrp(GantrelSession& session);

    ui::ControlArray<ui::Label> Label1{this, "Label1"};   // 0 グループ, 1 月選択, 2 and 3 the two lines of guidance
    ui::CommandButton GrpAll{this, "GrpAll"};             // 課内グループ単位: the group view
    ui::CommandButton Grpinn{this, "Grpinn"};             // グループ員単位: the member view
    ui::ComboBox Grplist{this, "Grplist"};                // the listed groups
    ui::ComboBox Tukilist{this, "Tukilist"};              // １月 .. １２月, item data 1 .. 12
    ui::ListBox TITLE{this, "TITLE"};                     // the column header
    ui::ListBox Main{this, "Main"};                       // the lines of the view
    ui::ListBox Sublist{this, "Sublist"};                 // hidden: the record number of each data line
    ui::CommandButton cmdKinmuKanri{this, "cmdKinmuKanri"};
    ui::CommandButton cmdKinmuJikan{this, "cmdKinmuJikan"};
    ui::CommandButton Delbtn{this, "Delbtn"};
    ui::CommandButton Sinbtn{this, "Sinbtn"};
    ui::CommandButton Endbtn{this, "Endbtn"};

    // 0 while the window loads (the views do nothing), 1 afterwards.
    std::int16_t LoadEnd = 0;
    // What the last view left: its lines (data lines + 2, or 0), its members and its totals.
    std::int16_t LineCnt = 0;
    std::int16_t MemberCnt = 0;
    GrpTotal GrpTotals{};

    // The chosen month (1 to 12); 0 while none is chosen.
    int ChosenMonth() const;
    // The progress window while a report is made (nullptr otherwise).
    frmPrint* PrintWindow() { return print_.loaded() ? &*print_ : nullptr; }

    // The views and the writes (also run by the buttons and lists).
    void GrpAllDisp();
    void GrpInnDisp();
    void NendataDel();
    void GrpSinsei();
    // A half-year report of the kind: the template, the question, the workbook made, filled and
    // opened.
    void ExcelHyouMake(std::string_view kind);

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void Endbtn_Click();
    void GrpAll_Click();
    void Grpinn_Click();
    void Tukilist_Click();
    void Grplist_Click();
    void Delbtn_Click();
    void Sinbtn_Click();
    void cmdKinmuKanri_Click();
    void cmdKinmuJikan_Click();

    void GrpListSet();
    void TotalClear();
    void TukiSet();
    // Shows a view's lines, or its read error and no lines.
    void ShowView(const ViewResult& view);
    // 申請 is offered for a group whose record is used, while the member view shown was read.
    bool ApplicationOffered() const;

    GantrelSession& session_;
    ui::FormRef<frmPrint> print_;
    // The member view on the screen was read: its totals and member count are the group's.
    bool memberViewRead_ = false;
};

}  // namespace gantrel
