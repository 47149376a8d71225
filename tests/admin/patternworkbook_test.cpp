// The duty-pattern workbook on the in-memory office: the cells, colours and borders written for
// the patterns, the progress shown, the office started and ended for the run, the failures that
// are reported instead of opening an incomplete workbook, and Excel出力 of the duty patterns.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "admin/roster/PatternWorkbook.h"
#include "admin/roster/frmKinmu.h"
#include "admin/roster/frmKinmuPrint.h"
#include "platform/office/fake.h"
#include "platform/os/shell.h"
#include "shared/records/create.h"
#include "shared/records/recordfiles.h"
#include "tests/admin/layout_fixture.h"
#include "tests/os/fixture.h"
#include "tests/os/standins/standins.h"

namespace {

using admin::PatternList;
using office::CellValue;
using office::FakeOffice;
using office::FakeWorkbook;
using records::KinmuRecord;

// Pattern n is expected on SheetA when n is 20 or less and on SheetB from 21, at row 4 + 2 × ((n −
// 1) mod 20): pattern 6 on row 14 of SheetA, pattern 22 on row 6 of SheetB.
constexpr const char* SheetA = "勤務形態1-20";
constexpr const char* SheetB = "勤務形態21-40";

// One duty segment: start and end are HHMM numbers (815 is 08:15, 2400 the end of the day), and
// hours picks the fill colour expected below.
struct Seg {
    std::int16_t start, end, hours;
};

KinmuRecord Pattern(const char* calen, const char* memo, std::initializer_list<Seg> segments) {
    KinmuRecord r;
    r.CalenKey.set(calen);
    r.MemoKey.set(memo);
    // Segments fill slots from 1 upward and slot 0 keeps its default. A {0, 0, 0} entry leaves an
    // all-zero segment in its slot, after which nothing more of the pattern is coloured (see
    // pattern 6).
    std::size_t s = 1;
    for (const Seg& g : segments) {
        r.SegStart[s] = g.start;
        r.SegEnd[s] = g.end;
        r.SegHours[s] = g.hours;
        ++s;
    }
    return r;
}

// The template as the fake office stores it: the two sheets with a heading, and a leftover text in
// the key cells of pattern 5, which the run must empty.
FakeWorkbook Template() {
    FakeWorkbook book;
    book.sheets.resize(2);
    book.sheets[0].name = SheetA;
    book.sheets[1].name = SheetB;
    book.sheets[0].cells[{1, 2}] = CellValue::Text("勤務形態一覧");
    book.sheets[0].cells[{12, 2}] = CellValue::Text("旧");
    book.sheets[0].cells[{12, 3}] = CellValue::Text("旧");
    return book;
}

class PatternWorkbookTest : public admintest::AdminTest {
protected:
    PatternWorkbookTest() {
        // The desktop opens workbooks with the recorder, whatever type it takes the file for.
        testsupport::WriteNativeFile(dir.nativePath("desktop/data/applications/ombrel-sheet.desktop"),
                                     "[Desktop Entry]\nType=Application\nName=Sheet\nExec=true %f\n"
                                     "MimeType=text/plain;application/vnd.ms-excel;\n");
        testsupport::WriteNativeFile(dir.nativePath("desktop/config/mimeapps.list"),
                                     "[Default Applications]\ntext/plain=ombrel-sheet.desktop\n"
                                     "application/vnd.ms-excel=ombrel-sheet.desktop\n");
        opener.useAsOpener();
        // The template goes under 勤務形態フォーマット.xls and the run writes 勤務形態.xls, which result()
        // reads. Removing the template makes Excel出力 end in an error (see
        // AsksFirstAndNeedsTheTemplate).
        FakeOffice::WriteWorkbook(dir.win("勤務形態フォーマット.xls"), Template());
    }

