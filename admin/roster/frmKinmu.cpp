/*
 * Edits the 40 duty patterns held in patterns_. The chooser lstNo picks a pattern. ShowDutyPattern
 * loads that pattern into the controls, and StoreDutyPattern writes the controls back before
 * another pattern is shown or before 保存 writes the whole list. shown_ records whose values the
 * controls hold, so each switch stores that pattern first and refuses to switch when a base value
 * does not fit. suppress_ is raised around the changes the code itself makes to the chooser and
 * the key boxes, so their handlers act only on the user's input. Only 保存 writes the pattern file
 * here.
 */
#include "admin/roster/frmKinmu.h"

#include <optional>

#include "admin/AdminHelpers.h"
#include "admin/roster/frmKinmuCopy.h"
#include "admin/roster/frmKinmuPrint.h"
#include "admin/roster/frmSiyou.h"
#include "platform/os/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/records/messages.h"
#include "shared/records/recordfiles.h"

namespace admin {

namespace {

// A base box's value: its number (times `scale`, rounded half to even), when it fits 16 bits.
std::optional<std::int16_t> BaseValue(std::string_view box, double scale) {
    // Val reads the box and scale turns hours into hundredths, with a half rounded to the even
    // neighbour: "7.75" at scale 100 gives 775. "400" at scale 100 gives 40000, which is above
    // 32767, so nothing is returned. The negated test also rejects NaN.
    const double v = text::RoundHalfEven(text::Val(box) * scale);
    if (!(v >= -32768 && v <= 32767)) return std::nullopt;
    return static_cast<std::int16_t>(v);
}

// Turns hundredths back into the text of the boxes: 775 shows as 7.75 and 50 as 0.50.
std::string HoursText(std::int16_t hundredths) { return text::Format(hundredths / 100.0, "#0.00"); }

}  // namespace

frmKinmu::frmKinmu(AdminSession& session) : ui::Form("frmKinmu"), session_(session) {
    helpers::SetUpFixedDialog(*this, "勤務形態設定", ui::vbStartUpManual, 9720, 8160);

    lblHead.Caption("勤務表の時間を設定します 1～4の順番に設定して下さい");
    lblHead.Move(240, 120, 7200, 255);

    Frame1.Caption("1.登録する項目を指定");
    Frame1.Move(240, 480, 4440, 1200);
    lstNo.Style(ui::vbComboDropdownList);
    lstNo.FontName("ＭＳ ゴシック");
    lstNo.ToolTipText("登録する勤務形態を選択します　１：平日と２：休日は必須です。");
    lstNo.Move(120, 300, 2640, 300);
    cmdCopy.Caption("データコピー");
    cmdCopy.ToolTipText("表示中の項目に選択した内容からまるごとコピーします");
    cmdCopy.Move(120, 720, 1560, 360);
    cmdDDel.Caption("データクリア");
    cmdDDel.ToolTipText("表示中の項目をクリアします");
    cmdDDel.Move(1800, 720, 1560, 360);

    Frame2.Caption("2.勤務表の使用形態を指定");
    Frame2.Move(240, 1800, 4440, 1080);
    const char* useLabels[2] = {"カレンダー上の名称", "勤務表の名称"};
    for (int i = 0; i < 2; ++i) {
        ui::Label& l = lblUse.Add(i);
        l.Caption(useLabels[i]);
        l.Move(120, 330 + 360.0 * i, 1860, 255);
        ui::TextBox& t = txtUse1.Add(i);
        t.MaxLength(2);
        t.Move(2040, 300 + 360.0 * i, 720, 300);
    }

    Frame3.Caption("3.基本形態を指定");
    Frame3.Move(240, 3000, 4440, 2040);
    struct Base { const char* label; ui::TextBox* box; const char* tip; };
    const Base bases[5] = {
        {"開始時刻", &TEIST, "例）８時１５分の場合は 0815 と入力する"},
        {"終了時刻", &TEIED, "例）１７時００分の場合は 1700 と入力する"},
        {"勤務工数", &TEIJI, "X.XX形式で入力　／　例）７時間４５分勤務の場合は 7.75 と入力する"},
        {"AM半休工数", &HANKU.Add(0), "X.XX形式で入力　／　例）ＡＭ半休で３時間４５分が休暇扱いとなる場合は 3.75 と入力する"},
        {"PM半休工数", &HANKU.Add(1), "X.XX形式で入力　／　例）ＰＭ半休で４時間００分が休暇扱いとなる場合は 4.00 と入力する"},
    };
    for (int i = 0; i < 5; ++i) {
        ui::Label& l = lblBase.Add(i);
        l.Caption(bases[i].label);
        l.Move(120, 330 + 330.0 * i, 1860, 255);
        bases[i].box->MaxLength(4);
        bases[i].box->ToolTipText(bases[i].tip);
        bases[i].box->Move(2040, 300 + 330.0 * i, 720, 300);
    }

    Frame5.Caption("注意事項");
    Frame5.Move(240, 5160, 4440, 1560);
    const char* notes[4] = {"１の項目は、以下の２タイプに分かれています。", "・タイプＡ　No.　１～２０", "・タイプＢ　No.２１～４０",
                            "会社が違うなど、まったく別の勤務形態を分けることができます。"};
    for (int i = 0; i < 4; ++i) {
        ui::Label& l = lblNote.Add(i);
        l.Caption(notes[i]);
        l.Move(120, 270 + 255.0 * i, 4200, i == 3 ? 510 : 255);   // the last line takes two
    }

    Frame4.Caption("4.勤務形態を指定");
    Frame4.Move(4800, 480, 4680, 6240);
    lblKin.Caption("開始区間  終了区間    区間分数");
    lblKin.Move(120, 300, 3000, 255);
    // The segment boxes start with a sample segment from 0815 to 0845 of 30 minutes.
    const char* segmentText[3] = {"0815", "0845", "30"};
    const double segmentLeft[3] = {120, 960, 1800}, segmentWidth[3] = {720, 720, 480};
    for (int i = 0; i < 3; ++i) {
        ui::TextBox& t = txtKin.Add(i);
        t.MaxLength(i == 2 ? 2 : 4);
        t.Text(segmentText[i]);
        t.Move(segmentLeft[i], 600, segmentWidth[i], 300);
    }
    cmdAdd.Caption("追加");
    cmdAdd.Move(2400, 570, 960, 360);
    cmdDel.Caption("削除");
    cmdDel.Move(3480, 570, 960, 360);
    chkAdd.Add(0).Caption("30分単位");
    chkAdd[0].Move(120, 1020, 1500, 300);
    chkAdd.Add(1).Caption("15分単位");
    chkAdd[1].Move(1740, 1020, 1500, 300);
    chkAdd[0].Value(true);
    // Sorted keeps the segment lines in text order, which is also the order StoreDutyPattern
    // writes them into the slots.
    lstKin.Sorted(true);
    lstKin.FontName("ＭＳ ゴシック");
    lstKin.ToolTipText("100件まで登録できます");
    lstKin.Move(120, 1440, 4440, 4620);

    helpers::PlaceButtons(390, {
        {cmdExcel, "Excel出力", 240, 6960, 1440},
        {cmdSiyou, "使用者タイプ設定", 1800, 6960, 2160},
        {cmdSave, "保存", 4800, 6960, 1080},
        {cmdCancel, "取消", 6000, 6960, 1080},
        {cmdEnd, "終了", 7200, 6960, 1080},
        {cmdHelp, "？", 8400, 6960, 480},
    });
    cmdExcel.ToolTipText("勤務形態をExcelファイルに出力します");
    cmdSiyou.ToolTipText("使用者毎にタイプＡ／Ｂのどちらを使用するかを分けます");
    cmdCancel.ToolTipText("修正前の状態に戻します");
    cmdHelp.ToolTipText("ヘルプ");

    Load = [this] { Form_Load(); };
    lstNo.Click = [this] { lstNo_Click(); };
    txtUse1.Change = [this](int) { txtUse1_Change(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdDel.Click = [this] { cmdDel_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdDDel.Click = [this] { cmdDDel_Click(); };
    cmdCopy.Click = [this] { cmdCopy_Click(); };
    cmdExcel.Click = [this] { cmdExcel_Click(); };
    cmdSiyou.Click = [this] {
        frmSiyou dialog(session_);
        dialog.Show(ui::vbModal, this);
    };
    cmdEnd.Click = [this] { ui::Unload(*this); };
    cmdHelp.Click = [this] {
        // The help is owned by the main window.
        ui::Form& owner = session_.MainWindow ? *session_.MainWindow : static_cast<ui::Form&>(*this);
        session_.ShowHelp(owner, "共通サーバ設定　勤務形態設定");
    };
    // Entering a text box selects its whole text.
    auto selectAll = [](ui::TextBox& t) {
        t.SelStart(0);
        t.SelLength(t.length());
    };
    txtUse1.GotFocus = [this, selectAll](int i) { selectAll(txtUse1[i]); };
    txtKin.GotFocus = [this, selectAll](int i) { selectAll(txtKin[i]); };
    HANKU.GotFocus = [this, selectAll](int i) { selectAll(HANKU[i]); };
    for (ui::TextBox* t : {&TEIST, &TEIED, &TEIJI}) t->GotFocus = [t, selectAll] { selectAll(*t); };
}

void frmKinmu::Form_Load() {
    if (session_.MainWindow) PlaceOverMain(*this, *session_.MainWindow);
    // Clearing the key boxes under suppress_ keeps txtUse1_Change from writing empty keys into a
    // pattern.
    suppress_ = true;
    txtUse1[0].Text("");
    txtUse1[1].Text("");
    lstKin.Clear();
    suppress_ = false;
    ReadPatterns();
    FillPatternChooser();
    // Pattern 1 is chosen under suppression, so lstNo_Click stores nothing. shown_ is set only
    // once its values are in the controls.
    SelectPattern(1);
    ShowDutyPattern(1);
    shown_ = 1;
}

void frmKinmu::ReadPatterns() {
    // patterns_ takes what was read even when the read failed, but 保存 is then disabled. Those
    // patterns can be viewed but not written until a later read succeeds.
    const PatternRead read = ReadDutyPatterns(session_.folder());
    patterns_ = read.patterns;
    cmdSave.Enabled(!read.error);
    if (read.error) ShowReadFailure();
}

std::vector<std::string> frmKinmu::PatternEntries() const {
    std::vector<std::string> entries;
    for (int n = 1; n <= DutyPatternCount; ++n) entries.push_back(PatternEntry(n, Pattern(n)));
    return entries;
}

void frmKinmu::FillPatternChooser() {
    const std::vector<std::string> entries = PatternEntries();
    // The first fill, when the list is not yet 40 long, builds the entries. Later calls rewrite
    // each entry in place so the selection stays.
    if (lstNo.ListCount() != DutyPatternCount) {
        suppress_ = true;
        lstNo.Clear();
        for (const std::string& e : entries) lstNo.AddItem(e);
        suppress_ = false;
        return;
    }
    for (int i = 0; i < DutyPatternCount; ++i) lstNo.List(i, entries[static_cast<std::size_t>(i)]);
}

void frmKinmu::SelectPattern(int patternNo) {
    // The previous flag is restored rather than cleared, so an enclosing suppressed section is not
    // ended early.
    const bool was = suppress_;
    suppress_ = true;
    lstNo.ListIndex(patternNo - 1);
    suppress_ = was;
}

void frmKinmu::ShowDutyPattern(int patternNo) {
    const records::KinmuRecord& r = Pattern(patternNo);
    const bool was = suppress_;
    suppress_ = true;
    lstKin.Clear();
    txtUse1[0].Text(text::Trim(r.CalenKey.get()));
    txtUse1[1].Text(text::Trim(r.MemoKey.get()));
    txtUse1[0].Enabled(!HasFixedKeys(patternNo));
    TEIST.Text(text::Format(r.WorkStart, "0000"));
    TEIED.Text(text::Format(r.WorkEnd, "0000"));
    TEIJI.Text(HoursText(r.WorkHours));
    HANKU[0].Text(HoursText(r.AmLeaveHours));
    HANKU[1].Text(HoursText(r.PmLeaveHours));
    // Slots are numbered from 1. The first slot whose start and end are both 0 ends the chart, and
    // the slots after it are not shown.
    for (std::size_t s = 1; s <= SegmentCount; ++s) {
        if (r.SegStart[s] == 0 && r.SegEnd[s] == 0) break;
        lstKin.AddItem(StoredSegmentLine(r.SegStart[s], r.SegEnd[s], r.SegHours[s]));
    }
    suppress_ = was;
}

bool frmKinmu::StoreDutyPattern(int patternNo) {
    struct Base { const char* label; const ui::TextBox& box; double scale; std::int16_t records::KinmuRecord::*field; };
    // Hours use scale 100, so 7.75 is stored as 775; clock times use scale 1, so 0815 is stored as
    // 815.
    const Base bases[5] = {
        {"開始時刻", TEIST, 1, &records::KinmuRecord::WorkStart},
        {"終了時刻", TEIED, 1, &records::KinmuRecord::WorkEnd},
        {"勤務工数", TEIJI, 100, &records::KinmuRecord::WorkHours},
        {"AM半休工数", HANKU[0], 100, &records::KinmuRecord::AmLeaveHours},
        {"PM半休工数", HANKU[1], 100, &records::KinmuRecord::PmLeaveHours},
    };
    std::array<std::int16_t, 5> values{};
    // All five values are checked before the pattern is touched, so a refused store leaves memory
    // as it was and the controls keep the user's text.
    for (std::size_t i = 0; i < 5; ++i) {
        const std::optional<std::int16_t> v = BaseValue(bases[i].box.Text(), bases[i].scale);
        if (!v) {
            ui::MsgBox(std::string(bases[i].label) + "の値が大きすぎます\r\n入力内容を見直して下さい",
                       ui::vbOKOnly | ui::vbExclamation, "入力エラー");
            return false;
        }
        values[i] = *v;
    }
    records::KinmuRecord& r = EditedPattern(patternNo);
    r.CalenKey.set(text::Trim(txtUse1[0].Text()));
    r.MemoKey.set(text::Trim(txtUse1[1].Text()));
    for (std::size_t i = 0; i < 5; ++i) r.*(bases[i].field) = values[i];
    // Slot s takes list line s-1. Slots past the list's end, and lines SegmentOfLine cannot read,
    // get a default Segment, which overwrites what the slot held before.
    for (std::size_t s = 1; s <= SegmentCount; ++s) {
        Segment seg;
        if (static_cast<int>(s) <= lstKin.ListCount())
            seg = SegmentOfLine(lstKin.List(static_cast<int>(s) - 1)).value_or(Segment{});
        r.SegStart[s] = seg.start;
        r.SegEnd[s] = seg.end;
        r.SegHours[s] = seg.hours;
    }
    FillPatternChooser();
    return true;
}

void frmKinmu::lstNo_Click() {
    if (suppress_) return;
    const int chosen = lstNo.ListIndex() + 1;
    if (chosen < 1) return;
    // shown_ is 0 only while no pattern's values are in the controls, and then there is nothing to
    // store.
    if (shown_ != 0 && !StoreDutyPattern(shown_)) {
        // The shown pattern stays, with its edits, until its values can be stored.
        SelectPattern(shown_);
        return;
    }
    ShowDutyPattern(chosen);
    shown_ = chosen;
}

void frmKinmu::txtUse1_Change() {
    if (suppress_) return;
    // The keys go into the selected pattern at each keystroke, so the chooser's entry follows the
    // typing. This is the shown pattern, because lstNo_Click keeps shown_ equal to the selection.
    const int selected = lstNo.ListIndex() + 1;
    if (selected < 1) return;
    records::KinmuRecord& r = EditedPattern(selected);
    r.CalenKey.set(text::Trim(txtUse1[0].Text()));
    r.MemoKey.set(text::Trim(txtUse1[1].Text()));
    FillPatternChooser();
}

void frmKinmu::cmdAdd_Click() {
    // CheckSegment also gets the number of segments already listed. With silent set it refuses
    // without a word; otherwise a non-empty message refuses with its title.
    const SegmentCheck c = CheckSegment(lstKin.ListCount(), txtKin[0].Text(), txtKin[1].Text(), txtKin[2].Text());
    if (c.silent) return;
    if (!c.message.empty()) {
        ui::MsgBox(c.message, ui::vbOKOnly | ui::vbExclamation, c.title);
        return;
    }
    lstKin.AddItem(SegmentLine(c.start, c.end, text::Format(c.minutes, "00")));
    // The list is sorted, so NewIndex, not the last row, is where the line landed.
    lstKin.ListIndex(lstKin.NewIndex());
    // The next segment starts where this one ended and ends 30 or 15 minutes after the quarter hour.
    txtKin[0].Text(txtKin[1].Text());
    // 50 and 25 are the half and the quarter hour in hundredths. With 30分単位 and an end of 0845,
    // the next segment reads 0845 to 0915.
    const int step = chkAdd[0].Value() ? 50 : 25;
    txtKin[1].Text(text::Format(HoursToClock(ClockToHours(c.end) + step), "0000"));
}

void frmKinmu::cmdDel_Click() {
    const int selected = lstKin.ListIndex();
    if (selected < 0) return;
    lstKin.RemoveItem(selected);
    // The selection stays on the same row, or moves to the new last row. Deleting row 4 of 5
    // leaves 4 rows and selects row 3.
    if (lstKin.ListCount() > 0) lstKin.ListIndex(std::min(selected, lstKin.ListCount() - 1));
}

void frmKinmu::cmdSave_Click() {
    // The shown pattern is stored first so its edits are written too. A value that does not fit
    // stops the write.
    if (shown_ != 0 && !StoreDutyPattern(shown_)) return;
    if (const PatternWrite w = WriteDutyPatterns(session_.folder(), patterns_); !w.written())
        core::MsgBox(records::WriteFailureRequest(*w.error));
}

void frmKinmu::cmdCancel_Click() {
    // shown_ stays 0 during the reread, since the controls still hold edits that no longer match
    // memory. SelectPattern then picks pattern 1 without storing, which drops those edits.
    shown_ = 0;
    ReadPatterns();
    FillPatternChooser();
    SelectPattern(1);
    ShowDutyPattern(1);
    shown_ = 1;
}

void frmKinmu::cmdDDel_Click() {
    if (ui::MsgBox("選択中の項目をクリアしますが、よろしいですか？\r\n（取消で元に戻ります）", ui::vbYesNo | ui::vbQuestion,
                   "クリア確認") != ui::vbYes)
        return;
    const int selected = lstNo.ListIndex() + 1;
    if (selected < 1) return;
    records::KinmuRecord& r = EditedPattern(selected);
    // The pattern gets its fixed keys and every other field is zeroed or emptied, in memory only.
    // As the question says, 取消 restores it from the file.
    const PatternKeys keys = FixedKeysOf(selected);
    r.ReservedKey.set("");
    r.CalenKey.set(keys.calen);
    r.MemoKey.set(keys.memo);
    r.WorkStart = r.WorkEnd = r.WorkHours = r.AmLeaveHours = r.PmLeaveHours = 0;
    r.Reserved = {};
    r.SegStart = {};
    r.SegEnd = {};
    r.SegHours = {};
    FillPatternChooser();
    // Showing the pattern again puts the cleared values into the controls, so the next store does
    // not bring the old ones back.
    ShowDutyPattern(selected);
}

void frmKinmu::cmdExcel_Click() {
    if (ui::MsgBox("Excelファイルに出力しますか？", ui::vbYesNo | ui::vbQuestion, "Excel出力確認") != ui::vbYes) return;
    // The template has to be present before the progress window starts, since that window copies
    // it over the workbook.
    if (!os::FileExists(records::FileIn(session_.folder(), PatternTemplateFile))) {
        ui::MsgBox("エラーになりました\r\n勤務形態フォーマット.xls がありません", ui::vbOKOnly | ui::vbExclamation, "エラー");
        return;
    }
    frmKinmuPrint dialog(session_, patterns_);
    dialog.Show(ui::vbModal, this);
}

void frmKinmu::cmdCopy_Click() {
    std::optional<int> source;
    {
        frmKinmuCopy dialog(PatternEntries());
        dialog.Show(ui::vbModal, this);
        source = dialog.Chosen;
    }
    const int target = lstNo.ListIndex() + 1;
    if (!source || target < 1) return;
    const records::KinmuRecord& from = Pattern(*source);
    records::KinmuRecord& to = EditedPattern(target);
    // Patterns 1, 2, 21 and 22 keep their fixed calendar keys, by which the calendar names them.
    if (!HasFixedKeys(target)) to.CalenKey = from.CalenKey;
    to.MemoKey = from.MemoKey;
    to.WorkStart = from.WorkStart;
    to.WorkEnd = from.WorkEnd;
    to.WorkHours = from.WorkHours;
    to.AmLeaveHours = from.AmLeaveHours;
    to.PmLeaveHours = from.PmLeaveHours;
    for (std::size_t s = 1; s <= SegmentCount; ++s) {
        to.SegStart[s] = from.SegStart[s];
        to.SegEnd[s] = from.SegEnd[s];
        to.SegHours[s] = from.SegHours[s];
    }
    FillPatternChooser();
    // The copied values are put into the controls, so the shown pattern and memory agree before
    // the next store.
    ShowDutyPattern(target);
}

}  // namespace admin
