/*
 * Edits the meeting-room switch and room names. KaigiShow fills the checkbox from FeatureFlag[4]
 * of the record in memory and the name boxes from the file ReadMeetingRooms reads, and KaigiSet
 * reverses both. The two are stored differently: 保存 writes the names to the file at once and
 * reports the result, while the switch only changes the record, after which the dialog is marked
 * changed. 取消 reruns KaigiShow, so it rereads both the file and the record.
 */
#include "admin/settings/frmKaigi.h"

#include <optional>
#include <string>

#include "admin/DialogRules.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/records/meetingrooms.h"

namespace admin {

frmKaigi::frmKaigi(AdminSession& session) : ui::Form("frmKaigi"), session_(session) {
    // Centred on the main window, without its icon.
    helpers::SetUpFixedDialog(*this, "会議室予約設定画面", ui::vbStartUpOwner, 5640, 5280);

    chkKaigi.Caption("会議室予約機能を使う。");
    chkKaigi.Move(240, 180, 3600, 270);
    Frame1.Caption("会議室名称");
    Frame1.Move(240, 600, 5040, 3660);
    for (int i = 0; i < records::MeetingRoomCount; ++i) {
        // Rows are 360 apart, starting at 300: room 7 (i = 6) has its box at 2460 and its label at
        // 2505.
        const double top = 300 + 360.0 * i;
        ui::Label& l = lblRoom.Add(i);
        l.Caption("会議室" + std::to_string(i + 1));
        l.Move(120, top + 45, 900, 255);
        ui::TextBox& t = txtName.Add(i);
        t.MaxLength(10);
        t.Move(1080, top, 1800, 300);
    }
    lblNote.Caption("会議室の名称を登録します\r\nブランクで不使用となります\r\n全角で４文字位までしか表示できません");
    lblNote.Move(120, 2880, 4800, 720);

    helpers::PlaceButtons(420, {
        {cmdSave, "保存", 240, 4440, 1200},
        {cmdCancel, "取消", 1560, 4440, 1200},
        {cmdEnd, "終了", 2880, 4440, 1200},
        {cmdHelp, "？", 4800, 4440, 480},
    });
    cmdHelp.ToolTipText("ヘルプ");

    Load = [this] { KaigiShow(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdCancel.Click = [this] { KaigiShow(); };
    cmdEnd.Click = [this] { ui::Unload(*this); };
    cmdHelp.Click = [this] { ShowTopicHelp(session_, *this, "会議室予約機能設定"); };
}

void frmKaigi::KaigiShow() {
    // The boxes show the file as it stands: a missing or unreadable file, or one with fewer lines,
    // leaves the boxes of the rooms it lacks empty.
    const records::MeetingRoomNames names = records::ReadMeetingRooms(session_.folder()).value_or(records::MeetingRoomNames{});
    for (int i = 0; i < records::MeetingRoomCount; ++i) txtName[i].Text(names[static_cast<std::size_t>(i)]);
    chkKaigi.Value(session_.store.record.FeatureFlag[4] == 1 ? ui::vbChecked : ui::vbUnchecked);
}

void frmKaigi::KaigiSet() {
    session_.store.record.FeatureFlag[4] = chkKaigi.Value() == ui::vbChecked ? 1 : 0;
    records::MeetingRoomNames names;
    // Names go to the file as typed, without trimming; the note on the form says a blank box
    // leaves that room unused.
    for (int i = 0; i < records::MeetingRoomCount; ++i) names[static_cast<std::size_t>(i)] = txtName[i].Text();
    records::ShowStoreReport(records::WriteMeetingRooms(session_.folder(), names));
}

void frmKaigi::cmdSave_Click() {
    KaigiSet();
    MarkChanged(session_, SettingsDialog::Kaigi);
}

}  // namespace admin
