/*
 * Builds and runs the person chooser for one day of the rota. The constructor lays out the
 * controls and binds their events. Form_Load sets the hint by the rota's free-input flag, fills
 * the list for the edited month and day, and puts the current name in the search box. 設定 stores
 * the typed text or the selected item in the session's ChosenName, クリア stores "", and 取消 leaves it
 * as it was for the editor to compare.
 */
#include "satellites/dutyrota/frmSelect.h"

#include "platform/text/strings.h"
#include "satellites/dutyrota/DutyChooser.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/records/dutylists.h"

namespace dutyrota {

frmSelect::frmSelect(RotaSession& session) : ui::Form("frmSelect"), session_(session) {
    helpers::SetUpFixedDialog(*this, "Warvel者選択", ui::vbStartUpOwner, 5400, 6300);

    ui::Label& title = Label1.Add(1);
    title.Caption("Warvel者を設定します");
    title.BackStyle(ui::vbTransparent);
    title.Move(120, 120, 5040, 255);
    lstName.Move(120, 420, 5040, 3780);
    lstName.ToolTipText("Warvel者を選択します");
    ui::Label& hint = Label1.Add(0);
    hint.BackStyle(ui::vbTransparent);
    hint.Move(120, 4320, 5040, 255);
    txtGrep.Move(120, 4600, 5040, 330);
    txtGrep.ToolTipText("入力した名前を検索します");
    for (ui::Object* o : {static_cast<ui::Object*>(&lstName), static_cast<ui::Object*>(&txtGrep)}) {
        o->FontName("ＭＳ ゴシック");
        o->FontSize(10);
    }
    helpers::PlaceButtons(420, {
        {cmdSave, "設定", 120, 5160, 1560},
        {cmdClr, "クリア", 1860, 5160, 1560},
        {cmdCancel, "取消", 3600, 5160, 1560},
    });
    for (ui::CommandButton* b : {&cmdSave, &cmdClr, &cmdCancel}) b->FontName("ＭＳ ゴシック");
    cmdSave.ToolTipText("リストで選択した名前に設定します");
    cmdClr.ToolTipText("当番者名をクリアします");
    cmdCancel.ToolTipText("画面を消去します");

    Load = [this] { Form_Load(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdClr.Click = [this] { cmdClr_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    lstName.Click = [this] { lstName_Click(); };
    // A double click saves the clicked item, the same as 設定.
    lstName.DblClick = [this] { cmdSave_Click(); };
    txtGrep.GotFocus = [this] { txtGrep_GotFocus(); };
    txtGrep.KeyUp = [this](int& keyCode, int) { txtGrep_KeyUp(keyCode); };
}

bool frmSelect::FreeInput() const {
    // DutyListOf takes the list number 1 to 6, hence RotaNo + 1; a non-zero freeInput makes 設定
    // take the typed text instead of the list selection.
    return records::DutyListOf(session_.pack.AllData, session_.RotaNo + 1).freeInput != 0;
}

void frmSelect::Form_Load() {
    Label1[0].Caption(FreeInput() ? "ここに当番者を入力します（選択も可能）" : "ここに入力すると検索できます");
    SelectListMake();
    txtGrep.Text(text::Trim(session_.ChosenName));
}

void frmSelect::SelectListMake() {
    // Any EditedMonth other than 1 counts as the current month, so the index into Months stays 0
    // or 1.
    const int edited = session_.EditedMonth == 1 ? 1 : 0;
    SelectListSource source;
    source.serverFolder = session_.pack.ServerFile("");
    source.seatCount = records::SeatsShown(session_.pack.AllData);
    source.orderByEnd = records::DutyListOf(session_.pack.AllData, session_.RotaNo + 1).orderByEnd == 1;
    source.rosterMonth = session_.Months[static_cast<std::size_t>(edited)].month;
    source.position = session_.ChosenDay;
    // items_ keeps the list's texts so that NameSearch can look them up without reading the list
    // box.
    items_ = dutyrota::SelectListMake(source);
    lstName.Clear();
    for (const std::string& item : items_) lstName.AddItem(item);
}

void frmSelect::cmdSave_Click() {
    if (FreeInput())
        session_.ChosenName = txtGrep.Text();
    else
        session_.ChosenName = lstName.ListIndex() >= 0 ? lstName.List(lstName.ListIndex()) : "";
    ui::Unload(*this);
}

void frmSelect::cmdClr_Click() {
    session_.ChosenName = "";
    ui::Unload(*this);
}

void frmSelect::cmdCancel_Click() { ui::Unload(*this); }

void frmSelect::lstName_Click() {
    if (lstName.ListIndex() < 0) return;
    // Copies the item's first five characters, trimmed, into the search box, then moves the focus
    // there.
    txtGrep.Text(text::Trim(text::Left(lstName.List(lstName.ListIndex()), 5)));
    txtGrep.SetFocus();
}

void frmSelect::txtGrep_GotFocus() {
    txtGrep.SelStart(0);
    txtGrep.SelLength(txtGrep.length());
}

void frmSelect::txtGrep_KeyUp(int keyCode) {
    // Only Return, Backspace and Delete start a search; other keys just edit the text.
    if (keyCode == ui::vbKeyReturn || keyCode == ui::vbKeyBack || keyCode == ui::vbKeyDelete) NameSearch();
}

void frmSelect::NameSearch() {
    const int found = dutyrota::NameSearch(items_, txtGrep.Text());
    // A text that matches nothing leaves the current selection as it was.
    if (found >= 0) lstName.ListIndex(found);
}

}  // namespace dutyrota
