/*
 * Tests SaveTimesheet against a test server folder. The tests check what it writes to the monthly
 * record, the work-item file and the yearly record, the questions whose refusal writes nothing,
 * the 24-hour stop, and each failed write with the outcome and message it returns. Write failures
 * counted by call show the order: the month first, then the work items, then the yearly entry.
 * Every request is for seat 7 and shown month 5; area 0 uses Timki.tmp and any other area
 * Timgu.tmp.
 */
#include <gtest/gtest.h>

#include "platform/base/error.h"
#include "tests/support/faults.h"
#include "tests/support/server_folder.h"
#include "tests/timesheet/hours_fixture.h"
#include "timesheet/SaveMonth.h"

using timesheet::testing::SampleMonth;

namespace {

// person is a reference into the sample month's model, so tests set its areas directly before
// saving.
struct SaveFixture {
    testsupport::ServerFolder server;
    SampleMonth m;
    records::TukiRecord& person = m.model.PersonMonth;
    timesheet::MonthFigures totals;
    // Counts calls to storeItemRows, so a test can see whether the save got as far as calling it.
    int storedRows = 0;

    SaveFixture() {
        m.dayCount = 30;
        m.model.ShownMonth = 5;
    }

    // Sets the model's area before building the request, so one argument picks both the area and
    // the item file.
    timesheet::SaveRequest request(int area = 0) {
        m.model.Area = static_cast<std::int16_t>(area);
        timesheet::SaveRequest r;
        r.tukiPath = server.data.win("Tuki.tmp");
        r.nendataPath = server.data.win("Nendata.tmp");
        std::string items = server.data.win(area != 0 ? "Timgu.tmp" : "Timki.tmp");
        r.itemPath = items;
        // The item file is opened through this callback, so a test can swap in one that throws.
        r.openItemFile = [items] { return records::RecordFileOf<records::TimRecord>(items); };
        r.seat = 7;
        // These reach BaseTime as digits only, so "8:30" is stored as "830".
        r.baseBoxes = {"8:30", "1700"};
        r.month = &m.model;
        r.totals = &totals;
        r.year = {"山田", "G1", testsupport::At(2026, 5, 20)};
        // The callback captures the fixture, so the request must not outlive it.
        r.storeItemRows = [this] { ++storedRows; };
        // The questions go to the message boxes, as the window asks them.
        r.ask = [](const core::MessageBoxRequest& q) { return core::MsgBox(q) == core::vbYes; };
        return r;
    }
};

}  // namespace

TEST(SaveTimesheet, WritesTheMonthTheWorkItemsAndTheYearlyEntry) {
    SaveFixture f;
    f.person.OddArea.PlanStart[4] = 830, f.person.OddArea.PlanEnd[4] = 1700;
    f.person.OddArea.ActualStart[5] = 900;
    f.person.EvenArea.Month = 4;
    f.m.book(10, 4, 775);
    f.m.items.ItemName[10].set("設計"), f.m.items.ItemCode[10].set("52");
    f.totals.PlanRegular = 155;
    // ShownMonth 5 becomes the odd area's month, while the even area keeps the 4 set above.
    const timesheet::SaveResult result = timesheet::SaveTimesheet(f.request());
    EXPECT_EQ(result.outcome, timesheet::SaveOutcome::Saved);
    EXPECT_FALSE(result.message);
    // storeItemRows runs once per successful save.
    EXPECT_EQ(f.storedRows, 1);

    auto saved = f.server.read<records::TukiRecord>(7);
    EXPECT_EQ(saved.BaseTime[0].get(), "830");
    EXPECT_EQ(saved.BaseTime[1].get(), "1700");
    EXPECT_EQ(saved.OddArea.Month, 5);
    EXPECT_EQ(saved.OddArea.PlanText[4].get(), "05 08:30-17:00");
    EXPECT_EQ(saved.OddArea.ActualText[5].get(), "06 09:00-");
    EXPECT_EQ(saved.EvenArea.Month, 4);
    // The item record is stored at the same seat as the month.
    EXPECT_EQ(f.server.read<records::TimRecord>(records::TimkiFile, 7), f.m.items);
    EXPECT_FALSE(f.server.data.exists("Timgu.tmp"));
    // The yearly entry is indexed by the shown month and takes the totals' planned regular hours.
    EXPECT_FLOAT_EQ(f.server.read<records::NendataRecord>(7).MonthEntry[5].PlanRegular, 155);
}

// Pass 0 refuses the mismatch question, while pass 1 accepts it and refuses the missing-code
// question that follows.
TEST(SaveTimesheet, AnAnswerOtherThanYesWritesNothing) {
    for (int question = 0; question < 2; ++question) {
        SaveFixture f;
        testsupport::ScriptedBoxes boxes;
        f.m.actual(2, 830, 1930);                                   // computed 9.75
        // 9.75 computed against 8.00 booked raises the mismatch question first.
        f.m.figures.DayItemRegular[2] = 775, f.m.figures.DayItemOvertime[2] = 25;   // booked 8.00
        f.m.items.ItemName[3].set("会議");                           // no code
        if (question == 0) {
            // The prompt is the mismatch list set between a fixed header and the closing question.
            boxes.answer("下記日付けの設定に不一致があります。\r\n日  計算工数  設定工数\r\n"
                         " 3　　 09.75　      08.00\r\n\r\n\r\nこのまま保存しますか？", core::vbNo);
        } else {
            boxes.answer("不一致", core::vbYes);
            boxes.answer("作業コードが入っていない個所があります。", core::vbNo);
        }
        // Snapshots taken before and after show that a refusal leaves every file byte for byte as
        // it was.
        auto before = f.server.snapshot();
        EXPECT_EQ(timesheet::SaveTimesheet(f.request()).outcome, timesheet::SaveOutcome::Declined);
        EXPECT_TRUE(testsupport::SameBytes(before, f.server.snapshot()));
        // Both questions share this title and style, with No as the default button.
        EXPECT_EQ(boxes.shown().back().title, "保存確認");
        EXPECT_EQ(boxes.shown().back().style, core::vbYesNo | core::vbExclamation | core::vbDefaultButton2);
    }
}

