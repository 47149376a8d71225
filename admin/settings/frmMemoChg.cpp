/*
 * Edits two fields of the settings record in memory: FeatureFlag[2], the memo switch, and
 * FeatureFlag[11], the polling interval in minutes. MemoChgShow copies the record into the boxes
 * on load and on 取消. MemoChgSet copies the boxes back on 保存, after MarkChanged has flagged the
 * dialog for the main window.
 */
#include "admin/settings/frmMemoChg.h"

#include <optional>

#include "admin/DialogRules.h"
#include "platform/text/numbers.h"
#include "shared/helpers/ui/dialogs.h"

namespace admin {

frmMemoChg::frmMemoChg(AdminSession& session) : ui::Form("frmMemoChg"), session_(session) {
    helpers::SetUpFixedDialog(*this, "メモ機能設定", ui::vbStartUpManual, 6000, 3600);

    lblNote.Caption("メモ機能についての設定です。");
    lblNote.Move(240, 180, 5400, 255);
    chkIMEMOTIMER.Caption("メモ機能を使う。");
    chkIMEMOTIMER.Move(240, 540, 3000, 270);
    Frame1.Caption("クライアントからサーバへのアクセス間隔");
    Frame1.Move(240, 930, 5400, 1500);
    // Two characters and the KeyPress filter below keep the box to at most two digits, so it can
    // hold 99 but never 100.
    txtIMEMOTIMER.MaxLength(2);
    txtIMEMOTIMER.Alignment(ui::vbRightJustify);
    txtIMEMOTIMER.Move(240, 330, 480, 300);
    lblUnit.Caption("分");
    lblUnit.Move(780, 375, 300, 255);
    lblInterval1.Caption("クライアントからサーバへ、この間隔でアクセスします。");
    lblInterval1.Move(240, 780, 5040, 255);
    lblInterval2.Caption("１～９９分を設定可能です。");
    lblInterval2.Move(240, 1080, 5040, 255);

    helpers::PlaceButtons(420, {
        {cmdSave, "保存", 240, 2640, 1200},
        {cmdCancel, "取消", 1560, 2640, 1200},
        {cmdEnd, "終了", 2880, 2640, 1200},
        {cmdHelp, "？", 5160, 2640, 480},
    });
    cmdHelp.ToolTipText("ヘルプ");

    Load = [this] { Form_Load(); };
    SelectAllOnFocus(txtIMEMOTIMER);
    txtIMEMOTIMER.KeyPress = [this](int& k) { txtIMEMOTIMER_KeyPress(k); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    // 取消 reloads from the record, dropping every edit made in the boxes since the last save.
    cmdCancel.Click = [this] { MemoChgShow(); };
    cmdEnd.Click = [this] { ui::Unload(*this); };
    cmdHelp.Click = [this] { ShowTopicHelp(session_, *this, "メモ機能設定"); };
}

void frmMemoChg::Form_Load() {
    PlaceAtMainWindow(*this, session_);
    MemoChgShow();
}

void frmMemoChg::MemoChgShow() {
    const records::AlldataRecord& r = session_.store.record;
    txtIMEMOTIMER.Text(text::NumberText(r.FeatureFlag[11]));
    // Only 1 counts as checked. A stored 2 shows unchecked, and MemoChgSet then writes it back as
    // 0, since it stores only 0 or 1.
    chkIMEMOTIMER.Value(r.FeatureFlag[2] == 1 ? ui::vbChecked : ui::vbUnchecked);
}

void frmMemoChg::txtIMEMOTIMER_KeyPress(int& keyAscii) {
    // Digits and backspace only.
    if (!(keyAscii >= '0' && keyAscii <= '9') && keyAscii != ui::vbKeyBack) keyAscii = 0;
}

void frmMemoChg::MemoChgSet() {
    const std::optional<std::int64_t> minutes = BoxNumberIn(txtIMEMOTIMER.Text(), 1, 99);
    // A refused interval returns before either write, so a changed checkbox is not stored either.
    if (!minutes) {
        ui::MsgBox("１～９９分を設定して下さい", ui::vbOKOnly | ui::vbInformation, "設定エラー");
        txtIMEMOTIMER.SetFocus();
        return;
    }
    records::AlldataRecord& r = session_.store.record;
    r.FeatureFlag[11] = static_cast<std::int16_t>(*minutes);
    r.FeatureFlag[2] = chkIMEMOTIMER.Value() == ui::vbChecked ? 1 : 0;
}

void frmMemoChg::cmdSave_Click() {
    // The flag is set first: a refused interval still has the main window write the (unchanged)
    // record.
    MarkChanged(session_, SettingsDialog::MemoChg);
    MemoChgSet();
}

}  // namespace admin
