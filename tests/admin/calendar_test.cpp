// The roster calendar: the year of a month, the days of a roster month by the shared roster-month
// procedure, the base fill, and the save of a month into Calen.tmp.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "admin/roster/RosterCalendar.h"
#include "admin/roster/frm4.h"
#include "platform/text/dates.h"
#include "shared/records/recordfiles.h"
#include "tests/admin/layout_fixture.h"
#include "tests/support/faults.h"
#include "tests/support/support.h"

namespace {

using admin::frm4;
using records::CalenRecord;

class CalendarTest : public admintest::AdminTest {
protected:
    frm4& open(int startDay, double today) {
        dlg.reset();
        clock.reset();   // the clock before it comes back first
        clock = std::make_unique<testsupport::TestClock>(today);
        session.store.record.RosterStartDay = static_cast<std::int16_t>(startDay);
        dlg = std::make_unique<frm4>(session);
        dlg->Show();
        return *dlg;
    }
    void chooseMonth(frm4& d, int month) {
        // Switching month asks whether the edits were saved, and Yes lets the switch go ahead. The
        // list index is month - 1, so May is index 4.
        ui.answer("設定しましたか？", ui::vbYes);
        ui.choose(d.LIST1, month - 1);
    }
    // Record m of Calen.tmp is month m. It is read and written through the test's server folder,
    // not through the dialog.
    CalenRecord readMonth(int m) const { return server.read<CalenRecord>(m); }
    void writeMonth(int m, const CalenRecord& r) { server.write(m, r); }

