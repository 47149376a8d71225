// The launcher on the screen: its icon in a notification area (trayer), a right click opening its
// menu with the registered items' pictures, and files dropped on its settings window by a drag
// source that speaks XDND as a file manager does. Without an X server (or without trayer for the
// tray) the tests skip with the reason.
#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <set>
#include <string>

#include "client/launcher/Form1.h"
#include "client/launcher/Form2.h"
#include "launcher_fixture.h"
#include "platform/os/shell.h"
#include "platform/ui/wx/testing.h"
#include "tests/support/support.h"

namespace {

namespace wxt = ui::wx::testing;

class LauncherOnScreen : public ::testing::Test, public launchertest::LauncherFolders {
protected:
    ~LauncherOnScreen() override {
        if (trayer_ > 0) {
            kill(trayer_, SIGTERM);
            static_cast<void>(os::WaitProgramEnd(trayer_, 5000));   // cleanup: a killed tray manager ends
        }
    }
    // Starts the launcher on its folders (no board is started: the stand-in desktop records it).
    launcher::Form1& start() {
        s = session();
        form = std::make_unique<launcher::Form1>(*s);
        ui::Load(*form);
        return *form;
    }
    // A notification area of its own on the X server; false when trayer is not installed.
    bool startTrayer() {
        if (!os::FindOnPath("trayer")) return false;
        trayer_ = os::StartProgram({"trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "120",
                                    "--height", "28", "--transparent", "false", "--tint", "0x808080"});
        return trayer_ > 0 && wxt::RunEventsUntil([] { return wxt::TrayManagerRunning(); }, 10000);
    }
    static void Middle(const ui::wx::ScreenRect& r, int& x, int& y) {
        x = r.x + r.width / 2;
        y = r.y + r.height / 2;
    }

    wxt::Session gui{30000};
    std::unique_ptr<launcher::LauncherSession> s;
    std::unique_ptr<launcher::Form1> form;
    int trayer_ = -1;
};

// The icon shows in the notification area; a right click opens the menu: the registered items as
// pictures one row each (a 20-pixel picture on a row of about that height), then the fixed items;
// " ランチャー設定" opens the settings window.
TEST_F(LauncherOnScreen, IconInTheTrayAndItsMenu) {
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    if (!startTrayer()) GTEST_SKIP() << "no notification area: trayer is not installed or did not start";
    gui.onStuck = [](const std::string& what) { ADD_FAILURE() << what; };
    client().put("Memo.txt", "memo");
    launcher::Form1& f = start();
    ASSERT_TRUE(f.tray.Shown());
    // The text file's item shows the desktop's icon for text at its left (more colours than the
    // blank page of a file without an icon), the name beside it.
    const ui::Image& memo = f.Picture1[1].Picture().image();
    ASSERT_EQ(memo.width(), 6 * 4 + 30);
    std::set<ui::Color> colours;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) colours.insert(memo.pixel(x, y));
    EXPECT_GT(colours.size(), 3u) << "no icon from the desktop's icon theme";
    ASSERT_TRUE(wxt::RunEventsUntil([] { return wxt::TrayIconBox().width > 0; }, 10000)) << "the icon was not embedded";
    const ui::wx::ScreenRect icon = wxt::TrayIconBox();
    EXPECT_GE(icon.width, 16);
    wxt::RunEventsFor(300);
    EXPECT_TRUE(ui::wx::SaveScreenRect({icon.x - 100, 0, icon.width + 110, 40}, testsupport::ShotPath("tirrow-tray.png")));

