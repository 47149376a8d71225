// The workbook layer against the in-memory office: the handles' rules, the fake's files, log and
// injected failures, the version rule and the palette.
#include <gtest/gtest.h>

#include "platform/office/fake.h"
#include "platform/office/palette.h"
#include "tests/support/support.h"

using office::CellValue;
using office::FakeOffice;
using office::FakeWorkbook;

namespace {

// Each sheet is pushed with its name, true and empty members. Only (3,2) of the first sheet gets a
// value, which later tests check survives a rename and a save.
FakeWorkbook TwoSheets() {
    FakeWorkbook book;
    book.sheets.push_back({"勤務形態1-20", true, {}, {}, {}, {}});
    book.sheets.push_back({"勤務形態21-40", true, {}, {}, {}, {}});
    book.sheets[0].cells[{3, 2}] = CellValue::Text("カレンダー");
    return book;
}

// Member order matters. fake is constructed first, so it is the current backend when StartNew
// runs. The comma expression writes the workbook file before the office starts, and book opens it
// last. Destruction runs in reverse, so book and app go before fake.
struct OpenBook {
    FakeOffice fake;
    testsupport::TempDir dir;
    std::string path = dir.win("勤務形態.xls");
    office::Application app = (FakeOffice::WriteWorkbook(path, TwoSheets()), office::StartNew());
    office::Workbook book = app.Open(path);
};

}  // namespace

// A leading blank is skipped (" 12.0" gives 12), and text without digits gives 0. Active-sheet
// addressing holds from major 8 upward and not for 7 or below.
TEST(OfficeVersion, WholeMajorNumberDecidesTheAddressing) {
    struct Case { const char* text; int major; bool activeSheet; };
    for (const Case& c : std::initializer_list<Case>{
             {"16.0", 16, true}, {"10.0", 10, true}, {"11.0", 11, true}, {"9.0", 9, true}, {"8.0", 8, true},
             {"7.0", 7, false}, {"", 0, false}, {"abc", 0, false}, {" 12.0", 12, true}})
    {
        EXPECT_EQ(office::MajorVersion(c.text), c.major) << c.text;
        EXPECT_EQ(office::ActiveSheetAddressing(c.text), c.activeSheet) << c.text;
    }
}

// Indexes 0 and 57 give -1. For each palette index, the nearest index must map to the same colour
// and never be higher, so duplicate colours resolve to the lower index. An off-by-one colour such
// as 0xFE01FD maps to index 7.
TEST(OfficePalette, IndexesAndNearestColours) {
    EXPECT_EQ(office::PaletteColor(4), 0x00FF00);
    EXPECT_EQ(office::PaletteColor(7), 0xFF00FF);
    EXPECT_EQ(office::PaletteColor(0), -1);
    EXPECT_EQ(office::PaletteColor(57), -1);
    for (int i = 1; i <= office::PaletteSize; ++i) {
        int back = office::NearestColorIndex(office::PaletteColor(i));
        EXPECT_EQ(office::PaletteColor(back), office::PaletteColor(i)) << i;   // duplicates give the lower index
        EXPECT_LE(back, i);
    }
    EXPECT_EQ(office::NearestColorIndex(0xFE01FD), 7);
}

// The leading apostrophe is dropped, and "0830" stays text instead of becoming a number. Empty
// text clears the cell, here the template heading at (3,2). A float 1.2 widened to double prints
// as "1.20000004768372".
TEST(OfficeCells, TypedValuesAndTheTextMark) {
    OpenBook b;
    office::Sheet s = b.book.Sheets("勤務形態1-20");
    s.SetText(4, 2, "平日");
    s.SetText(4, 3, "'21日");
    s.SetText(4, 4, "0830");
    s.SetText(3, 2, "");
    s.SetInteger(5, 4, 830);
    s.SetNumber(5, 5, 1.5);
    EXPECT_EQ(s.Value(4, 2), CellValue::Text("平日"));
    EXPECT_EQ(s.Value(4, 3), CellValue::Text("21日"));
    EXPECT_EQ(s.Value(4, 4), CellValue::Text("0830"));   // a text stays a text
    EXPECT_TRUE(s.Value(3, 2).isEmpty());
    EXPECT_EQ(s.Value(5, 4), CellValue::Number(830));
    EXPECT_EQ(s.Value(5, 5).asText(), "1.5");
    EXPECT_EQ(CellValue::Number(static_cast<float>(1.2)).asText(), "1.20000004768372");
}

TEST(OfficeCells, AddressesOutsideTheSheetFail) {
    OpenBook b;
    office::Sheet s = b.book.Sheets(1);
    // Valid addresses run from row 1 to 65536 and column 1 to 256: (65536,256) succeeds, while 0,
    // 65537 and 257 throw.
    for (auto [row, column] : std::initializer_list<std::pair<int, int>>{{0, 1}, {1, 0}, {65537, 1}, {1, 257}})
        EXPECT_THROW(s.SetInteger(row, column, 1), office::Error) << row << "," << column;
    EXPECT_THROW(s.SetInteriorColorIndex({4, 38, 4, 37}, 7), office::Error);   // last before first
    EXPECT_THROW(s.SetInteriorColorIndex({4, 37, 4, 38}, 57), office::Error);
    EXPECT_NO_THROW(s.SetInteger(65536, 256, 1));
}

