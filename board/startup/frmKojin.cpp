/*
 * Runs the personal settings dialog, whose four pages hold the status details, the presets and
 * messenger path, the name and computer registration, and the start and stop options, switched by
 * a row of buttons. Form_Load fills every control from the session's settings record, the personal
 * settings, the set1.ini detail lines and the seat file, then shows the registration page. The
 * detail texts live in DetailText and pass through the visible boxes one page of four statuses at
 * a time. 設 定 saves the identity, the details, the personal settings and the seat's PC field in
 * that order, stopping at the first failed write; only then does it restart the launcher and
 * close.
 */
#include "board/startup/frmKojin.h"

#include <string>

#include "board/BoardRefresh.h"
#include "board/FieldText.h"
#include "board/startup/Registration.h"
#include "platform/os/files.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "shared/client/Launcher.h"
#include "shared/client/PersonalSettings.h"
#include "shared/helpers/keylines.h"
#include "shared/helpers/shellhelpers.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/programs/programs.h"
#include "shared/records/messages.h"

namespace board {

namespace {

constexpr ui::Color DialogGreen = 0x80FF80;   // red 128, green 255, blue 128
constexpr ui::Color ShownPage = ui::vbBlue;
constexpr ui::Color OtherPage = 0xC0C0C0;
constexpr int Statuses = 10;
constexpr int Columns = 4;
constexpr int Details = 9;
constexpr int Presets = 8;
constexpr int DetailLength = 20;

// The help topic of each page.
constexpr const char* HelpTopics[] = {"個人設定　　行き先内容設定", "個人設定　　各種設定１", "個人設定　　個人登録設定",
                                      "個人設定　　各種設定２"};

// A check box shows 0 clear, 1 checked and 2 greyed; any other stored value leaves it clear.
void ShowValue(ui::CheckBox& box, int value) { box.Value(value >= 0 && value <= 2 ? value : ui::vbUnchecked); }

// n must be 0 to 9. It picks the three bytes at n*3, one full-width digit as UTF-8 stores it, so n
// = 2 gives bytes 6 to 8, "２".
std::string FullWidthDigit(int n) { return std::string("０１２３４５６７８９").substr(static_cast<std::size_t>(n) * 3, 3); }

}  // namespace

frmKojin::frmKojin(BoardSession& session) : ui::Form("frmKojin"), session_(session) {
    helpers::SetUpFixedDialog(*this, "個人情報設定", ui::vbStartUpOwner, 8400, 6990);

    // The page buttons, on the screen in the order 個人登録, 行き先内容, 各種設定１, 各種設定２.
    struct PageButton {
        Page page;
        const char* caption;
    };
    // The four buttons stand 1380 apart from 120, so the last starts at 4260 and ends at 5580,
    // left of the help button.
    double left = 120;
    for (const PageButton& b : {PageButton{PageRegistration, "個人登録"}, PageButton{PageDetails, "行き先内容"},
                                PageButton{PageOptions1, "各種設定１"}, PageButton{PageOptions2, "各種設定２"}}) {
        // Each button is keyed by its Page value, so cmdCase_Click receives the page as its index.
        ui::CommandButton& button = cmdCase.Add(b.page);
        button.Caption(b.caption);
        button.Style(ui::vbButtonGraphical);
        button.BackColor(OtherPage);
        button.Move(left, 120, 1320, 375);
        left += 1380;
    }
    cmdHelp.Caption("？");
    cmdHelp.Move(7740, 120, 420, 375);
    cmdOk.Caption("設 定");
    cmdOk.Move(5640, 5940, 1200, 420);
    cmdNg.Caption("取 消");
    cmdNg.Move(6960, 5940, 1200, 420);

    // All four pages share one rectangle and start hidden; cmdCase_Click shows one at a time.
    for (ui::Frame* page : {&AFrame, &DFrame, &BFrame, &CFrame}) {
        page->Move(120, 600, 8040, 5220);
        page->Visible(false);
    }

    // ---- 行き先内容 ----
    for (int s = 0; s < Statuses; ++s) {
        ui::Label& label = ALabel1.Add(s);
        // Nine labels use a full-width digit; the tenth uses the half-width "10".
        label.Caption("行き先" + (s < 9 ? FullWidthDigit(s + 1) : std::string("10")));
        label.Move(120, 300 + 330 * s, 900, 255);
        ui::TextBox& name = AIKI1.Add(s);
        name.Move(1020, 270 + 330 * s, 1200, 300);
    }
    for (int c = 0; c < Columns; ++c) {
        ALabel2.Add(c).Move(2400 + 1400 * c, 300, 1380, 255);
        for (int k = 0; k < 10; ++k) {
            // Detail boxes are keyed c*10 + k + 20, so column 0 holds keys 20 to 29 and column 3
            // holds keys 50 to 59. The tenth box of each column (k = 9) stays hidden, because only
            // nine details per status are used.
            ui::TextBox& detail = ASS.Add(c * 10 + k + 20);
            detail.MaxLength(DetailLength);
            detail.Move(2400 + 1400 * c, 570 + 315 * k, 1380, 300);
            if (k == Details) detail.Visible(false);
        }
    }
    cmdSyou.Add(0).Caption("３～６");
    cmdSyou.Add(1).Caption("７～１０");
    for (int i = 0; i < 2; ++i) {
        cmdSyou[i].Style(ui::vbButtonGraphical);
        // Button 0 starts as the shown, disabled button, which matches the DetailPage of 0 that
        // Form_Load sets.
        cmdSyou[i].BackColor(i == 0 ? ShownPage : OtherPage);
        cmdSyou[i].Enabled(i != 0);
        cmdSyou[i].Move(2400 + 1200 * i, 3540, 1080, 375);
    }
    ALabel3.Caption(
        "＜注意事項＞\r\n"
        "文字数制限　行き先ｎ：２０文字　詳細：２０文字\r\n"
        "ブランクで非表示になります。\r\n"
        "設定内容を反映する場合は、Ombrelを一度終了して下さい。");
    ALabel3.Move(120, 4020, 7800, 1020);

    // ---- 各種設定１ ----
    fraCombo.Caption("コンボボックス設定");
    fraCombo.Move(120, 180, 3600, 3060);
    for (int n = 0; n < Presets; ++n) {
        ui::Label& digit = DLabel1.Add(n);
        digit.Caption(FullWidthDigit(n + 1));
        digit.Move(120, 330 + 330 * n, 255, 255);
        ui::TextBox& preset = DText1.Add(n);
        preset.MaxLength(DetailLength);
        preset.Text(FullWidthDigit(n + 1));
        preset.Move(420, 300 + 330 * n, 3000, 300);
    }
    fraDir.Caption("[IPMSG]または[Pobbleﾎﾟｯﾌﾟｱｯﾌﾟ]の場所を指定");
    fraDir.Move(3840, 180, 4080, 1560);
    CDir.BorderStyle(1);
    CDir.BackColor(ui::vbWhite);
    CDir.Move(120, 300, 3840, 660);
    cmdDir.Caption("変更");
    cmdDir.Move(120, 1050, 1200, 375);
    cmdDir2.Caption("使用しない");
    cmdDir2.Move(1440, 1050, 1200, 375);
    fraHoukou.Caption("初期表示設定");
    fraHoukou.Move(3840, 1860, 4080, 1380);
    const char* orientations[] = {"上向き表示", "下向き表示", "右向き表示", "左向き表示"};
    for (int i = 0; i < 4; ++i) {
        ui::OptionButton& o = BOption1.Add(i);
        o.Caption(orientations[i]);
        o.Move(240 + 1920 * (i % 2), 360 + 480 * (i / 2), 1680, 300);
    }

    // ---- 個人登録 ----
    fraName.Caption("個人名称登録");
    fraName.Move(120, 180, 3840, 1560);
    optName.Add(0).Caption("登録する");
    optName[0].Move(120, 330, 1200, 300);
    cboName.Style(ui::vbComboDropdownList);
    cboName.Move(1320, 300, 2400, 330);
    optName.Add(1).Caption("登録しない");
    optName[1].Move(120, 960, 1500, 300);
    optName[0].Value(true);
    fraPc.Caption("コンピュータ名登録");
    fraPc.Move(120, 1860, 3840, 1920);
    lblPcName.BorderStyle(1);
    lblPcName.BackColor(ui::vbWhite);
    lblPcName.Move(120, 300, 3600, 300);
    chkIp.Caption("IPアドレスで登録する");
    chkIp.ToolTipText("コンピュータ名でMSG送信が出来ないときだけ、IPアドレスで登録して下さい。");
    chkIp.Move(120, 750, 3600, 300);
    txtIpAddress.ToolTipText("自動で認識して表示しますが、間違った値の場合は修正して下さい");
    txtIpAddress.Move(120, 1200, 2400, 330);
    cmdIpGet.Caption("取得");
    cmdIpGet.ToolTipText("設定されているIPアドレスを自動で取得します。但しマシンによっては取得できない場合があります。");
    cmdIpGet.Move(2640, 1170, 1080, 375);
    lblKojin.Move(4080, 240, 3840, 3540);

    // ---- 各種設定２ ----
    chk01.Caption("自動更新設定を保存する");
    chk01.ToolTipText("メイン画面のメニューバーで設定する内容を保存する");
    chk01.Move(120, 240, 5000, 300);
    chkJyocyu.Caption("タスクトレイに常駐する");
    chkJyocyu.ToolTipText("タスクトレイに常駐するかを指定します。");
    chkJyocyu.Move(120, 600, 5000, 300);
    lblJyocyu.Add(0).Caption("常駐しないと起動速度が遅くなります");
    lblJyocyu.Add(1).Caption("メモ機能使用時は常駐しないとメモを見れません");
    for (int i = 0; i < 2; ++i) {
        lblJyocyu[i].ForeColor(ui::vbRed);
        lblJyocyu[i].Move(480, 900 + 240 * i, 7000, 240);
    }
    chkMemoNoDel.Caption("メモ機能で自動削除しないようにする（手動で消す）");
    chkMemoNoDel.ToolTipText("自分宛のメモを自動削除しません");
    chkMemoNoDel.Move(120, 1440, 7000, 300);
    fraWinEnd.Caption("Windows終了時の扱い");
    fraWinEnd.Move(120, 1800, 7800, 1380);
    chkWinEnd2.Caption("自動的に帰宅にする。（翌日にクリアしない座席状況の場合は自動設定しない）");
    chkWinEnd2.Move(120, 300, 7560, 300);
    chkWinEnd.Caption("帰宅にしていない場合はWindowsの終了を中止する。");
    chkWinEnd.Move(120, 660, 7560, 300);
    lblWinEnd.Caption("サーバ側での設定を優先にしています。クライアントからの指定はできません。");
    lblWinEnd.ForeColor(ui::vbRed);
    lblWinEnd.Move(480, 1000, 7200, 255);
    lblWake.Caption("●当日初回起動時に実行すること");
    lblWake.Move(120, 3360, 3800, 255);
    lblStop.Caption("●帰宅選択時に実行すること");
    lblStop.Move(4080, 3360, 3800, 255);
    ui::CheckBox* wake[] = {&chkWakeWeb, &chkWakeSchedule, &chkWakeKinmu};
    ui::CheckBox* stop[] = {&chkStopWeb, &chkStopSchedule, &chkStopKinmu};
    const char* actions[] = {"Web1を起動する", "スケジュールを起動する", "勤務表を起動する"};
    for (int i = 0; i < 3; ++i) {
        wake[i]->Caption(actions[i]);
        wake[i]->Move(360, 3660 + 360 * i, 3500, 300);
        stop[i]->Caption(actions[i]);
        stop[i]->Move(4320, 3660 + 360 * i, 3500, 300);
    }

    // The light green of the dialog on the form and on what stands on it without a box of its own.
    BackColor(DialogGreen);
    // CDir and lblPcName keep their white boxes; text boxes and buttons are not repainted.
    for (ui::Control* c : controls()) {
        const ui::Kind k = c->kind();
        if ((k == ui::Kind::Frame || k == ui::Kind::CheckBox || k == ui::Kind::OptionButton || k == ui::Kind::Label) &&
            c != &CDir && c != &lblPcName)
            c->BackColor(DialogGreen);
    }
    // The address is locked on the button-face colour until IPアドレスで登録する is checked.
    txtIpAddress.Locked(true);
    txtIpAddress.BackColor(ui::vbButtonFace);
    cmdIpGet.Enabled(false);

    Load = [this] { Form_Load(); };
    cmdCase.Click = [this](int index) { cmdCase_Click(index); };
    cmdSyou.Click = [this](int index) { cmdSyou_Click(index); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdNg.Click = [this] { cmdNg_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    chkWinEnd.Click = [this] { chkWinEnd_Click(); };
    chkWinEnd2.Click = [this] { chkWinEnd2_Click(); };
    cmdDir.Click = [this] { cmdDir_Click(); };
    cmdDir2.Click = [this] { cmdDir2_Click(); };
    BOption1.Click = [this](int index) { BOption1_Click(index); };
    chkIp.Click = [this] { chkIp_Click(); };
    cmdIpGet.Click = [this] { cmdIpGet_Click(); };
    ASS.GotFocus = [this](int index) { ASS_GotFocus(index); };
}

void frmKojin::Form_Load() {
    // DialogLoaded stays false until the end, so chkWinEnd_Click and chkWinEnd2_Click ignore the
    // values subKojinLoad sets.
    DialogLoaded = false;
    DetailPage = 0;
    // -1 means no page, so the cmdCase_Click below never takes its early return, and until then
    // cmdHelp_Click does not index HelpTopics.
    DialogPage = -1;
    lblKojin.Caption(
        "＜個人名称登録＞\r\n"
        "　ＰＣ起動／停止時の自動設定に使用する。\r\n"
        "　借用品管理台帳の名称に使用する。\r\n"
        "　登録不要な場合のみ「登録しない」を選択する。\r\n"
        "\r\n"
        "＜コンピュータ名登録＞\r\n"
        "　IPMSG,Pobbleﾎﾟｯﾌﾟｱｯﾌﾟにて使用する。\r\n"
        "　MSG送信で送信できなかったときだけ、IPアドレスで登録して下さい。");
    subKojinLoad();
    // subDetailShow needs the status names and DetailText that subKojinLoad has just filled.
    subDetailShow();
    cmdCase_Click(PageRegistration);
    // Status names are shown from the settings record but cannot be edited here.
    subNameLock();
    if (!session_.AutoRefreshAllowed()) chk01.Enabled(false);
    DialogLoaded = true;
}

void frmKojin::subKojinLoad() {
    const records::AlldataRecord& settings = session_.settings;
    client::PersonalSettings& p = session_.personal;
    // DetailText row s holds the detail texts of status s + 2, as subDetailShow and subDetailStore
    // index it.
    DetailText = ReadSet1Lines(helpers::ReadLinesQuietly(session_.ClientFile(client::Set1File))).details;

    for (int s = 0; s < Statuses; ++s) {
        ui::TextBox& name = AIKI1[s];
        name.Text(StatusLabelOf(settings.StatusName[s]));
        // Only the low 24 bits are kept as the colour; any higher byte is dropped.
        name.BackColor(static_cast<ui::Color>(settings.StatusColour[s]) & 0xFFFFFF);
        // A status without a name is hidden, and subDetailShow hides its details as well.
        name.Visible(!name.Text().empty());
    }
    // When fewer presets are stored, the remaining boxes keep their full-width digit. Presets
    // beyond eight are not shown and are dropped at the save, which writes only the eight boxes.
    for (int n = 0; n < Presets && n < static_cast<int>(p.LIST.size()); ++n) DText1[n].Text(p.LIST[n]);

    CDir.Caption(text::Trim(p.IPMSG));
    ShowValue(chkWakeWeb, p.WAKEWB);
    ShowValue(chkWakeSchedule, p.WAKESC);
    ShowValue(chkWakeKinmu, p.WAKEKI);
    ShowValue(chkStopWeb, p.STOPWB);
    ShowValue(chkStopSchedule, p.STOPSC);
    ShowValue(chkStopKinmu, p.STOPKI);
    ShowValue(chkMemoNoDel, p.NODEL);
    // The administrator may decide the Windows-shutdown question for every PC.
    if (settings.OptionFlag[17] == 1) {
        // When this option flag is 1, the stored value is forced to 1 in the session itself and
        // the box is checked and disabled, so the save writes 1.
        p.WinEnd = 1;
        chkWinEnd.Value(ui::vbChecked);
        chkWinEnd.Enabled(false);
        lblWinEnd.Visible(true);
    } else {
        ShowValue(chkWinEnd, p.WinEnd);
        lblWinEnd.Visible(false);
    }
    ShowValue(chkWinEnd2, p.WinEd2);
    ShowValue(chk01, p.CHK01);
    ShowValue(chkJyocyu, p.JYOCYU);
    ShowValue(chkIp, p.IPCHK);

    // The stored orientation is kept even when it lies outside 0 to 3. Then no option is selected,
    // and the save writes the value back unchanged unless one is clicked.
    DialogOrientation = p.MUKI;
    for (ui::OptionButton& o : BOption1) o.ForeColor(ui::vbBlack);
    if (p.MUKI >= 0 && p.MUKI <= 3) {
        BOption1[p.MUKI].Value(true);
        BOption1[p.MUKI].ForeColor(ui::vbRed);
    }

    cboName.Clear();
    const RegistrationList persons = RegistrationNames(session_);
    for (const RegistrationEntry& e : persons.names) {
        cboName.AddItem(e.name);
        // ItemData holds the seat number, which SaveSettings stores as OwnSeat and WriteSeatPcName
        // uses as the record number.
        cboName.ItemData(cboName.NewIndex(), e.seat);
    }
    // After a failed read, the names read before the failure are still offered.
    if (persons.readFailed) ui::MsgBox(records::ReadErrorRequest());
    const std::int16_t own = session_.identity.OwnSeat;
    if (own >= 0) {
        // The loop does not stop at a match, so the last entry with this seat is selected.
        for (int i = 0; i < cboName.ListCount(); ++i)
            if (cboName.ItemData(i) == own) cboName.ListIndex(i);
    } else if (own == -1) {
        optName[1].Value(true);
    }

    const std::string computer = session_.desktop.PcNameGet();
    lblPcName.Caption(computer);
    const std::string& ip = session_.identity.OwnIpAddress;
    // A stored address is used first; otherwise the address is looked up from the computer name.
    txtIpAddress.Text(!ip.empty() ? ip : session_.desktop.IpAddressGet(computer));
}

void frmKojin::subNameLock() {
    for (ui::TextBox& name : AIKI1) name.Locked(true);
}

void frmKojin::subDetailShow() {
    static const char* heads[2][Columns] = {{"行き先３詳細", "行き先４詳細", "行き先５詳細", "行き先６詳細"},
                                            {"行き先７詳細", "行き先８詳細", "行き先９詳細", "行き先10詳細"}};
    for (int c = 0; c < Columns; ++c) {
        ALabel2[c].Caption(heads[DetailPage][c]);
        // Page 0 shows statuses 2 to 5 (行き先３ to ６) and page 1 shows statuses 6 to 9. For example,
        // c = 3 on page 1 is status 9, headed 行き先10, with DetailText row 7.
        const int status = DetailPage * Columns + c + 2;
        // Details of a status without a name are hidden, but their texts are still loaded into the
        // boxes and kept.
        const bool inUse = !AIKI1[status].Text().empty();
        for (int k = 0; k < Details; ++k) {
            ui::TextBox& box = ASS[c * 10 + k + 20];
            box.Text(DetailText[status - 2][k]);
            box.BackColor(static_cast<ui::Color>(session_.settings.StatusColour[status]) & 0xFFFFFF);
            box.Visible(inUse);
        }
    }
}

void frmKojin::subDetailStore() {
    for (int c = 0; c < Columns; ++c)
        for (int k = 0; k < Details; ++k) DetailText[DetailPage * Columns + c][k] = text::Trim(ASS[c * 10 + k + 20].Text());
}

void frmKojin::cmdCase_Click(int index) {
    if (index == DialogPage) return;
    ui::Frame* pages[] = {&AFrame, &DFrame, &BFrame, &CFrame};
    for (ui::Frame* page : pages) page->Visible(false);
    for (ui::CommandButton& b : cmdCase) {
        b.BackColor(OtherPage);
        b.Enabled(true);
    }
    // index follows the pages array (AFrame, DFrame, BFrame, CFrame), and HelpTopics is read with
    // the same index through DialogPage.
    pages[index]->Visible(true);
    cmdCase[index].BackColor(ShownPage);
    cmdCase[index].Enabled(false);
    DialogPage = static_cast<std::int16_t>(index);
}

void frmKojin::cmdSyou_Click(int index) {
    if (index == DetailPage) return;
    // The shown texts are stored before the page changes, and then the boxes are refilled for the
    // new page.
    subDetailStore();
    for (ui::CommandButton& b : cmdSyou) {
        b.BackColor(OtherPage);
        b.Enabled(true);
    }
    cmdSyou[index].BackColor(ShownPage);
    cmdSyou[index].Enabled(false);
    DetailPage = static_cast<std::int16_t>(index);
    subDetailShow();
}

void frmKojin::cmdHelp_Click() {
    // No help is shown before a page has been shown.
    if (DialogPage < 0) return;
    helpers::HelpPage(reinterpret_cast<std::intptr_t>(this), session_.ServerFile("行き先ヘルプ.HLP"), HelpTopics[DialogPage]);
}

void frmKojin::chkWinEnd_Click() {
    if (!DialogLoaded || chkWinEnd.Value() != ui::vbChecked) return;
    ui::MsgBox("この機能はWindowsNT,2000では正常に動作しない場合があります\r\n設定後、一度試験して確認して下さい",
               ui::vbOKOnly | ui::vbExclamation, "注意");
    // The two shutdown choices exclude each other: checking one clears the other.
    chkWinEnd2.Value(ui::vbUnchecked);
}

void frmKojin::chkWinEnd2_Click() {
    if (DialogLoaded && chkWinEnd2.Value() == ui::vbChecked) chkWinEnd.Value(ui::vbUnchecked);
}

void frmKojin::cmdDir_Click() {
    const std::string messenger(programs::Messenger), popupTool(programs::PopupTool);
    // The filter: its description, a NUL, the patterns, a NUL.
    const std::string filter = messenger + " または " + popupTool + '\0' + messenger + ";" + popupTool + '\0';
    const std::string chosen = helpers::DialogRead(this, session_.ClientFolder, filter);
    if (chosen.empty()) return;
    if (os::FileExists(chosen))
        CDir.Caption(chosen);
    else
        ui::MsgBox("実行ファイル(EXE)がありません", ui::vbOKOnly | ui::vbExclamation, "指定エラー");
}

// An empty caption is saved as an empty IPMSG path.
void frmKojin::cmdDir2_Click() { CDir.Caption(""); }

// The choice is saved only by 設 定.
void frmKojin::BOption1_Click(int index) { DialogOrientation = static_cast<std::int16_t>(index); }

void frmKojin::chkIp_Click() {
    const bool byAddress = chkIp.Value() == ui::vbChecked;
    txtIpAddress.Locked(!byAddress);
    // Unchecking returns the address box to the locked, button-face look the constructor set.
    txtIpAddress.BackColor(byAddress ? ui::vbWindowBackground : ui::vbButtonFace);
    cmdIpGet.Enabled(byAddress);
}

void frmKojin::cmdIpGet_Click() {
    // The lookup uses the shown computer name; an empty answer leaves the old address in place.
    const std::string address = session_.desktop.IpAddressGet(lblPcName.Caption());
    if (!address.empty())
        txtIpAddress.Text(address);
    else
        ui::MsgBox("取得できませんでした\r\n自分で調べて下さい", ui::vbOKOnly | ui::vbExclamation, "取得エラー");
}

void frmKojin::ASS_GotFocus(int index) {
    ui::TextBox& box = ASS[index];
    // Entering a detail box selects its whole text.
    box.SelStart(0);
    box.SelLength(box.length());
}

void frmKojin::cmdOk_Click() {
    const bool registering = optName[0].Value();
    // Registering needs a name, so the registration page is shown with the message and nothing is
    // saved.
    if (registering && cboName.ListIndex() < 0) {
        cmdCase_Click(PageRegistration);
        ui::MsgBox("個人名称登録にて名称を選択して下さい\r\n保存を中止しました", ui::vbOKOnly | ui::vbExclamation,
                   "個人名称登録エラー");
        return;
    }
    if (!SaveSettings(registering)) return;
    // The launcher restarts with the residency choice just saved, and only after every write
    // succeeded.
    client::subLauncherRestart(session_.ClientFolder, session_.personal.JYOCYU, -1);
    // A failed save returns before this point and keeps the dialog open with its values.
    ui::Unload(*this);
}

bool frmKojin::SaveSettings(bool registering) {
    // Shows the write-failure message for a failed result and tells the caller whether to go on.
    auto saved = [](const client::SaveResult& r) {
        if (!r.ok()) core::MsgBox(records::WriteFailureRequest(*r.error));
        return r.ok();
    };

    client::Identity identity = session_.identity;
    // ListIndex is at least 0 here, because cmdOk_Click refused an empty selection.
    if (registering) {
        identity.OwnName = text::Trim(cboName.Text());
        identity.OwnSeat = static_cast<std::int16_t>(cboName.ItemData(cboName.ListIndex()));
        identity.OwnIpAddress = text::Trim(txtIpAddress.Text());
    } else {
        identity.OwnName.clear();
        // Not registering clears the name and seat but keeps the stored IP address.
        identity.OwnSeat = -1;
    }
    identity.OwnPcName = text::Trim(lblPcName.Caption());
    // A failed write stops the save; the writes before it stay done.
    if (!saved(session_.SaveIdentity(identity))) return false;

    // The boxes of the shown detail page are stored first, or their edits would be missing from
    // the save.
    subDetailStore();
    if (!saved(session_.SaveDetailTexts(DetailText))) return false;

    // The personal settings change only when their file was written.
    const client::PersonalSettings before = session_.personal;
    client::PersonalSettings& p = session_.personal;
    p.LIST.clear();
    for (const ui::TextBox& preset : DText1) p.LIST.push_back(text::Trim(preset.Text()));
    p.IPMSG = text::Trim(CDir.Caption());
    p.WAKEWB = static_cast<std::int16_t>(chkWakeWeb.Value());
    p.WAKESC = static_cast<std::int16_t>(chkWakeSchedule.Value());
    p.WAKEKI = static_cast<std::int16_t>(chkWakeKinmu.Value());
    p.STOPWB = static_cast<std::int16_t>(chkStopWeb.Value());
    p.STOPSC = static_cast<std::int16_t>(chkStopSchedule.Value());
    p.STOPKI = static_cast<std::int16_t>(chkStopKinmu.Value());
    p.NODEL = chkMemoNoDel.Value();
    p.WinEnd = static_cast<std::int16_t>(chkWinEnd.Value());
    p.WinEd2 = static_cast<std::int16_t>(chkWinEnd2.Value());
    p.CHK01 = static_cast<std::int16_t>(chk01.Value());
    p.JYOCYU = static_cast<std::int16_t>(chkJyocyu.Value());
    p.IPCHK = static_cast<std::int16_t>(chkIp.Value());
    p.MUKI = DialogOrientation;
    // GAMN is always reset to 0 by this dialog.
    p.GAMN = 0;
    const client::SaveResult written = session_.subKojinWrite(nullptr, nullptr);
    if (!written.ok()) {
        // The in-memory settings go back to their old values, so the session does not keep values
        // the file did not get.
        session_.personal = before;
        return saved(written);
    }

    // The registered seat's PC field: the address when the PC is registered by it.
    if (registering) {
        // With IPアドレスで登録する checked, the seat's PC field gets the typed address; otherwise it gets
        // the computer name.
        const std::string pc = chkIp.Value() == ui::vbChecked ? text::Trim(txtIpAddress.Text()) : text::Trim(lblPcName.Caption());
        if (!saved(WriteSeatPcName(session_, identity.OwnSeat, pc))) return false;
    }
    return true;
}

void frmKojin::cmdNg_Click() { ui::Unload(*this); }

}  // namespace board
