// メモ機能設定, スケジュール機能設定 and 会議室予約設定画面: the switches and values of the record, the
// memo interval's range, and 会議室名称.ini.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "admin/settings/frmKaigi.h"
#include "admin/settings/frmMemoChg.h"
#include "admin/settings/frmScChg.h"
#include "admin/settings/frmScGroup.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "shared/records/meetingrooms.h"
#include "tests/admin/settings_fixture.h"

namespace admintest {
namespace {

using admin::frmKaigi;
using admin::frmMemoChg;
using admin::frmScChg;

// Reads the session's changed flag for one settings dialog, indexed by its SettingsDialog value.
bool Changed(const admin::AdminSession& s, admin::SettingsDialog d) { return s.DialogChanged[static_cast<int>(d)]; }

using testsupport::CrLfLines;

class MemoChgTest : public SettingsTest {};

TEST_F(MemoChgTest, MinutesFromOneToNinetyNine) {
    frmMemoChg f(session);
    f.Show();
    EXPECT_EQ(f.Caption(), "メモ機能設定");
    EXPECT_EQ(f.txtIMEMOTIMER.Text(), "60");
    EXPECT_EQ(f.chkIMEMOTIMER.Value(), ui::vbChecked);
    // Only digits and backspace reach the box; entering it selects its text.
    ui.focus(f.txtIMEMOTIMER);
    // Entering the box selects both characters, so the next key replaces them.
    EXPECT_EQ(f.txtIMEMOTIMER.SelLength(), 2);
    // Of "a-5." only the 5 gets in, and it replaces the selected 60.
    ui.type(f.txtIMEMOTIMER, "a-5.");
    EXPECT_EQ(f.txtIMEMOTIMER.Text(), "5");
    ui.type(f.txtIMEMOTIMER, "\b05");
    EXPECT_EQ(f.txtIMEMOTIMER.Text(), "05");

    struct Case {
        const char* typed;
        int stored;   // 0: refused
    };
    // 0, 00 and an empty box are refused; 1 to 99 are stored, with 05 stored as 5.
    for (const Case& c : {Case{"0", 0}, Case{"00", 0}, Case{"", 0}, Case{"1", 1}, Case{"99", 99}, Case{"05", 5}}) {
        // The flag and the stored values are reset each round, so each case shows only its own
        // effect.
        session.DialogChanged = {};
        record().FeatureFlag[11] = 60;
        record().FeatureFlag[2] = 1;
        f.txtIMEMOTIMER.Text(c.typed);
        // The switch is unchecked, so a stored switch shows as FeatureFlag[2] = 0.
        f.chkIMEMOTIMER.Value(ui::vbUnchecked);
        if (c.stored == 0) ui.answer("１～９９分を設定して下さい", ui::vbOK);
        ui.click(f.cmdSave);
        // The changed flag is set even when the minutes are refused.
        EXPECT_TRUE(Changed(session, admin::SettingsDialog::MemoChg)) << c.typed;
        if (c.stored == 0) {
            EXPECT_EQ(ui.boxes().back().title, "設定エラー");
            EXPECT_EQ(ui.boxes().back().icon(), ui::vbInformation);
            EXPECT_EQ(record().FeatureFlag[11], 60) << c.typed;
            EXPECT_EQ(record().FeatureFlag[2], 1) << c.typed;   // the switch is not stored either
            // A refused value puts the focus back in the box.
            EXPECT_TRUE(f.txtIMEMOTIMER.hasFocus());
        } else {
            EXPECT_EQ(record().FeatureFlag[11], c.stored) << c.typed;
            EXPECT_EQ(record().FeatureFlag[2], 0) << c.typed;
        }
    }
    // 取消 refills the box from the record, so the last stored 5 shows without its leading zero.
    ui.click(f.cmdCancel);
    EXPECT_EQ(f.txtIMEMOTIMER.Text(), "5");
}

class ScChgTest : public SettingsTest {};

TEST_F(ScChgTest, TimesStoredTrimmedAndPadded) {
    frmScChg f(session);
    f.Show();
    EXPECT_EQ(f.Caption(), "スケジュール機能設定");
    EXPECT_EQ(f.chkSc.Value(), ui::vbChecked);
    EXPECT_EQ(f.txtStart.Text(), "08:15");
    EXPECT_EQ(f.txtEnd.Text(), "17:00");
    ui.focus(f.txtEnd);
    EXPECT_EQ(f.txtEnd.SelLength(), 5);
    ui.setText(f.txtStart, " 8:30");
    ui.setText(f.txtEnd, "17:45x");   // a sixth character cannot be typed
    EXPECT_EQ(f.txtEnd.Text(), "17:45");
    // The click unchecks the switch, which is stored as 0 in FeatureFlag[3].
    ui.click(f.chkSc);
    ui.click(f.cmdSave);
    // The typed time is trimmed and then padded on the right to five characters, so " 8:30" is
    // stored as "8:30 ".
    EXPECT_EQ(record().ScheduleStart.raw(), "8:30 ");
    EXPECT_EQ(record().ScheduleEnd.raw(), "17:45");
    EXPECT_EQ(record().FeatureFlag[3], 0);
    EXPECT_TRUE(Changed(session, admin::SettingsDialog::ScChg));

    ui.setText(f.txtStart, "9:00");
    // 取消 shows the stored start with its padding trimmed, not the 9:00 just typed.
    ui.click(f.cmdCancel);
    EXPECT_EQ(f.txtStart.Text(), "8:30");
}

TEST_F(ScChgTest, GroupMakeOpensTheGroupEditor) {
    frmScChg f(session);
    f.Show();
    ui.onModal<admin::frmScGroup>([&](admin::frmScGroup& g) { ui.click(g.cmdEnd); });
    // Making groups opens the group editor modally and does not by itself mark this dialog
    // changed.
    ui.click(f.cmdGroupMake);
    EXPECT_EQ(ui.modalsShown(), std::vector<std::string>{"frmScGroup"});
    EXPECT_FALSE(Changed(session, admin::SettingsDialog::ScChg));
}

class KaigiTest : public SettingsTest {};

TEST_F(KaigiTest, RoomNamesComeFromTheFileAndGoBackToIt) {
    frmKaigi f(session);
    f.Show();
    EXPECT_EQ(f.Caption(), "会議室予約設定画面");
    // Each box shows one line of the ini file after the first, and with the fixture's file these
    // read 01会議室 to 07会議室.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.txtName[i].Text(), "0" + std::to_string(i + 1) + "会議室") << i;
    EXPECT_EQ(f.chkKaigi.Value(), ui::vbUnchecked);

    ui.setText(f.txtName[0], " 大会議室 ");
    ui.setText(f.txtName[2], "");   // room 3 not in use: an empty fourth line
    ui.setText(f.txtName[6], "役員室");
    ui.click(f.chkKaigi);
    ui.click(f.cmdSave);
    // 保存 writes a fixed first line, then the seven trimmed names one per line with CR LF; an
    // emptied box gives an empty line.
    EXPECT_EQ(dir.bytes("会議室名称.ini"),
              CrLfLines({"サーバからスケジュール画面表示時にコピーしています。", "大会議室", "02会議室", "", "04会議室",
                         "05会議室", "06会議室", "役員室"}));
    // The room switch goes to FeatureFlag[4].
    EXPECT_EQ(record().FeatureFlag[4], 1);
    EXPECT_TRUE(Changed(session, admin::SettingsDialog::Kaigi));

    // 取消 reads the file again, not what was typed last.
    ui.setText(f.txtName[1], "打合せ");
    ui.click(f.cmdCancel);
    EXPECT_EQ(f.txtName[1].Text(), "02会議室");
    EXPECT_EQ(f.txtName[0].Text(), "大会議室");
}

TEST_F(KaigiTest, AShortOrMissingFileLeavesTheLaterBoxesEmpty) {
    dir.put("会議室名称.ini", CrLfLines({"コメント", "第一", "第二"}));
    frmKaigi f(session);
    f.Show();
    // Lines after the first are names in order, and rooms with no line get empty boxes.
    EXPECT_EQ(f.txtName[0].Text(), "第一");
    EXPECT_EQ(f.txtName[1].Text(), "第二");
    for (int i = 2; i < 7; ++i) EXPECT_EQ(f.txtName[i].Text(), "") << i;
    // Saved again, the rooms it lacked stay unused.
    ui.click(f.cmdSave);
    // Saved again, the rooms with no line are written as empty lines, which keeps eight lines.
    EXPECT_EQ(dir.bytes("会議室名称.ini"),
              CrLfLines({"サーバからスケジュール画面表示時にコピーしています。", "第一", "第二", "", "", "", "", ""}));

    std::filesystem::remove(dir.nativePath("会議室名称.ini"));
    // With no file, 取消 empties every box and shows no message.
    ui.click(f.cmdCancel);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.txtName[i].Text(), "") << i;
    EXPECT_TRUE(ui.boxes().empty());
}

TEST_F(KaigiTest, AFailedWriteIsReportedAndTheSwitchIsStillStored) {
    // A read-only file makes the write fail.
    os::SetReadOnly(dir.win("会議室名称.ini"), true);
    frmKaigi f(session);
    f.Show();
    ui.click(f.chkKaigi);
    // The failure message ends with the file's path after a CR LF.
    ui.answer("ファイルの書き込みに失敗しました\r\n" + dir.win("会議室名称.ini"), ui::vbOK);
    ui.click(f.cmdSave);
    EXPECT_EQ(ui.boxes().back().title, "書き込みエラー");
    EXPECT_EQ(ui.boxes().back().icon(), ui::vbExclamation);
    // The switch is stored and the dialog counted as changed even though the file write failed.
    EXPECT_EQ(record().FeatureFlag[4], 1);
    EXPECT_TRUE(Changed(session, admin::SettingsDialog::Kaigi));
    os::SetReadOnly(dir.win("会議室名称.ini"), false);
}

}  // namespace
}  // namespace admintest
