// The timesheet window as the user edits a month: times typed digit by digit, the attendance
// questions, the hours-changed question, the hour grid's limits, the totals that follow, saving
// and what keeps the close question, and the person, area, month and base-time commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/msgbox.h"
#include "tests/support/faults.h"
#include "tests/timesheet/hours_fixture.h"
#include "tests/timesheet/timesheet_fixture.h"
#include "timesheet/TimesheetProgram.h"

namespace timesheettest {
namespace {

using timesheet::FZTIME;

// This fixture runs the timesheet program on TimesheetOffice's server and ui. Before each test it
// writes forty work patterns and a month record.
class Entry : public TimesheetOffice {
protected:
    Entry() {
        // Every pattern has the sample's segments: 0830-1200 3.50, 1300-1715 4.25, 1730-1930 2.00.
        for (int n = 1; n <= 40; ++n) {
            records::KinmuRecord p = timesheet::testing::SamplePattern();
            // Patterns 2 and 22 are 休日 patterns with memo 振休. Every other pattern is 平日 with 振出.
            p.CalenKey.set(n == 2 || n == 22 ? "休日" : "平日");
            p.MemoKey.set(n == 2 || n == 22 ? "振休" : "振出");
            if (n == 21) p.WorkHours = 800;   // roster type B's working day
            server.write(n, p);
        }
        records::TukiRecord t;
        // Month record 2 holds month 5. The failed-save test reads this value back to show that
        // nothing was written.
        t.OddArea.Month = 5;
        server.write(2, t);
    }

    FZTIME* open() {
        // Start runs inside ui.run, so the message boxes it raises meet the answers queued by the
        // test.
        ui.run([&] { program.Start(); });
        return program.Window();
    }
    // Today, 12 May, is DayIndex 21, shown in column 1.
    static constexpr int Today = 21;
    records::TukiArea& area() { return s.month.PersonMonth.OddArea; }
    std::int16_t hours(int item, int day) const {
        return s.month.ItemMonth.ItemHours[static_cast<std::size_t>(item)][static_cast<std::size_t>(day)];
    }

    // s is declared before program, so the session exists before program is built on it.
    timesheet::TimesheetSession s = session();
    timesheet::TimesheetProgram program{s};
};

TEST_F(Entry, TimesAreStoredAsTypedAndTheQuestionWaitsForTheFourthCharacter) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    // A planned start is stored as soon as it is typed, and the month becomes changed (-1).
    ui.type(w->YKdat[1], "0830");
    EXPECT_EQ(area().PlanStart[Today], 830);
    EXPECT_EQ(w->State.Changed, -1);
    // Each keystroke stores the box's text as typed so far: 0, 9, 93, and then 930.
    for (auto [typed, stored] : {std::pair{"0", 0}, {"9", 9}, {"3", 93}, {"0", 930}}) {
        ui.type(w->JKdat[1], typed);
        EXPECT_EQ(area().ActualStart[Today], stored) << typed;
    }
    EXPECT_EQ(w->JKdat[1].ForeColor(), 0x000000FFu);   // later than planned
    // No question appears while only the start is whole.
    EXPECT_TRUE(ui.boxes().empty());

    // The first digit of the end: no end yet, the start stays.
    ui.type(w->JSdat[1], "1");
    EXPECT_EQ(area().ActualEnd[Today], 0);
    EXPECT_EQ(area().ActualStart[Today], 930);
    // The keystrokes add to the "1" already typed, so the box reads 1930.
    ui.type(w->JSdat[1], "930");
    EXPECT_EQ(area().ActualEnd[Today], 1930);
    // Booked on the first direct item, shown in the grid's first row: 1300-1715 and 1730-1930.
    EXPECT_EQ(w->TIMDAT[1].Text(), "6.25");
    EXPECT_EQ(hours(10, Today), 625);
    EXPECT_EQ(w->TTMAX[1].Caption(), "7.75");
    EXPECT_EQ(w->ZZMAX[1].Caption(), "-1.50");
    EXPECT_EQ(w->TMAX[0].Caption(), "6.25");
    EXPECT_EQ(w->TMAXALL.Caption(), "7.75");
    EXPECT_EQ(w->ZMAXALL.Caption(), "-1.50");
    EXPECT_EQ(w->LGou2.Caption(), "6.25 ");
    EXPECT_EQ(w->LCyo.Caption(), "直課率(%)　      100.00");
    EXPECT_EQ(w->LFlex.Caption(), "FLEXズレ回数　　     1");
}

TEST_F(Entry, TheAttendanceQuestionsWriteTheirMemos) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    // The answer is queued before the keystrokes that raise the question.
    ui.answer("勤務体系を選択して下さい。", core::vbYes);
    // A start of 1300 on a working day asks for the work type. Yes writes ＡＭ, and Cancel (below)
    // writes ズレ.
    ui.type(w->JKdat[2], "1300");
    EXPECT_EQ(w->MUMO[2].Text(), "ＡＭ");
    EXPECT_EQ(area().DayMemo[Today + 1].get(), "ＡＭ");
    EXPECT_EQ(ui.boxes().back().title, "勤務体系　設定要求");

