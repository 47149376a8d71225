/*
 * Builds the fixed chooser dialog for picking several memo addressees. On load it fills a
 * multi-select list from the seat file. On OK it hands the selected lines back as memo choices in
 * Chosen and unloads. Cancel unloads without touching Chosen. The chooser copies the composer's
 * icon and top-left corner when it loads, so it opens exactly over the composer window passed to
 * the constructor.
 */
#include "board/memo/frmMemoFuku.h"

#include "board/memo/frmMemo.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/records/recordfiles.h"

namespace board {

frmMemoFuku::frmMemoFuku(const BoardSession& session, const ui::Form& memoWindow)
    : ui::Form("frmMemoFuku"), session_(session), memoWindow_(memoWindow) {
    helpers::SetUpFixedDialog(*this, "送信相手複数選択", ui::vbStartUpManual, 4440, 5640);
    SetClientSize(*this, 4440, 5640);
    SetWindowFont(*this, {"ＭＳ ゴシック", 9});

    // A fixed-pitch font, so that the seat numbers line up.
    List1.MultiSelect(ui::vbMultiSelectExtended);
    List1.FontSize(11.25);
    List1.Move(0, 0, 1935, 5460);
    Label1.BackStyle(ui::vbTransparent);
    Label1.Move(2040, 120, 2415, 1815);
    cmdOk.Caption("OK");
    cmdOk.Default(true);
    cmdOk.Move(2040, 5160, 1095, 375);
    cmdCancel.Caption("Cancel");
    cmdCancel.Cancel(true);
    cmdCancel.Move(3240, 5160, 1095, 375);
    for (ui::CommandButton* b : {&cmdOk, &cmdCancel}) b->Font({"ＭＳ Ｐゴシック", 9});

    Load = [this] { Form_Load(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void frmMemoFuku::Form_Load() {
    Icon(memoWindow_.Icon());
    Move(memoWindow_.Left(), memoWindow_.Top());
    Label1.Caption("送信対象を選択して下さい\r\n\r\n[Shift]=連続選択できます\r\n[Ctrl ]=個別選択できます");
    List1.Clear();
    // The seat count shown by the settings and the seat file's path both go to MemoChooserLines,
    // and every line it returns becomes one list item in the same order.
    const int seats = records::SeatsShown(session_.settings);
    for (const std::string& line : MemoChooserLines(session_.ServerFile(records::ZasekiFile), seats))
        List1.AddItem(line);
}

void frmMemoFuku::cmdOk_Click() {
    std::vector<MemoChoice> chosen;
    // Choices are collected by walking the list from top to bottom, so Chosen keeps the list order
    // whatever order the user clicked in.
    for (int i = 0; i < List1.ListCount(); ++i)
        if (List1.Selected(i)) chosen.push_back(MemoChoiceOf(List1.List(i)));
    // Chosen is assigned only here. An OK with nothing selected yields an empty vector, while
    // Cancel or the close box leaves it nullopt, and callers tell the two apart by has_value.
    Chosen = std::move(chosen);
    ui::Unload(*this);
}

void frmMemoFuku::cmdCancel_Click() { ui::Unload(*this); }

}  // namespace board
