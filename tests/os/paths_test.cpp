#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <initializer_list>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "tests/os/fixture.h"

namespace {

using testsupport::TempDir;

class Paths : public ::testing::Test {
protected:
    TempDir tmp;
    testsupport::ScopedConfig config{tmp};
};

TEST_F(Paths, WindowsToNative) {
    config.writeDrives(
        "\xEF\xBB\xBF; mappings of this PC\r\n"
        "Y:=/mnt/office\r\n"
        "\r\n"
        "w:\\ = /srv/w/ \r\n"
        "\\\\fs01\\share=/mnt/fs01\n"
        "# no folder: ignored\n"
        "X:=relative/path\n"
        "bad line\n");
    struct Case {
        std::string_view win;
        std::optional<std::string> native;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Z:\\", "/"},
             {"Z:\\a\\b.ini", "/a/b.ini"},
             {"z:/a/./b/../c", "/a/c"},
             {"Z:\\..\\..\\x", "/x"},
             {"Y:\\DATA\\Zaseki.tmp", "/mnt/office/DATA/Zaseki.tmp"},
             {"y:\\", "/mnt/office"},
             {"W:\\x", "/srv/w/x"},
             {"\\\\fs01\\share\\d\\e.ini", "/mnt/fs01/d/e.ini"},
             {"\\\\FS01\\SHARE\\d", "/mnt/fs01/d"},
             {"//fs01/share/d", "/mnt/fs01/d"},
             {"/home/u/x", "/home/u/x"},
             {"X:\\x", std::nullopt},
             {"Q:\\x", std::nullopt},
             {"\\\\fs02\\share\\x", std::nullopt},
             {"\\\\fs01", std::nullopt},
             {"a\\b.ini", std::nullopt},
             {"", std::nullopt},
         })
        EXPECT_EQ(os::MapToNative(c.win), c.native) << c.win;
}

TEST_F(Paths, NativeToWindows) {
    config.writeDrives("Y:=/mnt/office\nV:=/mnt/office/sub\n\\\\fs01\\share=/mnt/fs01\n");
    struct Case {
        std::string_view native, win;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"/", "Z:\\"},
             {"/tmp/a b/x.ini", "Z:\\tmp\\a b\\x.ini"},
             {"/mnt/office", "Y:\\"},
             {"/mnt/office/DATA/Zaseki.tmp", "Y:\\DATA\\Zaseki.tmp"},
             {"/mnt/office/sub/x", "V:\\x"},          // the longest mapped folder wins
             {"/mnt/officer/x", "Z:\\mnt\\officer\\x"},
             {"/mnt/fs01/d/e.ini", "\\\\fs01\\share\\d\\e.ini"},
             {"/mnt/fs01", "\\\\fs01\\share"},
             {"/a/./b/../c/", "Z:\\a\\c"},
         })
        EXPECT_EQ(os::NativeToWindows(c.native), c.win) << c.native;
}

// A Path.ini written on a Windows PC names the server by its drive letter; with drives.ini the
// same text reaches the same files on a Linux PC, and native paths read back in that form.
TEST_F(Paths, MappedDriveBothWays) {
    std::filesystem::create_directories(tmp.nativePath("office/DATA"));
    config.writeDrives("Y:=" + tmp.nativePath("office") + "\n");
    os::WriteTextLines("Y:\\DATA\\Path.ini", {"Y:\\DATA\\Zaseki.tmp"});
    EXPECT_TRUE(std::filesystem::exists(tmp.nativePath("office/DATA/Path.ini")));
    EXPECT_EQ(os::NativeToWindows(tmp.nativePath("office/DATA/Path.ini")), "Y:\\DATA\\Path.ini");
    EXPECT_EQ(os::ReadTextLines(tmp.win("office\\DATA\\PATH.INI")), std::vector<std::string>{"Y:\\DATA\\Zaseki.tmp"});
}

TEST_F(Paths, NativePathTextsReadInZForm) {
    EXPECT_EQ(os::NormalizeWindowsPath("/srv/ombrel/DATA/Zaseki.tmp"), "Z:\\srv\\ombrel\\DATA\\Zaseki.tmp");
    EXPECT_EQ(os::NormalizeWindowsPath("C:\\DATA\\Zaseki.tmp"), "C:\\DATA\\Zaseki.tmp");
    EXPECT_EQ(os::NormalizeWindowsPath("\\\\fs01\\share\\x"), "\\\\fs01\\share\\x");
    EXPECT_EQ(os::NormalizeWindowsPath(""), "");
}