    ui.answer("勤務体系を選択して下さい。", core::vbCancel);
    ui.type(w->JKdat[3], "1300");
    EXPECT_EQ(w->MUMO[3].Text(), "ズレ");

    ui.type(w->JKdat[1], "0830");
    // No to the afternoon question writes 明休 instead of ＰＭ.
    ui.answer("ＰＭ半休ですか？", core::vbNo);
    ui.type(w->JSdat[1], "1200");
    EXPECT_EQ(area().DayMemo[Today].get(), "明休");
    EXPECT_EQ(w->State.MemoAutoSet, 0);
    // 0830-1200 booked; on a 明休 day all of it counts as regular.
    EXPECT_EQ(hours(10, Today), 350);
    EXPECT_EQ(w->TTMAX[1].Caption(), "3.50");
    EXPECT_EQ(w->ZZMAX[1].Caption(), "");

    ui.type(w->JKdat[4], "0830");
    ui.answer("ＰＭ半休ですか？", core::vbYes);
    ui.type(w->JSdat[4], "1200");
    EXPECT_EQ(area().DayMemo[Today + 3].get(), "ＰＭ");
    // The leave totals are recounted from the memos written during this test.
    EXPECT_EQ(w->LKYUUKA.Caption(), "休暇日数　　       1.0");
    EXPECT_EQ(w->LJigo.Caption(), "休暇事後回数         2");
}

// An end typed before the start counts as no end: no afternoon question, and the day's bookings
// keep splitting into regular hours and overtime.
TEST_F(Entry, AnEndTypedBeforeTheStartAsksNothingAndBookingsStillSplit) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    // Without a start, the end alone is not stored.
    ui.type(w->JSdat[1], "1200");
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(area().ActualEnd[Today], 0);
    EXPECT_EQ(w->MUMO[1].Text(), "");
    EXPECT_EQ(w->State.MemoAutoSet, 0);
    // 5.00 booked against 7.75 regular gives -2.75 overtime.
    ui.type(w->TIMDAT[1], "5");
    EXPECT_EQ(w->TTMAX[1].Caption(), "7.75");
    EXPECT_EQ(w->ZZMAX[1].Caption(), "-2.75");
    EXPECT_EQ(w->TMAXALL.Caption(), "7.75");
    EXPECT_EQ(w->ZMAXALL.Caption(), "-2.75");
}

// An end typed before the start becomes the day's end as soon as the start is whole: the day books
// from both times, saves with its end and shows it again; an end earlier than the start books
// nothing, and erasing the start leaves the end.
struct EndTypedFirstCase {
    const char* end;
    const char* start;
    std::int16_t storedEnd;
    std::int16_t booked;   // on the first direct item
    const char* saved;     // the day's actual times as saved
};
class EndTypedFirst : public Entry, public ::testing::WithParamInterface<EndTypedFirstCase> {};

