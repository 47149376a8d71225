// The status entry in the real board window under the X server of the run (xvfb-run in CI): a seat
// right-clicked with the pointer, a status picked from the pop-up status menu, a return time picked
// on the clock face with the mouse, then 設定, and the seat record read back; the period calendar
// shown. A screenshot of each for a person to look at; without an X server the test is skipped
// with the reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/BoardRefresh.h"
#include "board/frmMain.h"
#include "platform/core/clock.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/width.h"
#include "platform/ui/wx/testing.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

namespace wxt = ui::wx::testing;

using testsupport::ShotPath;

// The set date (month · 100 + day) and time (hour · 100 + minute) a write at `moment` stamps.
std::int16_t StampDate(double moment) { return static_cast<std::int16_t>(text::Month(moment) * 100 + text::Day(moment)); }
std::int16_t StampTime(double moment) { return static_cast<std::int16_t>(text::Hour(moment) * 100 + text::Minute(moment)); }

// How long a menu is left open before its item is clicked: it may still be opening.
constexpr int MenuSettles = 600;

// The status entry's office (writeStatusOffice): 会議 (code 4) needs a time, 出張 (code 6) a
// period. The user is 山田 on seat 5; the clock face is the input kind chosen.
class StatusEntryOnScreen : public BoardTest {
protected:
    StatusEntryOnScreen() {
        gui.onStuck = [](const std::string& what) { ADD_FAILURE() << what; };
        writeSeats(writeStatusOffice(CurrentRecord()));
        writeClient("個人情報.ini", {"[TIME  ]0", "[LEFT  ]300", "[TOP   ]300", "[WIDTH ]11000", "[HEIGHT]9000"});
        // This PC is the one the identity names.
        session.desktop.PcNameGet = [] { return std::string(ComputerName); };
        session.desktop.IpAddressGet = [](std::string_view) { return std::string("192.0.2.5"); };
        session.desktop.TskActiveLike = [](std::string_view) { return true; };
    }

    void showBoard(board::frmMain& main) {
        main.Show();
        ASSERT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativeShown(main) && wxt::ScreenBox(main).width > 0; }, 5000));
        wxt::RunEventsFor(300);
        EXPECT_FALSE(board::RefreshBoard(session, main.chart, main.selection, core::Now()).readError());
    }
    // A right click with the pointer on seat `seatNo` selects it and pops up the status menu; the
    // status menu item `item` is chosen there with the pointer.
    void openEntry(board::frmMain& main, int seatNo, int item) {
        ui::Menu& choice = main.setDATA[item];
        ASSERT_TRUE(choice.Visible()) << item;
        wxt::When([&] { return wxt::MenuBox(choice).width > 0; }, [&] { wxt::ClickMenu(choice); }, MenuSettles);
        const auto seat = wxt::ScreenBox(main.Label1[seatNo - 1]);
        wxt::ClickWith(seat.x + seat.width / 2, seat.y + seat.height / 2, 0, 2);
        ASSERT_TRUE(wxt::RunEventsUntil([&] { return main.Combo1.Visible(); }, 5000)) << choice.Caption();
        wxt::RunEventsFor(200);
        EXPECT_EQ(main.selection.CurrentSeat, seatNo);
        EXPECT_TRUE(main.Label1[seatNo - 1].FontBold());
    }
    // Closes the board window without ending the test program (no list view waits for it).
    void closeBoard(board::frmMain& main) {
        session.ListViewMode = 0;
        ui::Unload(main);
    }
    void shoot(const ui::Form& f, const std::string& name) {
        wxt::RunEventsFor(300);
        const std::string path = ShotPath(name);
        std::string why;
        ASSERT_TRUE(wxt::SaveScreenshot(f, path, &why)) << why;
        const auto summary = wxt::SummarisePng(path);
        ASSERT_TRUE(summary);
        EXPECT_GT(summary->colours, 8) << path;
    }

    wxt::Session gui{30000};
    board::BoardSession session = BoardFolders::session();
};

