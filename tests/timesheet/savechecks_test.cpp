/*
 * Tests the checks and texts a timesheet save builds from a month. It covers the list of days
 * whose computed hours differ from the booked ones, the check for a named item without a code, and
 * the first day over 24 hours. It also covers a day's booked-item list, the day texts of planned
 * and actual times, the base-time digits, the hours-changed question and whether one hour cell may
 * take a value. Each test fills a SampleMonth and reads back strings or numbers. Day arguments are
 * 0-based indexes, while the texts and returned days count from 1, and hours are held in
 * hundredths, so 775 is 7.75.
 */
#include <gtest/gtest.h>

#include "tests/timesheet/hours_fixture.h"
#include "timesheet/SaveChecks.h"

using timesheet::testing::SampleMonth;

// Only index 2 is listed, as day " 3", with 9.75 computed against 7.75 + 0.25 booked. Index 4
// books the same 9.75 its times give, and index 6 has bookings but no actual times, so neither
// appears.
TEST(HoursMismatchList, ListsDaysWhoseComputedHoursDifferFromTheBookedOnes) {
    SampleMonth m;
    m.dayCount = 30;
    m.actual(2, 830, 1745);            // 7.75 + 0 (1730-1930 not inside): computed 7.75...
    m.actual(2, 830, 1930);            // ...now 9.75
    m.figures.DayItemRegular[2] = 775, m.figures.DayItemOvertime[2] = 25;    // booked 8.00
    m.actual(4, 830, 1930);
    m.figures.DayItemRegular[4] = 775, m.figures.DayItemOvertime[4] = 200;   // agrees
    m.figures.DayItemRegular[6] = 500;                                       // no actual times
    m.actual(11, 831, 1715);
    m.figures.DayItemRegular[11] = 775, m.figures.DayItemOvertime[11] = -350;
    // Each line is the day right-aligned in two places, then the computed and the booked hours
    // with two decimals, then CR LF.
    EXPECT_EQ(timesheet::HoursMismatchList(m.month()), " 3　　 09.75　      08.00\r\n");
}

TEST(HoursMismatchList, FloatNoiseIsNoMismatch) {
    SampleMonth m;
    // 0830-1200 worth 2.11 hours against 7.75 regular ones: in single precision the regular hours
    // plus the overtime make 2.1099997, not the 2.11 of the booked hundredths.
    m.pattern.SegHours[1] = 211;
    m.actual(0, 830, 1200);
    m.figures.DayItemRegular[0] = 775, m.figures.DayItemOvertime[0] = -564;
    // The comparison must allow for single-precision rounding, since an exact float compare would
    // list this day.
    EXPECT_EQ(timesheet::HoursMismatchList(m.month()), "");
}

// The check returns true when any item has a name but a blank code; a code with no name is no
// failure.
TEST(MissingCodeCheck, ANameWithoutCodeFails) {
    SampleMonth m;
    m.items.ItemCode[3].set("51");   // a code without a name passes
    EXPECT_FALSE(timesheet::MissingCodeCheck(m.items));
    m.items.ItemName[19].set("試験");
    // A code of only a space counts as blank.
    m.items.ItemCode[19].set(" ");
    EXPECT_TRUE(timesheet::MissingCodeCheck(m.items));
}

// The result is the 1-based day, or 0 when there is none, and exactly 24.00 is allowed.
TEST(DayHoursLimitCheck, FirstDayWithAnItemOrAPartAboveTwentyFourHours) {
    SampleMonth m;
    m.book(4, 6, 2400);
    EXPECT_EQ(timesheet::DayHoursLimitCheck(m.month()), 0);
    // Index 9 gives day 10, and the earlier day wins over index 12's overtime of 25.00.
    m.book(10, 9, 2401);
    m.figures.DayItemOvertime[12] = 2500;
    EXPECT_EQ(timesheet::DayHoursLimitCheck(m.month()), 10);
    // Clearing item 10 leaves only the overtime part, so index 12 answers as day 13.
    m.book(10, 9, 0);
    EXPECT_EQ(timesheet::DayHoursLimitCheck(m.month()), 13);
}

TEST(DayItemListText, OneLinePerBookedItem) {
    SampleMonth m;
    m.items.ItemName[2].set("会議");
    m.items.ItemName[11].set("Program design and review");
    // Item 12's negative booking gives no line.
    m.book(2, 4, 50), m.book(11, 4, 750), m.book(12, 4, -100);
    // Each line has the hours with two decimals, the item's category label (items 2 and 11 get
    // different ones) and the name cut to 16 characters.
    EXPECT_EQ(timesheet::DayItemListText(m.items, 4),
              "　　0.50Ｈ　非直課　会議\r\n"
              "　　7.50Ｈ　直課　　 Program design a\r\n");
    // A day with no booking gives an empty text, while indexes 32 and -1 give the fixed text 不明.
    EXPECT_EQ(timesheet::DayItemListText(m.items, 5), "");
    EXPECT_EQ(timesheet::DayItemListText(m.items, 32), "不明");
    EXPECT_EQ(timesheet::DayItemListText(m.items, -1), "不明");
}

