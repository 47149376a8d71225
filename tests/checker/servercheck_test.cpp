// The checks of a server folder: the clean run, the size and attribute findings, the write test on
// the most-written files, and that a check creates nothing in the live folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "checker/ServerCheck.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "tests/checker/checker_fixture.h"

namespace {

using namespace checker;
using checkertest::CheckerTest;

// The report text and every message box the check raised, in the order raised, so tests can check
// both without a window.
struct CheckRun {
    std::string report;
    std::vector<core::MessageBoxRequest> boxes;
};
// The built-in table of expected sizes is passed in. With keepTable true the table file stays in
// the folder after the run.
CheckRun RunOn(const std::string& folder, bool keepTable = false) {
    CheckRun r;
    r.report = RunCheck(folder, ExpectedSizesText(), keepTable,
                        [&](const core::MessageBoxRequest& m) { r.boxes.push_back(m); });
    return r;
}
std::vector<std::string> Titles(const CheckRun& r) {
    std::vector<std::string> t;
    for (const auto& b : r.boxes) t.push_back(b.title);
    return t;
}

// The table is "name,size" lines, each ending in CRLF, 13 in all. The first line,
// "Alldata.tmp,11041\r\n", is 19 characters and the last is 18.
TEST(ServerCheck, TableOfExpectedSizes) {
    const std::string text = ExpectedSizesText();
    EXPECT_EQ(text.substr(0, 19), "Alldata.tmp,11041\r\n");
    EXPECT_NE(text.find("NENDATA.TMP,412160\r\nTimgu.tmp,1139352\r\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 18), "Zaseki.tmp,42000\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 13);
}

// The expected size is the byte count, or -1 when the file is missing. The expected attribute code
// is 0 for a writable file, 2 for one whose write permission was removed, and -1 for a missing
// file. The upper-case name still finds normal.tmp, and a name starting with a dot still reads as
// 0.
TEST_F(CheckerTest, SizeAndAttributeClassesOfFiles) {
    data.put("normal.tmp", "12345");
    data.put("locked.tmp", "12");
    ReadOnly("locked.tmp");
    data.put(".hidden.tmp", "1");
    struct Case {
        std::string_view name;
        std::int32_t size;
        std::int16_t zoku;
    };
    for (const Case& c : {Case{"normal.tmp", 5, 0}, Case{"NORMAL.TMP", 5, 0}, Case{"locked.tmp", 2, 2},
                          Case{"missing.tmp", -1, -1}, Case{".hidden.tmp", 1, 0}}) {
        EXPECT_EQ(FileSizeGet(data.win(c.name)), c.size) << c.name;
        EXPECT_EQ(FileZokuGet(data.win(c.name)), c.zoku) << c.name;
    }
}

// The healthy folder raises no box. The snapshot taken before and after is byte-identical even
// though the write test ran.
TEST_F(CheckerTest, HealthyFolderGivesTheCleanReportAndKeepsItsBytes) {
    MakeFolder();
    const auto before = data.snapshot();
    const CheckRun run = RunOn(folder());
    EXPECT_EQ(run.report, CleanReport);
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_TRUE(testsupport::SameBytes(before, data.snapshot()));  // records written back unchanged, no table left
}

// Without the resize Nendata.tmp stays at 386400 bytes against 412160 in the table. The size line
// is reported, yet the size check still passes and the report ends with the all-OK lines.
TEST_F(CheckerTest, FreshStoreShowsTheNendataSizeLineOnly) {
    MakeFolder(false);
    const CheckRun run = RunOn(folder());
    EXPECT_EQ(
        run.report,
        "フォルダの書き込み権はＯＫ。\r\n\r\nファイルサイズに異常がありましたが、たぶん問題無いと思います\r\n"
        "ファイル名：NENDATA.TMP　現サイズ：386400　正規サイズ：412160\r\n\r\nファイルの有無・サイズはＯＫ。\r\n"
        "ファイルの属性はＯＫ。\r\n書き込み試験はＯＫ。\r\n\r\n全部ＯＫでした\r\n\r\n問題無く動作するはずです\r\n");
}

// TUKI.TMP is cut by 2775 bytes: 832500 − 2775 = 829725. Kanri.tmp is removed and is listed as
// "ファイルが無い！". Neither finding fails the check, and no box is raised.
TEST_F(CheckerTest, SizeFindingsDoNotFailTheCheck) {
    MakeFolder();
    std::filesystem::resize_file(data.nativePath(records::TukiFile), 832500 - 2775);
    Remove(records::KanriFile);
    const CheckRun run = RunOn(folder());
    EXPECT_NE(
        run.report.find(
            "\r\nファイルサイズに異常がありましたが、たぶん問題無いと思います\r\n"
            "ファイル名：Kanri.tmp　現サイズ：ファイルが無い！　正規サイズ：10200\r\n"
            "ファイル名：TUKI.TMP　現サイズ：829725　正規サイズ：832500\r\n\r\nファイルの有無・サイズはＯＫ。\r\n"),
        std::string::npos)
        << run.report;
    EXPECT_NE(run.report.find("全部ＯＫでした"), std::string::npos);  // a missing Kanri.tmp is no attribute finding
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_FALSE(data.exists(records::KanriFile));  // the write test does not touch it
}

// Once the attribute check fails, no write-test line is added. A single box titled 異常有り is raised,
// and the table file is still removed.
TEST_F(CheckerTest, ReadOnlyFileFailsTheAttributesAndSkipsTheWriteTest) {
    MakeFolder();
    ReadOnly(records::ZasekiFile);
    const CheckRun run = RunOn(folder());
    EXPECT_NE(run.report.find("ファイルの属性に異常がありました\r\nファイル名：Zaseki."
                              "tmp　属性が異常です。読み取り専用になってませんか？\r\n"),
              std::string::npos);
    EXPECT_EQ(run.report.find("書き込み試験"), std::string::npos);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].prompt,
              "ファイルの属性が異常です\r\nアクセス権の確認と、ファイルの読み取り専用を外して下さい");
    EXPECT_EQ(run.boxes[0].title, "異常有り");
    EXPECT_FALSE(data.exists(TableFile));
}

