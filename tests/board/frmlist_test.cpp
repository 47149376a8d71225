// The list view window: its first filter and head counts, the group, search and order choices, the
// search history, the hand-back to the board window and the end of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/chart/frmList.h"
#include "platform/ui/testing.h"
#include "tests/board/board_fixture.h"

namespace {

using board::frmList;
using boardtest::BoardFolders;
using records::ZasekiRecord;

ZasekiRecord Person(std::int16_t seat, const std::string& name, const std::string& group, std::int16_t code,
                    std::int16_t day, const std::string& text) {
    ZasekiRecord z = BoardFolders::Seat(seat, name, code, day, text);
    z.Group.set(group);
    return z;
}

class ListViewTest : public ::testing::Test, public BoardFolders {
protected:
    ListViewTest() {
        records::AlldataRecord r = CurrentRecord();
        r.SeatCount = 10;
        r.GroupName[0].set("総務");
        r.GroupName[1].set("営業");
        r.StatusResetDaily.fill(0);
        r.StatusResetDaily[3] = 1;   // 会議 counts only on the board day it was set
        writeAlldata(r);
        writeSeats({
            Person(1, "相田", "総務", 1, 14, "在席"),
            Person(2, "伊藤", "総務", 3, 14, "帰宅"),
            Person(3, "上野", "営業", 4, 14, "会議　A室"),
            Person(4, "江藤", "営業", 4, 13, "会議　B室"),   // set yesterday: unset today
            Person(5, "小川", "総務", 0, 0, "古いメモ"),
            Person(6, "", "総務", 1, 14, ""),                  // vacant
            Person(7, "999", "総務", 1, 14, "在席"),           // hidden
            Person(8, "加藤", "営業", 1, 14, "在席"),
        });
        ui.clock().Set(boardtest::Moment(2024, 5, 14, 10));
        session.ReadPersonalSettings({});
        static_cast<void>(session.BuildStatusTable());   // built whether set1.ini is rewritten or not
        session.ListViewMode = 10;
        boardWindow.Move(1200, 900, 9000, 6000);
        boardWindow.Show();
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> r;
        for (int i = 0; i < list.List1.ListCount(); ++i) r.push_back(list.List1.List(i));
        return r;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> r;
        for (const std::string& l : lines()) r.push_back(text::Trim(l.substr(0, l.find('|'))));
        return r;
    }
    std::string count(int label) const { return list.lblNinzuu[label].Caption(); }

    ui::test::Session ui;
    board::BoardSession session = BoardFolders::session();
    ui::Form boardWindow{"frmMain"};
    frmList list{session};
};

TEST_F(ListViewTest, OpensWithItsFirstFilter) {
    struct Case {
        std::int16_t mode;                  // ListViewMode: a legend entry or 全て
        int option;
        std::vector<std::string> names;
    };
    for (const Case& c : std::initializer_list<Case>{
             {10, 10, {"上野", "伊藤", "加藤", "江藤", "小川", "相田"}},
             {3, 3, {"上野"}},
             {1, 1, {"伊藤"}},
         }) {
        session.ListViewMode = c.mode;
        list.ShowInPlaceOf(boardWindow);
        EXPECT_TRUE(list.kmok[c.option].Value()) << c.mode;
        std::vector<std::string> sorted = c.names;
        std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            return ui::CompareText(a, b) < 0;
        });
        EXPECT_EQ(names(), sorted) << c.mode;
        ui.click(list.cmdMain);   // closes it without ending the program
    }
}

