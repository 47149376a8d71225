#include "tools/demo/client_demo.h"


#include <cstdio>
#include <string_view>
#include <system_error>

#include "client/launcher/LauncherIcon.h"
#include "client/launcher/LauncherIni.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace fs = std::filesystem;

namespace demo {

namespace {

// The client programs SETUP holds when they are built.
constexpr std::string_view ClientPrograms[] = {"Velkor.exe",  "行き先.exe",   "Tirrow.exe",   "MEMO.exe",  "勤務表.exe",
                                               "Gantrel.exe", "Tallomer.exe", "Lendrick.exe", "Warvel.exe"};

std::string Win(const fs::path& p) { return os::NativeToWindows(p.string()); }

bool Report(const std::string& what) {
    std::fprintf(stderr, "ombrel-demo: %s\n", what.c_str());
    return false;
}

}  // namespace

bool MakeSetupImages(const fs::path& root, const std::string& programFolder) {
    const fs::path setup = root / "SETUP";
    for (std::string_view program : ClientPrograms) {
        const fs::path built = fs::path(programFolder) / program;
        if (!fs::exists(built)) continue;
        try {
            os::CopyFile(Win(built), Win(setup / program));
        } catch (const os::IoError& e) {
            return Report("cannot copy " + built.string() + " into SETUP: " + e.description());
        }
    }
    return true;
}

bool AddClientPrograms(const fs::path& root, const std::string& programFolder) {
    const fs::path setup = root / "SETUP", client = root / "CLIENT", data = root / "DATA";
    try {
        os::CopyFile(Win(client / "set1.ini"), Win(setup / "Set1.ini"));
        if (os::FileExists(Win(data / "MASTER.XLS"))) os::CopyFile(Win(data / "MASTER.XLS"), Win(setup / "MASTER.XLS"));
        // The launcher's list: the board as the default item, started with the launcher and by a
        // single left click on the icon; and the launcher's icon.
        os::WriteTextLines(Win(setup / std::string(launcher::LauncherIniName)),
                           launcher::LauncherIniLines(launcher::ApplicationTitle, true, true, 0, "Velkor.exe MAIN", {}));
        os::WriteAllBytesAtomic(Win(setup / std::string(launcher::LauncherIconName)), launcher::LauncherIconFile());
        const fs::path updater = fs::path(programFolder) / "行き先.exe";
        if (fs::exists(updater))
            os::CopyFile(Win(updater), Win(client / "行き先.exe"));
        else
            std::fprintf(stderr, "ombrel-demo: %s not found; CLIENT holds no updater\n", updater.string().c_str());
    } catch (const os::IoError& e) {
        return Report("cannot add the client programs: " + e.description());
    }
    const fs::path checker = fs::path(programFolder) / "Scrudel.exe";
    if (!fs::exists(checker)) {
        std::fprintf(stderr, "ombrel-demo: %s not found; DATA holds no data checker\n", checker.string().c_str());
        return true;
    }
    std::error_code ec;
    fs::remove(data / "Scrudel.exe", ec);
    fs::create_symlink(fs::absolute(checker), data / "Scrudel.exe", ec);
    if (ec) return Report("cannot link " + (data / "Scrudel.exe").string() + ": " + ec.message());
    return true;
}

}  // namespace demo
