// The month workbook on a real LibreOffice: a month like the demo person's exported from MASTER.XLS
// as the tree describes it, reopened and read back unchanged, and the workbook printed into a file.
// Without LibreOffice every test says "skipped" with the reason.
#include <gtest/gtest.h>

#include <string>

#include "platform/os/files.h"
#include "tests/support/support.h"
#include "timesheet/MonthModel.h"
#include "timesheet/MonthWorkbook.h"
#include "tools/templates/template_maker.h"

#ifdef OMBREL_HAVE_LIBREOFFICE
#include "platform/office/libreoffice.h"
#endif

namespace {

using office::CellValue;

// Makes MASTER.XLS from the template description in a temporary folder, and a 30-day month to
// export through it.
class MonthOnLibreOffice : public ::testing::Test {
protected:
    // GTEST_SKIP returns from SetUp, and the test body is then not run.
    void SetUp() override {
#ifdef OMBREL_HAVE_LIBREOFFICE
        const std::string missing = office::LibreOfficeMissing();
        if (!missing.empty()) GTEST_SKIP() << "without LibreOffice: " << missing;
#else
        GTEST_SKIP() << "without LibreOffice: this build has no LibreOffice backend";
#endif
        const std::string description =
            testsupport::ReadNativeFile(std::string(OMBREL_SOURCE_DIR) + "/tools/templates/month_timesheet.workbook");
        // This office instance only makes the template and is quit before the export starts its
        // own.
        office::Application app = office::StartNew();
        templates::MakeTemplate(app, templates::ParseDescription(description), dir.win());
        app.Quit();

        // The demo's month: planned 9:00-17:30 on working days, actual times, a leave day, hours on
        // three direct items and an indirect one; roster start day 21, so 30 days from 21 April.
        const timesheet::RosterDays days = timesheet::RosterDaysOf(5, 21, testsupport::At(2026, 5, 12));
        for (int d = 0; d < days.DayCount; ++d) {
            const auto k = static_cast<std::size_t>(d);
            area.PlanStart[k] = 900;
            area.PlanEnd[k] = 1730;
            // Indexes with d % 9 == 4 (4, 13, 22) are leave days with a plan only, no actual times
            // and no hours.
            if (d % 9 == 4) {
                area.DayMemo[k].set("休暇");
                continue;
            }
            // The start is 9:15 when d % 7 == 3 and 8:55 otherwise, and the end is 17:30, 18:30 or
            // 19:30 by d % 3.
            area.ActualStart[k] = d % 7 == 3 ? 915 : 855;
            area.ActualEnd[k] = static_cast<std::int16_t>(1730 + (d % 3) * 100);
            // Items 10, 11 and 12 take 5.00 hours in turn, and item 2 takes 2.25, 3.25 or 4.25
            // hours.
            items.ItemHours[10 + k % 3][k] = 500;
            items.ItemHours[2][k] = static_cast<std::int16_t>(225 + (d % 3) * 100);
        }
        items.ItemName[2].set("社内会議");
        items.ItemCode[2].set("03");
        items.ItemName[10].set("設計");
        items.ItemCode[10].set("52");
        items.ItemName[11].set("製造");
        items.ItemCode[11].set("54");
        items.ItemName[12].set("試験");
        // Stored as "5", it reads back as "05".
        items.ItemCode[12].set("5");
        request.programFolder = dir.win();
        request.templateName = "MASTER.XLS";
        request.fileName = timesheet::MonthWorkbookFileName("山田", 2026, 5);
        // The first of the totals, 120.5, is read back from cell (35, 12).
        request.input = {"山田", 2026, 5, 21, days.RosterDayShift, days.DayCount, &area, &items,
                         {120.5, 10.25, 170, 155, 15, 1, 2, 0, 1, 3}};
        // Declining to print makes the export end at Saved.
        request.askPrint = [] { return false; };
    }

