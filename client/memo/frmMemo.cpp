#include "client/memo/frmMemo.h"

#include "platform/core/clock.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "shared/helpers/commandline.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/memofiles.h"
#include "shared/helpers/paths.h"

namespace memoreader {

namespace {

// The folder of a path (the text before its last backslash) and its name after it.
std::string FolderOf(std::string_view path) {
    const std::size_t cut = path.rfind('\\');
    return std::string(cut == std::string_view::npos ? std::string_view() : path.substr(0, cut));
}
std::string NameOf(std::string_view path) {
    const std::size_t cut = path.rfind('\\');
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

}  // namespace

frmMemo::frmMemo(std::string clientFolder, std::string commandLine)
    : memo::frmMemoBase(clientFolder), pack(std::move(clientFolder), std::move(commandLine)) {
    Load = [this] { Form_Load(); };
    cmdSend.Click = [this] { cmdSend_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdDel.Click = [this] { cmdDel_Click(); };
    mnuHensin.Click = [this] { mnuHensin_Click(); };
    mnuEdit.Click = [this] { mnuEdit_Click(); };
}

void frmMemo::ReadIdentity() {
    client::Identity identity;
    identity.OwnName.clear();
    const std::optional<std::int16_t> seat = client::ReadIdentityFile(identity, pack.ClientFolder);
    UserName = identity.OwnName;
    OwnSeat = seat.value_or(0);
}

void frmMemo::Form_Load() {
    lstName[0].Clear();
    lstName[1].Clear();

    pack.KidouPack(*this);
    MemoPath = text::RTrim(helpers::CommandGet(pack.CommandLine, "/MEMOFILE="));
    MemoFolder = helpers::PathChg(pack.ServerFolder + "Memo", pack.ClientFolder);
    ReadIdentity();
    if (!pack.PathArg.empty()) OwnSeat = -1;

    // Centred on the screen unless Memo.ini places the window.
    StartUpPosition(MemoIniRead() ? ui::vbStartUpManual : ui::vbStartUpScreen);

    // Only a memo file of the memo folder is read: a path elsewhere, or a name of another form,
    // ends the reader as a missing file does.
    std::optional<MemoParties> read;
    if (os::FileExists(MemoPath) && InMemoFolder(MemoPath, MemoFolder)) read = PartiesOfMemoName(NameOf(MemoPath));
    if (!read) ui::End();
    parties = *read;

    txtAll.Text("");
    if (parties.broadcast) {
        mnuHensin.Enabled(false);
        txtAll.Text(parties.subject);
        txtMemo.BackColor(EverybodyYellow);
        txtAll.BackColor(EverybodyYellow);
        Caption(Caption() + std::string(EverybodyCaption));
        txtName.Text(UserName);
    } else if (!parties.CanReply()) {
        mnuHensin.Enabled(false);
    }
    lblAite.Caption(text::Trim(parties.MemoPartnerName));
    cmdSend.Caption("返信");
    MemoSecret = parties.secret ? 1 : 0;

    // The text first: the memo leaves the unread set only once it was read.
    const std::optional<std::string> text = ReadMemoText(MemoPath, parties.secret);
    txtMemo.Text(text.value_or(""));
    if (text && OwnSeat == parties.AddresseeIndex) RemoveFromUnread();

    chkSeac.Enabled(false);
    cmdSend.Visible(false);
    cmdSave.Visible(false);
    if (parties.secret) {
        mnuHensin.Visible(false);
        mnuEdit.Visible(false);
        chkSeac.Value(ui::vbChecked);
        fraSeac.Visible(true);
        cmdOpen.Visible(true);
        cmdSend.Enabled(false);
        cmdEnd.Enabled(false);
    }
    cmdDel.Enabled(OwnSeat == parties.AddresseeIndex || OwnSeat == parties.SenderIndex);
    if (OwnSeat == -1) {
        lblName.Visible(true);
        txtName.Visible(true);
    }
    mnuReadMain.Visible(false);
    mnuSaveMain.Visible(false);
    mnuFuku.Visible(false);
    lblTime.Caption("更新周期:" + std::to_string(pack.AllData.FeatureFlag[11]) + "分");
}

void frmMemo::RemoveFromUnread() {
    if (pack.NoDelFlag != 1) {
        helpers::KillQuietly(MemoPath);
        return;
    }
    const std::string kept = FolderOf(MemoPath) + "\\" + KeptMemoName(NameOf(MemoPath));
    if (kept == MemoPath) return;
    // The rename never replaces a file, so another memo of that name stays; the memo then stays
    // unread under its name.
    try {
        os::RenameFile(MemoPath, kept);
        MemoPath = kept;
    } catch (const os::IoError&) {
        // The memo stays unread under its name.
    }
}

void frmMemo::mnuHensin_Click() {
    const std::string header = helpers::MemoHeaderLine(core::Now());
    txtMemo.Text(ReplyText(header, txtMemo.Text()));
    // After the header, at the start of the first empty line.
    txtMemo.SelStart(static_cast<int>(text::Len(header)));
    txtMemo.SelLength(0);
    mnuEdit.Enabled(false);
    mnuHensin.Enabled(false);
    txtMemo.BackColor(MemoSecret == 1 ? SecretPink : ui::vbWindowBackground);
    txtMemo.Locked(false);
    cmdSend.Visible(true);
    cmdSave.Visible(false);
    cmdDel.Visible(false);
}

void frmMemo::mnuEdit_Click() {
    txtMemo.Locked(false);
    if (!txtAll.Text().empty()) {
        txtAll.Visible(true);
        lblAite.Caption("件名：");
    } else {
        txtMemo.BackColor(MemoSecret == 1 ? SecretPink : ui::vbWindowBackground);
    }
    mnuEdit.Enabled(false);
    mnuHensin.Enabled(false);
    cmdSave.Visible(true);
}

void frmMemo::cmdSend_Click() {
    if (RefuseInput(false, OwnSeat == -1)) return;
    const std::string sender = OwnSeat == -1 ? text::Trim(txtName.Text()) : UserName;

    helpers::MemoSend send;
    send.memoFolder = MemoFolder;
    send.text = txtMemo.Text();
    send.secret = MemoSecret == 1;
    send.senderName = sender;
    send.senderSeat = helpers::MemoSenderIndex(OwnSeat);
    send.addressees = {{parties.MemoPartnerName, parties.MemoPartnerSeat}};
    const helpers::MemoSendResult result = helpers::SendMemo(send);
    ReportSendFailure(result);
    if (!result.allWritten()) return;
    // A memo whose sender has no seat is not in the sender's memo list.
    if (!pack.PathArg.empty() && OwnSeat == -1 && MemoSecret == 1)
        ui::MsgBox("正常に送信しました\r\n＜御連絡＞\r\n"
                   "サーバ切替中のシークレット送信は、メモ一覧には表示されません\r\n"
                   "メモ一覧に表示されないからと言って、何度も送らないようにして下さい",
                   ui::vbInformation, "送信完了");
    ui::Unload(*this);
}

void frmMemo::cmdSave_Click() {
    const bool subject = txtAll.Visible();
    if (RefuseInput(subject, false)) return;
    std::optional<std::string> broadcastSubject;
    if (MemoSecret == 0 && subject) broadcastSubject = txtAll.Text();
    const helpers::MemoRenameResult saved =
        helpers::MemoRename(MemoPath, txtMemo.Text(), MemoSecret == 1, broadcastSubject, UserName);
    if (!saved.ok()) {
        ui::MsgBox("書き込みエラー\r\n" + MemoPath, ui::vbCritical, "cmdSave_Click-エラー");
        return;
    }
    // The new memo is written either way; an old one left beside it reaches the addressee too.
    if (saved.oldLeft)
        ui::MsgBox("古いメモを削除できませんでした\r\n" + MemoPath, ui::vbExclamation, "cmdSave_Click-エラー");
    MemoPath = saved.path;
    ui::Unload(*this);
}

void frmMemo::cmdDel_Click() {
    if (ui::MsgBox("削除しますか？", ui::vbYesNo, "削除確認") != ui::vbYes) return;
    helpers::KillQuietly(MemoPath);
    ui::Unload(*this);
}

}  // namespace memoreader