    // Runs the workbook window on the patterns until it has closed itself.
    void run(const PatternList& list) {
        // ui.advance(10) drives the window until it has hidden itself. The caption is copied
        // before the window is destroyed at the end of this method, because tests check it
        // afterwards.
        admin::frmKinmuPrint window(session, list);
        window.Show();
        // Before any work the label reads 起動中. After the run it holds the count of patterns done,
        // 40/40 when all were filled.
        EXPECT_EQ(window.lbl1.Caption(), "起動中");
        ui.advance(10);
        EXPECT_FALSE(window.Visible());
        lastCaption = window.lbl1.Caption();
    }
    FakeWorkbook result() const { return FakeOffice::ReadWorkbook(dir.win("勤務形態.xls")); }
    // startedBefore is taken when the fixture is built, so this tells whether any program was
    // started during the test, including the opening of the finished workbook.
    bool nothingOpened() const { return os::StartedProgramCount() == startedBefore; }

    FakeOffice fake;
    // Value-initialised, so every pattern a test does not set has blank keys and gets no colour.
    // Index n − 1 holds pattern n.
    PatternList patterns{};
    std::string lastCaption;
    testsupport::TempDir desktopDir;
    standins::ScopedDesktop desktop{dir.nativePath("desktop")};
    ostest::ArgRecorder opener{desktopDir};
    int startedBefore = os::StartedProgramCount();
};

TEST_F(PatternWorkbookTest, PatternsBecomeRowsOfColouredQuarterHours) {
    patterns[2] = Pattern("夜", "", {{2300, 2400, 100}, {815, 850, 25}});   // pattern 3
    patterns[4] = Pattern("", "", {{815, 845, 50}});                      // pattern 5: blank keys
    patterns[5] = Pattern("早", "早", {{900, 1000, 100}, {0, 0, 0}, {1200, 1300, 100}});
    patterns[20] = Pattern("平日", "振出", {{815, 845, 50}});              // pattern 21
    patterns[21] = Pattern("休日", "振休", {{815, 845, 25}});              // pattern 22
    // The same output is expected whichever version the fake office reports. The run asks for it,
    // as the Version step in the lifecycle test shows.
    for (const char* version : {"16.0", "7.0"}) {
        SCOPED_TRACE(version);
        fake.SetVersion(version);
        run(patterns);
        // A message box here would mean the run reported a failure.
        ASSERT_EQ(ui.boxes().size(), 0u);
        EXPECT_EQ(lastCaption, "40/40");
        const FakeWorkbook book = result();
        const office::FakeSheet& a = book.Sheet(SheetA);
        const office::FakeSheet& b = book.Sheet(SheetB);
        EXPECT_EQ(a.Value(1, 2), CellValue::Text("勤務形態一覧"));   // the template's own
        EXPECT_EQ(book.activeSheet, 1);

        struct Case { const office::FakeSheet& sheet; int row; const char* calen; const char* memo; };
        // Each pattern's calendar key goes to column 2 and its memo key to column 3 of its row.
        // Pattern 5's blank keys are written as empty text over the template's leftover.
        for (const Case& c : std::initializer_list<Case>{
                 {b, 4, "平日", "振出"}, {b, 6, "休日", "振休"}, {a, 8, "夜", ""}, {a, 12, "", ""}, {a, 14, "早", "早"}}) {
            EXPECT_EQ(c.sheet.Value(c.row, 2).asText(), c.calen) << c.row;
            EXPECT_EQ(c.sheet.Value(c.row, 3).asText(), c.memo) << c.row;
        }
        EXPECT_TRUE(a.Value(12, 2).isEmpty());

        // Column = 4 + quarter-hours since midnight, and a segment covers its start quarter up to
        // the quarter before its end. For pattern 21, 815–845 gives quarters 33 and 34, so columns
        // 37 and 38, with 36 and 39 left alone. 2300–2400 gives columns 96 to 99. 850 counts as 36
        // quarters, so 815–850 ends at column 39. A segment with hours 50 is expected in index 7,
        // those with 25 or 100 in 4.
        struct Colour { const office::FakeSheet& sheet; int row, column, index; };
        for (const Colour& c : std::initializer_list<Colour>{
                 {b, 4, 36, office::ColorIndexNone}, {b, 4, 37, 7}, {b, 4, 38, 7}, {b, 4, 39, office::ColorIndexNone},
                 {b, 6, 37, 4}, {b, 6, 38, 4},
                 {a, 8, 95, office::ColorIndexNone}, {a, 8, 96, 4}, {a, 8, 99, 4},   // to 24:00
                 {a, 8, 37, 4}, {a, 8, 39, 4}, {a, 8, 40, office::ColorIndexNone},    // 08:50 rounds up
                 {a, 12, 37, office::ColorIndexNone},                                 // blank keys
                 {a, 14, 40, 4}, {a, 14, 43, 4}, {a, 14, 52, office::ColorIndexNone}, // stops at 0-0
             })
            EXPECT_EQ(c.sheet.ColorIndex(c.row, c.column), c.index) << c.row << "," << c.column;

        // A segment gets a thin continuous line only on its outer edges: left of its first cell
        // and right of its last, with none between cells 37 and 38.
        const office::Border thin{office::LineStyle::Continuous, office::LineWeight::Thin};
        EXPECT_EQ(b.CellBorder(4, 37, office::Edge::Left), thin);
        EXPECT_EQ(b.CellBorder(4, 38, office::Edge::Right), thin);
        EXPECT_EQ(b.CellBorder(4, 38, office::Edge::Left), office::Border{});
        EXPECT_EQ(b.CellBorder(4, 37, office::Edge::Right), office::Border{});
        EXPECT_EQ(a.CellBorder(8, 99, office::Edge::Right), thin);

        // The finished workbook is opened for the user.
        auto opened = opener.lastRun();
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->args, std::vector<std::string>{dir.nativePath("勤務形態.xls")});
    }
}

