/*
 * Edits the session's record for the status colours, names and five per-status flags, and keeps a
 * legend preview of the named statuses in sync. ColorShow copies the record into the controls,
 * ColorPreview copies names and colours into captions and the legend and lays it out through
 * LegendLayout, and cmdSave_Click writes the controls back into the record before marking the
 * Color dialog changed. The set-button rule and the time/period exclusion run on clicks.
 * cmdCancel_Click refills the window from the record, so it undoes anything edited since the last
 * save.
 */
#include "admin/seats/frmColor.h"

#include <string>

#include "admin/AdminHelpers.h"
#include "admin/DialogRules.h"
#include "platform/text/strings.h"
#include "shared/helpers/ui/dialogs.h"

namespace admin {

namespace {

// Row i of a frame starts at 300 + 330·i, so the tenth row (i = 9) starts at 3270 and the hints
// placed at 3630 and lower sit below it.
constexpr double RowTop = 300, RowPitch = 330;
// The right legend column starts at 780 but each slot is 795 wide, so the two columns overlap by
// 15 twips. WideSlot, 780 + 795, reaches the far edge of the right column.
constexpr double SlotPitch = 240, SlotColumn = 780, SlotWidth = 795, WideSlot = 1575;
constexpr ui::Color ReadOnlyBack = 0xC0C0C0;

double RowAt(int i) { return RowTop + RowPitch * i; }

// A frame of the window with its caption and place.
void PlaceFrame(ui::Frame& frame, std::string_view caption, double left, double top, double width, double height) {
    frame.Caption(caption);
    frame.Move(left, top, width, height);
}

// A hint under the rows of a frame, wrapped at its width.
void PlaceHint(ui::Label& hint, std::string_view text, double top, double width, double height) {
    hint.Caption(text);
    hint.Move(120, top, width, height);
}

// Only a stored 1 checks the box; 0 or any other value shows it unchecked.
int CheckValue(std::int16_t flag) { return flag == 1 ? ui::vbChecked : ui::vbUnchecked; }
// Anything but checked is saved as 0, so a stored value other than 0 or 1 becomes 0 after a save.
std::int16_t FlagOf(const ui::CheckBox& box) { return box.Value() == ui::vbChecked ? 1 : 0; }

}  // namespace

// Named statuses fill slots in index order, even slots on the left and odd slots on the right.
// With statuses 0, 1, 2, 4 and 5 named, the slots are (0,0), (0,780), (240,0), (240,780) and
// (480,0). Status 5 is last and on the left, so it widens to 1575. With four named statuses the
// last one is on the right and keeps 795. Unnamed statuses keep shown = false.
std::array<LegendPlace, StatusCount> LegendLayout(const std::array<bool, StatusCount>& named) {
    std::array<LegendPlace, StatusCount> places{};
    int slot = 0, last = -1;
    for (int i = 0; i < StatusCount; ++i) {
        if (!named[static_cast<std::size_t>(i)]) continue;
        LegendPlace& p = places[static_cast<std::size_t>(i)];
        p.shown = true;
        p.top = SlotPitch * (slot / 2);
        p.left = slot % 2 == 0 ? 0 : SlotColumn;
        ++slot;
        last = i;
    }
    // When nothing is named, last stays -1 and no slot is widened.
    if (last >= 0 && places[static_cast<std::size_t>(last)].left == 0) places[static_cast<std::size_t>(last)].width = WideSlot;
    return places;
}

frmColor::frmColor(AdminSession& session) : ui::Form("frmColor"), session_(session) {
    helpers::SetUpFixedDialog(*this, "座席色設定", ui::vbStartUpManual, 14340, 8160);
    lblTitle.Caption("座席色、状態の名称、使用／不使用を指定します。");
    lblTitle.FontSize(11);
    lblTitle.Move(240, 120, 9000, 300);

    const double top = 540;
    PlaceFrame(Frame1, "色設定", 120, top, 1380, 5040);
    // The loop runs to StatusCount inclusive, so there are eleven buttons and the last one holds
    // the unset-state colour.
    for (int i = 0; i <= StatusCount; ++i) {
        ui::CommandButton& b = cmdColor.Add(i);
        b.Style(ui::vbButtonGraphical);
        b.Move(120, RowAt(i), 1140, 300);
    }
    cmdColor[StatusCount].Caption("未設定");
    PlaceHint(lblColorHint, "選択すると色設定画面が出ます。", 3990, 1140, 720);

    PlaceFrame(Frame2, "名前設定", 1620, top, 1620, 5040);
    for (int i = 0; i < StatusCount; ++i) {
        ui::TextBox& t = txtColor.Add(i);
        t.MaxLength(5);
        t.Move(120, RowAt(i), 1380, 300);
    }
    // 在席 and 帰宅 keep their names.
    for (int i : {0, 1}) {
        txtColor[i].Locked(true);
        txtColor[i].BackColor(ReadOnlyBack);
        txtColor[i].TabStop(false);
    }
    PlaceHint(lblNameHint, "表示する名前を入力します\r\nブランクで不使用となります。\r\n在席、帰宅は変更不可です。", 3630,
              1380, 1320);

    // The five flag frames side by side, a box per status, the hints under the boxes.
    struct FlagFrame {
        ui::Frame& frame;
        const char* caption;
        ui::ControlArray<ui::CheckBox>& boxes;
        ui::Label& hint;
        const char* hints;
    };
    double left = 3360;
    // The frames start at 3360 and step 2160 to the right, so the fifth starts at 12000 and ends
    // at 14040, inside the 14340-wide window.
    for (const FlagFrame& f : std::initializer_list<FlagFrame>{
             {Frame3, "初期化設定", chkColor, lblResetHint,
              "毎日、初期化して未設定に戻す項目にチェックを入れます。\r\n"
              "チェック無しにする項目は、出張などで長期間、設定し続けるものです。"},
             {Frame4, "帰宅にしますか？の表示", chkKitaku, lblAskHint,
              "「帰宅にするのを忘れる」のを防止する機能です。\r\n"
              "チェック無しにする項目は、　帰宅以外は隣の「初期化設定」と同じで良いと思います。"},
             {Frame5, "時刻の強制設定", chkFuki, lblTimeHint,
              "行き先を設定する際に、時刻の入力を強制します。\r\n"
              "行き先を設定する際に、「時刻設定画面」を表示します。\r\n"
              "期間の強制との同時設定は不可"},
             {Frame6, "期間の強制設定", chkKikan, lblPeriodHint,
              "行き先を設定する際に、期間の入力を強制します。\r\n"
              "行き先を設定する際に、「期間設定画面」を表示します。\r\n"
              "時刻の強制との同時設定は不可"},
             {Frame7, "設定ボタンを表示する", chkSetbtn, lblSetHint,
              "在席状況設定時に「設定」ボタンを表示するかを指定します。\r\n"
              "チェックを外すと「時刻の強制設定」「期間の強制設定」のチェックが無効になります。"},
         }) {
        PlaceFrame(f.frame, f.caption, left, top, 2040, 5760);
        for (int i = 0; i < StatusCount; ++i) f.boxes.Add(i).Move(120, RowAt(i), 1800, 270);
        PlaceHint(f.hint, f.hints, 3660, 1800, 1980);
        left += 2160;
    }
    // Boxes that no status 在席 or 帰宅 uses.
    for (ui::CheckBox* b : {&chkFuki[0], &chkFuki[1], &chkKikan[0], &chkKikan[1], &chkSetbtn[0], &chkSetbtn[1],
                            &chkKitaku[1]})
        b->Enabled(false);

    PlaceFrame(Frame8, "表示イメージ", 120, top + 5160, 3120, 1920);
    picImage.BorderStyle(0);
    // Five rows of 240 give the two-column legend room for all ten slots.
    picImage.Move(120, 270, WideSlot, SlotPitch * 5);
    for (int i = 0; i < StatusCount; ++i) {
        ui::Label& l = Label4.Add(i);
        l.BorderStyle(1);
        l.Alignment(ui::vbCenter);
        l.Move(0, 0, SlotWidth, SlotPitch);
    }
    lblImageHint.Caption("＊名称のあるもの　のみ表示します\r\n＊最後の項目が１個　の場合は横幅を２　段にします");
    lblImageHint.Move(1800, 270, 1260, 1620);

    helpers::PlaceButtons(420, {
        {cmdDefoult, "デフォルトの色に戻す", 3360, 6480, 2400},
        {cmdSave, "保存", 7680, 6480, 1320},
        {cmdCancel, "取消", 9120, 6480, 1320},
        {cmdEnd, "終了", 10560, 6480, 1320},
        {cmdHelp, "？", 13560, 6480, 480},
    });
    cmdHelp.ToolTipText("ヘルプ");

    // The handlers are bound only after every control is built and placed.
    Load = [this] { Form_Load(); };
    cmdColor.Click = [this](int i) { cmdColor_Click(i); };
    cmdDefoult.Click = [this] { cmdDefoult_Click(); };
    txtColor.Change = [this](int i) { txtColor_Change(i); };
    txtColor.Click = [this](int i) { txtColor_Click(i); };
    chkFuki.Click = [this](int i) { chkFuki_Click(i); };
    chkKikan.Click = [this](int i) { chkKikan_Click(i); };
    // A set-button click goes straight to the rule, with no handler of its own.
    chkSetbtn.Click = [this](int i) { SetButtonRule(i); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdEnd.Click = [this] { cmdEnd_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

void frmColor::Form_Load() {
    PlaceAtMainWindow(*this, session_);
    // ColorShow suppresses previews while it fills the names, so one ColorPreview is needed
    // afterwards.
    ColorShow();
    ColorPreview();
}

void frmColor::ShowColour(int index, std::int32_t colour) {
    colours_[static_cast<std::size_t>(index)] = colour;
    cmdColor[index].BackColor(static_cast<ui::Color>(colour));
}

void frmColor::ColorShow() {
    // While this is false, every name change made by the fill below skips txtColor_Change's
    // preview.
    filled_ = false;
    const records::AlldataRecord& r = session_.store.record;
    for (int i = 0; i <= StatusCount; ++i) ShowColour(i, r.StatusColour[static_cast<std::size_t>(i)]);
    for (int i = 0; i < StatusCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        txtColor[i].Text(FieldText(r.StatusName[k], 5));
        chkColor[i].Value(CheckValue(r.StatusResetDaily[k]));
        chkKitaku[i].Value(CheckValue(r.StatusAskGoHome[k]));
        chkFuki[i].Value(CheckValue(r.StatusForceTime[k]));
        chkKikan[i].Value(CheckValue(r.StatusForcePeriod[k]));
        chkSetbtn[i].Value(CheckValue(r.StatusSetButton[k]));
    }
    // Runs after all flags are loaded, so a stored force flag under a hidden set button shows
    // cleared. It reaches the record only when the user saves.
    for (int i = 0; i < StatusCount; ++i) SetButtonRule(i);
    filled_ = true;
}

void frmColor::ColorPreview() {
    std::array<bool, StatusCount> named{};
    for (int i = 0; i < StatusCount; ++i) {
        const std::string& name = txtColor[i].Text();
        // A name of only blanks counts as unnamed, so that status is left out of the legend.
        named[static_cast<std::size_t>(i)] = !text::Trim(name).empty();
        for (ui::ControlArray<ui::CheckBox>* row : {&chkColor, &chkKitaku, &chkFuki, &chkKikan, &chkSetbtn})
            (*row)[i].Caption(name);
        // Only the ten status buttons take a name; the eleventh keeps its 未設定 caption.
        cmdColor[i].Caption(name);
        Label4[i].Caption(name);
        Label4[i].BackColor(static_cast<ui::Color>(colours_[static_cast<std::size_t>(i)]));
    }
    const std::array<LegendPlace, StatusCount> places = LegendLayout(named);
    for (int i = 0; i < StatusCount; ++i) {
        const LegendPlace& p = places[static_cast<std::size_t>(i)];
        Label4[i].Move(p.left, p.top, p.width, SlotPitch);
        Label4[i].Visible(p.shown);
    }
}

void frmColor::SetButtonRule(int index) {
    const bool shown = chkSetbtn[index].Value() == ui::vbChecked;
    if (!shown) {
        chkFuki[index].Value(ui::vbUnchecked);
        chkKikan[index].Value(ui::vbUnchecked);
    }
    // 在席 and 帰宅 never force a time or a period: their boxes stay disabled.
    const bool usable = shown && index >= 2;
    chkFuki[index].Enabled(usable);
    chkKikan[index].Enabled(usable);
}

void frmColor::cmdColor_Click(int index) {
    std::int32_t colour = colours_[static_cast<std::size_t>(index)];
    // The chosen colour is kept only when DialogColor returns -1; any other return leaves the
    // button and legend unchanged.
    if (DialogColor(this, colour) != -1) return;
    ShowColour(index, colour);
    ColorPreview();
}

void frmColor::cmdDefoult_Click() {
    if (ui::MsgBox("デフォルトの色設定に戻しますか？", ui::vbYesNo, "デフォルト確認") != ui::vbYes) return;
    // Restores the colours on screen only; the record is not changed until 保存.
    for (int i = 0; i <= StatusCount; ++i) ShowColour(i, DefaultStatusColours[static_cast<std::size_t>(i)]);
    ColorPreview();
}

void frmColor::txtColor_Change(int) {
    // Ignores the changes ColorShow makes while it fills the names.
    if (filled_) ColorPreview();
}

void frmColor::txtColor_Click(int index) {
    // Clicking a locked name moves focus to the third name box.
    if (index == 0 || index == 1) txtColor[2].SetFocus();
}

void frmColor::chkFuki_Click(int index) {
    // Time and period forcing exclude each other: checking one clears the other for that status.
    if (chkFuki[index].Value() == ui::vbChecked) chkKikan[index].Value(ui::vbUnchecked);
}

void frmColor::chkKikan_Click(int index) {
    if (chkKikan[index].Value() == ui::vbChecked) chkFuki[index].Value(ui::vbUnchecked);
}

void frmColor::cmdSave_Click() {
    records::AlldataRecord& r = session_.store.record;
    // All eleven colours are written, the unset state included.
    for (int i = 0; i <= StatusCount; ++i) r.StatusColour[static_cast<std::size_t>(i)] = colours_[static_cast<std::size_t>(i)];
    for (int i = 0; i < StatusCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The name as typed, blanks around it included.
        r.StatusName[k].set(txtColor[i].Text());
        r.StatusResetDaily[k] = FlagOf(chkColor[i]);
        r.StatusAskGoHome[k] = FlagOf(chkKitaku[i]);
        r.StatusForceTime[k] = FlagOf(chkFuki[i]);
        r.StatusForcePeriod[k] = FlagOf(chkKikan[i]);
        r.StatusSetButton[k] = FlagOf(chkSetbtn[i]);
    }
    // The record is written only in memory here, together with the change mark for this dialog.
    MarkChanged(session_, SettingsDialog::Color);
}

void frmColor::cmdCancel_Click() {
    ColorShow();
    ColorPreview();
}

void frmColor::cmdEnd_Click() { ui::Unload(*this); }

void frmColor::cmdHelp_Click() { ShowTopicHelp(session_, *this, "座席色設定"); }

}  // namespace admin
