// The administrator program Dunmere started as a real program on the demo office, under the X
// server of the run (xvfb-run in CI); without an X server the test is skipped with the reason.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/wx/screenshot.h"
#include "platform/ui/wx/testing.h"
#include "tests/support/support.h"

namespace fs = std::filesystem;

namespace {

// The build folder: from the environment, else the folder above this test program's (tests/).
std::string BinaryDir() {
    if (const char* b = std::getenv("OMBREL_BINARY_DIR"); b && *b) return b;
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().parent_path().string();
}

// Starts a program with its arguments in a folder; no shell.
pid_t Start(const std::string& program, const std::vector<std::string>& args, const std::string& folder) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(folder.c_str()) != 0) _exit(126);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Ends a started program: asked first, killed when it does not go.
void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 30; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

bool Running(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

std::string ShotPath(const std::string& name) {
    fs::path dir = BinaryDir().empty() ? fs::temp_directory_path() / "ombrel-screenshots"
                                       : fs::path(BinaryDir()) / "tests" / "screenshots";
    fs::create_directories(dir);
    return (dir / name).string();
}

TEST(DunmereOnDemoOffice, MainWindowShowsTheLayout) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X server: DISPLAY is not set";
    ASSERT_FALSE(BinaryDir().empty()) << "OMBREL_BINARY_DIR is not set";
    const std::string bin = BinaryDir() + "/bin";

    testsupport::TempDir tmp;
    const std::string office = tmp.nativePath("office");
    ASSERT_EQ(Wait(Start(bin + "/ombrel-demo", {office, "--dunmere", bin + "/Dunmere.exe"}, tmp.native())), 0);
    const std::string dunmere = office + "/DATA/Dunmere.exe";
    ASSERT_TRUE(fs::exists(dunmere));

    pid_t pid = Start(dunmere, {}, office + "/DATA");
    ASSERT_GT(pid, 0);
    ui::wx::ScreenRect where;
    std::string why;
    bool found = false;
    for (int i = 0; i < 200 && !found && Running(pid); ++i) {
        found = ui::wx::FindWindowByTitle("Ombrel　Dunmere", &where, &why);
        if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!found) {
        bool alive = Running(pid);
        if (alive) Stop(pid);
        FAIL() << "the main window did not appear (" << (alive ? "still running" : "ended") << "): " << why;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));   // painted
    const std::string shot = ShotPath("dunmere-demo.png");
    bool saved = ui::wx::SaveWindowByTitle("Ombrel　Dunmere", shot, &why);
    Stop(pid);
    ASSERT_TRUE(saved) << why;

    auto summary = ui::wx::testing::SummarisePng(shot);
    ASSERT_TRUE(summary.has_value()) << shot;
    EXPECT_GT(summary->width, 300);
    EXPECT_GT(summary->height, 200);
    // Buttons, fields, white seats with their captions: far more than a blank window's colours.
    EXPECT_GT(summary->colours, 16) << shot;
}

}  // namespace
