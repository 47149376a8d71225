// The seat chart's refresh from Zaseki.tmp: names, colours, tags, visibility, the change test and
// the read error.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "board/chart/SeatChart.h"
#include "platform/os/io_hook.h"
#include "platform/text/dates.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using board::NameBlack;
using board::NameBlue;
using Outcome = board::ChartRefresh::Outcome;

// 15 May 2024, 10:00: board day 15.
const double Now = text::DateSerial(2024, 5, 15) + 10.0 / 24;

class SeatChartTest : public BoardTest {
public:
    SeatChartTest() {
        records::AlldataRecord r = CurrentRecord();
        r.StatusResetDaily[0] = 1;   // 在席 holds only on the board day it was set
        writeAlldata(r);
        session.ReadPersonalSettings({});
        chart.Layout(session.settings, board::OrientUp, 100, 3000, 8000);
    }
    board::ChartRefresh refresh(double now = Now) {
        return chart.Refresh(session.settings, session.ServerFile("Zaseki.tmp"), now);
    }
    std::int32_t colour(int statusIndex) const { return session.settings.StatusColour[statusIndex]; }
    std::int32_t unset() const { return session.settings.StatusColour[10]; }

    board::BoardSession session = BoardFolders::session();
    board::SeatChart chart;
};

TEST_F(SeatChartTest, BoxAndNameColoursOfTheStatus) {
    struct Case {
        std::int16_t code, day;
        std::int8_t fixedText;
        int boxColourIndex;   // StatusColour index; -1 the seat's own BackColour
        std::int32_t nameColour;
    };
    const std::vector<Case> cases = {
        {1, 15, 0, 0, NameBlack},     // present, set today
        {1, 14, 0, 10, NameBlue},     // present from yesterday: daily reset to the unset colour
        {4, 12, 0, 3, NameBlue},      // 会議 three days ago: no daily reset, name in blue
        {3, 15, 0, 1, NameBlack},     // 帰宅 today
        {0, 0, 0, 10, NameBlue},      // never set
        {11, 15, 0, 10, NameBlack},   // a code outside the table
        {1, 14, 1, -1, 0x123456},     // a fixed seat shows its own colours
    };
    std::vector<records::ZasekiRecord> seats;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        records::ZasekiRecord z = Seat(static_cast<std::int16_t>(i + 1), "K" + std::to_string(i + 1), cases[i].code, cases[i].day, "～１２：３０　会議");
        z.FixedText = static_cast<std::uint8_t>(cases[i].fixedText);
        z.BackColour = 0x654321;
        z.ForeColour = 0x123456;
        seats.push_back(z);
    }
    writeSeats(seats);
    const board::ChartRefresh r = refresh();
    EXPECT_EQ(r.outcome, Outcome::Read);
    EXPECT_TRUE(r.fontsSet);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const board::SeatView& v = chart.seat(static_cast<int>(i));
        EXPECT_EQ(v.caption, "K" + std::to_string(i + 1));
        EXPECT_EQ(v.boxColour, cases[i].boxColourIndex < 0 ? 0x654321 : colour(cases[i].boxColourIndex)) << i;
        EXPECT_EQ(v.nameColour, cases[i].nameColour) << i;
        EXPECT_EQ(v.statusText, "～１２：３０　会議");
    }
}

// At 05:59 the board day is still the day before: a status set then turns to the unset colour at
// 06:00 when it resets daily.
TEST_F(SeatChartTest, BoardDayTurnsAtSixInTheMorning) {
    writeSeats({Seat(1, "K1", 1, 15)});
    ASSERT_EQ(refresh(text::DateSerial(2024, 5, 16) + 5.5 / 24).outcome, Outcome::Read);
    EXPECT_EQ(chart.seat(0).boxColour, colour(0));
    const board::ChartRefresh r = refresh(text::DateSerial(2024, 5, 16) + 6.5 / 24);
    EXPECT_EQ(r.outcome, Outcome::Read);   // the same bytes, another board day
    EXPECT_EQ(r.changedSeats, std::vector<int>{0});
    EXPECT_EQ(chart.seat(0).boxColour, unset());
    EXPECT_EQ(chart.seat(0).nameColour, NameBlue);
}