// The write test must not bring back a rota file that is missing.
TEST_F(CheckerTest, MissingRotaFileIsNotCreatedByTheWriteTest) {
    MakeFolder();
    Remove("Touban5.tmp");
    const CheckRun run = RunOn(folder());
    EXPECT_NE(run.report.find("全部ＯＫでした"), std::string::npos);
    EXPECT_FALSE(data.exists("Touban5.tmp"));
}

// Each cut file is reported with its current size and its table size, for example Touban.tmp at
// 676 against 1152. The check still passes. The snapshot matches afterwards, so the write test
// neither lengthened nor changed any of them.
TEST_F(CheckerTest, WriteTestLeavesShortFilesAsItFoundThem) {
    MakeFolder();
    // Record 300 partly present, record 300 wholly beyond the end, record 2 partly present, and a
    // settings file one byte short of its record.
    struct Case {
        std::string_view file;
        std::uintmax_t size;
        std::string_view line;
    };
    const Case cases[] = {
        {records::ZasekiFile, 41999, "ファイル名：Zaseki.tmp　現サイズ：41999　正規サイズ：42000\r\n"},
        {records::TukiFile, 832500 - 2775, "ファイル名：TUKI.TMP　現サイズ：829725　正規サイズ：832500\r\n"},
        {"Touban.tmp", 576 + 100, "ファイル名：Touban.tmp　現サイズ：676　正規サイズ：1152\r\n"},
        {records::AlldataFile, 11040, "ファイル名：Alldata.tmp　現サイズ：11040　正規サイズ：11041\r\n"},
    };
    for (const Case& c : cases) std::filesystem::resize_file(data.nativePath(c.file), c.size);
    const auto before = data.snapshot();
    const CheckRun run = RunOn(folder());
    for (const Case& c : cases) EXPECT_NE(run.report.find(c.line), std::string::npos) << c.file;
    EXPECT_NE(run.report.find("全部ＯＫでした"), std::string::npos) << run.report;
    EXPECT_TRUE(testsupport::SameBytes(before, data.snapshot()));
}