TEST(OfficeSheets, NamesFollowTheSheetRules) {
    OpenBook b;
    office::Sheet second = b.book.Sheets(2);
    struct Case { std::string name; bool accepted; };
    for (const Case& c : std::initializer_list<Case>{
             {"総務", true}, {"", false}, {std::string(32, 'a'), false}, {std::string(31, 'a'), true},
             {"a/b", false}, {"a[1]", false}, {"a:b", false}, {"勤務形態1-20", false}, {"勤務形態21-40", true}})
    {
        // Try reports whether the call finished without office::Error. Refused names are the empty
        // one, one of 32 characters, those containing / [ ] :, and another sheet's name. A sheet's
        // own name is accepted.
        EXPECT_EQ(office::Try([&] { second.SetName(c.name); }), c.accepted) << c.name;
    }
    EXPECT_EQ(b.book.Sheets("勤務形態21-40").Index(), 2);
    EXPECT_THROW(b.book.Sheets("none"), office::Error);
    EXPECT_THROW(b.book.Sheets(3), office::Error);
    EXPECT_THROW(b.book.AddSheet("勤務形態21-40"), office::Error);
    EXPECT_EQ(b.book.AddSheet("追加").Index(), 3);
}

TEST(OfficeSheets, ActivateAndHide) {
    OpenBook b;
    b.book.Sheets(2).Select();
    EXPECT_EQ(b.book.ActiveSheet().Name(), "勤務形態21-40");
    // Select made sheet 2 active, so hiding it moves activation to sheet 1.
    b.book.Sheets(2).SetVisible(false);   // the next visible sheet becomes the active one
    EXPECT_EQ(b.book.ActiveSheet().Index(), 1);
    EXPECT_THROW(b.book.Sheets(2).Activate(), office::Error);
    EXPECT_THROW(b.book.Sheets(1).SetVisible(false), office::Error);   // the last visible sheet
}

TEST(OfficeWindows, ByNameAndByIndex) {
    OpenBook b;
    FakeOffice::WriteWorkbook(b.dir.win("other.xls"), TwoSheets());
    office::Workbook other = b.app.Open(b.dir.win("other.xls"));
    EXPECT_EQ(b.app.ActiveWorkbook().Name(), "other.xls");
    // Lookup by name ignores case, and this visibility change is the only window call the log
    // expects.
    b.app.Windows("勤務形態.XLS").SetVisible(true);
    EXPECT_THROW(b.app.Windows("none.xls"), office::Error);
    EXPECT_THROW(b.app.Windows(3), office::Error);
    // Window 1 is the active workbook's, other.xls. Closing it invalidates its handle and makes
    // the first workbook active again.
    b.app.Windows(1).Close();
    EXPECT_EQ(b.app.ActiveWorkbook().Name(), "勤務形態.xls");
    EXPECT_THROW(other.SheetCount(), office::Error);
    EXPECT_EQ(b.fake.logged("Window"), std::vector<std::string>{"Window 勤務形態.xls Visible 1"});
}

TEST(FakeOffice, SavedWorkbookReadsBackCellColoursBordersAndSheets) {
    OpenBook b;
    office::Sheet s = b.book.Sheets("勤務形態21-40");
    s.Select();
    s.SetText(4, 2, " 振出\n二行");
    s.SetNumber(4, 3, 0.1);
    s.SetInteriorColorIndex({4, 37, 4, 38}, 7);
    s.SetBorder({4, 37, 4, 38}, office::Edge::Left, {office::LineStyle::Continuous, office::LineWeight::Thin});
    s.SetColumnWidth(4, 5, 1.5);
    b.book.Sheets(1).SetName("総務");
    b.book.Save();

    // Save wrote back to b.path, so reading that file shows what was stored. activeSheet 2 is the
    // 1-based index of the sheet selected above.
    FakeWorkbook saved = FakeOffice::ReadWorkbook(b.path);
    EXPECT_EQ(saved.activeSheet, 2);
    const office::FakeSheet& t = saved.Sheet("勤務形態21-40");
    EXPECT_EQ(t.Value(4, 2), CellValue::Text(" 振出\n二行"));
    EXPECT_EQ(t.Value(4, 3), CellValue::Number(0.1));
    EXPECT_EQ(t.ColorIndex(4, 37), 7);
    EXPECT_EQ(t.ColorIndex(4, 38), 7);
    EXPECT_EQ(t.ColorIndex(4, 39), office::ColorIndexNone);
    EXPECT_EQ(t.CellBorder(4, 37, office::Edge::Left).style, office::LineStyle::Continuous);
    // The border is stored on the range's edge only, not on every cell of the range.
    EXPECT_EQ(t.CellBorder(4, 38, office::Edge::Left).style, office::LineStyle::None);   // only the range's edge
    EXPECT_EQ(t.widths.at(5), 1.5);
    EXPECT_EQ(saved.sheets[0].name, "総務");
    EXPECT_EQ(saved.Sheet("総務").Value(3, 2), CellValue::Text("カレンダー"));
}