TEST_F(SeatChartTest, OnlyChangedSeatsArePaintedAgain) {
    std::vector<records::ZasekiRecord> seats = namedSeats(100, 15);
    writeSeats(seats);
    board::ChartRefresh r = refresh();
    EXPECT_EQ(r.changedSeats.size(), 100u);

    r = refresh();
    EXPECT_EQ(r.outcome, Outcome::Unchanged);
    EXPECT_TRUE(r.changedSeats.empty());
    EXPECT_FALSE(r.fontsSet);

    seats[41].StatusCode = 4;
    seats[41].Destination.set("会議");
    seats[70].DutyExcluded = 1;   // changes the record, not what the seat shows
    writeSeats(seats);
    r = refresh();
    EXPECT_EQ(r.outcome, Outcome::Read);
    EXPECT_EQ(r.changedSeats, std::vector<int>{41});
    EXPECT_EQ(chart.seat(41).boxColour, colour(3));
    EXPECT_EQ(chart.seat(41).statusText, "会議");
}

TEST_F(SeatChartTest, VacatedSeatShowsVacant) {
    std::vector<records::ZasekiRecord> seats = {Seat(1, "山田", 4, 15, "会議"), Seat(2, "佐藤", 4, 15, "会議")};
    seats[1].FixedText = 1;
    seats[1].BackColour = 0x111111;
    seats[1].ForeColour = 0x222222;
    writeSeats(seats);
    ASSERT_EQ(refresh().outcome, Outcome::Read);
    seats[0].Name.set("");
    seats[1].Name.set("");
    writeSeats(seats);
    ASSERT_EQ(refresh().outcome, Outcome::Read);
    const board::SeatView& vacant = chart.seat(0);
    EXPECT_EQ(vacant.caption, "");
    EXPECT_EQ(vacant.tipData, "");
    EXPECT_EQ(vacant.statusText, "");
    EXPECT_EQ(vacant.boxColour, unset());
    EXPECT_TRUE(chart.Visible(0));
    EXPECT_FALSE(chart.HasName(0));
    // A vacant fixed label keeps its own colours.
    EXPECT_EQ(chart.seat(1).caption, "");
    EXPECT_EQ(chart.seat(1).boxColour, 0x111111);
    EXPECT_EQ(chart.seat(1).nameColour, 0x222222);
}

TEST_F(SeatChartTest, RecordWithSeatNumberZeroKeepsWhatTheSeatShows) {
    std::vector<records::ZasekiRecord> seats = {Seat(1, "山田", 1, 15), Seat(0, "佐藤", 1, 15)};
    writeSeats(seats);
    ASSERT_EQ(refresh().outcome, Outcome::Read);
    EXPECT_EQ(chart.seat(1).caption, "");   // never shown
    seats[0].SeatNo = 0;
    seats[0].Name.set("999");
    seats[0].StatusCode = 3;
    writeSeats(seats);
    const board::ChartRefresh r = refresh();
    EXPECT_TRUE(r.changedSeats.empty());
    EXPECT_EQ(chart.seat(0).caption, "山田");
    EXPECT_EQ(chart.seat(0).boxColour, colour(0));
    EXPECT_TRUE(chart.Visible(0));
}

TEST_F(SeatChartTest, NameNineNineNineHidesTheSeatUntilTheDataShowsItAgain) {
    std::vector<records::ZasekiRecord> seats = {Seat(1, "山田", 1, 15)};
    writeSeats(seats);
    ASSERT_EQ(refresh().outcome, Outcome::Read);
    seats[0].Name.set("999");
    writeSeats(seats);
    ASSERT_EQ(refresh().outcome, Outcome::Read);
    EXPECT_FALSE(chart.Visible(0));
    EXPECT_EQ(chart.seat(0).caption, "山田");   // hidden, not changed
    chart.Layout(session.settings, board::OrientDown, 100, 3000, 8000);
    EXPECT_FALSE(chart.Visible(0));   // a new layout keeps what the data says

    seats[0].Name.set("鈴木");
    writeSeats(seats);
    ASSERT_EQ(refresh().outcome, Outcome::Read);
    EXPECT_TRUE(chart.Visible(0));
    EXPECT_EQ(chart.seat(0).caption, "鈴木");
}

