#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <set>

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

TEST(SameXDisplay, ScreenPartIgnored) {
    struct Case {
        std::string_view a, b;
        bool same;
    };
    for (const Case& c : std::initializer_list<Case>{
             {":0", ":0", true},
             {":0", ":0.0", true},
             {":0.1", ":0.0", true},
             {":0", ":1", false},
             {":10", ":1", false},
             {"host:0.0", "host:0", true},
             {"host:0", ":0", false},
             {"", "", true},
             {"", ":0", false},
         })
        EXPECT_EQ(os::SameXDisplay(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// Processes of this session: started here as copies of sleep under one name, each with the
// environment and user it is given.
class SessionProcesses : public ::testing::Test {
protected:
    void SetUp() override {
        image = tmp.nativePath("Tirrow.exe");
        std::filesystem::copy_file("/bin/sleep", image);
        chmod(image.c_str(), 0755);
        chmod(tmp.native().c_str(), 0755);
        if (const char* d = std::getenv("DISPLAY")) ourDisplay = d;
    }
    void TearDown() override {
        for (pid_t pid : started) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (ourDisplay) setenv("DISPLAY", ourDisplay->c_str(), 1);
        else unsetenv("DISPLAY");
    }
    // Starts the image with DISPLAY set to `display` (none when nullopt), as `uid` when given, and
    // waits until the process runs it.
    pid_t start(std::optional<std::string> display, std::optional<uid_t> uid = std::nullopt) {
        std::string var = display ? "DISPLAY=" + *display : "OMBREL_NO_DISPLAY=1";
        pid_t pid = fork();
        if (pid == 0) {
            if (uid && setresuid(*uid, *uid, *uid) != 0) _exit(126);
            char* argv[] = {image.data(), const_cast<char*>("30"), nullptr};
            char* envp[] = {var.data(), nullptr};
            execve(image.c_str(), argv, envp);
            _exit(127);
        }
        started.push_back(pid);
        for (int i = 0; i < 200 && os::ProcessImageName(pid) != "Tirrow.exe"; ++i) usleep(10000);
        return pid;
    }
    // The pids of the session's processes that run our image.
    std::set<int> ofSession() {
        std::set<int> pids;
        for (const os::SessionProcess& p : os::ProcessesOfThisSession()) {
            if (p.ImagePath != image) continue;
            EXPECT_EQ(p.ProgramFile, "Tirrow.exe");
            pids.insert(p.Pid);
        }
        return pids;
    }

    TempDir tmp;
    std::string image;
    std::optional<std::string> ourDisplay;
    std::vector<pid_t> started;
};

TEST_F(SessionProcesses, SameUserOnTheSameDisplay) {
    pid_t here = start(":57"), hereOtherScreen = start(":57.1"), otherDisplay = start(":58"), noDisplay = start(std::nullopt);
    setenv("DISPLAY", ":57.0", 1);
    EXPECT_EQ(ofSession(), (std::set<int>{here, hereOtherScreen}));
    unsetenv("DISPLAY");
    EXPECT_EQ(ofSession(), (std::set<int>{noDisplay}));
    setenv("DISPLAY", ":58", 1);
    EXPECT_EQ(ofSession(), (std::set<int>{otherDisplay}));
    // This process is one of them too, on the display it was started with.
    if (ourDisplay) setenv("DISPLAY", ourDisplay->c_str(), 1);
    else unsetenv("DISPLAY");
    bool self = false;
    for (const os::SessionProcess& p : os::ProcessesOfThisSession()) self = self || p.Pid == getpid();
    EXPECT_TRUE(self);
}

TEST_F(SessionProcesses, AnotherUsersProcessIsNotOfThisSession) {
    if (getuid() != 0) GTEST_SKIP() << "starting a process as another user needs root";
    pid_t mine = start(":57");
    pid_t others = start(":57", 65534);
    ASSERT_EQ(os::ProcessImageName(others), "Tirrow.exe");
    setenv("DISPLAY", ":57", 1);
    EXPECT_EQ(ofSession(), (std::set<int>{mine}));
}

TEST_F(SessionProcesses, ZombiesNeverCount) {
    setenv("DISPLAY", ":57", 1);
    pid_t pid = start(":57");
    ASSERT_EQ(ofSession(), (std::set<int>{pid}));
    kill(pid, SIGKILL);
    // Not reaped yet: a zombie until TearDown waits for it.
    std::string state;
    for (int i = 0; i < 200 && state != "Z"; ++i) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(in, line);
        std::size_t rp = line.rfind(')');
        state = rp == std::string::npos ? "" : line.substr(rp + 2, 1);
        if (state != "Z") usleep(10000);
    }
    ASSERT_EQ(state, "Z");
    EXPECT_TRUE(ofSession().empty());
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
