// The board's refresh of a 300-seat chart from Zaseki.tmp, measured against its floor: the file
// layer's whole-file read of the seat file plus a compare with the last read.
// Goal: a refresh with nothing changed (read, change test, decode and apply what changed to the
// chart model) costs at most 2x the floor. Also printed: a refresh that changes every seat (the
// model's part of it; the paint is measured with the window). Prints figures; checks nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/chart/SeatChart.h"
#include "bench/support/bench.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/dates.h"
#include "shared/records/recordfiles.h"
#include "shared/records/zaseki.h"

using records::ZasekiRecord;

namespace {

constexpr int kSeats = 300;
constexpr int kRounds = 400;
constexpr int kRepeats = 9;

ZasekiRecord Seat(int n, int round) {
    static const char* const kNames[] = {"山田　太郎", "佐藤花子", "ﾀﾅｶ ｲﾁﾛｳ", "髙橋　一", "鈴木", "伊藤", "Smith"};
    static const char* const kStatus[] = {"在席", "～１２：３０　会議（本社３Ｆ）", "帰宅", "～１２／２４　出張（大阪）",
                                          "休暇", ""};
    ZasekiRecord z;
    z.SeatNo = static_cast<std::int16_t>(n);
    z.Name.set(kNames[n % 7]);
    z.Extension = 1000 + n;
    z.StatusCode = static_cast<std::int16_t>((n + round) % 10 + 1);
    z.Destination.set(kStatus[(n + round) % 6]);
    z.StatusDay = static_cast<std::int16_t>(15 - round % 2);
    char pc[32];
    std::snprintf(pc, sizeof pc, "PC-SOUMU-%03d", n);
    z.PcName.set(pc);
    z.Group.set("総務");
    z.Remarks.set("内線1234");
    z.SetterSeat = static_cast<std::int16_t>(n);
    z.SetDate = 1214;
    z.SetTime = static_cast<std::int16_t>(905 + round % 2);
    return z;
}

std::string SeatFile(int round) {
    std::string bytes;
    for (int n = 1; n <= kSeats; ++n) bytes += Seat(n, round).encode();
    return bytes;
}


records::AlldataRecord Settings() {
    records::AlldataRecord r;
    r.SeatCount = kSeats;
    r.ChartHeight = 5000;
    r.ChartWidth = 15000;
    for (int i = 0; i < kSeats; ++i) {
        r.SeatTop[i] = 100 + 420 * (i % 10);
        r.SeatLeft[i] = 100 + 480 * (i / 10);
        r.SeatHeight[i] = 375;
        r.SeatWidth[i] = 450;
    }
    for (int i = 0; i < 11; ++i) r.StatusColour[i] = 0x101010 * i;
    r.StatusResetDaily[0] = 1;
    return r;
}

}  // namespace

int main() {
    const bench::TempFolder folder;
    const std::string& tmpl = folder.native();
    const std::string path = os::NativeToWindows(tmpl + "/Zaseki.tmp");
    const std::string even = SeatFile(0), odd = SeatFile(1);
    os::WriteAllBytesAtomic(path, even);
    const records::AlldataRecord settings = Settings();
    const double now = text::DateSerial(2024, 5, 15) + 10.0 / 24;

    // The floor: the whole-file read and the compare with the read before.
    std::string last = os::ReadAllBytes(path);
    const double floor = bench::MicrosPerPass(kRounds, kRepeats, [&](int) {
        std::string bytes = os::ReadAllBytes(path);
        const bool same = bytes == last;
        last.swap(bytes);
        bench::g_sink = same ? last.size() : 0;
    });

    // A refresh with nothing changed: the same file again.
    board::SeatChart chart;
    chart.Layout(settings, board::OrientUp, 100, 4000, 9000);
    static_cast<void>(chart.Refresh(settings, path, now));   // the first read; the passes timed find it unchanged
    std::size_t unchangedSeats = 0;
    const double unchanged = bench::MicrosPerPass(kRounds, kRepeats, [&](int) {
        const board::ChartRefresh r = chart.Refresh(settings, path, now);
        unchangedSeats = r.changedSeats.size();
        bench::g_sink = unchangedSeats;
    });

    // A refresh that changes every seat: the two files in turn (every status and status text).
    const std::string oddPath = os::NativeToWindows(tmpl + "/Zaseki2.tmp");
    os::WriteAllBytesAtomic(oddPath, odd);
    std::size_t changedSeats = 0;
    const double changed = bench::MicrosPerPass(kRounds, kRepeats, [&](int round) {
        const board::ChartRefresh r = chart.Refresh(settings, round % 2 ? path : oddPath, now);
        changedSeats = r.changedSeats.size();
        bench::g_sink = changedSeats;
    });


    std::printf("Seat chart refresh, %d seats, %zu bytes (microseconds per refresh, fastest of %d runs of %d)\n", kSeats,
                even.size(), kRepeats, kRounds);
    std::printf("  floor: whole-file read + compare with the last read   %9.1f\n", floor);
    std::printf("  refresh, nothing changed (%3zu seats repainted)         %9.1f  (%.2fx the floor; goal <= 2x)\n",
                unchangedSeats, unchanged, unchanged / floor);
    std::printf("  refresh, every seat changed (%3zu seats repainted)      %9.1f  (%.2fx the floor)\n", changedSeats,
                changed, changed / floor);
    return 0;
}