TEST(FakeOffice, OpeningWhatIsNoWorkbookFails) {
    OpenBook b;
    EXPECT_THROW(b.app.Open(b.dir.win("missing.xls")), office::Error);
    testsupport::WriteNativeFile(b.dir.nativePath("text.xls"), "hello\n");
    EXPECT_THROW(b.app.Open(b.dir.win("text.xls")), office::Error);
    // A file the office reads through its text filter shows sheets and cells, and is no workbook.
    FakeWorkbook csv = TwoSheets();
    // A workbook marked with the text filter still has sheets and cells, yet Open must refuse it
    // and leave the active workbook unchanged.
    csv.filter = office::TextCsvFilter;
    FakeOffice::WriteWorkbook(b.dir.win("csv.xls"), csv);
    EXPECT_THROW(b.app.Open(b.dir.win("csv.xls")), office::Error);
    EXPECT_EQ(b.app.ActiveWorkbook().Name(), "勤務形態.xls");
}

TEST(FakeOffice, InjectedFailuresAndTheLog) {
    OpenBook b;
    // Only the second SetCell call fails. The failed call is still logged, and its cell stays
    // empty.
    b.fake.FailAt("SetCell", 2);
    office::Sheet s = b.book.ActiveSheet();
    EXPECT_TRUE(office::Try([&] { s.SetInteger(1, 1, 1); }));
    EXPECT_FALSE(office::Try([&] { s.SetInteger(1, 2, 2); }));
    EXPECT_TRUE(office::Try([&] { s.SetInteger(1, 3, 3); }));
    EXPECT_EQ(b.fake.logged("SetCell"), (std::vector<std::string>{"SetCell 勤務形態1-20 1 1 number 1",
                                                                   "SetCell 勤務形態1-20 1 2 number 2",
                                                                   "SetCell 勤務形態1-20 1 3 number 3"}));
    EXPECT_TRUE(s.Value(1, 2).isEmpty());
}

TEST(FakeOffice, PrintOutRecordsThePrinterOrTheFile) {
    OpenBook b;
    b.book.PrintOut();
    b.book.PrintOut(b.dir.win("印刷.prn"));
    // Printing to the printer logs the workbook name, while printing to a file adds "to" and the
    // path.
    EXPECT_EQ(b.fake.logged("PrintOut"),
              (std::vector<std::string>{"PrintOut 勤務形態.xls", "PrintOut 勤務形態.xls to " + b.dir.win("印刷.prn")}));
}

TEST(FakeOffice, OfficesEndWithQuitOrTheirLastHandle) {
    FakeOffice fake;
    {
        office::Application app = office::StartNew();
        office::Workbook book = app.Add();
        EXPECT_EQ(fake.Alive(), 1);
        // Alive counts the running offices. Quit ends one at once and makes its handles throw.
        app.Quit();
        EXPECT_EQ(fake.Alive(), 0);
        EXPECT_THROW(book.SheetCount(), office::Error);
        EXPECT_THROW(app.Version(), office::Error);
        office::Application second = office::StartNew();
        EXPECT_EQ(fake.Alive(), 1);
    }
    EXPECT_EQ(fake.Alive(), 0);
    fake.SetUnavailable(true);
    // An unavailable office makes StartNew throw.
    EXPECT_THROW(office::StartNew(), office::Error);
}

TEST(FakeOffice, OpenDocumentUsesARunningOfficeOrStartsOne) {
    FakeOffice fake;
    testsupport::TempDir dir;
    FakeOffice::WriteWorkbook(dir.win("a.xls"), TwoSheets());
    // No office is running yet, so OpenDocument starts one. After SetRunning it attaches instead,
    // and the log counts one Start and one Attach.
    EXPECT_FALSE(office::AttachRunning());
    office::Workbook started = office::OpenDocument(dir.win("a.xls"));
    fake.SetRunning(true);
    office::Workbook attached = office::OpenDocument(dir.win("a.xls"));
    EXPECT_EQ(fake.logged("Start").size(), 1u);
    EXPECT_EQ(fake.logged("Attach").size(), 1u);
    // The attached office reports the fake's version, "16.0".
    EXPECT_EQ(attached.Application().Version(), "16.0");
}

TEST(FakeOffice, BackendIsRestoredAfterTheTest) {
    office::Backend* before = &office::CurrentBackend();
    {
        FakeOffice fake;
        // Constructing a FakeOffice installs it as the current backend, and destroying it puts
        // back the previous backend.
        EXPECT_EQ(&office::CurrentBackend(), &fake);
    }
    EXPECT_EQ(&office::CurrentBackend(), before);
}
