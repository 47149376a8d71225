// The board's refresh: the duty lists, the automatic refresh ticks and the end of the board for a
// missing rota file.
#include <gtest/gtest.h>

#include <initializer_list>

#include "board/BoardFeatures.h"
#include "board/BoardRefresh.h"
#include "platform/text/dates.h"
#include "shared/client/PersonalSettings.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

// Adds the hour as a fraction of a day to the date serial, so hour 3 adds 0.125 and hour 9 adds
// 0.375.
double At(int y, int m, int d, double hour) { return text::DateSerial(y, m, d) + hour / 24; }

// A rota record with one entry: the name on day number `day`, set at `setDate`.
records::ToubanRecord RotaEntry(int day, const std::string& name, double setDate) {
    records::ToubanRecord r;
    // Every other day's name is blanked and given the same fixed set date. Only `day` then carries
    // the name and the date under test.
    for (auto& n : r.DutyName) n.clear();
    r.DutySetDate.fill(36526.0);
    r.DutyName[day].set(name);
    r.DutySetDate[day] = setDate;
    return r;
}

// A name shows only when its set date lies in the month of the board day or the month before it.
// The board day is taken six hours back. For march1 (03:00 on 1 March, so board day 29 February),
// 20 February and 31 January are shown. 31 December, the previous February and 01:00 on 1 March
// are not. One leading and trailing blank is trimmed, but two leading blanks or an empty name show
// nothing.
TEST(DutyName, StaleEntriesAndBlankNames) {
    struct Case {
        double now;
        std::string name;
        double setDate;
        std::optional<std::string> shown;
    };
    const double march1 = At(2024, 3, 1, 3);    // six hours back: 29 February
    const double jan10 = At(2024, 1, 10, 12);
    for (const Case& c : std::initializer_list<Case>{
             {march1, "山田", At(2024, 2, 20, 9), "山田"},
             {march1, "山田", At(2024, 1, 31, 9), "山田"},
             {march1, "山田", At(2023, 12, 31, 9), std::nullopt},   // two months before
             {march1, "山田", At(2023, 2, 20, 9), std::nullopt},    // the same month a year earlier
             {march1, "山田", At(2024, 3, 1, 1), std::nullopt},     // after the stale window's month
             {jan10, "山田", At(2023, 12, 5, 9), "山田"},            // the month before, across the year
             {jan10, "山田", At(2023, 1, 5, 9), std::nullopt},
             {jan10, "山田", At(2023, 11, 30, 9), std::nullopt},
             {jan10, "  山田", At(2024, 1, 5, 9), std::nullopt},    // two leading blanks
             {jan10, " 山田 ", At(2024, 1, 5, 9), "山田"},
             {jan10, "", At(2024, 1, 5, 9), std::nullopt},
         }) {
        EXPECT_EQ(board::DutyNameOf(RotaEntry(1, c.name, c.setDate), 1, c.now), c.shown)
            << text::FormatDateTime(c.now) << " [" << c.name << "] " << text::FormatDateTime(c.setDate);
    }
    const records::ToubanRecord r = RotaEntry(1, "山田", At(2024, 1, 5, 9));
    // Day numbers 0 and 32 lie outside the rota's days and give no name.
    EXPECT_EQ(board::DutyNameOf(r, 0, jan10), std::nullopt);
    EXPECT_EQ(board::DutyNameOf(r, 32, jan10), std::nullopt);
    records::ToubanRecord never;   // NUL bytes: never written
    EXPECT_EQ(board::DutyNameOf(never, 1, jan10), std::nullopt);
}

class DutyListsTest : public BoardTest {
public:
    // Rotas in use by number (1 to 6), roster start day S.
    board::BoardSession withRotas(std::initializer_list<int> rotas, std::int16_t startDay = 0) {
        // Clears a fixed set of option and feature flags before marking the chosen rotas in use.
        // The first title has blanks around it, and the panels show it trimmed.
        records::AlldataRecord r = CurrentRecord();
        r.OptionFlag[5] = r.OptionFlag[7] = r.OptionFlag[19] = 0;
        r.FeatureFlag[6] = r.FeatureFlag[7] = r.FeatureFlag[8] = 0;
        r.DutyTitle1.set(" 本日の当番 ");
        r.DutyTitle2.set("施錠");
        r.DutyTitle3.set("清掃");
        r.DutyTitle4.set("");
        r.RosterStartDay = startDay;
        // DutyListFlag gives a reference into the record, so assigning 1 marks rota k as in use
        // before the record is written.
        for (int k : rotas) board::DutyListFlag(r, k) = 1;
        writeAlldata(r);
        board::BoardSession s = session();
        s.ReadPersonalSettings({});
        return s;
    }
    // A rota file with the odd and the even roster month's records.
    void writeRota(int k, const records::ToubanRecord& odd, const records::ToubanRecord& even) {
        writeServerRecords(std::string(records::ToubanFiles[k - 1]), std::vector<records::ToubanRecord>{odd, even});
    }
    static std::vector<std::vector<std::string>> Lines(const board::DutyRefresh& r) {
        std::vector<std::vector<std::string>> lines;
        for (const board::DutyPanel& p : r.panels) lines.push_back(p.lines);
        return lines;
    }
};

