/*
 * Builds the reservation dialog: ten status options, a combo of ready-made texts under a text box,
 * and three buttons. Form_Load fills the options from the board's legend and restores the saved
 * reservation. cmdOk validates the text and stores a status code and trimmed text in
 * session_.personal, and cmdCancel clears both. Option indexes map to status codes through
 * StatusCodeOfIndex in both directions.
 */
#include "board/messages/frmYoyaku.h"

#include <string>
#include <vector>

#include "board/DialogParts.h"
#include "board/status/StatusEntry.h"
#include "board/StatusTable.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/helpers/ui/dialogs.h"

namespace board {

namespace {

constexpr int StatusCount = 10;
constexpr std::size_t DetailTextStart = 5;   // the text follows the four-character key "[dk]"

}  // namespace

frmYoyaku::frmYoyaku(BoardSession& session) : ui::Form("frmYoyaku"), session_(session) {
    Caption("帰宅予約");
    BorderStyle(ui::vbFixedDialog);
    MinButton(false);
    MaxButton(false);
    ShowInTaskbar(false);
    StartUpPosition(ui::vbStartUpOwner);
    FontName("ＭＳ ゴシック");

    lblTitle.BackStyle(ui::vbTransparent);
    lblTitle.Move(120, 120, 6495, 855);
    for (int i = 0; i < StatusCount; ++i) {
        ui::OptionButton& option = Option1.Add(i);
        // Options stack 240 apart from 1080; they stay hidden and disabled until Form_Load knows
        // the legend.
        option.Move(120, 1080 + 240.0 * i, 1215, 255);
        option.Visible(false);
        option.Enabled(false);
    }
    // Option 1 is the default choice, and option 0 is hidden in Form_Load.
    Option1[1].Value(true);
    cboSyousai.Style(ui::vbComboDropdownList);
    cboSyousai.Move(1320, 1080, 4135, 300);
    txtMemo.MaxLength(20);
    txtMemo.Move(1320, 1080, 3855, 290);
    helpers::PlaceButtons(375, {{cmdOk, "予約する", 3600, 2040, 1575},
                                {cmdCancel, "予約を取り消す", 3600, 2520, 1575},
                                {cmdEnd, "終了", 3600, 3000, 1575}});
    for (ui::Control* c : controls()) c->Font(Font());
    SetInnerSize(*this, 5565, 3555);

    Load = [this] { Form_Load(); };
    cboSyousai.Click = [this] { cboSyousai_Click(); };
    Option1.Click = [this](int index) { Option1_Click(index); };
    txtMemo.GotFocus = [this] { txtMemo_GotFocus(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdEnd.Click = [this] { cmdEnd_Click(); };
}

void frmYoyaku::Form_Load() {
    LoadDetailTexts();
    lblTitle.Caption(
        "帰宅を設定した際に、変わりに設定する内容を指定します\r\n"
        "予約した内容は、当日中のみ有効です\r\n"
        "例）明日休暇の場合などに、休暇を指定しておけば、\r\n"
        "　　帰宅を選択しても、休暇が設定されます");
    txtMemo.Text("");

    // The statuses as the board's legend shows them, each in its colour; 在席 is never reserved.
    const StatusLegend legend = StatusLegendLayout(session_.status, session_.settings);
    for (int i = 0; i < StatusCount; ++i) {
        const LegendLabel& label = legend.labels[static_cast<std::size_t>(i)];
        Option1[i].Visible(label.visible);
        Option1[i].Caption(label.caption);
        Option1[i].Enabled(true);
        Option1[i].BackColor(static_cast<ui::Color>(label.backColour));
    }
    // Hidden after the loop, overriding whatever visibility the legend gave index 0.
    Option1[0].Visible(false);

    // When no code matches, the option chosen in the constructor stays selected.
    for (int i = 0; i < StatusCount; ++i)
        if (StatusCodeOfIndex[static_cast<std::size_t>(i)] == session_.personal.YOYAK1) Option1[i].Value(true);
    // The saved text replaces the blank set above; it is shown untouched, and widening happens
    // only on OK.
    txtMemo.Text(session_.personal.YOYAK2);
}

void frmYoyaku::LoadDetailTexts() {
    cboSyousai.Clear();
    std::vector<std::string> lines;
    try {
        lines = os::ReadTextLines(session_.ClientFile(client::Set1File));
    } catch (const os::IoError&) {
        return;   // no ready-made texts
    }
    // The first line is skipped. Each other line loses its four-character key, so "[dk]会議" gives
    // "会議", and a line with nothing after the key adds no item.
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string detail = text::Mid(lines[n], DetailTextStart);
        if (!detail.empty()) cboSyousai.AddItem(detail);
    }
}

// Choosing a ready-made text copies it into txtMemo, the field that is saved.
void frmYoyaku::cboSyousai_Click() { txtMemo.Text(cboSyousai.Text()); }

// Picking a status moves focus to the text, whose GotFocus then selects it all.
void frmYoyaku::Option1_Click(int) { txtMemo.SetFocus(); }

void frmYoyaku::txtMemo_GotFocus() {
    txtMemo.SelStart(0);
    txtMemo.SelLength(txtMemo.length());
}

bool frmYoyaku::CheckReservationText(std::int16_t statusCode) {
    // The widened text is written back into the box first, so the user sees what is checked and
    // saved.
    txtMemo.Text(WidenStatusText(txtMemo.Text()));
    // The same rule as the status entry that applies the reservation at going home, so that a text
    // reserved here is never refused there.
    switch (CheckStatusText(session_.settings, statusCode, txtMemo.Text())) {
    case TextCheck::TooLong: ui::MsgBox(TextTooLongRequest()); return false;
    case TextCheck::NeedsTimeOrPeriod: ui::MsgBox(TimeOrPeriodRequest()); return false;
    case TextCheck::Accepted: break;
    }
    return true;
}

void frmYoyaku::cmdOk_Click() {
    // A text of only spaces counts as empty.
    if (text::Trim(txtMemo.Text()).empty()) {
        ui::MsgBox("内容を入れて下さい", ui::vbOKOnly | ui::vbExclamation, "入力エラー");
        txtMemo.SetFocus();
        return;
    }
    int chosen = -1;
    // Takes the first option that is set; if none is, chosen stays -1 and OK does nothing.
    for (int i = 0; i < StatusCount && chosen < 0; ++i)
        if (Option1[i].Value()) chosen = i;
    if (chosen < 0) return;
    const std::int16_t code = StatusCodeOfIndex[static_cast<std::size_t>(chosen)];
    if (!CheckReservationText(code)) return;
    session_.personal.YOYAK1 = code;
    // Trimmed only here; the check above ran on the untrimmed, widened text.
    session_.personal.YOYAK2 = text::Trim(txtMemo.Text());
    ui::Unload(*this);
}

void frmYoyaku::cmdCancel_Click() {
    // Clears the reservation in memory only.
    session_.personal.YOYAK1 = 0;
    session_.personal.YOYAK2.clear();
    ui::Unload(*this);
}

// Leaves any reservation as it stands.
void frmYoyaku::cmdEnd_Click() { ui::Unload(*this); }

}  // namespace board
