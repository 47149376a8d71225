/*
 * Prepares the client side of the demo office. It copies the built client programs into SETUP and
 * writes the launcher's settings and icon there. It then copies the updater into CLIENT and links
 * the data checker into DATA. Errors go to standard error through Report, which returns false so a
 * step can end its function with it. A program or checker that was not built beside the tool is
 * skipped rather than treated as a failure.
 */
#include "tools/demo/client_demo.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <system_error>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace fs = std::filesystem;

namespace demo {

namespace {

// The client programs SETUP holds when they are built.
constexpr std::string_view ClientPrograms[] = {"Velkor.exe",  "行き先.exe",   "MEMO.EXE",     "勤務表.exe",
                                               "Gantrel.exe", "Tallomer.exe", "Lendrick.exe", "Warvel.exe"};

// The os helpers take Windows-form paths, so each filesystem path is converted first.
std::string Win(const fs::path& p) { return os::NativeToWindows(p.string()); }

// Always gives false, so callers write `return Report(...)` to fail with a message.
bool Report(const std::string& what) {
    std::fprintf(stderr, "ombrel-demo: %s\n", what.c_str());
    return false;
}

// A 16 x 16 icon of our own: a blue disc on a transparent ground, 32 bits a pixel.
std::string LauncherIcon() {
    constexpr int Size = 16;
    std::string ico;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) ico += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // 40 + 16 * 16 * 4 + 16 * 4 gives 1128 bytes for the one image.
    const std::uint32_t image = 40 + Size * Size * 4 + Size * 4;  // header, colours, AND mask
    put(0, 2), put(1, 2), put(1, 2);                              // icon file, one image
    put(Size, 1), put(Size, 1), put(0, 1), put(0, 1), put(1, 2), put(32, 2), put(image, 4), put(22, 4);
    put(40, 4), put(Size, 4), put(Size * 2, 4), put(1, 2), put(32, 2), put(0, 4), put(Size * Size * 4, 4);
    put(0, 4), put(0, 4), put(0, 4), put(0, 4);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Doubled offsets put the centre between pixels 7 and 8. Pixel (1, 7) gives dx = -13,
            // dy = -1 and 170 <= 196, so it is coloured. Pixel (0, 7) gives 226 and stays
            // transparent.
            const int dx = 2 * x - (Size - 1), dy = 2 * y - (Size - 1);
            put(dx * dx + dy * dy <= (Size - 2) * (Size - 2) ? 0xFFC08000u : 0u, 4);
        }
    // One four-byte zero row for each of the 16 rows of the AND mask.
    for (int y = 0; y < Size; ++y) put(0, 4);
    return ico;
}

}  // namespace

bool MakeSetupImages(const fs::path& root, const std::string& programFolder) {
    const fs::path setup = root / "SETUP";
    for (std::string_view program : ClientPrograms) {
        const fs::path built = fs::path(programFolder) / program;
        // A program not built beside the tool is left out of SETUP without any message.
        if (!fs::exists(built)) continue;
        try {
            os::CopyFile(Win(built), Win(setup / program));
        } catch (const os::IoError& e) {
            return Report("cannot copy " + built.string() + " into SETUP: " + e.description());
        }
    }
    // The tray launcher is not built yet: a stand-in that ends at once.
    try {
        os::WriteAllBytesAtomic(Win(setup / "Tirrow.exe"), "#!/bin/sh\n# stand-in for the tray launcher\nexit 0\n");
    } catch (const os::IoError& e) {
        return Report("cannot write SETUP\\Tirrow.exe: " + e.description());
    }
    // Mode 0755 lets the written script run as a program.
    chmod((setup / "Tirrow.exe").c_str(), 0755);
    return true;
}

bool AddClientPrograms(const fs::path& root, const std::string& programFolder) {
    const fs::path setup = root / "SETUP", client = root / "CLIENT", data = root / "DATA";
    try {
        os::CopyFile(Win(client / "set1.ini"), Win(setup / "Set1.ini"));
        // MASTER.XLS is copied only when DATA already holds one.
        if (os::FileExists(Win(data / "MASTER.XLS"))) os::CopyFile(Win(data / "MASTER.XLS"), Win(setup / "MASTER.XLS"));
        os::WriteTextLines(Win(setup / "Lumbrisk.ini"),
                           {"TITLE = Lumbrisk", "DEFLT = 1 1", "HIDARI = 0", "Velkor.exe MAIN"});
        os::WriteAllBytesAtomic(Win(setup / "Lumbrisk.ico"), LauncherIcon());
        const fs::path updater = fs::path(programFolder) / "行き先.exe";
        // A missing updater only prints a note, and the function goes on.
        if (fs::exists(updater))
            os::CopyFile(Win(updater), Win(client / "行き先.exe"));
        else
            std::fprintf(stderr, "ombrel-demo: %s not found; CLIENT holds no updater\n", updater.string().c_str());
    } catch (const os::IoError& e) {
        return Report("cannot add the client programs: " + e.description());
    }
    const fs::path checker = fs::path(programFolder) / "Scrudel.exe";
    // Without a built checker the function prints a note and still succeeds.
    if (!fs::exists(checker)) {
        std::fprintf(stderr, "ombrel-demo: %s not found; DATA holds no data checker\n", checker.string().c_str());
        return true;
    }
    std::error_code ec;
    // An earlier entry at DATA/Scrudel.exe is removed first, because create_symlink does not
    // replace an existing one. The same error code is then overwritten by create_symlink, so only
    // the link's result is checked.
    fs::remove(data / "Scrudel.exe", ec);
    // The absolute target keeps the link valid from inside DATA.
    fs::create_symlink(fs::absolute(checker), data / "Scrudel.exe", ec);
    if (ec) return Report("cannot link " + (data / "Scrudel.exe").string() + ": " + ec.message());
    return true;
}

}  // namespace demo