TEST_F(ListViewTest, StatusOptionsAndHeadCounts) {
    list.ShowInPlaceOf(boardWindow);
    EXPECT_EQ(list.Caption(), "Ombrel　リスト表示");
    // Options by StatusIndex with the status names and colours; a status not in use is hidden with
    // its head count.
    EXPECT_EQ(list.kmok[0].Caption(), "在席");
    EXPECT_EQ(list.kmok[1].Caption(), "帰宅");
    EXPECT_EQ(list.kmok[9].Caption(), "その他");
    EXPECT_EQ(list.kmok[2].BackColor(), static_cast<ui::Color>(session.settings.StatusColour[2]));
    EXPECT_FALSE(list.kmok[6].Visible());
    EXPECT_FALSE(list.lblNinzuu[7].Visible());   // code 8, StatusIndex 6
    EXPECT_TRUE(list.lblNinzuu[2].Visible());

    EXPECT_EQ(count(10), "6人");
    EXPECT_EQ(count(0), "2人");
    EXPECT_EQ(count(2), "1人");   // 帰宅, code 3, beside kmok(1)
    EXPECT_EQ(count(3), "1人");
    EXPECT_EQ(count(11), "2人");
    EXPECT_EQ(count(1), "0人");
    EXPECT_EQ(frmList::CountLabelOf(1), 2);
    EXPECT_EQ(list.lblNinzuu[2].Top(), list.Frame1.Top() + list.kmok[1].Top() + 30);

    // Unset: the stale meeting and the status never set, with their stored texts.
    ui.click(list.kmok[11]);
    EXPECT_EQ(lines(), (std::vector<std::string>{"江藤       |営業|  104|会議　B室", "小川       |総務|  105|古いメモ"}));
}

TEST_F(ListViewTest, GroupChangesTheCountsTheSearchTextDoesNot) {
    list.ShowInPlaceOf(boardWindow);
    ASSERT_EQ(list.Grplist.ListCount(), 3);   // 全員, 総務, 営業
    ui.choose(list.Grplist, "営業");
    EXPECT_EQ(names(), (std::vector<std::string>{"加藤", "江藤", "上野"}));   // kanji in the system order
    EXPECT_EQ(count(10), "3人");
    EXPECT_EQ(count(0), "1人");
    EXPECT_EQ(count(11), "1人");

    list.Combo1.Text("A室");
    EXPECT_EQ(list.List1.ListCount(), 3);
    ui.click(list.cmdGrep);
    EXPECT_EQ(names(), (std::vector<std::string>{"上野"}));
    EXPECT_EQ(count(10), "3人");
}

TEST_F(ListViewTest, SearchHistory) {
    list.ShowInPlaceOf(boardWindow);
    auto history = [&] {
        std::vector<std::string> r;
        for (int i = 0; i < list.Combo1.ListCount(); ++i) r.push_back(list.Combo1.List(i));
        return r;
    };
    for (const char* search : {"会議", "在席", "会議", "", "(全て)"}) {
        list.Combo1.Text(search);
        ui.click(list.cmdGrep);
    }
    EXPECT_EQ(history(), (std::vector<std::string>{"(全て)", "会議", "在席"}));
    EXPECT_EQ(list.List1.ListCount(), 6);   // "(全て)" lists everybody

    list.Combo1.Text("");
    ui.click(list.cmdGrep);
    EXPECT_EQ(list.List1.ListCount(), 6);
    EXPECT_EQ(history().size(), 3u);
}

TEST_F(ListViewTest, DoubleClickTakesTheStatusTextIntoTheSearch) {
    list.ShowInPlaceOf(boardWindow);
    ui.choose(list.List1, "上野       |営業|  103|会議　A室");
    ui.dblClick(list.List1);
    EXPECT_EQ(list.Combo1.Text(), "会議　A室");
    EXPECT_EQ(list.List1.ListCount(), 6);   // not refilled before 検索実行
    ui.click(list.cmdGrep);
    EXPECT_EQ(names(), (std::vector<std::string>{"上野"}));
}

TEST_F(ListViewTest, GroupOrder) {
    list.ShowInPlaceOf(boardWindow);
    EXPECT_EQ(list.Label3.Caption(), "  名  前 　　GRP   TEL   メ　モ");
    ui.click(list.chkType1);
    EXPECT_EQ(list.List1.List(0), "営業|加藤       |  108|在席");
    EXPECT_EQ(list.List1.List(3), "総務|伊藤       |  102|帰宅");
    EXPECT_EQ(list.Label3.Caption(), " GRP    名  前     TEL   メ　モ");
    EXPECT_EQ(list.Shape1[0].Left(), 690);
    EXPECT_EQ(list.Shape1[1].Left(), 240);

    // A refill that lists nobody leaves the header as it was.
    ui.click(list.kmok[4]);
    EXPECT_EQ(list.List1.ListCount(), 0);
    ui.click(list.chkType1);
    EXPECT_EQ(list.Label3.Caption(), " GRP    名  前     TEL   メ　モ");
}

