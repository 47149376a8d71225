/*
 * A window listing the people of the seat file, filtered by status, group and a search text, with
 * a count per status. The constructor lays out every control in twips and wires the events.
 * Form_Load places the window from the stored personal settings or at the board window's place,
 * fills the status options and groups, and the option it checks last leads to the first fill.
 * RefreshPersonList builds a query from the controls, reads the list with ReadPersonList and keeps
 * each line's status text in statusTexts_, found through the item's ItemData so a double click can
 * copy it into the search box. On unload the box and group-order check go back to the personal
 * settings, and unless the window returns to the board, the program saves and ends.
 */
#include "board/chart/frmList.h"

#include <string>

#include "board/FormBox.h"
#include "board/chart/SeatChart.h"
#include "board/StatusTable.h"
#include "platform/core/clock.h"
#include "shared/client/PersonalSettings.h"
#include "shared/helpers/ui/windows.h"
#include "shared/presence/BoardDay.h"
#include "shared/programs/programs.h"
#include "shared/records/messages.h"
#include "shared/records/recordfiles.h"

namespace board {

namespace {

// The window's designed size in twips.
constexpr double DesignWidth = 7890, DesignHeight = 6705;
// Indices 10 and 11 follow the ten status options 0-9 in the kmok and lblNinzuu arrays.
constexpr int AllOption = 10, UnsetOption = 11;
constexpr ui::Color AllOptionColour = 0x00FF8080;
constexpr ui::Color HeaderBoxColour = 0x00FFFFC0;

// The options from the top of Frame1: 全て, the ten statuses, 未設定.
double OptionTop(int index) {
    if (index == AllOption) return 120;
    if (index == UnsetOption) return 2760;
    // Statuses stack 240 apart from 360, so index 9 sits at 2520, the unset option one step below
    // at 2760, and the all option one step above at 120.
    return 360 + 240.0 * index;
}

void SetFont(ui::Object& o, double size = 9) {
    o.FontName("ＭＳ ゴシック");
    o.FontSize(size);
}

}  // namespace

frmList::frmList(BoardSession& session) : ui::Form("frmList"), session_(session) {
    Caption(std::string(programs::BoardTitleMark) + "　リスト表示");
    BorderStyle(ui::vbSizable);
    MaxButton(false);
    SetFont(*this);
    // Keeps the current position and applies only the designed size.
    Move(Left(), Top(), DesignWidth, DesignHeight);

    Label1.Caption("検索文字列");
    Label1.Move(120, 240, 1035, 255);
    Combo1.Move(1200, 180, 2535, 330);
    Combo1.Text(AllTexts);
    Combo1.AddItem(AllTexts);
    Combo1.ToolTipText("検索する文字を入力します");
    cmdGrep.Caption("検索実行");
    cmdGrep.Move(3960, 240, 1215, 330);

    // The header boxes behind the columns: name, group, extension, status text.
    const double boxLefts[] = {240, 1320, 1770, 2280}, boxWidths[] = {1095, 465, 560, 3735};
    for (int i = 0; i < 4; ++i) {
        ui::Shape& box = Shape1.Add(i);
        box.Move(boxLefts[i], 720, boxWidths[i], 375);
        box.FillStyle(ui::vbFSSolid);
        box.FillColor(HeaderBoxColour);
        box.BorderColor(ui::vbButtonShadow);
    }
    Label3.BackStyle(ui::vbTransparent);
    Label3.Caption(PersonListHeader(false));
    Label3.Move(240, 840, 5655, 255);
    Label3.ZOrder(ui::vbBringToFront);

    // A sorted list moves items as they are added, which is why each line's status text is found
    // through ItemData rather than by position.
    List1.Sorted(true);
    List1.BackColor(ui::vbWhite);
    List1.ForeColor(ui::vbBlack);
    List1.MousePointer(ui::vbArrow);
    List1.Move(240, 1080, 5775, 5535);

    Frame2.Caption("在席状況");
    Frame2.Move(6120, 720, 1695, 3375);
    Frame1.BorderStyle(0);
    Frame1.Move(120, 240, 1035, 3015);
    for (int i : {AllOption, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, UnsetOption}) {
        ui::OptionButton& option = kmok.Add(i, &Frame1);
        option.Move(0, OptionTop(i), 1035, 255);
        // Count labels are keyed by CountLabelOf, not by option index, so status options and their
        // labels may use different keys.
        ui::Label& count = lblNinzuu.Add(CountLabelOf(i), &Frame2);
        count.Alignment(ui::vbRightJustify);
        count.AutoSize(true);
        // Each count sits at its option's height in Frame1 plus 30.
        count.Move(1200, Frame1.Top() + OptionTop(i) + 30, 255, 180);
    }
    kmok[AllOption].Caption("全て");
    kmok[AllOption].BackColor(AllOptionColour);
    kmok[UnsetOption].Caption("未設定");
    kmok[UnsetOption].BackColor(ui::vbWhite);

    Grplist.Style(ui::vbComboDropdownList);
    Grplist.ToolTipText("表示するグループを選択します");
    Grplist.Move(6120, 4200, 1695, 330);
    chkType1.Caption("グループ並び");
    chkType1.Move(6120, 4560, 1695, 240);
    cmdNew.Caption("更 新");
    cmdNew.ToolTipText("表示内容を更新します");
    cmdNew.Move(6120, 4800, 1695, 375);
    cmdMain.Caption("メイン表示");
    cmdMain.ToolTipText("メイン画面を表示します");
    cmdMain.Move(6120, 5280, 1695, 855);
    cmdEnd.Caption("終 了");
    cmdEnd.ToolTipText("リスト表示画面を消去します");
    cmdEnd.Move(6120, 6240, 1695, 375);
    cmdEnd.Cancel(true);

    // Every control gets the 9-point font first, then Combo1 and cmdGrep are raised to 9.75.
    for (ui::Control* c : controls()) SetFont(*c);
    SetFont(Combo1, 9.75);
    SetFont(cmdGrep, 9.75);

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Unload = [this](int& cancel) { Form_Unload(cancel); };
    // Every filter control, the option array included, refills the list on click.
    kmok.Click = [this](int) { RefreshPersonList(); };
    Grplist.Click = [this] { RefreshPersonList(); };
    chkType1.Click = [this] { RefreshPersonList(); };
    cmdNew.Click = [this] { RefreshPersonList(); };
    cmdGrep.Click = [this] { cmdGrep_Click(); };
    cmdMain.Click = [this] { cmdMain_Click(); };
    cmdEnd.Click = [this] { cmdEnd_Click(); };
    List1.DblClick = [this] { List1_DblClick(); };
}

int frmList::CountLabelOf(int optionIndex) {
    // Status options map to their status code minus one; the all and unset options keep 10 and 11.
    if (optionIndex >= 0 && optionIndex < 10) return StatusCodeOfIndex[static_cast<std::size_t>(optionIndex)] - 1;
    return optionIndex;
}

void frmList::ShowInPlaceOf(const ui::Form& board) {
    boardIcon_ = board.Icon();
    boardBox_ = FormBoxOf(board.rect());
    Show(ui::vbModeless);
}

StatusFilter frmList::ChosenFilter() const {
    // The first checked option in index order wins, statuses 0-9 before the all and unset options.
    for (int i = 0; i <= UnsetOption; ++i) {
        if (!kmok[i].Value()) continue;
        if (i == AllOption) return {StatusFilter::Kind::All, 0};
        if (i == UnsetOption) return {StatusFilter::Kind::Unset, 0};
        return {StatusFilter::Kind::Code, StatusCodeOfIndex[static_cast<std::size_t>(i)]};
    }
    // With no option checked, the first status code becomes the filter.
    return {StatusFilter::Kind::Code, StatusCodeOfIndex[0]};
}

void frmList::Form_Load() {
    // While loading_ is set, RefreshPersonList returns at once, so option events raised by the
    // setup below fill nothing.
    loading_ = true;
    if (!boardIcon_.empty()) Icon(boardIcon_);

    // The stored box; without one, the board window's top, left and height at the design width.
    const client::PersonalSettings& p = session_.personal;
    // A stored box counts when either side is non-zero; a side that is zero or negative falls back
    // to the designed size before PlaceStoredBox applies the minimums.
    if (p.LHEIGH != 0 || p.LWIDTH != 0) {
        const client::WindowBox designed = FormBoxOf({Left(), Top(), Width(), Height()});
        const client::WindowBox box = helpers::PlaceStoredBox(
            {p.LTOP, p.LLEFT, p.LHEIGH > 0 ? p.LHEIGH : designed.height, p.LWIDTH > 0 ? p.LWIDTH : designed.width},
            MinSideWindowBox, MinSideWindowBox);
        Move(box.left, box.top, box.width, box.height);
    } else if (boardBox_) {
        Move(boardBox_->left, boardBox_->top, Width(), boardBox_->height);
    }

    chkType1.Value(p.LTYPE1 == 1 ? ui::vbChecked : ui::vbUnchecked);
    // Cleared so an earlier return to the board does not keep a later close from ending the
    // program.
    returning_ = false;

    for (int i = 0; i < 10; ++i) {
        const std::string& label = session_.status.StatusLabel[static_cast<std::size_t>(i)];
        kmok[i].Caption(label);
        kmok[i].BackColor(static_cast<ui::Color>(session_.settings.StatusColour[static_cast<std::size_t>(i)]));
        // A status with an empty label hides both its option and its count label.
        kmok[i].Visible(!label.empty());
        lblNinzuu[CountLabelOf(i)].Visible(!label.empty());
    }

    FillGroupList();

    // The first filter: a status legend entry's index, or 全て.
    const int first = session_.ListViewMode >= 0 && session_.ListViewMode <= UnsetOption ? session_.ListViewMode
                                                                                        : AllOption;
    // loading_ is cleared only after every option is unset, so just the chosen option's Click can
    // fill the list.
    for (ui::OptionButton& option : kmok) option.Value(false);
    loading_ = false;
    kmok[first].Value(true);
}

void frmList::Form_Resize() {
    // A window too small for the list leaves its height as it is.
    const double listHeight = ScaleHeight() - List1.Top() - 10;
    if (listHeight >= 0) List1.Height(listHeight);
    // The buttons stack up from the list's bottom edge: cmdEnd aligned with it, cmdMain and cmdNew
    // above with gaps of 8.
    cmdEnd.Top(List1.Top() + List1.Height() - cmdEnd.Height());
    cmdMain.Top(cmdEnd.Top() - cmdMain.Height() - 8);
    cmdNew.Top(cmdMain.Top() - cmdNew.Height() - 8);
}

void frmList::Form_Unload(int&) {
    // -1 makes the next Form_Load start from the all option unless the mode is set again.
    session_.ListViewMode = -1;
    client::PersonalSettings& p = session_.personal;
    const client::WindowBox box = FormBoxOf(rect());
    p.LTOP = box.top;
    p.LLEFT = box.left;
    p.LHEIGH = box.height;
    p.LWIDTH = box.width;
    p.LTYPE1 = chkType1.Value() == ui::vbChecked ? 1 : 0;
    // Back to the board: the board writes these settings with its own later.
    if (returning_) return;
    p.GAMN = 1;
    static_cast<void>(session_.subKojinWrite(nullptr, nullptr));   // the board's own save: not reported
    // The program ends whatever subKojinWrite returned.
    ui::End();
}

void frmList::RefreshPersonList() {
    if (loading_) return;
    List1.Clear();
    // statusTexts_ restarts with the list so the indices stored in ItemData stay in step.
    statusTexts_.clear();

    PersonListQuery query;
    query.filter = ChosenFilter();
    query.groupChoice = Grplist.Text();
    query.search = Combo1.Text();
    query.groupFirst = chkType1.Value() == ui::vbChecked;
    query.boardDay = presence::BoardDay(core::Now());
    const PersonList list = ReadPersonList(session_.ServerFile(records::ZasekiFile), session_.settings, query);

    for (const PersonListLine& line : list.lines) {
        List1.AddItem(line.line);
        // The index into statusTexts_ travels with the item through the sorted insert.
        List1.ItemData(List1.NewIndex(), static_cast<std::int32_t>(statusTexts_.size()));
        statusTexts_.push_back(line.statusText);
    }
    // The header follows the order of the lines; a refill that lists nobody leaves it as it was.
    if (!list.lines.empty()) {
        Label3.Caption(PersonListHeader(query.groupFirst));
        Shape1[0].Left(query.groupFirst ? 690 : 240);
        Shape1[1].Left(query.groupFirst ? 240 : 1320);
    }
    // On an error the lines read stay listed, the counts keep their old captions and a message is
    // shown.
    if (list.error) {
        core::MsgBox(records::WriteFailureRequest(*list.error));
        return;
    }
    // counts[i] feeds the label keyed i, so status labels receive counts by their CountLabelOf
    // key.
    for (int i = 0; i <= UnsetOption; ++i)
        lblNinzuu[i].Caption(std::to_string(list.counts[static_cast<std::size_t>(i)]) + "人");
}

void frmList::FillGroupList() {
    Grplist.Clear();
    for (const std::string& group : GroupChoices(session_.settings)) Grplist.AddItem(group);
    // The first group is selected after every refill.
    Grplist.ListIndex(0);
}

void frmList::cmdGrep_Click() {
    const std::string search = Combo1.Text();
    bool known = false;
    // The text is compared exactly with every entry; a new, non-empty one is added, and the list
    // refreshes either way.
    for (int i = 0; i < Combo1.ListCount(); ++i) known = known || Combo1.List(i) == search;
    if (!search.empty() && !known) Combo1.AddItem(search);
    RefreshPersonList();
}

void frmList::cmdMain_Click() {
    // Set before Unload so Form_Unload saves the box but skips the save and end of the program.
    returning_ = true;
    if (session_.ShowBoardWindow) session_.ShowBoardWindow();
    ui::Unload(*this);
}

void frmList::cmdEnd_Click() { ui::Unload(*this); }

void frmList::List1_DblClick() {
    const int index = List1.ListIndex();
    if (index < 0) return;
    // at() throws if an item's stored index is outside statusTexts_.
    Combo1.Text(statusTexts_.at(static_cast<std::size_t>(List1.ItemData(index))));
}

}  // namespace board
