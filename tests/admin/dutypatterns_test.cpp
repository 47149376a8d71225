// The duty patterns: clock and hours by quarter hours, the segment lines, the checks of 追加, the
// patterns held in memory across the chooser, clear and copy, and the reads and writes of
// Kinmu.tmp.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "admin/roster/DutyPatternFile.h"
#include "admin/roster/DutyPatterns.h"
#include "admin/roster/frmKinmu.h"
#include "admin/roster/frmKinmuCopy.h"
#include "admin/roster/frmSiyou.h"
#include "shared/records/create.h"
#include "shared/records/recordfiles.h"
#include "tests/admin/layout_fixture.h"
#include "tests/support/faults.h"
#include "tests/support/support.h"

namespace {

using admin::frmKinmu;
using records::KinmuRecord;

TEST(DutyPatternTimes, ClockAndHoursByQuarterHours) {
    struct Case { int clock, hours; };
    // Minutes go up to the next quarter hour before they become hundredths of an hour: 850 (8:50)
    // is taken as 9:00 and gives 900, 1 gives 25, 1759 gives 1800, and a clock of 60 is read as
    // sixty minutes, giving 100.
    for (const Case& c : std::initializer_list<Case>{{815, 825}, {845, 875}, {850, 900}, {30, 50}, {60, 100},
                                                     {0, 0}, {2400, 2400}, {1, 25}, {1759, 1800}})
        EXPECT_EQ(admin::ClockToHours(c.clock), c.hours) << c.clock;
    // The reverse rounds up the same way: 1 hundredth becomes 0:15 (15), 125 becomes 1:15 (115),
    // and a whole hour such as 100 stays 100.
    for (const Case& c : std::initializer_list<Case>{{845, 875}, {815, 825}, {30, 50}, {115, 125}, {100, 100},
                                                     {0, 0}, {900, 900}, {15, 1}})
        EXPECT_EQ(admin::HoursToClock(c.hours), c.clock) << c.hours;
}

TEST(DutyPatternTimes, SegmentLines) {
    // SegmentLine writes the minutes text as given, while StoredSegmentLine writes a length in
    // hundredths in clock form, so 50 shows as 30 and 100 as 100, that is 1:00.
    EXPECT_EQ(admin::SegmentLine(815, 845, "30"), " 08:15  -  08:45        30");
    EXPECT_EQ(admin::StoredSegmentLine(2330, 2400, 50), " 23:30  -  24:00        30");
    EXPECT_EQ(admin::StoredSegmentLine(800, 900, 100), " 08:00  -  09:00        100");
    // Parsing reads an end of 00:00 as 2400 and turns the length into hundredths as ClockToHours
    // does, so 20 minutes go up to 30 and are kept as 50.
    const auto s = admin::SegmentOfLine(" 23:30  -  00:00        20");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->start, 2330);
    EXPECT_EQ(s->end, 2400);   // midnight
    EXPECT_EQ(s->hours, 50);
}

TEST(DutyPatternTimes, AddChecks) {
    struct Case { int lines; const char* start; const char* end; const char* minutes; const char* title; const char* message; };
    // Each case shows the first check that fails, in this order: a list already holding 100 lines
    // (99 still takes one more), then the start, the end and the minutes. A time is checked for
    // four characters, then digits, then minutes 00 to 59, then the range 0000 to 2359, so 2375
    // fails on its minutes and 2415 on its range.
    const Case cases[] = {
        {0, "0815", "0845", "30", "", ""},
        {99, "0815", "0845", "30", "", ""},
        {100, "0815", "0845", "30", "ＭＡＸエラー", "登録可能数は１００件までです"},
        {0, "815", "0845", "30", "開始区間エラー", "時刻は４桁で入力して下さい"},
        {0, "08a5", "0845", "30", "開始区間エラー", "数値を４桁で入力して下さい"},
        {0, "0860", "0845", "30", "開始区間エラー", "分は00～59の範囲で入力して下さい"},
        {0, "2400", "0845", "30", "開始区間エラー", "0000～2359の範囲で入力して下さい"},
        {0, "0815", "084", "30", "終了区間エラー", "時刻は４桁で入力して下さい"},
        {0, "0815", " 845", "30", "終了区間エラー", "数値を４桁で入力して下さい"},
        {0, "0815", "2375", "30", "終了区間エラー", "分は00～59の範囲で入力して下さい"},
        {0, "0815", "2415", "30", "終了区間エラー", "0000～2359の範囲で入力して下さい"},
        {0, "0815", "0845", "5", "区間勤務工数エラー", "時刻は２桁で入力して下さい"},
        {0, "0815", "0845", "a5", "区間勤務工数エラー", "数値を２桁で入力して下さい"},
        {0, "0900", "0815", "99", "", ""},   // the end is not compared with the start
    };
    for (const Case& c : cases) {
        const admin::SegmentCheck r = admin::CheckSegment(c.lines, c.start, c.end, c.minutes);
        SCOPED_TRACE(std::string(c.start) + "-" + c.end + " " + c.minutes);
        EXPECT_FALSE(r.silent);
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.message, c.message);
    }
    // A start of 9e99, four characters that are not all digits, gives a silent result rather than
    // the message that 08a5 gets.
    EXPECT_TRUE(admin::CheckSegment(0, "9e99", "0845", "30").silent);
}

