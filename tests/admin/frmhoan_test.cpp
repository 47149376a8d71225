// Warvel設定 and サーバ切替設定: the six duty lists and the ten servers shown from the record and
// stored back.
#include <gtest/gtest.h>

#include <string>

#include "admin/settings/frmHoan.h"
#include "admin/settings/frmServer.h"
#include "platform/text/cp932.h"
#include "tests/admin/settings_fixture.h"

namespace admintest {
namespace {

using admin::frmHoan;
using admin::frmServer;

// Uses the same settings fixture as the colour tests.
class HoanTest : public SettingsTest {};

TEST_F(HoanTest, ShowsTheSixListsFromTheirScatteredFields) {
    record().DutyTitle2.set("本日の電源当番です");   // 9 characters, 18 bytes
    record().DutyTitle4.set("ABCDEFGHIJKL");         // 12 characters: shown cut to 10
    record().DutyFreeInput4 = 1;
    record().DutyOrderByEnd6 = 1;
    record().FeatureFlag[7] = 1;
    frmHoan f(session);
    f.Show();
    EXPECT_EQ(f.Caption(), "Warvel設定");
    // The first title comes from the record as it stood, with no change made by the test.
    EXPECT_EQ(f.txtHoan[0].Text(), "本日のWarvel");
    EXPECT_EQ(f.txtHoan[1].Text(), "本日の電源当番です");
    EXPECT_EQ(f.txtHoan[3].Text(), "ABCDEFGHIJ");
    // Each list's optHoanN pair shows its free-input flag. The save test stores optHoan3[1] as
    // DutyFreeInput3, so DutyFreeInput4 set above selects optHoan4[1].
    EXPECT_TRUE(f.optHoan1[0].Value());
    EXPECT_TRUE(f.optHoan2[1].Value());
    EXPECT_TRUE(f.optHoan4[1].Value());
    EXPECT_FALSE(f.optHoan4[0].Value());
    // chkKin is indexed from 0 by list, so entry 5 shows DutyOrderByEnd6.
    EXPECT_EQ(f.chkKin[5].Value(), ui::vbChecked);
    EXPECT_EQ(f.InUseBox(1).Value(), ui::vbChecked);   // OptionFlag[5]
    EXPECT_EQ(f.chkHoan1[5].Caption(), "Warvel１を使用する");
    EXPECT_EQ(f.chkHoan1[27].Value(), ui::vbChecked);   // list 5: FeatureFlag[7]
    EXPECT_EQ(f.chkHoan1[26].Value(), ui::vbUnchecked);
    EXPECT_EQ(f.txtHoan[0].ToolTipText(), "本日のWarvel　など。");
    EXPECT_EQ(f.txtHoan[2].ToolTipText(), "本日の電源当番　など。");
}

TEST_F(HoanTest, SaveStoresEachListIntoItsFields) {
    frmHoan f(session);
    f.Show();
    ui.click(f.chkHoan1[26]);   // list 4 in use: FeatureFlag[6], no OptionFlag
    // The blanks around the title are trimmed before it is padded into its 20 bytes.
    ui.setText(f.txtHoan[3], " 夜間当番 ");
    ui.setText(f.txtHoan[0], "");
    ui.click(f.optHoan3[1]);
    ui.click(f.chkKin[1]);
    // Set directly with 12 characters, the whole title is stored; only its display is cut to 10.
    f.txtHoan[4].Text("ABCDEFGHIJKL");
    ui.click(f.cmdOk);

    const records::AlldataRecord& r = record();
    EXPECT_EQ(r.FeatureFlag[6], 1);
    EXPECT_EQ(r.DutyTitle4.raw(), Padded(text::Cp932Encode("夜間当番"), 20));
    EXPECT_EQ(r.DutyTitle1.raw(), std::string(20, ' '));   // an empty title is stored as blanks
    EXPECT_EQ(r.DutyTitle5.raw(), Padded("ABCDEFGHIJKL", 20));
    EXPECT_EQ(r.DutyFreeInput3, 1);
    EXPECT_EQ(r.DutyOrderByEnd2, 1);
    // Starting from fresh and copying all six titles from r, the compare proves that, titles
    // aside, only these three fields changed.
    records::AlldataRecord expected = fresh;
    expected.FeatureFlag[6] = 1;
    expected.DutyTitle1 = r.DutyTitle1;
    expected.DutyTitle2 = r.DutyTitle2;
    expected.DutyTitle3 = r.DutyTitle3;
    expected.DutyTitle4 = r.DutyTitle4;
    expected.DutyTitle5 = r.DutyTitle5;
    expected.DutyTitle6 = r.DutyTitle6;
    expected.DutyFreeInput3 = 1;
    expected.DutyOrderByEnd2 = 1;
    EXPECT_EQ(r, expected);
    EXPECT_TRUE(session.DialogChanged[static_cast<int>(admin::SettingsDialog::Hoan)]);

    // A stored title of 12 characters comes back cut after 保存; 取消 shows the record.
    ui.setText(f.txtHoan[3], "変更");
    // 取消 reloads from the record, so the edit is lost and the stored 12-character title comes back
    // cut to 10.
    ui.click(f.cmdCancel);
    EXPECT_EQ(f.txtHoan[3].Text(), "夜間当番");
    EXPECT_EQ(f.txtHoan[4].Text(), "ABCDEFGHIJ");
}

class ServerTest : public SettingsTest {};

TEST_F(ServerTest, TenRowsShownCutAndStoredTrimmed) {
    // The 13-character share prefix plus 50 characters makes 63, more than the box's 50.
    const std::string longPath = "\\\\fs01\\share\\" + std::string(50, 'p');
    record().ServerName[0].set("総務課");
    record().ServerPath[0].set(longPath);
    // Entry 10 lies past the ten rows; it must stay as it is after saving.
    record().ServerName[10].set("使われない");
    frmServer f(session);
    f.Show();
    EXPECT_EQ(f.Caption(), "サーバ切替設定");
    EXPECT_EQ(f.txtName[0].Text(), "総務課");
    EXPECT_EQ(f.txtPath[0].Text(), longPath.substr(0, 50));
    EXPECT_EQ(f.txtPath[9].MaxLength(), 50);

    // Entering a path box selects its text.
    ui.focus(f.txtPath[0]);
    // The selection covers all 50 characters the box holds.
    EXPECT_EQ(f.txtPath[0].SelLength(), 50);

    for (int i = 0; i < admin::ServerCount; ++i) {
        // Blanks around each name are trimmed on save; the name is then padded to 100 bytes.
        f.txtName[i].Text(" 課" + std::to_string(i) + " ");
        // Row 4 is left empty, so its path is stored empty.
        f.txtPath[i].Text(i == 4 ? "" : "X:\\Ombrel" + std::to_string(i));
    }
    ui.click(f.cmdSave);
    EXPECT_TRUE(session.DialogChanged[static_cast<int>(admin::SettingsDialog::Server)]);
    for (int i = 0; i < admin::ServerCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(record().ServerName[k].raw(), Padded(text::Cp932Encode("課" + std::to_string(i)), 100)) << i;
        EXPECT_EQ(record().ServerPath[k].get(), i == 4 ? "" : "X:\\Ombrel" + std::to_string(i)) << i;
    }
    EXPECT_EQ(record().ServerName[10].get(), "使われない");

    // The long path was stored cut; 取消 shows what is stored.
    ui.setText(f.txtName[0], "変更");
    // The stored name comes back trimmed, not as typed.
    ui.click(f.cmdCancel);
    EXPECT_EQ(f.txtName[0].Text(), "課0");
}

}  // namespace
}  // namespace admintest