TEST_F(Paths, NamesResolveWithoutRegardToCase) {
    std::filesystem::create_directories(tmp.nativePath("Data/Memo"));
    tmp.put("Data/Zaseki.tmp", "x");
    EXPECT_EQ(os::ResolveNative(tmp.win("DATA\\zaseki.TMP")), tmp.nativePath("Data/Zaseki.tmp"));
    // The folders that exist are resolved; the missing rest is kept as given.
    EXPECT_EQ(os::ResolveNative(tmp.win("data\\MEMO\\New.txt")), tmp.nativePath("Data/Memo/New.txt"));
    EXPECT_EQ(os::ResolveNative(tmp.win("data\\Missing\\New.txt")), tmp.nativePath("Data/Missing/New.txt"));
    // The exact spelling wins when both exist.
    tmp.put("Data/ZASEKI.TMP", "y");
    EXPECT_EQ(os::ResolveNative(tmp.win("Data\\ZASEKI.TMP")), tmp.nativePath("Data/ZASEKI.TMP"));
    EXPECT_EQ(os::ResolveNative(tmp.win("Data\\Zaseki.tmp")), tmp.nativePath("Data/Zaseki.tmp"));
    // Full-width Latin letters have a case too.
    tmp.put("Data/ＡＢＣ.ini", "z");
    EXPECT_TRUE(os::FileExists(tmp.win("data\\ａｂｃ.INI")));
}

// Every letter that has a case matches its other case, as on Windows: Latin, Greek, Cyrillic,
// Armenian, full-width and the letters that fold to another script's letter (Kelvin sign).
TEST_F(Paths, CaseIsIgnoredForEveryLetterWithACase) {
    struct Case {
        std::string_view onDisk, asked;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Überstunden.ini", "üBERSTUNDEN.INI"},
             {"Ωμέγα.txt", "ΩΜΈΓΑ.TXT"},
             {"Σοφός.txt", "σοφόσ.txt"},          // final sigma folds like sigma
             {"Журнал.csv", "жУРНАЛ.CSV"},
             {"Հայ.ini", "հԱՅ.ini"},
             {"ﬀ-Ⓐ-Ⅻ.ini", "ﬀ-ⓐ-ⅻ.ini"},
             {"Kelvin.ini", "\u212Aelvin.ini"},    // KELVIN SIGN folds to k
             {"straße.ini", "STRAẞE.INI"},        // capital sharp s folds to ß
         }) {
        std::string asked(c.asked);
        testsupport::WriteNativeFile(tmp.nativePath(std::string(c.onDisk)), "x");
        EXPECT_TRUE(os::FileExists(tmp.win(asked))) << c.onDisk << " as " << asked;
        EXPECT_EQ(os::ResolveNative(tmp.win(asked)), tmp.nativePath(std::string(c.onDisk))) << asked;
    }
    // Letters that only look alike stay different.
    testsupport::WriteNativeFile(tmp.nativePath("Ａ.ini"), "x");
    EXPECT_FALSE(os::FileExists(tmp.win("A.ini")));
}

// A name's trailing blanks and dots are dropped as Windows drops them, so "Zaseki.tmp." and
// "Zaseki.tmp " name Zaseki.tmp; a folder named with a trailing backslash keeps its blanks.
TEST_F(Paths, TrailingBlanksAndDotsOfANameAreIgnored) {
    std::filesystem::create_directories(tmp.nativePath("Data"));
    testsupport::WriteNativeFile(tmp.nativePath("Data/Zaseki.tmp"), "seats");
    for (std::string_view name : {"Zaseki.tmp.", "Zaseki.tmp ", "zaseki.TMP. . ", "Zaseki.tmp..."}) {
        std::string path = tmp.win("Data\\" + std::string(name));
        EXPECT_TRUE(os::FileExists(path)) << name;
        EXPECT_EQ(os::ReadAllBytes(path), "seats") << name;
    }
    os::WriteTextLines(tmp.win("Data\\new.ini. "), {"x"});
    EXPECT_TRUE(std::filesystem::exists(tmp.nativePath("Data/new.ini")));
    os::MakeDir(tmp.win("Data\\Memo.."));
    EXPECT_TRUE(std::filesystem::is_directory(tmp.nativePath("Data/Memo")));
    EXPECT_TRUE(os::DirExists(tmp.win("Data ")));
    EXPECT_FALSE(os::DirExists(tmp.win("Data \\")));
    // Every name on the way is read alike.
    for (std::string_view path : {"Data.\\Zaseki.tmp", "Data .\\Memo.\\..\\Zaseki.tmp", "Data..\\Memo"})
        EXPECT_TRUE(os::FileExists(tmp.win(std::string(path))) || os::DirExists(tmp.win(std::string(path)))) << path;
    os::WriteTextLines(tmp.win("Data. \\Memo.\\m.txt"), {"x"});
    EXPECT_TRUE(std::filesystem::exists(tmp.nativePath("Data/Memo/m.txt")));
}