TEST(SeatTipData, Positions) {
    struct Case {
        std::int16_t setDate, setTime;
        std::int32_t extension;
        std::int16_t setter;
        std::string expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {1224, 905, 123, 7, "12/24 09:05" "00123" "G1  " "PC01            " "memo                " "0007"},
             {0, 905, 123, -2, "           " "00123" "G1  " "PC01            " "memo                " "9998"},
             {101, 0, 5, -1, "01/01 00:00" "00005" "G1  " "PC01            " "memo                " "9999"},
             {1214, 905, 5, -5, "12/14 09:05" "00005" "G1  " "PC01            " "memo                " "9999"},
             // A damaged stamp (parts that cannot be two digits each) shows as no stamp, keeping the width.
             {-1214, 905, 5, 300, "           " "00005" "G1  " "PC01            " "memo                " "0300"},
             {1214, -5, 5, 300, "           " "00005" "G1  " "PC01            " "memo                " "0300"},
             {12345, 905, 5, 300, "           " "00005" "G1  " "PC01            " "memo                " "0300"},
         }) {
        records::ZasekiRecord z = BoardFolders::Seat(3, "山田");
        z.SetDate = c.setDate;
        z.SetTime = c.setTime;
        z.Extension = c.extension;
        z.SetterSeat = c.setter;
        z.Group.set(" G1");
        z.PcName.set("PC01");
        z.Remarks.set("memo");
        EXPECT_EQ(board::SeatTipData(z), c.expected) << c.setDate;
    }
    records::ZasekiRecord noTip = BoardFolders::Seat(3, "山田");
    noTip.Extension = 999;
    EXPECT_EQ(board::SeatTipData(noTip), std::string(60, ' '));
    // Remarks are cut at their first NUL and to 20 characters, not trimmed; full-width ones count as one each.
    records::ZasekiRecord remarks = BoardFolders::Seat(3, "山田");
    remarks.Remarks.set(" 会議室の予約は総務課の山田までお願いします");
    EXPECT_EQ(text::Mid(board::SeatTipData(remarks), 37, 20), " 会議室の予約は総務課の山田までお願いし");
    EXPECT_EQ(text::Len(board::SeatTipData(remarks)), 60u);
}

TEST_F(SeatChartTest, FontsComeFromTheFirstCompleteRead) {
    std::vector<records::ZasekiRecord> seats = namedSeats(3, 15);
    seats[1].FixedText = 1;
    seats[1].SizeStep = 2;
    seats[2].Italic = 1;
    writeSeats(seats);
    EXPECT_TRUE(refresh().fontsSet);
    EXPECT_FALSE(chart.Fixed(0));
    EXPECT_EQ(chart.LabelFontSize(0, 10), 10);
    EXPECT_TRUE(chart.Fixed(1));
    EXPECT_EQ(chart.LabelFontSize(1, 10), 12);
    EXPECT_EQ(chart.LabelFontSize(1, 14), 16);   // the font-size menu keeps the step
    EXPECT_TRUE(chart.LabelItalic(2));

    // Later changes of the register reach the board at its next start.
    seats[1].FixedText = 0;
    seats[0].FixedText = 1;
    seats[0].SizeStep = 4;
    writeSeats(seats);
    EXPECT_FALSE(refresh().fontsSet);
    EXPECT_TRUE(chart.Fixed(1));
    EXPECT_FALSE(chart.Fixed(0));
}

TEST_F(SeatChartTest, UnreachableServerFolderIsAReadErrorThatChangesNothing) {
    writeSeats(namedSeats(3, 15));
    removeServerFolder();
    EXPECT_EQ(refresh().outcome, Outcome::ReadError);
    EXPECT_FALSE(chart.FirstReadDone());
    EXPECT_EQ(chart.seat(0).caption, "");

    std::filesystem::create_directories(serverNative(""));
    writeSeats(namedSeats(3, 15));
    const board::ChartRefresh first = refresh();
    EXPECT_TRUE(first.fontsSet);
    removeServerFolder();
    EXPECT_EQ(refresh().outcome, Outcome::ReadError);
    EXPECT_EQ(chart.seat(2).caption, "K3");
    EXPECT_TRUE(chart.FirstReadDone());
}

// A seat file not yet written holds no records: the seats keep what they show, no read error, and
// the file is not created.
TEST(AgreedRecords, ARecordTheReadsDisagreeOnKeepsItsPreviousBytes) {
    const auto record = [](char c) { return std::string(140, c); };
    struct Case {
        const char* what;
        std::string first, second, previous, agreed;
    };
    const Case cases[] = {
        {"both alike", record('a') + record('b'), record('a') + record('b'), record('x') + record('y'),
         record('a') + record('b')},
        {"the second record torn", record('a') + record('b'), record('a') + record('c'), record('x') + record('y'),
         record('a') + record('y')},
        {"a new record torn, none before", record('a') + record('b'), record('a') + record('c'), record('x'),
         record('a') + std::string(140, '\0')},
        {"the second read shorter", record('a') + record('b'), record('a'), record('x') + record('y'),
         record('a') + record('y')},
        {"a last record cut short", record('a') + "bb", record('a') + "cc", record('x') + record('y'), record('a') + "yy"},
    };
    for (const Case& c : cases) EXPECT_EQ(board::AgreedRecords(c.first, c.second, c.previous), c.agreed) << c.what;
}

