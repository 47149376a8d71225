#pragma once
// The seat register: the person data of Zaseki.tmp entered seat by seat (name, extension, PC name,
// group, free text, security-duty flag and the fixed-label options), and the exchange of the whole
// seat file with Zaseki.csv. The main window's 名前設定 shows it modal. The register never touches
// the status fields the boards write: every write reads the record first and writes it back whole.
// What it writes reaches the layout through the session (SeatWritten, LoadSeatCaptions).
#include <cstdint>
#include <string>

#include "admin/AdminSession.h"
#include "platform/ui/ui.h"
#include "shared/records/zaseki.h"

namespace admin {

class frm2 : public ui::Form {
public:
    explicit frm2(AdminSession& session);

    // ---- the page of one seat ----
    ui::Label lblID{this, "lblID"};
    ui::TextBox txtID{this, "txtID"};
    ui::VScrollBar VScroll1{this, "VScroll1"};
    ui::Label lblNAME{this, "lblNAME"};
    ui::TextBox txtNAME{this, "txtNAME"};
    ui::Label lblTEL{this, "lblTEL"};
    ui::TextBox txtTEL{this, "txtTEL"};
    ui::Label lblIPADD{this, "lblIPADD"};
    ui::TextBox txtIPADD{this, "txtIPADD"};
    ui::Label lblIGRP{this, "lblIGRP"};
    ui::TextBox txtIGRP{this, "txtIGRP"};
    ui::Label lblBIKOU{this, "lblBIKOU"};
    ui::TextBox txtBIKOU{this, "txtBIKOU"};
    ui::ComboBox cboBHoan{this, "cboBHoan"};
    // The fixed-label options; all but 文字固定 work only while it is checked.
    ui::Frame Frame1{this, "Frame1"};
    ui::CheckBox chkKotei{&Frame1, "chkKotei"};
    ui::CheckBox chkBold{&Frame1, "chkBold"};
    ui::ComboBox cboSize{&Frame1, "cboSize"};
    ui::CommandButton cmdFore{&Frame1, "cmdFore"};
    ui::CommandButton cmdBack{&Frame1, "cmdBack"};

    // ---- hints ----
    ui::Label lblHint1{this, "lblHint1"};   // a blank name makes a vacant seat
    ui::Label lblHint2{this, "lblHint2"};   // the name 999 hides the seat
    ui::Label lblCsv1{this, "lblCsv1"};
    ui::Label lblCsv2{this, "lblCsv2"};
    ui::Label lblCsv3{this, "lblCsv3"};

    // ---- buttons ----
    ui::CommandButton cmdOk{this, "cmdOk"};     // 保存
    ui::CommandButton cmdNg{this, "cmdNg"};     // 取消
    ui::CommandButton cmdEnd{this, "cmdEnd"};   // 終了
    ui::CommandButton cmdClr{this, "cmdClr"};   // クリア
    ui::CommandButton cmdHelp{this, "cmdHelp"}; // ？
    ui::CommandButton cmdEx{this, "cmdEx"};     // エクスポート
    ui::CommandButton cmdIn{this, "cmdIn"};     // インポート

    // The colours the two colour buttons show (0x00BBGGRR as stored).
    std::int32_t ForeColour() const { return foreColour_; }
    std::int32_t BackColour() const { return backColour_; }

private:
    void Form_Load();
    void VScroll1_Change();
    void txtID_Change();
    void cmdOK_Click();
    void cmdNg_Click();
    void cmdEnd_Click();
    void cmdClr_Click();
    void chkKotei_Click();
    void cmdFore_Click();
    void cmdBack_Click();
    void cmdHelp_Click();
    void cmdEx_Click();
    void cmdIn_Click();

    // Shows the page of seat n: the texts from the seat's summary in the session, the flags and
    // colours from the seat's record.
    void ShowPage(int n);
    // A colour button shows `colour`, which it keeps in `value`.
    static void SetColour(ui::CommandButton& button, std::int32_t& value, std::int32_t colour);
    // The colour chooser of a colour button: a chosen colour is shown and gives the button a value.
    void ChooseColour(ui::CommandButton& button, std::int32_t& value, unsigned unsetFlag);
    // 保存 is enabled for a seat number in range once every control holds a value it can save.
    void UpdateButtons();
    // The controls of the fixed-label frame that follow 文字固定 (a control that still waits for a
    // value stays enabled, so the user can give it one).
    void ApplyKoteiRule();

    // The controls that got no value from the seat's record (its read failed or the stored value
    // does not fit); 保存 waits until the user has given each of them one.
    enum Unset : unsigned { DutyUnset = 1, KoteiUnset = 2, BoldUnset = 4, SizeUnset = 8, ForeUnset = 16, BackUnset = 32 };
    unsigned unset_ = 0;
    bool seatValid_ = false;
    bool showing_ = false;   // the page is being filled (its own changes are not the user's choices)

    std::int32_t foreColour_ = 0, backColour_ = 0;
    AdminSession& session_;
};

}  // namespace admin
