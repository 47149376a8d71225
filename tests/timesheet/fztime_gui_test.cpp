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

// Seat 2, 山田 太郎.
void WriteSeat(const testsupport::ServerFolder& server) {
    records::ZasekiRecord seat;
    seat.SeatNo = 2;
    seat.Name.set("山田 太郎");
    server.write(2, seat);
}

// The program folder as the board leaves it: the window's place and the server's seat file.
void WriteClientFolder(const testsupport::ServerFolder& server) {
    // The window's remembered place is read from 個人情報.ini as CRLF lines with bracketed keys, here
    // 300 for both left and top.
    server.client.put("個人情報.ini", testsupport::CrLfLines({"[LEFT  ]300", "[TOP   ]300"}));
    // Path.ini holds, as its one line, the Windows-form path of the seat file in the server's data
    // folder.
    server.client.put("Path.ini", testsupport::CrLfLines({server.data.win("Zaseki.tmp")}));
}

TEST(FZTIMEOnScreen, ShowsThePersonsMonth) {
    wxt::Session gui{30000};
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    // The clock is pinned at 10:00 on 12 May 2026. With start day 21, the roster month is 5 (21
    // April to 20 May), and today is its day 22, stored at index 21.
    testsupport::TestClock clock(testsupport::At(2026, 5, 12, 10));
    testsupport::ServerFolder server;
    records::AlldataRecord settings;
    settings.SeatCount = 3;
    settings.RosterStartDay = 21;
    // Roster type 1 for seat 2 makes the caption lead with the type-1 name set on the next line.
    settings.RosterType[2] = 1;
    settings.RosterTypeName[1].set("本社勤務");
    settings.WorkItemName[10].set("システム設計");
    settings.WorkItemCode[10].set("52");
    server.write(1, settings);
    WriteSeat(server);
    // Forty blank duty-pattern records are written, and the seat's roster type picks twenty of
    // them.
    for (int n = 1; n <= 40; ++n) server.write(n, records::KinmuRecord{});
    records::CalenRecord may;
    for (int d : {4, 5, 11, 12, 18, 19, 25, 26}) may.DayMark[static_cast<std::size_t>(d)].set("休日");
    // Index 22, the day after today, is a 残無 day whose calendar end is 1730. The actual end of
    // 1900 given to it below goes past that.
    may.DayMark[22].set("残無");
    may.PlanEnd[22] = 1730;
    for (int m = 1; m <= 12; ++m) server.write(m, m == 5 ? may : records::CalenRecord{});
    records::TukiRecord t;
    t.OddArea.Month = 5;
    t.BaseTime[0].set("0830");
    t.BaseTime[1].set("1730");
    // Days 13 to 22 get plan 0830–1730, and indexes 18 and 19 are skipped as 休日. Actual start is
    // 0825 except today (index 21) at 0845, a late start. Actual end is 1800 except index 22 at
    // 1900.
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
    // Hours are stored in hundredths, so 750 is 7.50 hours on item 10 for today.
    items.ItemHours[10][21] = 750;
    server.write(records::TimkiFile, 2, items);
    WriteClientFolder(server);

    // The "/IDX=2" command line opens the window on seat 2.
    timesheet::TimesheetSession session(server.client.win(), "/IDX=2");
    timesheet::TimesheetProgram program(session);
    program.Start();
    timesheet::FZTIME* w = program.Window();
    ASSERT_NE(w, nullptr);
    // Events run for a while so the native window is mapped and painted before it is checked and
    // captured.
    wxt::RunEventsFor(500);
    EXPECT_TRUE(wxt::NativeShown(*w));
    // Column 1 is today, because the first visible column holds index 20.
    EXPECT_EQ(w->JKdat[1].Text(), "0845");
    std::string why;
    // SaveScreenshot writes the reason into why when it fails, so the failure message carries it.
    EXPECT_TRUE(wxt::SaveScreenshot(*w, testsupport::ShotPath("FZTIME.png"), &why)) << why;
    // The seventh day column shows whole: it ends inside the frame, which ends inside the window.
    const ui::wx::ScreenRect window = wxt::ScreenBox(*w), frame = wxt::ScreenBox(w->Frame1);
    EXPECT_LE(frame.x + frame.width, window.x + window.width);
    // Index 6 is the seventh day column. TIMDAT indexes are item row times 100 plus column, so 906
    // is the tenth item row in that column.
    for (const ui::Object* o : std::initializer_list<const ui::Object*>{&w->YKdat[6], &w->MUMO[6], &w->TIMDAT[906],
                                                                         &w->TTMAX[6], &w->ZZMAX[6]}) {
        const ui::wx::ScreenRect box = wxt::ScreenBox(*o);
        EXPECT_LE(box.x + box.width, frame.x + frame.width) << o->Name();
    }
    ui::Unload(*w);
}

}  // namespace

namespace {

// A click in the middle of a control, then the text typed as the user types it.
void TypeInto(const ui::Object& box, std::string_view text) {
    // Clicks the control's centre in screen coordinates and lets events run so focus moves there.
    // It then types and runs events again so the window's change handlers see the new text before
    // the caller checks.
    ui::wx::ScreenRect r = wxt::ScreenBox(box);
    wxt::Click(r.x + r.width / 2, r.y + r.height / 2);
    wxt::RunEventsFor(50);
    wxt::TypeText(text);
    wxt::RunEventsFor(100);
}

void ClickOn(const ui::Object& button) {
    // Same click as TypeInto, with a longer event run so the button's handler, which may save or
    // close, finishes before the caller checks.
    ui::wx::ScreenRect r = wxt::ScreenBox(button);
    wxt::Click(r.x + r.width / 2, r.y + r.height / 2);
    wxt::RunEventsFor(200);
}

}  // namespace

