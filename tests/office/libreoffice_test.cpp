// The workbook layer on a real LibreOffice. One office serves the whole program (its start is the
// slow part); the tests that end offices start their own. Without LibreOffice every test says
// "skipped" with the reason.
#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "admin/roster/PatternWorkbook.h"
#include "platform/os/files.h"
#include "platform/os/shell.h"
#include "shared/records/recordfiles.h"
#include "tests/support/support.h"
#include "tools/templates/template_maker.h"

#ifdef OMBREL_HAVE_LIBREOFFICE
#include "platform/office/libreoffice.h"
#endif

using office::CellValue;
using office::Edge;
using office::LineStyle;
using office::LineWeight;

namespace {

// The fixture shares one office across the whole test program: SetUpTestSuite starts it once and
// TearDownTestSuite quits it. Every test that opens or adds a workbook must close it, so the
// shared Application is left as the next test expects.
class LibreOffice : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
#ifdef OMBREL_HAVE_LIBREOFFICE
        // An empty reason means LibreOffice is usable. On a non-empty reason the early return
        // leaves app_ empty, and every SetUp then skips.
        missing_ = office::LibreOfficeMissing();
        if (!missing_.empty()) return;
        // The backend is installed before StartNew so that the started Application runs through
        // it.
        office::SetBackend(&backend_);
        app_.emplace(office::StartNew());
#else
        // Without the backend compiled in, the reason is set here so that every test skips in
        // SetUp instead of dereferencing an empty app_.
        missing_ = "this build has no LibreOffice backend (the office's development kit was not installed)";
#endif
    }

    static void TearDownTestSuite() {
        // This also runs when the office never started: app_ is empty then and only the backend is
        // cleared. Clearing it last keeps a later suite from seeing this one's backend.
        if (app_) app_->Quit();
        app_.reset();
        office::SetBackend(nullptr);
    }

    void SetUp() override {
        // Skipping in SetUp also stops the test body, so no test reaches app() while app_ is
        // empty.
        if (!missing_.empty()) GTEST_SKIP() << "without LibreOffice: " << missing_;
    }

    // The duty-pattern template made by the generator into the test's folder.
    std::string MakeDutyPatternTemplate() {
        // The description is read from the source tree on every call. The template is generated
        // through the shared office into this test's own temporary folder, so each call makes a
        // fresh file.
        std::string description = testsupport::ReadNativeFile(std::string(OMBREL_SOURCE_DIR) +
                                                              "/tools/templates/duty_patterns.workbook");
        return templates::MakeTemplate(*app_, templates::ParseDescription(description), dir_.win());
    }

    // This dereferences without a check and is valid only once SetUp has not skipped.
    static office::Application& app() { return *app_; }
    testsupport::TempDir dir_;

    static std::string missing_;
    static std::optional<office::Application> app_;
#ifdef OMBREL_HAVE_LIBREOFFICE
    static office::LibreOfficeBackend backend_;
#endif
};

// missing_ starts empty, so a build without the backend must set it in SetUpTestSuite.
std::string LibreOffice::missing_;
std::optional<office::Application> LibreOffice::app_;
#ifdef OMBREL_HAVE_LIBREOFFICE
office::LibreOfficeBackend LibreOffice::backend_;
#endif

#ifdef OMBREL_HAVE_LIBREOFFICE
// Signal 0 only probes for the process. Any error other than ESRCH, such as EPERM, still counts as
// running.
bool ProcessRuns(int pid) { return kill(pid, 0) == 0 || errno != ESRCH; }
#endif

}  // namespace

