// The timesheet window's 保存･印刷 and 読込み on the in-memory office: the questions, the save before
// the export, the person's workbook in the program folder, the print, every failure message, and the
// workbook read back with its person and month; and duty patterns that cannot be read, at the load,
// at a person change and in the workbook read.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/msgbox.h"
#include "platform/office/fake.h"
#include "tests/support/faults.h"
#include "tests/timesheet/hours_fixture.h"
#include "tests/timesheet/timesheet_fixture.h"
#include "timesheet/TimesheetProgram.h"

namespace timesheettest {
namespace {

using office::CellValue;
using timesheet::FZTIME;

constexpr const char* WorkbookOfMay = "山田202605勤務表.XLS";

class Workbooks : public TimesheetOffice {
protected:
    Workbooks() {
        for (int n = 1; n <= 40; ++n) {
            records::KinmuRecord p = timesheet::testing::SamplePattern();
            p.CalenKey.set(n == 2 || n == 22 ? "休日" : "平日");
            server.write(n, p);
        }
        // Seat 2's roster month 5 (21 April to 20 May): planned times, a memo, hours on 設計.
        records::TukiRecord t;
        t.OddArea.Month = 5;
        t.OddArea.PlanStart[21] = 830;
        t.OddArea.PlanEnd[21] = 1715;
        t.OddArea.DayMemo[20].set("休暇");
        t.EvenArea.Month = 4;
        server.write(2, t);
        records::TimRecord items;
        items.ItemName[10].set("設計");
        items.ItemCode[10].set("52");
        items.ItemHours[10][21] = 750;
        server.write(records::TimkiFile, 2, items);
        office::FakeWorkbook master;
        master.sheets.push_back({});
        master.sheets.back().name = "勤務表";
        office::FakeOffice::WriteWorkbook(server.client.win("MASTER.XLS"), master);
    }

    FZTIME* open() {
        ui.run([&] { program.Start(); });
        return program.Window();
    }
    // 保存･印刷 answered Yes, the save's questions none, the print as given.
    void exportMonth(FZTIME* w, core::MsgBoxResult print) {
        ui.answer("表示中の勤務表データについて、下記を順番に実行します。", core::vbYes);
        ui.answer("印刷しますか？", print);
        if (print == core::vbYes) ui.answer("通常使うプリンタへ出力しました。", core::vbOK);
        ui.click(w->HOZON);
    }
    office::FakeSheet saved(const std::string& name = WorkbookOfMay) const {
        return office::FakeOffice::ReadWorkbook(server.client.win(name)).Sheet("勤務表");
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(server.client.nativePath(name)); }
    const core::MessageBoxRequest& lastBox() const { return ui.boxes().back(); }

