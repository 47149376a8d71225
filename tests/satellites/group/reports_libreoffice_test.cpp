// Both half-year reports on a real LibreOffice: the templates made from their descriptions, each
// report run as Gantrel runs it (an office of its own, started and quit), the cells read back.
// Without LibreOffice the test says "skipped" with the reason.
#include <gtest/gtest.h>

#include <string>

#include "platform/office/office.h"
#include "platform/os/files.h"
#include "satellites/group/HalfYearReport.h"
#include "tests/satellites/group/group_fixture.h"
#include "tools/templates/template_maker.h"

#ifdef OMBREL_HAVE_LIBREOFFICE
#include "platform/office/libreoffice.h"
#endif

namespace {

using namespace gantrel;
using gantreltest::GroupOffice;
using office::CellValue;
using testsupport::At;

#ifdef OMBREL_HAVE_LIBREOFFICE
// Reads a template description from the source tree's tools/templates folder. It is built only
// with the LibreOffice backend, because only that backend's test uses it.
std::string Description(const std::string& name) {
    return testsupport::ReadNativeFile(std::string(OMBREL_SOURCE_DIR) + "/tools/templates/" + name);
}
#endif

// SetUp skips the test when the build has no LibreOffice backend, or when LibreOfficeMissing gives
// a reason. Otherwise it installs backend_ as the office backend for the test's office calls.
class ReportsOnLibreOffice : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef OMBREL_HAVE_LIBREOFFICE
        GTEST_SKIP() << "without LibreOffice: this build has no LibreOffice backend";
#else
        const std::string missing = office::LibreOfficeMissing();
        if (!missing.empty()) GTEST_SKIP() << "without LibreOffice: " << missing;
        office::SetBackend(&backend_);
#endif
    }
    // The backend pointer is cleared so that no later test reaches backend_ after the fixture,
    // which owns it, is destroyed.
    void TearDown() override { office::SetBackend(nullptr); }

#ifdef OMBREL_HAVE_LIBREOFFICE
    office::LibreOfficeBackend backend_;
#endif
};

