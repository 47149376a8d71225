#pragma once
// The list view: takes the board window's place and lists the persons of the seat file with name,
// group, extension and status text, filtered by status, group and a search text, with the head
// count of every status beside its filter. メイン表示 hands back to the board window; 終 了 and
// the close box end the program, and the next start opens the list view again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardSession.h"
#include "board/chart/PersonList.h"
#include "platform/ui/array.h"
#include "platform/ui/ui.h"
#include "shared/client/PersonalSettings.h"

namespace board {

class frmList : public ui::Form {
public:
    // The list view reads the settings record, the status labels, the ServerFolder, the list-view
    // settings and ListViewMode (its first filter) from the session. The window must outlive the
    // board window it replaces.
    explicit frmList(BoardSession& session);

    // SwitchToListView's show: takes the board window's icon and box (the box is where the list
    // view opens when none was stored), then shows the list view modeless.
    void ShowInPlaceOf(const ui::Form& board);

    ui::Label Label1{this, "Label1"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::CommandButton cmdGrep{this, "cmdGrep"};
    ui::ControlArray<ui::Shape> Shape1{this, "Shape1"};
    ui::Label Label3{this, "Label3"};
    ui::ListBox List1{this, "List1"};
    ui::Frame Frame2{this, "Frame2"};
    ui::Frame Frame1{&Frame2, "Frame1"};
    // kmok(10) 全て, kmok(0) to kmok(9) the statuses by StatusIndex, kmok(11) 未設定.
    ui::ControlArray<ui::OptionButton> kmok{&Frame1, "kmok"};
    // The head counts: index status code - 1, 10 everybody, 11 unset.
    ui::ControlArray<ui::Label> lblNinzuu{&Frame2, "lblNinzuu"};
    ui::ComboBox Grplist{this, "Grplist"};
    ui::CheckBox chkType1{this, "chkType1"};
    ui::CommandButton cmdNew{this, "cmdNew"};
    ui::CommandButton cmdMain{this, "cmdMain"};
    ui::CommandButton cmdEnd{this, "cmdEnd"};

    // The status filter the options choose: the first option set, kmok(0) when none is.
    StatusFilter ChosenFilter() const;
    // The head-count label beside option `index` of kmok.
    static int CountLabelOf(int optionIndex);

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload(int& Cancel);
    void RefreshPersonList();
    void FillGroupList();
    void cmdGrep_Click();
    void cmdMain_Click();
    void cmdEnd_Click();
    void List1_DblClick();

    BoardSession& session_;
    bool returning_ = false;          // メイン表示 was pressed: the board writes the settings
    bool loading_ = false;            // the load's own settings do not refill; its last step does
    std::vector<std::string> statusTexts_;   // by List1's ItemData
    std::string boardIcon_;
    std::optional<client::WindowBox> boardBox_;
};

}  // namespace board
