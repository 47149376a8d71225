// 座席色設定: colours, names and flags shown and stored, the legend's layout, the set-button rule, the
// exclusive force boxes and the default colours.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "admin/seats/frmColor.h"
#include "platform/text/cp932.h"
#include "tests/admin/settings_fixture.h"

namespace admintest {
namespace {

using admin::frmColor;
using admin::LegendLayout;
using admin::LegendPlace;
using admin::StatusCount;

// Statuses with a name are packed, in status order, into a two-column grid: rows are 240 apart,
// the left column starts at 0 and the right at 780, each 795 wide. A last name left alone in its
// row spans both columns at width 1575. For example, three names give the third top 240, left 0,
// width 1575.
TEST(LegendLayout, NamedStatusesTakeTheSlotsInOrder) {
    struct Case {
        const char* what;
        std::vector<int> named;
        // Per named status in order: top, left, width.
        std::vector<std::array<double, 3>> places;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"three names: the third alone, across both columns", {0, 1, 2},
              {{0, 0, 795}, {0, 780, 795}, {240, 0, 1575}}},
             {"four names: two full rows", {0, 1, 2, 9}, {{0, 0, 795}, {0, 780, 795}, {240, 0, 795}, {240, 780, 795}}},
             {"the two fixed names only", {0, 1}, {{0, 0, 795}, {0, 780, 795}}},
             {"gaps are closed up", {0, 1, 3, 5, 9},
              {{0, 0, 795}, {0, 780, 795}, {240, 0, 795}, {240, 780, 795}, {480, 0, 1575}}},
             {"one name", {4}, {{0, 0, 1575}}},
             {"none", {}, {}},
         }) {
        // Value-initialised, so every status starts unnamed before the case's indexes are set.
        std::array<bool, StatusCount> named{};
        for (int i : c.named) named[static_cast<std::size_t>(i)] = true;
        // The result has one entry per status, unnamed ones included, so it is indexed by status
        // and not by slot.
        const auto places = LegendLayout(named);
        // k counts the shown statuses so far, which is also the index of the next expected place.
        std::size_t k = 0;
        for (int i = 0; i < StatusCount; ++i) {
            const LegendPlace& p = places[static_cast<std::size_t>(i)];
            EXPECT_EQ(p.shown, named[static_cast<std::size_t>(i)]) << c.what << " " << i;
            if (!p.shown) continue;
            // Stops the case before c.places[k] is read past its end when more statuses are shown
            // than expected.
            ASSERT_LT(k, c.places.size()) << c.what;
            EXPECT_EQ(p.top, c.places[k][0]) << c.what << " " << i;
            EXPECT_EQ(p.left, c.places[k][1]) << c.what << " " << i;
            EXPECT_EQ(p.width, c.places[k][2]) << c.what << " " << i;
            ++k;
        }
        // Also catches the opposite case, where fewer statuses are shown than places expected.
        EXPECT_EQ(k, c.places.size()) << c.what;
    }
}

// The fixture provides the session, ui, record() and fresh used below.
class ColorTest : public SettingsTest {};