    std::unique_ptr<testsupport::TestClock> clock;
    std::unique_ptr<frm4> dlg;
};

TEST_F(CalendarTest, RosterMonthsAcrossFebruaryAndMarch) {
    struct Case { int startDay, year, month; int firstMonth, firstDay, days; };
    // Start day 0 keeps calendar months. Otherwise a roster month runs from the start day in the
    // previous month to the day before the next month's start, and a start day the month lacks
    // moves to the 1st of the following month. Examples: S=26, 2024/3 runs from 26 February to 25
    // March, 4 + 25 = 29 days. S=30, 2026/2 runs from 30 January to 28 February, 2 + 28 = 30 days.
    // For 2026/3 there is no 30 February, so the month begins on 1 March.
    const Case cases[] = {
        {0, 2024, 2, 2, 1, 29},   {0, 2026, 2, 2, 1, 28},   {0, 2024, 3, 3, 1, 31},   {0, 2026, 3, 3, 1, 31},
        {26, 2024, 2, 1, 26, 31}, {26, 2026, 2, 1, 26, 31}, {26, 2024, 3, 2, 26, 29}, {26, 2026, 3, 2, 26, 28},
        {28, 2024, 2, 1, 28, 31}, {28, 2026, 2, 1, 28, 31}, {28, 2024, 3, 2, 28, 29}, {28, 2026, 3, 2, 28, 28},
        {29, 2024, 2, 1, 29, 31}, {29, 2026, 2, 1, 29, 31}, {29, 2024, 3, 2, 29, 29}, {29, 2026, 3, 3, 1, 28},
        {30, 2024, 2, 1, 30, 31}, {30, 2026, 2, 1, 30, 30}, {30, 2024, 3, 3, 1, 29},  {30, 2026, 3, 3, 1, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("S=" + std::to_string(c.startDay) + " " + std::to_string(c.year) + "/" + std::to_string(c.month));
        // In January both months are this year's.
        frm4& d = open(c.startDay, testsupport::At(c.year, 1, 10));
        chooseMonth(d, c.month);
        EXPECT_EQ(d.Nen.Text(), std::to_string(c.year));
        EXPECT_EQ(d.FirstDay(), text::DateSerial(c.year, c.firstMonth, c.firstDay));
        EXPECT_EQ(d.Days(), c.days);
        EXPECT_EQ(d.HI[0].Caption(), std::to_string(c.firstDay));
        EXPECT_EQ(d.YOU[0].Caption(), text::WeekdayKanji(d.FirstDay()));
        // The next roster month begins the day after the last column shown.
        EXPECT_EQ(d.ColumnDate(c.days), records::RosterMonthStart(c.year, c.month + 1, c.startDay));
        // From column 26 on, a box and its day caption are visible exactly when the index is below
        // the month's day count, which is 28 to 31 in these cases.
        for (int i = 26; i < admin::CalendarColumns; ++i) {
            EXPECT_EQ(d.YKdat[i].Visible(), i < c.days) << i;
            EXPECT_EQ(d.HI[i].Visible(), i < c.days) << i;
        }
        // Closing with 終了 lets open build the next case's dialog fresh.
        ui.click(d.ENDBTN);
    }
}

TEST_F(CalendarTest, OpensOnAprilAndANoKeepsTheMonthInTheList) {
    CalenRecord april = records::BlankCalenRecord();
    april.PlanStart[0] = 815;
    april.PlanEnd[0] = 1700;
    april.DayMark[1].set("休日");
    writeMonth(4, april);
    session.store.record.CalenLastYear = 2026;
    session.store.record.CalenLastMonth = 3;
    // Today is 10 May 2026 with start day 26, and the dialog comes up on April (list index 3),
    // whose first column is 26 March. Stored times show as four digits, a stored 0 shows as an
    // empty box, and the last month set fills END_NEN.
    frm4& d = open(26, testsupport::At(2026, 5, 10));
    EXPECT_EQ(d.LIST1.ListIndex(), 3);
    EXPECT_EQ(d.Month(), 4);
    EXPECT_EQ(d.HI[0].Caption(), "26");   // 26 March
    EXPECT_EQ(d.YKdat[0].Text(), "0815");
    EXPECT_EQ(d.YSdat[0].Text(), "1700");
    EXPECT_EQ(d.YKdat[1].Text(), "");
    EXPECT_EQ(d.MUMO[1].Text(), "休日");
    EXPECT_EQ(d.END_NEN[0].Text(), "2026");
    EXPECT_EQ(d.END_NEN[1].Text(), "3");

    ui.setText(d.YKdat[5], "0900");
    // Answering No cancels the switch: the list goes back to April and the typed 0900 stays.
    ui.answer("設定しましたか？", ui::vbNo);
    ui.choose(d.LIST1, 2);
    EXPECT_EQ(d.LIST1.ListIndex(), 3);   // back on the month being edited
    EXPECT_EQ(d.Month(), 4);
    EXPECT_EQ(d.YKdat[5].Text(), "0900");

    chooseMonth(d, 3);
    EXPECT_EQ(d.Year(), 2027);           // more than one month back: next year's
    EXPECT_EQ(d.YKdat[0].Text(), "");
}

TEST_F(CalendarTest, BaseFillMarksWeekendsAndGivesFridaysTheBaseTimes) {
    frm4& d = open(0, testsupport::At(2026, 4, 1));
    // The base fill normalises "8:15" to "0815" and gives those times to the Friday. It marks
    // Saturday and Sunday 休日 with no times and leaves the other weekdays blank; JIclr then empties
    // both.
    ui.setText(d.Kijundat[0], "8:15");
    ui.setText(d.Kijundat[1], "1700");
    ui.click(d.KIJYUN);
    EXPECT_EQ(d.Kijundat[0].Text(), "0815");
    EXPECT_EQ(d.Kijundat[1].Text(), "1700");
    // April 2026: the 3rd is a Friday, the 4th and 5th Saturday and Sunday.
    EXPECT_EQ(d.YKdat[2].Text(), "0815");
    EXPECT_EQ(d.YSdat[2].Text(), "1700");
    EXPECT_EQ(d.MUMO[2].Text(), "");
    for (int i : {3, 4}) {
        EXPECT_EQ(d.MUMO[i].Text(), "休日");
        EXPECT_EQ(d.YKdat[i].Text(), "");
    }
    for (int i : {0, 1, 5, 6, 7, 8}) {
        EXPECT_EQ(d.YKdat[i].Text(), "") << i;
        EXPECT_EQ(d.MUMO[i].Text(), "") << i;
    }
    ui.click(d.JIclr);
    EXPECT_EQ(d.MUMO[3].Text(), "");
    EXPECT_EQ(d.YKdat[2].Text(), "");
}

// Saving writes April as typed, the hidden column 30 included. Empty base boxes become blanks,
// while BaseTime[2], which has no box on the page, keeps its stored bytes. The last month set goes
// into the settings record, no message appears and no other month is touched.
TEST_F(CalendarTest, SaveWritesTheMonthAndTheLastMonthSet) {
    CalenRecord before = records::BlankCalenRecord();
    before.BaseTime[2].setRaw("ab");
    writeMonth(4, before);
    frm4& d = open(0, testsupport::At(2026, 4, 1));
    ui.setText(d.YKdat[0], "0815");
    ui.setText(d.YSdat[0], "2530");   // after midnight: kept
    ui.setText(d.MUMO[0], "平日");
    d.YKdat[30].Text("900");           // a hidden column is saved too
    ui.setText(d.END_NEN[0], "2027");
    ui.setText(d.END_NEN[1], "3");
    ui.click(d.OKBTN);

    const CalenRecord r = readMonth(4);
    EXPECT_EQ(r.PlanStart[0], 815);
    EXPECT_EQ(r.PlanEnd[0], 2530);
    EXPECT_EQ(r.DayMark[0].get(), "平日");
    EXPECT_EQ(r.PlanStart[1], 0);
    EXPECT_EQ(r.PlanStart[30], 900);
    EXPECT_EQ(r.BaseTime[0].raw(), "     ");   // both base boxes empty: blank base times
    EXPECT_EQ(r.BaseTime[2], before.BaseTime[2]);
    EXPECT_EQ(session.store.record.CalenLastYear, 2027);
    EXPECT_EQ(session.store.record.CalenLastMonth, 3);
    EXPECT_EQ(d.YKdat[0].Text(), "0815");
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(readMonth(5), CalenRecord{});   // no other month written
}

TEST_F(CalendarTest, ATimeThatIsNotOneToFourDigitsIsRefusedAndNothingIsWritten) {
    writeMonth(4, records::BlankCalenRecord());
    frm4& d = open(0, testsupport::At(2026, 4, 1));
    const std::string before = testsupport::ReadNativeFile(dir.nativePath("Calen.tmp"));
    ui.setText(d.YKdat[0], "0815");
    ui.setText(d.YSdat[2], "8:15");
    // The refusal names the day and the box: day 3 for column 2, because April begins on the 1st.
    // The file stays byte for byte as before, and focus goes to the refused box.
    ui.answer("設定時間はHHMM形式で入力して下さい。\r\n3日の予定退社：8:15", ui::vbOK);
    ui.click(d.OKBTN);
    EXPECT_EQ(testsupport::ReadNativeFile(dir.nativePath("Calen.tmp")), before);
    EXPECT_EQ(d.YKdat[0].Text(), "0815");
    EXPECT_TRUE(d.YSdat[2].hasFocus());
}

TEST_F(CalendarTest, AFailedWriteShowsTheSharedMessageAndKeepsTheEdits) {
    writeMonth(4, records::BlankCalenRecord());
    frm4& d = open(0, testsupport::At(2026, 4, 1));
    const std::string before = testsupport::ReadNativeFile(dir.nativePath("Calen.tmp"));
    ui.setText(d.YKdat[0], "0815");
    ui.setText(d.END_NEN[0], "2027");
    {
        // The first write fails with EACCES, shown as error 70. The kept edits and the unchanged
        // CalenLastYear show that nothing was committed, and 取消 (NGBTN) reads the stored month
        // back.
        testsupport::IoFault locked(testsupport::Io::Write, testsupport::AfterCalls{0}, EACCES);
        ui.answer("書き込み失敗しました。（70）", ui::vbOK);
        ui.click(d.OKBTN);
    }
    EXPECT_EQ(testsupport::ReadNativeFile(dir.nativePath("Calen.tmp")), before);
    EXPECT_EQ(d.YKdat[0].Text(), "0815");
    EXPECT_EQ(session.store.record.CalenLastYear, 0);
    // 取消 shows the stored month again.
    ui.click(d.NGBTN);
    EXPECT_EQ(d.YKdat[0].Text(), "");
}

TEST_F(CalendarTest, AFailedReadIsReportedAndKeepsTheControls) {
    writeMonth(4, records::BlankCalenRecord());
    frm4& d = open(0, testsupport::At(2026, 4, 1));
    ui.setText(d.YKdat[0], "0815");
    {
        // A read failing with EIO on 取消 is reported, and the boxes keep the typed value instead of
        // being cleared.
        testsupport::IoFault bad(testsupport::Io::Read, testsupport::AfterCalls{0}, EIO);
        ui.answer("読み込みに失敗しました", ui::vbOK);
        ui.click(d.NGBTN);
    }
    EXPECT_EQ(d.YKdat[0].Text(), "0815");
}

// The page is checked box by box before anything is written: the first refused box is named, the
// planned start of a column before its end, the columns in their order, the last month set after
// every time.
TEST_F(CalendarTest, TheFirstRefusedBoxOfAPageIsNamedAndNothingIsWritten) {
    using Outcome = admin::CalendarMonthWrite::Outcome;
    writeMonth(4, records::BlankCalenRecord());
    const std::string before = testsupport::ReadNativeFile(dir.nativePath("Calen.tmp"));
    struct Case {
        const char* what;
        std::function<void(admin::CalendarPage&)> edit;
        Outcome outcome;
        int column;
        bool end;
    };
    // Each case breaks one or two boxes of an otherwise valid page; where two are broken, column
    // and end name the one checked first. A last year of 99999 is not reported while column 30
    // still holds a bad start. 40000 and -32769 lie outside int16_t, so they give BadLastMonth
    // with column 0 and end false.
    const Case cases[] = {
        {"a start of five digits", [](admin::CalendarPage& p) { p.planStart[3] = "08150"; }, Outcome::BadTime, 3, false},
        {"an end with a colon", [](admin::CalendarPage& p) { p.planEnd[0] = "8:15"; }, Outcome::BadTime, 0, true},
        {"the start before the end of a column",
         [](admin::CalendarPage& p) { p.planEnd[2] = "x"; p.planStart[2] = "y"; }, Outcome::BadTime, 2, false},
        {"the earlier column first",
         [](admin::CalendarPage& p) { p.planStart[30] = "-1"; p.planEnd[29] = "1e3"; }, Outcome::BadTime, 29, true},
        {"a time before the last month",
         [](admin::CalendarPage& p) { p.planStart[30] = "a"; p.lastYear = "99999"; }, Outcome::BadTime, 30, false},
        {"a last year beyond 16 bits", [](admin::CalendarPage& p) { p.lastYear = "40000"; }, Outcome::BadLastMonth, 0, false},
        {"a last month beyond 16 bits", [](admin::CalendarPage& p) { p.lastMonth = "-32769"; }, Outcome::BadLastMonth, 0, false},
    };
    for (const Case& c : cases) {
        admin::CalendarPage page;
        page.planStart[0] = "0815";
        c.edit(page);
        // The stored record passed in is blank, and the file must stay as it was after every
        // refused case.
        const admin::CalendarMonthWrite w = admin::WriteCalendarMonth(dir.win(), 4, records::BlankCalenRecord(), page);
        EXPECT_EQ(w.outcome, c.outcome) << c.what;
        EXPECT_EQ(w.column, c.column) << c.what;
        EXPECT_EQ(w.end, c.end) << c.what;
        EXPECT_EQ(testsupport::ReadNativeFile(dir.nativePath("Calen.tmp")), before) << c.what;
    }
}

TEST_F(CalendarTest, AWrittenPageGivesTheMonthAsStoredAndTheLastMonthSet) {
    CalenRecord stored = records::BlankCalenRecord();
    stored.BaseTime[2].setRaw("ab");
    stored.PlanEnd[5] = 1700;
    admin::CalendarPage page;
    // Surrounding blanks of " 815 " are dropped to give 815. The empty PlanEnd[5] box overwrites
    // the stored 1700 with 0, and the "8:15" base box is stored as "815".
    page.planStart[1] = " 815 ";
    page.dayMark[1] = "夜勤明け";
    page.baseTime = {"8:15", ""};
    page.lastYear = "2027";
    page.lastMonth = "3";
    const admin::CalendarMonthWrite w = admin::WriteCalendarMonth(dir.win(), 7, stored, page);
    ASSERT_EQ(w.outcome, admin::CalendarMonthWrite::Outcome::Written);
    EXPECT_EQ(w.lastYear, 2027);
    EXPECT_EQ(w.lastMonth, 3);
    // The returned record is the one now in the file, and month 6 stays unwritten.
    EXPECT_EQ(w.record, readMonth(7));
    EXPECT_EQ(w.record.PlanStart[1], 815);
    EXPECT_EQ(w.record.PlanEnd[5], 0);                  // an empty box is an empty time
    EXPECT_EQ(w.record.DayMark[1].get(), "夜勤");       // four bytes of the first four characters
    EXPECT_EQ(w.record.BaseTime[0].get(), "815");
    EXPECT_EQ(w.record.BaseTime[1].raw(), "     ");
    EXPECT_EQ(w.record.BaseTime[2], stored.BaseTime[2]);
    EXPECT_EQ(readMonth(6), CalenRecord{});

    // A folder that cannot take the file: the error the message names.
    const admin::CalendarMonthWrite failed = admin::WriteCalendarMonth(dir.win("missing"), 7, stored, page);
    // A missing folder makes the write fail with error number 76 in the returned error.
    EXPECT_EQ(failed.outcome, admin::CalendarMonthWrite::Outcome::WriteFailed);
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->number(), 76);
}

TEST_F(CalendarTest, AMissingCalendarReadsAsABlankMonthWithoutMakingTheFile) {
    // Month 9 of an absent Calen.tmp reads as the blank record with no error, and the file is not
    // created. A read failing with EIO reports error 57.
    const admin::CalendarMonthRead r = admin::ReadCalendarMonth(dir.win(), 9);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.record, records::BlankCalenRecord());
    EXPECT_FALSE(dir.exists("Calen.tmp"));
    {
        writeMonth(9, records::BlankCalenRecord());
        testsupport::IoFault bad(testsupport::Io::Read, testsupport::AfterCalls{0}, EIO);
        const admin::CalendarMonthRead failed = admin::ReadCalendarMonth(dir.win(), 9);
        ASSERT_TRUE(failed.error);
        EXPECT_EQ(failed.error->number(), 57);
    }
}