// Device names Windows reserves cannot be files on any PC: with any extension and in any case,
// as a file or as a folder on the way, they are refused like other names Windows refuses.
TEST_F(Paths, ReservedDeviceNamesAreRefused) {
    auto errorOf = [](const std::function<void()>& op) {
        try {
            op();
        } catch (const os::IoError& e) {
            return e.number();
        }
        return 0;
    };
    for (std::string_view name : {"CON", "con", "NUL.txt", "Aux.tar.gz", "PRN.ini", "COM1", "com9.csv", "LPT1",
                                  "lpt3.txt", "COM0", "CON .txt", "nul.", "NUL ", "COM\u00B9.txt",
                                  "Con\\x.txt"}) {
        std::string n(name);
        std::string path = tmp.win(n);
        EXPECT_EQ(errorOf([&] { os::ReadAllBytes(path); }), os::ErrBadFileName) << n;
        EXPECT_EQ(errorOf([&] { os::WriteTextLines(path, {"x"}); }), os::ErrBadFileName) << n;
        EXPECT_EQ(errorOf([&] { os::MakeDir(path); }), os::ErrBadFileName) << n;
        EXPECT_FALSE(os::PathExists(path)) << n;
    }
    for (std::string_view name : {"CONSOLE.txt", "COM10", "LPT", "xNUL.txt", "NULL", "AUX_1.ini", "CON_.ini"}) {
        os::WriteTextLines(tmp.win(std::string(name)), {"x"});
        EXPECT_TRUE(os::FileExists(tmp.win(std::string(name)))) << name;
    }
}

// App.Path is the folder as the program was started: made absolute, symbolic links kept.
TEST_F(Paths, AppPathKeepsTheStartedFolder) {
    std::filesystem::create_directories(tmp.nativePath("real"));
    tmp.put("real/Velkor.exe", "");
    std::filesystem::create_directory_symlink(tmp.nativePath("real"), tmp.nativePath("linked"));
    auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(tmp.native());
    os::InitAppPath("./linked/../linked/Velkor.exe");
    std::filesystem::current_path(cwd);
    EXPECT_EQ(os::AppPath(), tmp.win("linked"));
    EXPECT_EQ(os::AppExeName(), "Velkor.exe");

    os::InitAppPath((tmp.native() + "/real/Velkor.exe").c_str());
    EXPECT_EQ(os::AppPath(), tmp.win("real"));

    os::SetAppPath("C:\\Apps\\Client\\");
    EXPECT_EQ(os::AppPath(), "C:\\Apps\\Client");
}

// The program folder is entered as it resolves (without regard to case); one that is not there
// leaves the current folder.
TEST_F(Paths, EnteringTheProgramFolder) {
    std::filesystem::create_directories(tmp.nativePath("Client"));
    std::filesystem::create_directories(tmp.nativePath("elsewhere"));
    const std::filesystem::path cwd = std::filesystem::current_path();
    struct Case {
        std::string appPath, current;
    };
    for (const Case& c : std::initializer_list<Case>{
             {tmp.win("Client"), tmp.nativePath("Client")},
             {tmp.win("CLIENT") + "\\", tmp.nativePath("Client")},
             {tmp.win("missing"), tmp.nativePath("elsewhere")},
             {"Q:\\unmapped", tmp.nativePath("elsewhere")},
         }) {
        std::filesystem::current_path(tmp.nativePath("elsewhere"));
        os::SetAppPath(c.appPath);
        os::EnterAppFolder();
        EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), c.current)) << c.appPath;
    }
    std::filesystem::current_path(cwd);
}

TEST_F(Paths, ConfigFolderFollowsXdg) {
    EXPECT_EQ(os::ConfigFolderNative(), tmp.nativePath("config/ombrel"));
}

}  // namespace
