#include "admin/settings/frmKihon.h"

#include <optional>
#include <string>

#include "admin/DialogRules.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/helpers/chars.h"
#include "shared/helpers/ui/dialogs.h"

namespace admin {

namespace {

// The live option switches; the other boxes of the row stand for options not in use.
constexpr int LiveOptions[] = {17, 18};
bool IsLiveOption(int i) { return i == 17 || i == 18; }
bool IsOptionShown(int i) { return i != 1 && i != 2 && i != 3 && i != 7 && i != 8; }
// The menu switches of the board, by FeatureFlag index.
constexpr int MenuSwitches[] = {0, 1, 5};

// The program password field holds 10 Shift-JIS bytes.
constexpr std::size_t PasswordBytes = 10;

int CheckValue(std::int16_t flag) { return flag == 1 ? ui::vbChecked : ui::vbUnchecked; }
std::int16_t FlagOf(const ui::CheckBox& box) { return box.Value() == ui::vbChecked ? 1 : 0; }

std::string Shown(std::int64_t n) { return text::NumberText(static_cast<double>(n)); }

}  // namespace

frmKihon::frmKihon(AdminSession& session) : ui::Form("frmKihon"), session_(session) {
    helpers::SetUpFixedDialog(*this, "基本設定", ui::vbStartUpManual, 9600, 7620);

    // The rows of boxes, each named by its label on the left.
    struct Row {
        const char* label;
        ui::TextBox& box;
        double top, width;
        int maxLength;
    };
    int row = 0;
    for (const Row& r : std::initializer_list<Row>{
             {"会社名略称", TITLE.Add(0), 240, 2700, 15},
             {"課名略称", TITLE.Add(1), 600, 2700, 15},
             {"管理者名前", KANNAM, 960, 1500, 7},
             {"管理者Mail", KANMIL, 1320, 5400, 50},
             {"縦スクロール", TATESCR, 1680, 360, 1},
             {"ＷＥＢ１", txtWWW.Add(0), 2040, 7380, 100},
             {"ＷＥＢ２", txtWWW.Add(1), 2400, 7380, 100},
             {"連絡事項HTML", txtHtmlAdr, 2760, 7380, 100},
             {"パスワード", txtPassword, 3120, 1800, 10},
             {"ｻｰﾊﾞﾀｲﾑｱｳﾄ秒", txtServerTimout, 3480, 480, 2},
         }) {
        ui::Label& l = Label1.Add(row++);
        l.Caption(r.label);
        l.Move(240, r.top + 45, 1500, 255);
        r.box.Move(1860, r.top, r.width, 300);
        r.box.MaxLength(r.maxLength);
    }
    // Beside the rows: the second scroll bar, the password's note and the messenger port.
    struct Beside {
        const char* label;
        ui::TextBox* box;
        double top, left, labelWidth, width;
        int maxLength;
    };
    for (const Beside& b : std::initializer_list<Beside>{
             {"横スクロール", &YOKOSCR, 1680, 3000, 1200, 360, 1},
             {"IPMSGのPort番号", &txtIpmsgPort, 3480, 3000, 1500, 720, 4},
         }) {
        ui::Label& l = Label1.Add(row++);
        l.Caption(b.label);
        l.Move(b.left, b.top + 45, b.labelWidth, 255);
        b.box->Move(b.left + b.labelWidth + 120, b.top, b.width, 300);
        b.box->MaxLength(b.maxLength);
    }
    for (ui::TextBox* numberBox : {&TATESCR, &YOKOSCR, &txtServerTimout, &txtIpmsgPort})
        numberBox->Alignment(ui::vbRightJustify);
    lblPassword.Caption("Dunmereのパスワード");
    lblPassword.Move(3780, 3165, 2400, 255);
    // The stored password is never shown: every character appears as "*".
    txtPassword.PasswordChar("*");
    txtServerTimout.ToolTipText("クライアントで起動したときにサーバにアクセスできるまで待つ時間を設定します");

    // The option row: the two live switches on lines of their own, the others as "将来用".
    Frame1.Caption("オプション");
    Frame1.Move(240, 3960, 9000, 1680);
    ui::CheckBox& quit = C1.Add(17);
    quit.Caption("Windows終了時に帰宅にしていない場合はWindowsの終了を中止する");
    quit.ToolTipText(
        "チェック有りにすると全クライアントがこの設定になります。チェック無しだとクライアントごとに設定が可能です。");
    quit.Move(120, 270, 8700, 270);
    ui::CheckBox& refresh = C1.Add(18);
    refresh.Caption("自動更新設定を設定可能とする");
    refresh.ToolTipText("チェック有りにすると、メイン画面の「自動更新設定」を表示します。");
    refresh.Move(120, 570, 8700, 270);
    int spare = 0;
    for (int i = 0; i < 20; ++i) {
        if (IsLiveOption(i)) continue;
        ui::CheckBox& box = C1.Add(i);
        box.Caption("将来用");
        box.Enabled(false);
        box.Visible(IsOptionShown(i));
        if (!IsOptionShown(i)) continue;
        box.Move(120 + 1260.0 * (spare % 7), 930 + 330.0 * (spare / 7), 1140, 270);
        ++spare;
    }

    Frame2.Caption("メニュー表示");
    Frame2.Move(240, 5760, 9000, 660);
    struct MenuSwitch {
        int index;
        const char* caption;
        const char* tip;
    };
    int column = 0;
    for (const MenuSwitch& m : std::initializer_list<MenuSwitch>{
             {0, "Lendrick　メニュー表示", "メイン画面に「Lendrick」メニューを表示する"},
             {1, "リスト表示　　メニュー表示", "メイン画面に「リスト」メニューを表示する"},
             {5, "会議室予約　　メニュー表示", "メイン画面に「会議室予約」メニューを表示する"},
         }) {
        ui::CheckBox& box = NOPT2.Add(m.index);
        box.Caption(m.caption);
        box.ToolTipText(m.tip);
        box.Move(120 + 2940.0 * column++, 270, 2820, 270);
    }

    helpers::PlaceButtons(420, {
        {cmdOk, "保存", 240, 6600, 1320},
        {cmdNg, "取消", 1680, 6600, 1320},
        {cmdEnd, "終了", 3120, 6600, 1320},
        {cmdHelp, "？", 8760, 6600, 480},
    });
    cmdHelp.ToolTipText("ヘルプ");

    // The keyboard goes through the boxes row by row.
    int tab = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &TITLE[0], &TITLE[1], &KANNAM, &KANMIL, &TATESCR, &YOKOSCR, &txtWWW[0], &txtWWW[1], &txtHtmlAdr,
             &txtPassword, &txtServerTimout, &txtIpmsgPort, &C1[17], &C1[18], &NOPT2[0], &NOPT2[1], &NOPT2[5], &cmdOk,
             &cmdNg, &cmdEnd, &cmdHelp})
        c->TabIndex(tab++);

    Load = [this] { Form_Load(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdNg.Click = [this] { cmdNg_Click(); };
    cmdEnd.Click = [this] { cmdEnd_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

void frmKihon::Form_Load() {
    PlaceAtMainWindow(*this, session_);
    KihonShow();
}

void frmKihon::KihonShow() {
    records::AlldataRecord& r = session_.store.record;
    // Names and the mail address are shown by their first word.
    TITLE[0].Text(helpers::FirstWordGet(r.TitleName[0].get()));
    TITLE[1].Text(helpers::FirstWordGet(r.TitleName[1].get()));
    KANNAM.Text(helpers::FirstWordGet(r.AdminName.get()));
    KANMIL.Text(helpers::FirstWordGet(r.AdminMail.get()));
    TATESCR.Text(Shown(r.ShowVScroll));
    YOKOSCR.Text(Shown(r.ShowHScroll));
    txtWWW[0].Text(r.WebLink[0].get());
    txtWWW[1].Text(r.WebLink[1].get());
    txtPassword.Text(r.AdminPassword.get());
    txtHtmlAdr.Text(r.NoticeAddress.get());
    txtServerTimout.Text(Shown(r.ServerTimeout));
    txtIpmsgPort.Text(r.IpmsgPort == 0 ? std::string() : Shown(r.IpmsgPort));

    // A live switch shows its flag when that is 0 or 1; any other value is kept and its box
    // disabled. The other boxes of the row only show their flag.
    for (ui::CheckBox& box : C1) {
        const std::int16_t flag = r.OptionFlag[static_cast<std::size_t>(box.Index())];
        if (IsLiveOption(box.Index())) box.Enabled(flag == 0 || flag == 1);
        box.Value(CheckValue(flag));
    }
    // The meeting-room menu switch of older records holds -1: it becomes 0 at once.
    if (r.FeatureFlag[5] == -1) r.FeatureFlag[5] = 0;
    for (int i : MenuSwitches) NOPT2[i].Value(CheckValue(r.FeatureFlag[static_cast<std::size_t>(i)]));
}

void frmKihon::cmdOk_Click() {
    // Nothing is stored while a box holds what its field cannot take: numbers beyond the field and
    // a password longer than its 10 bytes (cut, it would no longer be the password typed).
    const std::optional<std::int16_t> vscroll = NumberForField<std::int16_t>(TATESCR, "縦スクロール");
    if (!vscroll) return;
    const std::optional<std::int16_t> hscroll = NumberForField<std::int16_t>(YOKOSCR, "横スクロール");
    if (!hscroll) return;
    const std::string password = text::Trim(txtPassword.Text());
    if (text::Cp932ByteLen(password) > PasswordBytes) {
        ui::MsgBox("パスワードは半角１０文字（全角５文字）以内で設定して下さい", ui::vbOKOnly | ui::vbInformation,
                   "設定エラー");
        txtPassword.SetFocus();
        SelectAll(txtPassword);
        return;
    }
    const std::optional<std::int32_t> timeout = NumberForField<std::int32_t>(txtServerTimout, "ｻｰﾊﾞﾀｲﾑｱｳﾄ秒");
    if (!timeout) return;
    const std::optional<std::int16_t> port = NumberForField<std::int16_t>(txtIpmsgPort, "IPMSGのPort番号");
    if (!port) return;

    records::AlldataRecord& r = session_.store.record;
    StoreTrimmed(r.TitleName[0], TITLE[0].Text());
    StoreTrimmed(r.TitleName[1], TITLE[1].Text());
    StoreTrimmed(r.AdminName, KANNAM.Text());
    StoreTrimmed(r.AdminMail, KANMIL.Text());
    r.ShowVScroll = *vscroll;
    r.ShowHScroll = *hscroll;
    StoreTrimmed(r.WebLink[0], txtWWW[0].Text());
    StoreTrimmed(r.WebLink[1], txtWWW[1].Text());
    r.AdminPassword.set(password);
    StoreTrimmed(r.NoticeAddress, txtHtmlAdr.Text());
    r.ServerTimeout = *timeout;
    r.IpmsgPort = *port;
    for (int i : LiveOptions)
        if (C1[i].Enabled()) r.OptionFlag[static_cast<std::size_t>(i)] = FlagOf(C1[i]);
    for (int i : MenuSwitches) r.FeatureFlag[static_cast<std::size_t>(i)] = FlagOf(NOPT2[i]);
}

void frmKihon::cmdNg_Click() { KihonShow(); }

void frmKihon::cmdEnd_Click() { ui::Unload(*this); }

void frmKihon::cmdHelp_Click() { ShowTopicHelp(session_, *this, "基本設定"); }

}  // namespace admin