// The test fills a copy of the template, saves it in place and under a second name, then reopens
// both files and compares them cell by cell. This checks the write path and the saved format
// together.
TEST_F(LibreOffice, TemplateCopyFilledSavedAndReadBackCellByCell) {
    std::string format = MakeDutyPatternTemplate();
    std::string path = dir_.win("勤務形態.xls");
    os::CopyFile(format, path);

    office::Workbook book = app().Open(path);
    office::Sheet sheet = book.Sheets("勤務形態21-40");
    sheet.Select();
    sheet.SetText(4, 2, "振出");
    // The leading apostrophe marks text, and the read-back expects it dropped.
    sheet.SetText(4, 3, "'２１日　午前");
    sheet.SetInteger(6, 2, 830);
    // 1.25 is exact as a float, so it still compares equal to Number(1.25) after the round trip.
    sheet.SetNumber(6, 3, static_cast<float>(1.25));
    sheet.SetText(8, 2, "=1+2");   // a text, never a formula
    // The ranges list first row, first column, last row, last column: {4, 37, 4, 38} colours cells
    // (4,37) and (4,38), as the read-back shows.
    sheet.SetInteriorColorIndex({4, 37, 4, 38}, 7);
    sheet.SetInteriorColorIndex({6, 37, 6, 38}, 4);
    // Borders go on the range's outer edge only. The read-back expects the left edge at column 37,
    // the right edge at 38, and nothing between them.
    sheet.SetBorder({4, 37, 4, 38}, Edge::Left, {LineStyle::Continuous, LineWeight::Thin});
    sheet.SetBorder({4, 37, 4, 38}, Edge::Right, {LineStyle::Continuous, LineWeight::Thin});
    sheet.SetBorder({6, 4, 6, 4}, Edge::Top, {LineStyle::Continuous, LineWeight::Medium});
    sheet.SetBorder({6, 4, 6, 4}, Edge::Bottom, {LineStyle::Continuous, LineWeight::Thick});
    book.Save();
    // After SaveAs the handle refers to the new file, so Name() reports the copy, while the file
    // saved just before holds the same content.
    book.SaveAs(dir_.win("写し.xls"));
    EXPECT_EQ(book.Name(), "写し.xls");
    book.Close();

    for (const char* name : {"勤務形態.xls", "写し.xls"}) {
        SCOPED_TRACE(name);
        // An Excel 97 workbook is an OLE2 compound file.
        EXPECT_EQ(os::ReadAllBytes(dir_.win(name)).substr(0, 4), "\xD0\xCF\x11\xE0");
        office::Workbook back = app().Open(dir_.win(name));
        office::Sheet s = back.Sheets("勤務形態21-40");
        struct Case { int row, column; CellValue value; };
        for (const Case& c : std::initializer_list<Case>{
                 {4, 2, CellValue::Text("振出")}, {4, 3, CellValue::Text("２１日　午前")},
                 {6, 2, CellValue::Number(830)}, {6, 3, CellValue::Number(1.25)},
                 {8, 2, CellValue::Text("=1+2")}, {10, 2, CellValue::Empty()},
                 {3, 2, CellValue::Text("カレンダー")}, {4, 1, CellValue::Number(21)}, {3, 8, CellValue::Number(1)}})
        {
            // Besides the written cells, the cases check that the template's own contents at
            // (3,2), (4,1) and (3,8) survive and that the untouched cell (10,2) stays empty.
            EXPECT_EQ(s.Value(c.row, c.column), c.value) << c.row << "," << c.column;
        }
        EXPECT_EQ(s.InteriorColorIndex(4, 37), 7);
        EXPECT_EQ(s.InteriorColorIndex(4, 38), 7);
        EXPECT_EQ(s.InteriorColorIndex(6, 38), 4);
        // Column 39 lies outside the coloured range, so it must report no colour.
        EXPECT_EQ(s.InteriorColorIndex(4, 39), office::ColorIndexNone);
        office::Border thin{LineStyle::Continuous, LineWeight::Thin};
        EXPECT_EQ(s.CellBorder(4, 37, Edge::Left), thin);
        EXPECT_EQ(s.CellBorder(4, 38, Edge::Right), thin);
        // Inside the range the left edge of column 38 is expected to carry no border.
        EXPECT_EQ(s.CellBorder(4, 38, Edge::Left).style, LineStyle::None);
        EXPECT_EQ(s.CellBorder(6, 4, Edge::Top).weight, LineWeight::Medium);
        EXPECT_EQ(s.CellBorder(6, 4, Edge::Bottom).weight, LineWeight::Thick);
        back.Close();
    }
    // The template itself is unchanged.
    office::Workbook again = app().Open(format);
    // Filling a copy keeps the generated template unchanged.
    EXPECT_TRUE(again.Sheets("勤務形態21-40").Value(4, 2).isEmpty());
    again.Close();
}

