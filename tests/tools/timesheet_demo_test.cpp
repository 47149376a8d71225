// The demo office's timesheet: the days the demo fills in for its first person book the hours
// that the timesheet itself computes from their times and duty patterns, so that the person's
// first 設定 saves the month without a question about them.
#include <gtest/gtest.h>

#include "platform/ui/testing.h"
#include "shared/records/alldata.h"
#include "shared/records/roster.h"
#include "shared/records/zaseki.h"
#include "tests/support/server_folder.h"
#include "tests/support/support.h"
#include "timesheet/TimesheetProgram.h"
#include "tools/demo/timesheet_demo.h"

namespace {

// An office as the administrator program creates it, with one person at seat 1, and the demo's
// timesheet data made on `today`.
class DemoTimesheet : public ::testing::Test {
protected:
    void make(double today) {
        clock.Set(today);
        records::AlldataRecord settings;
        settings.SeatCount = 1;
        settings.RosterStartDay = 21;
        server.write(1, settings);
        records::ZasekiRecord seat;
        seat.SeatNo = 1;
        seat.Name.set("山田 太郎");
        server.write(1, seat);
        for (int n = 1; n <= 40; ++n) server.write(n, records::KinmuRecord{});
        for (int m = 1; m <= 12; ++m) server.write(m, records::CalenRecord{});
        server.write(1, records::TukiRecord{});
        for (std::string_view file : {records::TimkiFile, records::TimguFile}) server.write(file, 1, records::TimRecord{});
        server.client.put("Path.ini", testsupport::CrLfLines({server.data.win("Zaseki.tmp")}));
        server.client.put("個人情報.ini", testsupport::CrLfLines({"[LEFT  ]1200", "[TOP   ]900"}));
        server.setup.put("勤務表.exe", "the timesheet");
        ASSERT_TRUE(demo::MakeTimesheetDemo(server.root().native(), server.setup.nativePath("勤務表.exe"), today));
    }

    testsupport::ServerFolder server;
    testsupport::TestClock clock;
    ui::test::Session ui;
};

TEST_F(DemoTimesheet, TheFilledDaysBookWhatTheirTimesGive) {
    // 12 May 2026: roster month 5 runs from 21 April, its days up to yesterday are filled.
    make(testsupport::At(2026, 5, 12, 10));
    const records::TukiArea& days = server.read<records::TukiRecord>(1).OddArea;
    ASSERT_EQ(days.Month, 5);
    // Worked days of every kind the demo writes: on time and late, home at once and after
    // overtime, on days with and without overtime, and a day of leave.
    int worked = 0, late = 0, leave = 0;
    for (std::size_t d = 0; d < 21; ++d) {
        if (days.ActualStart[d] != 0) ++worked;
        if (days.ActualStart[d] > days.PlanStart[d]) ++late;
        if (days.DayMemo[d].get() == "休暇") ++leave;
    }
    EXPECT_GE(worked, 10);
    EXPECT_GE(late, 2);
    EXPECT_GE(leave, 1);

    timesheet::TimesheetSession session(server.client.win(), "/IDX=1");
    timesheet::TimesheetProgram program(session);
    ui.run([&] { program.Start(); });
    timesheet::FZTIME* w = program.Window();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(session.month.ShownMonth, 5);
    // No question: a box nobody answered fails the test.
    ui.click(w->OKBTN);
    EXPECT_EQ(w->State.Changed, 0);
}

}  // namespace