// The save shows nothing itself: the warning is the message it returns for the window to show.
TEST(SaveTimesheet, ADayAboveTwentyFourHoursStopsAfterTheMonthlyRecord) {
    SaveFixture f;
    testsupport::ScriptedBoxes boxes;
    // Item 10 at 24.01 on index 8 is reported as day 9.
    f.m.book(10, 8, 2401);
    const timesheet::SaveResult saved = timesheet::SaveTimesheet(f.request());
    EXPECT_EQ(saved.outcome, timesheet::SaveOutcome::LimitStopped);
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_TRUE(saved.message);
    EXPECT_EQ(saved.message->prompt, "警告　保存を中止します。\r\n\r\n9日の設定内容を修正して下さい。\r\n２４時間以上設定してます。");
    EXPECT_EQ(saved.message->title, "警告　データ不正");
    EXPECT_EQ(saved.message->style, core::vbOKOnly | core::vbCritical);
    // The monthly record is already written when the check stops the save; the items and the
    // yearly entry are not.
    EXPECT_TRUE(f.server.data.exists("Tuki.tmp"));
    EXPECT_FALSE(f.server.data.exists("Timki.tmp"));
    EXPECT_FALSE(f.server.data.exists("Nendata.tmp"));
}

// A failed write is returned with the shared write-failure message; the save shows nothing itself.
TEST(SaveTimesheet, FailedWritesReportTheirOutcome) {
    {
        SaveFixture f;
        testsupport::ScriptedBoxes boxes;
        // AfterCalls{0} makes the first write, the monthly record, fail.
        testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterCalls{0});
        const timesheet::SaveResult saved = timesheet::SaveTimesheet(f.request());
        EXPECT_EQ(saved.outcome, timesheet::SaveOutcome::MonthFailed);
        ASSERT_TRUE(saved.message);
        EXPECT_NE(saved.message->prompt.find("書き込み失敗しました。"), std::string::npos);
        EXPECT_TRUE(boxes.shown().empty());
        // The month write failing means storeItemRows is never called.
        EXPECT_EQ(f.storedRows, 0);
    }
    {
        SaveFixture f;
        testsupport::ScriptedBoxes boxes;
        // With area 1 the second write is Timgu.tmp, and the message carries (61).
        testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterCalls{1});   // the work items fail
        const timesheet::SaveResult saved = timesheet::SaveTimesheet(f.request(1));
        EXPECT_EQ(saved.outcome, timesheet::SaveOutcome::ItemsFailed);
        ASSERT_TRUE(saved.message);
        EXPECT_NE(saved.message->prompt.find("書き込み失敗しました。（61）"), std::string::npos);
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_FALSE(f.server.data.exists("Nendata.tmp"));
    }
    {
        // A work-item write that fails other than by an I/O error is a failed write all the same.
        SaveFixture f;
        testsupport::ScriptedBoxes boxes;
        timesheet::SaveRequest r = f.request();
        // A throw from opening the item file also gives ItemsFailed, with (57) in the message
        // instead of (61).
        r.openItemFile = []() -> records::RecordFileOf<records::TimRecord> { throw ombrel::Error("no work items"); };
        const timesheet::SaveResult saved = timesheet::SaveTimesheet(r);
        EXPECT_EQ(saved.outcome, timesheet::SaveOutcome::ItemsFailed);
        ASSERT_TRUE(saved.message);
        EXPECT_NE(saved.message->prompt.find("書き込み失敗しました。（57）"), std::string::npos);
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_FALSE(f.server.data.exists("Nendata.tmp"));
    }
    {
        // The yearly entry fails: the month and its work items stay saved, and the message comes.
        SaveFixture f;
        testsupport::ScriptedBoxes boxes;
        // The third write, the yearly entry, fails, yet the outcome stays Saved and only the
        // message reports it.
        testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterCalls{2});
        const timesheet::SaveResult saved = timesheet::SaveTimesheet(f.request());
        EXPECT_EQ(saved.outcome, timesheet::SaveOutcome::Saved);
        ASSERT_TRUE(saved.message);
        EXPECT_NE(saved.message->prompt.find("書き込み失敗しました。（61）"), std::string::npos);
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_TRUE(f.server.data.exists("Timki.tmp"));
    }
}

TEST(SaveTimesheet, OfflineNeverWritesTheYearlyEntryAndNoMonthStoresZero) {
    SaveFixture f;
    auto r = f.request(1);
    r.offline = true;
    // A shown month of -1 is stored as month 0 in area 1's record, the even area.
    f.m.model.ShownMonth = -1;
    EXPECT_EQ(timesheet::SaveTimesheet(r).outcome, timesheet::SaveOutcome::Saved);
    EXPECT_EQ(f.server.read<records::TukiRecord>(7).EvenArea.Month, 0);
    EXPECT_TRUE(f.server.data.exists("Timgu.tmp"));
    // An offline save skips the yearly record.
    EXPECT_FALSE(f.server.data.exists("Nendata.tmp"));
}