// The generated template is opened directly, without a copy. Sheet indexes start at 1. The heading
// row holds 0 at column 4 and 23 at column 96. Column 1 of row 42 holds 20 on the first sheet and
// 40 on the second.
TEST_F(LibreOffice, GeneratedTemplateHasItsSheetsAndHeadings) {
    office::Workbook book = app().Open(MakeDutyPatternTemplate());
    ASSERT_EQ(book.SheetCount(), 2);
    EXPECT_EQ(book.Sheets(1).Name(), "勤務形態1-20");
    EXPECT_EQ(book.Sheets(2).Name(), "勤務形態21-40");
    EXPECT_EQ(book.ActiveSheet().Index(), 1);
    office::Sheet first = book.Sheets(1);
    EXPECT_EQ(first.Value(1, 2), CellValue::Text("勤務形態一覧（パターン１～２０）"));
    EXPECT_EQ(first.Value(3, 4), CellValue::Number(0));
    EXPECT_EQ(first.Value(3, 96), CellValue::Number(23));
    EXPECT_EQ(first.Value(42, 1), CellValue::Number(20));
    EXPECT_EQ(book.Sheets(2).Value(42, 1), CellValue::Number(40));
    book.Close();
}

TEST_F(LibreOffice, SheetsActivateHideAndRename) {
    // A new workbook starts with one sheet, so the two added sheets get indexes 2 and 3, as the
    // rename check expects.
    office::Workbook book = app().Add();
    office::Sheet second = book.AddSheet("二");
    office::Sheet third = book.AddSheet("三");
    second.Activate();
    EXPECT_EQ(book.ActiveSheet().Name(), "二");
    second.SetVisible(false);
    EXPECT_FALSE(second.Visible());
    EXPECT_NE(book.ActiveSheet().Index(), 2);
    // A hidden sheet cannot be activated, and the office reports this as office::Error.
    EXPECT_THROW(second.Activate(), office::Error);
    third.SetName("総務");
    EXPECT_EQ(book.Sheets("総務").Index(), 3);
    EXPECT_THROW(third.SetName("二"), office::Error);
    book.Sheets(1).SetVisible(false);
    EXPECT_THROW(third.SetVisible(false), office::Error);   // the last visible sheet stays
    book.Close();
}

TEST_F(LibreOffice, WindowsVersionAndClosedWorkbooks) {
    // The running office's version must pass the same addressing rule that office_test checks on
    // version strings.
    EXPECT_TRUE(office::ActiveSheetAddressing(app().Version()));
    app().SetVisible(false);
    office::Workbook first = app().Open(MakeDutyPatternTemplate());
    office::Workbook second = app().Add();
    EXPECT_EQ(app().ActiveWorkbook().Name(), second.Name());
    // Windows are looked up by file name without regard to case: the ".XLS" spelling finds the
    // generated "勤務形態フォーマット.xls".
    app().Windows("勤務形態フォーマット.XLS").SetVisible(true);
    // Window 1 is expected to be the active workbook, the one just added. Closing it invalidates
    // the second handle and makes the template active again.
    app().Windows(1).Close();
    EXPECT_THROW(second.SheetCount(), office::Error);
    EXPECT_EQ(app().ActiveWorkbook().Name(), "勤務形態フォーマット.xls");
    first.Close();
    EXPECT_THROW(app().Open(dir_.win("missing.xls")), office::Error);
    // Once both workbooks are closed, no window is left at index 1.
    EXPECT_THROW(app().Windows(1), office::Error);
}

TEST_F(LibreOffice, TextFilesAreNoWorkbooks) {
    // The office reads each of these through its text filter, as a one-sheet workbook of its lines.
    const std::string format = MakeDutyPatternTemplate();
    const std::string workbook = os::ReadAllBytes(format);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Every case is a file the office would read as text. Open must refuse each one with
    // office::Error instead of returning a one-sheet workbook. "cut.xls" keeps only the first 3000
    // bytes of a real workbook, so it starts like one but is incomplete.
    for (const Case& c : {Case{"text.xls", "broken\n"}, Case{"table.xls", "勤務表,山田\n5,830\n"},
                          Case{"table.csv", "a;b\n1;2\n"}, Case{"cut.xls", workbook.substr(0, 3000)}}) {
        testsupport::WriteNativeFile(dir_.nativePath(c.name), c.bytes);
        EXPECT_THROW(app().Open(dir_.win(c.name)), office::Error) << c.name;
    }
    // The office goes on opening workbooks.
    office::Workbook book = app().Open(format);
    EXPECT_EQ(book.SheetCount(), 2);
    book.Close();
}