TEST(DutyPatternTimes, ChooserEntries) {
    KinmuRecord r = records::BlankKinmuRecord(1);
    EXPECT_EQ(admin::PatternEntry(1, r), "   1  平日　振出");
    r.CalenKey.set("夜");
    r.MemoKey.set("");
    EXPECT_EQ(admin::PatternEntry(40, r), "  40  夜　　　　");
}

// Every test starts from forty blank patterns in Kinmu.tmp, written by the constructor.
class DutyPatternTest : public admintest::AdminTest {
protected:
    DutyPatternTest() {
        for (int n = 1; n <= 40; ++n) writePattern(n, records::BlankKinmuRecord(n));
    }
    void writePattern(int n, const KinmuRecord& r) { server.write(n, r); }
    KinmuRecord readPattern(int n) const { return server.read<KinmuRecord>(n); }
    std::string bytes() const { return testsupport::ReadNativeFile(dir.nativePath("Kinmu.tmp")); }
    // The dialog is kept in dlg, so a test can still reach it after open() ran inside a fault's
    // scope.
    frmKinmu& open() {
        dlg = std::make_unique<frmKinmu>(session);
        dlg->Show();
        return *dlg;
    }
    void addSegment(frmKinmu& d, const char* start, const char* end, const char* minutes) {
        ui.setText(d.txtKin[0], start);
        ui.setText(d.txtKin[1], end);
        ui.setText(d.txtKin[2], minutes);
        ui.click(d.cmdAdd);
    }
    std::unique_ptr<frmKinmu> dlg;
};

TEST_F(DutyPatternTest, OpensOnPatternOneWithItsFixedKeys) {
    KinmuRecord p = records::BlankKinmuRecord(1);
    p.WorkStart = 815;
    p.WorkEnd = 1700;
    p.WorkHours = 775;
    p.SegStart[1] = 815;
    p.SegEnd[1] = 1200;
    p.SegHours[1] = 375;
    p.SegStart[2] = 1300;
    p.SegEnd[2] = 1700;
    p.SegHours[2] = 400;
    writePattern(1, p);
    frmKinmu& d = open();
    EXPECT_EQ(d.lstNo.ListCount(), 40);
    EXPECT_EQ(d.lstNo.ListIndex(), 0);
    // Pattern 1's calendar key shows as 平日 in a disabled box, while choosing pattern 5 below
    // enables the box.
    EXPECT_EQ(d.txtUse1[0].Text(), "平日");
    EXPECT_FALSE(d.txtUse1[0].Enabled());
    EXPECT_EQ(d.TEIST.Text(), "0815");
    EXPECT_EQ(d.TEIJI.Text(), "7.75");
    EXPECT_EQ(d.HANKU[0].Text(), "0.00");
    ASSERT_EQ(d.lstKin.ListCount(), 2);
    // Stored hundredths come back as clock digits: 375 is 3.75 hours, shown as 345 for 3:45.
    EXPECT_EQ(d.lstKin.List(0), " 08:15  -  12:00        345");
    EXPECT_EQ(d.lstKin.List(1), " 13:00  -  17:00        400");
    EXPECT_TRUE(d.cmdExcel.Enabled());
    ui.choose(d.lstNo, 4);
    EXPECT_TRUE(d.txtUse1[0].Enabled());
}

