/*
 * Edits the schedule group files in the server folder, not the settings record. GroupListShow
 * fills the combo with group names taken from the file names found there, and subNameRead fills
 * lstName with the registered persons. The administrator builds lstFile from lstName and reorders
 * it. The list is then saved under a new name (cmdSave2) or under the group selected in the combo
 * (cmdSave1). Picking a group in the combo loads its file into lstFile, replacing what was there.
 * Every save and delete writes to the folder at once.
 */
#include "admin/settings/frmScGroup.h"

#include <optional>
#include <vector>

#include "admin/DialogRules.h"
#include "admin/settings/ScheduleGroups.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/strings.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/records/messages.h"

namespace admin {

namespace {

constexpr ui::Color EditorBack = 0xFF00FF;

void Note(std::string_view prompt, std::string_view title) {
    ui::MsgBox(prompt, ui::vbOKOnly | ui::vbInformation, title);
}

}  // namespace

frmScGroup::frmScGroup(AdminSession& session) : ui::Form("frmScGroup"), session_(session) {
    helpers::SetUpFixedDialog(*this, "スケジュールグループ作成", ui::vbStartUpManual, 7920, 6960);
    BackColor(EditorBack);

    Frame1.Caption("1.グループ名を選択／入力します");
    Frame1.BackColor(EditorBack);
    Frame1.Move(120, 120, 7560, 1500);
    lblNewName.Caption("新規グループ名（４文字）");
    lblNewName.BackStyle(ui::vbTransparent);
    lblNewName.Move(120, 345, 2280, 255);
    txtNewName.MaxLength(4);
    txtNewName.ToolTipText("新規作成するグループ名を入力します");
    txtNewName.Move(2460, 300, 1200, 300);
    lblCngName.Caption("変更グループ選択");
    lblCngName.BackStyle(ui::vbTransparent);
    lblCngName.Move(120, 885, 2280, 255);
    cboCngName.Style(ui::vbComboDropdownList);
    cboCngName.ToolTipText("変更するグループを選択");
    cboCngName.Move(2460, 840, 1200, 300);
    lstCngName.Visible(false);
    lstCngName.Move(6600, 300, 600, 300);
    helpers::PlaceButtons(360, {
        {cmdSave2, "新規保存する", 3840, 270, 1800},
        {cmdSave1, "更新して保存する", 3840, 810, 1800},
        {cmdGroupDel, "削除", 5760, 810, 1200},
    });
    cmdSave2.ToolTipText("新規グループを保存します");
    cmdSave1.ToolTipText("選択しているグループを更新します");
    cmdGroupDel.ToolTipText("選択しているグループを削除します");

    Frame2.Caption("2.グループメンバーを設定します");
    Frame2.BackColor(EditorBack);
    Frame2.Move(120, 1740, 7560, 4140);
    lblName.Caption("名前一覧");
    lblName.BackStyle(ui::vbTransparent);
    lblName.Move(120, 300, 2760, 255);
    lstName.ToolTipText("メンバーの名前を選択します");
    lstName.Move(120, 600, 2760, 3360);
    lblFile.Caption("メンバー一覧");
    lblFile.BackStyle(ui::vbTransparent);
    lblFile.Move(3600, 300, 2760, 255);
    lstFile.ToolTipText("メンバー一覧です");
    lstFile.Move(3600, 600, 2760, 3360);
    helpers::PlaceButtons(420, {
        {cmdAdd, "→", 3000, 1800, 480},
        {cmdUp, "↑", 6480, 600, 480},
        {cmdDown, "↓", 6480, 1140, 480},
        {cmdDel, "削除", 6480, 2400, 960},
        {cmdClr, "クリア", 6480, 2940, 960},
    });
    cmdAdd.ToolTipText("名前一覧で選択したメンバーを追加します");
    cmdUp.ToolTipText("選択したメンバーを上に移動します");
    cmdDown.ToolTipText("選択したメンバーを下に移動します");
    cmdDel.ToolTipText("選択したメンバーを削除します");
    cmdClr.ToolTipText("メンバー一覧をクリアします");

    helpers::PlaceButtons(420, {
        {cmdEnd, "終了", 5280, 6000, 1320},
        {cmdHelp, "？", 7080, 6000, 480},
    });
    cmdEnd.ToolTipText("画面消去");
    cmdHelp.ToolTipText("ヘルプ");

    Load = [this] { Form_Load(); };
    cboCngName.Click = [this] { cboCngName_Click(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdDel.Click = [this] { cmdDel_Click(); };
    cmdClr.Click = [this] { lstFile.Clear(); };
    cmdUp.Click = [this] { cmdUp_Click(); };
    cmdDown.Click = [this] { cmdDown_Click(); };
    cmdSave2.Click = [this] { cmdSave2_Click(); };
    cmdSave1.Click = [this] { cmdSave1_Click(); };
    cmdGroupDel.Click = [this] { cmdGroupDel_Click(); };
    cmdEnd.Click = [this] { ui::Unload(*this); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

void frmScGroup::Form_Load() {
    // At the main window's top-left corner, keeping its own icon.
    if (session_.MainWindow) Move(session_.MainWindow->Left(), session_.MainWindow->Top());
    // Groups are read first, then persons. The two lists are independent, so a failed person read
    // still leaves the group list usable.
    GroupListShow();
    subNameRead();
}

void frmScGroup::GroupListShow() {
    // Clearing the combo also drops its selection, so after a refresh 更新 and 削除 ask for a group
    // again.
    cboCngName.Clear();
    // The hidden lstCngName takes the matching file names. Only names that GroupNameOf turns into
    // a group name reach the combo.
    static_cast<void>(   // a folder that cannot be read lists what was found
        helpers::SearchDir(session_.folder(), GroupFilePattern, 0, lstCngName, -1, 0));
    for (int i = 0; i < lstCngName.ListCount(); ++i)
        if (std::optional<std::string> name = GroupNameOf(lstCngName.List(i))) cboCngName.AddItem(*name);
}

void frmScGroup::subNameRead() {
    lstName.Clear();
    const PersonList persons = RegisteredPersons(session_.folder(), session_.store.record.SeatCount);
    for (const std::string& line : persons.lines) lstName.AddItem(line);
    // The persons read so far stay listed even when the read did not finish; the message only
    // comes after them.
    if (!persons.read) ui::MsgBox("Error - subNameRead", ui::vbOKOnly);
}

void frmScGroup::cboCngName_Click() {
    // The member list is emptied first, so choosing a group never mixes its members with those of
    // the previous one.
    lstFile.Clear();
    if (cboCngName.ListIndex() < 0) return;
    try {
        for (const std::string& line : os::ReadTextLines(GroupFilePath(session_.folder(), cboCngName.Text())))
            lstFile.AddItem(line);
    } catch (const os::IoError&) {
        // The list shows what could be read.
    }
}

void frmScGroup::cmdAdd_Click() {
    // With nothing selected in 名前一覧, there is nothing to add.
    if (lstName.ListIndex() < 0) return;
    const std::string& person = lstName.Text();
    // An exact text match skips a person already in the group, so each member appears only once.
    for (int i = 0; i < lstFile.ListCount(); ++i)
        if (lstFile.List(i) == person) return;
    lstFile.AddItem(person);
}

void frmScGroup::cmdDel_Click() {
    const int i = lstFile.ListIndex();
    if (i < 0) return;
    lstFile.RemoveItem(i);
    // The row that moved into the removed place becomes selected. When the last row was removed,
    // this code selects no row.
    if (i < lstFile.ListCount()) lstFile.ListIndex(i);
}

void frmScGroup::MoveMember(int step) {
    const int i = lstFile.ListIndex();
    const int j = i + step;
    // Example: members A, B, C with B selected (i = 1). A step of -1 gives j = 0; the swap yields
    // B, A, C, and B stays selected at index 0. At either end j falls outside the list and nothing
    // moves.
    if (i < 0 || j < 0 || j >= lstFile.ListCount()) return;
    const std::string member = lstFile.List(i);
    lstFile.List(i, lstFile.List(j));
    lstFile.List(j, member);
    lstFile.ListIndex(j);
}

void frmScGroup::cmdUp_Click() { MoveMember(-1); }

void frmScGroup::cmdDown_Click() { MoveMember(1); }

bool frmScGroup::SaveGroup(const std::string& name) {
    std::vector<std::string> lines;
    // Lines are written in the order shown, so ↑ and ↓ set the order of the members in the file.
    for (int i = 0; i < lstFile.ListCount(); ++i) lines.push_back(lstFile.List(i));
    // WriteGroup's result goes to ShowStoreReport, whose bool the two save handlers test before
    // they report success.
    return records::ShowStoreReport(WriteGroup(session_.folder(), name, lines));
}

void frmScGroup::cmdSave2_Click() {
    const std::string name = text::Trim(txtNewName.Text());
    // The name is trimmed first, so a name of blanks only counts as empty.
    if (name.empty()) {
        Note("グループ名を入力して下さい", "新規作成エラー");
        txtNewName.SetFocus();
        return;
    }
    // The name becomes part of a file name in the server folder.
    if (!GroupNameAllowed(name)) {
        Note("グループ名に使用できない文字が含まれています", "入力エラー");
        txtNewName.SetFocus();
        return;
    }
    // A group without members is never written.
    if (lstFile.ListCount() == 0) {
        Note("グループメンバーを設定して下さい", "新規作成エラー");
        cmdAdd.SetFocus();
        return;
    }
    if (!SaveGroup(name)) return;
    // Re-reading the folder puts the new group into the combo.
    GroupListShow();
    Note("保存しました", "保存成功");
}

void frmScGroup::cmdSave1_Click() {
    if (cboCngName.ListIndex() < 0) {
        Note("グループを選択して下さい", "更新エラー");
        cboCngName.SetFocus();
        return;
    }
    if (lstFile.ListCount() == 0) {
        Note("グループメンバーを設定して下さい", "更新エラー");
        cmdAdd.SetFocus();
        return;
    }
    // The combo's text is the group name, so this rewrites that group's existing file with the
    // members now listed.
    if (!SaveGroup(cboCngName.Text())) return;
    Note("保存しました", "更新成功");
}

void frmScGroup::cmdGroupDel_Click() {
    if (cboCngName.ListIndex() < 0) {
        Note("グループを選択して下さい", "削除エラー");
        cboCngName.SetFocus();
        return;
    }
    // The folder is re-read next, so the combo shows the groups that are left.
    helpers::DeleteFileQuietly(GroupFilePath(session_.folder(), cboCngName.Text()));
    GroupListShow();
    // The members shown belonged to the deleted group.
    lstFile.Clear();
    Note("削除しました", "削除成功");
}

// The help keyword is built from this editor's title.
void frmScGroup::cmdHelp_Click() { session_.ShowHelp(*this, HelpKeyword("スケジュールグループ作成")); }

}  // namespace admin
