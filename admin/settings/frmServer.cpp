/*
 * Edits the ServerName and ServerPath arrays of the settings record in memory. There are
 * ServerCount rows, each with a name box and a path box. ServerShow fills every row on load and on
 * 取消. ServerSet writes every row back on 保存, after MarkChanged flags the dialog for the main
 * window.
 */
#include "admin/settings/frmServer.h"

#include "admin/DialogRules.h"
#include "shared/helpers/ui/dialogs.h"

namespace admin {

namespace {

// One limit serves both the boxes' MaxLength and the length that ServerShow passes to FieldText.
constexpr int ShownChars = 50;

}  // namespace

frmServer::frmServer(AdminSession& session) : ui::Form("frmServer"), session_(session) {
    helpers::SetUpFixedDialog(*this, "サーバ切替設定", ui::vbStartUpManual, 9600, 6360);

    lblTitle1.Caption("サーバ切替機能の切替先のサーバを設定します。");
    lblTitle1.Move(240, 180, 8400, 255);
    lblTitle2.Caption("他課などでOmbrelを使用している場合に参照できるようになります。");
    lblTitle2.Move(240, 450, 8400, 255);
    lblName.Caption("サーバ日本語名称");
    lblName.Move(240, 840, 2400, 255);
    lblPath.Caption("サーバのフルパス");
    lblPath.Move(2880, 840, 6000, 255);
    for (int i = 0; i < ServerCount; ++i) {
        // Rows sit 360 twips apart, starting at 1140. The tenth row (i = 9) starts at 4380 and
        // ends at 4680, just above the example labels at 4800.
        const double top = 1140 + 360.0 * i;
        ui::TextBox& name = txtName.Add(i);
        name.MaxLength(ShownChars);
        name.Move(240, top, 2520, 300);
        ui::TextBox& path = txtPath.Add(i);
        path.MaxLength(ShownChars);
        path.Move(2880, top, 6360, 300);
        // Only the path boxes select their text on focus.
        SelectAllOnFocus(path);
    }
    lblNameExample.Caption("例）総務課");
    lblNameExample.Move(240, 4800, 2400, 255);
    lblPathExample.Caption("例）X:\\Ombrel");
    lblPathExample.Move(2880, 4800, 6000, 255);

    helpers::PlaceButtons(420, {
        {cmdSave, "保存", 240, 5340, 1320},
        {cmdCancel, "取消", 1680, 5340, 1320},
        {cmdEnd, "終了", 3120, 5340, 1320},
        {cmdHelp, "？", 8760, 5340, 480},
    });
    cmdHelp.ToolTipText("ヘルプ");

    Load = [this] { Form_Load(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    // 取消 refills all ten rows from the record, dropping unsaved edits.
    cmdCancel.Click = [this] { ServerShow(); };
    cmdEnd.Click = [this] { ui::Unload(*this); };
    cmdHelp.Click = [this] { ShowTopicHelp(session_, *this, "サーバ切替設定"); };
}

void frmServer::Form_Load() {
    PlaceAtMainWindow(*this, session_);
    ServerShow();
}

void frmServer::ServerShow() {
    const records::AlldataRecord& r = session_.store.record;
    for (int i = 0; i < ServerCount; ++i) {
        txtName[i].Text(FieldText(r.ServerName[static_cast<std::size_t>(i)], ShownChars));
        txtPath[i].Text(FieldText(r.ServerPath[static_cast<std::size_t>(i)], ShownChars));
    }
}

void frmServer::ServerSet() {
    records::AlldataRecord& r = session_.store.record;
    for (int i = 0; i < ServerCount; ++i) {
        // Every row is written, so emptying a row's boxes clears that server's entry.
        StoreTrimmed(r.ServerName[static_cast<std::size_t>(i)], txtName[i].Text());
        StoreTrimmed(r.ServerPath[static_cast<std::size_t>(i)], txtPath[i].Text());
    }
}

void frmServer::cmdSave_Click() {
    MarkChanged(session_, SettingsDialog::Server);
    ServerSet();
}

}  // namespace admin