// When end is earlier than start the two columns are ordered. 900 gives column 40, and 815 gives
// 37 − 1 = 36, so the range is 36 to 40. 0 to 15 is the single quarter at column 4.
TEST(PatternWorkbookCells, ARangeGivenBackwardsSpansTheSameColumns) {
    EXPECT_EQ(admin::SegmentCells(4, 815, 845), (office::Range{4, 37, 4, 38}));
    EXPECT_EQ(admin::SegmentCells(4, 900, 815), (office::Range{4, 36, 4, 40}));
    EXPECT_EQ(admin::SegmentCells(6, 0, 15), (office::Range{6, 4, 6, 4}));
}

TEST_F(PatternWorkbookTest, ProgressNamesEachPatternAndCountsItsSegments) {
    patterns[0] = Pattern("平日", "振出", {{815, 1200, 375}, {1300, 1700, 400}});
    patterns[20] = Pattern("平日", "", {{900, 930, 50}});
    patterns[21] = Pattern("", "", {{900, 930, 50}});
    std::vector<std::string> shown;
    // pattern receives each pattern number 1 to 40 in turn. percent receives the number of each
    // segment written in that pattern, then 100 at the end. Pattern 1 has two segments (1, 2) and
    // pattern 21 has one. Pattern 22 has blank keys, so nothing follows its number.
    const admin::PatternProgress progress{
        .pattern = [&](int n) { shown.push_back("P" + std::to_string(n)); },
        .percent = [&](int p) { shown.push_back(std::to_string(p)); },
    };
    // MakePatternWorkbook is handed only the output path, so the test first copies the template to
    // that name itself.
    os::CopyFile(dir.win("勤務形態フォーマット.xls"), dir.win("勤務形態.xls"));
    ASSERT_TRUE(admin::MakePatternWorkbook(dir.win("勤務形態.xls"), patterns, progress));

    std::vector<std::string> expected{"P1", "1", "2"};
    for (int n = 2; n <= 40; ++n) {
        expected.push_back("P" + std::to_string(n));
        if (n == 21) expected.push_back("1");
    }
    expected.push_back("100");
    EXPECT_EQ(shown, expected);
    // The first sheet is selected again at the end.
    EXPECT_EQ(fake.logged("Activate"), (std::vector<std::string>{"Activate " + std::string(SheetA),
                                                                  "Activate " + std::string(SheetB),
                                                                  "Activate " + std::string(SheetA)}));
}