TEST_P(EndTypedFirst, IsStoredWithTheStartAndSavedAndShownAgain) {
    const EndTypedFirstCase& c = GetParam();
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    // The end goes in first and is stored only once the start is whole.
    ui.type(w->JSdat[1], c.end);
    ui.type(w->JKdat[1], c.start);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(area().ActualEnd[Today], c.storedEnd);
    EXPECT_EQ(hours(10, Today), c.booked);

    // Saving clears Changed. DayIndex 21 is saved under day number 22 with both times in hh:mm
    // form.
    ui.click(w->OKBTN);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(w->State.Changed, 0);
    EXPECT_EQ(server.read<records::TukiRecord>(2).OddArea.ActualText[Today].get(), c.saved);
    EXPECT_EQ(server.read<records::TimRecord>(records::TimkiFile, 2).ItemHours[10][Today], c.booked);

    // The reloaded month shows the saved end and booking again.
    ui.click(w->NGBTN);
    EXPECT_EQ(w->JSdat[1].Text(), c.end);
    EXPECT_EQ(hours(10, Today), c.booked);
    // Erasing the start leaves the stored end in place.
    ui.setText(w->JKdat[1], "");
    EXPECT_EQ(area().ActualEnd[Today], c.storedEnd);
}

INSTANTIATE_TEST_SUITE_P(Entry, EndTypedFirst,
                         ::testing::Values(EndTypedFirstCase{"1200", "0830", 1200, 350, "22 08:30-12:00"},
                                           EndTypedFirstCase{"2630", "0900", 2630, 725, "22 09:00-26:30"},
                                           EndTypedFirstCase{"0800", "0830", 800, 0, "22 08:30-08:00"}),
                         [](const ::testing::TestParamInfo<EndTypedFirstCase>& info) {
                             // Names are built from the case texts, such as End1200Start0830.
                             return std::string("End") + info.param.end + "Start" + info.param.start;
                         });

// The afternoon answer writes its memo, and the end's own recalculation then books and splits.
TEST_F(Entry, TheAfternoonAnswerIsFollowedByBookingsThatSplit) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    ui.type(w->JKdat[1], "0830");
    ui.answer("ＰＭ半休ですか？", core::vbYes);
    ui.type(w->JSdat[1], "1200");
    EXPECT_EQ(w->MUMO[1].Text(), "ＰＭ");
    EXPECT_EQ(area().DayMemo[Today].get(), "ＰＭ");
    EXPECT_EQ(w->State.MemoAutoSet, 0);
    // 0830-1200 (3.50) booked on an afternoon-leave day of 3.75 regular hours.
    EXPECT_EQ(hours(10, Today), 350);
    EXPECT_EQ(w->TTMAX[1].Caption(), "3.75");
    EXPECT_EQ(w->ZZMAX[1].Caption(), "-0.25");
    // TIMDAT runs 100 per grid row, so index 101 is item 11 in column 1. One more hour raises
    // overtime from -0.25 to 0.75, while regular stays 3.75.
    ui.type(w->TIMDAT[101], "1");
    EXPECT_EQ(hours(11, Today), 100);
    EXPECT_EQ(w->TTMAX[1].Caption(), "3.75");
    EXPECT_EQ(w->ZZMAX[1].Caption(), "0.75");
}

TEST_F(Entry, ChangedTimesAskBeforeTheBookingsAreReplaced) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    ui.type(w->JKdat[1], "0830");
    ui.type(w->JSdat[1], "1715");
    ASSERT_EQ(hours(10, Today), 775);

    // The question lists current 7.75, new 9.75 and a difference of +2.00, with the booked items.
    // No keeps the booking at 775.
    ui.answer("○工数が変更になりました。工数を再度設定し直しますか？\r\n"
              "　　現状の設定工数 ＝  　７．７５　Ｈ\r\n"
              "　　新規の計算工数 ＝  　９．７５　Ｈ\r\n"
              "　　差異の工数　　　 ＝ ＋２．００　Ｈ\r\n\r\n"
              "○現状の設定内容\r\n"
              "　　7.75Ｈ　直課　　 設計\r\n",
              core::vbNo);
    ui.setText(w->JSdat[1], "1930");
    EXPECT_EQ(ui.boxes().back().title, "工数変更");
    EXPECT_EQ(hours(10, Today), 775);

    ui.answer("工数が変更になりました", core::vbYes);
    // Yes rebooks from the new times. 1931 still covers the 1730-1930 segment, so the total is
    // 9.75 and overtime is 2.00.
    ui.setText(w->JSdat[1], "1931");
    EXPECT_EQ(hours(10, Today), 975);
    EXPECT_EQ(w->ZZMAX[1].Caption(), "2.00");
}

