// The status table from the settings record and set1.ini, the menu and legend it gives, and the
// conversion of an older set1.ini.
#include <gtest/gtest.h>

#include "board/StatusTable.h"
#include "shared/client/ClientFiles.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using board::StatusEntry;

class StatusTableTest : public BoardTest {
public:
    // The current form with the given detail lines changed (line number -> text after the key).
    void writeSet1(std::initializer_list<std::pair<int, std::string>> details) {
        std::vector<std::string> lines = board::Set1Lines({});
        for (const auto& [line, textAfterKey] : details) lines[line - 1] += textAfterKey;
        writeClient("set1.ini", lines);
    }
    board::BoardSession built() {
        board::BoardSession s = session();
        s.ReadPersonalSettings({});
        result = s.BuildStatusTable();
        return s;
    }
    client::SaveResult result;
};

TEST_F(StatusTableTest, DefaultNamesWithUnusedStatusesAndOneDetail) {
    writeSet1({{6, "外出"}, {12, " 本社"}});   // keys [24] and [31]
    board::BoardSession s = built();
    const board::StatusTable& t = s.status;

    EXPECT_EQ(t.StatusLabel, (std::array<std::string, 10>{"在席", "帰宅", "休暇", "会議", "工場", "出張", "", "", "", "その他"}));
    EXPECT_EQ(t.entries[0], (StatusEntry{1, "在席"}));
    EXPECT_EQ(t.entries[10], (StatusEntry{3, "帰宅"}));
    EXPECT_EQ(t.entries[24], (StatusEntry{2, "外出"}));
    EXPECT_EQ(t.entries[31], (StatusEntry{4, " 本社"}));   // a leading blank is kept
    EXPECT_EQ(t.entries[90], (StatusEntry{7, ""}));
    for (int unused : {1, 9, 19, 29, 99, 100}) EXPECT_EQ(t.entries[unused].code, 0) << unused;

    auto menus = board::StatusMenus(t);
    EXPECT_TRUE(menus[0].plain.visible);
    EXPECT_EQ(menus[1].plain.caption, "帰宅");
    // 休暇 shows as a sub-menu with only item 5 (detail 4) visible.
    EXPECT_FALSE(menus[2].plain.visible);
    EXPECT_TRUE(menus[2].subMenu.visible);
    EXPECT_EQ(menus[2].subMenu.caption, "休暇");
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(menus[2].items[j - 1].visible, j == 5) << j;
    EXPECT_EQ(menus[2].items[4].caption, "外出");
    // 工場 without details is a plain entry; unused statuses show neither.
    EXPECT_TRUE(menus[4].plain.visible);
    EXPECT_FALSE(menus[4].subMenu.visible);
    EXPECT_FALSE(menus[6].plain.visible);
    EXPECT_FALSE(menus[6].subMenu.visible);

    // Seven labels in four rows; その他 alone on the last row, twice as wide.
    board::StatusLegend legend = board::StatusLegendLayout(t, s.settings);
    EXPECT_EQ(legend.frameHeight, 975);
    EXPECT_EQ(legend.shift, -240);
    EXPECT_FALSE(legend.labels[6].visible);
    EXPECT_EQ(legend.labels[5].top, 480);
    EXPECT_EQ(legend.labels[5].left, 780);
    EXPECT_EQ(legend.labels[9].top, 720);
    EXPECT_EQ(legend.labels[9].left, 0);
    EXPECT_EQ(legend.labels[9].width, 1575);
    EXPECT_EQ(legend.labels[9].backColour, s.settings.StatusColour[9]);
}

TEST_F(StatusTableTest, LabelIsTheFirstFiveCharactersOfTheName) {
    records::AlldataRecord r = CurrentRecord();
    r.StatusName[3].set("営業会議中");
    r.StatusName[4].set("ABCDEFG");
    writeAlldata(r);
    board::BoardSession s = built();
    EXPECT_EQ(s.status.StatusLabel[3], "営業会議中");
    EXPECT_EQ(s.status.StatusLabel[4], "ABCDE");
}

