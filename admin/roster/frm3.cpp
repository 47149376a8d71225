/*
 * Edits the 20 work items and the 48 roster group names in the settings record held by the
 * session. LoadControls copies the record into the boxes, with loading_ set so that GRP_Change
 * leaves loaded text uncut. GRP_Change keeps a typed group name within four Shift-JIS bytes.
 * SETBTN_Click copies the boxes back into the record in memory, and 取消 reloads them from it.
 */
#include "admin/roster/frm3.h"

#include "admin/AdminHelpers.h"
#include "admin/StartUp.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/helpers/chars.h"
#include "shared/helpers/ui/dialogs.h"

namespace admin {

namespace {

constexpr ui::Color FirstGroups = 0xC0FFC0;   // light green: groups 0 to 11
constexpr ui::Color FixedGroup = 0xC0C0C0;
// Byte limit for a typed group name, counted by MojiByteLen.
constexpr std::int32_t GroupBytes = 4;

// The text cut to `bytes` Shift-JIS bytes without splitting a character.
std::string CutToBytes(std::string_view s, std::int32_t bytes) {
    // Stops at the first character that would pass the limit. With 4 bytes, "ABあい" gives "ABあ"
    // (1+1+2). "Aあい" gives "Aあ" (3 bytes), since い would make 5.
    std::string out;
    std::int32_t used = 0;
    for (char32_t c : text::ToU32(s)) {
        std::string one = text::ToUtf8(c);
        std::int32_t n = helpers::MojiByteLen(one);
        if (used + n > bytes) break;
        used += n;
        out += one;
    }
    return out;
}

}  // namespace

frm3::frm3(AdminSession& session) : ui::Form("frm3"), session_(session) {
    helpers::SetUpFixedDialog(*this, "勤務表タイムシート設定", ui::vbStartUpManual, 9960, 7740);

    // Work items: 0 to 9 in the left column, 10 to 19 in the right, each name with its code.
    for (int column = 0; column < 2; ++column) {
        ui::Label& head = lblHead.Add(column);
        head.Caption("勤務表のタイムシート欄の共通登録");
        head.Move(240 + 3360.0 * column, 120, 3240, 255);
        for (int row = 0; row < 10; ++row) {
            const int i = column * 10 + row;
            const double left = 240 + 3360.0 * column, top = 420 + 330.0 * row;
            ui::TextBox& name = TIM.Add(i);
            name.MaxLength(16);
            name.Move(left, top, 2520, 300);
            ui::TextBox& code = COD.Add(i);
            code.MaxLength(2);
            code.Move(left + 2580, top, 480, 300);
        }
    }

    // Groups in five columns of ten.
    lblGrp.Caption("グループ");
    lblGrp.Move(240, 3840, 1200, 255);
    for (int i = 0; i < RosterGroupCount; ++i) {
        ui::TextBox& g = GRP.Add(i);
        // Column i / 10, row i % 10, so group 47 is in column 4, row 7.
        g.Move(240 + 1320.0 * (i / 10), 4140 + 300.0 * (i % 10), 1200, 285);
        if (i < 12) g.BackColor(FirstGroups);
    }
    // The last group is fixed. LoadControls stops one short of it, so its text stays "HOKA", and
    // SETBTN_Click stores it like the others.
    ui::TextBox& hoka = GRP[RosterGroupCount - 1];
    hoka.Text("HOKA");
    hoka.Locked(true);
    hoka.BackColor(FixedGroup);

    helpers::PlaceButtons(390, {
        {SETBTN, "保存", 7080, 4140, 1080},
        {NGBTN, "取消", 7080, 4620, 1080},
        {ENDBTN, "終了", 7080, 5100, 1080},
        {cmdHelp, "？", 8280, 4140, 480},
    });
    cmdHelp.ToolTipText("ヘルプ");

    Load = [this] {
        if (session_.MainWindow) PlaceOverMain(*this, *session_.MainWindow);
        LoadControls();
    };
    GRP.Change = [this](int index) { GRP_Change(index); };
    SETBTN.Click = [this] { SETBTN_Click(); };
    // 取消 drops unsaved edits by refilling every box from the record.
    NGBTN.Click = [this] { LoadControls(); };
    ENDBTN.Click = [this] { ui::Unload(*this); };
    cmdHelp.Click = [this] {
        // The help is owned by the main window.
        ui::Form& owner = session_.MainWindow ? *session_.MainWindow : static_cast<ui::Form&>(*this);
        session_.ShowHelp(owner, "共通サーバ設定　タイムシート設定");
    };
}

void frm3::LoadControls() {
    const records::AlldataRecord& r = session_.store.record;
    // Setting Text raises GRP's Change; the flag makes GRP_Change ignore it.
    loading_ = true;
    for (int i = 0; i < WorkItemCount; ++i) {
        // Only the part of the stored value that FirstWord returns is shown, trimmed.
        TIM[i].Text(text::Trim(FirstWord(r.WorkItemName[static_cast<std::size_t>(i)].get())));
        COD[i].Text(text::Trim(FirstWord(r.WorkItemCode[static_cast<std::size_t>(i)].get())));
    }
    // A longer name stored before is shown as it is; it is cut only when the user edits it.
    for (int i = 0; i < RosterGroupCount - 1; ++i) GRP[i].Text(r.GroupName[static_cast<std::size_t>(i)].get());
    loading_ = false;
}

void frm3::GRP_Change(int index) {
    if (loading_) return;
    ui::TextBox& box = GRP[index];
    // Also ends the nested Change raised by the Text call below, since the cut text is within the
    // limit.
    if (helpers::MojiByteLen(box.Text()) <= GroupBytes) return;
    const int caret = box.SelStart();
    box.Text(CutToBytes(box.Text(), GroupBytes));
    // Keeps the caret where it was, clamped to the shorter text.
    box.SelStart(std::min(caret, box.length()));
}

void frm3::SETBTN_Click() {
    records::AlldataRecord& r = session_.store.record;
    for (int i = 0; i < WorkItemCount; ++i) {
        r.WorkItemName[static_cast<std::size_t>(i)].set(text::Trim(TIM[i].Text()));
        r.WorkItemCode[static_cast<std::size_t>(i)].set(text::Trim(COD[i].Text()));
    }
    // Each group name padded with blanks to 4 characters and cut to 4.
    for (int i = 0; i < RosterGroupCount; ++i) {
        // "AB" becomes "AB  ", and an empty box becomes four blanks.
        std::string name = text::Left(text::Trim(GRP[i].Text()) + "    ", 4);
        r.GroupName[static_cast<std::size_t>(i)].set(name);
    }
}

}  // namespace admin
