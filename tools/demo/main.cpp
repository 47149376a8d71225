// ombrel-demo DIR [--dunmere PATH] [--velkor PATH]
//   Makes a demo office in DIR:
//     DIR/SETUP   copies of the client programs built beside the tool (Velkor.exe, 行き先.exe,
//                 Tirrow.exe...), Set1.ini, the launcher's list Lumbrisk.ini and its icon Lumbrisk.ico
//     DIR/DATA    the server folder, created by the initialise-all procedure, with a register of
//                 40 persons imported from DATA/Zaseki.csv through the seat register's import, a
//                 seat layout of four islands of ten seats and statuses set on several seats today
//     DIR/CLIENT  a PC's program folder for the board: Path.ini naming the server folder, set1.ini,
//                 個人情報.ini and 個人名称.ini registering seat 1 on this computer, and the tray
//                 launcher with 更新日付.ini as a complete update leaves them
//   and links the administrator program and the data checker into DATA (they run from the server
//   folder) and the board into CLIENT, beside a copy of the updater 行き先.exe. The workbook templates (tools/templates/*.workbook) are made into DATA through the
//   office; without an office the demo goes on without them. The programs default to Dunmere.exe and Velkor.exe beside this tool. Existing
//   files of a demo office in DIR are made afresh.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "admin/seats/ZasekiCsv.h"
#include "tools/demo/client_demo.h"
#include "tools/demo/gantrel_demo.h"
#include "tools/demo/memo_demo.h"
#include "tools/templates/template_maker.h"
#include "tools/demo/satellites_demo.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "shared/client/PersonalSettings.h"
#include "shared/client/Stamps.h"
#include "board/StatusTable.h"
#include "platform/core/clock.h"
#include "platform/core/msgbox.h"
#include "platform/core/services.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/dates.h"
#include "shared/presence/BoardDay.h"
#include "shared/programs/programs.h"
#include "shared/records/create.h"
#include "shared/records/messages.h"
#include "shared/records/recordfiles.h"
#include "shared/records/store.h"
#include "shared/records/zaseki.h"
#include "shared/helpers/network.h"
#include "tools/demo/timesheet_demo.h"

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

// Statuses set on some seats this board day, as the persons' boards would have written them: seat
// number, status code, status text, and the seat that set it (-2: set automatically).
struct DemoStatus {
    std::int16_t seat, code;
    const char* text;
    std::int16_t setter;
};
constexpr DemoStatus Statuses[] = {
    {1, 1, "", 1},
    {2, 4, "～１１：００　会議（第１会議室）", 2},
    {3, 6, "～１２／２５　出張（大阪）", 3},
    {4, 1, "", 4},
    {5, 2, "有給休暇", 1},
    {7, 5, "～１５：００　工場", 7},
    {8, 1, "", 8},
    {11, 4, "～１０：３０　会議（応接室）", 11},
    {12, 3, "", -2},
    {13, 1, "", 13},
    {16, 7, "～１４：００　来客中", 16},
    {21, 1, "", 21},
    {22, 6, "～１２／２６　出張（名古屋）", 22},
    {24, 2, "午前休", 24},
    {25, 1, "", 25},
    {31, 4, "～１６：００　会議（第２会議室）", 31},
    {33, 1, "", 33},
    {36, 3, "", -2},
    {38, 1, "", 38},
};