// An office started for the run works hidden and is quit; a running one keeps running and only
// loses the workbook's window.
TEST_F(PatternWorkbookTest, TheOfficeOfTheRunIsQuitARunningOneKeepsRunning) {
    // Each case lists the office calls in order. When no office is running, the run starts one,
    // hides it, shows only the workbook's window and quits. When one is running, the run attaches,
    // leaves that office's visibility alone and closes only the workbook.
    const std::string path = dir.win("勤務形態.xls");
    struct Case { bool running; std::vector<std::string> steps; };
    for (const Case& c : std::initializer_list<Case>{
             {false, {"Start", "Open " + path, "Visible 0", "Window 勤務形態.xls Visible 1", "Version", "Save 勤務形態.xls", "Quit"}},
             {true, {"Attach", "Open " + path, "Window 勤務形態.xls Visible 1", "Version", "Save 勤務形態.xls", "Close 勤務形態.xls"}},
         }) {
        FakeOffice office;
        office.SetRunning(c.running);
        run(patterns);
        // SetCell and Activate lines depend on the patterns, so they are dropped and only the
        // lifecycle steps are compared.
        std::vector<std::string> steps;
        for (const std::string& line : office.log())
            if (!line.starts_with("SetCell") && !line.starts_with("Activate")) steps.push_back(line);
        EXPECT_EQ(steps, c.steps) << c.running;
        // In both cases no office object is left alive, and the workbook is still opened for the
        // user.
        EXPECT_EQ(office.Alive(), 0);
        EXPECT_TRUE(opener.lastRun());
    }
}

// A workbook that could not be filled or saved whole is reported and not opened; the office of the
// run is quit all the same, and what was written before the failure is saved.
TEST_F(PatternWorkbookTest, AFailedFillOrSaveIsReportedAndNothingIsOpened) {
    // Three segments, so that a failure on the second colour or border call falls after the first
    // segment. They cover columns 37–38, 40–41 and 44–45.
    patterns[0] = Pattern("平日", "振出", {{815, 845, 50}, {900, 930, 50}, {1000, 1030, 50}});
    // failing names the fake call to break and occurrence says which call of that name fails.
    // officeMissing makes the office unavailable, and saved says whether pattern 1's keys and
    // first segment reach the file.
    struct Case { const char* failing; int occurrence; bool officeMissing; bool saved; };
    for (const Case& c : std::initializer_list<Case>{
             {"Color", 2, false, true}, {"Border", 2, false, true}, {"Save", 1, false, false},
             {"Open", 1, false, false}, {nullptr, 0, true, false}}) {
        SCOPED_TRACE(c.failing ? c.failing : "no office");
        FakeOffice office;
        if (c.failing) office.FailAt(c.failing, c.occurrence);
        office.SetUnavailable(c.officeMissing);
        const int started = os::StartedProgramCount();
        // Every case is expected to end in this message, answered OK in advance, in a box titled
        // エラー with the exclamation icon.
        ui.answer("勤務形態.xls をＥｘｃｅｌで開いてないか確認して下さい", ui::vbOK);
        run(patterns);
        EXPECT_EQ(ui.boxes().back().title, "エラー");
        EXPECT_EQ(ui.boxes().back().icon(), core::vbExclamation);
        // No program is started, so the incomplete workbook is never opened.
        EXPECT_EQ(os::StartedProgramCount(), started);
        EXPECT_EQ(office.Alive(), 0);
        // Quit is expected once whenever an office was there, even after a failed Open or Save.
        EXPECT_EQ(office.logged("Quit").size(), c.officeMissing ? 0u : 1u);
        const FakeWorkbook book = result();
        const office::FakeSheet& a = book.Sheet(SheetA);
        // The keys of pattern 1 and its first segment went in before the failure.
        EXPECT_EQ(a.Value(4, 2).asText(), c.saved ? "平日" : "");
        EXPECT_EQ(a.ColorIndex(4, 37), c.saved ? 7 : office::ColorIndexNone);
        // Column 45 belongs to the third segment, which no case reaches.
        EXPECT_EQ(a.ColorIndex(4, 45), office::ColorIndexNone);
    }
}

