// The updater's checks before any update: the start delay, the program folder's place, Path.ini,
// the wait for the shared data and the images SETUP must hold, each refusal with its message and
// without the launcher.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/os/paths.h"
#include "tests/client/updater/updater_fixture.h"

namespace {

using namespace updater;
using updatertest::UpdaterTest;

TEST(UpdaterStart, DelayOfTheCommandLine) {
    struct Case {
        std::string_view line;
        int seconds;
    };
    for (const Case& c :
         {Case{"1", 1}, Case{"60", 60}, Case{"45", 45}, Case{"0", 0}, Case{"61", 0}, Case{"-5", 0}, Case{"abc", 0},
          Case{"", 0}, Case{"2.5", 2}, Case{"0.5", 0}, Case{"  3", 3}, Case{"99999999", 0}})
        EXPECT_EQ(StartDelaySeconds(c.line), c.seconds) << c.line;
}

TEST(UpdaterStart, PlaceOfTheProgramFolder) {
    struct Case {
        std::string_view folder;
        int result;
    };
    for (const Case& c :
         {Case{"C:\\Ombrel", 0}, Case{"Y:\\Ombrel", 1}, Case{"y:\\Ombrel", 2}, Case{"\\\\srv\\share\\Ombrel", 4},
          Case{"C:\\SETUP\\Ombrel", 3}, Case{"Y:\\SETUP", 3}, Case{"C:\\setup\\Ombrel", 0}})
        EXPECT_EQ(DRIVCHK(c.folder), c.result) << c.folder;
}

TEST_F(UpdaterTest, ServerFolderAndRootFromPathIni) {
    struct Case {
        std::string line;
        bool ok;
        std::string folder, root;
    };
    for (const Case& c :
         {Case{"\\\\srv\\share\\data\\Zaseki.tmp", true, "\\\\srv\\share\\data\\", "\\\\srv\\share\\"},
          Case{"C:\\Ombrel Data\\a b\\Zaseki .tmp", true, "C:\\Ombrel Data\\a b\\", "C:\\Ombrel Data\\"},
          Case{"Zaseki.tmp\\", true, "Zaseki.tmp\\", ""}, Case{"Zaseki.tmp", false, "", ""}, Case{"", false, "", ""}}) {
        client.put("Path.ini", c.line.empty() ? "" : c.line + "\r\n");
        const auto p = SAVAGET(client.win());
        ASSERT_EQ(p.has_value(), c.ok) << c.line;
        if (p) {
            EXPECT_EQ(p->ServerFolder, c.folder);
            EXPECT_EQ(p->ServerRoot, c.root);
        }
    }
}

TEST_F(UpdaterTest, BadPathIniIsRefused) {
    for (std::string content : {"Zaseki.tmp\r\n", ""}) {
        client.put("Path.ini", content);
        boxes.answer("の内容が異常です", core::vbOK);
        EXPECT_EQ(Run(), Outcome::Refused);
        EXPECT_EQ(boxes.shown().back().prompt,
                  client.win("Path.ini") + "の内容が異常です\r\n\r\nPath.ini の内容を確認して下さい");
        EXPECT_EQ(boxes.shown().back().title, "行き先 動作不可能 12.20");
        EXPECT_EQ(boxes.shown().back().style, core::vbOKOnly);
    }
    EXPECT_TRUE(starts.empty());
}

TEST_F(UpdaterTest, MissingLocalFilesAreRefused) {
    for (std::string_view file : {"個人情報.ini", "Path.ini"}) {
        std::filesystem::remove(client.nativePath(file));
        boxes.answer("が無いですよ！", core::vbOK);
        EXPECT_EQ(Run(), Outcome::Refused);
        EXPECT_EQ(boxes.shown().back().prompt, client.win(file) + "が無いですよ！\r\n\r\nSETUPを実行して下さい。");
    }
    EXPECT_TRUE(starts.empty());
}

TEST_F(UpdaterTest, ProgramFolderOnTheServerDriveIsRefused) {
    std::filesystem::create_directories(std::filesystem::path(os::ConfigFolderNative()));
    std::ofstream(os::ConfigFolderNative() + "/drives.ini") << "Y:=" << pc.root().native() << "\n";
    os::ReloadDriveMappings();
    client.put("Path.ini", "Y:\\DATA\\Zaseki.tmp\r\n");
    updater::Updater run("Y:\\CLIENT", "", "行き先",
                         {[](int) {}, [this](const std::string& l) { starts.push_back(l); }});
    boxes.answer("共通サーバで起動しちゃ駄目ですよ！", core::vbOK);
    EXPECT_EQ(run.Run(), Outcome::Refused);
    EXPECT_EQ(boxes.shown().back().prompt,
              "共通サーバで起動しちゃ駄目ですよ！\r\n\r\nY:\\SETUP\\SETUP.EXE\r\nを実行してインストールして下さい。\r\n"
              "ハードディスクは常に書き込める所にして下さい。\r\n\r\nY:\\SETUPのファイルを\r\n"
              "自分のパソコンのハードディスクの同一ディレクトリに\r\nコピーすれば動作します。");
    EXPECT_TRUE(starts.empty());
    std::filesystem::remove(os::ConfigFolderNative() + "/drives.ini");
    os::ReloadDriveMappings();
}

TEST_F(UpdaterTest, WaitsForTheSharedDataAsLongAsSet) {
    std::filesystem::remove(data.nativePath("Alldata.tmp"));
    struct Case {
        std::string kojin;
        int seconds;
    };
    for (const Case& c : {Case{"[NODEL ]1\r\n", 10}, Case{"[STIMER]0\r\n", 10}, Case{"[STIMER]-3\r\n", 10},
                          Case{"[STIMER]5\r\n[STIMER]2\r\n", 2}, Case{"[STIMER]4000\r\n", 4000}}) {
        client.put("個人情報.ini", text::Cp932Encode(c.kojin));
        pauses.clear();
        boxes.answer("必要なファイルが見つかりませんでした", core::vbOK);
        EXPECT_EQ(Run(), Outcome::Refused);
        EXPECT_EQ(pauses.size(), static_cast<std::size_t>(c.seconds * 10 + 1)) << c.kojin;
        EXPECT_EQ(boxes.shown().back().prompt,
                  "必要なファイルが見つかりませんでした(" + std::to_string(c.seconds) +
                      "秒検索)\r\n\r\n以下を確認して下さい\r\n1.ネットワークドライブが正常に動作していること\r\n"
                      "2.以下のパスのファイルが存在すること\r\n　" +
                      data.win("AllData.tmp"));
    }
    EXPECT_TRUE(starts.empty());
}

TEST_F(UpdaterTest, SharedDataThatAppearsEndsTheWait) {
    UpToDate();
    std::filesystem::remove(data.nativePath("Alldata.tmp"));
    updater::Updater run(client.win(), "3", "行き先",
                         {[&](int ms) {
                              pauses.push_back(ms);
                              if (pauses.size() == 6) data.put("Alldata.tmp", "x");
                          },
                          [this](const std::string& l) { starts.push_back(l); }});
    EXPECT_EQ(run.Run(), Outcome::LauncherStarted);
    EXPECT_EQ(pauses, (std::vector<int>{3000, 100, 100, 100, 100, 100}));  // the delay first
    EXPECT_EQ(starts, std::vector<std::string>{LauncherLine()});
}

TEST_F(UpdaterTest, MissingImagesInSetupAreRefused) {
    struct Case {
        std::string_view image, prompt;
    };
    const std::string root = pc.root().win() + "\\";
    const std::string board =
        root + "SETUP\\Velkor.EXEが存在しません。\r\n\r\nドライブが正常に動作しているか確認して下さい。";
    const std::string updaterImage = root + "SETUP\\行き先.EXEが存在しません。";
    const std::string launcher = root + "SETUP\\Tirrow.EXEが存在しません。";
    for (const Case& c : {Case{"Tirrow.EXE", launcher}, Case{"行き先.EXE", updaterImage}, Case{"Velkor.EXE", board}}) {
        std::filesystem::remove(setup.nativePath(c.image));
        boxes.answer("が存在しません。", core::vbOK);
        EXPECT_EQ(Run(), Outcome::Refused);
        EXPECT_EQ(boxes.shown().back().prompt, c.prompt);
    }
    EXPECT_TRUE(starts.empty());
}

}  // namespace
