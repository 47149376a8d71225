// The data checker's window: the version refusal, the question, the report of a check, and the
// maintenance use with the command line "1".
#include <gtest/gtest.h>

#include <string>

#include "checker/frmScrudel.h"
#include "platform/ui/testing.h"
#include "shared/records/alldata.h"
#include "tests/checker/checker_fixture.h"

namespace {

using checker::frmScrudel;

// Each test keeps its window in a member, so the window stays alive after the helper that showed
// it returns, and the UI session can go on clicking its controls.
class ScrudelWindowTest : public checkertest::CheckerTest {
protected:
    // An empty command line is the ordinary use, and "1" shows the maintenance controls. Show()
    // runs before any control is read or clicked.
    frmScrudel& Open(std::string commandLine = "") {
        window = std::make_unique<frmScrudel>(checker::CheckerSession{folder(), std::move(commandLine)});
        window->Show();
        return *window;
    }
    ui::test::Session ui;
    std::unique_ptr<frmScrudel> window;
};

TEST_F(ScrudelWindowTest, OpensWithItsExplanationAndTheUsageHint) {
    MakeFolder();
    frmScrudel& f = Open();
    EXPECT_EQ(f.Caption(), "行き先　サーバScrudel");
    EXPECT_EQ(f.Width(), 9270);
    EXPECT_EQ(f.Height(), 6015);
    EXPECT_TRUE(f.lblTitle.Caption().starts_with("\r\n　サーバ上のデータの確認を行います｡\r\n"));
    EXPECT_TRUE(f.lblTitle.Caption().ends_with("\r\n　4.共通データの試し書きの確認"));
    EXPECT_TRUE(f.txtKekka.Text().starts_with("\r\n　本ツールは、以下の順で試して下さい。\r\n"));
    EXPECT_EQ(f.cmdCheck.Caption(), "Ombrel　データチェック開始");
    EXPECT_EQ(f.cmdEnd.Caption(), "終　了");
    EXPECT_FALSE(f.cmdWrite.Visible());
    EXPECT_FALSE(f.File1.Visible());
    EXPECT_FALSE(f.txtData.Visible());
}

// The loop runs twice. In the first pass the settings record's minor version is changed to 19 and
// written back. In the second pass the settings file is removed. Both times the check is refused
// with a critical box titled 実行不可, the hint text stays, and the folder's bytes are unchanged.
TEST_F(ScrudelWindowTest, DataOfAnotherVersionOrNoDataIsRefused) {
    for (bool stored : {true, false}) {
        if (stored) {
            MakeFolder();
            records::AlldataRecord r = server.read<records::AlldataRecord>(1);
            r.VersionMinor = 19;
            server.write(1, r);
        } else {
            Remove(records::AlldataFile);
        }
        const auto before = data.snapshot();
        frmScrudel& f = Open();
        const std::string hint = f.txtKekka.Text();
        // The answer is queued for the box with this prompt before the click that raises it.
        // Answers for later boxes are queued the same way.
        ui.answer("データのバージョンとScrudelのバージョンが一致しません", ui::vbOK);
        ui.click(f.cmdCheck);
        EXPECT_EQ(ui.boxes().back().title, "実行不可");
        EXPECT_EQ(ui.boxes().back().style, ui::vbCritical);
        EXPECT_EQ(f.txtKekka.Text(), hint);
        ui.click(f.cmdEnd);
        EXPECT_TRUE(testsupport::SameBytes(before, data.snapshot())) << stored;  // nothing created
    }
}

TEST_F(ScrudelWindowTest, CheckAfterYesReportsAndNoStops) {
    MakeFolder();
    frmScrudel& f = Open();
    const std::string hint = f.txtKekka.Text();
    // After No, only the question box is shown and the hint text is not replaced. Yes then runs
    // the check, and the healthy folder gives exactly CleanReport.
    ui.answer("Ombrelのサーバデータの確認を行います", ui::vbNo);
    ui.click(f.cmdCheck);
    EXPECT_EQ(f.txtKekka.Text(), hint);
    EXPECT_EQ(ui.boxes().back().title, "確認開始");

    ui.answer("Ombrelのサーバデータの確認を行います", ui::vbYes);
    ui.click(f.cmdCheck);
    EXPECT_EQ(f.txtKekka.Text(), CleanReport);
    // In the ordinary use the table file is gone after the check.
    EXPECT_FALSE(data.exists(checker::TableFile));
}

TEST_F(ScrudelWindowTest, FailedCheckShowsItsMessagesInOrder) {
    MakeFolder();
    ReadOnly(records::ZasekiFile);
    frmScrudel& f = Open();
    ui.answer("Ombrelのサーバデータの確認を行います", ui::vbYes);
    // Two answers are queued in the order their boxes come: first the opening question, then the
    // attribute error. The read-only Zaseki.tmp puts its finding into the report.
    ui.answer("ファイルの属性が異常です", ui::vbOK);
    ui.click(f.cmdCheck);
    EXPECT_NE(f.txtKekka.Text().find("ファイル名：Zaseki.tmp　属性が異常です。"), std::string::npos);
}

// With "1" the write button, file list and table box are shown. Writing asks a critical Yes/No
// question whose second button is the default. After Yes the table file holds the expected size of
// Zaseki.tmp. The text set in txtData then becomes the table the check compares against, so
// Zaseki.tmp is reported with a required size of 1. After End the file still holds exactly that
// text.
TEST_F(ScrudelWindowTest, MaintenanceShowsTheTableAndKeepsTheTableFile) {
    MakeFolder();
    frmScrudel& f = Open("1");
    EXPECT_TRUE(f.cmdWrite.Visible());
    EXPECT_TRUE(f.File1.Visible());
    EXPECT_TRUE(f.txtData.Visible());
    EXPECT_GT(f.File1.ListCount(), 10);

    ui.answer("Scrudel.iniを書き込んでもいいかい？", ui::vbYes);
    ui.click(f.cmdWrite);
    EXPECT_EQ(ui.boxes().back().style, ui::vbCritical + ui::vbYesNo + ui::vbDefaultButton2);
    EXPECT_NE(data.bytes(checker::TableFile).find("Zaseki.tmp,42000\r\n"), std::string::npos);

    ui.setText(f.txtData, "Zaseki.tmp,1");
    ui.answer("Ombrelのサーバデータの確認を行います", ui::vbYes);
    ui.click(f.cmdCheck);
    EXPECT_NE(f.txtKekka.Text().find("ファイル名：Zaseki.tmp　現サイズ：42000　正規サイズ：1\r\n"), std::string::npos);
    ui.click(f.cmdEnd);
    EXPECT_EQ(data.bytes(checker::TableFile), "Zaseki.tmp,1");
}

// A table file that already exists when the window opens is removed when the window ends, and the
// window is hidden.
TEST_F(ScrudelWindowTest, EndRemovesATableFileLeftBehind) {
    MakeFolder();
    data.put("Scrudel.ini", "x");
    frmScrudel& f = Open();
    ui.click(f.cmdEnd);
    EXPECT_FALSE(data.exists(checker::TableFile));
    EXPECT_FALSE(f.Visible());
}

}  // namespace
