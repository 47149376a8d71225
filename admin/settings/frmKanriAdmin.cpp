#include "admin/settings/frmKanriAdmin.h"

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/strings.h"
#include "shared/loans/KanriFile.h"
#include "shared/records/messages.h"

namespace admin {

namespace {

constexpr ui::Color AdminBack = 0xFF00FF;   // magenta: the administrator's side of the register

}  // namespace

frmKanriAdmin::frmKanriAdmin(AdminSession& session) : session_(session) {}

void frmKanriAdmin::Form_Load() {
    // At the main window's corner; the window keeps its own icon.
    if (session_.MainWindow) Move(session_.MainWindow->Left(), session_.MainWindow->Top());
    cmdHelp.Visible(true);
    lblKanri.Visible(true);
    txtKanri.Visible(true);
    txtKanri.Text(text::Trim(text::Left(session_.store.record.LoanRegisterName.get(), 10)));
    BackColor(AdminBack);
    frmHen.BackColor(AdminBack);
    txtSetubi.Text("");
    txtBikou.Text("");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&txtSiyousya, &lblTitle[2], &lblTitle[0], &lblTitle[4],
                                                               &frmHen, &cmdSave[0], &cmdSave[1]})
        c->Visible(false);
    KanriListShow();
}

void frmKanriAdmin::KanriListShow() {
    // Only a file that is surely missing is created; one that cannot be looked at leaves the list
    // empty (更新 tries again).
    const os::PathCheck where = os::CheckPath(KanriPath);
    if (where.state == os::PathState::Missing) {
        try {
            loans::CreateKanriFile(KanriPath);
        } catch (const os::IoError& e) {
            core::MsgBox(records::WriteFailureRequest(e));
        }
        ShowLoanRows(loans::EmptyLoanRows());
        return;
    }
    if (where.state != os::PathState::File) {
        ShowLoanRows({});
        return;
    }
    // A read that fails shows the rows read until then.
    ShowLoanRows(loans::ReadLoanRows(KanriPath).rows);
}

void frmKanriAdmin::lstKanri_Click() {
    if (lstKanri.ListIndex() < 0) return;
    cmdSave[0].Enabled(true);
    cmdSave[1].Enabled(true);
    cmdSetubi.Enabled(true);
    const std::string& row = lstKanri.List(lstKanri.ListIndex());
    txtSetubi.Text(text::Trim(loans::RowItem(row)));
    txtBikou.Text(text::Trim(loans::RowNote(row)));
}

void frmKanriAdmin::cmdHelp_Click() { session_.ShowHelp(*this, "共通サーバ設定　借用品管理設定"); }

void frmKanriAdmin::cmdSetubi_Click() {
    const int selected = lstKanri.ListIndex();
    if (selected >= 0) {
        KanriTextWiden();
        try {
            loans::KanriSaveItem(KanriPath, selected + 1, txtSetubi.Text(), txtBikou.Text());
        } catch (const os::IoError& e) {
            // The place stays as it was, and so does the register's name in the record.
            core::MsgBox(records::WriteFailureRequest(e));
            return;
        }
    }
    KanriListShow();
    session_.store.record.LoanRegisterName.set(text::Trim(txtKanri.Text()));
    session_.DialogChanged[static_cast<std::size_t>(SettingsDialog::Kanri)] = true;
}

}  // namespace admin