TEST_F(LibreOffice, PrintingReachesTheOffice) {
    // There is no printer on a test machine: the office then says so instead of printing to
    // nowhere; with a printer the workbook is printed. Either way the office goes on working.
    office::Workbook book = app().Add();
    book.Sheets(1).SetText(1, 1, "印刷");
    try {
        book.PrintOut();
    } catch (const office::Error& e) {
        // The message is compared exactly, so changing this error text in the backend breaks the
        // test.
        EXPECT_STREQ(e.what(), "no printer is set up");
    }
    EXPECT_EQ(book.Sheets(1).Value(1, 1), CellValue::Text("印刷"));
    book.Close();
}

TEST_F(LibreOffice, PrintedIntoAFileAsThePrinterWouldGetIt) {
    // A machine without a printer sees the print job in a file: the filled sheets, in the
    // printer's language (PostScript or PDF), written when PrintOut returns.
    std::string path = dir_.win("勤務形態.xls");
    os::CopyFile(MakeDutyPatternTemplate(), path);
    office::Workbook book = app().Open(path);
    office::Sheet sheet = book.Sheets("勤務形態1-20");
    sheet.SetText(4, 2, "平日");
    sheet.SetText(4, 3, "振出");
    sheet.SetInteriorColorIndex({4, 37, 4, 38}, 7);
    const std::string job = dir_.win("印刷.prn");
    try {
        // With a path, the job is written to that file instead of going to a printer.
        book.PrintOut(job);
    } catch (const office::Error& e) {
        book.Close();
        // The book is closed before the skip so the shared office keeps no open workbook. Any
        // other error is rethrown and fails the test.
        if (std::string_view(e.what()) != "no printer is set up") throw;
        GTEST_SKIP() << "this LibreOffice has no printer driver to print with (an office built without a "
                        "desktop, such as the -nogui packages, cannot print at all)";
    }
    const std::string bytes = os::ReadAllBytes(job);
    EXPECT_TRUE(bytes.starts_with("%!PS") || bytes.starts_with("%PDF")) << bytes.substr(0, 40);
    // Over 1000 bytes rules out an empty job or one holding only a header.
    EXPECT_GT(bytes.size(), 1000u);
    // A print file that cannot be written is reported; the workbook goes on as it was.
    EXPECT_THROW(book.PrintOut(dir_.win("無い\\印刷.prn")), office::Error);
    EXPECT_EQ(sheet.Value(4, 2), CellValue::Text("平日"));
    book.Close();
}

