// The board's start: its refusals in their order, each as the one message the window shows, and
// nothing written on the way to any of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "board/startup/StartChecks.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using board::StartRefusal;

constexpr const char* CommandTitle = "Velkor 動作不可能 12.20";

// Runs the start; the registration dialog is cancelled, its messages kept in `shown`.
board::StartResult Start(board::BoardSession& s, std::vector<std::string>* shown = nullptr) {
    board::StartInputs in;
    in.computerName = ComputerName;
    in.boardBox = {1000, 2000, 9000, 12000};
    in.registration = [shown](const core::MessageBoxRequest& message) {
        if (shown) shown->push_back(message.prompt);
    };
    return board::StartBoard(s, in);
}

class StartUpTest : public BoardTest {
public:
    board::StartResult start(board::BoardSession& s) { return Start(s, &registrationMessages); }
    std::vector<std::string> registrationMessages;
};

TEST_F(StartUpTest, RefusalsComeInTheirOrderAndWriteNothing) {
    // Each case breaks its own check and every later one, so only the order can pick the message:
    // it removes the files of this list from `firstMissing` on.
    const std::vector<std::string> clientFiles = {"set1.ini", "個人情報.ini", "Path.ini", "個人名称.ini"};
    struct Case {
        const char* name;
        std::string commandLine;
        std::size_t firstMissing;   // clientFiles.size(): only the server's Alldata.tmp
        StartRefusal refusal;
        std::string prompt;
        int icon;
        std::string title;
    };
    const std::vector<Case> cases = {
        {"lower-case main", "main", 0, StartRefusal::CommandLine, "行き先.EXEを起動して下さい。", 0, CommandTitle},
        {"blank before MAIN", " MAIN", 0, StartRefusal::CommandLine, "行き先.EXEを起動して下さい。", 0, CommandTitle},
        {"set1.ini", "MAIN /Path=x", 0, StartRefusal::Set1Missing, "set1.iniがありません。", core::vbCritical, "環境エラー"},
        {"個人情報.ini", "MAIN", 1, StartRefusal::KojinMissing, "個人情報.iniがありません。", core::vbCritical, "環境エラー"},
        {"Path.ini", "MAIN", 2, StartRefusal::PathMissing, "Path.iniがありません。", core::vbCritical, "環境エラー"},
        {"identity", "MAIN", 3, StartRefusal::NotRegistered, "個人名称を登録していないため終了します", core::vbCritical,
         "個人名称登録未実施"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFolders t;
        for (std::size_t i = c.firstMissing; i < clientFiles.size(); ++i) t.removeClient(clientFiles[i]);
        std::filesystem::remove(t.serverNative("Alldata.tmp"));
        const auto before = t.snapshot();
        board::BoardSession s = t.session(c.commandLine);
        board::StartResult r = Start(s);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(r.message.prompt, c.prompt);
        EXPECT_EQ(r.message.icon(), c.icon);
        EXPECT_EQ(r.message.buttons(), core::vbOKOnly);
        EXPECT_EQ(r.message.title, c.title);
        EXPECT_EQ(t.snapshot(), before);
    }
}

TEST_F(StartUpTest, ServerCopyIsRefusedBeforeTheMissingSettingsRecord) {
    moveClientTo("office/SETUP/Ombrel");
    std::filesystem::remove(serverNative("Alldata.tmp"));
    const auto before = snapshot();
    board::BoardSession s = session();
    board::StartResult r = start(s);
    EXPECT_EQ(r.refusal, StartRefusal::ServerCopy);
    const std::string root = serverRoot();
    EXPECT_EQ(r.message.prompt, "共通サーバで起動しちゃ駄目ですよ！\r\n\r\n" + root + "SETUP\\SETUP.EXE\r\n" +
                                    "を実行してインストールして下さい。\r\nハードディスクは常に書き込める所にして下さい。\r\n\r\n" +
                                    root + "SETUPのファイルを\r\n自分のパソコンのハードディスクの同一ディレクトリに\r\n" +
                                    "コピーすれば動作します。");
    EXPECT_EQ(r.message.icon(), 0);
    EXPECT_EQ(r.message.title, CommandTitle);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(StartUpTest, MissingSettingsRecordNamesTheServerFolder) {
    std::filesystem::remove(serverNative("Alldata.tmp"));
    const auto before = snapshot();
    board::BoardSession s = session();
    board::StartResult r = start(s);
    EXPECT_EQ(r.refusal, StartRefusal::AlldataMissing);
    const std::string file = serverFolder() + "AllData.tmp";
    EXPECT_EQ(r.message.prompt, file + "が存在しません\r\n\r\n以下を確認して下さい\r\n1.以下のパスにファイルがあるか確認して下さい\r\n　" + file);
    EXPECT_EQ(r.message.icon(), 0);
    EXPECT_EQ(r.message.title, CommandTitle);
    EXPECT_EQ(snapshot(), before);
}

// Only a settings record that is not there is missing: a look at Alldata.tmp that fails, or a
// folder of its name, refuses the start with the board's read error and writes nothing.
TEST_F(StartUpTest, SettingsRecordThatCannotBeLookedAtIsAFailedRead) {
    struct Case {
        const char* name;
        bool folder;   // a folder has the record's name; otherwise the look at it fails
    };
    for (const Case& c : {Case{"a folder of its name", true}, Case{"a failed look", false}}) {
        SCOPED_TRACE(c.name);
        BoardFolders t;
        if (c.folder) {
            std::filesystem::remove(t.serverNative("Alldata.tmp"));
            std::filesystem::create_directory(t.serverNative("Alldata.tmp"));
        }
        const auto before = t.snapshot();
        board::BoardSession s = t.session();
        board::StartResult r;
        if (c.folder) {
            r = Start(s);
        } else {
            // The checks before it look at the ClientFolder: the look fails from the server
            // folders' check on.
            ASSERT_FALSE(board::CheckCommandLineAndFiles(s).refused());
            s.ReadPersonalSettings({});
            testsupport::IoFault share(testsupport::Io::Check, testsupport::AfterCalls{0}, EIO);
            r = board::CheckServerFolders(s);
        }
        EXPECT_EQ(r.refusal, StartRefusal::AlldataUnread);
        EXPECT_EQ(r.message.prompt, "データの読み込みに失敗しました。");
        EXPECT_EQ(r.message.title, "読み込みエラー");
        EXPECT_EQ(r.message.icon(), core::vbCritical);
        EXPECT_EQ(r.message.buttons(), core::vbOKOnly);
        EXPECT_EQ(t.snapshot(), before);
    }
}

// A settings record or seat file that is there but broken refuses the start with the read error
// and the file's full path; no registration is offered and nothing is written.
TEST_F(StartUpTest, BrokenServerDataIsAFailedReadNamingTheFile) {
    struct Case {
        const char* name;
        std::function<void(BoardFolders&)> breakIt;
        std::string file;
    };
    const std::string record = CurrentRecord().encode();
    const std::string seat = records::ZasekiRecord{}.encode();
    const std::vector<Case> cases = {
        {"seat file missing", [](BoardFolders& t) { std::filesystem::remove(t.serverNative("Zaseki.tmp")); }, "Zaseki.tmp"},
        {"seat file empty", [](BoardFolders& t) { testsupport::WriteNativeFile(t.serverNative("Zaseki.tmp"), ""); },
         "Zaseki.tmp"},
        {"seat file with a part record",
         [&](BoardFolders& t) { testsupport::WriteNativeFile(t.serverNative("Zaseki.tmp"), seat + seat.substr(0, 70)); },
         "Zaseki.tmp"},
        {"a folder of the seat file's name",
         [](BoardFolders& t) {
             std::filesystem::remove(t.serverNative("Zaseki.tmp"));
             std::filesystem::create_directory(t.serverNative("Zaseki.tmp"));
         },
         "Zaseki.tmp"},
        {"settings record empty", [](BoardFolders& t) { testsupport::WriteNativeFile(t.serverNative("Alldata.tmp"), ""); },
         "Alldata.tmp"},
        {"settings record short",
         [&](BoardFolders& t) { testsupport::WriteNativeFile(t.serverNative("Alldata.tmp"), record.substr(0, 1000)); },
         "Alldata.tmp"},
        {"settings record unreadable",
         [](BoardFolders& t) {
             std::filesystem::remove(t.serverNative("Alldata.tmp"));
             std::filesystem::create_symlink("/proc/self/mem", t.serverNative("Alldata.tmp"));
         },
         "Alldata.tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFolders t;
        c.breakIt(t);
        const auto before = t.snapshot();
        board::BoardSession s = t.session();
        std::vector<std::string> shown;
        const board::StartResult r = Start(s, &shown);
        EXPECT_EQ(r.refusal, StartRefusal::DataBroken);
        EXPECT_EQ(r.message.prompt, "データの読み込みに失敗しました。\r\n" + t.serverFolder() + c.file);
        EXPECT_EQ(r.message.title, "読み込みエラー");
        EXPECT_EQ(r.message.icon(), core::vbCritical);
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(t.snapshot(), before);
    }
}

// The identity is checked before the server copy is refused: a ClientFolder under SETUP without
// 個人名称.ini asks for the registration and, cancelled, ends as not registered.
TEST_F(StartUpTest, IdentityIsCheckedBeforeTheServerCopyIsRefused) {
    moveClientTo("office/SETUP/Ombrel");
    removeClient("個人名称.ini");
    const auto before = snapshot();
    board::BoardSession s = session();
    board::StartResult r = start(s);
    EXPECT_EQ(r.refusal, StartRefusal::NotRegistered);
    EXPECT_EQ(r.message.prompt, "個人名称を登録していないため終了します");
    EXPECT_EQ(registrationMessages, std::vector<std::string>{board::RegistrationRequest().prompt});
    EXPECT_EQ(snapshot(), before);
}

TEST_F(StartUpTest, EmptyPathFileLooksInTheClientFolder) {
    writeClient("Path.ini", {});
    board::BoardSession s = session();
    board::StartResult r = start(s);
    EXPECT_EQ(r.refusal, StartRefusal::AlldataMissing);
    EXPECT_TRUE(r.message.prompt.starts_with("AllData.tmpが存在しません\r\n"));

    // A settings record in the ClientFolder itself is then found.
    testsupport::WriteNativeFile(clientNative("Alldata.tmp"), CurrentRecord().encode());
    testsupport::WriteNativeFile(clientNative("Zaseki.tmp"), records::ZasekiRecord{}.encode());
    board::BoardSession again = session();
    EXPECT_FALSE(start(again).refused());
}

TEST_F(StartUpTest, PassingStartBuildsTheStatusTableAndCopiesTheRosterFiles) {
    testsupport::WriteNativeFile(serverNative("Kinmu.tmp"), "duty patterns");
    testsupport::WriteNativeFile(serverNative("Calen.tmp"), "calendar");
    board::BoardSession s = session("MAIN");
    board::StartResult r = start(s);
    ASSERT_FALSE(r.refused()) << r.message.prompt;
    EXPECT_TRUE(registrationMessages.empty());
    EXPECT_EQ(s.identity.OwnSeat, 5);
    EXPECT_EQ(s.identity.OwnName, "山田");
    EXPECT_EQ(s.ServerFolder, serverFolder());
    EXPECT_EQ(s.status.StatusLabel[2], "休暇");
    EXPECT_EQ(s.ListViewMode, -1);
    EXPECT_EQ(testsupport::ReadNativeFile(clientNative("Kinmu.tmp")), "duty patterns");
    EXPECT_EQ(testsupport::ReadNativeFile(clientNative("Calen.tmp")), "calendar");
}

TEST(RefuseServerCopy, FolderRules) {
    struct Case {
        const char* folder;
        bool refused;
    };
    for (const Case& c : {Case{"C:\\Ombrel", false}, Case{"C:\\SETUP\\Ombrel", true}, Case{"C:\\setup\\Ombrel", false},
                          Case{"Y:\\Ombrel", true}, Case{"y:\\Ombrel", true}, Case{"\\\\fs01\\share\\Ombrel", true},
                          Case{"Z:\\home\\u\\Ombrel", false}})
        EXPECT_EQ(board::RefuseServerCopy(c.folder), c.refused) << c.folder;
}

TEST(SecondaryBoardPath, OwnPathFileMakesAPrimaryBoard) {
    EXPECT_EQ(board::PathSwitchValue("MAIN /Path=C:\\Ombrel\\SERVER0002.ini"), "C:\\Ombrel\\SERVER0002.ini");
    EXPECT_EQ(board::SecondaryBoardPathOf("c:\\ombrel\\PATH.INI", "C:\\Ombrel"), "");
    EXPECT_EQ(board::SecondaryBoardPathOf("C:\\Ombrel\\SERVER0002.ini", "C:\\Ombrel"), "C:\\Ombrel\\SERVER0002.ini");
    EXPECT_EQ(board::SecondaryBoardPathOf("", "C:\\Ombrel"), "");
}

}  // namespace
}  // namespace boardtest
