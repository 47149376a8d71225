#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/core/services.h"
#include "platform/os/files.h"
#include "platform/os/shell.h"
#include "platform/text/cp932.h"
#include "shared/helpers/chars.h"
#include "shared/helpers/filehelpers.h"
#include "tests/os/fixture.h"
#include "tests/support/faults.h"

namespace {

using namespace helpers;
using testsupport::TempDir;

class FileHelpers : public ::testing::Test {
protected:
    void TearDown() override {
        SetSearchDirQuiet(false);
        SetSearchDirStop(0);
    }
    TempDir tmp;
    testsupport::ScopedConfig config{tmp};
};

TEST_F(FileHelpers, FilWriChkOnWritableAndMissingFiles) {
    tmp.put("行き先.exe", "image bytes");
    EXPECT_TRUE(FilWriChk(0, tmp.win("行き先.EXE")));
    EXPECT_EQ(tmp.bytes("行き先.exe"), "image bytes");
    // The updater relies on a missing file being created empty.
    EXPECT_TRUE(FilWriChk(0, tmp.win("Tirrow.EXE")));
    EXPECT_EQ(tmp.bytes("Tirrow.EXE"), "");
}

TEST_F(FileHelpers, FilWriChkFailsEveryAttempt) {
    tmp.put("ro.exe", "x");
    chmod(tmp.nativePath("ro.exe").c_str(), 0444);
    std::filesystem::create_directories(tmp.nativePath("locked"));
    tmp.put("locked/Velkor.exe", "image");
    chmod(tmp.nativePath("locked").c_str(), 0555);

    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(FilWriChk(2, tmp.win("ro.exe")));
    // Three attempts, each followed by its pause.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_FALSE(FilWriChk(0, tmp.win("locked\\Memo.exe")));
    EXPECT_FALSE(std::filesystem::exists(tmp.nativePath("locked/Memo.exe")));
    // A file that exists but lies in such a folder cannot be replaced either.
    EXPECT_FALSE(FilWriChk(0, tmp.win("locked\\Velkor.exe")));
    EXPECT_EQ(tmp.bytes("locked/Velkor.exe"), "image");
    EXPECT_FALSE(FilWriChk(0, tmp.win("missing\\Memo.exe")));
    EXPECT_FALSE(FilWriChk(0, tmp.win("bad|name.exe")));
}

TEST_F(FileHelpers, FilWriChkOnARunningProgram) {
    int pid = ostest::StartRunningImage(tmp.nativePath("Velkor.exe"));
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(FilWriChk(0, tmp.win("Velkor.exe")));
    kill(pid, SIGKILL);
    ASSERT_TRUE(os::WaitProgramEnd(pid, 10000));
    EXPECT_TRUE(FilWriChk(0, tmp.win("Velkor.exe")));
}

TEST_F(FileHelpers, DeleteFileQuietlyIgnoresEveryFailure) {
    tmp.put("Scrudel.ini", "x");
    KillQuietly(tmp.win("SCRUDEL.INI"));
    EXPECT_FALSE(std::filesystem::exists(tmp.nativePath("Scrudel.ini")));

    tmp.put("ro.ini", "x");
    chmod(tmp.nativePath("ro.ini").c_str(), 0444);
    DeleteFileQuietly(tmp.win("ro.ini"));
    EXPECT_TRUE(std::filesystem::exists(tmp.nativePath("ro.ini")));
    DeleteFileQuietly(tmp.win("missing.ini"));
    DeleteFileQuietly(tmp.win("nofolder\\missing.ini"));
    DeleteFileQuietly("");
    DeleteFileQuietly("Q:\\x<y>.ini");
    DeleteFileQuietly(tmp.win());   // a folder is not a file
    EXPECT_TRUE(std::filesystem::exists(tmp.native()));
}

TEST_F(FileHelpers, ScrambledTextRoundTrip) {
    const std::string memo = "明日の会議は１０時からです。\r\nABC ｶﾀｶﾅ";
    std::string path = tmp.win("Memo\\01／02 10：00｜秘密｜山田_鈴木.ini");
    std::filesystem::create_directories(tmp.nativePath("Memo"));
    std::vector<std::string> before = tmp.list();
    ASSERT_TRUE(WriteScrambledText(memo, path));

    std::string bytes = tmp.bytes("Memo/01／02 10：00｜秘密｜山田_鈴木.ini");
    EXPECT_EQ(static_cast<std::int32_t>(bytes.size()), MojiByteLen(memo));
    std::string plain = text::Cp932Encode(memo);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(plain[i]) ^ ScrambleValue);
    EXPECT_EQ(ReadScrambledText(path), memo);
    // No scratch or temporary file is left anywhere.
    EXPECT_EQ(tmp.list(), before);
    EXPECT_EQ(tmp.list("Memo"), std::vector<std::string>{"01／02 10：00｜秘密｜山田_鈴木.ini"});
}