TEST_F(StatusEntryOnScreen, ReturnTimeOnTheClockFaceIsWrittenToTheSeat) {
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    board::frmMain main(session);
    showBoard(main);
    const std::string before = seatFileBytes();
    ASSERT_EQ(main.setDATA[30].Caption(), "会議");
    ASSERT_NO_FATAL_FAILURE(openEntry(main, 5, 30));
    ASSERT_TRUE(wxt::NativeShown(main.timeEntry.picCircle));
    ASSERT_TRUE(wxt::NativeShown(main.timeEntry.pic1));
    EXPECT_TRUE(wxt::NativeShown(main.Command1[0]));
    EXPECT_EQ(wxt::NativeText(main.Command1[0]), "設定");

    // The pointer at 3 o'clock in the outer ring, then a click: 15:00.
    const auto face = wxt::ScreenBox(main.timeEntry.pic1);
    const int x = face.x + face.width / 2 + face.width * 3 / 10, y = face.y + face.height / 2;
    wxt::MouseMove(x - 4, y);
    wxt::RunEventsFor(100);
    wxt::Click(x, y);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return main.Combo1.Text() == "～１５：００　会議"; }, 3000))
        << main.Combo1.Text();
    shoot(main, "status-entry-clock.png");

    const double pressed = core::Now();
    wxt::Click(wxt::ScreenBox(main.Command1[0]).x + 5, wxt::ScreenBox(main.Command1[0]).y + 5);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return !main.Combo1.Visible(); }, 3000));
    const double written = core::Now();
    // Seat 5's record holds the status, its text, the day and the setter; no other record changed.
    const records::ZasekiRecord own = seatRecord(5);
    records::ZasekiRecord expected = records::ZasekiRecord::decode(before.substr(4 * records::ZasekiRecord::Length,
                                                                                 records::ZasekiRecord::Length));
    expected.StatusCode = 4;
    expected.Destination.set("～１５：００　会議");
    expected.SetterSeat = 5;
    expected.StatusDay = own.StatusDay;
    expected.SetDate = own.SetDate;
    expected.SetTime = own.SetTime;
    EXPECT_EQ(own.encode(), expected.encode());
    // The board day begins at six in the morning.
    auto stampedAt = [&](double moment) {
        return own.SetDate == StampDate(moment) && own.SetTime == StampTime(moment) &&
               own.StatusDay == text::Day(moment - 0.25);
    };
    EXPECT_TRUE(stampedAt(pressed) || stampedAt(written)) << own.SetDate << " " << own.SetTime << " " << own.StatusDay;
    const std::string after = seatFileBytes();
    ASSERT_EQ(after.size(), before.size());
    for (int n : {1, 2, 3, 4, 6, 7, 8}) EXPECT_EQ(seatBytes(n), before.substr((n - 1) * records::ZasekiRecord::Length,
                                                                             records::ZasekiRecord::Length)) << n;
    EXPECT_FALSE(wxt::NativeShown(main.timeEntry.picCircle));
    closeBoard(main);
}

TEST_F(StatusEntryOnScreen, PeriodCalendarShowsTheMonth) {
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    board::frmMain main(session);
    showBoard(main);
    const std::string before = seatFileBytes();
    ASSERT_NO_FATAL_FAILURE(openEntry(main, 3, 50));
    ASSERT_TRUE(wxt::NativeShown(main.timeEntry.fraType9));
    ASSERT_TRUE(wxt::NativeShown(main.timeEntry.cmdHi[20]));
    // A day of the third row clicked: its date in front of the text.
    const auto day = wxt::ScreenBox(main.timeEntry.cmdHi[20]);
    wxt::Click(day.x + day.width / 2, day.y + day.height / 2);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return main.Combo1.Text() != "出張"; }, 3000));
    EXPECT_EQ(main.Combo1.Text(), "～" + text::ToWide(text::Format(text::Month(core::Now()), "00") + "/" +
                                                       text::Format(text::Val(main.timeEntry.cmdHi[20].Tag), "00")) +
                                      "　出張");
    shoot(main, "status-entry-calendar.png");
    // 取消 writes nothing.
    const auto cancel = wxt::ScreenBox(main.Command1[1]);
    wxt::Click(cancel.x + 5, cancel.y + 5);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return !main.Combo1.Visible(); }, 3000));
    EXPECT_EQ(seatFileBytes(), before);
    closeBoard(main);
}

}  // namespace
}  // namespace boardtest
