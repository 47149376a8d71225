// The person chooser: who is listed, the plain and the ordered list, the search, and the answer the
// window gives back.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/ui/testing.h"
#include "satellites/dutyrota/DutyChooser.h"
#include "satellites/dutyrota/RotaSession.h"
#include "satellites/dutyrota/frmSelect.h"
#include "tests/satellites/satellite_office.h"

namespace {

using testsupport::At;

TEST(NameWiden, LettersParenthesesAndBlanksOnly) {
    EXPECT_EQ(dutyrota::NameWiden("abc de"), "ａｂｃ　ｄｅ");
    EXPECT_EQ(dutyrota::NameWiden("Kato(2)"), "Ｋａｔｏ（2）");
    EXPECT_EQ(dutyrota::NameWiden("山田-ｶﾅ"), "山田-ｶﾅ");
}

class ChooserTest : public ::testing::Test {
protected:
    satellitetest::Office office{At(2026, 6, 10, 9)};

    dutyrota::SelectListSource source(bool ordered, int month = 6, int position = 10) {
        dutyrota::SelectListSource s;
        s.serverFolder = office.server.data.win() + "\\";
        s.seatCount = office.settings.SeatCount;
        s.orderByEnd = ordered;
        s.rosterMonth = month;
        s.position = position;
        return s;
    }
    // The planned end of day `position` in the area of `month`, which holds roster month `held`.
    void plan(int seat, int month, int held, int position, int end) {
        records::TukiRecord r = office.server.read<records::TukiRecord>(seat);
        records::TukiArea& area = records::TukiAreaOf(r, month);
        area.Month = static_cast<std::int16_t>(held);
        area.PlanEnd[static_cast<std::size_t>(position - 1)] = static_cast<std::int16_t>(end);
        office.server.write(seat, r);
    }
};

TEST_F(ChooserTest, ExcludedVacantAndHiddenSeatsNeverListed) {
    office.seat(1, "abc de", "～１０：００　会議");
    office.seat(2, "除外", "", true);
    office.seat(4, "999");
    office.seat(5, "森");
    EXPECT_EQ(dutyrota::SelectListMake(source(false)),
              (std::vector<std::string>{"ａｂｃ　ｄ｜～１０：００　会議", "森　　　　｜"}));
    // A missing seat file gives an empty list.
    std::remove(office.server.data.nativePath("Zaseki.tmp").c_str());
    EXPECT_TRUE(dutyrota::SelectListMake(source(false)).empty());
}

// Latest planned end first, then those without a plan (four blanks); an area that holds another
// roster month gives no plan.
TEST_F(ChooserTest, OrderedByPlannedEnd) {
    office.seat(1, "早川", "在席");
    office.seat(2, "無計画");
    office.seat(3, "遅番");
    office.seat(6, "古い");
    plan(1, 6, 6, 10, 1730);
    plan(3, 6, 6, 10, 2100);
    plan(6, 6, 4, 10, 2300);   // April's plan still in the even area
    EXPECT_EQ(dutyrota::SelectListMake(source(true)), (std::vector<std::string>{
                                                         "遅番   ｜2100｜",
                                                         "早川   ｜1730｜在席",
                                                         "無計画  ｜    ｜",
                                                         "古い   ｜    ｜",
                                                     }));
}

TEST(NameSearch, FirstItemHoldingTheText) {
    const std::vector<std::string> items{"山田　　　｜", "田中　　　｜", "中田　　　｜"};
    EXPECT_EQ(dutyrota::NameSearch(items, "田中"), 1);
    EXPECT_EQ(dutyrota::NameSearch(items, "田"), 0);
    EXPECT_EQ(dutyrota::NameSearch(items, "佐藤"), -1);
    EXPECT_EQ(dutyrota::NameSearch(items, ""), -1);
}

// The window on its own, as the rota editor shows it for day 10 of June.
class SelectWindowTest : public ChooserTest {
protected:
    SelectWindowTest() {
        office.seat(1, "山田");
        office.seat(2, "田中", "出張");
    }
    void open(bool freeInput, std::string chosen = " ") {
        session.pack.ServerFolder = office.server.data.win() + "\\";
        session.pack.AllData = office.settings;
        session.pack.AllData.DutyFreeInput2 = freeInput ? 1 : 0;
        session.RotaNo = 1;
        session.Months = dutyrota::RotaMonthsOf(At(2026, 6, 10), 0);
        session.ChosenDay = 10;
        session.ChosenName = std::move(chosen);
        window.Show();
    }
    ui::test::Session ui;
    dutyrota::RotaSession session{office.clientFolder(), "/WAKE=1 /NO=1"};
    dutyrota::frmSelect window{session};
};

TEST_F(SelectWindowTest, EnterSearchesAndTakesTheName) {
    open(false, "山田");
    EXPECT_EQ(window.Label1[0].Caption(), "ここに入力すると検索できます");
    EXPECT_EQ(window.txtGrep.Text(), "山田");
    ui.setText(window.txtGrep, "田");
    EXPECT_EQ(window.lstName.ListIndex(), -1);   // typing alone does not search
    ui.setText(window.txtGrep, "田中");
    ui.pressKey(window.txtGrep, ui::vbKeyReturn);
    EXPECT_EQ(window.lstName.ListIndex(), 1);
    EXPECT_EQ(window.txtGrep.Text(), "田中　　　");   // the item's first five characters
    ui.click(window.cmdSave);
    EXPECT_FALSE(window.loaded());
    EXPECT_EQ(session.ChosenName, "田中　　　｜出張");
}

TEST_F(SelectWindowTest, NothingSelectedClearsWithoutFreeInput) {
    open(false);
    ui.setText(window.txtGrep, "外部の人");
    ui.click(window.cmdSave);
    EXPECT_EQ(session.ChosenName, "");
}

TEST_F(SelectWindowTest, FreeInputReturnsTheTypedName) {
    open(true);
    EXPECT_EQ(window.Label1[0].Caption(), "ここに当番者を入力します（選択も可能）");
    ui.setText(window.txtGrep, "外部の人");
    ui.click(window.cmdSave);
    EXPECT_EQ(session.ChosenName, "外部の人");
}

TEST_F(SelectWindowTest, ClearAndCancel) {
    open(false, "山田");
    ui.click(window.cmdCancel);
    EXPECT_EQ(session.ChosenName, "山田");
    window.Show();
    ui.click(window.cmdClr);
    EXPECT_EQ(session.ChosenName, "");
}

// The buttons are set in the fixed-pitch font of the lists.
TEST_F(SelectWindowTest, ButtonsInTheFontOfTheLists) {
    open(false);
    ASSERT_EQ(window.lstName.FontName(), "ＭＳ ゴシック");
    for (const ui::CommandButton* button : {&window.cmdSave, &window.cmdClr, &window.cmdCancel})
        EXPECT_EQ(button->FontName(), window.lstName.FontName()) << button->Caption();
}

// A settings record holding a seat count beyond the chart's 300 seats lists the persons of the
// 300 seats.
TEST_F(SelectWindowTest, ASeatCountBeyondTheChartListsItsSeats) {
    office.seat(300, "末席");
    office.settings.SeatCount = std::numeric_limits<std::int32_t>::max();
    open(false);
    ASSERT_EQ(window.lstName.ListCount(), 3);
    EXPECT_EQ(window.lstName.List(2), "末席　　　｜");
}

}  // namespace
