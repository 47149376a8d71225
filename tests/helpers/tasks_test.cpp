#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <initializer_list>

#include "platform/core/services.h"
#include "platform/os/errors.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "shared/helpers/tasks.h"
#include "tests/os/fixture.h"
#include "tests/os/standins/standins.h"

namespace {

using namespace helpers;
using testsupport::TempDir;
using testsupport::WriteNativeFile;
using Args = std::vector<std::string>;

// A program folder "Client" with the recorder stand-in as Tallomer.exe, a document folder beside
// it, the desktop's associations of the test and the ArgRecorder as the desktop's opener.
class Tasks : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* f : {"Client", "docs"}) std::filesystem::create_directories(tmp.nativePath(f));
        standins::Install(OMBREL_STANDIN_RECORDER, tmp.nativePath("Client/Tallomer.exe"));
        WriteNativeFile(tmp.nativePath("docs/renraku.txt"), "notice\n");
        WriteNativeFile(tmp.nativePath("Client/readme.txt"), "text\n");
        previousAppPath = os::AppPath();
        os::SetAppPath(client);
        opener.useAsOpener();
    }
    void TearDown() override {
        os::SetAppPath(previousAppPath);
    }
    // How the stand-in program was started (after it ended).
    std::optional<standins::Record> started() {
        if (os::StartedProgramCount() == before || !os::WaitProgramEnd(os::LastStartedProgram(), 10000))
            return std::nullopt;
        return standins::ReadRecord(record);
    }
    // The opener's working folder and arguments.
    std::optional<ostest::ArgRecorder::Run> opened() {
        if (os::StartedProgramCount() == before) return std::nullopt;
        return opener.lastRun();
    }
    bool nothingStarted() const { return os::StartedProgramCount() == before; }

    TempDir tmp;
    std::string client = tmp.win("Client");
    std::string record = tmp.nativePath("standin.txt");
    testsupport::ScopedConfig config{tmp};
    standins::ScopedDesktop desktop{tmp.native()};
    ostest::ArgRecorder opener{tmp};
    standins::ScopedEnv recordEnv{"OMBREL_STANDIN_RECORD", record};
    std::string previousAppPath;
    int before = os::StartedProgramCount();
};

TEST_F(Tasks, ProgramWithArgumentsStartsDirectly) {
    for (std::string_view marker : {"\\Tallomer.exe", "\\TALLOMER.EXE"}) {
        before = os::StartedProgramCount();
        EXPECT_EQ(TskKidou(0, client + std::string(marker) + " /WAKE=1 /PATH=C:\\a b\\SERVER0002.ini"), 0);
        auto r = started();
        ASSERT_TRUE(r) << marker;
        EXPECT_EQ(r->cmdline, "/WAKE=1 /PATH=C:\\a b\\SERVER0002.ini");
        EXPECT_EQ(r->args, (Args{"/WAKE=1", "/PATH=C:\\a", "b\\SERVER0002.ini"}));
        EXPECT_EQ(r->show, "1");
        EXPECT_EQ(r->cwd, std::filesystem::current_path().string());
    }
}

// A missing program with arguments: result 2 and nothing started, not even the opener.
TEST_F(Tasks, MissingProgramWithArgumentsStartsNothing) {
    for (std::string line : {client + "\\Gantrel.exe /WAKE=1", client + "\\gantrel.exe /WAKE=1",
                             tmp.win("NoFolder\\Tallomer.exe /WAKE=1"), client + "\\.Tallomer.exe /WAKE=1"}) {
        EXPECT_EQ(TskKidou(0, line), 2) << line;
        EXPECT_TRUE(nothingStarted()) << line;
    }
}

// The last ".EXE " splits the line here: the program is the whole text up to it.
TEST_F(Tasks, LastMarkerSplitsTheLine) {
    EXPECT_EQ(TskKidou(0, client + "\\Tallomer.exe /PATH=x.EXE /WAKE=1"), 2);
    EXPECT_TRUE(nothingStarted());
}

// A program path without arguments is one of our programs: started directly from its own folder,
// never handed to the desktop's opener.
TEST_F(Tasks, ProgramWithoutArgumentsStartsFromItsFolder) {
    EXPECT_EQ(TskKidou(0, client + "\\tallomer.EXE"), 0);
    auto r = started();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cwd, tmp.nativePath("Client"));
    EXPECT_EQ(r->cmdline, "");
    EXPECT_TRUE(r->args.empty());
    before = os::StartedProgramCount();
    EXPECT_EQ(TskKidou(0, client + "\\Warvel.exe"), 2);
    EXPECT_TRUE(nothingStarted());
}