TEST_F(ColorTest, ShowsTheFreshStatusesWithTheirLegend) {
    frmColor f(session);
    f.Show();
    EXPECT_EQ(f.Caption(), "座席色設定");
    // Entries 6 to 8 have empty names, so their legend labels must be hidden.
    const std::array<const char*, StatusCount> names = {"在席", "帰宅", "休暇", "会議", "工場", "出張", "", "", "", "その他"};
    for (int i = 0; i < StatusCount; ++i) {
        EXPECT_EQ(f.txtColor[i].Text(), names[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(f.cmdColor[i].Caption(), names[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(f.chkSetbtn[i].Caption(), names[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(f.cmdColor[i].BackColor(), static_cast<ui::Color>(fresh.StatusColour[static_cast<std::size_t>(i)])) << i;
        EXPECT_EQ(f.Label4[i].Visible(), names[static_cast<std::size_t>(i)][0] != '\0') << i;
    }
    // Index 10 lies past the statuses the loop covers and has its own caption and a white colour.
    EXPECT_EQ(f.cmdColor[10].Caption(), "未設定");
    EXPECT_EQ(f.cmdColor[10].BackColor(), 0xFFFFFFu);
    // Seven names: その他 stands alone in the fourth row, across both columns.
    EXPECT_EQ(f.Label4[9].Top(), 720);
    EXPECT_EQ(f.Label4[9].Left(), 0);
    EXPECT_EQ(f.Label4[9].Width(), 1575);
    // 出張 is the sixth name, which puts it in the right column of the third row.
    EXPECT_EQ(f.Label4[5].Left(), 780);
    EXPECT_EQ(f.Label4[3].BackColor(), 0xFF00FFu);
    // 在席 and 帰宅 keep their names; their set-button and force boxes cannot change.
    EXPECT_TRUE(f.txtColor[0].Locked());
    EXPECT_TRUE(f.txtColor[1].Locked());
    // chkKitaku[0] is not in this list; only entry 1 of that row is expected to be disabled.
    for (ui::CheckBox* b : {&f.chkFuki[0], &f.chkFuki[1], &f.chkKikan[0], &f.chkKikan[1], &f.chkSetbtn[0],
                            &f.chkSetbtn[1], &f.chkKitaku[1]})
        EXPECT_FALSE(b->Enabled()) << b->Name() << b->Index();
    EXPECT_TRUE(f.chkFuki[3].Enabled());
    // Clicking the locked name box of 帰宅 passes focus on to the next name box.
    ui.click(f.txtColor[1]);
    EXPECT_TRUE(f.txtColor[2].hasFocus());
}

TEST_F(ColorTest, TypingANameRedrawsTheLegend) {
    frmColor f(session);
    f.Show();
    // A name typed into an empty entry shows its legend label with that caption.
    ui.type(f.txtColor[6], "外出");
    EXPECT_TRUE(f.Label4[6].Visible());
    EXPECT_EQ(f.Label4[6].Caption(), "外出");
    EXPECT_EQ(f.chkColor[6].Caption(), "外出");
    // Eight names: two full rows more, その他 now in the right column.
    EXPECT_EQ(f.Label4[9].Left(), 780);
    EXPECT_EQ(f.Label4[9].Width(), 795);
    // Clearing a name hides its legend label again.
    ui.setText(f.txtColor[3], "");
    EXPECT_FALSE(f.Label4[3].Visible());
}

TEST_F(ColorTest, TheSetButtonRuleAndTheExclusiveForceBoxes) {
    // These flags are set before the form is built, so Show reads them from the record.
    record().StatusForceTime[3] = 1;
    record().StatusForcePeriod[4] = 1;
    record().StatusSetButton[5] = 0;
    record().StatusForceTime[5] = 1;   // a flag the set-button rule does not allow
    frmColor f(session);
    f.Show();
    // A status without the set button shows its force boxes cleared and disabled.
    EXPECT_EQ(f.chkFuki[5].Value(), ui::vbUnchecked);
    EXPECT_FALSE(f.chkFuki[5].Enabled());
    EXPECT_FALSE(f.chkKikan[5].Enabled());

    // Unchecking 設定ボタンを表示する for 会議 clears and greys its two force boxes; checking it again
    // re-enables them unchecked.
    ui.click(f.chkSetbtn[3]);
    EXPECT_EQ(f.chkFuki[3].Value(), ui::vbUnchecked);
    EXPECT_FALSE(f.chkFuki[3].Enabled());
    EXPECT_FALSE(f.chkKikan[3].Enabled());
    ui.click(f.chkSetbtn[3]);
    EXPECT_TRUE(f.chkFuki[3].Enabled());
    EXPECT_TRUE(f.chkKikan[3].Enabled());
    EXPECT_EQ(f.chkFuki[3].Value(), ui::vbUnchecked);

    // Time and period never both.
    ui.click(f.chkFuki[4]);
    EXPECT_EQ(f.chkKikan[4].Value(), ui::vbUnchecked);
    ui.click(f.chkKikan[4]);
    EXPECT_EQ(f.chkFuki[4].Value(), ui::vbUnchecked);
    EXPECT_EQ(f.chkKikan[4].Value(), ui::vbChecked);

    // Status 3 stores time 0 because unchecking its set button cleared the box. Status 5's
    // disallowed flag is stored as 0.
    ui.click(f.cmdSave);
    EXPECT_EQ(record().StatusForceTime[3], 0);
    EXPECT_EQ(record().StatusForcePeriod[4], 1);
    EXPECT_EQ(record().StatusForceTime[4], 0);
    EXPECT_EQ(record().StatusForceTime[5], 0);
    EXPECT_EQ(record().StatusSetButton[5], 0);
    // The dialog's slot in DialogChanged records that it saved.
    EXPECT_TRUE(session.DialogChanged[static_cast<int>(admin::SettingsDialog::Color)]);
}

TEST_F(ColorTest, SaveStoresNamesAsTypedColoursAndFlags) {
    record().StatusName[9].set("その他の用務");   // longer than 5 characters: shown cut
    frmColor f(session);
    f.Show();
    EXPECT_EQ(f.txtColor[9].Text(), "その他の用");
    const records::AlldataRecord before = record();
    // Set directly rather than typed, so the leading blank stays and is stored as it stands.
    f.txtColor[6].Text(" 外出");
    // Queues the colour dialog's answer; clicking the button opens that dialog with the button's
    // current colour as its start value.
    ui.answerColor(0x123456);
    ui.click(f.cmdColor[6]);
    EXPECT_EQ(f.cmdColor[6].BackColor(), 0x123456u);
    EXPECT_EQ(f.Label4[6].BackColor(), 0x123456u);
    EXPECT_EQ(ui.colorRequests().back().initial, static_cast<ui::Color>(fresh.StatusColour[6]));
    ui.answerColor(std::nullopt);   // cancelled: nothing changes
    ui.click(f.cmdColor[10]);
    EXPECT_EQ(f.cmdColor[10].BackColor(), 0xFFFFFFu);
    // chkColor and chkKitaku are stored as StatusResetDaily and StatusAskGoHome, as the checks
    // after the save show.
    ui.click(f.chkColor[5]);
    ui.click(f.chkKitaku[2]);
    EXPECT_EQ(record(), before);   // nothing stored before 保存
    ui.click(f.cmdSave);

    const records::AlldataRecord& r = record();
    // The blank plus the CP932 bytes of 外出 are padded to the field's 10 bytes.
    EXPECT_EQ(r.StatusName[6].raw(), Padded(" " + text::Cp932Encode("外出"), 10));
    EXPECT_EQ(r.StatusName[9].raw(), Padded(text::Cp932Encode("その他の用"), 10));
    EXPECT_EQ(r.StatusColour[6], 0x123456);
    EXPECT_EQ(r.StatusColour[10], 0xFFFFFF);
    EXPECT_EQ(r.StatusResetDaily[5], 1);
    EXPECT_EQ(r.StatusAskGoHome[2], 1);
    // Entries 11 to 20 and the flags' entry 10 are not touched.
    for (std::size_t i = 11; i < 21; ++i) {
        EXPECT_EQ(r.StatusColour[i], fresh.StatusColour[i]);
        EXPECT_EQ(r.StatusName[i], fresh.StatusName[i]);
        EXPECT_EQ(r.StatusSetButton[i], fresh.StatusSetButton[i]);
    }
    // StatusColour[10] is stored, but entry 10 of the set-button flags keeps its value.
    EXPECT_EQ(r.StatusSetButton[10], fresh.StatusSetButton[10]);
}

TEST_F(ColorTest, DefaultColoursOnlyAfterYesAndOnlyInTheWindow) {
    // All eleven colours get one value, so both the defaults and a reload from the record can be
    // told apart.
    for (std::size_t i = 0; i <= 10; ++i) record().StatusColour[i] = 0x010101;
    frmColor f(session);
    f.Show();
    // A name changed before resetting the colours must survive the reset.
    ui.setText(f.txtColor[2], "休み");
    // Answering No leaves every colour as it was.
    ui.answer("デフォルトの色設定に戻しますか？", ui::vbNo);
    ui.click(f.cmdDefoult);
    EXPECT_EQ(ui.boxes().back().title, "デフォルト確認");
    EXPECT_EQ(ui.boxes().back().style, ui::vbYesNo);
    EXPECT_EQ(f.cmdColor[0].BackColor(), 0x010101u);

    ui.answer("デフォルトの色設定に戻しますか？", ui::vbYes);
    ui.click(f.cmdDefoult);
    // After Yes, all eleven buttons take the default colours. The record keeps its own colours
    // until 保存.
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(f.cmdColor[i].BackColor(), static_cast<ui::Color>(admin::DefaultStatusColours[static_cast<std::size_t>(i)])) << i;
    // The legend label follows its button's new colour.
    EXPECT_EQ(f.Label4[2].BackColor(), 0x0000FFu);
    EXPECT_EQ(f.txtColor[2].Text(), "休み");
    EXPECT_EQ(record().StatusColour[0], 0x010101);

    // 取消 shows the record again.
    ui.click(f.cmdCancel);
    EXPECT_EQ(f.cmdColor[0].BackColor(), 0x010101u);
    EXPECT_EQ(f.txtColor[2].Text(), "休暇");
    EXPECT_FALSE(session.DialogChanged[static_cast<int>(admin::SettingsDialog::Color)]);
}

}  // namespace
}  // namespace admintest
