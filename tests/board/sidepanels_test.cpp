// The plan list, the notices and the notice page address.
#include <gtest/gtest.h>

#include <initializer_list>

#include "board/side/PlanNoticePanels.h"
#include "platform/text/dates.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using text::DateSerial;

records::TukiRecord EmptyPlans() {
    records::TukiRecord r;
    for (records::TukiArea* a : {&r.OddArea, &r.EvenArea})
        for (auto& memo : a->DayMemo) memo.clear();
    return r;
}

TEST(PlanList, DaysAcrossTheRosterMonthsEnd) {
    // Roster start day 21; 18 June: roster June (even area) from 21 May, then roster July (odd).
    records::TukiRecord r = EmptyPlans();
    r.EvenArea.Month = 6;
    r.OddArea.Month = 7;
    const std::int16_t evenStarts[3] = {815, 900, 930};
    for (int n = 29; n <= 31; ++n) {
        r.EvenArea.PlanStart[n - 1] = evenStarts[n - 29];
        r.EvenArea.PlanEnd[n - 1] = 1700;
    }
    for (int n = 1; n <= 4; ++n) {
        r.OddArea.PlanStart[n - 1] = static_cast<std::int16_t>(1000 + 15 * (n - 1));
        r.OddArea.PlanEnd[n - 1] = 1800;
    }
    std::vector<std::string> lines;
    for (int k = 0; k < 7; ++k) lines.push_back(board::PlanLine(r, DateSerial(2024, 6, 18 + k), 21));
    EXPECT_EQ(lines, (std::vector<std::string>{"18 08:15-17:00", "19 09:00-17:00", "20 09:30-17:00", "21 10:00-18:00",
                                               "22 10:15-18:00", "23 10:30-18:00", "24 10:45-18:00"}));
}

TEST(PlanList, CalendarMonthsAndDayMemos) {
    records::TukiRecord r = EmptyPlans();
    r.EvenArea.Month = 2;
    r.OddArea.Month = 3;
    r.EvenArea.PlanStart[27] = 815;             // 28 February: no end yet
    r.OddArea.DayMemo[0].set("休日");           // 1 March: no start, the memo as stored
    r.OddArea.PlanStart[1] = 900;               // 2 March: a trip
    r.OddArea.PlanEnd[1] = 1700;
    r.OddArea.DayMemo[1].set("出張大阪");
    r.OddArea.PlanStart[2] = 900;               // 3 March: another memo keeps the times
    r.OddArea.PlanEnd[2] = 1230;
    r.OddArea.DayMemo[2].set("ＡＭ");
    std::vector<std::string> lines;
    for (int k = 0; k < 4; ++k) lines.push_back(board::PlanLine(r, DateSerial(2023, 2, 28) + k, 0));
    EXPECT_EQ(lines, (std::vector<std::string>{"28 08:15-00:00", "01 休日 ", "02 出張", "03 09:00-12:30"}));
}

// An area not yet written for the roster month holds a month two roster months earlier: its
// plans are not this month's, and the line shows the day alone.
TEST(PlanList, AreaOfAnotherMonthShowsTheDayAlone) {
    records::TukiRecord r = EmptyPlans();
    r.EvenArea.Month = 4;
    r.EvenArea.PlanStart[17] = 815;
    r.EvenArea.PlanEnd[17] = 1700;
    EXPECT_EQ(board::PlanLine(r, DateSerial(2024, 6, 18), 0), "18");
    r.EvenArea.Month = 0;   // never written
    EXPECT_EQ(board::PlanLine(r, DateSerial(2024, 6, 18), 0), "18");
    r.EvenArea.Month = 6;
    EXPECT_EQ(board::PlanLine(r, DateSerial(2024, 6, 18), 0), "18 08:15-17:00");
}

class PlanListFileTest : public BoardTest {};

TEST_F(PlanListFileTest, SeatRecordOfTukiFile) {
    board::BoardSession s = session();
    s.ReadPersonalSettings({});
    EXPECT_TRUE(board::ShowPersonPlan(s, 2, DateSerial(2023, 3, 1) + 0.4).empty());   // no Tuki.tmp
    EXPECT_FALSE(std::filesystem::exists(serverNative("Tuki.tmp")));

    std::vector<records::TukiRecord> people(3, EmptyPlans());
    people[1].OddArea.Month = 3;
    people[1].OddArea.PlanStart[0] = 830;
    people[1].OddArea.PlanEnd[0] = 1715;
    writeServerRecords("Tuki.tmp", people);
    const std::vector<std::string> lines = board::ShowPersonPlan(s, 2, DateSerial(2023, 3, 1) + 0.4);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "01 08:30-17:15");
    EXPECT_EQ(lines[6], "07 " + std::string(5, ' '));
}

TEST(Notices, Lines) {
    struct Case {
        std::vector<std::string> lines;
        std::optional<bool> visible;
        std::vector<std::string> rows;
    };
    const std::string sixty(60, 'x');
    for (const Case& c : std::initializer_list<Case>{
             {{"[U]", "True", "[R]", "停電のお知らせ", "", "b"}, true, {"停電のお知らせ", "", "b"}},
             {{"[U]", "False", "[R]"}, false, {}},
             {{"[U]", "maybe", "[R]", "x"}, std::nullopt, {"x"}},
             {{"[R]", "first", "second"}, std::nullopt, {}},   // the marker must be the second line
             {{"title", "[R]", "x"}, std::nullopt, {"x"}},
             {{"[U]extra", "True", "[R]notes", sixty}, true, {std::string(50, 'x')}},
             {{}, std::nullopt, {}},
         }) {
        const board::Notices n = board::ReadNoticeLines(c.lines);
        EXPECT_EQ(n.visible, c.visible);
        ASSERT_EQ(n.rows.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(text::Len(n.rows[i]), 50u);
            EXPECT_EQ(text::RTrim(n.rows[i]), c.rows[i]);
        }
    }
    EXPECT_TRUE(board::NoticePanelWidens(1860, 11));
    EXPECT_FALSE(board::NoticePanelWidens(1860, 10));
    EXPECT_FALSE(board::NoticePanelWidens(2960, 16));
    EXPECT_TRUE(board::NoticePanelWidens(2960, 17));
}

class NoticePageTest : public BoardTest {};

TEST_F(NoticePageTest, OnlyWebAddressesAndExistingFiles) {
    testsupport::WriteNativeFile(serverNative("renraku.htm"), "<html></html>");
    struct Case {
        std::string address;
        std::int32_t web;
        bool shown;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"http://intra/notice.htm", 1, true},
             {"https://intra/notice.htm", 1, true},
             {"www.example.jp/notice", 1, true},
             {"http://intra/notice.htm", 0, false},     // no web view on this PC
             {"", 1, false},
             {"httpd.conf", 1, false},
             {"javascript:alert(1)", 1, false},
             {serverFolder() + "renraku.htm", 1, true},
             {serverFolder() + "missing.htm", 1, false},
         }) {
        records::AlldataRecord r = CurrentRecord();
        r.NoticeAddress.set(c.address);
        writeAlldata(r);
        board::BoardSession s = session();
        s.ReadPersonalSettings({});
        s.personal.WebAvailable = c.web;
        const std::optional<std::string> shown = board::NoticePageAddress(s);
        EXPECT_EQ(shown.has_value(), c.shown) << c.address;
        EXPECT_EQ(shown.value_or(""), c.shown ? c.address : "") << c.address;
    }
}

}  // namespace
}  // namespace boardtest
