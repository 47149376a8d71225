#include "shared/memo/frmMemoBase.h"

#include <array>

#include "shared/programs/programs.h"

namespace memo {

namespace {

constexpr std::array<std::string_view, 5> SlotCaptions = {"パターン１", "パターン２", "パターン３", "パターン４",
                                                          "パターン５"};

// A size the layout gives a control, unless the window is too small for it.
void SetHeight(ui::Control& c, double height) {
    if (height >= 0) c.Height(height);
}
void SetWidth(ui::Control& c, double width) {
    if (width >= 0) c.Width(width);
}

}  // namespace

void SetWindowFont(ui::Form& form, const ui::Font& font) {
    form.Font(font);
    for (ui::Control* c : form.controls()) c->Font(font);
}

void SetClientSize(ui::Form& form, double width, double height) {
    double left = 0, top = 0, right = 0, bottom = 0;
    form.frameInsets(left, top, right, bottom);
    form.Move(form.Left(), form.Top(), width + left + right, height + top + bottom);
}

frmMemoBase::frmMemoBase(std::string clientFolder) : ui::Form("frmMemo"), clientFolder_(std::move(clientFolder)) {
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
    for (int k = 1; k <= static_cast<int>(SlotCaptions.size()); ++k) {
        mnuSave.Add(k).Caption(SlotCaptions[k - 1]);
        ui::Menu& read = mnuRead.Add(k);
        read.Caption(SlotCaptions[k - 1]);
        read.Enabled(false);
    }
    mnuFuku.Caption("複数宛て送信");

    SetWindowFont(*this, {"ＭＳ ゴシック", 11.25});
    Move(60, 630);
    SetClientSize(*this, 9885, 5310);

    Resize = [this] { Form_Resize(); };
    Unload = [this](int&) { MemoIniWrite(); };
    cmdEnd.Click = [this] { ui::Unload(*this); };
    chkSeac.Click = [this] { chkSeac_Click(); };
    cmdOpen.Click = [this] { cmdOpen_Click(); };
    txtAll.GotFocus = [this] { txtAll_GotFocus(); };
}

void frmMemoBase::Form_Resize() {
    if (WindowState() == ui::vbMinimized) return;
    txtMemo.Left(0);
    SetWidth(txtMemo, ScaleWidth());
    SetHeight(txtMemo, ScaleHeight() - txtMemo.Top() - 600);

    const double buttonTop = Height() - 270 - 900 - 40;
    for (ui::CommandButton* b : {&cmdSend, &cmdSave, &cmdDel, &cmdEnd}) b->Top(buttonTop);
    cmdSend.Left(Width() - 2805 - 240);
    cmdSave.Left(cmdSend.Left());
    cmdDel.Left(cmdSend.Left() + cmdSend.Width() + 120);
    cmdEnd.Left(cmdSend.Left() + cmdSend.Width() + 120 + cmdDel.Width() + 120);
    chkSeac.Top(cmdEnd.Top() + 60);

    fraSeac.Move(fraSeac.Left(), fraSeac.Top(), txtMemo.Width(), txtMemo.Height());
    cmdOpen.Move(fraSeac.Width() / 2 - cmdOpen.Width() / 2, fraSeac.Height() / 2 - cmdOpen.Height() / 2);

    lblName.Top(cmdEnd.Top() + 60);
    txtName.Top(cmdEnd.Top() + 30);
}

bool frmMemoBase::MemoIniRead() {
    const helpers::MemoWindowBox box = helpers::MemoIniRead(clientFolder_);
    Move(box.left.value_or(Left()), box.top.value_or(Top()), box.width.value_or(Width()), box.height.value_or(Height()));
    return box.left || box.top;
}

void frmMemoBase::MemoIniWrite() {
    if (WindowState() != ui::vbNormal) return;
    auto whole = [](double twips) { return static_cast<std::int32_t>(twips); };
    // A box that cannot be stored is not reported: the window opens where it is placed next time.
    static_cast<void>(helpers::MemoIniWrite(clientFolder_, whole(Top()), whole(Left()), whole(Height()), whole(Width())));
}

void frmMemoBase::chkSeac_Click() {
    SetMemoSecretMode(chkSeac.Value() == ui::vbChecked ? 1 : 0);
    if (txtMemo.BackColor() != ReadOnlyGrey) txtMemo.BackColor(MemoSecretMode() == 1 ? SecretPink : ui::vbWindowBackground);
    txtMemo.SetFocus();
}

void frmMemoBase::cmdOpen_Click() {
    cmdOpen.Visible(false);
    fraSeac.Visible(false);
    cmdSend.Enabled(true);
    cmdEnd.Enabled(true);
    mnuHensin.Visible(true);
    mnuEdit.Visible(true);
}

void frmMemoBase::txtAll_GotFocus() {
    txtAll.SelStart(0);
    txtAll.SelLength(txtAll.length());
}

bool frmMemoBase::RefuseInput(bool toEverybody, bool noIdentity) {
    using Fault = helpers::MemoInputFault;
    const Fault fault =
        helpers::CheckMemoInput({txtMemo.Text(), toEverybody, txtAll.Text(), noIdentity, txtName.Text()});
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
        return {{}, {}, txtMemo};
    }();
    ui::MsgBox(refusal.prompt, ui::vbExclamation, refusal.title);
    refusal.box.SetFocus();
    return true;
}

void frmMemoBase::ReportSendFailure(const helpers::MemoSendResult& result) {
    if (const helpers::MemoDelivery* failed = result.firstFailure())
        ui::MsgBox("書き込みエラー\r\n" + failed->path, ui::vbCritical, "cmdSend_Click-エラー");
    else if (!result.anyWritten())
        ui::MsgBox("メモが多すぎます！\r\n送信を中止します", ui::vbCritical, "エラー");
}

}  // namespace memo