    ui::wx::ScreenRect first, second, settings;
    wxt::When([&] { return wxt::MenuBox(f.P_SET).width > 0; },
              [&] {
                  first = wxt::MenuBox(f.P_TSK[0]);
                  second = wxt::MenuBox(f.P_TSK[1]);
                  settings = wxt::MenuBox(f.P_SET);
                  static_cast<void>(ui::wx::SaveScreen(testsupport::ShotPath("tirrow-menu.png")));   // to look at
                  int x = 0, y = 0;
                  Middle(settings, x, y);
                  wxt::Click(x, y);
              },
              600);
    int x = 0, y = 0;
    Middle(icon, x, y);
    wxt::ClickWith(x, y, 0, 2);
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return f.settingsWindow.loaded() && wxt::NativeShown(*f.settingsWindow); }, 10000));
    EXPECT_GT(first.width, 0);
    EXPECT_GE(first.height, 20);
    EXPECT_LE(first.height, 30) << "a row of the menu is much taller than its picture";
    EXPECT_LE(second.y, first.y + first.height + 2);
    EXPECT_GE(settings.y, second.y + second.height);
    EXPECT_TRUE(s->LauncherBusy);
    ui::Unload(*f.settingsWindow);
    EXPECT_FALSE(s->LauncherBusy);
}

// Files dragged from a file manager onto the settings window: on the list they are registered, on
// the default item it becomes the default item; a drag of anything but files is refused, and so is
// a file whose name Lumbrisk.ini cannot hold.
TEST_F(LauncherOnScreen, FilesDroppedOnTheListAndTheDefaultItem) {
    if (!gui.available()) GTEST_SKIP() << "no X server: " << gui.why();
    gui.onStuck = [](const std::string& what) { ADD_FAILURE() << what; };
    server.data.put("月報.xls", "report");
    server.data.put("tool.sh", "#!/bin/sh\n");
    launcher::Form1& f = start();
    f.P_SET_Click();
    launcher::Form2& w = *f.settingsWindow;
    ASSERT_TRUE(wxt::RunEventsUntil([&] { return wxt::NativeShown(w); }, 5000));
    wxt::RunEventsFor(300);
    const int before = w.List1.ListCount();

    int x = 0, y = 0;
    Middle(wxt::ScreenBox(w.List1), x, y);
    wxt::DragResult r = wxt::DragFilesTo(x, y, {server.data.nativePath("月報.xls")});
    EXPECT_TRUE(r.accepted) << r.why;
    EXPECT_TRUE(r.dropped) << r.why;
    ASSERT_EQ(w.List1.ListCount(), before + 1);
    EXPECT_EQ(w.List1.List(before), server.data.win("月報.xls"));
    EXPECT_EQ(w.STATES.Caption(), "登録成功");

    // A name with characters outside Shift-JIS, as a file manager sends it, is refused.
    server.data.put("회의.txt", "minutes");
    r = wxt::DragFilesTo(x, y, {server.data.nativePath("회의.txt")});
    EXPECT_TRUE(r.dropped) << r.why;
    EXPECT_EQ(w.STATES.Caption(), "登録失敗：ファイル名に使えない文字があります。회의.txt");
    EXPECT_EQ(w.List1.ListCount(), before + 1);
    EXPECT_TRUE(wxt::SaveScreenshot(w, testsupport::ShotPath("tirrow-settings-refused.png")));

    Middle(wxt::ScreenBox(w.DEF), x, y);
    r = wxt::DragFilesTo(x, y, {server.data.nativePath("tool.sh")});
    EXPECT_TRUE(r.dropped) << r.why;
    EXPECT_EQ(w.DEF.Caption(), server.data.win("tool.sh"));
    EXPECT_TRUE(wxt::SaveScreenshot(w, testsupport::ShotPath("tirrow-settings-dropped.png")));

    // Plain text is no file list: refused, nothing registered.
    Middle(wxt::ScreenBox(w.List1), x, y);
    r = wxt::DragFilesTo(x, y, {});
    EXPECT_FALSE(r.accepted) << r.why;
    EXPECT_EQ(w.List1.ListCount(), before + 1);

    // Both are in the file and the tray menu.
    const std::vector<std::string> lines = testsupport::ReadNativeLines(client().nativePath("Lumbrisk.ini"));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], server.data.win("tool.sh"));
    EXPECT_EQ(lines.back(), server.data.win("月報.xls"));
    EXPECT_EQ(f.P_TSK[0].Tag, server.data.win("tool.sh"));
    ui::Unload(w);
}

}  // namespace
