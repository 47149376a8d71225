// Workbook templates made from their descriptions.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/office/fake.h"
#include "tests/support/support.h"
#include "tools/templates/template_maker.h"

using office::CellValue;

namespace {

// Reads a description from the source tree's tools/templates folder, so these tests check the
// descriptions that ship rather than copies of them.
std::string TreeDescription(const std::string& name) {
    return testsupport::ReadNativeFile(std::string(OMBREL_SOURCE_DIR) + "/tools/templates/" + name);
}

}  // namespace

TEST(TemplateDescription, ErrorsNameTheLine) {
    struct Case { const char* text; const char* message; };
    for (const Case& c : std::initializer_list<Case>{
             {"sheet a\n", "names no file"},
             {"file a.xls\n", "has no sheet"},
             {"file a.xls\ntext 1 1 x\n", "line 2: text before the first sheet"},
             {"file a.xls\nsheet s\ncolour 1 1 4\n", "line 3: unknown instruction colour"},
             {"file a.xls\nsheet s\ntext 0 1 x\n", "line 3: number too small: 0"},
             {"file a.xls\nsheet s\nnumber 1 1 1,5\n", "line 3: not a number: 1,5"},
             {"file a.xls\nsheet s\nseries 1 1 0 0 1 3\n", "line 3: a series needs a step"},
             {"file a.xls\nsheet s\nwidth 5 4 1\n", "line 3: number too small: 4"},
             {"file a.xls\nsheet s\ntext 1 1\n", "line 3: too few values for text"},
         })
    {
        // A case passes only if parsing throws DescriptionError and its message contains the
        // expected text. A description that parses records a failure and moves on to the next
        // case.
        try {
            templates::ParseDescription(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const templates::DescriptionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(TemplateDescription, DutyPatternWorkbook) {
    templates::WorkbookDescription wanted = templates::ParseDescription(TreeDescription("duty_patterns.workbook"));
    EXPECT_EQ(wanted.file, "勤務形態フォーマット.xls");
    ASSERT_EQ(wanted.sheets.size(), 2u);
    EXPECT_EQ(wanted.sheets[0].name, "勤務形態1-20");
    EXPECT_EQ(wanted.sheets[1].name, "勤務形態21-40");
}

// "series 3 4 0 4 0 2" puts 0, 1 and 2 at (3,4), (3,8) and (3,12): the row step is 0 and the
// column step is 4. "width 4 6 2" covers columns 4 to 6, so three widths are set.
TEST(TemplateMaker, WritesSheetsCellsAndWidthsThroughTheLayer) {
    office::FakeOffice fake;
    testsupport::TempDir dir;
    templates::WorkbookDescription wanted = templates::ParseDescription(
        "# comment\nfile 月報.xls\nsheet 集計\ntext 1 2 会社名　本社\nnumber 2 3 1.5\nwidth 4 6 2\n"
        "series 3 4 0 4 0 2\nsheet 明細\nseries 4 1 2 0 21 23\n");
    office::Application app = office::StartNew();
    // MakeTemplate returns the saved path, which is the given folder joined with the description's
    // file name.
    EXPECT_EQ(templates::MakeTemplate(app, wanted, dir.win()), dir.win("月報.xls"));

    office::FakeWorkbook made = office::FakeOffice::ReadWorkbook(dir.win("月報.xls"));
    ASSERT_EQ(made.sheets.size(), 2u);
    EXPECT_EQ(made.activeSheet, 1);
    const office::FakeSheet& first = made.Sheet("集計");
    EXPECT_EQ(first.Value(1, 2), CellValue::Text("会社名　本社"));
    EXPECT_EQ(first.Value(2, 3), CellValue::Number(1.5));
    EXPECT_EQ(first.widths.size(), 3u);
    EXPECT_EQ(first.Value(3, 4), CellValue::Number(0));
    EXPECT_EQ(first.Value(3, 8), CellValue::Number(1));
    EXPECT_EQ(first.Value(3, 12), CellValue::Number(2));
    const office::FakeSheet& second = made.Sheet("明細");
    // "series 4 1 2 0 21 23" steps two rows per value, so 21 lands at (4,1), 22 at (6,1) and 23 at
    // (8,1).
    EXPECT_EQ(second.Value(4, 1), CellValue::Number(21));
    EXPECT_EQ(second.Value(8, 1), CellValue::Number(23));
    // The workbook is closed exactly once after it is saved.
    EXPECT_EQ(fake.logged("Close").size(), 1u);
}

TEST(TemplateMaker, AFailureClosesTheUnfinishedWorkbook) {
    office::FakeOffice fake;
    testsupport::TempDir dir;
    // SaveAs is made to fail, yet the workbook must still be closed once, and no saved file may
    // appear under the target name.
    fake.FailAt("SaveAs");
    office::Application app = office::StartNew();
    EXPECT_THROW(templates::MakeTemplate(app, templates::ParseDescription("file a.xls\nsheet s\n"), dir.win()),
                 office::Error);
    EXPECT_EQ(fake.logged("Close").size(), 1u);
    EXPECT_FALSE(testsupport::ReadNativeFile(dir.nativePath("a.xls")).size());
}

// In "repeat 3 5 0", 3 is the count and 5 and 0 are the row and column steps, giving rows 15, 20
// and 25. A nested repeat emits all its inner copies before the outer one steps two columns on.
TEST(TemplateDescription, RepeatCopiesAnInstruction) {
    const templates::WorkbookDescription wanted = templates::ParseDescription(
        "file a.xls\nsheet s\nrepeat 3 5 0 text 15 2 FLEXズレ\nrepeat 2 0 2 repeat 2 1 0 number 1 1 7\n");
    std::vector<std::tuple<int, int, std::string>> cells;
    // Numbers are written as whole-number strings, so text and number steps compare in one vector.
    for (const templates::CellStep& s : wanted.sheets[0].steps)
        cells.emplace_back(s.row, s.column, s.kind == templates::CellStep::Kind::Text ? s.text : std::to_string(int(s.number)));
    EXPECT_EQ(cells, (std::vector<std::tuple<int, int, std::string>>{
                         {15, 2, "FLEXズレ"}, {20, 2, "FLEXズレ"}, {25, 2, "FLEXズレ"},
                         {1, 1, "7"}, {2, 1, "7"}, {1, 3, "7"}, {2, 3, "7"}}));
}

// The hours workbook has 13 sheets: a summary sheet first, then groups up to グループ12.
TEST(TemplateDescription, HalfYearReports) {
    const templates::WorkbookDescription rules = templates::ParseDescription(TreeDescription("work_rules.workbook"));
    EXPECT_EQ(rules.file, "勤務管理フォーマット.xls");
    ASSERT_EQ(rules.sheets.size(), 1u);
    const templates::WorkbookDescription hours = templates::ParseDescription(TreeDescription("working_hours.workbook"));
    EXPECT_EQ(hours.file, "勤務時間フォーマット.xls");
    ASSERT_EQ(hours.sheets.size(), 13u);
    EXPECT_EQ(hours.sheets[0].name, "集計");
    EXPECT_EQ(hours.sheets[12].name, "グループ12");
}
