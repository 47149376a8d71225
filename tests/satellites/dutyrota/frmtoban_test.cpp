// The rota editor as the board starts it: the refusals, the missing or unreadable rota, a day set
// through the chooser and saved, the closing question and a failed save.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/text/dates.h"
#include "platform/ui/testing.h"
#include "satellites/dutyrota/RotaSession.h"
#include "satellites/dutyrota/frmSelect.h"
#include "satellites/dutyrota/frmToban.h"
#include "shared/records/recordfiles.h"
#include "tests/satellites/satellite_office.h"
#include "tests/support/faults.h"

namespace {

using testsupport::At;

class TobanTest : public ::testing::Test {
protected:
    TobanTest() {
        office.settings.DutyTitle1.set("本日のWarvel");
        office.settings.DutyTitle4.set("電源当番");
        office.writeSettings();
        office.seat(1, "山田", "在席");
        office.seat(2, "田中");
        for (std::string_view file : records::ToubanFiles) {
            office.server.write(file, 1, records::ToubanRecord{});
            office.server.write(file, 2, records::ToubanRecord{});
        }
    }
    // Starts the editor with these arguments; false when the program ended before its window showed.
    bool start(std::string commandLine = "/WAKE=1 /NO=0") {
        session = std::make_unique<dutyrota::RotaSession>(office.clientFolder(), std::move(commandLine));
        window = std::make_unique<dutyrota::frmToban>(*session);
        ui.run([&] { window->Show(); });
        return !ui.ended();
    }
    // The button of day position p of the month shown.
    ui::CommandButton& day(int p) {
        for (int b = 0; b < 42; ++b)
            if (window->cmdHi[b].Tag == std::to_string(p)) return window->cmdHi[b];
        throw std::logic_error("no button for position " + std::to_string(p));
    }
    // The chooser answers with the item of `name`.
    void choose(std::string name) {
        ui.onModal<dutyrota::frmSelect>([this, name](dutyrota::frmSelect& s) {
            for (int i = 0; i < s.lstName.ListCount(); ++i)
                if (s.lstName.List(i).starts_with(name)) ui.choose(s.lstName, i);
            ui.click(s.cmdSave);
        });
    }
    records::ToubanRecord rota(std::string_view file, int n) { return office.server.read<records::ToubanRecord>(file, n); }

    satellitetest::Office office{At(2026, 6, 15, 10)};
    ui::test::Session ui;
    std::unique_ptr<dutyrota::RotaSession> session;
    std::unique_ptr<dutyrota::frmToban> window;
};

TEST_F(TobanTest, CommandLineRefusals) {
    struct Case {
        std::string line, expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"/NO=0", "Ombrelから起動されます"},
             {"/WAKE=1 /NO=6", "コマンドラインが異常です"},
             {"/WAKE=1 /NO=-1", "コマンドラインが異常です"},
             {"/WAKE=1 /NO=", "コマンドラインが異常です"},
             {"/WAKE=1", "コマンドラインが異常です"},
         }) {
        ui::test::Session run;
        run.answer(c.expected, ui::vbOK);
        dutyrota::RotaSession s(office.clientFolder(), c.line);
        dutyrota::frmToban w(s);
        run.run([&] { w.Show(); });
        EXPECT_TRUE(run.ended()) << c.line;
        EXPECT_EQ(run.boxes().back().title, "起動不可能") << c.line;
    }
}

TEST_F(TobanTest, RotaOfTheCommandLineAndItsTitle) {
    ASSERT_TRUE(start("/WAKE=1 /NO=3"));
    EXPECT_EQ(session->RotaFile, "Touban4.tmp");
    EXPECT_EQ(window->Caption(), "電源当番");
    EXPECT_EQ(window->cboMonth.ListCount(), 2);
    EXPECT_EQ(window->cboMonth.List(0), "２０２６年　６月");
    EXPECT_EQ(window->cboMonth.List(1), "２０２６年　７月");
}

// The board's place from 個人情報.ini, then back inside the desktop's work area.
TEST_F(TobanTest, PlacedWhereTheBoardStandsInsideTheWorkArea) {
    office.server.client.put("個人情報.ini", testsupport::CrLfLines({"[LEFT  ]-4000", "[TOP   ]900"}));
    ui.backend().screenInfo = {1280, 1024, 0, 0, 1280, 984};
    ASSERT_TRUE(start());
    EXPECT_EQ(window->Left(), 0);
    EXPECT_EQ(window->Top(), 900);
}

TEST_F(TobanTest, MissingRotaFileEndsTheProgram) {
    std::remove(office.server.data.nativePath("Touban2.tmp").c_str());
    ui.answer("サーバの共通ファイルがありません", ui::vbOK);
    EXPECT_FALSE(start("/WAKE=1 /NO=1"));
    EXPECT_EQ(ui.boxes()[0].prompt, "サーバの共通ファイルがありません\r\n" + office.server.data.win() +
                                        "\\Touban2.tmp\r\n\r\n管理者の方は、Dunmere.exeを起動して下さい");
    EXPECT_EQ(ui.boxes()[0].title, "動作不可能");
}

