// The work-record viewer: its month and day lists around yesterday, the lines of a day, and the
// window re-reading the files at every choice.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/testing.h"
#include "satellites/workrecord/WorkRecord.h"
#include "satellites/workrecord/frmTallomer.h"
#include "shared/client/AKidouPack.h"
#include "tests/satellites/satellite_office.h"

namespace {

using testsupport::At;

TEST(WorkRecordLists, MonthAndDaysAroundYesterday) {
    struct Case {
        double today;
        int startDay;
        std::vector<std::string> months;
        int selectedMonth;
        std::size_t days;
        std::string first, selectedDay;
    };
    for (const Case& c : std::initializer_list<Case>{
             {At(2026, 4, 1, 9), 0, {"　３月", "　２月"}, 0, 31, "　３月　１日", "　３月３１日"},
             {At(2028, 3, 1, 9), 0, {"　１月", "　２月"}, 1, 29, "　２月　１日", "　２月２９日"},
             {At(2027, 3, 1, 9), 0, {"　１月", "　２月"}, 1, 28, "　２月　１日", "　２月２８日"},
             {At(2026, 3, 22, 9), 21, {"　３月", "　４月"}, 1, 31, "　３月２１日", "　３月２１日"},
             {At(2027, 1, 10, 9), 0, {"　１月", "１２月"}, 0, 31, "　１月　１日", "　１月　９日"},
         }) {
        const workrecord::AreaList areas = workrecord::AreaListMake(c.today, c.startDay);
        EXPECT_EQ(workrecord::MonthLabel(areas.months[0]), c.months[0]);
        EXPECT_EQ(workrecord::MonthLabel(areas.months[1]), c.months[1]);
        EXPECT_EQ(areas.selected, c.selectedMonth);
        const int month = areas.months[static_cast<std::size_t>(areas.selected)];
        const workrecord::DayList days = workrecord::DayListMake(areas.year, month, c.startDay, c.today - 1);
        ASSERT_EQ(days.entries.size(), c.days);
        EXPECT_EQ(days.entries[0], c.first);
        EXPECT_EQ(days.entries[static_cast<std::size_t>(days.selected)], c.selectedDay);
    }
    // December of the year before January.
    const workrecord::AreaList january = workrecord::AreaListMake(At(2027, 1, 10), 0);
    EXPECT_EQ(workrecord::YearOfEntry(january, 1), 2026);
    EXPECT_EQ(workrecord::YearOfEntry(january, 0), 2027);
}

class ViewerTest : public ::testing::Test {
protected:
    ViewerTest() {
        office.seat(1, "Ito(K)");
        office.seat(2, "休暇中");
        office.seat(3, "計画のみ");
        office.seat(4, "何もなし");
        office.seat(5, "古い月");
        office.seat(6, "999");
        day(1, 7, 7, 30, 830, 1715, "", "30 08:30-17:15");
        day(2, 7, 7, 30, 0, 0, "休暇", "");
        day(3, 7, 7, 30, 0, 0, "", "");
        day(5, 7, 5, 30, 900, 1800, "", "30 09:00-18:00");   // May's record still in the odd area
        day(6, 7, 7, 30, 900, 1800, "", "30 09:00-18:00");
    }
    // Day index d of the area of `month`, which holds roster month `held`: a record (start, end,
    // text) or, without one, a plan with a memo.
    void day(int seat, int month, int held, int d, int start, int end, std::string_view memo, std::string_view text) {
        records::TukiRecord r = office.server.read<records::TukiRecord>(seat);
        records::TukiArea& area = records::TukiAreaOf(r, month);
        area.Month = static_cast<std::int16_t>(held);
        const std::size_t i = static_cast<std::size_t>(d);
        area.PlanStart[i] = seat == 4 ? 0 : 830;
        area.ActualStart[i] = static_cast<std::int16_t>(start);
        area.ActualEnd[i] = static_cast<std::int16_t>(end);
        area.DayMemo[i].set(memo);
        area.ActualText[i].set(text);
        office.server.write(seat, r);
    }
    void open() {
        pack = std::make_unique<client::AKidouPack>(office.clientFolder(), "/WAKE=1");
        window = std::make_unique<workrecord::frmTallomer>(*pack);
        window->Show();
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> v;
        for (int i = 0; i < window->NAMELIST.ListCount(); ++i) v.push_back(window->NAMELIST.List(i));
        return v;
    }

    satellitetest::Office office{At(2026, 8, 1, 9)};   // yesterday 31 July, index 30
    ui::test::Session ui;
    std::unique_ptr<client::AKidouPack> pack;
    std::unique_ptr<workrecord::frmTallomer> window;
};

// A record shows characters 4 to 15 of its text (the times and the field's last blank).
TEST_F(ViewerTest, OpensOnYesterdayWithTheThreeKindsOfLines) {
    open();
    EXPECT_EQ(window->TUKILIST.Text(), "　７月");
    EXPECT_EQ(window->HILIST.Text(), "　７月３１日");
    EXPECT_EQ(lines(), (std::vector<std::string>{"Ｉｔｏ（Ｋ｜08:30-17:15 ", "休暇中　　｜休暇", "計画のみ　｜実績未設定"}));
}

// Every choice reads the files again: a seat vacated meanwhile is gone.
TEST_F(ViewerTest, SeatVacatedWhileOpen) {
    open();
    office.seat(2, "");
    ui.choose(window->HILIST, 29);
    ui.choose(window->HILIST, 30);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Ｉｔｏ（Ｋ｜08:30-17:15 ", "計画のみ　｜実績未設定"}));
}

// June has 30 days: day 31 of July becomes June's last day.
TEST_F(ViewerTest, MonthChangeKeepsOrClampsTheDay) {
    open();
    ui.choose(window->TUKILIST, 1);
    EXPECT_EQ(window->TUKILIST.Text(), "　６月");
    EXPECT_EQ(window->HILIST.ListCount(), 30);
    EXPECT_EQ(window->HILIST.ListIndex(), 29);
    EXPECT_TRUE(lines().empty());
    ui.choose(window->HILIST, 4);
    ui.choose(window->TUKILIST, 0);
    EXPECT_EQ(window->HILIST.ListIndex(), 4);
    EXPECT_EQ(window->HILIST.Text(), "　７月　５日");
}

// The board's place from 個人情報.ini, then back inside the desktop's work area.
TEST_F(ViewerTest, PlacedWhereTheBoardStandsInsideTheWorkArea) {
    office.server.client.put("個人情報.ini", testsupport::CrLfLines({"[LEFT  ]30000", "[TOP   ]600"}));
    ui.backend().screenInfo = {1280, 1024, 0, 0, 1280, 984};
    open();
    EXPECT_EQ(window->Left(), 1280 * 15 - window->Width());
    EXPECT_EQ(window->Top(), 600);
}

// A settings record holding a seat count beyond the chart's 300 seats: the persons of the 300
// seats are listed.
TEST_F(ViewerTest, ASeatCountBeyondTheChartListsItsSeats) {
    office.seat(300, "末席");
    day(300, 7, 7, 30, 900, 1800, "", "30 09:00-18:00");
    office.settings.SeatCount = std::numeric_limits<std::int32_t>::max();
    office.writeSettings();
    open();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Ｉｔｏ（Ｋ｜08:30-17:15 ", "休暇中　　｜休暇", "計画のみ　｜実績未設定",
                                                 "末席　　　｜09:00-18:00 "}));
}

TEST_F(ViewerTest, EndCloses) {
    open();
    ui.click(window->ENDBTN);
    EXPECT_FALSE(window->loaded());
}

}  // namespace
