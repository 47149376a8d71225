/*
 * These tests run the two half-year reports against a fake office. They go through the form
 * (frmGrp::ExcelHyouMake) and through MakeHalfYearReport with callbacks of the test's own. The
 * fixture writes both templates into the server data folder. Its start sets the test clock, opens
 * a session and the form, and picks the month. Its report queues a Yes to the question and then
 * runs the report. The tests then read the filled workbook back from the client folder. They check
 * its cells, the paths handed to OpenForUser, the state of the window and progress window, and
 * that no fake office instance is left alive.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/office/fake.h"
#include "platform/ui/testing.h"
#include "satellites/group/HalfYearReport.h"
#include "satellites/group/frmGrp.h"
#include "tests/satellites/group/group_fixture.h"

namespace {

using namespace gantrel;
using gantreltest::Entry;
using gantreltest::GroupOffice;
using office::CellValue;
using office::FakeOffice;
using office::FakeWorkbook;
using testsupport::At;

// Traced examples: in June 2004, month 5 gives the 2004 first half, while months 11 and 2 give the
// 2003 second half. In February 2005, month 11 gives the 2004 second half and month 6 gives the
// 2004 first half. In October 2004, month 1 gives the 2004 second half.
TEST(ReportHalves, NameAndTitleOfTheHalf) {
    struct Case {
        double today;
        int month;
        std::string_view name;
    };
    for (const Case& c : std::initializer_list<Case>{
             {At(2004, 6, 10), 5, "勤務管理2004年上期.XLS"},
             {At(2004, 6, 10), 11, "勤務管理2003年下期.XLS"},
             {At(2004, 6, 10), 2, "勤務管理2003年下期.XLS"},
             {At(2005, 2, 10), 11, "勤務管理2004年下期.XLS"},
             {At(2005, 2, 10), 6, "勤務管理2004年上期.XLS"},
             {At(2004, 10, 1), 1, "勤務管理2004年下期.XLS"},
             {At(2004, 4, 1), 9, "勤務管理2004年上期.XLS"},
         })
        EXPECT_EQ(WorkbookName(KanriKind, HalfOf(c.month, c.today)), c.name) << c.month;
    // ReportTitleOf turns the workbook name into the title with a leading apostrophe.
    // FirstMonthOfTitle reads the half from such a title: 上期 gives 4 and 下期 gives 10.
    EXPECT_EQ(ReportTitleOf(JikanKind, "勤務時間2004年上期.XLS"), "'2004年上期 勤務時間表");
    EXPECT_EQ(FirstMonthOfTitle("'2004年上期 勤務時間表"), 4);
    EXPECT_EQ(FirstMonthOfTitle("'2003年下期 勤務管理表"), 10);
    // FirstWordOf skips leading blanks and stops at the next blank. A string of only blanks gives
    // an empty word.
    EXPECT_EQ(FirstWordOf("  開発 第一  "), "開発");
    EXPECT_EQ(FirstWordOf("   "), "");
}

// The templates as the fillers expect them: 勤務管理 one sheet with earlier figures in its cells;
// 勤務時間 a summary and twelve group sheets.
FakeWorkbook KanriTemplate() {
    // Rows 15 to 74, columns C to H, hold "旧" so that the tests can tell written cells from kept
    // ones.
    FakeWorkbook book;
    book.sheets.resize(1);
    book.sheets[0].name = "勤務管理";
    for (int row = 15; row <= 74; ++row)
        for (int column = 3; column <= 8; ++column) book.sheets[0].cells[{row, column}] = CellValue::Text("旧");
    return book;
}
FakeWorkbook JikanTemplate() {
    FakeWorkbook book;
    // There are thirteen sheets: a summary and twelve group sheets named G1 to G12, so that a
    // rename or a hidden sheet shows. Summary cell A29 holds "旧" to show whether that row is
    // written.
    book.sheets.resize(13);
    book.sheets[0].name = "集計";
    book.sheets[0].cells[{29, 1}] = CellValue::Text("旧");
    for (int g = 1; g <= 12; ++g) book.sheets[static_cast<std::size_t>(g)].name = "G" + std::to_string(g);
    return book;
}

class Reports : public ::testing::Test {
protected:
    // Group 1 is named "総務 東京" to show that the reports use only its first word.
    Reports() : office({{0, "営業"}, {1, "総務 東京"}, {2, "開発"}, {6, "経理"}, {47, "HOKA"}}) {
        FakeOffice::WriteWorkbook(office.server.data.win("勤務管理フォーマット.xls"), KanriTemplate());
        FakeOffice::WriteWorkbook(office.server.data.win("勤務時間フォーマット.xls"), JikanTemplate());
    }

    // Gantrel started on `today` with the month chosen.
    void start(double today, int month) {
        clock.Set(today);
        // OpenForUser is replaced so that each workbook the run would show is recorded instead.
        session = std::make_unique<GantrelSession>(office.server.client.win(), "/WAKE=1");
        session->OpenForUser = [this](const std::string& path) { opened.push_back(path); };
        form = std::make_unique<frmGrp>(*session);
        ui.run([&] { form->Show(); });
        // The list index is the month less one, so month 7 picks entry 6.
        ui.choose(form->Tukilist, month - 1);
    }
    // Runs a report, answering its question with Yes.
    void report(std::string_view kind) {
        // The answer must be queued before ExcelHyouMake, because the question box is asked during
        // that call.
        ui.answer(std::string(kind) + "半期に登録して表示しますか？", ui::vbYes);
        form->ExcelHyouMake(kind);
    }
    FakeWorkbook workbook(std::string_view name) const {
        return FakeOffice::ReadWorkbook(office.server.client.win(name));
    }

    GroupOffice office;
    FakeOffice fake;
    testsupport::TestClock clock;
    ui::test::Session ui;
    std::unique_ptr<GantrelSession> session;
    std::unique_ptr<frmGrp> form;
    std::vector<std::string> opened;
};

TEST_F(Reports, KanriFillsTheFreshMonthsOfTheHalf) {
    // Group record 301: months 4 to 9 of this year; record 302: written last year, all stale.
    for (int m = 4; m <= 9; ++m)
        office.put(301, m, {.name = "営業", .written = At(2004, m, 28), .flex = static_cast<float>(m), .lateLeave = 1,
                            .after22 = 2, .noRestWeek = 3, .noOvertimeDay = 0.5f, .members = static_cast<std::int16_t>(m)});
    // July is written again with 4 members, so the chosen month's count differs from the largest
    // count, 9.
    office.put(301, 7, {.name = "営業", .written = At(2004, 7, 28), .flex = 7, .lateLeave = 1, .after22 = 2,
                        .noRestWeek = 3, .noOvertimeDay = 0.5f, .members = 4});
    for (int m = 4; m <= 9; ++m) office.put(302, m, {.name = "総務", .written = At(2003, m, 28), .flex = 9, .members = 6});
    // 総務's July is written again with flex 0. Since all of 総務's entries are from 2003, its cells
    // must still keep "旧".
    office.put(302, 7, {.name = "総務", .written = At(2003, 7, 28), .members = 6});
    start(At(2004, 9, 30), 7);
    report(KanriKind);

    ASSERT_EQ(opened, (std::vector<std::string>{office.server.client.win("勤務管理2004年上期.XLS")}));
    const FakeWorkbook book = workbook("勤務管理2004年上期.XLS");
    const office::FakeSheet& s = book.sheets[0];
    // The company and section as stored, blanks included.
    EXPECT_EQ(s.Value(1, 1), CellValue::Text("オンブレル商事" + std::string(50 - 14, ' ')));
    EXPECT_EQ(s.Value(2, 1), CellValue::Text("東京本社" + std::string(50 - 8, ' ')));
    EXPECT_EQ(s.Value(1, 3), CellValue::Text("2004年上期 勤務管理表"));
    EXPECT_EQ(s.Value(9, 3), CellValue::Number(4));
    // A11 is the sum of the July member counts: 4 from 営業 and 6 from 総務, which gives 10.
    EXPECT_EQ(s.Value(11, 1), CellValue::Number(4 + 6));
    EXPECT_EQ(s.Value(15, 1), CellValue::Text("営業      "));
    EXPECT_EQ(s.Value(16, 1), CellValue::Number(9));   // the largest member count of the fresh months
    for (int k = 0; k < 6; ++k) {
        // In each group block, row 15 holds the flex figure (4 to 9 for April to September), row
        // 17 the no-overtime-day figure and row 19 the after-22 count.
        EXPECT_EQ(s.Value(15, 3 + k), CellValue::Number(4 + k)) << k;
        EXPECT_EQ(s.Value(17, 3 + k), CellValue::Number(0.5)) << k;
        EXPECT_EQ(s.Value(19, 3 + k), CellValue::Number(2)) << k;
    }
    // The stale group keeps the cells of the half; its name and member count are written.
    EXPECT_EQ(s.Value(20, 1), CellValue::Text("総務      "));
    EXPECT_EQ(s.Value(21, 1), CellValue::Number(6));
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s.Value(20, 3 + k), CellValue::Text("旧")) << k;
    // An unused block: empty name, no members.
    EXPECT_EQ(s.Value(70, 1), CellValue::Empty());
    EXPECT_EQ(s.Value(71, 1), CellValue::Number(0));
    // After the run, no progress window is left, the form is enabled again and no fake office
    // instance is alive.
    EXPECT_FALSE(form->PrintWindow());
    EXPECT_TRUE(form->Enabled());
    EXPECT_EQ(fake.Alive(), 0);
    EXPECT_EQ(session->ReportTitle, "'2004年上期 勤務管理表");
}

TEST_F(Reports, JikanListsMembersPerGroupSheet) {
    const double today = At(2005, 2, 20);
    // 20 members of 営業 in every month from October to February; seat 3 in 開発 in December only.
    for (int seat = 1; seat <= 20; ++seat)
        for (int m : {10, 11, 12, 1, 2}) {
            // October to December fall in 2004 and January and February in 2005, so every entry
            // lies in the 2004 second half.
            const double written = m >= 10 ? At(2004, m, 25) : At(2005, m, 15);
            office.put(seat, m, {.name = "社員" + std::to_string(seat) + " 名", .group = "営業", .written = written,
                                 .actualOvertime = static_cast<float>(m), .leaveDays = 1});
        }
    // Seat 3's December entry moves to "開発  ". Its trailing blanks still match group 開発, so the
    // seat is listed on that sheet.
    office.put(3, 12, {.name = "社員3 名", .group = "開発  ", .written = At(2004, 12, 25), .actualOvertime = 12});
    // March of last year: not this year's March.
    office.put(1, 3, {.name = "社員1 名", .group = "営業", .written = At(2004, 3, 25), .actualOvertime = 50});
    start(today, 2);
    report(JikanKind);

    ASSERT_EQ(opened.size(), 1u);
    const FakeWorkbook book = workbook("勤務時間2004年下期.XLS");
    const office::FakeSheet& summary = book.sheets[0];
    EXPECT_EQ(summary.Value(1, 5), CellValue::Text("2004年下期 勤務時間表"));
    // The summary's G3 holds the first month of the half, 10.
    EXPECT_EQ(summary.Value(3, 7), CellValue::Number(10));
    EXPECT_EQ(summary.Value(9, 1), CellValue::Text("営業"));
    EXPECT_EQ(summary.Value(13, 1), CellValue::Text("総務"));
    EXPECT_EQ(summary.Value(17, 1), CellValue::Text("開発"));
    // Summary rows are four apart from row 9, one per group index. Row 25 belongs to group 4 and
    // row 29 to group 5, and both groups are unnamed. Row 29 keeps the template's "旧".
    EXPECT_EQ(summary.Value(25, 1), CellValue::Empty());
    EXPECT_EQ(summary.Value(29, 1), CellValue::Text("旧"));   // group 5 has no name
    EXPECT_EQ(summary.Value(33, 1), CellValue::Text("経理"));
    // activeSheet counts from 1 (see the version test's comment), so the summary sheet is left
    // active.
    EXPECT_EQ(book.activeSheet, 1);

    EXPECT_EQ(book.sheets[1].name, "営業");
    EXPECT_EQ(book.sheets[2].name, "総務");
    EXPECT_FALSE(book.sheets[4].visible);   // group 3 (sheet 5) has no name
    EXPECT_FALSE(book.sheets[6].visible);   // group 5 (sheet 7)
    EXPECT_TRUE(book.sheets[7].visible);

    const office::FakeSheet& sales = book.sheets[1];
    // Fifteen members in rows 7 to 49; the sixteenth is not listed.
    EXPECT_EQ(sales.Value(7, 2), CellValue::Text("社員1"));
    // Members take three rows each: member k is in row 7 + 3(k - 1), so the fifteenth is in row 49
    // and a sixteenth would be in row 52.
    EXPECT_EQ(sales.Value(49, 2).asText(), "社員15");
    EXPECT_EQ(sales.Value(52, 2), CellValue::Empty());
    // Columns C to H are October to March; January averages January, December and November.
    EXPECT_EQ(sales.Value(7, 3), CellValue::Number(10));
    EXPECT_EQ(sales.Value(7, 6), CellValue::Number(1));
    // Row 8 is the three-month average of overtime. January's is (1 + 12 + 11) / 3 = 8.
    EXPECT_EQ(sales.Value(8, 6), CellValue::Number(8));
    EXPECT_NEAR(sales.Value(8, 3).number, 10.0 / 3, 1e-5);   // August and September: no entries
    // Row 9 holds leave days, 1 in October.
    EXPECT_EQ(sales.Value(9, 3), CellValue::Number(1));
    // March is not reached yet: empty, and counted 0.
    EXPECT_EQ(sales.Value(7, 8), CellValue::Empty());
    // Seat 3 appears on 開発's sheet with December only.
    const office::FakeSheet& dev = book.sheets[3];
    EXPECT_EQ(dev.Value(7, 2), CellValue::Text("社員3"));
    // Column E is December, 12. Column D (November) is empty, because seat 3's November entry
    // belongs to 営業.
    EXPECT_EQ(dev.Value(7, 5), CellValue::Number(12));
    EXPECT_EQ(dev.Value(7, 4), CellValue::Empty());
}

// A settings record holding a seat count beyond the chart's 300 seats: the group sheets list the
// members of the 300 seats.
TEST_F(Reports, ASeatCountBeyondTheChartListsTheMembersOfItsSeats) {
    // The seat count is stored in record 1 before start, so the form reads the altered settings.
    office.settings.SeatCount = std::numeric_limits<std::int32_t>::max();
    office.server.write(1, office.settings);
    office.put(300, 2, {.name = "末席 一郎", .group = "営業", .written = At(2005, 2, 15), .actualOvertime = 6});
    start(At(2005, 2, 20), 2);
    report(JikanKind);

    ASSERT_EQ(opened.size(), 1u);
    const office::FakeSheet sales = workbook("勤務時間2004年下期.XLS").sheets[1];
    EXPECT_EQ(sales.Value(7, 2), CellValue::Text("末席"));
    EXPECT_EQ(sales.Value(7, 7), CellValue::Number(6));   // February, the fifth month of the half
}

// Versions 9.0, 10.0 and 16.0 write to the template's active sheet, the second sheet here. Version
// 7.0 writes to the first sheet. The other sheet must stay empty.
TEST_F(Reports, TheOfficeVersionChoosesTheAddressing) {
    FakeWorkbook twoSheets = KanriTemplate();
    twoSheets.sheets.emplace_back();
    twoSheets.sheets.back().name = "控え";
    twoSheets.activeSheet = 2;
    FakeOffice::WriteWorkbook(office.server.data.win("勤務管理フォーマット.xls"), twoSheets);
    start(At(2004, 9, 30), 7);
    struct Case {
        const char* version;
        std::size_t sheet;   // written: the active sheet (index 1) or the first (index 0)
    };
    for (const Case& c : std::initializer_list<Case>{{"9.0", 1}, {"10.0", 1}, {"16.0", 1}, {"7.0", 0}}) {
        // The workbook is removed before each version, so every run starts again from the
        // template.
        std::filesystem::remove(office.server.client.nativePath("勤務管理2004年上期.XLS"));
        fake.SetVersion(c.version);
        report(KanriKind);
        const FakeWorkbook book = workbook("勤務管理2004年上期.XLS");
        EXPECT_EQ(book.sheets[c.sheet].Value(9, 3), CellValue::Number(4)) << c.version;
        EXPECT_EQ(book.sheets[1 - c.sheet].Value(9, 3), CellValue::Empty()) << c.version;
    }
}

// The note put in A80 survives the second run, so a run fills the existing workbook instead of
// copying the template over it. Both runs hand the workbook to OpenForUser.
TEST_F(Reports, ASecondRunFillsTheWorkbookAgain) {
    start(At(2004, 9, 30), 7);
    report(KanriKind);
    FakeWorkbook kept = workbook("勤務管理2004年上期.XLS");
    kept.sheets[0].cells[{80, 1}] = CellValue::Text("利用者のメモ");
    FakeOffice::WriteWorkbook(office.server.client.win("勤務管理2004年上期.XLS"), kept);
    report(KanriKind);
    EXPECT_EQ(workbook("勤務管理2004年上期.XLS").sheets[0].Value(80, 1), CellValue::Text("利用者のメモ"));
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(Reports, TheRunDisablesTheWindowAndShowsItsProgress) {
    start(At(2004, 9, 30), 7);
    bool checked = false;
    // The hook sees each fake office operation. It checks once, at the first Save, while the run
    // is still under way.
    fake.OnOperation = [&](const std::string& line) {
        if (checked || !line.starts_with("Save")) return;
        checked = true;
        EXPECT_FALSE(form->Enabled());
        ASSERT_TRUE(form->PrintWindow());
        EXPECT_TRUE(form->PrintWindow()->Visible());
        EXPECT_EQ(form->PrintWindow()->L1.Caption(), "勤務管理表 作成中");
        EXPECT_EQ(form->PrintWindow()->Owner(), form.get());
    };
    report(KanriKind);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(form->Enabled());
    EXPECT_FALSE(form->PrintWindow());
}

// A missing template gives an exclamation box titled 環境エラー. Declining the question makes no office
// call and no workbook, and opens nothing.
TEST_F(Reports, NoTemplateOrNoChangesNothing) {
    start(At(2004, 9, 30), 7);
    std::filesystem::remove(office.server.data.nativePath("勤務時間フォーマット.xls"));
    ui.answer("勤務時間表が無いので実行できません。\r\n" + office.server.data.win("勤務時間フォーマット.xls"), ui::vbOK);
    form->ExcelHyouMake(JikanKind);
    EXPECT_EQ(ui.boxes().back().title, "環境エラー");
    EXPECT_EQ(ui.boxes().back().style, ui::vbOKOnly | ui::vbExclamation);

    ui.answer("勤務管理半期に登録して表示しますか？", ui::vbNo);
    form->ExcelHyouMake(KanriKind);
    EXPECT_EQ(ui.boxes().back().title, "実行確認");
    EXPECT_EQ(ui.boxes().back().style, ui::vbYesNo);
    EXPECT_TRUE(fake.log().empty());
    EXPECT_FALSE(office.server.client.exists("勤務管理2004年上期.XLS"));
    EXPECT_TRUE(form->Enabled());
    EXPECT_TRUE(opened.empty());
}

// Both templates are marked as read through the text filter. Each run must then end with the 環境エラー
// box, leaving a copy that is not filled and showing nothing.
TEST_F(Reports, ATemplateTheOfficeReadsAsTextMakesNoReport) {
    // Text files read through the office's text filter, holding the templates' sheets all the same.
    for (auto [kind, book] : {std::pair{KanriKind, KanriTemplate()}, std::pair{JikanKind, JikanTemplate()}}) {
        book.filter = office::TextCsvFilter;
        FakeOffice::WriteWorkbook(office.server.data.win(TemplateName(kind)), book);
    }
    start(At(2004, 9, 30), 7);
    for (std::string_view kind : {KanriKind, JikanKind}) {
        ui.answer(std::string(kind) + "半期に登録して表示しますか？", ui::vbYes);
        ui.answer("帳票を作成できませんでした。", ui::vbOK);
        form->ExcelHyouMake(kind);
        // No queued answer is left over, so both expected boxes were asked.
        EXPECT_EQ(ui.pendingAnswers(), 0u) << kind;
        EXPECT_EQ(ui.boxes().back().title, "環境エラー") << kind;
        EXPECT_TRUE(opened.empty()) << kind;
        const FakeWorkbook copy = workbook(WorkbookName(kind, HalfOf(7, At(2004, 9, 30))));
        // The copy is not filled: no title in C1 (勤務管理) or E1 (勤務時間).
        EXPECT_EQ(copy.sheets[0].Value(1, 3), CellValue::Empty()) << kind;
        EXPECT_EQ(copy.sheets[0].Value(1, 5), CellValue::Empty()) << kind;
    }
    // No Save was logged and no office instance is alive after either run.
    EXPECT_TRUE(fake.logged("Save").empty());
    EXPECT_EQ(fake.Alive(), 0);
}

// The run without its window: how it ends, what it asked of the window and in which order.
TEST_F(Reports, TheRunsOutcomesAndWhatItAskedOfTheWindow) {
    start(At(2004, 9, 30), 7);
    const std::string workbook = office.server.client.win("勤務管理2004年上期.XLS");
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool yes;
        ReportOutcome outcome;
        std::vector<std::string> steps;   // the questions and the opened progress, in order
        std::vector<int> progress;        // the first three and the last two steps of the bar
        std::string message;              // the box to show, "" for none
    };
    // The cases share the same folder and fake office, and their arrangements are not undone. For
    // that reason the template's removal comes last.
    for (const Case& c : std::vector<Case>{
             {"made", {}, true, ReportOutcome::Made, {"実行確認", "勤務管理表 作成中"}, {0, 5, 15, 90, 100}, ""},
             {"declined", {}, false, ReportOutcome::Declined, {"実行確認"}, {}, ""},
             {"no office", [&] { fake.SetUnavailable(true); }, true, ReportOutcome::NotMade,
              {"実行確認", "勤務管理表 作成中"}, {0, 5, 100}, "帳票を作成できませんでした。"},
             {"no template",
              [&] { std::filesystem::remove(office.server.data.nativePath("勤務管理フォーマット.xls")); }, true,
              ReportOutcome::NoTemplate, {}, {},
              "勤務管理表が無いので実行できません。\r\n" + office.server.data.win("勤務管理フォーマット.xls")},
         }) {
        if (c.arrange) c.arrange();
        std::vector<std::string> steps;
        std::vector<int> progress;
        const ReportResult r = MakeHalfYearReport(
            *session, KanriKind, 7, At(2004, 9, 30),
            {.confirm =
                 [&](const core::MessageBoxRequest& q) {
                     steps.push_back(q.title);
                     return c.yes;
                 },
             .begin = [&](std::string_view caption) { steps.emplace_back(caption); },
             .progress = [&](int percent) { progress.push_back(percent); },
             .jikanError = [&] { steps.push_back("jikan error"); }});
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(steps, c.steps) << c.what;
        // When there are more than five steps, the bar is cut to its first three and last two
        // steps. The made case then does not depend on how many steps lie between. The no-office
        // case has only 0, 5 and 100.
        if (progress.size() > 5) progress.erase(progress.begin() + 3, progress.end() - 2);
        EXPECT_EQ(progress, c.progress) << c.what;
        EXPECT_EQ(r.message.prompt, c.message) << c.what;
        // ran() must be true exactly in the cases that showed progress. Only those cases give the
        // workbook path.
        EXPECT_EQ(r.ran(), !c.progress.empty()) << c.what;
        if (r.ran()) {
            EXPECT_EQ(r.path, workbook) << c.what;
        }
    }
    // After all the runs, the session still holds the kind and title of the report.
    EXPECT_EQ(session->ReportKind, KanriKind);
    EXPECT_EQ(session->ReportTitle, "'2004年上期 勤務管理表");
}

// Each case fails the run, either by making one fake operation fail or by making the office
// unavailable. 勤務時間 failures first show JikanErrorText, then the common critical box.
TEST_F(Reports, AFailedRunIsReportedAndNothingOpened) {
    start(At(2004, 9, 30), 7);
    struct Case {
        std::string_view kind;
        std::string failing;   // a fake operation that fails, "" for no office at all
        bool jikanMessage;
    };
    for (const Case& c : std::initializer_list<Case>{{KanriKind, "SetCell", false},
                                                      {KanriKind, "Save", false},
                                                      {KanriKind, "", false},
                                                      {JikanKind, "SetCell", true},
                                                      {JikanKind, "Rename", true}}) {
        // The office is made available again for the cases that fail a single operation.
        fake.SetUnavailable(c.failing.empty());
        if (!c.failing.empty()) fake.FailAt(c.failing);
        ui.answer(std::string(c.kind) + "半期に登録して表示しますか？", ui::vbYes);
        if (c.jikanMessage) ui.answer(std::string(JikanErrorText), ui::vbOK);
        ui.answer("帳票を作成できませんでした。", ui::vbOK);
        form->ExcelHyouMake(c.kind);
        EXPECT_EQ(ui.boxes().back().title, "環境エラー") << c.failing;
        EXPECT_EQ(ui.boxes().back().style, ui::vbOKOnly | ui::vbCritical) << c.failing;
        EXPECT_TRUE(opened.empty()) << c.failing;
        EXPECT_TRUE(form->Enabled()) << c.failing;
        EXPECT_FALSE(form->PrintWindow()) << c.failing;
        EXPECT_EQ(fake.Alive(), 0) << c.failing;
    }
}

}  // namespace