// The seat file's contents the reads of the file layer see: before the read operation numbered
// n (counted from 1), the file is given the content at n; every read operation is counted.
class ContentsAtReads final : public os::detail::IoHook {
public:
    ContentsAtReads(std::string path, std::map<int, std::string> contents)
        : path_(std::move(path)), contents_(std::move(contents)), previous_(os::detail::SetIoHook(this)) {}
    ~ContentsAtReads() override { os::detail::SetIoHook(previous_); }
    int before(os::detail::IoOp op, std::size_t bytes, std::size_t& allowed) override {
        if (op == os::detail::IoOp::Read)
            if (auto it = contents_.find(++reads); it != contents_.end()) testsupport::WriteNativeFile(path_, it->second);
        return previous_ ? previous_->before(op, bytes, allowed) : 0;
    }
    int reads = 0;

private:
    std::string path_;
    std::map<int, std::string> contents_;
    os::detail::IoHook* previous_;
};

// A refresh that meets a record being written (the first read sees half of it) reads the file
// again and keeps the seat as it was; the next refresh shows the record. A refresh that finds
// nothing changed reads the file once.
TEST_F(SeatChartTest, ARecordBeingWrittenIsTakenOnlyWhenTwoReadsAgree) {
    std::vector<records::ZasekiRecord> seats = namedSeats(3, 15);
    writeSeats(seats);
    ASSERT_EQ(refresh().outcome, Outcome::Read);
    ASSERT_EQ(chart.seat(1).caption, "K2");
    const auto bytesOf = [](const std::vector<records::ZasekiRecord>& list) {
        std::string bytes;
        for (const records::ZasekiRecord& z : list) bytes += z.encode();
        return bytes;
    };
    const std::string before = bytesOf(seats);
    seats[1] = Seat(2, "新人", 4, 15);
    const std::string after = bytesOf(seats);
    // Seat 2 read while it is written: its old name, its new status.
    const std::string torn = before.substr(0, 140 + 12) + after.substr(140 + 12);
    ASSERT_NE(torn, before);
    ASSERT_NE(torn, after);
    {
        // Each whole read of a small file takes two read operations (the bytes, then the end).
        ContentsAtReads writer(serverNative("Zaseki.tmp"), {{1, torn}, {3, after}});
        const board::ChartRefresh r = refresh();
        EXPECT_EQ(writer.reads, 4);
        EXPECT_EQ(r.outcome, Outcome::Unchanged);   // all the reads agree on is what the board shows
        EXPECT_TRUE(r.changedSeats.empty());
        EXPECT_EQ(chart.seat(1).caption, "K2");
    }
    EXPECT_EQ(refresh().changedSeats, std::vector<int>{1});
    EXPECT_EQ(chart.seat(1).caption, "新人");
    ContentsAtReads counter(serverNative("Zaseki.tmp"), {});
    EXPECT_EQ(refresh().outcome, Outcome::Unchanged);
    EXPECT_EQ(counter.reads, 2);
}

TEST_F(SeatChartTest, MissingSeatFileReadsAsNoRecords) {
    std::filesystem::remove(serverNative("Zaseki.tmp"));
    const board::ChartRefresh r = refresh();
    EXPECT_EQ(r.outcome, Outcome::Read);
    EXPECT_TRUE(r.changedSeats.empty());
    EXPECT_TRUE(chart.Visible(0));
    EXPECT_FALSE(std::filesystem::exists(serverNative("Zaseki.tmp")));
    writeSeats(namedSeats(2, 15));
    EXPECT_EQ(refresh().changedSeats, (std::vector<int>{0, 1}));
}

// Records beyond the seat count or the end of the file are not read; a record cut short reads NUL
// bytes beyond the end.
TEST_F(SeatChartTest, ShortFileAndSeatCount) {
    records::AlldataRecord r = CurrentRecord();
    r.SeatCount = 3;
    writeAlldata(r);
    board::BoardSession three = BoardFolders::session();
    three.ReadPersonalSettings({});
    board::SeatChart c;
    c.Layout(three.settings, board::OrientUp, 100, 3000, 8000);
    std::string bytes;
    for (const records::ZasekiRecord& z : namedSeats(4, 15)) bytes += z.encode();
    bytes.resize(140 + 20);   // seat 1 whole, seat 2 up to its name
    const board::ChartRefresh refreshed = c.Apply(bytes, three.settings, 15);
    EXPECT_EQ(refreshed.changedSeats, (std::vector<int>{0, 1}));
    EXPECT_EQ(c.seat(1).caption, "K2");
    EXPECT_EQ(c.seat(1).statusText, "");
    EXPECT_EQ(c.LabelFontSize(2, 10), 10);
    EXPECT_FALSE(c.Visible(3));
}

}  // namespace
}  // namespace boardtest
