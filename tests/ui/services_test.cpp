// Services: message boxes through the backend, common dialogs, screen and program.
#include <gtest/gtest.h>

#include "platform/core/services.h"
#include "platform/core/version.h"
#include "platform/ui/backend.h"
#include "platform/ui/testing.h"
#include "tests/support/support.h"
#include "tests/ui/test_forms.h"

TEST(UiServices, MessageBoxesGoThroughTheBackendToTheScriptedAnswers) {
    ui::test::Session ui;
    ui.answer("保存しましたか？", ui::vbNo);
    EXPECT_EQ(ui::MsgBox("保存しましたか？", ui::vbYesNo + ui::vbQuestion, "終了確認"), ui::vbNo);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].title, "終了確認");
    EXPECT_EQ(ui.boxes()[0].icon(), ui::vbQuestion);
}

TEST(UiServices, UnexpectedBoxesAndDialogsAreFailures) {
    std::vector<std::string> failures;
    {
        ui::test::Session ui;
        ui.onFailure = [&](const std::string& what) { failures.push_back(what); };
        EXPECT_EQ(ui::MsgBox("何か", ui::vbYesNo + ui::vbDefaultButton2), ui::vbNo);
        EXPECT_FALSE(ui::ShowColorDialog({}).has_value());
        ui.answerOpenFile(std::string("Z:\\x"));   // never used
    }
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_NE(failures[0].find("何か"), std::string::npos);
}

TEST(UiServices, ColourDialog) {
    ui::test::Session ui;
    ui.answerColor(0x404040);
    ui.answerColor(std::nullopt);
    ui::ColorRequest r;
    r.initial = 16744576;
    r.custom.fill(ui::vbWhite);
    EXPECT_EQ(ui::ShowColorDialog(r), std::optional<ui::Color>(0x404040));
    EXPECT_EQ(ui::ShowColorDialog(r), std::nullopt);
    ASSERT_EQ(ui.colorRequests().size(), 2u);
    EXPECT_EQ(ui.colorRequests()[0].initial, 16744576u);
}

TEST(UiServices, OpenFileDialogSpeaksWindowsPaths) {
    ui::test::Session ui;
    testsupport::TempDir dir;
    dir.put("Path1.ini", "x");
    ui.answerOpenFile(dir.win("Path1.ini"));
    ui::OpenFileRequest r;
    r.initialFolder = dir.win();
    r.filters = ui::ParseFilter(std::string_view("座席データ定義(Path*.ini)\0Path*.ini\0\0", sizeof("座席データ定義(Path*.ini)\0Path*.ini\0\0") - 1));
    EXPECT_EQ(ui::ShowOpenFileDialog(r), dir.win("Path1.ini"));
    ASSERT_EQ(ui.openFileRequests().size(), 1u);
    EXPECT_EQ(ui.openFileRequests()[0].initialFolder, dir.native());   // the backend gets native paths
    ASSERT_EQ(r.filters.size(), 1u);
    EXPECT_EQ(r.filters[0].first, "座席データ定義(Path*.ini)");
    EXPECT_EQ(r.filters[0].second, "Path*.ini");
    // A path longer than the name buffer fails the dialog.
    ui.answerOpenFile("Z:\\" + std::string(300, 'a'));
    EXPECT_EQ(ui::ShowOpenFileDialog(r), std::nullopt);
}

TEST(UiServices, ScreenAndApp) {
    ui::test::Session ui;
    ui.backend().screenInfo = {1280, 1024, 0, 0, 1280, 984};
    EXPECT_EQ(ui::Screen::TwipsPerPixelX(), 15);
    EXPECT_EQ(ui::Screen::Width(), 1280 * 15);
    EXPECT_EQ(ui::Screen::WorkArea().Height, 984 * 15);
    EXPECT_EQ(ui::App::Major(), core::VersionMajor);
    EXPECT_EQ(ui::App::Minor(), core::VersionMinor);
    ui::App::PrevInstance(true);
    EXPECT_TRUE(ui::App::PrevInstance());
    ui::App::PrevInstance(false);
    ui::App::Title("Dunmere");
    EXPECT_EQ(ui::App::Title(), "Dunmere");
    EXPECT_EQ(ui::DoEvents(), 0);
}

// With the runtime in place, pumping events is the runtime's DoEvents, and a call after runs as
// program code once events are handled or the clock moves: an End inside it ends the program there.
TEST(UiServices, PumpAndCallsAfterGoThroughTheRuntime) {
    ui::test::Session ui;
    uitest::Log log;
    uitest::frmControls f(log);
    f.Show();
    std::vector<std::string> ran;
    core::CallAfter([&] { ran.push_back("first"); });
    EXPECT_TRUE(ran.empty());
    core::PumpEvents();
    EXPECT_EQ(ran, std::vector<std::string>{"first"});

    core::CallAfter([&] {
        ran.push_back("ends");
        ui::End();
        ran.push_back("never");
    });
    ui.advance(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "ends"}));
    EXPECT_TRUE(ui.ended());
    EXPECT_FALSE(f.loaded());
}
