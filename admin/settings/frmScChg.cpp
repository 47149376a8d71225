/*
 * Edits three parts of the settings record in memory: FeatureFlag[3], the schedule switch, and the
 * two time strings ScheduleStart and ScheduleEnd. ScChgShow fills the boxes on load and on 取消.
 * ScChgSet writes them back on 保存, after MarkChanged. The group button opens frmScGroup modally;
 * that editor works on files in the server folder and leaves the record alone.
 */
#include "admin/settings/frmScChg.h"

#include "admin/DialogRules.h"
#include "admin/settings/frmScGroup.h"
#include "shared/helpers/ui/dialogs.h"

namespace admin {

frmScChg::frmScChg(AdminSession& session) : ui::Form("frmScChg"), session_(session) {
    helpers::SetUpFixedDialog(*this, "スケジュール機能設定", ui::vbStartUpManual, 6600, 4560);

    lblNote1.Caption("スケジュール機能についての設定です。");
    lblNote1.Move(240, 180, 6000, 255);
    chkSc.Caption("スケジュール機能を使う。");
    chkSc.Move(240, 540, 3600, 270);
    lblHours.Caption("○長期スケジュール入力時の開始時刻、終了時刻の設定");
    lblHours.Move(240, 1020, 6000, 255);
    lblStart.Caption("開始時刻");
    lblStart.Move(480, 1425, 900, 255);
    // Five characters fit a time such as 08:15, the form that lblTimeForm asks for.
    txtStart.MaxLength(5);
    txtStart.Move(1440, 1380, 720, 300);
    lblEnd.Caption("終了時刻");
    lblEnd.Move(2520, 1425, 900, 255);
    txtEnd.MaxLength(5);
    txtEnd.Move(3480, 1380, 720, 300);
    lblNote2.Caption("就業時間（開始、終了）を入れておくことをお勧めします。");
    lblNote2.Move(480, 1800, 5880, 255);
    lblTimeForm.Caption("時刻は[ 08:15 ]などと入れて下さい。");
    lblTimeForm.Move(480, 2100, 5880, 255);
    cmdGroupMake.Caption("自分でグループを作成する");
    cmdGroupMake.Move(240, 2580, 3000, 420);

    helpers::PlaceButtons(420, {
        {cmdSave, "保存", 240, 3480, 1200},
        {cmdCancel, "取消", 1560, 3480, 1200},
        {cmdEnd, "終了", 2880, 3480, 1200},
        {cmdHelp, "？", 5760, 3480, 480},
    });
    cmdHelp.ToolTipText("ヘルプ");

    Load = [this] { Form_Load(); };
    SelectAllOnFocus(txtStart);
    SelectAllOnFocus(txtEnd);
    cmdGroupMake.Click = [this] { cmdGroupMake_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    // 取消 reloads the switch and both times from the record, dropping edits since the last save.
    cmdCancel.Click = [this] { ScChgShow(); };
    cmdEnd.Click = [this] { ui::Unload(*this); };
    cmdHelp.Click = [this] { ShowTopicHelp(session_, *this, "スケジュール機能設定"); };
}

void frmScChg::Form_Load() {
    PlaceAtMainWindow(*this, session_);
    ScChgShow();
}

void frmScChg::ScChgShow() {
    const records::AlldataRecord& r = session_.store.record;
    // Any value but 1 shows unchecked, and saving writes only 0 or 1 back.
    chkSc.Value(r.FeatureFlag[3] == 1 ? ui::vbChecked : ui::vbUnchecked);
    txtStart.Text(r.ScheduleStart.get());
    txtEnd.Text(r.ScheduleEnd.get());
}

void frmScChg::ScChgSet() {
    // The times are stored as typed, without a check of their form.
    records::AlldataRecord& r = session_.store.record;
    r.FeatureFlag[3] = chkSc.Value() == ui::vbChecked ? 1 : 0;
    StoreTrimmed(r.ScheduleStart, txtStart.Text());
    StoreTrimmed(r.ScheduleEnd, txtEnd.Text());
}

void frmScChg::cmdSave_Click() {
    // Nothing in ScChgSet can refuse input, so every 保存 stores both the switch and the two times.
    MarkChanged(session_, SettingsDialog::ScChg);
    ScChgSet();
}

void frmScChg::cmdGroupMake_Click() {
    // The editor is built anew each time the button is pressed and is shown with this dialog as
    // its owner.
    frmScGroup editor(session_);
    editor.Show(ui::vbModal, this);
}

}  // namespace admin