    testsupport::TempDir dir;
    records::TukiArea area;
    records::TimRecord items;
    timesheet::MonthExport request;
};

TEST_F(MonthOnLibreOffice, ExportedFromTheTemplateAndReadBackUnchanged) {
    const timesheet::ExportOutcome out = timesheet::ExportMonth(request);
    ASSERT_EQ(out.result, timesheet::ExportResult::Saved) << out.stepText;
    ASSERT_TRUE(os::FileExists(dir.win("山田202605勤務表.XLS")));

    office::Application app = office::StartNew();
    office::Workbook book = app.Open(dir.win("山田202605勤務表.XLS"));
    office::Sheet sheet = book.ActiveSheet();
    EXPECT_EQ(sheet.Name(), "勤務表");
    EXPECT_EQ(sheet.Value(2, 4), CellValue::Text("山田"));
    EXPECT_EQ(sheet.Value(2, 8), CellValue::Text("26"));
    EXPECT_EQ(sheet.Value(2, 10), CellValue::Number(5));
    EXPECT_EQ(sheet.Value(4, 4), CellValue::Text("21日"));
    // Column 4 holds the first roster day, so column 14 is the 11th day, 1 May.
    EXPECT_EQ(sheet.Value(11, 14), CellValue::Text("1日"));   // 1 May after 30 April
    // Column 34 is the 31st day slot, unused in a 30-day month and filled with dashes.
    EXPECT_EQ(sheet.Value(4, 34), CellValue::Text("－－－"));
    EXPECT_EQ(sheet.Value(5, 34), CellValue::Text("----"));
    EXPECT_EQ(sheet.Value(35, 12), CellValue::Number(120.5));
    EXPECT_EQ(sheet.Value(5, 3), CellValue::Empty());
    EXPECT_EQ(sheet.Value(34, 17), CellValue::Text("予定総時間"));   // the template's own caption

    std::string step;
    std::vector<std::string> persons = {"佐藤", "山田"};
    // Returns the index in persons of the name read from the sheet, here 1.
    EXPECT_EQ(timesheet::FindWorkbookPerson(persons, sheet.Value(2, 4).asText(), 0, step), 1);
    records::TukiArea readArea;
    records::TimRecord readItems;
    // The comparisons run over all 31 slots and 20 items, so the unused slot and the leave days
    // must read back empty.
    ASSERT_TRUE(timesheet::ReadMonthDays(sheet, request.input.dayCount, readArea, readItems, step, {})) << step;
    for (std::size_t d = 0; d < 31; ++d) {
        EXPECT_EQ(readArea.PlanStart[d], area.PlanStart[d]) << d;
        EXPECT_EQ(readArea.PlanEnd[d], area.PlanEnd[d]) << d;
        EXPECT_EQ(readArea.ActualStart[d], area.ActualStart[d]) << d;
        EXPECT_EQ(readArea.ActualEnd[d], area.ActualEnd[d]) << d;
        EXPECT_EQ(readArea.DayMemo[d].get(), area.DayMemo[d].get()) << d;
        for (std::size_t k = 0; k < 20; ++k) EXPECT_EQ(readItems.ItemHours[k][d], items.ItemHours[k][d]) << k << " " << d;
    }
    for (std::size_t k = 0; k < 20; ++k) EXPECT_EQ(readItems.ItemName[k].get(), items.ItemName[k].get()) << k;
    EXPECT_EQ(readItems.ItemCode[10].get(), "52");
    EXPECT_EQ(readItems.ItemCode[12].get(), "05");
    app.Quit();
}

TEST_F(MonthOnLibreOffice, ABrokenTemplateFails) {
    // The office reads a text file or a cut-off workbook through its text filter: neither is a workbook.
    const std::string master = testsupport::ReadNativeFile(dir.nativePath("MASTER.XLS"));
    // Both a plain text file and a workbook cut off at 3000 bytes are tried.
    for (const std::string& broken : {std::string("broken\n"), master.substr(0, 3000)}) {
        testsupport::WriteNativeFile(dir.nativePath("MASTER.XLS"), broken);
        const timesheet::ExportOutcome out = timesheet::ExportMonth(request);
        EXPECT_EQ(out.result, timesheet::ExportResult::FillFailed);
        // Both fail at the step that marks the unused dates, and no output file is left behind.
        EXPECT_EQ(out.stepText, "日付けの「－－」の設定が失敗しました。");
        EXPECT_FALSE(os::FileExists(dir.win(request.fileName)));
    }
}

TEST_F(MonthOnLibreOffice, TheWorkbookPrintsIntoAFile) {
    ASSERT_EQ(timesheet::ExportMonth(request).result, timesheet::ExportResult::Saved);
    office::Application app = office::StartNew();
    office::Workbook book = app.Open(dir.win("山田202605勤務表.XLS"));
    const std::string job = dir.win("勤務表.prn");
    // Prints to a file. Without a printer driver the office raises "no printer is set up" and the
    // test skips, while any other error is rethrown.
    try {
        book.PrintOut(job);
    } catch (const office::Error& e) {
        // Quitting first means neither the skip nor the rethrow leaves the office running.
        app.Quit();
        if (std::string_view(e.what()) != "no printer is set up") throw;
        GTEST_SKIP() << "this LibreOffice has no printer driver to print with";
    }
    const std::string bytes = os::ReadAllBytes(job);
    // The print file must begin as PostScript or PDF.
    EXPECT_TRUE(bytes.starts_with("%!PS") || bytes.starts_with("%PDF")) << bytes.substr(0, 40);
    app.Quit();

    // Printing from the export: without a printer the failure is reported, never success.
    request.askPrint = [] { return true; };
    const timesheet::ExportResult printed = timesheet::ExportMonth(request).result;
    // Either result is accepted, since whether a printer is set up depends on the machine.
    EXPECT_TRUE(printed == timesheet::ExportResult::Printed || printed == timesheet::ExportResult::PrintFailed);
}

}  // namespace