// With start day 21, 25 May is day 5 of roster June (even). 18 February 2023 is day 29 of roster
// February, since 21 January is day 1. 25 December 2023 is day 5 of roster January (odd). With
// start day 0 the calendar day is used directly.
TEST_F(DutyListsTest, TodaysNameByRosterMonth) {
    struct Case {
        std::int16_t startDay;
        double now;
        bool even;     // the record of the roster month
        int day;       // its day number
        double setDate;
    };
    for (const Case& c : std::initializer_list<Case>{
             {0, At(2024, 3, 7, 10), false, 7, At(2024, 2, 20, 9)},
             {21, At(2024, 5, 25, 10), true, 5, At(2024, 5, 22, 9)},     // roster June from 21 May
             {21, At(2023, 2, 18, 10), true, 29, At(2023, 1, 25, 9)},    // roster February from 21 January
             {21, At(2023, 12, 25, 10), false, 5, At(2023, 12, 21, 9)},  // roster January of the next year
             {0, At(2024, 3, 1, 3), false, 1, At(2024, 2, 28, 9)},       // the calendar day, not six hours back
             {30, At(2023, 3, 15, 10), false, 15, At(2023, 3, 1, 9)},    // roster March begins on 1 March
         }) {
        board::BoardSession s = withRotas({1}, c.startDay);
        const records::ToubanRecord entry = RotaEntry(c.day, "山田", c.setDate);
        const records::ToubanRecord other = RotaEntry(c.day, "佐藤", c.setDate);
        // The tested name goes into the roster month's slot and another name into the other slot.
        // Seeing 山田 therefore proves which record and which day were chosen.
        writeRota(1, c.even ? other : entry, c.even ? entry : other);
        const board::DutyRefresh r = board::RefreshDutyLists(s, c.now);
        EXPECT_FALSE(r.readError);
        EXPECT_FALSE(r.missingFile);
        EXPECT_EQ(Lines(r), (std::vector<std::vector<std::string>>{{"本日の当番", "山田"}})) << text::FormatDateTime(c.now);
    }
}

TEST_F(DutyListsTest, NoRotaInUseLooksForNothing) {
    board::BoardSession s = withRotas({});
    // With no rota in use, even a missing server folder gives no error, because no file is looked
    // for.
    removeServerFolder();
    const board::DutyRefresh r = board::RefreshDutyLists(s, At(2024, 3, 7, 10));
    EXPECT_TRUE(r.panels.empty());
    EXPECT_FALSE(r.readError);
    EXPECT_FALSE(r.missingFile);
}

TEST_F(DutyListsTest, MissingRotaFileEndsTheBoardAfterTheRotasBeforeIt) {
    board::BoardSession s = withRotas({1, 2, 3, 4});
    const records::ToubanRecord entry = RotaEntry(7, "山田", At(2024, 3, 1, 9));
    writeRota(1, entry, entry);
    writeRota(2, entry, entry);
    writeRota(4, entry, entry);
    // Rotas 1 and 2 give panels, and rota 3's missing file stops the refresh. Rota 4 is never
    // read, although its file exists.
    const board::DutyRefresh r = board::RefreshDutyLists(s, At(2024, 3, 7, 10));
    EXPECT_EQ(Lines(r), (std::vector<std::vector<std::string>>{{"本日の当番", "山田"}, {"施錠", "山田"}}));
    ASSERT_TRUE(r.missingFile);
    EXPECT_EQ(r.missingFile->prompt,
              "サーバの共通ファイルがありません\r\n" + serverFolder() + "Touban3.tmp\r\n\r\n管理者の方は、Dunmere.exeを起動して下さい");
    EXPECT_EQ(r.missingFile->title, "Velkor 動作不可能 12.20");
    EXPECT_EQ(r.missingFile->icon(), core::vbCritical);
    EXPECT_FALSE(r.readError);
}

TEST_F(DutyListsTest, UnreachableServerFolderIsAReadError) {
    board::BoardSession s = withRotas({1, 4});
    removeServerFolder();
    const board::DutyRefresh r = board::RefreshDutyLists(s, At(2024, 3, 7, 10));
    EXPECT_TRUE(r.readError);
    EXPECT_FALSE(r.missingFile);
    // An unreachable folder still gives one panel per rota in use, each holding only its title.
    // Rota 4's title is empty.
    EXPECT_EQ(Lines(r), (std::vector<std::vector<std::string>>{{"本日の当番"}, {""}}));
}