TEST_F(DutyPatternTest, AddedSegmentsAreStoredInQuarterHours) {
    frmKinmu& d = open();
    ui.choose(d.lstNo, 2);   // pattern 3
    addSegment(d, "0815", "0845", "30");
    EXPECT_EQ(d.lstKin.List(0), " 08:15  -  08:45        30");
    // After an add, the start box takes the end just added and the end box shows 0915.
    EXPECT_EQ(d.txtKin[0].Text(), "0845");
    EXPECT_EQ(d.txtKin[1].Text(), "0915");
    // With chkAdd[1] clicked, the next add still moves the start box on but leaves the end box at
    // 0915.
    ui.click(d.chkAdd[1]);
    addSegment(d, "0845", "0850", "20");
    EXPECT_EQ(d.txtKin[0].Text(), "0850");
    EXPECT_EQ(d.txtKin[1].Text(), "0915");
    // An end of 0000 is stored as 2400, and 60 minutes as 100.
    addSegment(d, "2330", "0000", "60");
    EXPECT_EQ(d.lstKin.ListIndex(), 2);
    // Hours are typed as a decimal and stored in hundredths: 7.75 becomes 775.
    ui.setText(d.TEIJI, "7.75");
    ui.setText(d.txtUse1[0], "夜勤");
    ui.click(d.cmdSave);

    const KinmuRecord r = readPattern(3);
    EXPECT_EQ(r.CalenKey.get(), "夜勤");
    EXPECT_EQ(r.WorkHours, 775);
    EXPECT_EQ(r.SegStart[1], 815);
    EXPECT_EQ(r.SegEnd[1], 845);
    EXPECT_EQ(r.SegHours[1], 50);
    EXPECT_EQ(r.SegHours[2], 50);    // 20 minutes count as a half hour
    EXPECT_EQ(r.SegStart[3], 2330);
    EXPECT_EQ(r.SegEnd[3], 2400);    // midnight
    EXPECT_EQ(r.SegHours[3], 100);
    EXPECT_EQ(r.SegStart[4], 0);
    EXPECT_TRUE(ui.boxes().empty());
    // Shown again: the stored lengths in minutes, midnight as 24:00.
    ui.choose(d.lstNo, 3);
    ui.choose(d.lstNo, 2);
    EXPECT_EQ(d.lstKin.List(1), " 08:45  -  08:50        30");
    EXPECT_EQ(d.lstKin.List(2), " 23:30  -  24:00        100");
}

TEST_F(DutyPatternTest, TheHundredFirstSegmentAndABadStartAreRefused) {
    frmKinmu& d = open();
    ui.choose(d.lstNo, 5);
    // A hundred lines go straight into the list, past the checks, to reach the limit.
    for (int i = 0; i < 100; ++i) d.lstKin.AddItem(admin::SegmentLine(i, i + 1, "01"));
    ui.answer("登録可能数は１００件までです", ui::vbOK);
    addSegment(d, "0815", "0845", "30");
    // Once emptied, the list is below the limit, so the next add fails on its start instead.
    d.lstKin.Clear();
    ui.answer("分は00～59の範囲で入力して下さい", ui::vbOK);
    addSegment(d, "0860", "0900", "30");
    EXPECT_EQ(d.lstKin.ListCount(), 0);
    EXPECT_EQ(ui.boxes()[1].title, "開始区間エラー");
}

TEST_F(DutyPatternTest, EditsStayInMemoryAcrossPatternsUntilCancel) {
    frmKinmu& d = open();
    ui.choose(d.lstNo, 2);
    ui.setText(d.TEIST, "0900");
    addSegment(d, "0900", "0930", "30");
    // Pattern 4 shows its own 0000, and on the way back pattern 3 still has 0900 and its segment,
    // though nothing was saved.
    ui.choose(d.lstNo, 3);
    EXPECT_EQ(d.TEIST.Text(), "0000");
    ui.choose(d.lstNo, 2);
    EXPECT_EQ(d.TEIST.Text(), "0900");
    EXPECT_EQ(d.lstKin.ListCount(), 1);
    EXPECT_EQ(d.Pattern(3).WorkStart, 900);

    // 取消 drops every edit held in memory and returns the chooser to pattern 1.
    ui.click(d.cmdCancel);
    EXPECT_EQ(d.lstNo.ListIndex(), 0);
    EXPECT_EQ(d.Pattern(3).WorkStart, 0);
    ui.choose(d.lstNo, 2);
    EXPECT_EQ(d.lstKin.ListCount(), 0);
}

