/*
 * Builds the six duty-list panels and moves their values between the controls and the settings
 * record in memory. The constructor creates each panel's controls in control arrays indexed by
 * list. HoanShow copies each list's title, entry type, order flag and in-use flag from the record
 * into them. 保存 writes them back through the same DutyListOf fields and marks the dialog changed.
 * 取消 refills the panels from the record, dropping edits made since the last save, and 終了 unloads
 * the form.
 */
#include "admin/settings/frmHoan.h"

#include <string>

#include "admin/DialogRules.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/records/dutylists.h"

namespace admin {

namespace {

// The index of each list's in-use box (the flag it stands for), list k at k - 1.
constexpr int InUseIndex[DutyListCount] = {5, 7, 19, 26, 27, 28};
const char* const Digit[DutyListCount] = {"１", "２", "３", "４", "５", "６"};

// Only a stored 1 shows as checked; any other value shows unchecked, and FlagOf then stores it
// back as 0.
int CheckValue(std::int16_t flag) { return flag == 1 ? ui::vbChecked : ui::vbUnchecked; }
std::int16_t FlagOf(const ui::CheckBox& box) { return box.Value() == ui::vbChecked ? 1 : 0; }

}  // namespace

frmHoan::frmHoan(AdminSession& session) : ui::Form("frmHoan"), session_(session) {
    helpers::SetUpFixedDialog(*this, "Warvel設定", ui::vbStartUpManual, 9840, 6780);

    // Two columns of three panels: lists 1 to 3 on the left, 4 to 6 on the right.
    for (int k = 1; k <= DutyListCount; ++k) {
        const std::string n = Digit[k - 1];
        ui::Frame& f = Frame1.Add(k - 1);
        f.Caption("Warvel" + n);
        // Example: list 5 sits in the right column at left 4920 and top 120 + 1920 × ((5 - 1) % 3)
        // = 2040, the middle row.
        f.Move(k <= 3 ? 120 : 4920, 120 + 1920.0 * ((k - 1) % 3), 4680, 1800);

        // The in-use box is added at the flag's index, not at k - 1, so InUseBox is the way to
        // find it.
        ui::CheckBox& inUse = chkHoan1.Add(InUseIndex[k - 1], &f);
        inUse.Caption("Warvel" + n + "を使用する");
        inUse.ToolTipText("Warvel" + n + "を使用する場合はチェック有りにする");
        inUse.Move(120, 270, 3000, 270);

        ui::Label& label = lblHoan.Add(k - 1, &f);
        label.Caption("Warvel" + n + "名称");
        label.Move(120, 645, 1380, 255);
        ui::TextBox& title = txtHoan.Add(k - 1, &f);
        title.MaxLength(10);
        // Lists 1 and 4 get one sample title, the other four another.
        title.ToolTipText(k == 1 || k == 4 ? "本日のWarvel　など。" : "本日の電源当番　など。");
        title.Move(1560, 600, 2880, 300);

        ui::ControlArray<ui::OptionButton>& type = TypeButtons(k);
        ui::OptionButton& choose = type.Add(0, &f);
        choose.Caption("選択タイプ");
        choose.ToolTipText("Ombrelに登録されている名前から選択するタイプ");
        choose.Move(120, 1020, 1800, 270);
        ui::OptionButton& typed = type.Add(1, &f);
        typed.Caption("入力タイプ");
        typed.ToolTipText("名前を入力可能なタイプ");
        typed.Move(2040, 1020, 1800, 270);

        ui::CheckBox& order = chkKin.Add(k - 1, &f);
        order.Caption("勤務表の予定終了時間の遅い順に表示する");
        order.Move(120, 1380, 4440, 270);
    }

    helpers::PlaceButtons(420, {
        {cmdOk, "保存", 120, 5880, 1320},
        {cmdCancel, "取消", 1560, 5880, 1320},
        {cmdEnd, "終了", 3000, 5880, 1320},
        {cmdHelp, "？", 9120, 5880, 480},
    });
    cmdHelp.ToolTipText("ヘルプ");

    Load = [this] { Form_Load(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdEnd.Click = [this] { cmdEnd_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

// k must lie in 1 to 6, as InUseIndex has six entries.
ui::CheckBox& frmHoan::InUseBox(int k) { return chkHoan1[InUseIndex[k - 1]]; }

ui::ControlArray<ui::OptionButton>& frmHoan::TypeButtons(int k) {
    switch (k) {
    case 1: return optHoan1;
    case 2: return optHoan2;
    case 3: return optHoan3;
    case 4: return optHoan4;
    case 5: return optHoan5;
    // Any k other than 1 to 5 falls here and gets list 6's buttons.
    default: return optHoan6;
    }
}

// The form is placed at the main window before the panels are filled.
void frmHoan::Form_Load() {
    PlaceAtMainWindow(*this, session_);
    HoanShow();
}

void frmHoan::HoanShow() {
    records::AlldataRecord& r = session_.store.record;
    for (int k = 1; k <= DutyListCount; ++k) {
        const records::DutyListFields list = records::DutyListOf(r, k);
        txtHoan[k - 1].Text(FieldText(list.title, 10));
        // A type other than 0 and 1 selects neither button.
        ui::ControlArray<ui::OptionButton>& type = TypeButtons(k);
        if (list.freeInput == 0 || list.freeInput == 1) {
            type[list.freeInput].Value(true);
        } else {
            type[0].Value(false);
            type[1].Value(false);
        }
        chkKin[k - 1].Value(CheckValue(list.orderByEnd));
        InUseBox(k).Value(CheckValue(list.inUse));
    }
}

void frmHoan::cmdOk_Click() {
    records::AlldataRecord& r = session_.store.record;
    for (int k = 1; k <= DutyListCount; ++k) {
        const records::DutyListFields list = records::DutyListOf(r, k);
        StoreTrimmed(list.title, txtHoan[k - 1].Text());
        // When neither button is selected, as after a stored type outside 0 and 1, the list is
        // saved as 1 (入力タイプ).
        list.freeInput = TypeButtons(k)[0].Value() ? 0 : 1;
        list.orderByEnd = FlagOf(chkKin[k - 1]);
        list.inUse = FlagOf(InUseBox(k));
    }
    // The loop changes only the record in memory; MarkChanged records that this dialog changed it.
    MarkChanged(session_, SettingsDialog::Hoan);
}

void frmHoan::cmdCancel_Click() { HoanShow(); }

void frmHoan::cmdEnd_Click() { ui::Unload(*this); }

void frmHoan::cmdHelp_Click() { ShowTopicHelp(session_, *this, "Warvel設定"); }

}  // namespace admin
