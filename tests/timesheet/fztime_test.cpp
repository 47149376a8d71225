// The timesheet window loading a person's month: the person list, today's area and the month last
// saved in it, the seven days around today with their header, times, memos and marks, the work
// items and their hours; read-only until entry comes; its failures and its closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/msgbox.h"
#include "tests/support/faults.h"
#include "tests/timesheet/timesheet_fixture.h"
#include "timesheet/StartUp.h"
#include "timesheet/TimesheetProgram.h"

namespace timesheettest {
namespace {

using timesheet::FZTIME;

// Gives seat 2 a saved roster month 5 in the odd area, with today's times, a memo, a work item
// with hours and a calendar mark, on top of the office data from TimesheetOffice.
class Window : public TimesheetOffice {
protected:
    Window() {
        // Seat 2 saved roster month 5 (21 April to 20 May) in the odd area.
        records::TukiRecord t;
        // Only the ASCII digits of "8:30" are kept in the base-time box, so it shows as 830.
        t.BaseTime[0].set("8:30");
        t.BaseTime[1].set("1730");
        t.OddArea.Month = 5;
        // Index 21 is roster day 22 of month 5, which the clock makes today.
        t.OddArea.PlanStart[21] = 830;     // 12 May, today
        t.OddArea.PlanEnd[21] = 1730;
        t.OddArea.ActualStart[21] = 845;   // late
        t.OddArea.ActualEnd[21] = 1900;
        // Index 20 is the first visible column's day, so this memo shows in MUMO[0].
        t.OddArea.DayMemo[20].set("休暇");
        // The even area carries another month, and clearing the odd area must leave it alone.
        t.EvenArea.Month = 4;
        server.write(2, t);
        records::TimRecord items;
        items.ItemName[10].set("設計");
        items.ItemCode[10].set("52");
        // 750 hundredths on item 10 today show as 7.50 in column 1 of the first direct row.
        items.ItemHours[10][21] = 750;
        server.write(records::TimkiFile, 2, items);
        records::CalenRecord may;
        may.DayMark[22].set("休日");
        server.write(5, may);
    }

    // The board's start for seat 2: the start-up, then the window shown and first activated.
    FZTIME* open() {
        // Start runs through ui.run, and Window() is null when the start-up ended the program
        // instead of showing the window.
        ui.run([&] { program.Start(); });
        return program.Window();
    }

    // Opening ends the program with the read failure, and the server folder stays as it was.
    void expectOpeningEndsWritingNothing() {
        // The DATA folder's bytes are taken before opening and compared after, so any write during
        // the failed start shows up.
        const auto before = server.snapshot("DATA");
        // The read-failure box is answered with OK before opening. The test then checks that the
        // first box shown was titled エラー.
        ui.answer("データの読み込みに失敗しました。", core::vbOK);
        open();
        EXPECT_TRUE(ui.ended());
        ASSERT_FALSE(ui.boxes().empty());
        EXPECT_EQ(ui.boxes()[0].title, "エラー");
        EXPECT_TRUE(testsupport::SameBytes(before, server.snapshot("DATA")));
    }

    // s is declared before program so it is built first, since program is constructed from it.
    timesheet::TimesheetSession s = session();
    timesheet::TimesheetProgram program{s};
};

TEST_F(Window, ShowsThePersonsMonthAroundToday) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ui.boxes().empty());
    // The caption comes from TimesheetCaption: the seat's roster-type name, a space, then the
    // title.
    EXPECT_EQ(w->Caption(), "本社 勤務表・タイムシート");
    EXPECT_EQ(w->Left(), 1200);
    EXPECT_EQ(w->Top(), 900);

    // Three listed seats appear in seat order, with 山田 (seat 2) first and selected as the current
    // seat.
    ASSERT_EQ(w->NAMELIST.ListCount(), 3);
    EXPECT_EQ(w->NAMELIST.List(0), "山田");
    EXPECT_EQ(w->NAMELIST.ListIndex(), 0);
    EXPECT_EQ(s.month.PersonGroup, "営業");
    EXPECT_EQ(w->HOZNLIST.ListIndex(), 0);
    // Index 2 of the month list is May. DayCount 30 and shift −10 match 21 April to 20 May.
    EXPECT_EQ(w->TUKILIST.ListIndex(), 2);
    EXPECT_EQ(w->TUKILIST.List(2), "　５月");
    EXPECT_EQ(s.month.ShownMonth, 5);
    EXPECT_EQ(s.month.DayCount, 30);
    EXPECT_EQ(s.month.RosterDayShift, -10);

