// Window placement inside the desktop work area, the folder chooser and the progress window.
#include <gtest/gtest.h>

#include "platform/ui/testing.h"
#include "shared/helpers/ui/FINSATU.h"
#include "shared/helpers/ui/placement.h"
#include "tests/support/support.h"

namespace {

// A screen of 1280 x 1024 pixels whose task bar (40 pixels) is at the top or at the bottom.
ui::ScreenInfo TaskBarAt(bool top) { return {1280, 1024, 0, top ? 40 : 0, 1280, 984}; }

}  // namespace

TEST(FormPosChk, PullsTheWindowInsideTheWorkArea) {
    struct Case {
        const char* what;
        bool taskBarTop;
        double left, top, width, height;
        double wantLeft, wantTop;
    };
    // Work area in twips: left 0, right 19200; top 0 or 600, bottom 14760 or 15360.
    for (const Case& c : std::initializer_list<Case>{
             {"inside stays", false, 1000, 2000, 4000, 3000, 1000, 2000},
             {"left edge beyond the right edge", false, 20000, 1000, 4000, 3000, 15200, 1000},
             {"negative top", false, 500, -700, 4000, 3000, 500, 0},
             {"negative left", false, -300, 500, 4000, 3000, 0, 500},
             {"bottom under the task bar", false, 500, 13000, 4000, 3000, 500, 11760},
             {"top 0 under a task bar at the top", true, 500, 0, 4000, 3000, 500, 600},
             {"larger than the work area", true, 300, 300, 25000, 20000, 0, 600},
         }) {
        ui::test::Session ui;
        ui.backend().screenInfo = TaskBarAt(c.taskBarTop);
        ui::Form window("frmTest");
        window.Move(c.left, c.top, c.width, c.height);
        helpers::FormPosChk(window);
        EXPECT_EQ(window.Left(), c.wantLeft) << c.what;
        EXPECT_EQ(window.Top(), c.wantTop) << c.what;
        EXPECT_EQ(window.Width(), c.width) << c.what;
        EXPECT_EQ(window.Height(), c.height) << c.what;
    }
}

TEST(DispSizeGet, WorkAreaEdgesOrTheWholeScreen) {
    ui::test::Session ui;
    ui.backend().screenInfo = TaskBarAt(true);
    helpers::WorkAreaEdges e;
    EXPECT_TRUE(helpers::DispSizeGet(e));
    EXPECT_EQ(e.top, 40);
    EXPECT_EQ(e.left, 0);
    EXPECT_EQ(e.bottom, 1024);
    EXPECT_EQ(e.right, 1280);

    // A desktop that answers no work area: the screen.
    ui.backend().screenInfo = {800, 600, 0, 0, 0, 0};
    EXPECT_FALSE(helpers::DispSizeGet(e));
    EXPECT_EQ(e.top, 0);
    EXPECT_EQ(e.left, 0);
    EXPECT_EQ(e.bottom, 600);
    EXPECT_EQ(e.right, 800);

    std::int32_t height = 0, width = 0;
    helpers::ScreenSizeGet(height, width);
    EXPECT_EQ(height, 600);
    EXPECT_EQ(width, 800);
}

TEST(BrowseForFolder, ChosenFolderOrEmptyWhenCancelled) {
    ui::test::Session ui;
    testsupport::TempDir desktop;
    ui::Form owner("frmOwner");
    ui.answerFolder(desktop.win());
    EXPECT_EQ(helpers::BrowseForFolder(&owner, "フォルダを指定して下さい。"), desktop.win());
    ui.answerFolder(std::nullopt);
    EXPECT_EQ(helpers::BrowseForFolder(&owner, "フォルダを指定して下さい。"), "");
    ASSERT_EQ(ui.folderRequests().size(), 2u);
    EXPECT_EQ(ui.folderRequests()[0].prompt, "フォルダを指定して下さい。");
    EXPECT_EQ(ui.folderRequests()[0].owner, &owner);
}

TEST(FINSATU, TopmostCentredProgressWindow) {
    ui::test::Session ui;
    ui.backend().screenInfo = {1280, 1024, 0, 0, 1280, 984};
    helpers::FINSATU progress;
    progress.L1.Caption("エクセルデータに変換中");
    progress.Show();
    EXPECT_TRUE(progress.TopMost());
    EXPECT_FALSE(progress.ShowInTaskbar());
    EXPECT_FALSE(progress.ControlBox());
    EXPECT_EQ(progress.Width(), 6840);
    EXPECT_EQ(progress.Left(), (19200 - 6840) / 2);
    EXPECT_EQ(progress.Top(), (15360 - 1230) / 2);
    EXPECT_EQ(progress.Picture1.Width(), 6225);
    ui::Unload(progress);
}
