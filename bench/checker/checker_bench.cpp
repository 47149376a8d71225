// The data checker's full check as the administrator runs it: the table file written, the sizes
// and attributes of the 13 table files, and the write test reading and writing back records of
// Alldata.tmp, Zaseki.tmp, the six rota files and Tuki.tmp, over a complete server folder made by
// the initialise-all command. Goal: well under a second a check. Prints figures; checks nothing.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/bench.h"
#include "checker/ServerCheck.h"
#include "platform/os/paths.h"
#include "shared/records/create.h"
#include "shared/records/store.h"

int main() {
    bench::TempFolder folder;
    records::AlldataStore store;
    store.folder = os::NativeToWindows(folder.native());
    if (!records::InitialiseAllData(store).ok) {
        std::fprintf(stderr, "checker_bench: the server folder could not be made\n");
        return 1;
    }
    const std::string table = checker::ExpectedSizesText();
    int messages = 0;
    std::string report;
    auto check = [&](int) {
        report = checker::RunCheck(store.folder, table, false, [&](const core::MessageBoxRequest&) { ++messages; });
        bench::g_sink = report.size();
    };
    const double whole = bench::MicrosPerPass(20, 5, check);
    const double writes =
        bench::MicrosPerPass(20, 5, [&](int) { bench::g_sink = checker::WriteTest(store.folder).passed; });
    const double sizes = bench::MicrosPerPass(20, 5, [&](int) {
        static_cast<void>(checker::IniWriteChk(store.folder, table));   // the table the size checks read
        bench::g_sink = checker::SizeChk(store.folder).report.size() + checker::ZokuChk(store.folder).report.size();
    });
    std::printf("data checker, complete server folder (%s)\n",
                report.find("全部ＯＫでした") != std::string::npos ? "全部ＯＫ" : "findings");
    std::printf("  full check:                 %8.1f ms\n", whole / 1000);
    std::printf("  write test alone:           %8.1f ms\n", writes / 1000);
    std::printf("  table, sizes and attributes:%8.1f ms\n", sizes / 1000);
    std::printf("  messages shown:             %8d\n", messages);
    return 0;
}
