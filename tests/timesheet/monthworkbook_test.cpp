// The month workbook without the window: its file name, its cells as the export fills them (both
// ways), the export's run through the office with its failures, and the reading of the cells back.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/office/fake.h"
#include "tests/support/support.h"
#include "timesheet/MonthModel.h"
#include "timesheet/MonthWorkbook.h"

namespace {

using office::CellValue;
using timesheet::ExportResult;

// This is the name of the template's only sheet, and results are read back from this sheet after
// saving.
constexpr std::string_view Sheet = "勤務表";

// The template has one sheet with a day caption at row 4, column 4 and a text at row 12, column 1,
// so tests can tell which cells a fill overwrites and which it leaves to the template.
office::FakeWorkbook Template() {
    office::FakeWorkbook book;
    book.sheets.push_back({});
    book.sheets.back().name = std::string(Sheet);
    book.sheets.back().cells[{4, 4}] = CellValue::Text("1");   // the template's own day captions
    book.sheets.back().cells[{12, 1}] = CellValue::Text("テンプレート");
    return book;
}

// A month of 31 days in the odd area with a few times, memos and bookings.
struct Month {
    records::TukiArea area;
    records::TimRecord items;
    timesheet::MonthWorkbookInput input;

    // Times are HHMM integers and item hours are hundredths. As the checks below show, the fill
    // puts day d in column 4 + d, item k in row 12 + k, and plan start, plan end, actual start,
    // actual end and memo in rows 5 to 9. So ItemHours[0][30] = 25 lands at row 12, column 34 as
    // 0.25.
    Month() {
        area.PlanStart[0] = 830, area.PlanEnd[0] = 1715;
        area.ActualStart[0] = 845, area.ActualEnd[0] = 2530;
        area.ActualStart[1] = 900;   // a start without end
        area.DayMemo[2].set("休暇");
        area.DayMemo[3].set("   ");
        items.ItemName[0].set("会議");
        items.ItemCode[0].set("01");
        items.ItemName[10].set(" 設計 ");
        items.ItemCode[10].set("52");
        items.ItemHours[10][0] = 150;
        items.ItemHours[10][1] = 133;
        items.ItemHours[0][30] = 25;
        input.name = "山田";
        input.year = 2026;
        input.month = 5;
        input.dayCount = 31;
        input.area = &area;
        input.items = &items;
        // These ten load figures are checked in row 35, at the columns given by LoadColumns.
        input.loads = {7.5, 1.25, 160, 155, 5, 1, 2, 3, 4, 6};
    }
};

// Fills the month into a fresh template sheet on the fake office; the sheet's cells afterwards.
struct Filled {
    office::FakeSheet sheet;
    std::string stepText = "unset";
    std::vector<int> percents;
};
// Runs FillMonthSheet on a template written to a temporary folder, saves the result as out.xls and
// reads that file back, so the checks see what reached the saved workbook. stepText starts as
// "unset" so that a fill which leaves it untouched shows up. percents records each progress report
// in order.
Filled Fill(const timesheet::MonthWorkbookInput& input, bool sheetWay) {
    office::FakeOffice fake;
    testsupport::TempDir dir;
    office::FakeOffice::WriteWorkbook(dir.win("MASTER.XLS"), Template());
    office::Application app = office::StartNew();
    office::Workbook book = app.Open(dir.win("MASTER.XLS"));
    office::Sheet sheet = book.ActiveSheet();
    Filled f;
    timesheet::FillMonthSheet(&sheet, input, sheetWay, f.stepText, [&](int p) { f.percents.push_back(p); });
    book.SaveAs(dir.win("out.xls"));
    app.Quit();
    f.sheet = office::FakeOffice::ReadWorkbook(dir.win("out.xls")).Sheet(Sheet);
    return f;
}

TEST(MonthWorkbookFileName, PersonYearAndMonthWithUnsafeCharactersReplaced) {
    const struct {
        std::string name;
        int year, month;
        std::string file;
    } cases[] = {
        {"ABC", 2026, 12, "ABC202612勤務表.XLS"},
        {" 山田 ", 2005, 3, "山田200503勤務表.XLS"},
        {"a/b\\c:d*e?f\"g<h>i|j", 2026, 1, "a_b_c_d_e_f_g_h_i_j202601勤務表.XLS"},
        {"..", 2026, 1, ""},
        {"a..b", 2026, 1, ""},
        {"   ", 2026, 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(timesheet::MonthWorkbookFileName(c.name, c.year, c.month), c.file) << c.name;
}

TEST(MonthWorkbookCells, TheSheetWayWritesEveryCellOfTheMap) {
    Month m;
    const Filled f = Fill(m.input, true);
    EXPECT_EQ(f.stepText, "");
    // The sheet way reports progress five times, in steps of 20, and a successful fill leaves the
    // step text empty.
    EXPECT_EQ(f.percents, (std::vector<int>{20, 40, 60, 80, 100}));
    const office::FakeSheet& s = f.sheet;
    EXPECT_EQ(s.Value(2, 4), CellValue::Text("山田"));
    // The year is written as text holding its last two digits, while the month is written as a
    // number.
    EXPECT_EQ(s.Value(2, 8), CellValue::Text("26"));
    EXPECT_EQ(s.Value(2, 10), CellValue::Number(5));
    EXPECT_EQ(s.Value(5, 4), CellValue::Number(830));
    EXPECT_EQ(s.Value(6, 4), CellValue::Number(1715));
    // An actual end past 2400 is written unchanged.
    EXPECT_EQ(s.Value(8, 4), CellValue::Number(2530));
    EXPECT_EQ(s.Value(7, 5), CellValue::Number(900));   // a start without end: row 7 only
    EXPECT_TRUE(s.Value(8, 5).isEmpty());
    EXPECT_EQ(s.Value(9, 6), CellValue::Text("休暇"));
    EXPECT_TRUE(s.Value(9, 7).isEmpty());               // a memo of blanks
    EXPECT_EQ(s.Value(12, 1), CellValue::Text("会議"));
    EXPECT_EQ(s.Value(12, 2), CellValue::Text("01"));
    // The blanks around this item name are trimmed.
    EXPECT_EQ(s.Value(22, 1), CellValue::Text("設計"));
    // Hours are written divided by 100, so 150 becomes 1.5 and 133 becomes about 1.33, which is
    // why the next check uses a tolerance.
    EXPECT_EQ(s.Value(22, 4), CellValue::Number(1.5));
    EXPECT_NEAR(s.Value(22, 5).number, 1.33, 1e-6);
    EXPECT_EQ(s.Value(12, 34), CellValue::Number(0.25));
    // Row 13 is item 1, which has no name and no hours, so nothing is written there.
    EXPECT_TRUE(s.Value(13, 1).isEmpty());
    const double loads[] = {7.5, 1.25, 160, 155, 5, 1, 2, 3, 4, 6};
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(s.Value(35, timesheet::LoadColumns[i]), CellValue::Number(loads[i])) << i;
    // 31 days: no marks; RosterStartDay 0: the template's day captions stay.
    EXPECT_TRUE(s.Value(5, 34).isEmpty());
    EXPECT_EQ(s.Value(4, 4), CellValue::Text("1"));
    // Row 11 has no template caption, so with no day texts written it stays empty.
    EXPECT_TRUE(s.Value(11, 4).isEmpty());
}

TEST(MonthWorkbookCells, DayTextsMarksAndYearsByTheMonth) {
    // Roster start day 21: March 2026 runs from 21 February to 20 March, 28 days.
    const timesheet::RosterDays march = timesheet::RosterDaysOf(3, 21, testsupport::At(2026, 3, 5));
    ASSERT_EQ(march.DayCount, 28);
    Month m;
    m.input.month = 3;
    m.input.rosterStartDay = 21;
    m.input.rosterDayShift = march.RosterDayShift;
    m.input.dayCount = march.DayCount;
    // A year ending in 05 shows as "05", keeping its leading zero in two digits.
    m.input.year = 2005;
    const Filled f = Fill(m.input, true);
    const office::FakeSheet& s = f.sheet;
    EXPECT_EQ(s.Value(2, 8), CellValue::Text("05"));
    // Day 0 is the 21st. Day 7 (column 11) is the 28th, and day 8 (column 12) wraps to the 1st
    // after the 28-day month before. Day 27 (column 31) is the 20th, the last roster day.
    EXPECT_EQ(s.Value(4, 4), CellValue::Text("21日"));
    EXPECT_EQ(s.Value(11, 4), CellValue::Text("21日"));
    EXPECT_EQ(s.Value(4, 11), CellValue::Text("28日"));
    EXPECT_EQ(s.Value(4, 12), CellValue::Text("1日"));
    EXPECT_EQ(s.Value(11, 31), CellValue::Text("20日"));
    // Day columns 28 to 30 (AF, AG, AH) carry the marks; the hours of day 30 are not written.
    for (int column : {32, 33, 34}) {
        // Each unused day column gets a mark in caption rows 4 and 11, in time rows 5 to 8, and in
        // the first and last item rows 12 and 31. Memo row 9 gets a shorter mark.
        EXPECT_EQ(s.Value(4, column), CellValue::Text("－－－"));
        EXPECT_EQ(s.Value(11, column), CellValue::Text("－－－"));
        for (int row : {5, 6, 7, 8, 12, 31}) EXPECT_EQ(s.Value(row, column), CellValue::Text("----")) << row;
        EXPECT_EQ(s.Value(9, column), CellValue::Text("－－"));
    }
    // Day 27 has no data, so its cells stay empty rather than marked.
    EXPECT_TRUE(s.Value(5, 31).isEmpty());

    // The year of a roster month shown today.
    const struct {
        int month;
        double today;
        int year;
    } years[] = {{12, testsupport::At(2026, 1, 10), 2025}, {1, testsupport::At(2026, 11, 10), 2027},
                 {9, testsupport::At(2026, 11, 10), 2027}, {10, testsupport::At(2026, 11, 10), 2026}};
    // RosterYearOf puts roster month 12, seen in January, in the previous year. Months 1 and 9
    // seen in November fall in the next year, while month 10 seen in November stays in the current
    // year.
    for (const auto& y : years) EXPECT_EQ(timesheet::RosterYearOf(y.month, y.today), y.year) << y.month;
}

// With sheetWay false, the fill skips the day captions and items 0 to 7. So the template's texts
// at rows 4 and 12 remain, and no code appears at row 12, column 2. Items 8 and 10, at rows 20 and
// 22, are still written along with their hours.
TEST(MonthWorkbookCells, TheOtherWayLeavesDayTextsAndTheFirstEightItemsToTheTemplate) {
    Month m;
    m.input.rosterStartDay = 21;
    m.input.dayCount = 30;
    m.items.ItemName[8].set("研修");
    const Filled f = Fill(m.input, false);
    EXPECT_EQ(f.stepText, "");
    // This way's progress ends at 80 instead of 100.
    EXPECT_EQ(f.percents.back(), 80);
    EXPECT_EQ(f.sheet.Value(4, 4), CellValue::Text("1"));
    EXPECT_EQ(f.sheet.Value(12, 1), CellValue::Text("テンプレート"));
    EXPECT_TRUE(f.sheet.Value(12, 2).isEmpty());
    EXPECT_EQ(f.sheet.Value(20, 1), CellValue::Text("研修"));
    EXPECT_EQ(f.sheet.Value(22, 1), CellValue::Text("設計"));
    EXPECT_EQ(f.sheet.Value(22, 4), CellValue::Number(1.5));
    EXPECT_EQ(f.sheet.Value(4, 34), CellValue::Text("－－－"));   // the marks come in both ways
}

// ---- the export's run ----

class Export : public ::testing::Test {
protected:
    // Each test starts from the template in a temporary program folder and a request for the Month
    // fixture's input. closeProgress and askPrint record their calls in events. askPrint answers
    // with the print flag, so each test chooses whether to print.
    Export() {
        office::FakeOffice::WriteWorkbook(dir.win("MASTER.XLS"), Template());
        request.programFolder = dir.win();
        request.templateName = "MASTER.XLS";
        request.fileName = "山田202605勤務表.XLS";
        request.input = m.input;
        request.closeProgress = [this] { events.push_back("progress closed"); };
        request.askPrint = [this] {
            events.push_back("print?");
            return print;
        };
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(dir.nativePath(name)); }
    // The person's workbook as saved earlier.
    void oldWorkbook() {
        office::FakeWorkbook old = Template();
        old.sheets[0].cells[{2, 4}] = CellValue::Text("前回");
        office::FakeOffice::WriteWorkbook(dir.win(request.fileName), old);
    }
    // Reads the name cell at row 2, column 4 of the saved workbook's timesheet sheet.
    std::string savedName() const {
        return office::FakeOffice::ReadWorkbook(dir.win(request.fileName)).Sheet(Sheet).Value(2, 4).asText();
    }

    office::FakeOffice fake;
    testsupport::TempDir dir;
    Month m;
    timesheet::MonthExport request;
    std::vector<std::string> events;
    bool print = false;
};

TEST_F(Export, SavesUnderThePersonsNameOffersThePrintAndQuits) {
    oldWorkbook();
    print = true;
    const timesheet::ExportOutcome out = timesheet::ExportMonth(request);
    EXPECT_EQ(out.result, ExportResult::Printed);
    // The progress window is closed before the print question is asked.
    EXPECT_EQ(events, (std::vector<std::string>{"progress closed", "print?"}));
    EXPECT_EQ(savedName(), "山田");
    // The export starts its own office instance, prints once and quits. It leaves behind neither
    // the "~"-prefixed file nor A_WRK.XLS.
    EXPECT_EQ(fake.logged("Start").size(), 1u);
    EXPECT_EQ(fake.logged("Attach").size(), 0u);   // never an office that runs already
    EXPECT_EQ(fake.logged("PrintOut").size(), 1u);
    EXPECT_EQ(fake.logged("Quit").size(), 1u);
    EXPECT_EQ(fake.Alive(), 0);
    EXPECT_FALSE(exists("~山田202605勤務表.XLS"));
    EXPECT_FALSE(exists("A_WRK.XLS"));

    // Answering no to the print question ends in Saved, and the PrintOut count stays at one.
    print = false;
    events.clear();
    EXPECT_EQ(timesheet::ExportMonth(request).result, ExportResult::Saved);
    EXPECT_EQ(fake.logged("PrintOut").size(), 1u);
}

// Office versions 10.0 and 16.0 take the sheet way, which writes day captions for start day 21, so
// row 4, column 4 no longer reads "1". Version 7.0 and an empty version take the other way and
// keep the "1".
TEST_F(Export, TheVersionDecidesTheWay) {
    request.input.rosterStartDay = 21;
    for (const auto& [version, dayTexts] : {std::pair{"10.0", true}, std::pair{"16.0", true}, std::pair{"7.0", false},
                                            std::pair{"", false}}) {
        fake.SetVersion(version);
        EXPECT_EQ(timesheet::ExportMonth(request).result, ExportResult::Saved) << version;
        const office::FakeSheet s = office::FakeOffice::ReadWorkbook(dir.win(request.fileName)).Sheet(Sheet);
        EXPECT_EQ(s.Value(4, 4).asText() != "1", dayTexts) << version;
    }
}

// Each case makes one office call fail. A failure while filling reports FillFailed with its step's
// text and keeps the earlier workbook. A failed save reports SaveFailed. A failed print comes
// after the save, so the new workbook stays. In every case the office is quit and no working file
// remains.
TEST_F(Export, FailuresKeepThePersonsWorkbookAndQuitTheOffice) {
    const struct {
        std::string failAt;
        ExportResult result;
        std::string stepText;
        bool keepsOld;
    } cases[] = {
        {"SetCell 勤務表 2 4", ExportResult::FillFailed, "名前、年、月の設定が失敗しました。", true},
        {"SetCell 勤務表 22 1", ExportResult::FillFailed, "作業内容、コードの設定が失敗しました。", true},
        {"SetCell 勤務表 35 12", ExportResult::FillFailed, "負荷情報の設定が失敗しました。", true},
        {"SaveAs", ExportResult::SaveFailed, "", true},
        {"PrintOut", ExportResult::PrintFailed, "", false},
    };
    for (const auto& c : cases) {
        oldWorkbook();
        events.clear();
        print = true;
        fake.FailAt(c.failAt);
        const timesheet::ExportOutcome out = timesheet::ExportMonth(request);
        EXPECT_EQ(out.result, c.result) << c.failAt;
        EXPECT_EQ(out.stepText, c.stepText) << c.failAt;
        EXPECT_EQ(savedName(), c.keepsOld ? "前回" : "山田") << c.failAt;
        // The print is offered only for a workbook saved whole.
        EXPECT_EQ(events.size(), c.result == ExportResult::PrintFailed ? 2u : 1u) << c.failAt;
        EXPECT_EQ(fake.Alive(), 0) << c.failAt;
        EXPECT_FALSE(exists("A_WRK.XLS")) << c.failAt;
        EXPECT_FALSE(exists("~" + request.fileName)) << c.failAt;
    }
    // A failed filling was saved as A_WRK.XLS before it was deleted.
    EXPECT_EQ(fake.logged("SaveAs " + dir.win("A_WRK.XLS")).size(), 3u);
}

// With no office, a 31-day month fails at the name, year and month step. A 28-day month fails
// earlier, at the marks step, because the marks for unused days are written first.
TEST_F(Export, NoOfficeOrABrokenTemplateFailsAtTheFirstCell) {
    for (int dayCount : {31, 28}) {
        request.input.dayCount = static_cast<std::int16_t>(dayCount);
        fake.SetUnavailable(true);
        timesheet::ExportOutcome out = timesheet::ExportMonth(request);
        EXPECT_EQ(out.result, ExportResult::FillFailed);
        EXPECT_EQ(out.stepText, dayCount == 31 ? "名前、年、月の設定が失敗しました。" : "日付けの「－－」の設定が失敗しました。");
        fake.SetUnavailable(false);
    }
    // A template the office cannot open also ends in FillFailed. No workbook is saved under the
    // person's name and no office is left running.
    testsupport::WriteNativeFile(dir.nativePath("MASTER.XLS"), "not a workbook");
    timesheet::ExportOutcome out = timesheet::ExportMonth(request);
    EXPECT_EQ(out.result, ExportResult::FillFailed);
    EXPECT_FALSE(exists(request.fileName));
    EXPECT_EQ(fake.Alive(), 0);
    // A file the office reads through its text filter is no template, whatever it holds.
    office::FakeWorkbook text = Template();
    text.filter = office::TextCsvFilter;
    office::FakeOffice::WriteWorkbook(dir.win("MASTER.XLS"), text);
    out = timesheet::ExportMonth(request);
    EXPECT_EQ(out.result, ExportResult::FillFailed);
    // dayCount is still 28 from the loop above, which is why the marks step is the one reported.
    EXPECT_EQ(out.stepText, "日付けの「－－」の設定が失敗しました。");
    EXPECT_FALSE(exists(request.fileName));
    EXPECT_EQ(fake.Alive(), 0);
}

TEST_F(Export, TheActiveSheetTakesTheCellsWhateverItsName) {
    // A site's own template: a cover sheet first, the timesheet sheet active under a name of its own.
    office::FakeWorkbook own = Template();
    own.sheets[0].name = "タイムシート";
    own.sheets.insert(own.sheets.begin(), office::FakeSheet{"表紙", true, {}, {}, {}, {}});
    // activeSheet counts from one here: 2 selects the second sheet, the timesheet one after the
    // cover.
    own.activeSheet = 2;
    office::FakeOffice::WriteWorkbook(dir.win("MASTER.XLS"), own);
    const timesheet::ExportOutcome out = timesheet::ExportMonth(request);
    ASSERT_EQ(out.result, ExportResult::Saved) << out.stepText;
    const office::FakeWorkbook saved = office::FakeOffice::ReadWorkbook(dir.win(request.fileName));
    EXPECT_EQ(saved.Sheet("タイムシート").Value(2, 4), CellValue::Text("山田"));
    EXPECT_EQ(saved.Sheet("タイムシート").Value(35, 12), CellValue::Number(7.5));
    EXPECT_TRUE(saved.Sheet("表紙").cells.empty());
}

// ---- reading back ----

TEST(MonthWorkbookRead, CellConversions) {
    // CellInteger reads a time or code as a whole 16-bit integer, and CellHours reads hours as
    // hundredths in a 16-bit integer. Each gives no value for a cell it cannot hold, such as
    // 40000, 1e300 or 400 nines. Halves round to even, so 830.5 gives 830 and 831.5 gives 832. An
    // empty cell reads 0, and an error cell gives no integer but 0 hours. A text counts as an
    // integer only if it holds a whole number apart from blanks, while hours take the text's
    // leading number.
    const struct {
        CellValue cell;
        std::optional<std::int16_t> time, hours;
    } cases[] = {
        {CellValue::Number(830), 830, std::nullopt},   // 830 hours are beyond a 16-bit integer of hundredths
        {CellValue::Text("0830"), 830, std::nullopt},
        {CellValue::Text(" 830 "), 830, std::nullopt},
        {CellValue::Text("8:30"), std::nullopt, 800},
        {CellValue::Empty(), 0, 0},
        {CellValue::Number(830.5), 830, std::nullopt},
        {CellValue::Number(831.5), 832, std::nullopt},
        {CellValue::ErrorValue(), std::nullopt, 0},
        {CellValue::Number(40000), std::nullopt, std::nullopt},
        {CellValue::Number(1.25), 1, 125},
        {CellValue::Text("1時間"), std::nullopt, 100},
        {CellValue::Text("三"), std::nullopt, 0},
        {CellValue::Number(0.125), 0, 12},   // 12.5 rounds to the even 12
        {CellValue::Text(std::string(400, '9')), std::nullopt, std::nullopt},   // beyond a double
        {CellValue::Text("0." + std::string(400, '0') + "1"), 0, 0},              // below one
        // A number cell is read from its number: a formula's residue shown as 0.00 books nothing.
        {CellValue::Number(0.1 + 0.2 - 0.3), 0, 0},
        {CellValue::Number(1e-05), 0, 0},
        {CellValue::Number(0.1 + 0.2), 0, 30},
        {CellValue::Number(-1e-05), 0, 0},
        {CellValue::Number(1e300), std::nullopt, std::nullopt},
        {CellValue::Text("1e-05"), std::nullopt, 100},   // a text is read as far as it is a number
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timesheet::CellInteger(c.cell), c.time) << c.cell.asText();
        EXPECT_EQ(timesheet::CellHours(c.cell), c.hours) << c.cell.asText();
    }
    // LeadingNumber skips leading blanks, then reads an optional minus, digits and one decimal
    // point, stopping at anything else. When nothing is readable it gives 0.
    EXPECT_DOUBLE_EQ(timesheet::LeadingNumber("12.4"), 12.4);
    EXPECT_DOUBLE_EQ(timesheet::LeadingNumber("  3.5.1x"), 3.5);
    EXPECT_DOUBLE_EQ(timesheet::LeadingNumber("三"), 0);
    EXPECT_DOUBLE_EQ(timesheet::LeadingNumber(" -1.00"), -1);
    EXPECT_DOUBLE_EQ(timesheet::LeadingNumber("-"), 0);
    // LabelFigure takes a caption of the kind timesheet::caption builds and returns its figure,
    // sign included.
    EXPECT_DOUBLE_EQ(timesheet::LabelFigure("残業　　  -12.25", 7), -12.25);
    EXPECT_DOUBLE_EQ(timesheet::LabelFigure("予定総時間　160.50", 7), 160.5);
}

// After blanks are trimmed, a name matched by exactly one entry wins whatever shown is. Matching
// is exact, so half-width ABC finds neither the full-width entry nor abc. When a name has several
// entries, shown picks the one it points at; otherwise the lookup returns −1 with the duplicate
// message.
TEST(MonthWorkbookRead, ThePersonByTheName) {
    const std::vector<std::string> entries = {"佐藤", "山田", "鈴木", "山田", "ＡＢＣ", "abc"};
    const struct {
        std::string name;
        int shown, entry;
        std::string stepText;
    } cases[] = {
        {"佐藤 ", 1, 0, ""},
        {"ABC", 0, -1, "エクセルファイルの名前が登録されていません。"},
        {"ＡＢＣ", 0, 4, ""},
        {"abc", 0, 5, ""},
        {"山田", 3, 3, ""},
        {"山田", 1, 1, ""},
        {"山田", 0, -1, "エクセルファイルの名前が複数登録されています。"},
    };
    for (const auto& c : cases) {
        std::string step;
        EXPECT_EQ(timesheet::FindWorkbookPerson(entries, c.name, c.shown, step), c.entry) << c.name << c.shown;
        EXPECT_EQ(step, c.stepText) << c.name;
    }
}

// Fills a month, copies the filled sheet into a fresh workbook and reads it back with
// ReadMonthDays, which must restore the times, memo, item names, codes and hours. Single cells are
// then changed to check how codes are read and which step each bad cell stops.
TEST(MonthWorkbookRead, AnExportedMonthReadsBackAndBadCellsStopTheirStep) {
    Month m;
    // A name longer than its field must read back equal to what the field kept.
    m.items.ItemName[19].set("とても長い作業項目の名前で三十二バイトを超えるもの");
    const Filled f = Fill(m.input, true);
    office::FakeOffice fake;
    testsupport::TempDir dir;
    office::FakeWorkbook book;
    book.sheets.push_back(f.sheet);
    // read returns an empty string on success and the step text on failure, so one comparison
    // covers both outcomes.
    auto read = [&](const office::FakeWorkbook& wb, records::TukiArea& area, records::TimRecord& items) {
        office::FakeOffice::WriteWorkbook(dir.win("in.xls"), wb);
        office::Application app = office::StartNew();
        office::Sheet sheet = app.Open(dir.win("in.xls")).ActiveSheet();
        std::string step;
        const bool ok = timesheet::ReadMonthDays(sheet, 31, area, items, step, {});
        app.Quit();
        return ok ? std::string() : step;
    };
    records::TukiArea area;
    records::TimRecord items;
    EXPECT_EQ(read(book, area, items), "");
    for (std::size_t d = 0; d < 31; ++d) {
        EXPECT_EQ(area.PlanStart[d], m.area.PlanStart[d]) << d;
        EXPECT_EQ(area.ActualEnd[d], m.area.ActualEnd[d]) << d;
        EXPECT_EQ(area.ActualStart[d], m.area.ActualStart[d]) << d;
        for (std::size_t k = 0; k < 20; ++k) EXPECT_EQ(items.ItemHours[k][d], m.items.ItemHours[k][d]) << k << " " << d;
    }
    EXPECT_EQ(area.DayMemo[2].get(), "休暇");
    for (std::size_t k = 0; k < 20; ++k) {
        EXPECT_EQ(items.ItemName[k].get(), m.items.ItemName[k].get()) << k;
        EXPECT_EQ(items.ItemCode[k].get(), m.items.ItemCode[k].get()) << k;
    }

    // Codes: one character gets its "0", a longer one is cut to the field.
    office::FakeWorkbook codes = book;
    codes.sheets[0].cells[{12, 2}] = CellValue::Number(5);
    // Rows 12 and 13 are items 0 and 1, and column 2 holds their codes.
    codes.sheets[0].cells[{13, 2}] = CellValue::Number(123);
    EXPECT_EQ(read(codes, area, items), "");
    EXPECT_EQ(items.ItemCode[0].get(), "05");
    EXPECT_EQ(items.ItemCode[1].get(), "12");

    const struct {
        int row, column;
        CellValue value;
        std::string step;
    } bad[] = {
        {5, 10, CellValue::Text("8:30"), "予定出社、予定退社、実績出社、実績退社、メモのいずれかの異常です。"},
        {8, 4, CellValue::ErrorValue(), "予定出社、予定退社、実績出社、実績退社、メモのいずれかの異常です。"},
        {20, 10, CellValue::Number(400), "工数入力エラーです。"},
        // Numbers too long for a double are cells out of range, not a failure of the program.
        {7, 6, CellValue::Text(std::string(400, '9')), "予定出社、予定退社、実績出社、実績退社、メモのいずれかの異常です。"},
        {21, 11, CellValue::Text(std::string(400, '9')), "工数入力エラーです。"},
    };
    // Each bad cell goes into a fresh copy of the filled book, so only that cell is wrong. The
    // text "8:30" and an error cell fail the day step. A value of 400 at row 20 is 40000
    // hundredths and fails the hours step.
    for (const auto& b : bad) {
        office::FakeWorkbook wb = book;
        wb.sheets[0].cells[{b.row, b.column}] = b.value;
        EXPECT_EQ(read(wb, area, items), b.step) << b.row << " " << b.column;
    }
}

}  // namespace