TEST_F(LibreOffice, QuitAndTheLastHandleLeaveNoOfficeProcess) {
#ifdef OMBREL_HAVE_LIBREOFFICE
    // Profiles go to TMPDIR; one left by a program that no longer runs is removed at the next
    // start, one of a running program and folders of other names are kept.
    int ended = os::StartProgram({"true"});
    // The pid of a program that has already ended names a stale profile. Pid 1, the init process,
    // names a live one. The third folder lacks the dash after the pid, so it does not follow the
    // profile naming and must be kept.
    ASSERT_TRUE(os::WaitProgramEnd(ended, 10000));
    const char* tmp = std::getenv("TMPDIR");
    std::string savedTmp = tmp ? tmp : "";
    // This test starts two offices of its own, because it ends them, with TMPDIR pointed at the
    // test folder so their profiles land there. The old value is put back at the end.
    setenv("TMPDIR", dir_.native().c_str(), 1);
    std::string stale = dir_.nativePath("ombrel-office-" + std::to_string(ended) + "-abcdef");
    std::string live = dir_.nativePath("ombrel-office-1-abcdef");
    std::string other = dir_.nativePath("ombrel-office-" + std::to_string(ended) + "abcdef");
    std::filesystem::create_directories(stale + "/user");
    std::filesystem::create_directories(live);
    std::filesystem::create_directories(other);

    std::vector<office::LibreOfficeProcess> processes;
    {
        office::Application quitting = office::StartNew();
        office::Application dropped = office::StartNew();
        // ProcessOf is dereferenced without a check, since both offices were just started through
        // the LibreOffice backend.
        processes = {*office::ProcessOf(quitting), *office::ProcessOf(dropped)};
        for (const auto& p : processes) {
            EXPECT_TRUE(ProcessRuns(p.pid));
            EXPECT_TRUE(std::filesystem::exists(p.profileFolder));
            EXPECT_TRUE(p.profileFolder.starts_with(dir_.native())) << p.profileFolder;
        }
        EXPECT_FALSE(std::filesystem::exists(stale));
        EXPECT_TRUE(std::filesystem::exists(live));
        EXPECT_TRUE(std::filesystem::exists(other));
        office::Workbook book = quitting.Add();
        book.Sheets(1).SetText(1, 1, "unsaved");
        // Quit ends the process even with an unsaved workbook open. Afterwards both the workbook
        // and the application handles throw.
        quitting.Quit();
        EXPECT_FALSE(ProcessRuns(processes[0].pid));
        EXPECT_THROW(book.SheetCount(), office::Error);
        EXPECT_THROW(quitting.Version(), office::Error);
        // dropped is never quit. The checks after the block expect its process and profile to go
        // when its last handle is destroyed at the closing brace.
        dropped.Add();
    }
    for (const auto& p : processes) {
        EXPECT_FALSE(ProcessRuns(p.pid));
        EXPECT_FALSE(std::filesystem::exists(p.profileFolder));
    }
    // If TMPDIR was unset before, it is unset again so later tests use the default.
    if (tmp) setenv("TMPDIR", savedTmp.c_str(), 1);
    else unsetenv("TMPDIR");
#endif
}

TEST_F(LibreOffice, DemoOfficeHoldsTheDutyPatternTemplateWhereDunmereLooks) {
    // The demo tool makes the templates through the office into the server folder, which is the
    // administrator program's own folder: Excel出力 looks for the template there.
    std::optional<os::ProgramOutput> run =
        os::RunForOutput({OMBREL_DEMO_TOOL, dir_.nativePath("demo"), "--dunmere", OMBREL_DUNMERE}, 180000);
    // The demo tool gets up to 180000 ms. An empty result fails the test, and on a non-zero exit
    // the tool's output is shown.
    ASSERT_TRUE(run);
    ASSERT_EQ(run->exitCode, 0) << run->text;
    const std::string dunmereFolder = dir_.win("demo\\DATA");
    EXPECT_TRUE(std::filesystem::is_symlink(dir_.nativePath("demo/DATA/Dunmere.exe")));
    // FileIn joins the folder with the administrator's template file name.
    const std::string format = records::FileIn(dunmereFolder, admin::PatternTemplateFile);
    ASSERT_TRUE(os::FileExists(format)) << run->text;
    EXPECT_EQ(os::ReadAllBytes(format).substr(0, 4), "\xD0\xCF\x11\xE0");
    office::Workbook book = app().Open(format);
    ASSERT_EQ(book.SheetCount(), 2);
    EXPECT_EQ(book.Sheets(1).Name(), "勤務形態1-20");
    EXPECT_EQ(book.Sheets(2).Name(), "勤務形態21-40");
    book.Close();
}

// The duty-pattern workbook made by the administrator's run on the generated template: written
// through the office, saved as an Excel 97 workbook and read back, then opened by a separate
// LibreOffice as the user's would open it.
class DutyPatternWorkbook : public LibreOffice {
protected:
    // Pattern 0 lands on the first sheet and pattern 20 on the second. Against the headings (0 at
    // column 4, 23 at column 96), the expected colours put start 815 at column 37 and 2300 at
    // column 96. End 845 stops after column 38, end 850 reaches column 39, and end 2400 reaches
    // column 99.
    std::string Make() {
        const std::string path = dir_.win("勤務形態.xls");
        os::CopyFile(MakeDutyPatternTemplate(), path);
        admin::PatternList patterns{};
        patterns[0].CalenKey.set("平日");
        patterns[0].MemoKey.set("振出");
        patterns[0].SegStart[1] = 815;
        patterns[0].SegEnd[1] = 845;
        patterns[0].SegHours[1] = 50;
        patterns[0].SegStart[2] = 2300;
        patterns[0].SegEnd[2] = 2400;
        patterns[0].SegHours[2] = 100;
        patterns[20].CalenKey.set("夜勤");
        patterns[20].SegStart[1] = 815;
        patterns[20].SegEnd[1] = 850;
        patterns[20].SegHours[1] = 25;
        int percent = 0;
        // The pattern option is left empty, and the progress callback keeps the last percentage it
        // gets, which must be 100.
        EXPECT_TRUE(admin::MakePatternWorkbook(path, patterns, {.pattern = {}, .percent = [&](int p) { percent = p; }}));
        EXPECT_EQ(percent, 100);
        return path;
    }
};