TEST_F(Entry, AMemoOnADayWithoutTimesKeepsItsBookingsAndAnEndBeforeTheStartClearsThem) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    ui.type(w->TIMDAT[1], "5");
    ui.type(w->TIMDAT[101], "2");
    // A memo typed on a day without times leaves both bookings in place.
    ui.type(w->MUMO[1], "休暇");
    EXPECT_EQ(hours(10, Today), 500);
    EXPECT_EQ(hours(11, Today), 200);
    EXPECT_EQ(area().DayMemo[Today].get(), "休暇");

    ui.setText(w->MUMO[1], "夜勤");
    ui.type(w->JKdat[1], "1715");
    ui.type(w->JSdat[1], "1400");   // no question: the day's bookings go
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(hours(10, Today), 0);
    EXPECT_EQ(hours(11, Today), 0);
    EXPECT_EQ(w->TIMDAT[1].Text(), "");
}

TEST_F(Entry, HourCellsRefuseValuesBeyondTheirLimits) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    struct Case { const char* typed; std::int16_t stored; bool warned; };
    for (const Case& c : std::initializer_list<Case>{
             {"24", 2400, false}, {"24.01", 2400, true}, {"7.5", 750, false}, {"abc", 0, false}, {"-400", -4000, true}}) {
        if (c.warned) ui.answer("２４時間以上設定してます。", core::vbOK);
        // setText enters the text step by step, and the cell keeps the last value that passed.
        // 24.01 keeps the 2400 from 24.0, and -400 keeps the -4000 from -40.
        ui.setText(w->TIMDAT[2], c.typed);
        EXPECT_EQ(hours(10, Today + 1), c.stored) << c.typed;
    }
    EXPECT_EQ(w->TIMDAT[2].Text(), "-40.00");
    EXPECT_EQ(ui.boxes().back().title, "警告　データ不正");

    // 20.00 on one item: another 12.00 on the same day would make 24.25 hours of overtime.
    ui.setText(w->TIMDAT[3], "20");
    ui.answer("２４時間以上設定してます。", core::vbOK);
    ui.setText(w->TIMDAT[103], "12");
    EXPECT_EQ(hours(11, Today + 2), 100);   // "1" went in, "12" was refused
    EXPECT_EQ(w->TIMDAT[103].Text(), "1.00");
}

TEST_F(Entry, OvertimeTotalsAreColouredByTheirSize) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    struct Case { int hundredths; ui::Color colour; };
    for (const Case& c : std::initializer_list<Case>{{5999, 0x000000}, {6000, 0xFF0000}, {10000, 0xFF00FF},
                                                     {12000, 0x0000FF}, {-100, 0x000000}}) {
        // Every day is zeroed, so the total equals day 0's value alone.
        s.month.DayItemOvertime.fill(0);
        s.month.DayItemOvertime[0] = static_cast<std::int16_t>(c.hundredths);
        // The colour changes at 6000, 10000 and 12000 hundredths. A negative total keeps the
        // colour below 6000.
        w->ShowOvertimeTotal();
        EXPECT_EQ(w->ZMAXALL.ForeColor(), c.colour) << c.hundredths;
    }
    EXPECT_EQ(w->ZMAXALL.Caption(), "-1.00");
}

