#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>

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

TEST_F(Paths, ConfigFolderFollowsXdg) {
    EXPECT_EQ(os::ConfigFolderNative(), tmp.nativePath("config/ombrel"));
}

}  // namespace