// Day numbers in the texts are index + 1, and 2630 is written as 26:30, not wrapped past midnight.
TEST(WriteTukiTexts, DayTextsOfPlannedAndActualTimes) {
    records::TukiArea area;
    area.PlanStart[4] = 830, area.PlanEnd[4] = 1700;
    area.PlanStart[5] = 900;                          // no planned end: 00:00
    area.PlanEnd[6] = 1700;                           // no planned start: empty
    area.ActualStart[7] = 830, area.ActualEnd[7] = 2630;
    area.ActualStart[8] = 830;                        // no end yet
    area.ActualEnd[9] = 1700;                         // no start: empty
    area.PlanText[31].set("keep");
    timesheet::BuildDayTexts(area);
    // raw() is the stored field padded to 15 characters, and get() returns it without the trailing
    // padding.
    EXPECT_EQ(area.PlanText[4].raw(), "05 08:30-17:00 ");
    EXPECT_EQ(area.PlanText[5].get(), "06 09:00-00:00");
    // A plan with only an end is left blank, while a plan with only a start shows the end as
    // 00:00.
    EXPECT_EQ(area.PlanText[6].raw(), std::string(15, ' '));
    EXPECT_EQ(area.ActualText[7].get(), "08 08:30-26:30");
    EXPECT_EQ(area.ActualText[8].get(), "09 08:30-");
    EXPECT_EQ(area.ActualText[9].get(), "");
    // Index 31 is not rewritten.
    EXPECT_EQ(area.PlanText[31].get(), "keep");
}

// Only ASCII digits are kept, at most four of them, so "08:300" gives "0830"; full-width digits
// give an empty result.
TEST(WriteTukiTexts, BaseBoxDigits) {
    struct Case { const char* box; const char* digits; };
    for (const Case& c : std::initializer_list<Case>{
             {"8:30", "830"}, {"1700", "1700"}, {"０８３０", ""}, {" 8 30", "830"}, {"08:300", "0830"}, {"", ""}})
        EXPECT_EQ(timesheet::BaseBoxDigits(c.box), c.digits) << c.box;
}

// The current hours come in hundredths and the new ones as a float. Both are shown in full-width
// digits, and the difference carries a full-width sign.
TEST(HoursChangedText, FiguresInFullWidthLinedUp) {
    std::string list = "　　7.75Ｈ　直課　　 設計\r\n";
    EXPECT_EQ(timesheet::HoursChangedText(775, 8.75f, list),
              "○工数が変更になりました。工数を再度設定し直しますか？\r\n"
              "　　現状の設定工数 ＝  　７．７５　Ｈ\r\n"
              "　　新規の計算工数 ＝  　８．７５　Ｈ\r\n"
              "　　差異の工数　　　 ＝ ＋１．００　Ｈ\r\n"
              "\r\n"
              "○現状の設定内容\r\n"
              "　　7.75Ｈ　直課　　 設計\r\n"
              "●はい　：自動計算した工数を各自で再度割り振って下さい。\r\n"
              "●いいえ：設定した工数を変更しません。差分を各自で補正して下さい。");
    std::string same = timesheet::HoursChangedText(1075, 10.75f, list);
    // A two-digit figure takes the place of the leading full-width space, and a zero difference
    // has a space where the sign goes.
    EXPECT_NE(same.find("＝  １０．７５　Ｈ\r\n"), std::string::npos);
    EXPECT_NE(same.find("＝ 　 ０．００　Ｈ\r\n"), std::string::npos);
    EXPECT_NE(timesheet::HoursChangedText(875, 7.75f, list).find("＝ －１．００　Ｈ\r\n"), std::string::npos);
}

// Item 10 on day index 3, whose regular hours are 7.75.
TEST(HourCellFits, RefusesValuesAndDayPartsBeyondTheLimits) {
    SampleMonth m;
    m.figures.DayRegularHours[3] = 775;
    struct Case { double hours; bool fits; };
    // -327.67 is the lowest value taken; -327.68 is refused.
    for (const Case& c : std::initializer_list<Case>{{24, true}, {24.01, false}, {7.5, true}, {0, true},
                                                     {-327.67, true}, {-327.68, false}, {-400, false}})
        EXPECT_EQ(timesheet::HourCellFits(m.month(), 10, 3, c.hours), c.fits) << c.hours;
    // 20.00 booked on another item: the overtime part may grow to 24.00 (a day of 31.75 hours).
    m.book(11, 3, 2000);
    // 20.00 + 11.75 = 31.75 is exactly 7.75 regular + 24.00 overtime, so 24 goes over while 11.75
    // just fits.
    EXPECT_FALSE(timesheet::HourCellFits(m.month(), 10, 3, 24));
    EXPECT_TRUE(timesheet::HourCellFits(m.month(), 10, 3, 11.75));
    EXPECT_FALSE(timesheet::HourCellFits(m.month(), 10, 3, 11.76));
    // Replacing the item's own value does not count it twice.
    m.book(10, 3, 1175);
    EXPECT_TRUE(timesheet::HourCellFits(m.month(), 10, 3, 11.75));
    // On a 明休 day all of it is regular: 24.00 at most.
    m.memo(3, "明休");
    // Here 20.00 on item 11 + 4.01 would pass 24.00, since no part of the day counts as overtime.
    EXPECT_FALSE(timesheet::HourCellFits(m.month(), 10, 3, 4.01));
}
