/*
 * Tests the month loader's read functions against a server folder on disk, with read faults
 * injected by call count or by record size. A failed read returns Failed and leaves its output as
 * it was. The person's month and its work items must come from one save. A missing item file reads
 * empty without being created. No calendar is read when the shown month is 0, −1 or 13.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/faults.h"
#include "tests/timesheet/timesheet_fixture.h"
#include "timesheet/MonthLoader.h"

using timesheet::ReadOutcome;

namespace {

struct Loader : timesheettest::TimesheetOffice {
    timesheet::TimesheetSession s = session();
    timesheet::MonthModel m;

    void SetUp() override {
        s.ServerFolder = serverFolder();
        s.Settings = settings;
        s.CurrentSeat = 2;
        // The local calendar the start-up copies beside the program.
        records::RecordFileOf<records::CalenRecord> calendar(server.client.win("calen.tmp"));
        // Writes twelve blank local calendar records, one per month, to calen.tmp in the client
        // folder.
        for (int month = 1; month <= 12; ++month) calendar.write(month, records::CalenRecord{});
        calendar.close();
        m.ShownMonth = 5;
        // What the window showed before: a read that fails must leave it.
        m.PersonMonth.BaseTime[0].set("0900");
        m.ItemMonth.ItemName[0].set("前の作業");
        m.SeatRecord.Name.set("前の人");
        m.CalendarMonth.DayMark[3].set("休日");
    }
};

}  // namespace

TEST_F(Loader, AFailedReadLeavesWhatItWasToFill) {
    server.write(records::TimkiFile, 2, records::TimRecord{});
    const timesheet::MonthModel before = m;
    struct Case {
        const char* read;
        std::function<ReadOutcome()> run;
    };
    // The list starts with one marker entry that a failed read must keep.
    std::vector<timesheet::NameEntry> list = {{"前の一覧", 9, ""}};
    const Case cases[] = {
        {"person list", [&] { return timesheet::ReadPersonList(s, list); }},
        {"month", [&] { return timesheet::ReadPersonMonthAndItems(s, 0, m); }},
        {"seat", [&] { return timesheet::ReadSeat(s, 4, m.SeatRecord); }},
        {"calendar", [&] { return timesheet::ReadCalendarMonth(s, m); }},
    };
    for (const Case& c : cases) {
        // The fault fails every read from the first call with EIO, and is scoped to one case.
        testsupport::IoFault unreadable(testsupport::Io::Read, testsupport::AfterCalls{0}, EIO);
        EXPECT_EQ(c.run(), ReadOutcome::Failed) << c.read;
    }
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "前の一覧");
    EXPECT_EQ(m.PersonMonth, before.PersonMonth);
    EXPECT_EQ(m.ItemMonth, before.ItemMonth);
    EXPECT_EQ(m.SeatRecord.Name.get(), "前の人");
    EXPECT_EQ(m.CalendarMonth, before.CalendarMonth);

    // Read again without the fault, each fills its part.
    EXPECT_EQ(timesheet::ReadPersonList(s, list), ReadOutcome::Read);
    EXPECT_EQ(list.size(), 3u);   // 999 and no name are not listed
    EXPECT_EQ(timesheet::ReadSeat(s, 4, m.SeatRecord), ReadOutcome::Read);
    EXPECT_EQ(m.SeatRecord.Name.get(), "佐藤");
    EXPECT_EQ(timesheet::ReadCalendarMonth(s, m), ReadOutcome::Read);
    EXPECT_EQ(m.CalendarMonth, records::CalenRecord{});
}

TEST_F(Loader, AWorkItemFileNeverSavedReadsAsEmptyAndIsNotCreated) {
    records::TukiRecord saved;
    saved.BaseTime[0].set("830");
    server.write(2, saved);
    // Area 1 reads its items from Timgu.tmp. With no such file on disk, the items come back empty.
    EXPECT_EQ(timesheet::ReadPersonMonthAndItems(s, 1, m), ReadOutcome::Read);
    EXPECT_EQ(m.PersonMonth, saved);
    EXPECT_EQ(m.ItemMonth, records::TimRecord{});
    EXPECT_FALSE(server.data.exists("Timgu.tmp"));
}

// Another PC saves the person's month and its work items together while they are read: what is
// taken is one save's pair, never one save's month with the next one's work items.
TEST_F(Loader, AMonthAndItsWorkItemsAreTakenFromOneSave) {
    auto save = [&](std::int16_t n) {
        records::TukiRecord month;
        month.OddArea.Month = 5;
        month.OddArea.PlanStart[21] = n;
        records::TimRecord items;
        items.ItemHours[10][21] = n;
        server.write(2, month);
        server.write(records::TimkiFile, 2, items);
    };
    save(1);
    int monthReads = 0;
    bool saved = false;
    // Save 2 lands right after the month's second read.
    testsupport::OnEachIo saving(testsupport::Io::Read, [&](std::size_t bytes) {
        // Month reads are counted by record size. Save 2 lands once, at the first item read after
        // the second month read.
        if (bytes == records::TukiRecord::Length) ++monthReads;
        if (bytes == records::TimRecord::Length && monthReads == 2 && !saved) {
            saved = true;
            save(2);
        }
        return 0;
    });
    EXPECT_EQ(timesheet::ReadPersonMonthAndItems(s, 0, m), ReadOutcome::Read);
    EXPECT_TRUE(saved);
    // Both values come from save 2, so the pair taken is one save's, not save 1's month with save
    // 2's items.
    EXPECT_EQ(m.PersonMonth.OddArea.PlanStart[21], 2);
    EXPECT_EQ(m.ItemMonth.ItemHours[10][21], 2);
}

TEST_F(Loader, NoMonthShownReadsNoCalendar) {
    // With the calendar file gone, any read of it would fail. Read for months 0, −1 and 13, with
    // the old mark intact, shows no read was attempted.
    std::filesystem::remove(server.client.nativePath("calen.tmp"));
    for (std::int16_t month : {0, -1, 13}) {
        m.ShownMonth = month;
        EXPECT_EQ(timesheet::ReadCalendarMonth(s, m), ReadOutcome::Read) << month;
        EXPECT_EQ(m.CalendarMonth.DayMark[3].get(), "休日");
    }
    m.ShownMonth = 5;
    EXPECT_EQ(timesheet::ReadCalendarMonth(s, m), ReadOutcome::Failed);
}