TEST_F(DutyPatternTest, ABaseValueBeyondSixteenBitsIsRefused) {
    frmKinmu& d = open();
    // The file before any edit, to show that 保存 writes nothing while the value is refused.
    const std::string before = bytes();
    ui.choose(d.lstNo, 2);
    ui.setText(d.TEIJI, "999");   // 99900 hundredths
    ui.answer("勤務工数の値が大きすぎます", ui::vbOK);
    // Leaving the pattern checks the value, and 99900 does not fit a signed 16-bit field, so the
    // message comes; 保存 later gives the same message.
    ui.choose(d.lstNo, 3);
    EXPECT_EQ(d.lstNo.ListIndex(), 2);   // the pattern stays, with its edits
    EXPECT_EQ(d.TEIJI.Text(), "999");
    ui.answer("勤務工数の値が大きすぎます", ui::vbOK);
    ui.click(d.cmdSave);
    EXPECT_EQ(bytes(), before);
}

TEST_F(DutyPatternTest, ClearRestoresTheFixedKeysAndCopyKeepsThem) {
    KinmuRecord five = records::BlankKinmuRecord(5);
    five.CalenKey.set("夜勤");
    five.MemoKey.set("夜");
    five.WorkStart = 2200;
    five.SegStart[1] = 2200;
    five.SegEnd[1] = 2400;
    five.SegHours[1] = 200;
    writePattern(5, five);
    KinmuRecord workday = records::BlankKinmuRecord(21);
    workday.CalenKey.set("平日");
    workday.MemoKey.set("振出");
    writePattern(21, workday);
    frmKinmu& d = open();

    // Copy pattern 5 over pattern 21: all but the fixed calendar key.
    ui.choose(d.lstNo, 20);
    // This runs when the copy chooser is shown modally: it lists all forty patterns from the
    // first, and pattern 5 is picked as the source.
    ui.onModal<admin::frmKinmuCopy>([&](admin::frmKinmuCopy& c) {
        EXPECT_EQ(c.List1.ListCount(), 40);
        EXPECT_EQ(c.List1.ListIndex(), 0);
        ui.choose(c.List1, 4);
        ui.click(c.cmdCopy);
    });
    ui.click(d.cmdCopy);
    // Pattern 21 keeps its fixed 平日 but takes pattern 5's memo key, segments and start, and its
    // chooser entry is rebuilt.
    EXPECT_EQ(d.Pattern(21).CalenKey.get(), "平日");
    EXPECT_EQ(d.Pattern(21).MemoKey.get(), "夜");
    EXPECT_EQ(d.Pattern(21).SegEnd[1], 2400);
    EXPECT_EQ(d.TEIST.Text(), "2200");
    EXPECT_EQ(d.lstNo.List(20), "  21  平日　夜　");

    ui.answer("選択中の項目をクリアしますが、よろしいですか？", ui::vbYes);
    // Clearing pattern 21 restores its fixed keys 平日 and 振出 and removes its segments.
    ui.click(d.cmdDDel);
    EXPECT_EQ(d.Pattern(21).CalenKey.get(), "平日");
    EXPECT_EQ(d.Pattern(21).MemoKey.get(), "振出");
    EXPECT_EQ(d.Pattern(21).SegEnd[1], 0);
    EXPECT_EQ(d.lstKin.ListCount(), 0);

    ui.choose(d.lstNo, 4);
    ui.answer("選択中の項目をクリアしますが、よろしいですか？", ui::vbYes);
    // Pattern 5 has no fixed keys, so clearing it leaves four blank bytes in its calendar key.
    ui.click(d.cmdDDel);
    EXPECT_EQ(d.Pattern(5).CalenKey.raw(), "    ");
    EXPECT_EQ(d.Pattern(5).WorkStart, 0);
    EXPECT_EQ(readPattern(5), five);   // nothing written before 保存
}

TEST_F(DutyPatternTest, AFailedReadRefusesSaveUntilACompleteRead) {
    const std::string before = bytes();
    {
        testsupport::IoFault bad(testsupport::Io::Read, testsupport::AfterCalls{3}, EIO);
        ui.answer("読み込みに失敗しました", ui::vbOK);
        open();
    }
    frmKinmu& d = *dlg;
    EXPECT_EQ(d.Pattern(2).CalenKey.get(), "休日");
    EXPECT_EQ(d.Pattern(4).CalenKey.raw(), "    ");   // not read: blank
    // A partial read leaves 保存 disabled and the file untouched.
    EXPECT_FALSE(d.cmdSave.Enabled());
    EXPECT_EQ(bytes(), before);
    // 取消 reads again, and with the fault gone the read completes and 保存 is enabled again.
    ui.click(d.cmdCancel);
    EXPECT_TRUE(d.cmdSave.Enabled());
}

