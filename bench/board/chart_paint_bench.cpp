// The board window's refresh of a 300-seat chart that changes every seat, as the user sees it: from
// the refresh call (read, decode, apply to the seat boxes and name labels) to the end of the paint
// of the chart. The model's part alone is board_bench's. Needs an X server:
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bench/board_paint_bench [OUT.png]
// Goal: under 16 ms. Prints figures; checks nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/bench.h"
#include "board/chart/SeatChart.h"
#include "board/StatusTable.h"
#include "board/frmMain.h"
#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/ui/wx/testing.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "shared/client/PersonalSettings.h"
#include "shared/presence/BoardDay.h"
#include "shared/records/create.h"
#include "shared/records/recordfiles.h"
#include "shared/records/store.h"
#include "shared/records/zaseki.h"

namespace {

namespace wxt = ui::wx::testing;
using Clock = std::chrono::steady_clock;

constexpr int Seats = 300, Columns = 30, Rounds = 30;
constexpr const char* ComputerName = "BENCH-PC";

// Seat n of round r: every seat's status and status text differ between even and odd rounds.
records::ZasekiRecord Seat(int n, int round) {
    static const char* const names[] = {"山田　太郎", "佐藤花子", "ﾀﾅｶ ｲﾁﾛｳ", "髙橋　一", "鈴木", "伊藤", "Smith"};
    records::ZasekiRecord z;
    z.SeatNo = static_cast<std::int16_t>(n);
    z.Name.set(names[n % 7]);
    z.Extension = 1000 + n;
    z.StatusCode = static_cast<std::int16_t>((n + round) % 2 ? 1 : 4);   // 在席 and 会議 in turn
    z.Destination.set(round % 2 ? "～１２：３０　会議（本社３Ｆ）" : "");
    z.StatusDay = static_cast<std::int16_t>(presence::BoardDay(core::Now()));
    return z;
}

void WriteSeats(const std::string& path, int round) {
    std::string bytes;
    for (int n = 1; n <= Seats; ++n) bytes += Seat(n, round).encode();
    os::WriteAllBytesAtomic(path, bytes);
}

// A server folder with 300 seats and a PC's program folder registered on seat 1.
[[nodiscard]] bool MakeOffice(const std::string& root, std::string& clientFolder, std::string& seatFile) {
    std::filesystem::create_directories(root + "/DATA");
    std::filesystem::create_directories(root + "/CLIENT");
    records::AlldataStore store;
    store.folder = os::NativeToWindows(root + "/DATA");
    if (!records::InitialiseAllData(store).ok) return false;
    records::AlldataRecord& r = store.record;
    r.SeatCount = Seats;
    r.ChartWidth = 15000;
    r.ChartHeight = 5000;
    for (int i = 0; i < Seats; ++i) {
        r.SeatTop[i] = 100 + 450 * (i / Columns);
        r.SeatLeft[i] = 100 + 480 * (i % Columns);
        r.SeatHeight[i] = 420;
        r.SeatWidth[i] = 470;
    }
    if (!records::AlldataSave(store).ok) return false;
    seatFile = records::FileIn(store.folder, records::ZasekiFile);

    clientFolder = os::NativeToWindows(root + "/CLIENT");
    client::PersonalSettings personal;
    client::SetPersonalDefaults(personal);
    personal.LEFT = personal.TOP = 300;
    personal.WIDTH = 16500;
    personal.HEIGHT = 12000;
    client::Identity identity;
    identity.OwnName = "山田　太郎";
    identity.OwnSeat = 1;
    identity.OwnPcName = ComputerName;
    const std::pair<std::string_view, std::vector<std::string>> files[] = {
        {client::PathFile, {seatFile}},
        {client::Set1File, board::Set1Lines({})},
        {client::KojinFile, client::KojinFileLines(personal, {})},
        {client::IdentityFile, client::IdentityFileLines(identity)},
    };
    for (const auto& [name, lines] : files)
        if (!client::WriteLinesWhole(records::FileIn(clientFolder, name), lines).ok()) return false;
    return true;
}


}  // namespace

int main(int argc, char** argv) {
    const bench::TempFolder folder;
    std::string clientFolder, seatFile;
    if (!MakeOffice(folder.native(), clientFolder, seatFile)) {
        std::printf("board paint: the office could not be made in %s\n", folder.native().c_str());
        return 1;
    }
    WriteSeats(seatFile, 0);

    wxt::Session session;
    if (!session.available()) {
        std::printf("board paint: skipped (no X server: %s)\n", session.why().c_str());
        return 0;
    }
    board::BoardSession board(clientFolder, "MAIN", "Velkor.exe");
    board.desktop.PcNameGet = [] { return std::string(ComputerName); };
    board::frmMain main(board);
    main.Show();
    if (!wxt::RunEventsUntil([&] { return wxt::PaintCount(main.Frame3) > 0; }, 5000)) {
        std::printf("board paint: the seat chart was never painted\n");
        return 1;
    }
    wxt::RunEventsFor(300);

    std::vector<double> refresh, model;
    std::size_t painted = 0;
    for (int round = 1; round <= Rounds; ++round) {
        WriteSeats(seatFile, round);
        const long before = wxt::PaintCount(main.Frame3);
        const auto t0 = Clock::now();
        main.RefreshBoard();
        const auto t1 = Clock::now();
        wxt::RepaintNow(main.Frame3);
        refresh.push_back(bench::Millis(Clock::now() - t0));
        model.push_back(bench::Millis(t1 - t0));
        painted += static_cast<std::size_t>(wxt::PaintCount(main.Frame3) - before);
    }

    std::printf("Board window refresh, %d seats, every seat changed (%d refreshes, %zu paints of the chart)\n", Seats,
                Rounds, painted);
    // Other load on the machine only adds time: the fastest refresh is the figure, the median shows the load.
    std::printf("  refresh call to the end of the paint:   fastest %.2f ms, median %.2f ms  (goal: under 16 ms)\n",
                *std::min_element(refresh.begin(), refresh.end()), bench::Median(refresh));
    std::printf("    of which the refresh call itself:     median %.2f ms\n", bench::Median(model));
    if (argc > 1) {
        std::string why;
        if (!wxt::SaveScreenshot(main, argv[1], &why)) std::printf("  screenshot not saved: %s\n", why.c_str());
    }
    return 0;
}
