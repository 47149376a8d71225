// The period calendar: the month grid, the day-off marks of the local Calen.tmp inside the 12
// months the calendar holds, the arrows across year ends, the boxes and the date prefix.
#include <gtest/gtest.h>

#include <initializer_list>

#include "board/status/PeriodCalendar.h"
#include "platform/text/width.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using board::DayBack;

// A calendar whose last month and roster start day are given, with the local Calen.tmp holding
// 休日 on the days (roster month, DayIndex) listed.
class CalendarTest : public BoardTest {
public:
    void setCalendar(int lastYear, int lastMonth, int startDay, std::initializer_list<std::pair<int, int>> daysOff) {
        records::AlldataRecord r = CurrentRecord();
        r.CalenLastYear = static_cast<std::int16_t>(lastYear);
        r.CalenLastMonth = static_cast<std::int16_t>(lastMonth);
        r.RosterStartDay = static_cast<std::int16_t>(startDay);
        writeAlldata(r);
        std::vector<records::CalenRecord> months(12);
        for (records::CalenRecord& m : months)
            for (auto& mark : m.DayMark) mark.set("平日");
        for (auto [month, index] : daysOff) months[static_cast<std::size_t>(month - 1)].DayMark[static_cast<std::size_t>(index)].set("休日 ");
        std::string bytes;
        for (const records::CalenRecord& m : months) bytes += m.encode();
        testsupport::WriteNativeFile(clientNative("Calen.tmp"), bytes);
    }
    board::BoardSession started() {
        board::BoardSession s = session();
        s.ReadPersonalSettings({});
        return s;
    }
    std::string label(const board::BoardSession& s, int y, int m, int d) { return marks.LabelOfDay(s, text::DateSerial(y, m, d)); }

    board::CalendarMarks marks;
};

TEST_F(CalendarTest, MonthGrids) {
    setCalendar(2003, 12, 0, {});
    const board::BoardSession s = started();
    const double today = text::DateSerial(2026, 5, 1);
    const board::CalendarGrid feb = board::FillCalendarMonth(s, marks, 2004, 2, today);   // the 1st a Sunday
    for (int i = 0; i <= 28; ++i) {
        EXPECT_EQ(feb[i].caption, text::ToWide(std::to_string(i + 1))) << i;
        EXPECT_EQ(feb[i].tag, std::to_string(i + 1));
        EXPECT_TRUE(feb[i].enabled);
    }
    for (int i = 29; i < 42; ++i) EXPECT_EQ(feb[i], board::DayButton{}) << i;
    const board::CalendarGrid nov = board::FillCalendarMonth(s, marks, 2003, 11, today);   // the 1st a Saturday
    for (int i = 0; i <= 5; ++i) EXPECT_FALSE(nov[i].enabled) << i;
    EXPECT_EQ(nov[6].caption, "１");
    EXPECT_EQ(nov[35].caption, "３０");
    EXPECT_FALSE(nov[36].enabled);
}

TEST_F(CalendarTest, MarksWithARosterStartDay) {
    // S = 21: 2003-11-20 is roster month 11, DayIndex 30; 11-21 and 11-25 belong to roster month 12.
    setCalendar(2003, 11, 21, {{11, 30}, {11, 20}, {12, 0}, {12, 4}});
    const board::BoardSession s = started();
    EXPECT_EQ(label(s, 2003, 11, 20), "休日");
    EXPECT_EQ(label(s, 2003, 11, 10), "休日");   // DayIndex 31 − 21 + 10 = 20
    EXPECT_EQ(label(s, 2003, 11, 12), "平日");
    EXPECT_EQ(label(s, 2003, 11, 21), "");       // roster month 12 lies beyond the calendar
    EXPECT_EQ(label(s, 2003, 11, 25), "");
    EXPECT_EQ(label(s, 2003, 12, 1), "");
    EXPECT_EQ(label(s, 2002, 11, 20), "");       // the same roster month a year earlier
    EXPECT_EQ(label(s, 2002, 11, 25), "休日");   // roster month 12 of 2002: the first of the 12
}

