// The satellites' windows as real windows under the X server of the run (xvfb-run in CI): the rota
// editor with a person chosen for today through its chooser and saved, the work-record viewer on
// yesterday, and the loan register in user mode. Screenshots go to build/tests/screenshots.
// Without an X server the tests are skipped with the reason.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/wx/testing.h"
#include "satellites/dutyrota/RotaSession.h"
#include "satellites/dutyrota/frmSelect.h"
#include "satellites/dutyrota/frmToban.h"
#include "satellites/loans/frmKanriUser.h"
#include "satellites/workrecord/frmTallomer.h"
#include "shared/client/AKidouPack.h"
#include "shared/loans/KanriFile.h"
#include "shared/records/recordfiles.h"
#include "tests/satellites/satellite_office.h"
#include "tests/wx/on_screen.h"

namespace wxt = ui::wx::testing;

namespace {

using testsupport::At;

using onscreen::ClickAt;
using onscreen::ClickOn;
using onscreen::Find;
using onscreen::Shown;

void ExpectScreenshot(const ui::Form& f, const std::string& name) { onscreen::ExpectScreenshot(f, name, 8); }

class SatellitesOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a display the test is skipped and the reason is given. A run that gets stuck is
        // reported as a failure.
        if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
        gui.onStuck = [](const std::string& what) { ADD_FAILURE() << what; };
        office.seat(1, "山田", "在席");
        office.seat(2, "田中", "～１５：００　会議");
    }
    template <class F>
    void showAndWait(F& f) {
        f.Show();
        ASSERT_TRUE(wxt::RunEventsUntil([&] { return Shown(&f); }, 5000));
        wxt::RunEventsFor(300);
    }

    satellitetest::Office office{At(2026, 6, 15, 10)};
    wxt::Session gui{30000};
};

TEST_F(SatellitesOnScreen, RotaEditorSetsTodayThroughTheChooser) {
    // Every rota file gets empty records 1 and 2.
    for (std::string_view file : records::ToubanFiles) {
        office.server.write(file, 1, records::ToubanRecord{});
        office.server.write(file, 2, records::ToubanRecord{});
    }
    dutyrota::RotaSession session(office.clientFolder(), "/WAKE=1 /NO=0");
    auto window = std::make_unique<dutyrota::frmToban>(session);
    showAndWait(*window);
    ExpectScreenshot(*window, "warvel.png");

    ui::CommandButton* today = nullptr;
    // Of the 42 day buttons, the one tagged "15" is the clock's day.
    for (int b = 0; b < 42; ++b)
        if (window->cmdHi[b].Tag == "15") today = &window->cmdHi[b];
    ASSERT_TRUE(today);
    bool chosen = false;
    // Registered before the click that opens the chooser, so the chooser can be handled once it is
    // shown.
    wxt::When([] { return Shown(Find<dutyrota::frmSelect>()); },
              [&] {
                  dutyrota::frmSelect& s = *Find<dutyrota::frmSelect>();
                  // Nobody is chosen before the user chooses: the search box holds the day's name.
                  EXPECT_EQ(s.lstName.ListIndex(), -1);
                  EXPECT_EQ(s.txtGrep.Text(), "");
                  ExpectScreenshot(s, "warvel-chooser.png");
                  // Clicks the on-screen box of row 1, then saves the choice, which names 田中.
                  ClickAt(wxt::ListItemBox(s.lstName, 1));
                  wxt::RunEventsFor(200);
                  ClickOn(s.cmdSave);
                  chosen = true;
              },
              300);
    ClickOn(*today);
    // Passes only after the chooser has been handled and has closed.
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return chosen && !Find<dutyrota::frmSelect>(); }, 10000));
    // The day button then shows the day, two line breaks and the padded name.
    EXPECT_EQ(today->Caption(), "１５\r\n\r\n田中　　　");
    ExpectScreenshot(*window, "warvel-chosen.png");

    ClickOn(window->cmdSave);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return !window->loaded(); }, 5000));
    // Saving closes the editor and writes the name into day 15 of record 2 in Touban.tmp.
    EXPECT_EQ(office.server.read<records::ToubanRecord>("Touban.tmp", 2).DutyName[15].get(), "田中　　　");
}

TEST_F(SatellitesOnScreen, WorkRecordViewerOnYesterday) {
    records::TukiRecord r;
    // Seat 2's June record for day index 13 gives the line for the 14th, the day before the
    // clock's 15 June.
    r.EvenArea.Month = 6;
    r.EvenArea.PlanStart[13] = 830;
    r.EvenArea.ActualStart[13] = 830;
    r.EvenArea.ActualEnd[13] = 1715;
    r.EvenArea.ActualText[13].set("14 08:30-17:15");
    office.server.write(2, r);
    client::AKidouPack pack(office.clientFolder(), "/WAKE=1");
    auto window = std::make_unique<workrecord::frmTallomer>(pack);
    showAndWait(*window);
    ASSERT_EQ(window->NAMELIST.ListCount(), 1);
    EXPECT_EQ(window->NAMELIST.List(0), "田中　　　｜08:30-17:15 ");
    ExpectScreenshot(*window, "tallomer.png");
    ClickOn(window->ENDBTN);
    EXPECT_TRUE(wxt::RunEventsUntil([&] { return !window->loaded(); }, 5000));
}

TEST_F(SatellitesOnScreen, LoanRegisterInUserMode) {
    // The registered name becomes the borrower, and the projector sits at place 1.
    office.server.client.put("個人名称.ini", testsupport::CrLfLines({"[NAME  ]山田"}));
    for (int n = 1; n <= loans::KanriPlaces; ++n) office.server.write(n, loans::NewKanriRecord());
    records::KanriRecord item = loans::NewKanriRecord();
    loans::SetWideText(item.EquipName, "プロジェクタ");
    office.server.write(1, item);
    client::AKidouPack pack(office.clientFolder(), "/WAKE=1");
    auto window = std::make_unique<loans::frmKanriUser>(pack);
    showAndWait(*window);
    EXPECT_EQ(window->txtSiyousya.Text(), "山田");
    // No row is chosen when the window opens, so borrowing starts disabled.
    EXPECT_EQ(window->lstKanri.ListIndex(), -1);
    EXPECT_FALSE(window->cmdSave[0].Enabled());
    ExpectScreenshot(*window, "lendrick.png");
    const ui::wx::ScreenRect row = wxt::ListItemBox(window->lstKanri, 0);
    ClickAt(row);
    // On failure the message prints the clicked box and the current index, to show where the click
    // landed.
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return window->lstKanri.ListIndex() == 0; }, 5000))
        << row.x << "," << row.y << " " << row.width << "x" << row.height << " index " << window->lstKanri.ListIndex();
    // Choosing a row enables borrowing.
    EXPECT_TRUE(window->cmdSave[0].Enabled());
    ClickOn(window->cmdEnd);
    EXPECT_TRUE(wxt::RunEventsUntil([&] { return !window->loaded(); }, 5000));
}

}  // namespace