TEST_F(DutyPatternTest, AFailedSaveShowsTheSharedMessage) {
    frmKinmu& d = open();
    ui.setText(d.TEIST, "0830");
    // Writes fail after two calls, and 保存 must show the shared write message that carries the
    // number 61.
    testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterCalls{2});
    ui.answer("書き込み失敗しました。（61）", ui::vbOK);
    ui.click(d.cmdSave);
}

TEST_F(DutyPatternTest, PatternsAreReadWithTheirKeysPaddedAndAMissingFileAsAFreshStores) {
    KinmuRecord night = records::BlankKinmuRecord(7);
    night.CalenKey.setRaw(std::string("\x96\xE9\0\0", 4));   // 夜 cut by a NUL
    night.MemoKey.setRaw(std::string("\0\0\0\0", 4));
    night.WorkStart = 2200;
    writePattern(7, night);
    const admin::PatternRead read = admin::ReadDutyPatterns(dir.win());
    EXPECT_FALSE(read.error);
    // A key cut by a NUL is kept up to the NUL and padded with spaces to its four bytes; a key of
    // NULs only becomes four spaces.
    EXPECT_EQ(read.patterns[6].CalenKey.raw(), "\x96\xE9  ");
    EXPECT_EQ(read.patterns[6].MemoKey.raw(), "    ");
    EXPECT_EQ(read.patterns[6].WorkStart, 2200);
    EXPECT_EQ(read.patterns[0], records::BlankKinmuRecord(1));

    // Without the file, the read gives forty blank patterns and no error, and it creates no file.
    std::filesystem::remove(dir.nativePath("Kinmu.tmp"));
    const admin::PatternRead fresh = admin::ReadDutyPatterns(dir.win());
    EXPECT_FALSE(fresh.error);
    for (int n = 1; n <= admin::DutyPatternCount; ++n)
        EXPECT_EQ(fresh.patterns[static_cast<std::size_t>(n - 1)], records::BlankKinmuRecord(n)) << n;
    EXPECT_FALSE(dir.exists("Kinmu.tmp"));
}

TEST_F(DutyPatternTest, AFailedReadEndsTheReadingAndSaysWhy) {
    // With read calls failing after three, ReadDutyPatterns stops there, reports error 57, keeps
    // the patterns read before and leaves the rest blank.
    testsupport::IoFault bad(testsupport::Io::Read, testsupport::AfterCalls{3}, EIO);
    const admin::PatternRead read = admin::ReadDutyPatterns(dir.win());
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->number(), 57);
    EXPECT_EQ(read.patterns[1].CalenKey.get(), "休日");
    EXPECT_EQ(read.patterns[3].CalenKey.raw(), "    ");   // not read: blank
    EXPECT_EQ(read.patterns[39].WorkHours, 0);
}

TEST_F(DutyPatternTest, TheFortyPatternsAreWrittenAsRecordsOneToForty) {
    // Each pattern gets a WorkStart of 800 + n, so the record it lands in can be told apart.
    admin::PatternList patterns{};
    for (int n = 1; n <= admin::DutyPatternCount; ++n) {
        patterns[static_cast<std::size_t>(n - 1)] = records::BlankKinmuRecord(n);
        patterns[static_cast<std::size_t>(n - 1)].WorkStart = static_cast<std::int16_t>(800 + n);
    }
    EXPECT_TRUE(admin::WriteDutyPatterns(dir.win(), patterns).written());
    EXPECT_EQ(dir.size("Kinmu.tmp"), 40u * KinmuRecord::Length);
    for (int n = 1; n <= admin::DutyPatternCount; ++n) EXPECT_EQ(readPattern(n).WorkStart, 800 + n) << n;

    // With writes failing after two calls, even an all-default list is not written, and the error
    // number is 61.
    testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterCalls{2}, ENOSPC);
    const admin::PatternWrite failed = admin::WriteDutyPatterns(dir.win(), {});
    ASSERT_FALSE(failed.written());
    EXPECT_EQ(failed.error->number(), 61);
}

TEST_F(DutyPatternTest, RosterUsersOpenFromThePatterns) {
    frmKinmu& d = open();
    ui.onModal<admin::frmSiyou>([&](admin::frmSiyou& s) { ui.click(s.cmdEnd); });
    ui.click(d.cmdSiyou);
    EXPECT_EQ(ui.modalsShown(), std::vector<std::string>{"frmSiyou"});
}

}  // namespace