    // Today, 12 May, is day 22 of the roster month: it stands in the second column.
    EXPECT_EQ(w->State.FirstVisibleDay, 20);
    // Columns start at index 20, which is 11 May, so the header runs from 11 to 17 May with their
    // weekdays.
    EXPECT_EQ(w->HI.Caption(), "11 月 12 火 13 水 14 木 15 金 16 土 17 日 ");
    EXPECT_EQ(w->MUMO[0].Text(), "休暇");
    EXPECT_EQ(w->YKdat[1].Text(), "0830");
    EXPECT_EQ(w->YSdat[1].Text(), "1730");
    EXPECT_EQ(w->JKdat[1].Text(), "0845");
    // Actual start 0845 after the planned 0830 is a late start, painted red. The end of 1900 stays
    // plain because index 21 is not a 残無 day.
    EXPECT_EQ(w->JKdat[1].ForeColor(), ui::vbRed);
    EXPECT_EQ(w->JSdat[1].Text(), "1900");
    EXPECT_EQ(w->JSdat[1].ForeColor(), ui::vbWindowText);
    EXPECT_EQ(s.month.CalendarMonth.DayMark[22].get(), "休日");
    // Base times show as digits only, so "8:30" becomes 830.
    EXPECT_EQ(w->Kijundat[0].Text(), "830");
    EXPECT_EQ(w->Kijundat[1].Text(), "1730");

    // The direct items first: the master list's names, their hours by day.
    EXPECT_EQ(w->State.ItemView, 1);
    // The button of the view in use is disabled. View 1 is the direct items, from item 10 on.
    EXPECT_FALSE(w->HYOUJI[1].Enabled());
    EXPECT_EQ(w->M1[0].Text(), "設計");
    EXPECT_EQ(w->COM1[0].Text(), "52");
    EXPECT_FALSE(w->M1[0].Enabled());
    EXPECT_TRUE(w->M1[2].Enabled());
    // Item 10's 750 hundredths show as 7.50 in column 1. Column 0 (index 20) has no hours and
    // stays blank.
    EXPECT_EQ(w->TIMDAT[1].Text(), "7.50");
    EXPECT_EQ(w->TIMDAT[0].Text(), "");
    EXPECT_EQ(w->State.Ready, 1);

    // Entry is open, and so are the workbooks.
    EXPECT_FALSE(w->YKdat[1].Locked());
    EXPECT_FALSE(w->TIMDAT[1].Locked());
    EXPECT_TRUE(w->NAMELIST.Enabled());
    EXPECT_TRUE(w->OKBTN.Enabled());
    EXPECT_TRUE(w->HOZON.Enabled());
    EXPECT_TRUE(w->READ.Enabled());

    // The indirect view shows items 0 to 9.
    ui.click(w->HYOUJI[0]);
    EXPECT_EQ(w->State.ItemView, 0);
    // Only item 10 has hours, so the indirect view's first row is blank today.
    EXPECT_EQ(w->TIMDAT[1].Text(), "");
}

TEST_F(Window, RememberedPlaceIsPulledInsideTheWorkArea) {
    // Both coordinates lie outside the screen and LEFT appears twice. Whichever LEFT is used, the
    // window must come back inside the work area.
    server.client.put("個人情報.ini", testsupport::CrLfLines({"[LEFT  ]99999", "[TOP   ]-500", "[LEFT  ]90000"}));
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    const ui::Rect area = ui::Screen::WorkArea();
    // Left is pulled in so the right edge meets the work area's right edge, but never past its
    // left edge. Top is raised to the area's top.
    EXPECT_EQ(w->Left(), std::max(area.Left, area.Left + area.Width - w->Width()));
    EXPECT_EQ(w->Top(), area.Top);
}

TEST_F(Window, ScrollBarSnapsToWholeDays) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    // Scrolling moves 900 per day, so 1000 snaps down to 900, one whole day. The first visible
    // index becomes 1 and the header starts at 22 April.
    w->HScroll1.Value(1000);
    EXPECT_EQ(w->HScroll1.Value(), 900);
    EXPECT_EQ(w->State.FirstVisibleDay, 1);
    EXPECT_EQ(w->HI.Caption().substr(0, 6), "22 水");
    // The maximum is 30 days of 900, less the frame's width beyond 4730. ScrollMaxOf is tested
    // with the same formula.
    EXPECT_EQ(w->HScroll1.Max(), 30 * 900 - (static_cast<int>(w->Frame1.Width()) - 4730));
}

TEST_F(Window, UnreadableMonthEndsWritingNothing) {
    // With the month and item files removed, opening cannot read the month.
    std::filesystem::remove(server.data.nativePath("Tuki.tmp"));
    std::filesystem::remove(server.data.nativePath("Timki.tmp"));
    expectOpeningEndsWritingNothing();
}

