/*
 * The memo composer window. The constructor lays out the controls at fixed twip places and wires
 * the handlers; loading picks the addressee (the seat `targetSeat`, or everybody when it is -1)
 * and reads the saved window box, and unloading writes it back. Sending checks the input, writes
 * the memo through helpers::SendMemo and closes on full success; on a partial success it narrows
 * the addressees to those not reached. Several addressees come from frmMemoFuku into two parallel
 * hidden lists, and the template slots are read and saved in the client folder. Secret mode is
 * kept in the session's personal settings (MSEAC), not in the window.
 */
#include "board/frmMemo.h"

#include <array>
#include <optional>

#include "board/MemoTemplates.h"
#include "board/frmMemoFuku.h"
#include "board/frmMemoSave.h"
#include "platform/core/clock.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "shared/helpers/memofiles.h"
#include "shared/programs/programs.h"
#include "shared/records/recordfiles.h"

namespace board {

namespace {

constexpr std::string_view EverybodyCaption = "　★★★全員へ連絡★★★";
constexpr std::array<std::string_view, MemoTemplateSlots> SlotCaptions = {"パターン１", "パターン２", "パターン３",
                                                                        "パターン４", "パターン５"};

// A size the layout gives a control, unless the window is too small for it.
void SetHeight(ui::Control& c, double height) {
    // A negative size comes from a client area smaller than the layout's fixed margins; the
    // control then keeps its last size. Example: ScaleHeight 500 with Top 480 gives 500 - 480 -
    // 600 = -580, which is skipped.
    if (height >= 0) c.Height(height);
}
void SetWidth(ui::Control& c, double width) {
    if (width >= 0) c.Width(width);
}

// Copies the items in list order; an empty list gives an empty vector.
std::vector<std::string> ItemsOf(const ui::ListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
}

}  // namespace

// Gives the form and each of its controls one font, so it must run after all the controls exist.
void SetWindowFont(ui::Form& form, const ui::Font& font) {
    form.Font(font);
    for (ui::Control* c : form.controls()) c->Font(font);
}

// Sizes the window so that the client area, not the outer frame, is width by height. Example:
// insets of 60 on the left and right make a 9885 client width into a 10005 outer width.
void SetClientSize(ui::Form& form, double width, double height) {
    double left = 0, top = 0, right = 0, bottom = 0;
    form.frameInsets(left, top, right, bottom);
    form.Move(form.Left(), form.Top(), width + left + right, height + top + bottom);
}

// targetSeat -1 composes a memo to everybody; a null board leaves the window where Move put it
// rather than centring it.
frmMemo::frmMemo(BoardSession& session, std::int16_t targetSeat, const ui::Form* board)
    : ui::Form("frmMemo"), session_(session), targetSeat_(targetSeat), board_(board) {
    Caption(programs::MemoWindow);
    BorderStyle(ui::vbSizable);
    MinButton(false);
    StartUpPosition(ui::vbStartUpManual);

    lblAite.Caption("相手：ＸＸＸＸＸ");
    lblAite.BackStyle(ui::vbTransparent);
    lblAite.Move(120, 120, 7575, 255);
    txtAll.Visible(false);
    txtAll.MaxLength(50);
    txtAll.Move(840, 60, 5655, 330);
    lblTime.Caption("更新周期99分");
    lblTime.ToolTipText("サーバで時間を設定してます");
    lblTime.BackStyle(ui::vbTransparent);
    lblTime.Move(7800, 120, 1575, 255);
    txtMemo.MultiLine(true);
    txtMemo.ScrollBars(ui::vbVertical);
    txtMemo.Locked(true);
    txtMemo.BackColor(ReadOnlyGrey);
    txtMemo.Move(0, 480, 8655, 3735);
    fraSeac.BorderStyle(0);
    fraSeac.Visible(false);
    fraSeac.Move(0, 480, 4815, 3735);
    cmdOpen.Caption("開封");
    cmdOpen.Visible(false);
    cmdOpen.Move(3360, 1440, 855, 495);
    chkSeac.Caption("ｼｰｸﾚｯﾄﾓｰﾄﾞ");
    chkSeac.ToolTipText("チェック有りで他の人に見えないようにします");
    chkSeac.Move(60, 4380, 1695, 255);
    lblName.Caption("名前");
    lblName.BackStyle(ui::vbTransparent);
    lblName.Visible(false);
    lblName.Move(4080, 4380, 615, 255);
    txtName.MaxLength(5);
    txtName.Visible(false);
    txtName.Move(4560, 4320, 1215, 330);
    cmdSend.Caption("送る");
    cmdSend.Move(5880, 4320, 855, 375);
    cmdSave.Caption("保存");
    cmdSave.Visible(false);
    cmdSave.Move(5880, 4320, 855, 375);
    cmdDel.Caption("削除");
    cmdDel.Move(6840, 4320, 855, 375);
    cmdEnd.Caption("終了");
    cmdEnd.Move(7800, 4320, 855, 375);
    // Index 0 holds the chosen names and index 1 their seat texts, row for row; SetChoice keeps
    // the two lists in step.
    for (int i = 0; i < 2; ++i) {
        ui::ListBox& l = lstName.Add(i);
        l.Visible(false);
        l.Move(5400 + 1320 * i, 720, 1335, 1500);
    }

    mnuHensin.Caption("返信");
    mnuEdit.Caption("編集");
    mnuSaveMain.Caption("雛形保存");
    mnuReadMain.Caption("雛形読込");
    mnuReadMain.Enabled(false);
    // Template slots are numbered from 1 to MemoTemplateSlots. Read items start disabled until
    // MemoPtnMenuRefresh finds saved templates.
    for (int k = 1; k <= MemoTemplateSlots; ++k) {
        mnuSave.Add(k).Caption(SlotCaptions[k - 1]);
        ui::Menu& read = mnuRead.Add(k);
        read.Caption(SlotCaptions[k - 1]);
        read.Enabled(false);
    }
    mnuFuku.Caption("複数宛て送信");

    // Runs after every control has been created and placed, so that SetWindowFont reaches all of
    // them.
    SetWindowFont(*this, {"ＭＳ ゴシック", 11.25});
    Move(60, 630);
    SetClientSize(*this, 9885, 5310);

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Unload = [this](int&) { Form_Unload(); };
    cmdEnd.Click = [this] { ui::Unload(*this); };
    chkSeac.Click = [this] { chkSeac_Click(); };
    cmdOpen.Click = [this] { cmdOpen_Click(); };
    txtAll.GotFocus = [this] { txtAll_GotFocus(); };
    cmdSend.Click = [this] { cmdSend_Click(); };
    mnuFuku.Click = [this] { mnuFuku_Click(); };
    mnuRead.Click = [this](int index) { mnuRead_Click(index); };
    mnuSave.Click = [this](int index) { mnuSave_Click(index); };
}

std::int16_t frmMemo::MemoSecretMode() const { return MemoSecretModeOf(session_.personal.MSEAC); }

void frmMemo::SetMemoSecretMode(std::int16_t mode) { session_.personal.MSEAC = mode; }

// ---- the board's load ----

void frmMemo::Form_Load() {
    // The header line is built before the window box is read; the caret is later put at its end,
    // so typing follows the header.
    const std::string header = helpers::MemoHeaderLine(core::Now());
    lstName[0].Clear();
    lstName[1].Clear();

    // Centres the window over the board; a saved box read next may override this. Example: a board
    // 12000 wide at Left 0 and a memo 10000 wide give Left 1000.
    if (board_) Move((board_->Width() - Width()) / 2 + board_->Left(), (board_->Height() - Height()) / 2 + board_->Top());
    MemoIniRead();

    txtMemo.Text(header);
    txtMemo.SelStart(txtMemo.length());

    // A memo to everybody turns secret mode off in the personal settings too. It also shows the
    // subject box and colours both boxes yellow.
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

    // Secret mode carried over from the settings shows as pink and a ticked box. The everybody
    // branch has already set it to 0, so that case never turns pink.
    if (MemoSecretMode() == 1) {
        txtMemo.BackColor(SecretPink);
        chkSeac.Value(ui::vbChecked);
    }

    mnuHensin.Enabled(false);
    mnuEdit.Enabled(false);
    cmdSave.Enabled(false);
    cmdDel.Enabled(false);
    txtMemo.Locked(false);

    // A sender without a seat must type a name; RefuseInput then checks it.
    if (session_.identity.OwnSeat == -1) {
        txtName.Visible(true);
        lblName.Visible(true);
    }
    MemoPtnMenuRefresh();
    // Choosing several addressees is offered only for a single-seat memo.
    if (AddresseeSeat == -1) mnuFuku.Visible(false);
    lblTime.Caption(helpers::MemoPollingLabel(session_.settings.FeatureFlag[11]));
}

// ---- the shared window code ----

void frmMemo::Form_Resize() {
    // Layout is skipped while the window is minimized.
    if (WindowState() == ui::vbMinimized) return;
    txtMemo.Left(0);
    SetWidth(txtMemo, ScaleWidth());
    SetHeight(txtMemo, ScaleHeight() - txtMemo.Top() - 600);

    // Buttons are placed from the outer size. Example: Height 5800 gives Top 5800 - 1210 = 4590,
    // and Width 10000 gives cmdSend.Left 10000 - 3045 = 6955. cmdSave shares cmdSend's place.
    const double buttonTop = Height() - 270 - 900 - 40;
    for (ui::CommandButton* b : {&cmdSend, &cmdSave, &cmdDel, &cmdEnd}) b->Top(buttonTop);
    cmdSend.Left(Width() - 2805 - 240);
    cmdSave.Left(cmdSend.Left());
    cmdDel.Left(cmdSend.Left() + cmdSend.Width() + 120);
    cmdEnd.Left(cmdSend.Left() + cmdSend.Width() + 120 + cmdDel.Width() + 120);
    chkSeac.Top(cmdEnd.Top() + 60);

    // The secret cover is stretched over txtMemo, with the open button in its centre.
    fraSeac.Move(fraSeac.Left(), fraSeac.Top(), txtMemo.Width(), txtMemo.Height());
    cmdOpen.Move(fraSeac.Width() / 2 - cmdOpen.Width() / 2, fraSeac.Height() / 2 - cmdOpen.Height() / 2);

    lblName.Top(cmdEnd.Top() + 60);
    txtName.Top(cmdEnd.Top() + 30);
}

void frmMemo::Form_Unload() { MemoIniWrite(); }

void frmMemo::MemoIniRead() {
    const helpers::MemoWindowBox box = helpers::MemoIniRead(session_.ClientFolder);
    Move(box.left.value_or(Left()), box.top.value_or(Top()), box.width.value_or(Width()), box.height.value_or(Height()));
}

void frmMemo::MemoIniWrite() {
    // Only a normal window's box is stored, so a minimized or maximized size is never saved. Twips
    // are truncated to whole numbers. The helper takes top, left, height, width in that order.
    if (WindowState() != ui::vbNormal) return;
    auto whole = [](double twips) { return static_cast<std::int32_t>(twips); };
    helpers::MemoIniWrite(session_.ClientFolder, whole(Top()), whole(Left()), whole(Height()), whole(Width()));
}

void frmMemo::chkSeac_Click() {
    SetMemoSecretMode(chkSeac.Value() == ui::vbChecked ? 1 : 0);
    // Grey marks a read-only text and stays grey; otherwise the colour follows the new mode.
    if (txtMemo.BackColor() != ReadOnlyGrey) txtMemo.BackColor(MemoSecretMode() == 1 ? SecretPink : ui::vbWindowBackground);
    txtMemo.SetFocus();
}

// Opening removes the secret cover and brings back the reply and edit menus.
void frmMemo::cmdOpen_Click() {
    cmdOpen.Visible(false);
    fraSeac.Visible(false);
    cmdSend.Enabled(true);
    cmdEnd.Enabled(true);
    mnuHensin.Visible(true);
    mnuEdit.Visible(true);
}

void frmMemo::txtAll_GotFocus() {
    txtAll.SelStart(0);
    txtAll.SelLength(txtAll.length());
}

// ---- sending ----

bool frmMemo::RefuseInput() {
    using Fault = helpers::MemoInputFault;
    // Returns true when the input is refused, after the fault's message and focus on the box at
    // fault.
    const Fault fault = helpers::CheckMemoInput(
        {txtMemo.Text(), AddresseeSeat == -1, txtAll.Text(), session_.identity.OwnSeat == -1, txtName.Text()});
    if (fault == Fault::None) return false;
    const std::string badChars = "[ " + std::string(helpers::SubjectBadChars) + " ]";
    struct Refusal {
        std::string prompt;
        std::string_view title;
        ui::TextBox& box;
    };
    const Refusal refusal = [&]() -> Refusal {
        switch (fault) {
        case Fault::EmptyText: return {"内容がないよぅ", "メモ無いじゃん！", txtMemo};
        case Fault::EmptySubject: return {"件名を入れてよぅ", "件名無いじゃん！", txtAll};
        case Fault::SubjectBadChar: return {"件名に " + badChars + " は入れられません", "入力エラー", txtAll};
        case Fault::EmptySenderName: return {"名前を入れて下さい", "入力エラー", txtName};
        // The typed name goes into the memo's file name.
        case Fault::SenderNameBadChar: return {"名前に " + badChars + " は入れられません", "入力エラー", txtName};
        case Fault::None: break;
        }
        // Not reached, because Fault::None returned above; it only gives the lambda a value on
        // every path.
        return {{}, {}, txtMemo};
    }();
    ui::MsgBox(refusal.prompt, ui::vbExclamation, refusal.title);
    refusal.box.SetFocus();
    return true;
}

void frmMemo::cmdSend_Click() {
    if (RefuseInput()) return;
    client::Identity& me = session_.identity;
    // A seatless sender's trimmed name is stored in the session identity and used as the sender
    // name below.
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

    // A write error names the first failed file. When nothing was written and no write failed, the
    // memo count limit is reported instead.
    if (const helpers::MemoDelivery* failed = result.firstFailure())
        ui::MsgBox("書き込みエラー\r\n" + failed->path, ui::vbCritical, "cmdSend_Click-エラー");
    else if (!result.anyWritten())
        ui::MsgBox("メモが多すぎます！\r\n送信を中止します", ui::vbCritical, "エラー");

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
    // With nothing written, the window stays open with its choice unchanged.
    if (!result.anyWritten()) return;
    // Some of several addressees got the memo: the choice keeps the others, so that sending again
    // reaches them without a second memo to the rest.
    std::vector<MemoChoice> rest;
    std::string names;
    // The unreached names are joined with commas, for example "A,B", and become the new choice.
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

// Replaces both lists, then rebuilds the addressee line from the new names.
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
    // An empty Chosen means the chooser was cancelled, and the current choice stays.
    if (chooser.Chosen) SetChoice(*chooser.Chosen);
}

// ---- templates ----

void frmMemo::MemoPtnMenuRefresh() {
    // One caption per slot serves both the read and the save item. Read is enabled only where a
    // template exists.
    const MemoTemplateMenu menu = board::MemoPtnMenuRefresh(session_.ClientFolder);
    for (int k = 1; k <= MemoTemplateSlots; ++k) {
        mnuRead[k].Caption(menu.captions[k - 1]);
        mnuSave[k].Caption(menu.captions[k - 1]);
        mnuRead[k].Enabled(menu.present[k - 1]);
    }
    mnuReadMain.Enabled(menu.anyPresent());
}

void frmMemo::mnuRead_Click(int index) {
    // index is the 1-based slot, and the current caption is passed along with it.
    const std::optional<std::string> text = ReadMemoTemplate(session_.ClientFolder, index, mnuRead[index].Caption());
    if (!text) {
        ui::MsgBox("雛型読込に失敗しました", ui::vbExclamation, "読込エラー");
        return;
    }
    txtMemo.Text(*text);
}

void frmMemo::mnuSave_Click(int index) {
    // The naming dialog proposes the current caption only for a slot that holds a template (its
    // read item is enabled); otherwise the proposed name is empty.
    frmMemoSave naming(mnuRead[index].Enabled() ? mnuSave[index].Caption() : std::string());
    naming.Icon(Icon());
    naming.Show(ui::vbModal, this);
    if (MemoTemplateActionOf(naming.SaveName) == MemoTemplateAction::Cancel) return;
    const client::SaveResult saved =
        SaveMemoTemplate(session_.ClientFolder, index, mnuSave[index].Caption(), naming.SaveName, txtMemo.Text());
    // The menus are refreshed even after a failed save, so they show what is on disk.
    MemoPtnMenuRefresh();
    if (!saved.ok()) ui::MsgBox("保存に失敗しました", ui::vbExclamation, "保存エラー");
}

}  // namespace board