TEST_F(PatternWorkbookTest, AWorkbookThatCannotBeReplacedIsReportedBeforeTheOfficeStarts) {
    // An existing output file made read-only cannot be replaced. The run must report it before the
    // office is called at all.
    dir.put("勤務形態.xls", "open elsewhere");
    ASSERT_EQ(chmod(dir.nativePath("勤務形態.xls").c_str(), 0444), 0);
    ui.answer("勤務形態.xls をＥｘｃｅｌで開いてないか確認して下さい", ui::vbOK);
    run(patterns);
    // The fake's log stays empty, and the file keeps its bytes because nothing was copied over it.
    EXPECT_TRUE(fake.log().empty());
    EXPECT_TRUE(nothingOpened());
    EXPECT_EQ(dir.bytes("勤務形態.xls"), "open elsewhere");
}

class ExcelOutputTest : public PatternWorkbookTest {
protected:
    ExcelOutputTest() {
        // Forty blank records. The values expected below for patterns 1 and 2 (平日 and 振休) come
        // from these, not from the test's edit.
        for (int n = 1; n <= 40; ++n) records::WriteRecordOf(dir.win("Kinmu.tmp"), n, records::BlankKinmuRecord(n));
    }
    std::unique_ptr<admin::frmKinmu> frmKinmu_;
};

TEST_F(ExcelOutputTest, AsksFirstAndNeedsTheTemplate) {
    frmKinmu_ = std::make_unique<admin::frmKinmu>(session);
    frmKinmu_->Show();
    EXPECT_TRUE(frmKinmu_->cmdExcel.Enabled());
    // Answering No ends the click after the Excel出力確認 box.
    ui.answer("Excelファイルに出力しますか？", ui::vbNo);
    ui.click(frmKinmu_->cmdExcel);
    EXPECT_EQ(ui.boxes().back().title, "Excel出力確認");
    // Without the template the second click ends in an error box: no print window opens and the
    // office is never called.
    std::remove(dir.nativePath("勤務形態フォーマット.xls").c_str());
    ui.answer("Excelファイルに出力しますか？", ui::vbYes);
    ui.answer("エラーになりました\r\n勤務形態フォーマット.xls がありません", ui::vbOK);
    ui.click(frmKinmu_->cmdExcel);
    EXPECT_EQ(ui.boxes().back().title, "エラー");
    EXPECT_TRUE(ui.modalsShown().empty());
    EXPECT_TRUE(fake.log().empty());
}

// The workbook takes the patterns as the window holds them, saved or not.
TEST_F(ExcelOutputTest, TheWorkbookHoldsThePatternsInMemory) {
    frmKinmu_ = std::make_unique<admin::frmKinmu>(session);
    admin::frmKinmu& d = *frmKinmu_;
    d.Show();
    const std::string stored = dir.bytes("Kinmu.tmp");
    // Choosing pattern 3 and typing into its first field changes it only in the window, and
    // Kinmu.tmp is not written.
    ui.choose(d.lstNo, 2);   // pattern 3
    ui.setText(d.txtUse1[0], "夜");
    ui.answer("Excelファイルに出力しますか？", ui::vbYes);
    // The print window is modal, so the handler advances the fake UI until it has finished and
    // closed.
    ui.onModal<admin::frmKinmuPrint>([&](admin::frmKinmuPrint&) { ui.advance(10); });
    ui.click(d.cmdExcel);
    EXPECT_EQ(ui.modalsShown(), std::vector<std::string>{"frmKinmuPrint"});
    const FakeWorkbook book = result();
    EXPECT_EQ(book.Sheet(SheetA).Value(8, 2), CellValue::Text("夜"));
    EXPECT_EQ(book.Sheet(SheetA).Value(4, 2), CellValue::Text("平日"));
    EXPECT_EQ(book.Sheet(SheetA).Value(6, 3), CellValue::Text("振休"));
    EXPECT_TRUE(book.Sheet(SheetB).Value(4, 2).isEmpty());
    // Kinmu.tmp is byte for byte as before, so 夜 reached the sheet from memory.
    EXPECT_EQ(dir.bytes("Kinmu.tmp"), stored);
    EXPECT_TRUE(opener.lastRun());
}

}  // namespace
