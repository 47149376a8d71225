// Gantrel's half-year reports on the real office for 300 persons in 12 groups: each whole run (the
// template copied, the office started, the workbook opened, filled from Nendata.tmp, saved, the
// office quit) against starting and quitting the office alone. 勤務管理 writes the 12 group blocks,
// 勤務時間 the 15 first members of each of the 12 group sheets.
// Goal: the filling adds less time than the office's own start and stop. Prints figures; checks
// nothing. Without LibreOffice it says why and prints nothing else.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/support/bench.h"
#include "platform/office/office.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/dates.h"
#include "satellites/group/HalfYearReport.h"
#include "shared/records/alldata.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "tools/templates/template_maker.h"

#ifdef OMBREL_HAVE_LIBREOFFICE
#include "platform/office/libreoffice.h"
#endif

namespace {

constexpr int kRepeats = 3;
constexpr int kPersons = 300, kGroups = 12;

std::string Description(const char* name) {
    std::ifstream in(std::string(OMBREL_SOURCE_DIR) + "/tools/templates/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// 300 persons, 25 to a group, every month of the year written this year; the 12 group records.
void WriteYear(const std::string& nendata, double now) {
    records::RecordFileOf<records::NendataRecord> file(nendata);
    for (int r = 1; r <= kPersons + kGroups; ++r) {
        records::NendataRecord rec;
        for (int m = 1; m <= 12; ++m) {
            records::NendataMonth& e = rec.MonthEntry[static_cast<std::size_t>(m)];
            const bool group = r > kPersons;
            e.Name.set(group ? "G" + std::to_string(r - kPersons) : "社員" + std::to_string(r) + " 名");
            e.Group.set(group ? "" : "G" + std::to_string((r - 1) / 25 + 1));
            e.UpdateDate = text::DateSerial(text::Year(now), m, 1);
            e.ActualOvertime = static_cast<float>(r % 20) + 0.25f;
            e.LeaveDays = static_cast<float>(r % 3) * 0.5f;
            e.FlexCount = static_cast<float>(r % 4);
            e.MemberCount = group ? 25 : 0;
        }
        file.write(r, rec);
    }
    file.close();
}


}  // namespace

int main() {
#ifdef OMBREL_HAVE_LIBREOFFICE
    if (std::string missing = office::LibreOfficeMissing(); !missing.empty()) {
        std::printf("Half-year reports: not measured (%s)\n", missing.c_str());
        return 0;
    }
#else
    std::printf("Half-year reports: not measured (this build has no LibreOffice backend)\n");
    return 0;
#endif
    const bench::TempFolder folder;
    const std::string win = os::NativeToWindows(folder.native());
    {
        office::Application app = office::StartNew();
        for (const char* d : {"work_rules.workbook", "working_hours.workbook"})
            templates::MakeTemplate(app, templates::ParseDescription(Description(d)), win);
        app.Quit();
    }
    const double now = text::DateSerial(2026, 12, 15);
    const std::string nendata = records::FileIn(win, records::NendataFile);
    WriteYear(nendata, now);
    records::AlldataRecord settings;
    settings.SeatCount = kPersons;
    for (int g = 0; g < kGroups; ++g) settings.GroupName[static_cast<std::size_t>(g)].set("G" + std::to_string(g + 1));

    const double alone = bench::FastestMillis(kRepeats, [] { office::StartNew().Quit(); });
    std::printf("Half-year reports, %d persons in %d groups (milliseconds, fastest of %d runs)\n", kPersons, kGroups,
                kRepeats);
    std::printf("  office started and quit, nothing else                 %9.1f\n", alone);
    for (std::string_view kind : {gantrel::KanriKind, gantrel::JikanKind}) {
        const std::string name = gantrel::WorkbookName(kind, gantrel::HalfOf(12, now));
        const std::string workbook = records::FileIn(win, name);
        const gantrel::FillInput in{.nendataPath = nendata, .settings = &settings, .month = 12,
                                    .reportTitle = gantrel::ReportTitleOf(kind, name), .now = now, .progress = {}};
        bool complete = true;
        const double whole = bench::FastestMillis(kRepeats, [&] {
            os::CopyFile(records::FileIn(win, gantrel::TemplateName(kind)), workbook);
            complete = gantrel::ExcelRun(kind, workbook, in, {}) && complete;
        });
        std::printf("  %s: whole run                                  %9.1f%s\n", std::string(kind).c_str(), whole,
                    complete ? "" : "  (a run failed)");
        std::printf("            the report's own part                   %9.1f  (%.2fx the office's start; goal < 1x)\n",
                    whole - alone, (whole - alone) / alone);
    }
    return 0;
}
