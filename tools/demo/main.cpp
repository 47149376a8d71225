// ombrel-demo DIR [--dunmere PATH]
//   Makes a demo office in DIR:
//     DIR/SETUP   stand-in client program images (Velkor.exe, 行き先.exe, Tirrow.exe)
//     DIR/DATA    the server folder, created by the initialise-all procedure, with a register of
//                 40 persons imported from DATA/Zaseki.csv through the seat register's import and
//                 a seat layout of four islands of ten seats
//   and links the administrator program into DATA (it runs from the server folder). PATH defaults
//   to Dunmere.exe beside this tool. Existing files of a demo office in DIR are made afresh.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "admin/ZasekiCsv.h"
#include "platform/core/clock.h"
#include "platform/core/msgbox.h"
#include "platform/core/services.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "shared/records/create.h"
#include "shared/records/messages.h"
#include "shared/records/recordfiles.h"
#include "shared/records/store.h"
#include "shared/records/zaseki.h"

namespace fs = std::filesystem;

namespace {

// Message boxes of the procedures the tool runs: failures go to standard error, the rest is quiet.
core::MsgBoxResult ToolBox(const core::MessageBoxRequest& r) {
    if (r.icon() == core::vbCritical || r.icon() == core::vbExclamation)
        std::fprintf(stderr, "ombrel-demo: [%s] %s\n", r.title.c_str(), r.prompt.c_str());
    return core::DefaultAnswer(r.style);
}

struct Person {
    const char* name;
    const char* remarks;
    bool dutyExcluded;
};

// Four groups of ten, fictitious names.
constexpr const char* Groups[4] = {"営業", "総務", "開発", "経理"};
constexpr const char* GroupPc[4] = {"EIGYO", "SOUMU", "KAIHATSU", "KEIRI"};
constexpr Person People[40] = {
    {"山田 太郎", "課長", true},        {"佐藤 花子", "", false},          {"鈴木 一郎", "外出多め", false},
    {"高橋 愛", "", false},             {"田中 実", "携帯 090-0000-0005", false}, {"伊藤 誠", "", false},
    {"渡辺 恵", "", false},             {"中村 翔", "携帯 090-0000-0008", false}, {"小林 優", "", false},
    {"加藤 健", "新人", false},         {"吉田 茜", "部長", true},         {"山本 大輔", "", false},
    {"佐々木 歩", "", false},           {"山口 瞳", "", false},            {"松本 剛", "", false},
    {"井上 舞", "時短勤務", false},     {"木村 拓", "", false},            {"林 美咲", "", false},
    {"斎藤 陽", "", false},             {"清水 悟", "", false},            {"山崎 彩", "リーダー", true},
    {"森 健太", "", false},             {"池田 蓮", "", false},            {"橋本 結衣", "在宅勤務あり", false},
    {"阿部 翼", "", false},             {"石川 凛", "", false},            {"山下 亮", "", false},
    {"中島 葵", "", false},             {"前田 航", "", false},            {"藤田 萌", "", false},
    {"小川 聡", "課長", true},          {"後藤 遥", "", false},            {"岡田 睦", "", false},
    {"長谷川 光", "", false},           {"村上 忍", "", false},            {"近藤 隼", "", false},
    {"石井 楓", "", false},             {"坂本 渉", "", false},            {"遠藤 碧", "", false},
    {"青木 仁", "", false},
};

// Seat geometry: each group is an island of two facing rows of five seats, the islands two by two.
constexpr int SeatHeight = 500, SeatWidth = 1095;
constexpr int Margin = 480, IslandGapX = 1005, IslandGapY = 1040;
constexpr int IslandWidth = 5 * SeatWidth, IslandHeight = 2 * SeatHeight;
constexpr int ChartWidth = 13200, ChartHeight = 4200;

std::string SelfFolder() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "ombrel-demo: %s\n", what.c_str());
    return 1;
}