TEST(FZTIMEOnScreen, TypedTimesAndHoursAreSavedAndShownAgain) {
    wxt::Session gui{60000};
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    testsupport::TestClock clock(testsupport::At(2026, 5, 12, 10));
    testsupport::ServerFolder server;
    records::AlldataRecord settings;
    settings.SeatCount = 3;
    settings.RosterStartDay = 21;
    settings.WorkItemName[10].set("システム設計");
    settings.WorkItemCode[10].set("52");
    settings.WorkItemName[11].set("プログラム製造");
    settings.WorkItemCode[11].set("54");
    server.write(1, settings);
    WriteSeat(server);
    records::KinmuRecord day;
    // Every duty pattern is 0830–1715 with 7.75 regular hours and three segments: 0830–1200 3.50,
    // 1300–1715 4.25 and 1730–1930 2.00.
    day.WorkStart = 830, day.WorkEnd = 1715, day.WorkHours = 775;
    const int segments[][3] = {{830, 1200, 350}, {1300, 1715, 425}, {1730, 1930, 200}};
    for (std::size_t s = 0; s < 3; ++s) {
        day.SegStart[s + 1] = static_cast<std::int16_t>(segments[s][0]);
        day.SegEnd[s + 1] = static_cast<std::int16_t>(segments[s][1]);
        day.SegHours[s + 1] = static_cast<std::int16_t>(segments[s][2]);
    }
    for (int n = 1; n <= 40; ++n) server.write(n, day);
    for (int m = 1; m <= 12; ++m) server.write(m, records::CalenRecord{});
    records::TukiRecord t;
    // Only the odd area's month is set, so every time and hour shown later comes from what is
    // typed.
    t.OddArea.Month = 5;
    server.write(2, t);
    WriteClientFolder(server);

    {
        // This block is scoped so its session and program are destroyed before the saved record is
        // read back and a fresh pair opens the window.
        timesheet::TimesheetSession session(server.client.win(), "/IDX=2");
        timesheet::TimesheetProgram program(session);
        program.Start();
        timesheet::FZTIME* w = program.Window();
        ASSERT_NE(w, nullptr);
        // The wait covers both the native window and State.Ready, so typing starts only once the
        // window is shown and ready.
        ASSERT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativeShown(*w) && w->State.Ready == 1; }, 5000));
        wxt::RunEventsFor(300);
        // Today, 12 May, stands in the second column.
        TypeInto(w->YKdat[1], "0830");
        // YKdat and YSdat are plan start and end, JKdat and JSdat are actual start and end. All
        // four are in column 1, today.
        TypeInto(w->YSdat[1], "1715");
        TypeInto(w->JKdat[1], "0830");
        TypeInto(w->JSdat[1], "1930");
        // An actual 0830–1930 covers all three segments, 3.50 + 4.25 + 2.00 = 9.75, which lands in
        // the first direct item's row for today.
        EXPECT_EQ(w->TIMDAT[1].Text(), "9.75");
        TypeInto(w->TIMDAT[102], "1.5");   // the next day, on the second direct item
        // Today's 9.75 splits into the pattern's 7.75 regular hours and 2.00 overtime.
        EXPECT_EQ(w->TTMAX[1].Caption(), "7.75");
        EXPECT_EQ(w->ZZMAX[1].Caption(), "2.00");
        // The next day counts its pattern's 7.75 regular hours: 1.50 booked is 6.25 short.
        EXPECT_EQ(w->TMAXALL.Caption(), "15.50");
        EXPECT_EQ(w->ZMAXALL.Caption(), "-4.25");
        std::string why;
        EXPECT_TRUE(wxt::SaveScreenshot(*w, testsupport::ShotPath("FZTIME-entered.png"), &why)) << why;
        ClickOn(w->OKBTN);
        // OK saves the month, which resets Changed to 0.
        EXPECT_EQ(w->State.Changed, 0);
        ui::Unload(*w);
        wxt::RunEventsFor(200);
    }
    // The saved actual text at index 21 names roster day 22, with the times in hh:mm form.
    EXPECT_EQ(server.read<records::TukiRecord>(2).OddArea.ActualText[21].get(), "22 08:30-19:30");

    timesheet::TimesheetSession session(server.client.win(), "/IDX=2");
    timesheet::TimesheetProgram program(session);
    program.Start();
    timesheet::FZTIME* w = program.Window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativeShown(*w) && w->State.Ready == 1; }, 5000));
    wxt::RunEventsFor(300);
    // The reopened window shows what was saved, and hours come back with two decimals even though
    // 1.5 was typed.
    EXPECT_EQ(w->JSdat[1].Text(), "1930");
    EXPECT_EQ(w->TIMDAT[1].Text(), "9.75");
    EXPECT_EQ(w->TIMDAT[102].Text(), "1.50");
    EXPECT_EQ(w->ZMAXALL.Caption(), "-4.25");
    std::string why;
    EXPECT_TRUE(wxt::SaveScreenshot(*w, testsupport::ShotPath("FZTIME-reopened.png"), &why)) << why;
    ui::Unload(*w);
}