// Item 1 refreshes every tick, item 2 every third counted tick and item 3 every fifth; item 0
// never refreshes. In "..e..." with item 2, the counted ticks are at positions 0, 1, 3, …, so the
// third counted tick falls at position 3.
TEST(AutoRefresh, RefreshesAtTheChosenMinute) {
    struct Case {
        int item;
        std::string ticks;      // one character a minute: '.' a tick, 'e' a tick while a status entry is open
        std::string refreshes;  // 'R' where the tick refreshes
    };
    for (const Case& c : std::initializer_list<Case>{
             {0, "......", "      "},
             {1, "....", "RRRR"},
             {2, "......", "  R  R"},
             {3, "..........", "    R    R"},
             {2, "..e...", "   R  "},   // the tick during the entry is not counted
             {2, "eee...", "     R"},
         }) {
        board::AutoRefresh a;
        client::PersonalSettings p;
        ASSERT_TRUE(a.Choose(c.item, p));
        EXPECT_EQ(p.CHK01D, c.item);
        std::string got;
        for (char t : c.ticks) got += a.Tick(t == 'e') ? 'R' : ' ';
        EXPECT_EQ(got, c.refreshes) << c.item << " " << c.ticks;
    }
}

TEST(AutoRefresh, MenuChoice) {
    board::AutoRefresh a;
    client::PersonalSettings p;
    EXPECT_EQ(a.buttonCaption(), "情報更新");
    EXPECT_TRUE(a.Choose(2, p));
    EXPECT_TRUE(a.timerEnabled());
    EXPECT_EQ(a.buttonCaption(), "自動更新中");
    a.Tick(false);
    a.Tick(false);
    EXPECT_TRUE(a.Choose(2, p));   // choosing again starts the count afresh
    EXPECT_FALSE(a.Tick(false));
    EXPECT_FALSE(a.Tick(false));
    EXPECT_TRUE(a.Tick(false));
    // Item 4 is refused, and the timer keeps item 2. Item 0 switches the timer off and stores 0 in
    // CHK01D.
    EXPECT_FALSE(a.Choose(4, p));
    EXPECT_EQ(a.item(), 2);
    EXPECT_TRUE(a.Choose(0, p));
    EXPECT_FALSE(a.timerEnabled());
    EXPECT_EQ(p.CHK01D, 0);
}

class BoardRefreshTest : public DutyListsTest {};

TEST_F(BoardRefreshTest, RefreshOfChartAndDutyLists) {
    board::BoardSession s = withRotas({1});
    const records::ToubanRecord entry = RotaEntry(7, "山田", At(2024, 3, 1, 9));
    writeRota(1, entry, entry);
    writeSeats(namedSeats(100, 7));
    board::SeatChart chart;
    chart.Layout(s.settings, board::OrientUp, 100, 3000, 8000);
    board::SeatSelection selection;
    selection.TipAllowed = false;
    // RefreshBoard sets TipAllowed back to true. The first read paints all 100 seats, and the last
    // seat shows K100.
    board::BoardRefreshResult r = board::RefreshBoard(s, chart, selection, At(2024, 3, 7, 10));
    EXPECT_TRUE(selection.TipAllowed);
    EXPECT_FALSE(r.readError());
    EXPECT_FALSE(r.endBoard());
    EXPECT_EQ(r.chart.changedSeats.size(), 100u);
    EXPECT_EQ(chart.seat(99).caption, "K100");
    ASSERT_EQ(r.duty.panels.size(), 1u);
    EXPECT_EQ(r.duty.panels[0].lines, (std::vector<std::string>{"本日の当番", "山田"}));

    // The refresh button: no current seat, no selection, the notices read again.
    testsupport::WriteNativeFile(serverNative("renraku.ini"), text::Cp932Encode("[U]\r\nTrue\r\n[R]\r\n本日は停電です\r\n"));
    selection.CurrentSeat = 3;
    selection.Select(2, true);
    selection.Select(5, true);
    // The button clears the current seat and the selection and reads the notices again. The seat
    // file is unchanged, so the chart reports Unchanged.
    const board::RefreshButtonResult button = board::RefreshButtonAction(s, chart, selection, At(2024, 3, 7, 10));
    EXPECT_EQ(selection.CurrentSeat, 0);
    EXPECT_EQ(selection.Count(100), 0);
    EXPECT_EQ(button.board.chart.outcome, board::ChartRefresh::Outcome::Unchanged);
    ASSERT_EQ(button.notices.rows.size(), 1u);
    EXPECT_EQ(text::Trim(button.notices.rows[0]), "本日は停電です");

    removeServerFolder();
    // A read error does not end the board, and the chart keeps what it showed before.
    r = board::RefreshBoard(s, chart, selection, At(2024, 3, 7, 10));
    EXPECT_TRUE(r.readError());
    EXPECT_FALSE(r.endBoard());
    EXPECT_EQ(chart.seat(99).caption, "K100");
}

TEST_F(BoardRefreshTest, MissingRotaFileEndsTheBoard) {
    board::BoardSession s = withRotas({2});
    writeSeats(namedSeats(100, 7));
    board::SeatChart chart;
    board::SeatSelection selection;
    // Rota 2's file was never written, so the board ends with a prompt naming Touban2.tmp instead
    // of reporting a read error.
    const board::BoardRefreshResult r = board::RefreshBoard(s, chart, selection, At(2024, 3, 7, 10));
    EXPECT_FALSE(r.readError());
    ASSERT_TRUE(r.endBoard());
    EXPECT_NE(r.endBoard()->prompt.find("Touban2.tmp"), std::string::npos);
}

}  // namespace
}  // namespace boardtest