TEST_F(CalendarTest, TwelveMonthsAcrossAYearEnd) {
    // The calendar ends with February 2004: it holds March 2003 to February 2004.
    setCalendar(2004, 2, 0, {{1, 4}, {12, 4}, {2, 4}, {3, 4}});
    const board::BoardSession s = started();
    struct Case {
        int y, m, d;
        std::string mark;
    };
    for (const Case& c : std::initializer_list<Case>{
             {2004, 1, 5, "休日"},
             {2003, 12, 5, "休日"},
             {2004, 2, 5, "休日"},
             {2003, 3, 5, "休日"},
             {2003, 2, 5, ""},    // a year before the last month: record 2 holds February 2004
             {2004, 3, 5, ""},    // after the last month
             {2005, 1, 5, ""},
         })
        EXPECT_EQ(label(s, c.y, c.m, c.d), c.mark) << c.y << "-" << c.m << "-" << c.d;
    const board::CalendarGrid feb2003 = board::FillCalendarMonth(s, marks, 2003, 2, text::DateSerial(2026, 5, 1));
    for (const board::DayButton& b : feb2003) EXPECT_EQ(b.back, DayBack::Face);
}

TEST_F(CalendarTest, DaysOffRedAndTodayGreen) {
    setCalendar(2004, 3, 0, {{3, 4}, {3, 9}});
    const board::BoardSession s = started();
    // March 2004 begins on a Monday: day d is button d.
    const board::CalendarGrid grid = board::FillCalendarMonth(s, marks, 2004, 3, text::DateSerial(2004, 3, 10));
    EXPECT_EQ(grid[5].back, DayBack::DayOff);
    EXPECT_EQ(grid[10].back, DayBack::Today);   // today and a day off: green
    EXPECT_EQ(grid[6].back, DayBack::Face);
    // No calendar holds no marks.
    removeClient("Calen.tmp");
    board::CalendarMarks none;
    EXPECT_EQ(none.LabelOfDay(s, text::DateSerial(2004, 3, 5)), "");
    EXPECT_FALSE(clientHas("Calen.tmp"));
}

TEST_F(CalendarTest, ArrowsBoxesAndDayClick) {
    setCalendar(2004, 3, 0, {});
    const board::BoardSession s = started();
    const double now = Moment(2004, 1, 15, 10, 0);
    board::PeriodCalendar calendar;
    calendar.OpenAtToday(s, marks, now);
    EXPECT_EQ(calendar.txtNen, "2004");
    EXPECT_EQ(calendar.txtMonth, "1");
    EXPECT_EQ(calendar.grid[18].back, DayBack::Today);   // 2004-01-01 is a Thursday
    calendar.MonthArrow(s, marks, 0, now);
    EXPECT_EQ(calendar.txtNen, "2003");
    EXPECT_EQ(calendar.txtMonth, "12");
    calendar.MonthArrow(s, marks, 1, now);
    EXPECT_EQ(calendar.txtNen, "2004");
    EXPECT_EQ(calendar.txtMonth, "1");
    calendar.txtMonth = "3";
    calendar.YearArrow(s, marks, 1, now);
    EXPECT_EQ(calendar.txtNen, "2005");
    EXPECT_EQ(calendar.shownMonth(), 3);
    calendar.YearArrow(s, marks, 0, now);
    // March 2004 begins on a Monday: button 5 is the 5th.
    const std::optional<board::PrefixedText> r = calendar.DayClick(5, "出張");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text, "～０３／０５　出張");
    EXPECT_EQ(r->selStart, 7u);
    EXPECT_EQ(r->selLength, 2u);
    EXPECT_EQ(calendar.DayClick(5, "～０３／０１　出張")->text, "～０３／０５　出張");
    EXPECT_EQ(calendar.DayClick(5, "大阪／京都")->text, "～０３／０５　大阪／京都");
    EXPECT_FALSE(calendar.DayClick(0, "出張"));   // before the 1st
    // The boxes take digits only; a month typed out of range is shown as the month reached.
    EXPECT_TRUE(board::CalendarKeyAccepted('7'));
    EXPECT_TRUE(board::CalendarKeyAccepted(8));   // Backspace
    EXPECT_FALSE(board::CalendarKeyAccepted('a'));
    EXPECT_FALSE(board::CalendarKeyAccepted('-'));
    EXPECT_EQ(board::DigitsOnly("2O04年"), "204");
    calendar.txtMonth = "12";
    calendar.MonthArrow(s, marks, 1, now);
    EXPECT_EQ(calendar.txtNen, "2005");
    EXPECT_EQ(calendar.txtMonth, "1");
    calendar.txtNen = "";
    calendar.txtMonth = "";
    calendar.YearArrow(s, marks, 1, now);
    EXPECT_EQ(calendar.shownYear(), 1);
    EXPECT_EQ(calendar.txtMonth, "1");
}

}  // namespace
}  // namespace boardtest
