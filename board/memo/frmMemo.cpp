#include "board/memo/frmMemo.h"

#include <optional>

#include "board/memo/MemoTemplates.h"
#include "board/memo/frmMemoFuku.h"
#include "board/memo/frmMemoSave.h"
#include "platform/core/clock.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "shared/helpers/memofiles.h"
#include "shared/programs/programs.h"
#include "shared/records/recordfiles.h"

namespace board {

namespace {

std::vector<std::string> ItemsOf(const ui::ListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
}

}  // namespace

frmMemo::frmMemo(BoardSession& session, std::int16_t targetSeat, const ui::Form* board)
    : memo::frmMemoBase(session.ClientFolder), session_(session), targetSeat_(targetSeat), board_(board) {
    Load = [this] { Form_Load(); };
    cmdSend.Click = [this] { cmdSend_Click(); };
    mnuFuku.Click = [this] { mnuFuku_Click(); };
    mnuRead.Click = [this](int index) { mnuRead_Click(index); };
    mnuSave.Click = [this](int index) { mnuSave_Click(index); };
}

std::int16_t frmMemo::MemoSecretMode() const { return MemoSecretModeOf(session_.personal.MSEAC); }

void frmMemo::SetMemoSecretMode(std::int16_t mode) { session_.personal.MSEAC = mode; }

// ---- the board's load ----

void frmMemo::Form_Load() {
    const std::string header = helpers::MemoHeaderLine(core::Now());
    lstName[0].Clear();
    lstName[1].Clear();

    if (board_) Move((board_->Width() - Width()) / 2 + board_->Left(), (board_->Height() - Height()) / 2 + board_->Top());
    MemoIniRead();

    txtMemo.Text(header);
    txtMemo.SelStart(txtMemo.length());

    if (targetSeat_ == -1) {
        own_ = MemoComposerAddresseeOf({}, -1);
        SetMemoSecretMode(0);
        chkSeac.Enabled(false);
        txtAll.Text("");
        txtAll.Visible(true);
        txtMemo.BackColor(EverybodyYellow);
        txtAll.BackColor(EverybodyYellow);
        Caption(Caption() + std::string(EverybodyCaption));
    } else {
        own_ = MemoComposerAddresseeOf(session_.ServerFile(records::ZasekiFile), targetSeat_);
        txtMemo.BackColor(ui::vbWindowBackground);
    }
    AddresseeSeat = own_.seat;
    AddresseeName = own_.name;
    lblAite.Caption(own_.line);
    cmdSend.Caption("送信");
    txtName.Text(session_.identity.OwnName);

    if (MemoSecretMode() == 1) {
        txtMemo.BackColor(SecretPink);
        chkSeac.Value(ui::vbChecked);
    }

    mnuHensin.Enabled(false);
    mnuEdit.Enabled(false);
    cmdSave.Enabled(false);
    cmdDel.Enabled(false);
    txtMemo.Locked(false);

    if (session_.identity.OwnSeat == -1) {
        txtName.Visible(true);
        lblName.Visible(true);
    }
    MemoPtnMenuRefresh();
    if (AddresseeSeat == -1) mnuFuku.Visible(false);
    lblTime.Caption(helpers::MemoPollingLabel(session_.settings.FeatureFlag[11]));
}

// ---- sending ----

void frmMemo::cmdSend_Click() {
    if (RefuseInput(AddresseeSeat == -1, session_.identity.OwnSeat == -1)) return;
    client::Identity& me = session_.identity;
    if (me.OwnSeat == -1) me.OwnName = text::Trim(txtName.Text());

    helpers::MemoSend send;
    send.memoFolder = session_.MemoFolder;
    send.text = txtMemo.Text();
    send.secret = MemoSecretMode() == 1;
    send.subject = txtAll.Text();
    send.senderName = me.OwnName;
    send.senderSeat = helpers::MemoSenderIndex(me.OwnSeat);
    send.addressees = MemoAddresseesOf(ChosenNames(), ChosenSeats(), own_);
    const helpers::MemoSendResult result = helpers::SendMemo(send);

    ReportSendFailure(result);

    if (result.allWritten()) {
        // A memo whose sender has no seat is not in the sender's memo list.
        if (session_.IsSecondaryBoard() && me.OwnSeat == -1 && MemoSecretMode() == 1)
            ui::MsgBox("正常に送信しました\r\n＜御連絡＞\r\n"
                       "サーバ切替中のシークレット送信は、メモ一覧には表示されません\r\n"
                       "メモ一覧に表示されないからと言って、何度も送らないようにして下さい",
                       ui::vbInformation, "送信完了");
        ui::Unload(*this);
        return;
    }
    if (!result.anyWritten()) return;
    // Some of several addressees got the memo: the choice keeps the others, so that sending again
    // reaches them without a second memo to the rest.
    std::vector<MemoChoice> rest;
    std::string names;
    for (const helpers::MemoAddressee& a : result.notSent()) {
        rest.push_back({a.name, helpers::MemoSeatText(a.seat)});
        names += (names.empty() ? "" : ",") + text::Trim(a.name);
    }
    SetChoice(rest);
    ui::MsgBox("次の相手には送信できませんでした\r\n" + names + "\r\n宛先をこの相手に絞りました", ui::vbExclamation, "エラー");
}

// ---- several addressees ----

std::vector<std::string> frmMemo::ChosenNames() const { return ItemsOf(lstName[0]); }

std::vector<std::string> frmMemo::ChosenSeats() const { return ItemsOf(lstName[1]); }

void frmMemo::SetChoice(const std::vector<MemoChoice>& chosen) {
    lstName[0].Clear();
    lstName[1].Clear();
    for (const MemoChoice& c : chosen) {
        lstName[0].AddItem(c.name);
        lstName[1].AddItem(c.seat);
    }
    lblAite.Caption(MemoAddresseeLine(ChosenNames(), own_));
}

void frmMemo::mnuFuku_Click() {
    frmMemoFuku chooser(session_, *this);
    chooser.Show(ui::vbModal, this);
    if (chooser.Chosen) SetChoice(*chooser.Chosen);
}

// ---- templates ----

void frmMemo::MemoPtnMenuRefresh() {
    const MemoTemplateMenu menu = board::MemoPtnMenuRefresh(session_.ClientFolder);
    for (int k = 1; k <= MemoTemplateSlots; ++k) {
        mnuRead[k].Caption(menu.captions[k - 1]);
        mnuSave[k].Caption(menu.captions[k - 1]);
        mnuRead[k].Enabled(menu.present[k - 1]);
    }
    mnuReadMain.Enabled(menu.anyPresent());
}

void frmMemo::mnuRead_Click(int index) {
    const std::optional<std::string> text = ReadMemoTemplate(session_.ClientFolder, index, mnuRead[index].Caption());
    if (!text) {
        ui::MsgBox("雛型読込に失敗しました", ui::vbExclamation, "読込エラー");
        return;
    }
    txtMemo.Text(*text);
}

void frmMemo::mnuSave_Click(int index) {
    frmMemoSave naming(mnuRead[index].Enabled() ? mnuSave[index].Caption() : std::string());
    naming.Icon(Icon());
    naming.Show(ui::vbModal, this);
    if (MemoTemplateActionOf(naming.SaveName) == MemoTemplateAction::Cancel) return;
    const client::SaveResult saved =
        SaveMemoTemplate(session_.ClientFolder, index, mnuSave[index].Caption(), naming.SaveName, txtMemo.Text());
    MemoPtnMenuRefresh();
    if (!saved.ok()) ui::MsgBox("保存に失敗しました", ui::vbExclamation, "保存エラー");
}

}  // namespace board