// Touban3.tmp has no table line, so the size and attribute checks pass. Only the write test names
// it, after the attribute OK line. The report then has no all-OK summary, and one box asks to free
// resources.
TEST_F(CheckerTest, FileTheWriteTestCannotWriteIsNamed) {
    MakeFolder();
    ReadOnly("Touban3.tmp");  // not in the table: only the write test finds it
    const CheckRun run = RunOn(folder());
    EXPECT_NE(run.report.find("ファイルの属性はＯＫ。\r\n\r\n書き込めないファイルがありました\r\nTouban3.tmp\r\n"
                              "読み取り専用でないか確認して下さい\r\n"),
              std::string::npos)
        << run.report;
    EXPECT_NE(run.report.find("開いてるファイル）\r\n"), std::string::npos);
    EXPECT_EQ(run.report.find("全部ＯＫ"), std::string::npos);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].prompt, "実際に書き込めないファイルがありました\r\n資源の開放を実施して下さい\r\n");
}

// Without write permission on the folder, writing the table fails first with a box titled エラー. The
// folder-right box titled 異常有り follows. The report stays empty and the folder is unchanged.
TEST_F(CheckerTest, FolderWithoutWriteRightLeavesTheReportEmpty) {
    MakeFolder();
    const auto before = data.snapshot();
    std::filesystem::permissions(data.native(),
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    const CheckRun run = RunOn(folder());
    // Owner write permission is given back before the assertions, so the folder can still be
    // changed after the test.
    std::filesystem::permissions(data.native(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(run.report, "");
    EXPECT_EQ(Titles(run), (std::vector<std::string>{"エラー", "異常有り"}));
    EXPECT_EQ(run.boxes[0].prompt, "INIファイル書き込みエラー！");
    EXPECT_EQ(run.boxes[1].prompt, "このフォルダへの書き込み権がありません\r\n書き込み権を確認して下さい");
    EXPECT_TRUE(testsupport::SameBytes(before, data.snapshot()));
}

// The table is written and then removed before it is read. SizeChk and ZokuChk each fail with two
// messages, and each starts with its own read error.
TEST_F(CheckerTest, UnreadableTableFailsSizesAndAttributes) {
    MakeFolder();
    // The table file is gone when the checks read it back.
    EXPECT_TRUE(IniWriteChk(folder(), ExpectedSizesText()).passed);
    Remove(TableFile);
    const CheckResult sizes = SizeChk(folder());
    EXPECT_FALSE(sizes.passed);
    ASSERT_EQ(sizes.messages.size(), 2u);
    EXPECT_EQ(sizes.messages[0].prompt, "サイズ確認エラー！");
    EXPECT_EQ(sizes.messages[1].prompt, "ファイルのサイズが異常です\r\n壊れているかもしれません");
    const CheckResult zoku = ZokuChk(folder());
    EXPECT_FALSE(zoku.passed);
    ASSERT_EQ(zoku.messages.size(), 2u);
    EXPECT_EQ(zoku.messages[0].prompt, "属性確認エラー！");
}

// With keepTable true the table is left on disk, encoded in CP932. WriteTableFromFiles writes one
// line per listed name, in the order given, with -1 for a file that does not exist.
TEST_F(CheckerTest, MaintenanceKeepsTheTableAndWritesItFromTheFiles) {
    MakeFolder();
    RunOn(folder(), true);
    EXPECT_EQ(data.bytes(TableFile), text::Cp932Encode(ExpectedSizesText()));

    data.put("会議室名称.ini", "abc");
    ASSERT_TRUE(WriteTableFromFiles(folder(), {"Alldata.tmp", "会議室名称.ini", "gone.tmp"}));
    EXPECT_EQ(data.bytes(TableFile), text::Cp932Encode("Alldata.tmp,11041\r\n会議室名称.ini,3\r\ngone.tmp,-1\r\n"));
}

// Reading the version of a folder without the settings file gives 0.0.0 and does not create the
// file. After initialise-all the version reads as 12.20.0.
TEST_F(CheckerTest, DataVersionIsReadWithoutCreatingTheFile) {
    EXPECT_EQ(ReadDataVersion(folder()), (DataVersion{0, 0, 0}));
    EXPECT_FALSE(data.exists(records::AlldataFile));
    MakeFolder();
    EXPECT_EQ(ReadDataVersion(folder()), (DataVersion{12, 20, 0}));
}

}  // namespace