    office::FakeOffice fake;
    timesheet::TimesheetSession s = session();
    timesheet::TimesheetProgram program{s};
};

TEST_F(Workbooks, SaveAndPrintSavesTheMonthThenWritesThePersonsWorkbook) {
    FZTIME* w = open();
    ASSERT_NE(w, nullptr);
    ui.type(w->YKdat[1], "0900");   // 12 May, planned start changed: saved first
    exportMonth(w, core::vbYes);
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    EXPECT_EQ(server.read<records::TukiRecord>(2).OddArea.PlanStart[21], 900);
    EXPECT_EQ(w->State.Changed, 0);

    const office::FakeSheet sheet = saved();
    EXPECT_EQ(sheet.Value(2, 4), CellValue::Text("山田"));
    EXPECT_EQ(sheet.Value(2, 8), CellValue::Text("26"));
    EXPECT_EQ(sheet.Value(2, 10), CellValue::Number(5));
    EXPECT_EQ(sheet.Value(4, 4), CellValue::Text("21日"));   // DayIndex 0 is 21 April
    EXPECT_EQ(sheet.Value(5, 25), CellValue::Number(900));
    EXPECT_EQ(sheet.Value(9, 24), CellValue::Text("休暇"));
    EXPECT_EQ(sheet.Value(22, 1), CellValue::Text("設計"));
    EXPECT_EQ(sheet.Value(22, 25), CellValue::Number(7.5));
    EXPECT_EQ(sheet.Value(4, 34), CellValue::Text("－－－"));   // 30 days: AH is marked
    EXPECT_EQ(fake.logged("PrintOut").size(), 1u);
    EXPECT_EQ(fake.Alive(), 0);
    const std::string prompt = ui.boxes()[ui.boxes().size() - 2].prompt;
    EXPECT_EQ(prompt, "下記に保存しました。\r\n場所：" + server.client.win() + "\r\n名称：" + WorkbookOfMay +
                          "\r\n\r\n印刷しますか？　　（エクセル形式）\r\n通常使用するプリンタへ出力します。");
    EXPECT_EQ(lastBox().title, "印刷要求完了");
}

TEST_F(Workbooks, NoAtTheQuestionsDoesNothingOrSkipsThePrint) {
    FZTIME* w = open();
    ui.answer("表示中の勤務表データについて", core::vbNo);
    ui.click(w->HOZON);
    EXPECT_TRUE(fake.log().empty());
    EXPECT_FALSE(exists(WorkbookOfMay));

    exportMonth(w, core::vbNo);
    EXPECT_TRUE(exists(WorkbookOfMay));
    EXPECT_TRUE(fake.logged("PrintOut").empty());
    EXPECT_EQ(lastBox().title, "印刷確認");
    EXPECT_EQ(fake.Alive(), 0);
}

TEST_F(Workbooks, FailuresSayWhatFailedAndNeverSuccess) {
    FZTIME* w = open();
    const struct {
        std::string failAt, message;
    } cases[] = {
        {"SetCell 勤務表 22 25", "エクセルデータへの変換に失敗しました。\r\n工数の設定が失敗しました。"},
        {"SaveAs", "エクセルデータへの変換に失敗しました。\r\nファイルの保存が失敗しました。"},
        {"PrintOut", "エクセルデータへの変換に失敗しました。\r\n印刷が失敗しました。"},
    };
    for (const auto& c : cases) {
        fake.FailAt(c.failAt);
        ui.answer("表示中の勤務表データについて", core::vbYes);
        if (c.failAt == "PrintOut") ui.answer("印刷しますか？", core::vbYes);
        ui.answer(c.message, core::vbOK);
        ui.click(w->HOZON);
        EXPECT_EQ(lastBox().prompt, c.message);
        EXPECT_EQ(lastBox().title, "エクセル変換失敗");
        EXPECT_EQ(lastBox().icon(), core::vbCritical);
        EXPECT_EQ(fake.Alive(), 0);
        EXPECT_FALSE(exists("A_WRK.XLS"));
    }
    EXPECT_EQ(ui.pendingAnswers(), 0u);

    std::filesystem::remove(server.client.nativePath("MASTER.XLS"));
    ui.answer("表示中の勤務表データについて", core::vbYes);
    ui.answer(server.client.win("MASTER.XLS") + "がありません。", core::vbOK);
    ui.click(w->HOZON);
    EXPECT_EQ(lastBox().title, "ファイル無し");
    EXPECT_EQ(w->State.Changed, 0);   // the save ran before
    EXPECT_EQ(fake.logged("Start").size(), 3u);   // none for the missing template
}

TEST_F(Workbooks, NamesThatMakeNoFileNameAreRefused) {
    server.write(2, Seat(2, "a/b 太郎", "営業"));
    server.write(4, Seat(4, ".."));
    FZTIME* w = open();
    exportMonth(w, core::vbNo);
    EXPECT_TRUE(exists("a_b202605勤務表.XLS"));

    ui.answer("設定しましたか？", core::vbYes);
    ui.choose(w->NAMELIST, 1);   // seat 4
    ASSERT_EQ(s.CurrentSeat, 4);
    ui.answer("表示中の勤務表データについて", core::vbYes);
    ui.answer(server.client.win("..") + "がありません。", core::vbOK);
    ui.click(w->HOZON);
    EXPECT_EQ(lastBox().title, "ファイル無し");
    EXPECT_EQ(fake.logged("Start").size(), 1u);
}

// ---- 読込み ----

class Import : public Workbooks {
protected:
    // A workbook of the person and month, saved into the program folder.
    std::string workbook(std::string name, CellValue month, const std::string& file = "data.xls") {
        office::FakeWorkbook book;
        book.sheets.push_back({});
        book.sheets.back().name = "勤務表";
        book.sheets.back().cells[{2, 4}] = CellValue::Text(std::move(name));
        book.sheets.back().cells[{2, 10}] = std::move(month);
        book.sheets.back().cells[{5, 4}] = CellValue::Number(800);
        book.sheets.back().cells[{9, 4}] = CellValue::Text("夜勤");
        book.sheets.back().cells[{13, 1}] = CellValue::Text("会議");
        book.sheets.back().cells[{13, 2}] = CellValue::Number(7);
        book.sheets.back().cells[{13, 4}] = CellValue::Number(2.5);
        office::FakeOffice::WriteWorkbook(server.client.win(file), book);
        return server.client.win(file);
    }
    void read(FZTIME* w, const std::string& path, const std::string& outcome) {
        ui.answer("エクセルデータをインポートします。\r\n現状の表示データを破棄しますが宜しいですか？", core::vbYes);
        ui.answerOpenFile(path);
        ui.answer(outcome, core::vbOK);
        ui.click(w->READ);
        EXPECT_EQ(ui.pendingAnswers(), 0u);
    }
};

TEST_F(Import, AnExportedMonthComesBackAsUnsavedChanges) {
    FZTIME* w = open();
    exportMonth(w, core::vbNo);
    {
        // A memo on the first day, off the screen, that only the workbook holds.
        office::FakeWorkbook book = office::FakeOffice::ReadWorkbook(server.client.win(WorkbookOfMay));
        book.Sheet("勤務表").cells[{9, 4}] = CellValue::Text("夜勤");
        office::FakeOffice::WriteWorkbook(server.client.win(WorkbookOfMay), book);
    }
    ui.click(w->JIclr);   // the month emptied on the screen
    ASSERT_EQ(s.month.PersonMonth.OddArea.PlanStart[21], 0);
    read(w, server.client.win(WorkbookOfMay), "エクセルデータのインポートを完了しました。\r\n内容を確認後、設定を選択して下さい。");
    EXPECT_EQ(lastBox().title, "インポート完了");
    EXPECT_EQ(s.month.PersonMonth.OddArea.PlanStart[21], 830);
    EXPECT_EQ(s.month.PersonMonth.OddArea.PlanEnd[21], 1715);
    EXPECT_EQ(s.month.PersonMonth.OddArea.DayMemo[20].get(), "休暇");
    EXPECT_EQ(s.month.ItemMonth.ItemName[10].get(), "設計");
    EXPECT_EQ(s.month.ItemMonth.ItemCode[10].get(), "52");
    EXPECT_EQ(s.month.ItemMonth.ItemHours[10][21], 750);
    EXPECT_EQ(w->State.FirstVisibleDay, 0);   // the month shown from its first day
    EXPECT_EQ(w->MUMO[0].Text(), "夜勤");
    EXPECT_EQ(w->State.Changed, -1);
    EXPECT_EQ(w->State.Ready, 1);
    EXPECT_EQ(fake.Alive(), 0);
    EXPECT_FALSE(exists("A_WRK.XLS"));
    // The chosen file is never written.
    EXPECT_TRUE(fake.logged("SaveAs " + server.client.win(WorkbookOfMay)).empty());
    const ui::OpenFileRequest& dialog = ui.openFileRequests().back();
    EXPECT_EQ(std::filesystem::path(dialog.initialFolder).filename(), "CLIENT");
    ASSERT_EQ(dialog.filters.size(), 1u);
    EXPECT_EQ(dialog.filters[0], (std::pair<std::string, std::string>{"エクセルファイル(*.XLS)", "*.XLS"}));
}

TEST_F(Import, TheWorkbookChoosesThePersonAndTheMonth) {
    server.write(5, Seat(5, "鈴木 一郎", "総務"));
    FZTIME* w = open();
    read(w, workbook("鈴木 ", CellValue::Text("4")), "インポートを完了しました。");
    EXPECT_EQ(s.CurrentSeat, 5);
    EXPECT_EQ(w->NAMELIST.Text(), "鈴木");
    EXPECT_EQ(s.month.Area, 1);
    EXPECT_EQ(w->HOZNLIST.ListIndex(), 1);
    EXPECT_EQ(s.month.ShownMonth, 4);
    EXPECT_EQ(s.month.PersonGroup, "総務");
    EXPECT_EQ(s.month.PersonMonth.EvenArea.PlanStart[0], 800);
    EXPECT_EQ(s.month.PersonMonth.EvenArea.DayMemo[0].get(), "夜勤");
    EXPECT_EQ(s.month.ItemMonth.ItemName[1].get(), "会議");
    EXPECT_EQ(s.month.ItemMonth.ItemCode[1].get(), "07");
    EXPECT_EQ(s.month.ItemMonth.ItemHours[1][0], 250);
    EXPECT_EQ(w->State.Changed, -1);
}

TEST_F(Import, RefusedFilesAndFailedImports) {
    FZTIME* w = open();
    // No at the question, a cancelled dialog: nothing.
    ui.answer("エクセルデータをインポートします。", core::vbNo);
    ui.click(w->READ);
    ui.answer("エクセルデータをインポートします。", core::vbYes);
    ui.answerOpenFile(std::nullopt);
    ui.click(w->READ);
    EXPECT_EQ(w->State.Changed, 0);

    read(w, server.client.win("none.xls"), server.client.win("none.xls") + "がありません。");
    EXPECT_EQ(lastBox().title, "ファイル指定エラー");
    testsupport::WriteNativeFile(server.client.nativePath("data.xlsx"), "x");
    read(w, server.client.win("data.xlsx"), "エクセルファイルではありません。");
    EXPECT_EQ(lastBox().icon(), core::vbCritical);
    EXPECT_TRUE(fake.log().empty());

    const struct {
        std::string name;
        CellValue month;
        std::string step;
    } cases[] = {
        {"山田太郎", CellValue::Number(5), "エクセルファイルの名前が登録されていません。"},
        {"山田", CellValue::Number(13), "エクセルファイルの月が１～１２月ではありません。"},
        {"山田", CellValue::Number(0), "エクセルファイルの月が１～１２月ではありません。"},
        {"山田", CellValue::Text("三"), "エクセルファイルの月が１～１２月ではありません。"},
        {"山田", CellValue::Number(1e-05), "エクセルファイルの月が１～１２月ではありません。"},
    };
    for (const auto& c : cases) {
        read(w, workbook(c.name, c.month), "エクセルデータのインポートを失敗しました。\r\n" + c.step);
        EXPECT_EQ(lastBox().title, "インポート完了");
        EXPECT_EQ(w->State.Changed, 0);   // the saved month is back
        EXPECT_EQ(s.month.PersonMonth.OddArea.PlanStart[21], 830);
    }
    read(w, workbook("山田", CellValue::Number(12.4)), "インポートを完了しました。");
    EXPECT_EQ(s.month.ShownMonth, 12);

    fake.SetUnavailable(true);
    read(w, workbook("山田", CellValue::Number(5)), "エクセルデータのインポートを失敗しました。\r\n原因不明");
}

TEST_F(Import, AFileTheOfficeReadsAsTextIsNoWorkbook) {
    // A text file read through the office's text filter, holding the cells of a month all the same.
    office::FakeWorkbook text = office::FakeOffice::ReadWorkbook(workbook("山田", CellValue::Number(5)));
    text.filter = office::TextCsvFilter;
    office::FakeOffice::WriteWorkbook(server.client.win("data.xls"), text);
    office::FakeOffice::WriteWorkbook(server.client.win("MASTER.XLS"), text);
    FZTIME* w = open();
    read(w, server.client.win("data.xls"), "エクセルデータのインポートを失敗しました。\r\n原因不明");
    EXPECT_EQ(w->State.Changed, 0);
    EXPECT_EQ(s.month.PersonMonth.OddArea.PlanStart[21], 830);

    ui.answer("表示中の勤務表データについて", core::vbYes);
    ui.answer("エクセルデータへの変換に失敗しました。\r\n日付けの「－－」の設定が失敗しました。", core::vbOK);
    ui.click(w->HOZON);
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    EXPECT_EQ(lastBox().title, "エクセル変換失敗");
    EXPECT_FALSE(exists(WorkbookOfMay));
    EXPECT_EQ(fake.Alive(), 0);
}

// The workbook's person's month saved on another PC while the import reads it: the month the import
// keeps beside the workbook's days (base times, the other area) is the month as saved.
TEST_F(Import, AMonthSavedElsewhereWhileItIsReadIsTakenAsSaved) {
    FZTIME* w = open();
    records::TukiRecord month = server.read<records::TukiRecord>(2);
    month.BaseTime[0].set("900");
    month.EvenArea.Month = 6;
    month.EvenArea.PlanStart[3] = 845;
    {
        SavedElsewhere saving(server, 2, month, records::TimkiFile, server.read<records::TimRecord>(records::TimkiFile, 2));
        read(w, workbook("山田", CellValue::Number(5)), "インポートを完了しました。");
    }
    EXPECT_EQ(w->Kijundat[0].Text(), "900");
    EXPECT_EQ(s.month.PersonMonth.EvenArea.Month, 6);
    EXPECT_EQ(s.month.PersonMonth.EvenArea.PlanStart[3], 845);
    EXPECT_EQ(s.month.PersonMonth.OddArea.PlanStart[0], 800);   // the workbook's days
}

// Duty patterns that cannot be read are said wherever the window reads them: opening ends the
// program with nothing written, a person change keeps the person shown with his own patterns, and a
// workbook read fails as its other failed reads do while the program goes on.
struct UnreadablePatternsCase {
    const char* name;
    std::function<void(class UnreadablePatterns&)> run;
};
class UnreadablePatterns : public Import, public ::testing::WithParamInterface<UnreadablePatternsCase> {
public:
    // From the time it is made, the reads of duty patterns fail after the first `reads` of them.
    std::unique_ptr<testsupport::OnEachIo> failPatternReads(int reads) {
        return std::make_unique<testsupport::OnEachIo>(testsupport::Io::Read, [reads, n = 0](std::size_t bytes) mutable {
            return bytes == records::KinmuRecord::Length && ++n > reads ? EIO : 0;
        });
    }
    using Import::exists;
    using Import::lastBox;
    using Import::open;
    using Import::read;
    using Import::workbook;
    using Workbooks::fake;
    using Workbooks::program;
    using Workbooks::s;
};

TEST_P(UnreadablePatterns, AreSaid) { GetParam().run(*this); }

INSTANTIATE_TEST_SUITE_P(
    Window, UnreadablePatterns,
    ::testing::Values(
        UnreadablePatternsCase{"AtTheLoad",
                               [](UnreadablePatterns& t) {
                                   const auto before = t.server.snapshot("DATA");
                                   const auto unreadable = t.failPatternReads(0);
                                   t.ui.answer("データの読み込みに失敗しました。", core::vbOK);
                                   t.open();
                                   EXPECT_TRUE(t.ui.ended());
                                   ASSERT_EQ(t.ui.boxes().size(), 1u);
                                   EXPECT_EQ(t.lastBox().title, "エラー");
                                   EXPECT_TRUE(testsupport::SameBytes(before, t.server.snapshot("DATA")));
                               }},
        UnreadablePatternsCase{"AtAPersonChange",
                               [](UnreadablePatterns& t) {
                                   // Seat 4 works roster type B, whose patterns (records 21 to 40) differ.
                                   t.settings.RosterType[4] = 2;
                                   t.server.write(1, t.settings);
                                   for (int n = 21; n <= 40; ++n) {
                                       records::KinmuRecord p = timesheet::testing::SamplePattern();
                                       p.WorkHours = 800;
                                       t.server.write(n, p);
                                   }
                                   FZTIME* w = t.open();
                                   ASSERT_NE(w, nullptr);
                                   const timesheet::DutyPatternList patterns = t.s.month.DutyPatterns;
                                   const std::string name = t.s.month.SeatRecord.Name.get();
                                   const auto unreadable = t.failPatternReads(5);
                                   t.ui.answer("設定しましたか？", core::vbYes);
                                   t.ui.answer("データの読み込みに失敗しました。", core::vbOK);
                                   t.ui.choose(w->NAMELIST, 1);   // 佐藤, seat 4
                                   EXPECT_EQ(t.lastBox().title, "エラー");
                                   EXPECT_EQ(t.s.CurrentSeat, 2);
                                   EXPECT_EQ(w->NAMELIST.ListIndex(), 0);
                                   EXPECT_EQ(t.s.month.SeatRecord.Name.get(), name);
                                   EXPECT_TRUE(t.s.month.DutyPatterns == patterns);
                                   EXPECT_EQ(w->Caption(), "本社 勤務表・タイムシート");
                                   EXPECT_EQ(w->State.Ready, 1);
                               }},
        UnreadablePatternsCase{"InTheImport",
                               [](UnreadablePatterns& t) {
                                   FZTIME* w = t.open();
                                   ASSERT_NE(w, nullptr);
                                   const auto unreadable = t.failPatternReads(0);
                                   t.read(w, t.workbook("山田", CellValue::Number(5)),
                                          "エクセルデータのインポートを失敗しました。\r\n原因不明");
                                   EXPECT_EQ(t.lastBox().title, "インポート完了");
                                   EXPECT_FALSE(t.ui.ended());
                                   EXPECT_EQ(t.program.Window(), w);
                                   EXPECT_EQ(w->State.Changed, 0);   // the saved month is back
                                   EXPECT_EQ(t.fake.Alive(), 0);
                                   EXPECT_FALSE(t.exists("A_WRK.XLS"));
                               }}),
    [](const ::testing::TestParamInfo<UnreadablePatternsCase>& info) { return std::string(info.param.name); });

TEST_F(Import, TwoPersonsOfOneNameTakeTheShownOne) {
    server.write(3, Seat(3, "山田 花子"));
    FZTIME* w = open();
    read(w, workbook("山田", CellValue::Number(5)), "インポートを完了しました。");
    EXPECT_EQ(s.CurrentSeat, 2);

    ui.answer("設定しましたか？", core::vbYes);
    ui.choose(w->NAMELIST, 2);   // 佐藤
    ASSERT_EQ(s.CurrentSeat, 4);
    read(w, workbook("山田", CellValue::Number(5)), "エクセルファイルの名前が複数登録されています。");
    EXPECT_EQ(s.CurrentSeat, 4);
}

}  // namespace
}  // namespace timesheettest