TEST_F(StatusTableTest, LegendHeightsByLabelsShown) {
    struct Case {
        int named;   // statuses 0 .. named-1 carry a name
        int height, shift;
    };
    for (const Case& c : {Case{1, 255, -960}, Case{4, 495, -720}, Case{10, 1215, 0}}) {
        records::AlldataRecord r = CurrentRecord();
        for (int i = 0; i < 10; ++i) r.StatusName[i].set(i < c.named ? "名" + std::to_string(i) : "");
        board::StatusTable t = board::MakeStatusTable(r, {});
        board::StatusLegend legend = board::StatusLegendLayout(t, r);
        EXPECT_EQ(legend.frameHeight, c.height) << c.named;
        EXPECT_EQ(legend.shift, c.shift) << c.named;
    }
    board::StatusLegend none = board::StatusLegendLayout(board::MakeStatusTable(records::AlldataRecord{}, {}), {});
    EXPECT_FALSE(none.frameHeightSet);
    EXPECT_EQ(none.shift, 0);
}

// An older set1.ini: seven status names, a line not read, then blocks of ten lines for the
// statuses 2 to 5 whose tenth line is not read.
std::vector<std::string> OldForm(std::size_t lineCount) {
    std::vector<std::string> lines{"[00]在席", "[01]帰宅", "[02]休暇", "[03]会議", "[04]工場", "[05]出張", "[09]その他", "[99]"};
    for (int block = 0; block < 4; ++block)
        for (int k = 0; k < 10; ++k) lines.push_back("[" + std::to_string(block + 2) + std::to_string(k) + "]詳細" + std::to_string(block * 10 + k));
    lines.resize(lineCount);
    return lines;
}

TEST_F(StatusTableTest, OldFormIsConvertedToTheCurrentForm) {
    writeClient("set1.ini", OldForm(48));
    board::BoardSession s = built();
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(s.status.entries[20].text, "詳細0");
    EXPECT_EQ(s.status.entries[28].text, "詳細8");
    EXPECT_EQ(s.status.entries[58].text, "詳細38");

    std::vector<std::string> lines = clientLines("set1.ini");
    ASSERT_EQ(lines.size(), 73u);
    EXPECT_EQ(lines[0], "行き先内容設定の行き先ｎ詳細データ");
    EXPECT_EQ(lines[1], "[20]詳細0");
    EXPECT_EQ(lines[10], "[30]詳細10");
    EXPECT_EQ(lines[36], "[58]詳細38");
    EXPECT_EQ(lines[37], "[60]");
    EXPECT_EQ(lines[72], "[98]");

    // The next start reads the current form and writes nothing.
    const auto before = snapshot();
    board::BoardSession again = built();
    EXPECT_EQ(again.status.entries[58].text, "詳細38");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(StatusTableTest, ShortOldFormIsStillRewritten) {
    writeClient("set1.ini", OldForm(20));
    board::BoardSession s = built();
    EXPECT_EQ(s.status.entries[28].text, "詳細8");
    EXPECT_EQ(s.status.entries[31].text, "詳細11");
    EXPECT_EQ(s.status.entries[32].text, "");
    EXPECT_EQ(clientLines("set1.ini").size(), 73u);
}

TEST_F(StatusTableTest, InterruptedConversionLeavesTheOldFileWhole) {
    writeClient("set1.ini", OldForm(48));
    const auto old = clientLines("set1.ini");
    board::BoardSession s = session();
    s.ReadPersonalSettings({});
    {
        FailingWrites failing(100);
        result = s.BuildStatusTable();
    }
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(s.status.entries[20].text, "詳細0");   // the texts read are used all the same
    EXPECT_EQ(clientLines("set1.ini"), old);
}

TEST_F(StatusTableTest, DetailTextsSavedInTheCurrentForm) {
    board::BoardSession s = built();
    board::DetailTexts details{};
    details[0][4] = "外出";
    details[7][8] = "長期出張";
    ASSERT_TRUE(s.SaveDetailTexts(details).ok());
    std::vector<std::string> lines = clientLines("set1.ini");
    EXPECT_EQ(lines[5], "[24]外出");
    EXPECT_EQ(lines[72], "[98]長期出張");
    EXPECT_EQ(board::ReadSet1Lines(lines).details, details);
}

// The client-folder fixture installs set1.ini as the board writes it with no detail texts.
TEST(Set1Lines, TheFixturesSet1IniIsTheBoardsEmptyOne) {
    EXPECT_EQ(testsupport::EmptySet1Lines(), board::Set1Lines({}));
}

}  // namespace
}  // namespace boardtest