TEST_F(ReportsOnLibreOffice, BothTemplatesFilledAndReadBack) {
#ifdef OMBREL_HAVE_LIBREOFFICE
    // Record 301 holds group 営業's entries, with the flex figure equal to the month number and 3
    // members. Seat 5 is a member of 営業 with 1.5 overtime and 0.5 leave days, in every month from
    // April to September 2004.
    GroupOffice office({{0, "営業"}, {1, "総務"}, {47, "HOKA"}});
    const double today = At(2004, 9, 30);
    for (int m = 4; m <= 9; ++m) {
        office.put(301, m, {.name = "営業", .written = At(2004, m, 28), .flex = static_cast<float>(m), .members = 3});
        office.put(5, m, {.name = "鈴木 一郎", .group = "営業", .written = At(2004, m, 28), .actualOvertime = 1.5f,
                          .leaveDays = 0.5f});
    }
    {
        // The templates are built in their own office, which is quit before any report runs.
        // MakeTemplate writes them into the server data folder, where TemplateName(kind) finds
        // them below.
        office::Application app = office::StartNew();
        for (const char* d : {"work_rules.workbook", "working_hours.workbook"})
            templates::MakeTemplate(app, templates::ParseDescription(Description(d)), office.server.data.win());
        app.Quit();
    }

    std::string title;
    for (std::string_view kind : {KanriKind, JikanKind}) {
        // Month 7 with today at 2004-09-30 falls in the 2004 first half, which gives the names
        // opened at 155 and 167.
        const std::string name = WorkbookName(kind, HalfOf(7, today));
        const std::string path = office.server.client.win(name);
        // ExcelRun fills a copy in the client folder, and the template in the data folder stays
        // unchanged.
        os::CopyFile(office.server.data.win(TemplateName(kind)), path);
        const FillInput in{.nendataPath = office.nendata(), .settings = &office.settings, .month = 7,
                           .reportTitle = ReportTitleOf(kind, name), .now = today, .progress = {}};
        // Any call of the callback counts as a failure.
        EXPECT_TRUE(ExcelRun(kind, path, in, [] { ADD_FAILURE() << "the filler stopped"; })) << kind;
    }

    office::Application app = office::StartNew();
    {
        office::Workbook rules = app.Open(office.server.client.win("勤務管理2004年上期.XLS"));
        office::Sheet s = rules.Sheets(1);
        EXPECT_EQ(s.Value(1, 3), CellValue::Text("2004年上期 勤務管理表"));
        // C9 holds the first month of the half, 4. A11 holds the chosen month's member count, 3.
        // Row 15 is 営業's block, with April to September in columns C to H.
        EXPECT_EQ(s.Value(9, 3), CellValue::Number(4));
        EXPECT_EQ(s.Value(11, 1), CellValue::Number(3));
        EXPECT_EQ(s.Value(15, 1).asText(), "営業      ");
        EXPECT_EQ(s.Value(15, 3), CellValue::Number(4));
        EXPECT_EQ(s.Value(15, 8), CellValue::Number(9));
        EXPECT_EQ(s.Value(15, 2), CellValue::Text("FLEXズレ"));
        rules.Close();
    }
    {
        office::Workbook hours = app.Open(office.server.client.win("勤務時間2004年上期.XLS"));
        office::Sheet summary = hours.Sheets(1);
        EXPECT_EQ(summary.Value(1, 5), CellValue::Text("2004年上期 勤務時間表"));
        EXPECT_EQ(summary.Value(3, 7), CellValue::Number(4));
        EXPECT_EQ(summary.Value(9, 1), CellValue::Text("営業"));
        office::Sheet sales = hours.Sheets(2);
        EXPECT_EQ(sales.Name(), "営業");
        // Row 7 column B holds the member's name up to its first blank, so "鈴木 一郎" becomes "鈴木".
        // Column C holds April's overtime.
        EXPECT_EQ(sales.Value(7, 2), CellValue::Text("鈴木"));
        EXPECT_EQ(sales.Value(7, 3), CellValue::Number(1.5));
        EXPECT_EQ(sales.Value(8, 3), CellValue::Number(0.5));   // April: March and February count 0
        // June averages April to June: (1.5 + 1.5 + 1.5) / 3 = 1.5.
        EXPECT_EQ(sales.Value(8, 5), CellValue::Number(1.5));
        // Row 9 holds leave days. Column H is September.
        EXPECT_EQ(sales.Value(9, 8), CellValue::Number(0.5));
        EXPECT_FALSE(hours.Sheets(4).Visible());   // group 2 has no name
        hours.Close();
    }
    app.Quit();
#endif
}

// This test runs outside the #ifdef, so it needs only a LibreOffice that SetUp accepts. ExcelRun
// must refuse the file without calling the filler and must leave it unchanged.
TEST_F(ReportsOnLibreOffice, ATemplateTheOfficeReadsAsTextMakesNoReport) {
    // The office would read these files through its text filter, as one sheet of their lines.
    GroupOffice office;
    const double today = At(2004, 9, 30);
    for (std::string_view kind : {KanriKind, JikanKind}) {
        const std::string name = WorkbookName(kind, HalfOf(7, today));
        const std::string text = std::string(kind) + ",上期\n営業,3\n";
        testsupport::WriteNativeFile(office.server.client.nativePath(name), text);
        const FillInput in{.nendataPath = office.nendata(), .settings = &office.settings, .month = 7,
                           .reportTitle = ReportTitleOf(kind, name), .now = today, .progress = {}};
        EXPECT_FALSE(ExcelRun(kind, office.server.client.win(name), in, [] { ADD_FAILURE() << "the filler ran"; }))
            << kind;
        EXPECT_EQ(testsupport::ReadNativeFile(office.server.client.nativePath(name)), text) << kind;
    }
}

}  // namespace