TEST_F(Tasks, ProgramThatCannotStartIsAnErrorForTheCaller) {
    WriteNativeFile(tmp.nativePath("Client/Lendrick.exe"), "not a program");
    EXPECT_THROW(static_cast<void>(TskKidou(0, client + "\\Lendrick.exe /WAKE=1")), os::IoError);
    EXPECT_THROW(static_cast<void>(TskDouki(client + "\\Lendrick.exe /WAKE=1")), os::IoError);
}

// "..\" is resolved against the program folder, and a name without a backslash lies in it; the
// working folder is the document's folder.
TEST_F(Tasks, DocumentsRelativeToTheProgramFolder) {
    desktop.associateText();
    struct Case {
        std::string text, folder, file;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"..\\docs\\renraku.txt", "docs", "docs/renraku.txt"},
             {"readme.txt", "Client", "Client/readme.txt"},
         }) {
        before = os::StartedProgramCount();
        EXPECT_EQ(TskKidou(0, c.text), 0) << c.text;
        auto run = opened();
        ASSERT_TRUE(run) << c.text;
        EXPECT_EQ(run->folder, tmp.nativePath(c.folder));
        EXPECT_EQ(run->args, Args{tmp.nativePath(c.file)});
    }
}

// Only a document that opens gives 0: a missing one (its folder missing too) and one of a type
// without an application give 2.
TEST_F(Tasks, DocumentsThatCannotOpenGiveTwo) {
    EXPECT_EQ(TskKidou(0, tmp.win("docs\\renraku.txt")), 2);   // no application for text yet
    desktop.associateText();
    for (std::string path : {tmp.win("docs\\missing.txt"), tmp.win("nofolder\\renraku.txt"), std::string("..\\x\\y.txt"),
                             std::string()})
        EXPECT_EQ(TskKidou(0, path), 2) << path;
    EXPECT_TRUE(nothingStarted());
    EXPECT_EQ(TskKidou(0, tmp.win("docs")), 0);   // a folder opens in the file browser
}

TEST_F(Tasks, WebAddressGoesToTheOpener) {
    EXPECT_EQ(TskKidou(0, "https://intra.example/notice.html"), 0);
    auto run = opened();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->args, Args{"https://intra.example/notice.html"});
}

TEST_F(Tasks, FilChk2LooksOnlyAtTheProgramPart) {
    WriteNativeFile(tmp.nativePath("Client/.Hidden.exe"), "x");
    struct Case {
        std::string line;
        bool exists;
    };
    for (const Case& c : std::initializer_list<Case>{
             {client + "\\Tallomer.EXE /WAKE=1", true},
             {client + "\\tallomer.exe /WAKE=1 /PATH=C:\\x\\Gantrel.EXE y", true},   // the first marker counts
             {client + "\\Tallomer.exe", true},
             {client + "\\Gantrel.EXE /WAKE=1", false},
             {client + "\\Tallomer.exe/WAKE=1", false},   // no blank: the whole line is the file
             {client + "\\.Hidden.exe /x", false},
             {client, false},
             {"", false},
         })
        EXPECT_EQ(FilChk2(c.line), c.exists) << c.line;
}

TEST_F(Tasks, TskDoukiMissingProgramReturnsAtOnce) {
    EXPECT_FALSE(TskDouki(client + "\\Warvel.exe /WAKE=1 /NO=4"));
    EXPECT_TRUE(nothingStarted());
}

// The wait ends when the program has ended; meanwhile the caller's events are handled, with
// pauses between the polls.
TEST_F(Tasks, TskDoukiWaitsWithEventsHandled) {
    standins::Install(OMBREL_STANDIN_RECORDER, tmp.nativePath("Client/Warvel.exe"));
    standins::ScopedEnv sleep("OMBREL_TEST_SLEEP_MS", "300");
    int handled = 0;
    core::ScopedInterfaceServices pump({.pumpEvents = [&] { ++handled; }});
    EXPECT_TRUE(TskDouki(client + "\\Warvel.exe /WAKE=1 /NO=4"));
    auto r = standins::ReadRecord(record);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ended);
    EXPECT_EQ(r->cmdline, "/WAKE=1 /NO=4");
    EXPECT_EQ(r->args, (Args{"/WAKE=1", "/NO=4"}));
    EXPECT_GT(handled, 0);
    EXPECT_LT(handled, 1000);   // not a busy loop
}

}  // namespace