// Writes the demo statuses into the seat file, with the board day and time of `now`.
[[nodiscard]] bool SetDemoStatuses(const std::string& serverFolder, double now) {
    const std::string path = records::FileIn(serverFolder, records::ZasekiFile);
    try {
        for (const DemoStatus& s : Statuses) {
            records::ZasekiRecord r = records::ReadRecordOf<records::ZasekiRecord>(path, s.seat);
            r.StatusCode = s.code;
            r.Destination.set(s.text);
            r.StatusDay = static_cast<std::int16_t>(presence::BoardDay(now));
            r.SetterSeat = s.setter;
            r.SetDate = static_cast<std::int16_t>(text::Month(now) * 100 + text::Day(now));
            r.SetTime = static_cast<std::int16_t>(text::Hour(now) * 100 + text::Minute(now));
            records::WriteRecordOf(path, s.seat, r);
        }
    } catch (const os::IoError& e) {
        std::fprintf(stderr, "ombrel-demo: cannot set the statuses in %s: %s\n", path.c_str(), e.description().c_str());
        return false;
    }
    return true;
}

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
    std::fprintf(stderr, "usage: ombrel-demo DIR [--dunmere PATH] [--velkor PATH]\n");
    return 2;
}

// Links a program into a folder of the demo office, so that it stays the one just built.
[[nodiscard]] bool LinkProgram(const std::string& program, const fs::path& folder, std::string_view programFile) {
    const std::string name(programFile);
    if (!fs::exists(program)) {
        std::fprintf(stderr, "ombrel-demo: %s not found; %s holds no %s\n", program.c_str(), folder.string().c_str(),
                     name.c_str());
        return true;
    }
    std::error_code ec;
    fs::path link = folder / name;
    fs::remove(link, ec);
    fs::create_symlink(fs::absolute(program), link, ec);
    if (ec) {
        std::fprintf(stderr, "ombrel-demo: cannot link %s: %s\n", link.string().c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

// The board's program folder: the path file naming the server's seat file, the detail texts of a
// few statuses, the personal settings with a window box, and the identity of seat 1 on this
// computer, so that the board opens without asking.
[[nodiscard]] bool MakeClientFolder(const fs::path& client, const std::string& serverFolder,
                                    const std::string& ownName) {
    const std::string folder = os::NativeToWindows(client.string());
    board::DetailTexts details;
    details[0] = {"午前休", "午後休", "有給休暇"};       // 休暇
    details[1] = {"第１会議室", "第２会議室", "応接室"};   // 会議
    details[3] = {"大阪", "名古屋"};                        // 出張
    client::PersonalSettings personal;
    client::SetPersonalDefaults(personal);
    personal.LEFT = 600;
    personal.TOP = 600;
    personal.WIDTH = 15000;
    personal.HEIGHT = 10200;
    personal.WinEnd = 0;
    client::Identity identity;
    identity.OwnName = ownName;
    identity.OwnSeat = 1;
    identity.OwnPcName = helpers::PcNameGet();
    struct File {
        std::string_view name;
        std::vector<std::string> lines;
    };
    const std::vector<File> files = {
        {client::PathFile, {serverFolder + "\\Zaseki.tmp"}},
        {client::Set1File, board::Set1Lines(details)},
        {client::KojinFile, client::KojinFileLines(personal, {"会議中", "外出中", "来客中", "", "", "", "", ""})},
        {client::IdentityFile, client::IdentityFileLines(identity)},
    };
    for (const File& f : files) {
        client::SaveResult r = client::WriteLinesWhole(records::FileIn(folder, f.name), f.lines);
        if (!r.ok()) {
            std::fprintf(stderr, "ombrel-demo: cannot write CLIENT\\%s: %s\n", std::string(f.name).c_str(),
                         r.error->description().c_str());
            return false;
        }
    }
    return true;
}

// The workbook templates of the tree, made into the server folder through the office. A missing
// office is not a failure of the demo: Excel出力 then reports the missing template.
void MakeTemplates(const std::string& serverFolder) {
    std::vector<templates::WorkbookDescription> descriptions;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(OMBREL_TEMPLATE_DESCRIPTIONS, ec)) {
        if (e.path().extension() != ".workbook") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        try {
            descriptions.push_back(templates::ParseDescription(text.str()));
        } catch (const templates::DescriptionError& error) {
            std::fprintf(stderr, "ombrel-demo: %s: %s\n", e.path().string().c_str(), error.what());
        }
    }
    try {
        office::Application app = office::StartNew();
        for (const templates::WorkbookDescription& d : descriptions) templates::MakeTemplate(app, d, serverFolder);
        app.Quit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ombrel-demo: no workbook templates in DATA (the office could not make them: %s)\n", e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir, dunmere, velkor;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--dunmere" && i + 1 < argc) dunmere = argv[++i];
        else if (a == "--velkor" && i + 1 < argc) velkor = argv[++i];
        else if (!a.empty() && a[0] != '-' && dir.empty()) dir = a;
        else return Usage();
    }
    if (dir.empty()) return Usage();
    if (dunmere.empty()) dunmere = SelfFolder() + "/" + std::string(programs::Admin);
    if (velkor.empty()) velkor = SelfFolder() + "/" + std::string(programs::Board);

    core::ScopedInterfaceServices boxes({.messageBox = ToolBox});

    std::error_code ec;
    fs::path root = fs::absolute(dir);
    fs::create_directories(root / "SETUP", ec);
    if (!ec) fs::create_directories(root / "DATA", ec);
    if (!ec) fs::create_directories(root / "CLIENT", ec);
    if (ec) return Fail("cannot make " + root.string() + ": " + ec.message());

    if (!demo::MakeSetupImages(root, SelfFolder())) return 1;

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
    if (!imported.ok) return Fail(admin::ImportFailureMessage(imported, store.folder).prompt);

    // The company, the section and the administrator the board shows, and the seat layout.
    records::AlldataRecord& rec = store.record;
    rec.TitleName[0].set("オンブレル商事");
    rec.TitleName[1].set("東京本社");
    rec.AdminName.set("吉田 茜");
    rec.AdminMail.set("admin@ombrel.example.org");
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
    demo::AddMemoFunction(rec);
    if (!records::ShowStoreReport(records::AlldataSave(store))) return Fail("the seat layout could not be saved");

    if (!SetDemoStatuses(store.folder, core::Now())) return 1;
    if (!MakeClientFolder(root / "CLIENT", store.folder, People[0].name)) return 1;
    MakeTemplates(store.folder);

    // The client as the updater leaves it after a complete update: its tray launcher and the
    // stamps of the SETUP images it installed, so that the board starts without a version-up.
    try {
        const std::string serverRoot = os::NativeToWindows(root.string()) + "\\";
        const std::string clientFolder = os::NativeToWindows((root / "CLIENT").string());
        os::CopyFile(client::SetupImage(clientFolder, serverRoot, programs::Launcher),
                     records::FileIn(clientFolder, programs::Launcher));
        const client::SaveResult stamped = client::WriteUpdateStamps(
            records::FileIn(clientFolder, client::UpdateDatesFile), client::SetupStamps(clientFolder, serverRoot));
        if (!stamped.ok()) throw *stamped.error;
    } catch (const os::IoError& e) {
        return Fail("cannot write the client's update stamps: " + e.description());
    }

    // The administrator program runs from the server folder, the board from its program folder.
    if (!LinkProgram(dunmere, root / "DATA", programs::Admin)) return 1;
    if (!LinkProgram(velkor, root / "CLIENT", programs::Board)) return 1;
    if (!demo::AddClientPrograms(root, SelfFolder())) return 1;
    if (!demo::AddGroupSummary(store, (root / "CLIENT").string(), SelfFolder(), LinkProgram)) return 1;
    if (!demo::AddSatelliteDemo(store, core::Now(), root / "CLIENT", fs::path(velkor).parent_path())) return 1;
    if (!demo::MakeTimesheetDemo(root.string(), SelfFolder() + "/" + std::string(programs::Timesheet), core::Now())) return 1;

    std::printf("demo office ready: %s (server folder %s, %d persons)\n", root.string().c_str(),
                store.folder.c_str(), imported.imported);
    return 0;
}