TEST_F(Window, UnreadableWorkItemsEndWritingNothing) {
    // Only reads the size of one work-item record fail with EIO. Every other read goes through, so
    // the failure belongs to the item read alone.
    testsupport::OnEachIo unreadable(testsupport::Io::Read, [](std::size_t bytes) {
        return bytes == records::TimRecord::Length ? EIO : 0;
    });
    expectOpeningEndsWritingNothing();
}

TEST_F(Window, UnreadableLocalCalendarEndsWritingNothing) {
    // As above, for reads the size of one calendar record.
    testsupport::OnEachIo unreadable(testsupport::Io::Read, [](std::size_t bytes) {
        return bytes == records::CalenRecord::Length ? EIO : 0;
    });
    expectOpeningEndsWritingNothing();
}

// Another PC saves the person's month while the window reads it: the window shows the month as
// saved, never the new record's first part over the old one's rest.
TEST_F(Window, AMonthSavedElsewhereWhileItIsReadIsShownAsSaved) {
    // Each case's month differs from the others both in PlanStart[21], in the record's first half,
    // and in the even area's month, in its second half. A read mixing two saves would therefore
    // match neither.
    auto month = [](std::int16_t start, std::int16_t evenMonth) {
        records::TukiRecord t;
        t.OddArea.Month = 5;
        t.OddArea.PlanStart[21] = start;   // in the record's first half
        t.EvenArea.Month = evenMonth;      // in its second half
        return t;
    };
    auto items = [](std::int16_t hours) {
        records::TimRecord r;
        r.ItemName[10].set("設計");
        r.ItemHours[10][21] = hours;       // in the record's second half
        return r;
    };
    // Seat 4 gets a saved record in the other area's item file before the cases run.
    server.write(records::TimguFile, 4, items(100));
    FZTIME* w = nullptr;
    const struct {
        const char* when;
        std::int16_t seat;
        std::string_view itemFile;
        records::TukiRecord month;
        records::TimRecord items;
        std::function<void()> act;
    } cases[] = {
        {"opening", 2, records::TimkiFile, month(900, 6), items(900), [&] { w = open(); }},
        {"取消", 2, records::TimkiFile, month(930, 8), items(930), [&] { ui.click(w->NGBTN); }},
        {"another person", 4, records::TimkiFile, month(800, 10), items(800),
         [&] {
             ui.answer("設定しましたか？", core::vbYes);
             ui.choose(w->NAMELIST, 1);
         }},
        {"the other area", 4, records::TimguFile, month(830, 12), items(830),
         [&] {
             ui.answer("設定しましたか？", core::vbYes);
             ui.answer("作業項目名称、コードを切り替え後の月にコピーしますか？", core::vbNo);
             ui.choose(w->HOZNLIST, 1);
         }},
    };
    // The cases run in order on one window: the first opens it, and each later case acts on it
    // while its own save is staged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        {
            // SavedElsewhere lives only for the action, and the checks run after it is gone.
            SavedElsewhere saving(server, c.seat, c.month, c.itemFile, c.items);
            c.act();
        }
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(s.CurrentSeat, c.seat);
        // The pieces are compared before the whole record, so a failure shows which half was
        // wrong.
        EXPECT_EQ(s.month.PersonMonth.OddArea.PlanStart[21], c.month.OddArea.PlanStart[21]);
        EXPECT_EQ(s.month.PersonMonth.EvenArea.Month, c.month.EvenArea.Month);
        EXPECT_TRUE(s.month.PersonMonth == c.month);
        EXPECT_EQ(s.month.ItemMonth.ItemHours[10][21], c.items.ItemHours[10][21]);
        EXPECT_TRUE(s.month.ItemMonth.ItemHours == c.items.ItemHours);
    }
    // The last case switched to the other area, area 1.
    EXPECT_EQ(s.month.Area, 1);
}

// A month record that two reads never find the same is a month that cannot be read.
TEST_F(Window, AMonthThatNeverReadsTheSameTwiceIsAFailedRead) {
    // Every read the size of a month record rewrites seat 2's month with a new PlanStart (801, 802
    // and so on), so no two reads agree.
    int reads = 0;
    testsupport::OnEachIo saving(testsupport::Io::Read, [&](std::size_t bytes) {
        if (bytes == records::TukiRecord::Length) {
            records::TukiRecord t;
            t.OddArea.Month = 5;
            t.OddArea.PlanStart[21] = static_cast<std::int16_t>(800 + ++reads);
            server.write(2, t);
        }
        return 0;
    });
    ui.answer("データの読み込みに失敗しました。", core::vbOK);
    open();
    EXPECT_TRUE(ui.ended());
    ASSERT_FALSE(ui.boxes().empty());
    EXPECT_EQ(ui.boxes()[0].title, "エラー");
    // The count shows the month was read exactly AgreedReadLimit times before the read was
    // reported as failed.
    EXPECT_EQ(reads, records::AgreedReadLimit);
}

