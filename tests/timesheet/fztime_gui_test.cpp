// The timesheet window as a real window under an X server, showing a person's month, with its
// picture saved for a person to look at (build/tests/screenshots). Without an X server the test
// is skipped with the reason.
#include <gtest/gtest.h>

#include "platform/ui/wx/testing.h"
#include "tests/support/server_folder.h"
#include "tests/support/support.h"
#include "timesheet/TimesheetProgram.h"

namespace {

namespace wxt = ui::wx::testing;

TEST(FZTIMEOnScreen, ShowsThePersonsMonth) {
    wxt::Session gui{30000};
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    testsupport::TestClock clock(testsupport::At(2026, 5, 12, 10));
    testsupport::ServerFolder server;
    records::AlldataRecord settings;
    settings.SeatCount = 3;
    settings.RosterStartDay = 21;
    settings.RosterType[2] = 1;
    settings.RosterTypeName[1].set("本社勤務");
    settings.WorkItemName[10].set("システム設計");
    settings.WorkItemCode[10].set("52");
    server.write(1, settings);
    records::ZasekiRecord seat;
    seat.SeatNo = 2;
    seat.Name.set("山田 太郎");
    server.write(2, seat);
    for (int n = 1; n <= 40; ++n) server.write(n, records::KinmuRecord{});
    records::CalenRecord may;
    for (int d : {4, 5, 11, 12, 18, 19, 25, 26}) may.DayMark[static_cast<std::size_t>(d)].set("休日");
    may.DayMark[22].set("残無");
    may.PlanEnd[22] = 1730;
    for (int m = 1; m <= 12; ++m) server.write(m, m == 5 ? may : records::CalenRecord{});
    records::TukiRecord t;
    t.OddArea.Month = 5;
    t.BaseTime[0].set("0830");
    t.BaseTime[1].set("1730");
    for (int d = 13; d <= 22; ++d) {
        if (may.DayMark[static_cast<std::size_t>(d)].get() == "休日") continue;
        t.OddArea.PlanStart[static_cast<std::size_t>(d)] = 830;
        t.OddArea.PlanEnd[static_cast<std::size_t>(d)] = 1730;
        t.OddArea.ActualStart[static_cast<std::size_t>(d)] = d == 21 ? 845 : 825;
        t.OddArea.ActualEnd[static_cast<std::size_t>(d)] = d == 22 ? 1900 : 1800;
    }
    t.OddArea.DayMemo[20].set("ＡＭ");
    server.write(2, t);
    records::TimRecord items;
    items.ItemHours[10][21] = 750;
    server.write(records::TimkiFile, 2, items);
    server.client.put("個人情報.ini", testsupport::CrLfLines({"[LEFT  ]300", "[TOP   ]300"}));
    server.client.put("Path.ini", testsupport::CrLfLines({server.data.win("Zaseki.tmp")}));

    timesheet::TimesheetSession session(server.client.win(), "/IDX=2");
    timesheet::TimesheetProgram program(session);
    program.Start();
    timesheet::FZTIME* w = program.Window();
    ASSERT_NE(w, nullptr);
    wxt::RunEventsFor(500);
    EXPECT_TRUE(wxt::NativeShown(*w));
    EXPECT_EQ(w->JKdat[1].Text(), "0845");
    std::string why;
    EXPECT_TRUE(wxt::SaveScreenshot(*w, testsupport::ShotPath("FZTIME.png"), &why)) << why;
    ui::Unload(*w);
}

}  // namespace