TEST_F(DutyPatternWorkbook, FilledSavedAndReadBack) {
    const std::string path = Make();
    EXPECT_EQ(os::ReadAllBytes(path).substr(0, 4), "\xD0\xCF\x11\xE0");
    office::Workbook book = app().Open(path);
    office::Sheet a = book.Sheets("勤務形態1-20");
    office::Sheet b = book.Sheets("勤務形態21-40");
    EXPECT_EQ(a.Value(4, 2), CellValue::Text("平日"));
    EXPECT_EQ(a.Value(4, 3), CellValue::Text("振出"));
    EXPECT_EQ(a.Value(4, 1), CellValue::Number(1));                          // the template's
    EXPECT_EQ(a.Value(1, 2), CellValue::Text("勤務形態一覧（パターン１～２０）"));
    EXPECT_TRUE(a.Value(6, 2).isEmpty());
    EXPECT_EQ(b.Value(4, 2), CellValue::Text("夜勤"));
    EXPECT_TRUE(b.Value(4, 3).isEmpty());
    // Case holds a reference to the sheet, so a and b must outlive the loop.
    struct Case { office::Sheet& sheet; int row, column, index; };
    for (const Case& c : std::initializer_list<Case>{
             {a, 4, 36, office::ColorIndexNone}, {a, 4, 37, 7}, {a, 4, 38, 7}, {a, 4, 39, office::ColorIndexNone},
             {a, 4, 96, 4}, {a, 4, 99, 4}, {b, 4, 37, 4}, {b, 4, 39, 4}, {b, 4, 40, office::ColorIndexNone}})
        EXPECT_EQ(c.sheet.InteriorColorIndex(c.row, c.column), c.index) << c.row << "," << c.column;
    const office::Border thin{LineStyle::Continuous, LineWeight::Thin};
    EXPECT_EQ(a.CellBorder(4, 37, Edge::Left), thin);
    EXPECT_EQ(a.CellBorder(4, 38, Edge::Right), thin);
    // Borders sit only on the coloured range's outer edges, so the right edge of column 37, inside
    // the range, has none.
    EXPECT_EQ(a.CellBorder(4, 37, Edge::Right).style, LineStyle::None);
    book.Close();
}

TEST_F(DutyPatternWorkbook, OpensInAnotherLibreOffice) {
    std::optional<std::string> soffice = os::FindOnPath("soffice");
    // A separate soffice from PATH with a fresh profile directory shares no state with the
    // fixture's office.
    if (!soffice) GTEST_SKIP() << "no soffice on PATH";
    const std::string path = Make();
    // A LibreOffice of its own (a fresh profile) opens the workbook and writes its first sheet as text.
    std::filesystem::create_directories(dir_.nativePath("out"));
    std::optional<os::ProgramOutput> run = os::RunForOutput(
        {*soffice, "--headless", "-env:UserInstallation=file://" + dir_.nativePath("profile"), "--convert-to",
         "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", dir_.nativePath("out"), dir_.nativePath("勤務形態.xls")},
        180000);
    ASSERT_TRUE(run);
    const std::string text = testsupport::ReadNativeFile(dir_.nativePath("out/勤務形態.csv"));
    // The CSV must contain the template's pattern number 1 in column 1, followed by the two filled
    // texts.
    EXPECT_NE(text.find("\n1,平日,振出,"), std::string::npos) << text.substr(0, 400);
}