TEST_F(Window, MissingItemFileReadsEmptyAndIsNotCreated) {
    // With no item file, hours read as empty while the item name still shows, and opening must not
    // create the file.
    std::filesystem::remove(server.data.nativePath("Timki.tmp"));
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TIMDAT[1].Text(), "");
    EXPECT_EQ(w->M1[0].Text(), "設計");
    EXPECT_FALSE(server.data.exists("Timki.tmp"));
}

TEST_F(Window, MissingLocalPatternsRefuseTheWindow) {
    // Main runs the start-up first, and only after that is the local Kinmu.tmp removed.
    ASSERT_TRUE(timesheet::Main(s));
    std::filesystem::remove(server.client.nativePath("Kinmu.tmp"));
    ui.answer("新・勤務表データがありません", core::vbOK);
    // The window is made and shown directly through a FormRef, without the program's Start, so the
    // missing local patterns are met by the window itself.
    ui::FormRef<FZTIME> w([this] { return std::make_unique<FZTIME>(s); });
    ui.run([&] { w->Show(); });
    EXPECT_TRUE(ui.ended());
}

TEST_F(Window, ClearAllMarksTheMonthChangedAndClosingAsks) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    // Clear-all empties the current area's days and sets Changed to −1. The even area's month and
    // the item names stay.
    ui.click(w->JIclr);
    EXPECT_EQ(w->State.Changed, -1);
    EXPECT_EQ(w->YKdat[1].Text(), "");
    EXPECT_EQ(s.month.PersonMonth.OddArea.PlanStart[21], 0);
    EXPECT_EQ(s.month.PersonMonth.EvenArea.Month, 4);
    EXPECT_EQ(w->M1[0].Text(), "設計");
    // Cancel on the closing question keeps the window open and leaves the server record at 830.
    ui.answer("変更内容を保存して終了しますか？", core::vbCancel);
    ui.click(w->ENDBTN);
    ASSERT_NE(program.Window(), nullptr);
    EXPECT_EQ(server.read<records::TukiRecord>(2).OddArea.PlanStart[21], 830);
    // Yes saves the cleared month, and the window closes.
    ui.answer("変更内容を保存して終了しますか？", core::vbYes);
    ui.click(w->ENDBTN);
    EXPECT_EQ(program.Window(), nullptr);
    EXPECT_EQ(server.read<records::TukiRecord>(2).OddArea.PlanStart[21], 0);
}

TEST_F(Window, OfflineRunIsGreyAndRemembersThePerson) {
    // The client folder gets copies of the server's files, and OFLINE.ini names seat 2, so the run
    // with an empty command line can start offline.
    server.client.put("Alldata.tmp", server.data.bytes("Alldata.tmp"));
    for (const char* f : {"Zaseki.tmp", "Tuki.tmp", "Timki.tmp", "Kinmu.tmp", "Calen.tmp"})
        server.client.put(f, server.data.bytes(f));
    server.client.put("OFLINE.ini", testsupport::CrLfLines({"[K_INDX  ]2"}));
    s.CommandLine = "";
    ui.answer("オフライン起動します。", core::vbYes);
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    // Offline, the window is grey and its offline button hidden.
    EXPECT_EQ(w->BackColor(), 0x00AAAAAAu);
    EXPECT_FALSE(w->cmdOffLine.Visible());
    EXPECT_EQ(w->YKdat[1].Text(), "0830");
    // OFLINE.ini is removed before closing, so its reappearance shows that closing writes the
    // current seat back, in CRLF form.
    std::filesystem::remove(server.client.nativePath("OFLINE.ini"));
    ui.click(w->ENDBTN);
    EXPECT_EQ(server.client.bytes("OFLINE.ini"), "[K_INDX  ]2\r\n");
}

TEST_F(Window, QuickHelpTogglesAndHidesOnAClick) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    ui.click(w->cmdHelp);
    EXPECT_TRUE(w->frmHelp.Visible());
    // The help texts are CRLF-joined lines laid out with full-width spaces.
    EXPECT_NE(w->txtHelp[1].Text().find("\r\n　　事前、休暇　：休暇　事前申請\r\n"), std::string::npos);
    EXPECT_NE(w->txtHelp[0].Text().find("\r\n　　51　要求定義　　　\r\n"), std::string::npos);
    // A click on a help text hides the help frame again.
    ui.click(w->txtHelp[0]);
    EXPECT_FALSE(w->frmHelp.Visible());
}

}  // namespace
}  // namespace timesheettest
