// The seat file as the board reads it on every refresh: the raw read of Zaseki.tmp (300 records,
// 42000 bytes), the decoding of all 300 records into field values, and the encoding back.
// Goal: decoding costs at most 3x the raw read. Prints figures; checks nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/bench.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "shared/records/recordfiles.h"
#include "shared/records/zaseki.h"

using records::ZasekiRecord;

namespace {

constexpr int kSeats = 300;
constexpr int kRounds = 400;
constexpr int kRepeats = 9;

ZasekiRecord Seat(int n) {
    static const char* const kNames[] = {"山田　太郎", "佐藤花子", "ﾀﾅｶ ｲﾁﾛｳ", "髙橋　一", "", "999", "Smith"};
    static const char* const kStatus[] = {"在席", "～１２：３０　会議（本社３Ｆ）", "帰宅", "～１２／２４　出張（大阪）",
                                          "休暇", ""};
    static const char* const kGroups[] = {"総務", "営業", "開発", "ｼｽﾃ"};
    static const char* const kFree[] = {"内線1234", "携帯　０９０－", "", "直帰予定"};
    ZasekiRecord z;
    z.SeatNo = static_cast<std::int16_t>(n);
    z.Name.set(kNames[n % 7]);
    z.Extension = 1000 + n;
    z.StatusCode = static_cast<std::int16_t>(n % 10 + 1);
    z.Destination.set(kStatus[n % 6]);
    z.StatusDay = static_cast<std::int16_t>(n % 28 + 1);
    char pc[32];
    std::snprintf(pc, sizeof pc, "PC-SOUMU-%03d", n);
    z.PcName.set(pc);
    z.Group.set(kGroups[n % 4]);
    z.Remarks.set(kFree[n % 4]);
    z.SetterSeat = static_cast<std::int16_t>(n);
    z.SetDate = 1214;
    z.SetTime = 905;
    return z;
}


}  // namespace

int main() {
    const bench::TempFolder folder;
    const std::string& tmpl = folder.native();
    const std::string path = os::NativeToWindows(tmpl + "/Zaseki.tmp");
    {
        records::RecordFileOf<ZasekiRecord> file(path);
        for (int n = 1; n <= kSeats; ++n) file.write(n, Seat(n));
    }

    std::string bytes;
    const double rawRead = bench::MicrosPerPass(kRounds, kRepeats, [&](int) {
        bytes = os::ReadAllBytes(path);
        bench::g_sink = bytes.size();
    });

    const double recordReads = bench::MicrosPerPass(kRounds, kRepeats, [&](int) {
        records::RecordFileOf<ZasekiRecord> file(path, false);
        std::size_t n = 0;
        for (int s = 1; s <= kSeats; ++s) n += static_cast<std::size_t>(file.read(s).SeatNo);
        bench::g_sink = n;
    });

    std::vector<ZasekiRecord> seats(kSeats);
    const double decodeRecords = bench::MicrosPerPass(kRounds, kRepeats, [&](int) {
        for (int s = 0; s < kSeats; ++s)
            seats[s] = ZasekiRecord::decode(std::string_view(bytes).substr(s * ZasekiRecord::Length, ZasekiRecord::Length));
        bench::g_sink = static_cast<std::size_t>(seats[kSeats - 1].SeatNo);
    });

    // Beyond the decoding: every text field of every record read as UTF-8 text (what a refresh that
    // shows every seat's name and status text does on top of it).
    struct Values {
        std::string name, destination, pcName, group, remarks;
    };
    std::vector<Values> values(kSeats);
    const double readTexts = bench::MicrosPerPass(kRounds, kRepeats, [&](int) {
        std::size_t total = 0;
        for (int s = 0; s < kSeats; ++s) {
            ZasekiRecord z =
                ZasekiRecord::decode(std::string_view(bytes).substr(s * ZasekiRecord::Length, ZasekiRecord::Length));
            Values& v = values[s];
            v.name = z.Name.get();
            v.destination = z.Destination.get();
            v.pcName = z.PcName.get();
            v.group = z.Group.get();
            v.remarks = z.Remarks.get();
            total += v.name.size() + v.destination.size() + static_cast<std::size_t>(z.StatusCode);
        }
        bench::g_sink = total;
    });

    std::string out(bytes.size(), '\0');
    const double encodeRecords = bench::MicrosPerPass(kRounds, kRepeats, [&](int) {
        for (int s = 0; s < kSeats; ++s)
            seats[s].encode(std::span<char>(out.data() + s * ZasekiRecord::Length, ZasekiRecord::Length));
        bench::g_sink = static_cast<std::size_t>(out[0]);
    });

    const double encodeValues = bench::MicrosPerPass(kRounds, kRepeats, [&](int) {
        for (int s = 0; s < kSeats; ++s) {
            ZasekiRecord& z = seats[s];
            const Values& v = values[s];
            z.Name.set(v.name);
            z.Destination.set(v.destination);
            z.PcName.set(v.pcName);
            z.Group.set(v.group);
            z.Remarks.set(v.remarks);
            z.encode(std::span<char>(out.data() + s * ZasekiRecord::Length, ZasekiRecord::Length));
        }
        bench::g_sink = static_cast<std::size_t>(out[1]);
    });


    std::printf("Zaseki.tmp, %d records, %zu bytes (microseconds per pass, fastest of %d runs of %d passes)\n",
                kSeats, bytes.size(), kRepeats, kRounds);
    std::printf("  raw read of the file                          %9.1f\n", rawRead);
    std::printf("  300 record reads through the record file      %9.1f\n", recordReads);
    std::printf("  decode 300 records into field values          %9.1f  (%.2fx the raw read; goal <= 3x)\n",
                decodeRecords, decodeRecords / rawRead);
    std::printf("  the same, every text field read as UTF-8 too  %9.1f  (%.2fx the raw read)\n", readTexts,
                readTexts / rawRead);
    std::printf("  encode 300 records back                       %9.1f  (%.2fx the raw read)\n", encodeRecords,
                encodeRecords / rawRead);
    std::printf("  set the texts and encode 300 records          %9.1f\n", encodeValues);
    std::printf("  round trip unchanged: %s\n", out == bytes ? "yes" : "NO");
    return 0;
}
