#include "shared/loans/frmKanri.h"

#include "platform/core/clock.h"
#include "platform/os/errors.h"
#include "platform/text/strings.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/loans/KanriFile.h"
#include "shared/records/messages.h"

namespace loans {

namespace {

// The text without blanks of either kind at its ends.
std::string TrimBothBlanks(std::string_view s) {
    std::u32string t = text::ToU32(s);
    auto blank = [](char32_t c) { return c == U' ' || c == U'\u3000'; };
    std::size_t b = 0, e = t.size();
    while (b < e && blank(t[b])) ++b;
    while (e > b && blank(t[e - 1])) --e;
    return text::ToUtf8(t.substr(b, e - b));
}

// A choice of a return box: the number right-aligned in two characters.
std::string TwoWide(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? " " + s : s;
}

}  // namespace

frmKanri::frmKanri() : ui::Form("frmKanri") {
    helpers::SetUpFixedDialog(*this, "Lendrick", ui::vbStartUpManual, 12120, 7200);

    lblKanri.Caption("管理表名：");
    lblKanri.Move(120, 180, 1080, 255);
    lblKanri.BackStyle(ui::vbTransparent);
    txtKanri.Move(1200, 120, 2880, 330);
    txtKanri.MaxLength(10);

    // The list and its header in a fixed-pitch font, so the columns stand under each other.
    for (ui::Object* o : {static_cast<ui::Object*>(&lblHead), static_cast<ui::Object*>(&lstKanri)}) {
        o->FontName("ＭＳ ゴシック");
        o->FontSize(9);
    }
    lblHead.Caption(KanriListHeader);
    lblHead.Move(120, 600, 11760, 255);
    lstKanri.Move(120, 855, 11760, 3960);

    // The boxes of the chosen place, their labels above them.
    struct Box { int label; const char* caption; ui::TextBox& box; double left, width; int maxLength; };
    for (const Box& b : {Box{1, "設備名称", txtSetubi, 120, 2520, 10}, Box{2, "使用者名", txtSiyousya, 2760, 1440, 5},
                         Box{5, "備考", txtBikou, 4320, 2520, 10}}) {
        ui::Label& l = lblTitle.Add(b.label);
        l.Caption(b.caption);
        l.BackStyle(ui::vbTransparent);
        l.Move(b.left, 5000, b.width, 255);
        b.box.Move(b.left, 5280, b.width, 330);
        b.box.MaxLength(b.maxLength);
    }

    // The planned return: year, month, day, hour and minute, with their labels above them. Each
    // box is wide enough for its number beside the drop-down arrow.
    frmHen.Caption("返却予定日時");
    frmHen.Move(6960, 4920, 4920, 960);
    struct Part { int label; const char* caption; double left, width; };
    for (const Part& p : {Part{4, "年", 120, 1080}, Part{3, "月　　 日", 1260, 1740}, Part{0, "時　　 分", 3120, 1740}}) {
        ui::Label& l = lblTitle.Add(p.label, &frmHen);
        l.Caption(p.caption);
        l.BackStyle(ui::vbTransparent);
        l.Alignment(ui::vbCenter);
        l.Move(p.left, 240, p.width, 255);
    }
    const double comboLeft[5] = {120, 1260, 2160, 3120, 4020};
    const double comboWidth[5] = {1080, 840, 840, 840, 840};
    for (int i = 0; i < 5; ++i) {
        ui::ComboBox& c = Combo1.Add(i);
        c.Style(ui::vbComboDropdown);
        c.Move(comboLeft[i], 510, comboWidth[i], 330);
    }
    for (int y = 2000; y <= 2010; ++y) Combo1[0].AddItem(std::to_string(y));
    for (int m = 1; m <= 12; ++m) Combo1[1].AddItem(TwoWide(m));
    for (int d = 1; d <= 31; ++d) Combo1[2].AddItem(TwoWide(d));
    for (int h = 0; h <= 23; ++h) Combo1[3].AddItem(TwoWide(h));
    for (const char* n : {"00", "10", "20", "30", "40", "50"}) Combo1[4].AddItem(n);

    cmdSave.Add(0);
    cmdSave.Add(1);
    helpers::PlaceButtons(420, {
        {cmdSave[0], "借用", 120, 6120, 1200},
        {cmdSave[1], "返却", 1440, 6120, 1200},
        {cmdSetubi, "保存", 2760, 6120, 1200},
        {cmdModi, "更新", 4080, 6120, 1200},
        {cmdEnd, "終了", 5400, 6120, 1200},
        {cmdHelp, "？", 6720, 6120, 480},
    });
    cmdSave[0].Enabled(false);
    cmdSave[1].Enabled(false);
    cmdSetubi.Enabled(false);
    cmdHelp.ToolTipText("ヘルプ");
    tmrEnd.Interval(10);
    tmrEnd.Enabled(false);

    Load = [this] { Form_Load(); };
    lstKanri.Click = [this] { lstKanri_Click(); };
    cmdSave.Click = [this](int index) { cmdSave_Click(index); };
    cmdSetubi.Click = [this] { cmdSetubi_Click(); };
    cmdModi.Click = [this] { cmdModi_Click(); };
    cmdEnd.Click = [this] { cmdEnd_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    tmrEnd.Tick = [this] { tmrEnd_Timer(); };
    txtKanri.Change = [this] { txtKanri_Change(); };
    txtKanri.GotFocus = [this] { txtKanri_GotFocus(); };
}

frmKanri::~frmKanri() = default;

void frmKanri::KanriTextWiden() {
    for (ui::TextBox* box : {&txtSetubi, &txtSiyousya, &txtBikou}) box->Text(loans::KanriTextWiden(box->Text()));
}

void frmKanri::ShowLoanRows(const std::vector<std::string>& rows) {
    const int selected = lstKanri.ListIndex();
    lstKanri.Clear();
    for (const std::string& row : rows) lstKanri.AddItem(row);
    if (selected >= 0 && selected < lstKanri.ListCount()) lstKanri.ListIndex(selected);
}

void frmKanri::cmdSave_Click(int index) {
    KanriTextWiden();
    const int selected = lstKanri.ListIndex();
    if (selected < 0) return;
    const std::string row = lstKanri.List(selected);
    if (RowHasNoItem(row)) {
        ui::MsgBox("設備がありません", ui::vbOKOnly | ui::vbExclamation, "指定エラー");
        return;
    }
    const bool borrow = index == 0;
    ReturnDateCheck dates;
    if (borrow) {
        // A borrower of blanks alone, of either kind, is no borrower: stored, it would free the place.
        if (TrimBothBlanks(txtSiyousya.Text()).empty()) {
            ui::MsgBox("使用者名を入れて下さい", ui::vbOKOnly | ui::vbExclamation, "設定エラー");
            return;
        }
        std::array<std::string, 5> boxes;
        for (int i = 0; i < 5; ++i) boxes[static_cast<std::size_t>(i)] = Combo1[i].Text();
        dates = KanriReturnDateCheck(boxes, core::clock().Now());
        if (!dates.fault.empty()) {
            ui::MsgBox("返却日時を見直して下さい\r\n\r\n" + dates.fault, ui::vbOKOnly | ui::vbExclamation, "設定エラー");
            return;
        }
    }
    if (ui::MsgBox(RowItem(row) + "を" + cmdSave[index].Caption() + "しますか？", ui::vbYesNo | ui::vbQuestion,
                   "最終確認") != ui::vbYes)
        return;

    std::string lentTo;
    bool lent = false;
    try {
        if (borrow) {
            const BorrowResult result = KanriBorrow(KanriPath, selected + 1, txtSiyousya.Text(), dates.startText,
                                                    dates.dueText, txtBikou.Text());
            lent = !result.written;
            lentTo = result.borrower;
        } else {
            KanriReturn(KanriPath, selected + 1, txtBikou.Text());
        }
    } catch (const os::IoError& e) {
        core::MsgBox(records::WriteFailureRequest(e));
        return;
    }
    if (lent) ui::MsgBox(lentTo + " さんが借用しています", ui::vbOKOnly | ui::vbExclamation, "残念！");
    KanriListShow();
}

void frmKanri::cmdModi_Click() { KanriListShow(); }

void frmKanri::cmdEnd_Click() { ui::Unload(*this); }

void frmKanri::tmrEnd_Timer() {
    tmrEnd.Enabled(false);
    ui::Unload(*this);
}

void frmKanri::txtKanri_Change() { cmdSetubi.Enabled(true); }

void frmKanri::txtKanri_GotFocus() {
    txtKanri.SelStart(0);
    txtKanri.SelLength(txtKanri.length());
}

}  // namespace loans
