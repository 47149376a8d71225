#include "admin/seats/frm2.h"

#include <algorithm>
#include <string>

#include "admin/AdminHelpers.h"
#include "admin/seats/SeatRegister.h"
#include "admin/seats/ZasekiCsv.h"
#include "platform/os/errors.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/records/recordfiles.h"
#include "shared/records/zaseki.h"

namespace admin {

namespace {

constexpr ui::Color RegisterBack = 0x0000C0;   // the register's red background
constexpr ui::Color HintText = ui::vbWhite;

void PlaceLabel(ui::Label& l, std::string_view caption, double left, double top, double width, double height) {
    l.Caption(caption);
    l.BackStyle(ui::vbTransparent);
    l.ForeColor(HintText);
    l.Move(left, top, width, height);
}

}  // namespace

frm2::frm2(AdminSession& session) : ui::Form("frm2"), session_(session) {
    helpers::SetUpFixedDialog(*this, "座席名称、内々線設定", ui::vbStartUpManual, 8820, 5160);
    BackColor(RegisterBack);

    // The page: a row per field, its label on the left; the seat bar beside the seat number.
    const double labelLeft = 240, fieldLeft = 1440, labelWidth = 1140, rowHeight = 300;
    struct Row { ui::Label& label; const char* caption; ui::TextBox& field; double width; int maxLength; };
    double top = 240;
    for (const Row& r : std::initializer_list<Row>{
             {lblID, "座席NO", txtID, 720, 0},
             {lblNAME, "名前", txtNAME, 1500, 5},
             {lblTEL, "内々線NO", txtTEL, 900, 5},
             {lblIPADD, "PC名称", txtIPADD, 2100, 16},
             {lblIGRP, "グループ", txtIGRP, 900, 4},
             {lblBIKOU, "自由記述", txtBIKOU, 3120, 20},
         }) {
        PlaceLabel(r.label, r.caption, labelLeft, top + 60, labelWidth, rowHeight);
        r.field.Move(fieldLeft, top, r.width, rowHeight);
        r.field.MaxLength(r.maxLength);
        top += 420;
    }
    VScroll1.Move(fieldLeft + 720, 240, 255, rowHeight);
    lblBIKOU.ToolTipText("携帯番号とか自由に使用して下さい");
    cboBHoan.Style(ui::vbComboDropdownList);
    cboBHoan.AddItem("Warvel対象");
    cboBHoan.AddItem("Warvel除外");
    cboBHoan.Move(fieldLeft, 2760, 1800, rowHeight);

    Frame1.Move(labelLeft, 3240, 4320, 1260);
    Frame1.BackColor(RegisterBack);
    Frame1.ForeColor(HintText);
    chkKotei.Caption("文字固定");
    chkKotei.ToolTipText(
        "文字固定にすると座席上でクリックできなくなります チェック有り時のみ枠内の４つの設定が生きてきます");
    chkKotei.Move(120, 300, 1140, 300);
    chkBold.Caption("ｲﾀﾘｯｸ");
    chkBold.Move(1320, 300, 900, 300);
    cboSize.Style(ui::vbComboDropdownList);
    cboSize.AddItem("通常サイズ");
    cboSize.AddItem("通常＋２");
    cboSize.AddItem("通常＋４");
    cboSize.Move(2340, 270, 1800, 300);
    struct ColourButton { ui::CommandButton& b; const char* caption; double left; };
    for (const ColourButton& c : {ColourButton{cmdFore, "文字色", 120}, ColourButton{cmdBack, "背景色", 1440}}) {
        c.b.Caption(c.caption);
        c.b.Style(ui::vbButtonGraphical);
        c.b.Move(c.left, 720, 1200, 375);
    }

    // Hints and buttons on the right, the CSV exchange below; the hints' texts are set at load.
    struct Hint { ui::Label& label; double top; };
    for (const Hint& h : {Hint{lblHint1, 300}, Hint{lblHint2, 600}, Hint{lblCsv1, 2340}, Hint{lblCsv2, 2640},
                          Hint{lblCsv3, 2940}}) {
        h.label.BackStyle(ui::vbTransparent);
        h.label.ForeColor(HintText);
        h.label.Move(4800, h.top, 3840, 300);
    }
    helpers::PlaceButtons(420, {
        {cmdOk, "保存", 4800, 1080, 1200},
        {cmdNg, "取消", 6120, 1080, 1200},
        {cmdClr, "クリア", 4800, 1620, 1200},
        {cmdEnd, "終了", 6120, 1620, 1200},
        {cmdHelp, "？", 7440, 1080, 420},
        {cmdEx, "エクスポート( Zaseki.tmp -> Zaseki.csv )", 4800, 3360, 3600},
        {cmdIn, "インポート   ( Zaseki.csv -> Zaseki.tmp )", 4800, 3900, 3600},
    });
    cmdClr.ToolTipText("テキスト欄をクリアする　保存はしません 勤務表はクリアしません");

    // The seat bar starts on seat 1 before any handler is bound.
    VScroll1.Min(1);
    VScroll1.Max(static_cast<int>(records::ZasekiRecord::Count));
    VScroll1.Value(1);
    VScroll1.SmallChange(1);
    VScroll1.LargeChange(10);

    Load = [this] { Form_Load(); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    txtID.Change = [this] { txtID_Change(); };
    cmdOk.Click = [this] { cmdOK_Click(); };
    cmdNg.Click = [this] { cmdNg_Click(); };
    cmdEnd.Click = [this] { cmdEnd_Click(); };
    cmdClr.Click = [this] { cmdClr_Click(); };
    chkKotei.Click = [this] { chkKotei_Click(); };
    cmdFore.Click = [this] { cmdFore_Click(); };
    cmdBack.Click = [this] { cmdBack_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    cmdEx.Click = [this] { cmdEx_Click(); };
    cmdIn.Click = [this] { cmdIn_Click(); };
    // A choice the user makes in a control that got no value from the record gives it one.
    chkBold.Click = [this] {
        if (!showing_ && chkBold.Value() != ui::vbGrayed) unset_ &= ~BoldUnset;
        ApplyKoteiRule();
        UpdateButtons();
    };
    cboBHoan.Click = [this] {
        if (!showing_ && cboBHoan.ListIndex() >= 0) unset_ &= ~DutyUnset;
        UpdateButtons();
    };
    cboSize.Click = [this] {
        if (!showing_ && cboSize.ListIndex() >= 0) unset_ &= ~SizeUnset;
        ApplyKoteiRule();
        UpdateButtons();
    };
}

namespace {

// The seat count in memory as the bar's range takes it.
int SeatCountOf(const AdminSession& s) {
    return std::max(1, records::SeatsShown(s.store.record));
}

}  // namespace

void frm2::Form_Load() {
    if (session_.MainWindow) PlaceOverMain(*this, *session_.MainWindow);
    lblHint1.Caption("座席空席　：名前欄をブランクとする。");
    lblHint2.Caption("座席非表示：名前欄に[999]と入力する。");
    lblCsv1.Caption("データをCSVファイルに変換出来ます。");
    lblCsv2.Caption("CSVファイルから登録も出来ます。");
    lblCsv3.Caption("一括変更時はこちらをお勧めします。");
    cboBHoan.ListIndex(0);
    cboSize.ListIndex(0);
    // The bar's range and the seat number field are set without showing a page; seat 1's page is
    // then shown once.
    showing_ = true;
    VScroll1.Max(SeatCountOf(session_));
    VScroll1.Value(1);
    txtID.Text("1");
    showing_ = false;
    ShowPage(1);
}

void frm2::VScroll1_Change() {
    if (showing_) return;
    ShowPage(VScroll1.Value());
}

void frm2::txtID_Change() {
    double v = text::Val(txtID.Text());
    seatValid_ = v >= 1 && v <= SeatCountOf(session_);
    if (seatValid_) {
        int n = static_cast<int>(text::RoundHalfEven(v));
        if (n != VScroll1.Value()) VScroll1.Value(n);   // shows that seat's page
    }
    UpdateButtons();
}

void frm2::ShowPage(int n) {
    bool wasShowing = showing_;
    showing_ = true;
    txtID.Text(std::to_string(n));

    records::ZasekiRecord rec;
    bool read = false;
    try {
        // A missing seat file reads as blank seats and is left missing until a save makes it.
        rec = records::ReadRecordOrBlank<records::ZasekiRecord>(records::FileIn(session_.folder(), records::ZasekiFile), n);
        read = true;
    } catch (const os::IoError&) {
        // read stays false: the page shows without the record's values and the failure is reported
    }

    // The texts come from the seat's summary. An extension that does not fit the five characters
    // the summary keeps for it would shift the other texts, so such a seat's texts are taken from
    // its record instead.
    if (read && (rec.Extension < 0 || rec.Extension > 99999)) {
        txtNAME.Text(text::Left(rec.Name.get(), 5));
        txtTEL.Text(std::to_string(rec.Extension));
        txtIGRP.Text(text::Left(rec.Group.get(), 4));
        txtIPADD.Text(text::Left(rec.PcName.get(), 16));
        txtBIKOU.Text(rec.Remarks.get());
    } else {
        const std::string& s = session_.Seats[static_cast<std::size_t>(n - 1)].Summary;
        txtNAME.Text(text::Trim(text::Mid(s, 1, 5)));
        double tel = text::Val(text::Mid(s, 6, 5));
        txtTEL.Text(tel <= 0 ? std::string() : text::NumberText(tel));
        txtIGRP.Text(text::Trim(text::Mid(s, 11, 4)));
        txtIPADD.Text(text::Trim(text::Mid(s, 15, 16)));
        txtBIKOU.Text(text::Trim(text::Mid(s, 31)));
    }

    // The flags and colours come from the record. A control whose value cannot be read, or whose
    // stored value it cannot show, is left without one (lists unselected, check boxes grayed, the
    // colour buttons plain) rather than keeping the previous seat's value, and 保存 waits for the
    // user to give it one.
    unset_ = 0;
    if (!read) {
        unset_ = DutyUnset | KoteiUnset | BoldUnset | SizeUnset | ForeUnset | BackUnset;
        cboBHoan.ListIndex(-1);
        chkKotei.Value(ui::vbGrayed);
        chkBold.Value(ui::vbGrayed);
        cboSize.ListIndex(-1);
        foreColour_ = DefaultForeColour;
        backColour_ = DefaultBackColour;
        cmdFore.BackColor(ui::vbButtonFace);
        cmdBack.BackColor(ui::vbButtonFace);
    } else {
        if (rec.DutyExcluded <= 1) {
            cboBHoan.ListIndex(rec.DutyExcluded);
        } else {
            cboBHoan.ListIndex(-1);
            unset_ |= DutyUnset;
        }
        if (rec.FixedText <= 1) {
            chkKotei.Value(rec.FixedText);
        } else {
            chkKotei.Value(ui::vbGrayed);
            unset_ |= KoteiUnset;
        }
        if (rec.Italic <= 1) {
            chkBold.Value(rec.Italic);
        } else {
            chkBold.Value(ui::vbGrayed);
            unset_ |= BoldUnset;
        }
        int size = rec.SizeStep / 2;
        if (size < cboSize.ListCount()) {
            cboSize.ListIndex(size);
        } else {
            cboSize.ListIndex(-1);
            unset_ |= SizeUnset;
        }
        SetColour(cmdFore, foreColour_, rec.ForeColour);
        SetColour(cmdBack, backColour_, rec.BackColour);
    }
    ApplyKoteiRule();
    showing_ = wasShowing;
    seatValid_ = true;
    UpdateButtons();
    if (!read) ShowReadFailure();
}

void frm2::SetColour(ui::CommandButton& button, std::int32_t& value, std::int32_t colour) {
    value = colour;
    button.BackColor(static_cast<ui::Color>(colour));
}

void frm2::UpdateButtons() {
    cmdOk.Enabled(seatValid_ && unset_ == 0);
    cmdClr.Enabled(seatValid_);
}

void frm2::ApplyKoteiRule() {
    bool on = chkKotei.Value() == ui::vbChecked;
    chkBold.Enabled(on || (unset_ & BoldUnset));
    cboSize.Enabled(on || (unset_ & SizeUnset));
    cmdFore.Enabled(on || (unset_ & ForeUnset));
    cmdBack.Enabled(on || (unset_ & BackUnset));
}

void frm2::chkKotei_Click() {
    if (!showing_ && chkKotei.Value() != ui::vbGrayed) unset_ &= ~KoteiUnset;
    ApplyKoteiRule();
    UpdateButtons();
}

void frm2::ChooseColour(ui::CommandButton& button, std::int32_t& value, unsigned unsetFlag) {
    std::int32_t c = value;
    if (DialogColor(this, c) != -1) return;
    SetColour(button, value, c);
    unset_ &= ~unsetFlag;
    ApplyKoteiRule();
    UpdateButtons();
}

void frm2::cmdFore_Click() { ChooseColour(cmdFore, foreColour_, ForeUnset); }

void frm2::cmdBack_Click() { ChooseColour(cmdBack, backColour_, BackUnset); }

void frm2::cmdOK_Click() {
    // A control still without a value keeps the page from being written.
    SeatPageWrite w;
    if (unset_ == 0)
        w = WriteSeatPage(records::FileIn(session_.folder(), records::ZasekiFile),
                          SeatPage{txtID.Text(), txtNAME.Text(), txtTEL.Text(), txtIGRP.Text(), txtIPADD.Text(),
                                   txtBIKOU.Text(), cboBHoan.ListIndex(), chkKotei.Value(), chkBold.Value(),
                                   cboSize.ListIndex(), foreColour_, backColour_});
    if (!w.written) {
        ui::MsgBox("保存に失敗しました", ui::vbCritical, "エラー");
        return;
    }
    session_.SeatWritten(w.seat, w.record);
}

void frm2::cmdClr_Click() {
    showing_ = true;
    txtNAME.Text("");
    txtTEL.Text("");
    txtIPADD.Text("");
    txtIGRP.Text("");
    txtBIKOU.Text("");
    cboBHoan.ListIndex(0);
    chkKotei.Value(ui::vbUnchecked);
    chkBold.Value(ui::vbUnchecked);
    cboSize.ListIndex(0);
    SetColour(cmdFore, foreColour_, DefaultForeColour);
    SetColour(cmdBack, backColour_, DefaultBackColour);
    showing_ = false;
    unset_ = 0;   // every control now holds a value
    ApplyKoteiRule();
    UpdateButtons();
}

void frm2::cmdNg_Click() { ShowPage(VScroll1.Value()); }

void frm2::cmdEnd_Click() { ui::Unload(*this); }

void frm2::cmdHelp_Click() { session_.ShowHelp(*this, "共通サーバ設定　名前設定"); }

void frm2::cmdEx_Click() {
    if (ui::MsgBox("現在のデータをCSVファイルに変換します。\r\n対象データ： Zaseki.tmp -> Zaseki.csv\r\n宜しいですか？",
                   ui::vbYesNo | ui::vbDefaultButton2, "エクスポート確認") != ui::vbYes)
        return;
    try {
        ExportZasekiCsv(session_.folder());
    } catch (const os::IoError&) {
        ui::MsgBox("異常終了しました。\r\n Zaseki.tmp か Zaseki.csv が異常です。", ui::vbCritical, "エラー");
        return;
    }
    ui::MsgBox("正常に書き込みました。", ui::vbOKOnly, "正常終了");
}

void frm2::cmdIn_Click() {
    if (ui::MsgBox("CSVファイルからデータを読み込み、現在のデータに上書きします。\r\n"
                   "対象データ： Zaseki.csv -> Zaseki.tmp\r\n"
                   "Zaseki.tmpをバックアップしておくことをお勧めします。\r\n"
                   "実行しても宜しいですか？",
                   ui::vbYesNo | ui::vbDefaultButton2, "インポート確認") != ui::vbYes)
        return;
    ImportResult r = ImportZasekiCsv(session_.folder());
    if (!r.ok) {
        ui::MsgBox(ImportFailureMessage(r, session_.folder()));
        return;
    }
    if (!session_.LoadSeatCaptions()) ShowReadFailure();
    ShowPage(VScroll1.Value());
    ui::MsgBox("正常に読み込みました。", ui::vbOKOnly, "正常終了");
}

}  // namespace admin