TEST_F(Entry, SavingWritesTheMonthItsWorkItemsAndTheYearlyEntry) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    // The base time is saved without its colon or leading zero, as 830.
    ui.setText(w->Kijundat[0], "8:30");
    ui.type(w->YKdat[1], "0830");
    ui.type(w->YSdat[1], "1715");
    ui.type(w->JKdat[1], "0830");
    ui.type(w->JSdat[1], "1930");
    ui.click(w->OKBTN);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_EQ(w->State.Changed, 0);

    auto tuki = server.read<records::TukiRecord>(2);
    EXPECT_EQ(tuki.BaseTime[0].get(), "830");
    EXPECT_EQ(tuki.OddArea.Month, 5);
    EXPECT_EQ(tuki.OddArea.PlanText[Today].get(), "22 08:30-17:15");
    EXPECT_EQ(tuki.OddArea.ActualText[Today].get(), "22 08:30-19:30");
    EXPECT_EQ(server.read<records::TimRecord>(records::TimkiFile, 2).ItemHours[10][Today], 975);
    // Month 5's yearly entry takes the person's name, group and today's date. The one day of 9.75
    // splits into 7.75 regular and 2.00 overtime. Planned regular covers 30 days of 7.75.
    const records::NendataRecord yearly = server.read<records::NendataRecord>(2);
    const records::NendataMonth& year = yearly.MonthEntry[5];
    EXPECT_EQ(year.Name.get(), "山田");
    EXPECT_EQ(year.Group.get(), "営業");
    EXPECT_EQ(year.UpdateDate, testsupport::At(2026, 5, 12));
    EXPECT_FLOAT_EQ(year.ActualRegular, 7.75f);
    EXPECT_FLOAT_EQ(year.ActualOvertime, 2.00f);
    EXPECT_FLOAT_EQ(year.ActualTotal, 9.75f);
    EXPECT_FLOAT_EQ(year.DirectRatio, 100);
    EXPECT_FLOAT_EQ(year.PlanRegular, 30 * 7.75f);
    EXPECT_FLOAT_EQ(year.PlanTotal, year.PlanRegular + year.PlanOvertime);
    EXPECT_FLOAT_EQ(year.FlexCount, 0);

    // The month reopened shows what was saved.
    ui.click(w->NGBTN);
    EXPECT_EQ(w->JSdat[1].Text(), "1930");
    EXPECT_EQ(w->TIMDAT[1].Text(), "9.75");
}

TEST_F(Entry, AStoppedOrFailedSaveKeepsTheCloseQuestion) {
    records::TimRecord items;
    items.ItemName[10].set("設計");
    items.ItemCode[10].set("52");
    // Index 3 is day 4. Opening warns about it, and saving is refused, so nothing is written and
    // Changed stays -1.
    items.ItemHours[10][3] = 2500;   // more than a day holds, from an older save
    server.write(records::TimkiFile, 2, items);
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    ui.answer("4日の設定内容を修正して下さい。", core::vbOK);
    ui.focus(w->YKdat[0]);
    ui.click(w->OKBTN);
    EXPECT_EQ(w->State.Changed, -1);
    EXPECT_EQ(server.read<records::TukiRecord>(2).OddArea.Month, 5);
    EXPECT_EQ(server.read<records::TimRecord>(records::TimkiFile, 2).ItemHours[10][3], 2500);
    // No temporary yearly file is left behind.
    EXPECT_FALSE(server.data.exists("Nendata.tmp"));

    ui.setText(w->TIMDAT[0], "");   // DayIndex 20 is shown; day 4 is fixed elsewhere
    // With day 4 corrected in the session, a write fault after the first call makes the save fail.
    // Changed stays -1, so closing still asks.
    s.month.ItemMonth.ItemHours[10][3] = 800;
    {
        testsupport::IoFault failing(testsupport::Io::Write, testsupport::AfterCalls{1});
        ui.answer("書き込み失敗しました。", core::vbOK);
        ui.click(w->OKBTN);
    }
    EXPECT_EQ(w->State.Changed, -1);
    // Cancel keeps the window open, and No closes it without saving.
    ui.answer("変更内容を保存して終了しますか？", core::vbCancel);
    ui.click(w->ENDBTN);
    ASSERT_NE(program.Window(), nullptr);
    ui.answer("変更内容を保存して終了しますか？", core::vbNo);
    ui.click(w->ENDBTN);
    EXPECT_EQ(program.Window(), nullptr);
}

TEST_F(Entry, BaseTimesFillThePlannedTimesFromToday) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    ui.setText(w->Kijundat[0], "8:30");
    ui.setText(w->Kijundat[1], "1715");
    ui.click(w->KIJYUN);
    // Both boxes are rewritten as four digits. Planned times are then filled from today's index,
    // leaving earlier days empty.
    EXPECT_EQ(w->Kijundat[0].Text(), "0830");
    EXPECT_EQ(w->Kijundat[1].Text(), "1715");
    EXPECT_EQ(area().PlanStart[Today - 1], 0);   // before today
    EXPECT_EQ(area().PlanStart[Today], 830);
    EXPECT_EQ(area().PlanEnd[Today], 1715);
    EXPECT_EQ(area().PlanStart[30], 830);
    EXPECT_EQ(w->YKdat[1].Text(), "0830");
    EXPECT_EQ(w->State.Changed, -1);
}