// A shorter text written over a longer memo leaves exactly its own bytes (a write in place would
// leave the end of the earlier text).
TEST_F(FileHelpers, ScrambledTextReplacesTheWholeFile) {
    std::string path = tmp.win("memo.ini");
    ASSERT_TRUE(WriteScrambledText("とても長いメモの本文です", path));
    ASSERT_TRUE(WriteScrambledText("短い", path));
    EXPECT_EQ(ReadScrambledText(path), "短い");
    EXPECT_EQ(std::filesystem::file_size(tmp.nativePath("memo.ini")), 4u);
    ASSERT_TRUE(WriteScrambledText("", path));
    EXPECT_EQ(ReadScrambledText(path), "");
}

TEST_F(FileHelpers, ScrambledTextFailures) {
    EXPECT_FALSE(WriteScrambledText("x", tmp.win("missing\\memo.ini")));
    EXPECT_FALSE(std::filesystem::exists(tmp.nativePath("missing")));

    std::string path = tmp.win("memo.ini");
    ASSERT_TRUE(WriteScrambledText("前の本文", path));
    std::vector<std::string> before = tmp.list();
    {
        testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterBytes{3});
        EXPECT_FALSE(WriteScrambledText("新しい本文", path));
    }
    EXPECT_EQ(ReadScrambledText(path), "前の本文");
    EXPECT_EQ(tmp.list(), before);

    chmod(tmp.nativePath("memo.ini").c_str(), 0444);
    EXPECT_FALSE(WriteScrambledText("x", path));
    EXPECT_EQ(ReadScrambledText(path), "前の本文");

    EXPECT_EQ(ReadScrambledText(tmp.win("none.ini")), std::nullopt);
    EXPECT_EQ(ReadScrambledText(tmp.win()), std::nullopt);   // a folder
}

// A list box stand-in of the form runtime's shape.
struct FakeListBox {
    std::vector<std::string> items;
    void Clear() { items.clear(); }
    void AddItem(const std::string& item) { items.push_back(item); }
};

class SearchDirTest : public FileHelpers {
protected:
    void SetUp() override {
        for (const char* folder : {"root/sub", "root/Sub2/deep", "root/.svn", "root/x.txt.d", "elsewhere"})
            std::filesystem::create_directories(tmp.nativePath(folder));
        for (const char* file : {"root/b.txt", "root/A.TXT", "root/c.ini", "root/.hidden.txt", "root/sub/c.txt",
                                 "root/Sub2/deep/d.txt", "root/.svn/e.txt", "elsewhere/f.txt"})
            tmp.put(file, "");
        std::filesystem::create_directories(tmp.nativePath("root/dir.txt"));
        std::filesystem::create_directory_symlink(tmp.nativePath("elsewhere"), tmp.nativePath("root/link"));
        root = tmp.win("root");
    }
    std::string root;
};

TEST_F(SearchDirTest, RecursiveInNameOrder) {
    FakeListBox list;
    list.items = {"stale"};
    EXPECT_TRUE(SearchDir(root, "*.txt", -1, list, -1, -1));
    // A folder whose name matches is added too; ".svn" and the symbolic link are not entered.
    EXPECT_EQ(list.items, (std::vector<std::string>{root + "\\A.TXT", root + "\\b.txt", root + "\\dir.txt",
                                                    root + "\\sub\\c.txt", root + "\\Sub2\\deep\\d.txt"}));
}

TEST_F(SearchDirTest, OneFolderNamesOnlyWithoutClearing) {
    std::vector<std::string> list = {"kept"};
    EXPECT_TRUE(SearchDir(root, "*.TXT", 0, list, 0, 0));
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "A.TXT", "b.txt", "dir.txt"}));
}

TEST_F(SearchDirTest, MissingFolderAddsNothing) {
    // Also a folder on a drive this PC has no folder for.
    for (const std::string& folder : {tmp.win("nothing"), std::string("Q:\\Memo")}) {
        std::vector<std::string> list = {"old"};
        EXPECT_TRUE(SearchDir(folder, "*.*", -1, list, -1, -1)) << folder;
        EXPECT_TRUE(list.empty()) << folder;
    }
    std::vector<std::string> list;
    EXPECT_FALSE(SearchDir(tmp.win("bad|folder"), "*.*", 0, list, -1, -1));
}

TEST_F(SearchDirTest, EventsQuietSettingAndStopFlag) {
    int events = 0;
    std::vector<std::string> list;
    core::ScopedInterfaceServices pump({.pumpEvents = [&] {
        ++events;
        if (list.size() == 2) SetSearchDirStop(-1);   // a handler asks the search to end
    }});
    EXPECT_TRUE(SearchDir(root, "*.txt", -1, list, -1, -1));
    EXPECT_EQ(list, (std::vector<std::string>{root + "\\A.TXT", root + "\\b.txt"}));
    EXPECT_GT(events, 0);

    SetSearchDirStop(0);
    SetSearchDirQuiet(true);
    events = 0;
    EXPECT_TRUE(SearchDir(root, "*.txt", -1, list, -1, -1));
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(events, 0);
}

}  // namespace