TEST_F(TobanTest, UnreadableRotaFileEndsWritingNothing) {
    // A folder in the rota file's place: there, but it cannot be read.
    std::remove(office.server.data.nativePath("Touban.tmp").c_str());
    office.server.data.makeFolder("Touban.tmp");
    const auto before = office.server.snapshot("DATA");
    ui.answer("データの読み込みに失敗しました。", ui::vbOK);
    EXPECT_FALSE(start());
    EXPECT_EQ(ui.boxes()[0].prompt, "データの読み込みに失敗しました。\r\n" + office.server.data.win() + "\\Touban.tmp");
    EXPECT_EQ(ui.boxes()[0].title, "読み込みエラー");
    EXPECT_TRUE(testsupport::SameBytes(before, office.server.snapshot("DATA")));
}

// A person chosen for today is saved into the record of June's parity at today's position; an
// entry left from April's use of the record is not shown and written back as it was.
TEST_F(TobanTest, PersonChosenForTodayIsSaved) {
    records::ToubanRecord stale;
    stale.DutyName[20].set("佐藤");
    stale.DutySetDate[20] = At(2026, 4, 18, 9);
    office.server.write("Touban.tmp", 2, stale);
    ASSERT_TRUE(start());
    EXPECT_EQ(day(20).Caption(), "２０\r\n \r\n ");
    EXPECT_EQ(day(15).BackColor(), ui::vbGreen);
    EXPECT_FALSE(day(14).Enabled());
    choose("田中");
    ui.click(day(15));
    EXPECT_EQ(day(15).Caption(), "１５\r\n\r\n田中　　　");
    EXPECT_TRUE(window->RotaChanged);
    ui.click(window->cmdSave);
    EXPECT_FALSE(window->loaded());
    const records::ToubanRecord june = rota("Touban.tmp", 2);
    EXPECT_EQ(june.DutyName[15].get(), "田中　　　");
    EXPECT_EQ(june.DutySetDate[15], At(2026, 6, 15, 10));
    EXPECT_EQ(june.DutyName[3].raw(), std::string(10, ' '));   // a past day, cleared at the save
    EXPECT_EQ(june.DutyName[20], stale.DutyName[20]);
    EXPECT_EQ(june.DutySetDate[20], stale.DutySetDate[20]);
}

TEST_F(TobanTest, NextMonthAndClear) {
    records::ToubanRecord july;
    july.DutyName[2].set("山田");
    july.DutySetDate[2] = At(2026, 6, 1);
    office.server.write("Touban.tmp", 1, july);
    ASSERT_TRUE(start());
    ui.choose(window->cboMonth, 1);
    EXPECT_EQ(day(2).Caption().substr(day(2).Caption().rfind('\n') + 1), "山田");
    EXPECT_TRUE(day(1).Enabled());
    ui.onModal<dutyrota::frmSelect>([this](dutyrota::frmSelect& s) {
        EXPECT_EQ(s.txtGrep.Text(), "山田");
        ui.click(s.cmdClr);
    });
    ui.click(day(2));
    ui.answer("変更内容を保存して終了しますか？", ui::vbYes);
    ui.click(window->cmdCancel);
    EXPECT_FALSE(window->loaded());
    EXPECT_EQ(rota("Touban.tmp", 1).DutyName[2].raw(), std::string(10, ' '));
    EXPECT_EQ(rota("Touban.tmp", 1).DutySetDate[2], At(2026, 6, 15, 10));
}

// Closing without a change writes nothing and asks nothing, although past days were cleared in
// memory.
TEST_F(TobanTest, NoChangeWritesNothing) {
    records::ToubanRecord june;
    june.DutyName[3].set("山田");
    june.DutySetDate[3] = At(2026, 6, 1);
    office.server.write("Touban.tmp", 2, june);
    const auto before = office.server.snapshot("DATA");
    ASSERT_TRUE(start());
    ui.click(window->cmdCancel);
    EXPECT_FALSE(window->loaded());
    EXPECT_TRUE(testsupport::SameBytes(before, office.server.snapshot("DATA")));
}

// A save that fails shows 書き込みロック中 and the closing question follows; answered Yes with the
// file still locked, the window stays with its changes; No closes it.
TEST_F(TobanTest, FailedSaveThenTheClosingQuestion) {
    ASSERT_TRUE(start());
    choose("山田");
    ui.click(day(20));
    {
        testsupport::IoFault locked(testsupport::Io::Write, testsupport::AfterCalls{0}, EBUSY);
        ui.answer("書き込み失敗しました。（75）", ui::vbOK);
        ui.answer("変更内容を保存して終了しますか？", ui::vbYes);
        ui.answer("書き込み失敗しました。（75）", ui::vbOK);
        ui.click(window->cmdSave);
        EXPECT_EQ(ui.boxes()[0].title, "書き込みロック中");
        EXPECT_TRUE(window->loaded());
        EXPECT_TRUE(window->RotaChanged);
    }
    ui.answer("変更内容を保存して終了しますか？", ui::vbCancel);
    ui.closeBox(*window);
    EXPECT_TRUE(window->loaded());
    ui.answer("変更内容を保存して終了しますか？", ui::vbNo);
    ui.click(window->cmdCancel);
    EXPECT_FALSE(window->loaded());
    EXPECT_EQ(rota("Touban.tmp", 2).DutyName[20].get(), "");
}

}  // namespace