TEST_F(ListViewTest, OpensAtTheStoredBoxOrTheBoards) {
    // Nothing stored: the board window's top, left and height at the design width.
    list.ShowInPlaceOf(boardWindow);
    EXPECT_EQ(list.rect(), (ui::Rect{1200, 900, 7890, 6000}));
    ui.click(list.cmdMain);

    // A stored box comes back whole, its width too.
    session.personal.LTOP = 300;
    session.personal.LLEFT = 450;
    session.personal.LHEIGH = 5000;
    session.personal.LWIDTH = 9000;
    session.personal.LTYPE1 = 1;
    list.ShowInPlaceOf(boardWindow);
    EXPECT_EQ(list.rect(), (ui::Rect{450, 300, 9000, 5000}));
    EXPECT_EQ(list.chkType1.Value(), ui::vbChecked);
    // The buttons follow the list's bottom.
    EXPECT_EQ(list.List1.Height(), list.ScaleHeight() - 1080 - 10);
    EXPECT_EQ(list.cmdEnd.Top() + list.cmdEnd.Height(), list.List1.Top() + list.List1.Height());
    EXPECT_EQ(list.cmdNew.Top(), list.cmdMain.Top() - 375 - 8);
}

TEST_F(ListViewTest, MainHandsBackToTheBoardWithoutWritingTheSettings) {
    int shown = 0;
    session.ShowBoardWindow = [&] {
        ++shown;
        EXPECT_TRUE(list.loaded());   // the board comes back before the list view goes
        boardWindow.Show();
    };
    session.ListViewMode = 3;
    list.ShowInPlaceOf(boardWindow);
    ui::Unload(boardWindow);
    const auto before = snapshot();
    list.Move(600, 700, 8000, 5500);
    ui.click(list.chkType1);
    ui.click(list.cmdMain);

    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(boardWindow.Visible());
    EXPECT_FALSE(list.loaded());
    EXPECT_FALSE(ui.ended());
    EXPECT_EQ(session.ListViewMode, -1);
    EXPECT_EQ(session.personal.GAMN, 0);
    EXPECT_EQ(session.personal.LTOP, 700);
    EXPECT_EQ(session.personal.LLEFT, 600);
    EXPECT_EQ(session.personal.LHEIGH, 5500);
    EXPECT_EQ(session.personal.LWIDTH, 8000);
    EXPECT_EQ(session.personal.LTYPE1, 1);
    EXPECT_EQ(snapshot(), before);
}

// 終 了, Esc and the close box: the box and the group order stored, [GAMN  ] 1 written with the
// personal settings, the program ended.
class ListViewCloseTest : public ListViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(ListViewCloseTest, StoresTheBoxAndEndsTheProgram) {
    list.ShowInPlaceOf(boardWindow);
    ui::Unload(boardWindow);
    list.Move(601.4, 700, 8000, 5500.6);
    switch (GetParam()) {
    case 0: ui.click(list.cmdEnd); break;
    case 1: ui.pressEsc(list); break;
    default: ui.closeBox(list); break;
    }
    EXPECT_TRUE(ui.ended());
    EXPECT_EQ(session.ListViewMode, -1);
    EXPECT_EQ(session.personal.GAMN, 1);
    const std::vector<std::string> file = clientLines("個人情報.ini");
    for (const char* line : {"[GAMN  ]1", "[LTOP  ]700", "[LLEFT ]601", "[LHEIGH]5501", "[LWIDTH]8000", "[LTYPE1]0"})
        EXPECT_NE(std::find(file.begin(), file.end(), line), file.end()) << line;
}

INSTANTIATE_TEST_SUITE_P(EndEscCloseBox, ListViewCloseTest, ::testing::Values(0, 1, 2));

TEST_F(ListViewTest, ReadErrorKeepsTheCounts) {
    list.ShowInPlaceOf(boardWindow);
    removeServerFolder();
    ui.answer("書き込み失敗しました。（76）", ui::vbOK);
    ui.click(list.cmdNew);
    EXPECT_EQ(ui.boxes().back().title, "パスが見つかりません。");
    EXPECT_EQ(list.List1.ListCount(), 0);
    EXPECT_EQ(count(10), "6人");
}

}  // namespace
