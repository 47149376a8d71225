#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <initializer_list>

#include "platform/os/errors.h"
#include "platform/os/programs.h"
#include "platform/os/shell.h"
#include "tests/os/fixture.h"
#include "tests/os/standins/standins.h"

namespace {

using testsupport::TempDir;
using Args = std::vector<std::string>;

TEST(SplitWindowsArguments, QuotesAndBackslashes) {
    struct Case {
        std::string_view text;
        Args args;
    };
    for (const Case& c : std::initializer_list<Case>{
             {R"("abc" d e)", {"abc", "d", "e"}},
             {R"(a\\b d"e f"g h)", {R"(a\\b)", "de fg", "h"}},
             {R"(a\\\"b c d)", {R"(a\"b)", "c", "d"}},
             {R"(a\\\\"b c" d e)", {R"(a\\b c)", "d", "e"}},
             {R"(a"b"" c d)", {R"(ab" c d)"}},
             {R"("C:\Program Files\x\" y)", {R"(C:\Program Files\x" y)"}},
             {R"("C:\Program Files\x\\" y)", {R"(C:\Program Files\x\)", "y"}},
             {R"(/WAKE=1 /PATH=C:\a b\p.ini)", {"/WAKE=1", R"(/PATH=C:\a)", R"(b\p.ini)"}},
             {"  /IDX=12\t/IDXNAME=受付  ", {"/IDX=12", "/IDXNAME=受付"}},
             {R"(a "" b)", {"a", "", "b"}},
             {R"("unclosed quote)", {"unclosed quote"}},
             {"", {}},
             {"   ", {}},
         })
        EXPECT_EQ(os::SplitWindowsArguments(c.text), c.args) << c.text;
}

class StartProgramFile : public ::testing::Test {
protected:
    void SetUp() override {
        standins::Install(OMBREL_STANDIN_RECORDER, tmp.nativePath("Tallomer.exe"));
        std::filesystem::create_directories(tmp.nativePath("work dir"));
    }
    std::optional<standins::Record> run(int pid) {
        if (pid <= 0 || !os::WaitProgramEnd(pid, 10000)) return std::nullopt;
        return standins::ReadRecord(record);
    }

    TempDir tmp;
    std::string record = tmp.nativePath("record.txt");
    standins::ScopedEnv recordEnv{"OMBREL_STANDIN_RECORD", record};
};

// The program gets the exact text, its arguments split by the Windows rules, the show state and the
// working folder; the start variables do not reach the programs it starts in turn.
TEST_F(StartProgramFile, PassesExactTextArgumentsShowStateAndFolder) {
    const std::string text = R"(/WAKE=1 /PATH=C:\a b\p.ini "x y" $(touch z); `id`)";
    int pid = os::StartProgramFile(tmp.win("TALLOMER.EXE"), text, os::ShowState::MinimizedNoFocus,
                                   tmp.win("work dir"));
    auto r = run(pid);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cwd, tmp.nativePath("work dir"));
    EXPECT_EQ(r->cmdline, text);
    EXPECT_EQ(r->show, "6");
    EXPECT_EQ(r->inherited, "no");
    EXPECT_EQ(r->args, (Args{"/WAKE=1", R"(/PATH=C:\a)", R"(b\p.ini)", "x y", "$(touch", "z);", "`id`"}));
    EXPECT_FALSE(std::filesystem::exists(tmp.nativePath("work dir/z")));
}

TEST_F(StartProgramFile, WithoutArgumentsFromTheCurrentFolder) {
    auto r = run(os::StartProgramFile(tmp.win("Tallomer.exe"), "", os::ShowState::NormalFocus));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cwd, std::filesystem::current_path().string());
    EXPECT_EQ(r->cmdline, "");
    EXPECT_EQ(r->show, "1");
    EXPECT_TRUE(r->args.empty());
}

// A program started without our start layer reads its arguments joined and the normal show state.
TEST_F(StartProgramFile, ProgramStartedWithoutTheLayerReadsItsArguments) {
    auto r = run(os::StartProgram({tmp.nativePath("Tallomer.exe"), "/WAKE=1", "MAIN"}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cmdline, "/WAKE=1 MAIN");
    EXPECT_EQ(r->show, "1");
}

TEST_F(StartProgramFile, FailedStartsThrowWithTheErrorNumber) {
    testsupport::WriteNativeFile(tmp.nativePath("Text.exe"), "echo not a program\n");
    chmod(tmp.nativePath("Text.exe").c_str(), 0755);
    testsupport::WriteNativeFile(tmp.nativePath("Plain.exe"), "x");
    int before = os::StartedProgramCount();
    auto number = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const os::IoError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(number([&] { os::StartProgramFile(tmp.win("Missing.exe"), "/WAKE=1", os::ShowState::NormalFocus); }),
              53);
    // A text file is never run through a shell, executable or not.
    EXPECT_NE(number([&] { os::StartProgramFile(tmp.win("Text.exe"), "", os::ShowState::NormalFocus); }), 0);
    EXPECT_EQ(number([&] { os::StartProgramFile(tmp.win("Plain.exe"), "", os::ShowState::NormalFocus); }), 70);
    EXPECT_EQ(os::StartedProgramCount(), before);
}

TEST(ProcessImageName, NamesTheFileTheProcessRuns) {
    TempDir tmp;
    int pid = ostest::StartRunningImage(tmp.nativePath("Tirrow.exe"));
    ASSERT_GT(pid, 0);
    EXPECT_EQ(os::ProcessImageName(pid), "Tirrow.exe");
    // The updater replaces program files while they run.
    std::filesystem::remove(tmp.nativePath("Tirrow.exe"));
    EXPECT_EQ(os::ProcessImageName(pid), "Tirrow.exe");
    kill(pid, SIGKILL);
    ASSERT_TRUE(os::WaitProgramEnd(pid, 10000));
    EXPECT_EQ(os::ProcessImageName(pid), "");
    EXPECT_EQ(os::ProcessImageName(0), "");
}

TEST(RunForOutput, ReadsOutputAndExitCode) {
    auto out = os::RunForOutput({"sh", "-c", "printf 'text/plain\\n'; exit 3"}, 10000);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->text, "text/plain\n");
    EXPECT_EQ(out->exitCode, 3);
    auto env = os::RunForOutput({"sh", "-c", "printf %s \"$LC_ALL\""}, 10000, {{"LC_ALL", "C"}});
    ASSERT_TRUE(env);
    EXPECT_EQ(env->text, "C");
    EXPECT_FALSE(os::RunForOutput({"sleep", "10"}, 100));
    EXPECT_FALSE(os::RunForOutput({"/nonexistent/xdg-mime"}, 1000));
}

TEST(FindOnPath, FindsProgramsOnly) {
    EXPECT_TRUE(os::FindOnPath("sh"));
    EXPECT_FALSE(os::FindOnPath("ombrel-no-such-program"));
    EXPECT_FALSE(os::FindOnPath("/bin/sh"));
    EXPECT_FALSE(os::FindOnPath(""));
}

}  // namespace