// A month whose record cannot be read cannot be saved: the boxes still hold the previous month.
TEST_F(CalendarTest, AFailedReadOnAMonthSwitchRefusesSaveUntilAReadSucceeds) {
    // April holds 0815 and May is blank, so the boxes tell the two months apart. When May's read
    // fails, the boxes keep April's values and 保存 is disabled, so April's page cannot be written
    // as May; 取消 rereads May and enables 保存 again.
    CalenRecord april = records::BlankCalenRecord();
    april.PlanStart[0] = 815;
    writeMonth(4, april);
    writeMonth(5, records::BlankCalenRecord());
    frm4& d = open(0, testsupport::At(2026, 4, 1));
    ASSERT_EQ(d.YKdat[0].Text(), "0815");
    EXPECT_TRUE(d.OKBTN.Enabled());
    {
        testsupport::IoFault bad(testsupport::Io::Read, testsupport::AfterCalls{0}, EIO);
        ui.answer("設定しましたか？", ui::vbYes);
        ui.answer("読み込みに失敗しました", ui::vbOK);
        ui.choose(d.LIST1, 4);
    }
    EXPECT_EQ(d.YKdat[0].Text(), "0815");
    EXPECT_FALSE(d.OKBTN.Enabled());
    EXPECT_EQ(readMonth(5), records::BlankCalenRecord());
    // 取消 reads May again: its own values, and 保存 again.
    ui.click(d.NGBTN);
    EXPECT_EQ(d.YKdat[0].Text(), "");
    EXPECT_TRUE(d.OKBTN.Enabled());
}

}  // namespace
