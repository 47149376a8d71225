#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <filesystem>

#include "platform/os/net.h"
#include "platform/os/shell.h"
#include "tests/os/fixture.h"

namespace {

using testsupport::TempDir;

// Arguments reach the program exactly as given: no shell reads them.
TEST(Shell, StartsByArgumentVectorWithoutShell) {
    TempDir tmp;
    ostest::ArgRecorder recorder(tmp);
    std::filesystem::create_directories(tmp.nativePath("work dir"));
    os::StartOptions options;
    options.workFolder = tmp.nativePath("work dir");
    int pid = os::StartProgram({recorder.script(), "/WAKE=1 /PATH=C:\\a b\\p.ini", "$(touch x); rm -rf *", "`id`", ""},
                               options);
    ASSERT_GT(pid, 0);
    auto run = recorder.lastRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->folder, tmp.nativePath("work dir"));
    EXPECT_EQ(run->args,
              (std::vector<std::string>{"/WAKE=1 /PATH=C:\\a b\\p.ini", "$(touch x); rm -rf *", "`id`", ""}));
    EXPECT_FALSE(std::filesystem::exists(tmp.nativePath("work dir/x")));
}

TEST(Shell, EnvironmentIsPassedOn) {
    TempDir tmp;
    ostest::ArgRecorder recorder(tmp);
    os::StartOptions options;
    // The child records to the file the environment names: replace that variable for it.
    options.env = {{"OMBREL_TEST_RECORD", tmp.nativePath("other.txt")}};
    int pid = os::StartProgram({recorder.script(), "a"}, options);
    ASSERT_TRUE(os::WaitProgramEnd(pid, 10000));
    EXPECT_EQ(tmp.bytes("other.txt"),
              std::filesystem::current_path().string() + "\na\n");
}

TEST(Shell, MissingProgramDoesNotStart) {
    int before = os::StartedProgramCount();
    EXPECT_EQ(os::StartProgram({"/nonexistent/Velkor.exe"}), -1);
    EXPECT_EQ(os::StartProgram({}), -1);
    EXPECT_EQ(os::StartedProgramCount(), before);
}

// An ended child is reaped: it does not linger as a zombie.
TEST(Shell, EndedChildrenAreReaped) {
    int pid = os::StartProgram({"true"});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(os::WaitProgramEnd(pid, 10000));
    EXPECT_EQ(kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);

    int sleeper = os::StartProgram({"sleep", "30"});
    ASSERT_GT(sleeper, 0);
    EXPECT_FALSE(os::WaitProgramEnd(sleeper, 50));
    kill(sleeper, SIGKILL);
    EXPECT_TRUE(os::WaitProgramEnd(sleeper, 10000));
}

TEST(Shell, DesktopOpenerGetsTheTargetAsOneArgument) {
    TempDir tmp;
    ostest::ArgRecorder recorder(tmp);
    unsetenv("OMBREL_OPENER");
    EXPECT_EQ(os::DesktopOpener(), "xdg-open");
    recorder.useAsOpener();
    EXPECT_EQ(os::DesktopOpener(), recorder.script());
    ASSERT_GT(os::OpenWithDesktop("https://example.invalid/a b?x=1&y=2"), 0);
    auto run = recorder.lastRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->args, std::vector<std::string>{"https://example.invalid/a b?x=1&y=2"});
    // A target that the opener would read as an option is refused.
    int before = os::StartedProgramCount();
    EXPECT_EQ(os::OpenWithDesktop("--help"), -1);
    EXPECT_EQ(os::OpenWithDesktop(""), -1);
    EXPECT_EQ(os::StartedProgramCount(), before);
}

TEST(Shell, WebViewAvailabilityIsSetByTheBackend) {
    EXPECT_FALSE(os::WebViewAvailable());
    os::SetWebViewAvailable(true);
    EXPECT_TRUE(os::WebViewAvailable());
    os::SetWebViewAvailable(false);
}

}  // namespace