int Usage() {
    std::fprintf(stderr, "usage: ombrel-demo DIR [--dunmere PATH]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir, dunmere;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--dunmere" && i + 1 < argc) dunmere = argv[++i];
        else if (!a.empty() && a[0] != '-' && dir.empty()) dir = a;
        else return Usage();
    }
    if (dir.empty()) return Usage();
    if (dunmere.empty()) dunmere = SelfFolder() + "/Dunmere.exe";

    core::ScopedInterfaceServices boxes({.messageBox = ToolBox});

    std::error_code ec;
    fs::path root = fs::absolute(dir);
    fs::create_directories(root / "SETUP", ec);
    if (!ec) fs::create_directories(root / "DATA", ec);
    if (ec) return Fail("cannot make " + root.string() + ": " + ec.message());

    // Stand-ins for the client program images the clients' update check follows. They are not
    // empty, so the forced version-up can stamp them.
    for (const char* image : {"Velkor.exe", "行き先.exe", "Tirrow.exe"}) {
        try {
            os::WriteAllBytesAtomic(os::NativeToWindows((root / "SETUP" / image).string()),
                                    "stand-in program image of the demo office\n");
        } catch (const os::IoError& e) {
            return Fail(std::string("cannot write SETUP\\") + image + ": " + e.description());
        }
    }

    // The server folder, created as the initialise-all command creates it.
    records::AlldataStore store;
    store.folder = os::NativeToWindows((root / "DATA").string());
    if (!records::ShowStoreReport(records::InitialiseAllData(store)))
        return Fail("the data store could not be created in " + store.folder);

    // The register, written as a CSV and taken in through the seat register's import.
    std::vector<std::string> lines{std::string(admin::ZasekiCsvHeader)};
    for (int i = 0; i < 40; ++i) {
        const int g = i / 10, k = i % 10;
        records::ZasekiRecord r;
        r.SeatNo = static_cast<std::int16_t>(i + 1);
        r.Name.set(People[i].name);
        r.Extension = 21001 + g * 1000 + k;
        r.PcName.set(std::string(GroupPc[g]) + "-PC" + (k < 9 ? "0" : "") + std::to_string(k + 1));
        r.Group.set(Groups[g]);
        r.Remarks.set(People[i].remarks);
        r.DutyExcluded = People[i].dutyExcluded ? 1 : 0;
        r.ForeColour = admin::DefaultForeColour;
        r.BackColour = admin::DefaultBackColour;
        lines.push_back(admin::ZasekiCsvLine(r));
    }
    try {
        os::WriteTextLines(records::FileIn(store.folder, admin::ZasekiCsvFile), lines);
    } catch (const os::IoError& e) {
        return Fail("cannot write Zaseki.csv: " + e.description());
    }
    admin::ImportResult imported = admin::ImportZasekiCsv(store.folder);
    if (!imported.ok) return Fail(admin::ImportFailureMessage(imported, store.folder));

    // The seat layout.
    records::AlldataRecord& rec = store.record;
    rec.SeatCount = 40;
    rec.ChartHeight = ChartHeight;
    rec.ChartWidth = ChartWidth;
    for (int i = 0; i < 40; ++i) {
        const int g = i / 10, k = i % 10;
        const int islandLeft = Margin + (g % 2) * (IslandWidth + IslandGapX);
        const int islandTop = Margin + (g / 2) * (IslandHeight + IslandGapY);
        rec.SeatTop[i] = islandTop + (k / 5) * SeatHeight;
        rec.SeatLeft[i] = islandLeft + (k % 5) * SeatWidth;
        rec.SeatHeight[i] = SeatHeight;
        rec.SeatWidth[i] = SeatWidth;
    }
    if (!records::ShowStoreReport(records::AlldataSave(store))) return Fail("the seat layout could not be saved");

    // The administrator program runs from the server folder: a link keeps it the one just built.
    if (fs::exists(dunmere)) {
        fs::path link = root / "DATA" / "Dunmere.exe";
        fs::remove(link, ec);
        fs::create_symlink(fs::absolute(dunmere), link, ec);
        if (ec) return Fail("cannot link " + link.string() + ": " + ec.message());
    } else {
        std::fprintf(stderr, "ombrel-demo: %s not found; DATA holds no Dunmere.exe\n", dunmere.c_str());
    }

    std::printf("demo office ready: %s (server folder %s, %d persons)\n", root.string().c_str(),
                store.folder.c_str(), imported.imported);
    return 0;
}
