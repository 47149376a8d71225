// The administrator's settings dialogs as real windows under the X server of the run (xvfb-run in
// CI): 基本設定 opened by a click on the main window's button, and the notice settings with their
// preview of a local page, and the duty-pattern workbook's progress window. Screenshots go to build/tests/screenshots. Without an X server the test
// is skipped with the reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "admin/AdminSession.h"
#include "admin/Form1.h"
#include "admin/settings/frmKihon.h"
#include "admin/roster/frmKinmuPrint.h"
#include "admin/settings/frmWeb.h"
#include "admin/settings/frmWebMain.h"
#include "platform/office/fake.h"
#include "platform/os/shell.h"
#include "platform/ui/wx/testing.h"
#include "shared/records/create.h"
#include "shared/records/recordfiles.h"
#include "tests/support/server_folder.h"
#include "tests/support/support.h"
#include "tests/wx/on_screen.h"

namespace wxt = ui::wx::testing;

namespace {

using onscreen::ClickOn;
using onscreen::ExpectScreenshot;
using onscreen::Find;
using onscreen::Shown;
using testsupport::ShotPath;

// The windows of an administrator's session on a folder of the test, on the X server of the run.
class AdminDialogsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
        gui.onStuck = [](const std::string& what) { ADD_FAILURE() << what; };
        session.store.folder = dir.win();
    }
    wxt::Session gui{30000};
    testsupport::ServerFolder server;
    const testsupport::Folder& dir = server.data;
    admin::AdminSession session;
};

TEST_F(AdminDialogsOnScreen, GeneralSettingsAndTheNoticeSettingsWithALocalPage) {
    ASSERT_TRUE(records::InitialiseAllData(session.store).ok);
    // The notice page, in Shift-JIS without a meta tag.
    dir.put("renraku.htm", "<html><body><h1>\x82\xA8\x92\x6D\x82\xE7\x82\xB9</h1></body></html>");
    // The preview opens only where a web view is available.
    os::SetWebViewAvailable(true);

    auto main = std::make_unique<admin::Form1>(session);
    main->Show();
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return Shown(main.get()); }, 5000));
    wxt::RunEventsFor(200);
    session.store.record.TitleName[0].set("総務部");
    session.store.record.AdminName.set("山田");

    // 基本設定: modal; looked at and closed by its 終了 from inside its modal loop.
    bool seen = false;
    wxt::When([] { return Shown(Find<admin::frmKihon>()); },
              [&] {
                  admin::frmKihon& kihon = *Find<admin::frmKihon>();
                  EXPECT_EQ(wxt::WindowTitle(kihon), "基本設定");
                  EXPECT_EQ(wxt::NativeText(kihon.TITLE[0]), "総務部");
                  ExpectScreenshot(kihon, "admin-kihon.png");
                  seen = true;
                  ClickOn(kihon.cmdEnd);
              },
              300);
    ClickOn(main->cmdOption);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return seen && !Find<admin::frmKihon>(); }, 10000));
    // Closed with 終了, the record was written all the same.
    EXPECT_TRUE(std::filesystem::exists(dir.nativePath("Alldata.tmp")));

    // 連絡事項: modeless; its timer opens the preview beside it.
    ClickOn(main->cmdRen);
    ASSERT_TRUE(wxt::RunEventsUntil([&] {
        admin::frmWebMain* d = Find<admin::frmWebMain>();
        return Shown(d) && Shown(d->Preview());
    }, 10000));
    wxt::RunEventsFor(500);
    admin::frmWebMain& notice = *Find<admin::frmWebMain>();
    admin::frmWeb& preview = *notice.Preview();
    EXPECT_EQ(wxt::WindowTitle(notice), "連絡事項設定");
    EXPECT_EQ(wxt::WindowTitle(preview), "連絡事項");
    EXPECT_EQ(preview.WebBrowser1.LocationURL(), dir.win("renraku.htm"));
    ExpectScreenshot(notice, "admin-webmain.png");
    // What the page looks like is the web view's; the window is there to be sized.
    std::string why;
    EXPECT_TRUE(wxt::SaveScreenshot(preview, ShotPath("admin-web.png"), &why)) << why;
    // Beside the dialog, on its right.
    const ui::wx::ScreenRect d = wxt::ScreenBox(notice), p = wxt::ScreenBox(preview);
    EXPECT_GE(p.x, d.x + d.width);

    ClickOn(notice.cmdEnd);
    EXPECT_TRUE(wxt::RunEventsUntil([&] { return !Find<admin::frmWebMain>() && !Find<admin::frmWeb>(); }, 5000));
    os::SetWebViewAvailable(false);
}

// The duty-pattern workbook's progress window, photographed while it fills pattern 26 (the
// in-memory office stands in for the real one).
TEST_F(AdminDialogsOnScreen, DutyPatternWorkbookProgress) {
    office::FakeWorkbook format;
    format.sheets.resize(2);
    format.sheets[0].name = "勤務形態1-20";
    format.sheets[1].name = "勤務形態21-40";
    office::FakeOffice::WriteWorkbook(dir.win("勤務形態フォーマット.xls"), format);
    // Every pattern keyed, with 40 quarter-hour segments from 08:00.
    admin::PatternList patterns{};
    for (records::KinmuRecord& p : patterns) {
        p.CalenKey.set("日勤");
        for (std::size_t s = 1; s <= 40; ++s) {
            p.SegStart[s] = static_cast<std::int16_t>(admin::HoursToClock(800 + 25 * static_cast<int>(s - 1)));
            p.SegEnd[s] = static_cast<std::int16_t>(admin::HoursToClock(825 + 25 * static_cast<int>(s - 1)));
            p.SegHours[s] = 25;
        }
    }
    setenv("OMBREL_OPENER", "true", 1);

    office::FakeOffice fake;
    int colours = 0;
    bool shot = false;
    fake.OnOperation = [&](const std::string& line) {
        // The 17th segment of pattern 26: the label says 26/40, the bar 16%.
        if (!line.starts_with("Color 勤務形態21-40 14 ") || ++colours != 17) return;
        admin::frmKinmuPrint* window = Find<admin::frmKinmuPrint>();
        ASSERT_TRUE(Shown(window));
        EXPECT_EQ(window->lbl1.Caption(), "26/40");
        EXPECT_EQ(wxt::WindowTitle(*window), "");
        wxt::RepaintNow(*window);
        ExpectScreenshot(*window, "admin-kinmuprint.png");
        shot = true;
    };
    {
        admin::frmKinmuPrint window(session, patterns);
        window.Show(ui::vbModal);
    }
    unsetenv("OMBREL_OPENER");
    EXPECT_TRUE(shot);
    EXPECT_EQ(fake.Alive(), 0);
    EXPECT_EQ(office::FakeOffice::ReadWorkbook(dir.win("勤務形態.xls")).Sheet("勤務形態21-40").ColorIndex(14, 36), 4);
}

}  // namespace