TEST_F(Entry, PersonChangeAsksAndLoadsTheOtherRosterType) {
    settings.RosterType[4] = 2;
    settings.RosterTypeName[2].set("工場");
    server.write(1, settings);
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->LTei.Caption(), "定時　　  232.50");   // 30 days of 7.75 hours
    // Seat 4 has roster type 2, named 工場. No to the question puts the list back on index 0 and
    // keeps seat 2.
    ui.answer("設定しましたか？", core::vbNo);
    ui.choose(w->NAMELIST, 1);
    EXPECT_EQ(w->NAMELIST.ListIndex(), 0);
    EXPECT_EQ(s.CurrentSeat, 2);

    ui.answer("設定しましたか？", core::vbYes);
    ui.choose(w->NAMELIST, 1);
    EXPECT_EQ(s.CurrentSeat, 4);
    EXPECT_EQ(w->Caption(), "工場 勤務表・タイムシート");
    // Seat 4 never saved: its area shows its first month, January (21 December to 20 January).
    EXPECT_EQ(s.month.ShownMonth, 1);
    // Pattern 21's 800 gives 31 days of 8.00.
    EXPECT_EQ(w->LTei.Caption(), "定時　　  248.00");   // 31 days of 8.00 hours

    // An unreadable seat file keeps the person shown.
    std::filesystem::remove(server.data.nativePath("Zaseki.tmp"));
    ui.answer("設定しましたか？", core::vbYes);
    ui.answer("データの読み込みに失敗しました。", core::vbOK);
    ui.choose(w->NAMELIST, 2);
    EXPECT_EQ(s.CurrentSeat, 4);
    EXPECT_EQ(w->NAMELIST.ListIndex(), 1);
}

TEST_F(Entry, AreaChangeCopiesTheFirstWordOfTheNames) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    ui.click(w->HYOUJI[0]);
    ui.type(w->M1[0], "社内 会議");
    ui.type(w->COM1[0], "01");
    ui.answer("設定しましたか？", core::vbYes);
    // Confirming both questions copies the item names and codes into area 1, keeping text up to
    // the first blank, so 社内 会議 becomes 社内. The copy question defaults to its second button.
    ui.answer("作業項目名称、コードを切り替え後の月にコピーしますか？", core::vbYes);
    ui.choose(w->HOZNLIST, 1);
    EXPECT_EQ(s.month.Area, 1);
    EXPECT_EQ(s.month.ItemMonth.ItemName[0].get(), "社内");
    EXPECT_EQ(w->M1[0].Text(), "社内");
    EXPECT_EQ(w->TUKILIST.List(w->TUKILIST.ListIndex()), "　２月");
    EXPECT_EQ(ui.boxes().back().style, core::vbYesNo | core::vbQuestion | core::vbDefaultButton2);

    // No puts the area list back on index 1, and the area stays 1.
    ui.answer("設定しましたか？", core::vbNo);
    ui.choose(w->HOZNLIST, 0);
    EXPECT_EQ(w->HOZNLIST.ListIndex(), 1);
    EXPECT_EQ(s.month.Area, 1);
}

TEST_F(Entry, AMonthWhoseCalendarCannotBeReadKeepsTheLastCalendar) {
    records::CalenRecord march;
    march.DayMark[0].set("休日");
    server.write(3, march);
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    ui.choose(w->TUKILIST, 1);   // March
    EXPECT_EQ(s.month.ShownMonth, 3);
    EXPECT_EQ(s.month.CalendarMonth.DayMark[0].get(), "休日");
    // With both spellings of the calendar file removed, going back to the first month fails to
    // read it. March's calendar is kept and the window stays open.
    std::filesystem::remove(server.client.nativePath("calen.tmp"));
    std::filesystem::remove(server.client.nativePath("Calen.tmp"));
    ui.answer("データの読み込みに失敗しました。", core::vbOK);
    ui.choose(w->TUKILIST, 0);
    EXPECT_EQ(s.month.CalendarMonth.DayMark[0].get(), "休日");
    EXPECT_NE(program.Window(), nullptr);
}

}  // namespace
}  // namespace timesheettest
