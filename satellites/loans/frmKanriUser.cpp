/*
 * Turns the loan register window into its user form. On load it runs the start-up pack, reads the
 * register path and the user's name, hides the administrator's controls, fills in the borrower and
 * today's date, and lists Kanri.tmp. A register that is missing or cannot be read shows its
 * message, and the window then leaves the screen and waits for its end timer. Choosing a row
 * enables both save buttons and copies that row's note.
 */
#include "satellites/loans/frmKanriUser.h"

#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "shared/helpers/ui/placement.h"
#include "shared/loans/KanriFile.h"
#include "shared/records/messages.h"
#include "shared/records/recordfiles.h"

namespace loans {

namespace {

constexpr ui::Color UserBack = 0x80FFFF;   // light yellow: the users' side of the register

}  // namespace

core::MessageBoxRequest MissingKanriRequest() {
    return {"共通データ(Kanri.tmp)がありません\r\n管理者に連絡して下さい", core::vbOKOnly | core::vbCritical, "共通データ無し"};
}

frmKanriUser::frmKanriUser(client::AKidouPack& pack) : pack_(pack) { ShowInTaskbar(true); }

void frmKanriUser::KojinIniRead() {
    // This needs pack_.KidouPack to have run first, because ServerFile builds on the ServerFolder
    // it derives.
    KanriPath = pack_.ServerFile(records::KanriFile);
    // The last [NAME  ] line of the identity, as it stands.
    client::Identity identity;
    client::ReadIdentityFile(identity, pack_.ClientFolder);
    UserName = identity.OwnName;
}

void frmKanriUser::Form_Load() {
    pack_.KidouPack(*this);
    KojinIniRead();
    helpers::FormPosChk(*this);

    cmdHelp.Visible(false);
    BackColor(UserBack);
    frmHen.BackColor(UserBack);
    txtSetubi.Visible(false);
    lblTitle[1].Visible(false);
    lblKanri.Visible(false);
    txtKanri.Visible(false);
    cmdSetubi.Visible(false);
    txtSiyousya.Text(UserName);
    const double today = core::clock().Now();
    Combo1[0].Text(std::to_string(text::Year(today)));
    Combo1[1].Text(std::to_string(text::Month(today)));
    Combo1[2].Text(std::to_string(text::Day(today)));
    txtBikou.Text("");

    KanriListShow();
    // A register name shows as it is stored, all 20 characters, when its first ten are not blank.
    const std::string stored = pack_.AllData.LoanRegisterName.stored();
    if (!text::Trim(text::Left(stored, 10)).empty()) Caption(stored);
}

void frmKanriUser::EndWith(const core::MessageBoxRequest& message) {
    ui::MsgBox(message);
    // Moving off-screen hides the window at once, while the timer enabled next ends it outside
    // this load or click handler.
    Move(-10000, -10000);
    tmrEnd.Enabled(true);
}

void frmKanriUser::KanriListShow() {
    // Only a definite Missing takes this branch. Every other state falls through to the read, and
    // a failed read gives the read-error message instead.
    if (os::CheckPath(KanriPath).state == os::PathState::Missing) {
        ShowLoanRows({});
        EndWith(MissingKanriRequest());
        return;
    }
    LoanRows read = ReadLoanRows(KanriPath);
    ShowLoanRows(read.rows);
    if (read.failure) EndWith(records::ReadErrorRequest(KanriPath));
}

void frmKanriUser::lstKanri_Click() {
    // With no row selected (-1), the save buttons and the note are left as they are.
    if (lstKanri.ListIndex() < 0) return;
    cmdSave[0].Enabled(true);
    cmdSave[1].Enabled(true);
    txtBikou.Text(text::Trim(RowNote(lstKanri.List(lstKanri.ListIndex()))));
}

}  // namespace loans
