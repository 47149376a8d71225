// The duty-pattern workbook on the real office: the whole run (the template copied, the office
// started, the workbook opened, the 40 patterns filled, saved, the office quit) against starting
// and quitting the office alone; once with patterns of 4 segments (a working day with a break),
// once with a full chart of 16 half-hour segments each.
// Goal: the filling adds less time than the office's own start and stop. Prints figures; checks
// nothing. Without LibreOffice it says why and prints nothing else.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "admin/roster/PatternWorkbook.h"
#include "bench/support/bench.h"
#include "platform/office/office.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "tools/templates/template_maker.h"

#ifdef OMBREL_HAVE_LIBREOFFICE
#include "platform/office/libreoffice.h"
#endif

namespace {

constexpr int kRepeats = 3;

// Every pattern keyed, its day from 08:00 on in half-hour segments, every other one a full half
// hour of work.
admin::PatternList Patterns(int segments) {
    admin::PatternList list{};
    for (int n = 1; n <= admin::DutyPatternCount; ++n) {
        records::KinmuRecord& r = list[static_cast<std::size_t>(n - 1)];
        r.CalenKey.set("勤" + std::to_string(n));
        r.MemoKey.set("振");
        for (int s = 1; s <= segments; ++s) {
            const int start = 800 + (s - 1) / 2 * 100 + (s - 1) % 2 * 30;
            r.SegStart[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(start);
            r.SegEnd[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(start % 100 == 30 ? start + 70 : start + 30);
            r.SegHours[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(s % 2 ? 50 : 25);
        }
    }
    return list;
}


}  // namespace

int main() {
#ifdef OMBREL_HAVE_LIBREOFFICE
    if (std::string missing = office::LibreOfficeMissing(); !missing.empty()) {
        std::printf("Duty-pattern workbook: not measured (%s)\n", missing.c_str());
        return 0;
    }
#else
    std::printf("Duty-pattern workbook: not measured (this build has no LibreOffice backend)\n");
    return 0;
#endif
    const bench::TempFolder folder;
    const std::string win = os::NativeToWindows(folder.native());
    std::ifstream in(std::string(OMBREL_SOURCE_DIR) + "/tools/templates/duty_patterns.workbook", std::ios::binary);
    std::ostringstream description;
    description << in.rdbuf();
    std::string format;
    {
        office::Application app = office::StartNew();
        format = templates::MakeTemplate(app, templates::ParseDescription(description.str()), win);
        app.Quit();
    }
    const std::string workbook = win + "\\勤務形態.xls";

    const double alone = bench::FastestMillis(kRepeats, [] { office::StartNew().Quit(); });
    std::printf("Duty-pattern workbook, 40 patterns (milliseconds, fastest of %d runs)\n", kRepeats);
    std::printf("  office started and quit, nothing else                 %9.1f\n", alone);
    for (int segments : {4, 16}) {
        const admin::PatternList patterns = Patterns(segments);
        bool complete = true;
        const double whole = bench::FastestMillis(kRepeats, [&] {
            os::CopyFile(format, workbook);
            complete = admin::MakePatternWorkbook(workbook, patterns, {}) && complete;
        });
        std::printf("  %2d segments a pattern: whole run                     %9.1f%s\n", segments, whole,
                    complete ? "" : "  (a run failed)");
        std::printf("                          the workbook's own part       %9.1f  (%.2fx the office's start; goal < 1x)\n",
                    whole - alone, (whole - alone) / alone);
    }
    return 0;
}
