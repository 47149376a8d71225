// The timesheet's month workbook on the real office: the whole export (the office started, MASTER.XLS
// opened, a 31-day month with 20 work items booked every day filled, saved under the person's name,
// the office quit) against starting and quitting the office alone.
// Goal: the filling adds less time than the office's own start and stop. Prints figures; checks
// nothing. Without LibreOffice it says why and prints nothing else.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/support/bench.h"
#include "platform/office/office.h"
#include "platform/os/paths.h"
#include "timesheet/MonthWorkbook.h"
#include "tools/templates/template_maker.h"

#ifdef OMBREL_HAVE_LIBREOFFICE
#include "platform/office/libreoffice.h"
#endif

namespace {

constexpr int kRepeats = 3;


}  // namespace

int main() {
#ifdef OMBREL_HAVE_LIBREOFFICE
    if (std::string missing = office::LibreOfficeMissing(); !missing.empty()) {
        std::printf("Month workbook: not measured (%s)\n", missing.c_str());
        return 0;
    }
#else
    std::printf("Month workbook: not measured (this build has no LibreOffice backend)\n");
    return 0;
#endif
    const bench::TempFolder folder;
    const std::string win = os::NativeToWindows(folder.native());
    std::ifstream in(std::string(OMBREL_SOURCE_DIR) + "/tools/templates/month_timesheet.workbook", std::ios::binary);
    std::ostringstream description;
    description << in.rdbuf();
    {
        office::Application app = office::StartNew();
        templates::MakeTemplate(app, templates::ParseDescription(description.str()), win);
        app.Quit();
    }

    records::TukiArea area;
    records::TimRecord items;
    for (std::size_t d = 0; d < 31; ++d) {
        area.PlanStart[d] = 900, area.PlanEnd[d] = 1730, area.ActualStart[d] = 855, area.ActualEnd[d] = 1930;
        area.DayMemo[d].set("夜勤");
        for (std::size_t k = 0; k < 20; ++k) items.ItemHours[k][d] = static_cast<std::int16_t>(25 + k * 5);
    }
    for (std::size_t k = 0; k < 20; ++k) {
        items.ItemName[k].set("作業" + std::to_string(k + 1));
        items.ItemCode[k].set(std::to_string(10 + k));
    }
    timesheet::MonthExport request;
    request.programFolder = win;
    request.templateName = "MASTER.XLS";
    request.fileName = timesheet::MonthWorkbookFileName("山田", 2026, 5);
    request.input = {"山田", 2026, 5, 21, -10, 31, &area, &items, {}};
    request.askPrint = [] { return false; };

    const double alone = bench::FastestMillis(kRepeats, [] { office::StartNew().Quit(); });
    bool complete = true;
    const double whole = bench::FastestMillis(kRepeats, [&] {
        complete = timesheet::ExportMonth(request).result == timesheet::ExportResult::Saved && complete;
    });
    std::printf("Month workbook, 31 days and 20 work items (milliseconds, fastest of %d runs)\n", kRepeats);
    std::printf("  office started and quit, nothing else                 %9.1f\n", alone);
    std::printf("  whole export                                          %9.1f%s\n", whole, complete ? "" : "  (a run failed)");
    std::printf("  the workbook's own part                               %9.1f  (%.2fx the office's start; goal < 1x)\n",
                whole - alone, (whole - alone) / alone);
    return 0;
}
