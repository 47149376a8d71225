#pragma once
// Programs of the system started as real processes on a demo office for the end-to-end GUI tests:
// where the build put them, the demo office, starting a program with its arguments in a folder (no
// shell), waiting for it, taking a screenshot of its window and ending it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/programs.h"
#include "platform/ui/wx/screenshot.h"
#include "platform/ui/wx/testing.h"
#include "tests/support/support.h"

namespace e2e {

// The build folder: from the environment, else the folder above this test program's (tests/).
inline std::string BinaryDir() {
    if (const char* b = std::getenv("OMBREL_BINARY_DIR"); b && *b) return b;
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().parent_path().string();
}

// Starts a program with its arguments in a folder; no shell. With `errorsTo`, what the program
// writes to its standard error goes into that file (native path) instead.
inline pid_t Start(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                   const std::string& errorsTo = {}) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(folder.c_str()) != 0) _exit(126);
    if (!errorsTo.empty()) {
        const int fd = open(errorsTo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(126);
        close(fd);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

// Starts a program as Start does, on the X display `display` instead of ours.
inline pid_t StartOnDisplay(const std::string& display, const std::string& program,
                            const std::vector<std::string>& args, const std::string& folder) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("DISPLAY=", 0) != 0) env.emplace_back(*e);
    env.push_back("DISPLAY=" + display);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(folder.c_str()) != 0) _exit(126);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
}

inline int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Ends a started program: asked first, killed when it does not go.
inline void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 30; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

inline bool Running(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

// Waits up to `milliseconds` for a started program to end: its exit code (-1 when a signal ended
// it), nullopt while it still runs.
inline std::optional<int> WaitWithin(pid_t pid, int milliseconds) {
    for (int waited = 0;; waited += 100) {
        int status = 0;
        const pid_t got = waitpid(pid, &status, WNOHANG);
        if (got == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (got < 0) return -1;
        if (waited >= milliseconds) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// Waits up to 20 seconds for a window of the started program whose title contains `title`; false,
// with the reason in `why`, when it did not appear or the program ended.
inline bool WaitForWindowOf(pid_t pid, const std::string& title, std::string* why) {
    ui::wx::ScreenRect where;
    for (int i = 0; i < 200 && Running(pid); ++i) {
        if (ui::wx::FindWindowByTitle(title, &where, why)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

using testsupport::ShotPath;

// Waits up to 20 seconds for a first paint: the picture `grab` saves to `probePath` shows more than
// one colour and stays the same between two looks. The probe pictures are removed afterwards.
// False, with the reason in `why`, when it never settled.
template <typename Grab>
bool WaitForSettledPicture(Grab grab, const std::string& probePath, std::string* why) {
    std::string previous;
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (!grab(probePath, why)) continue;
        const std::string picture = testsupport::ReadNativeFile(probePath);
        const auto summary = ui::wx::testing::SummarisePng(probePath);
        if (summary && summary->colours > 1 && picture == previous) {
            std::filesystem::remove(probePath);
            return true;
        }
        previous = picture;
    }
    std::filesystem::remove(probePath);
    if (why && why->empty()) *why = "the window's picture never settled";
    return false;
}

// The first paint of the window whose title contains `title`.
inline bool WaitForFirstPaint(const std::string& title, const std::string& probePath, std::string* why) {
    return WaitForSettledPicture(
        [&](const std::string& path, std::string* whyNot) { return ui::wx::SaveWindowByTitle(title, path, whyNot); },
        probePath, why);
}

// The first paint of what shows in the rectangle `where` of the screen.
inline bool WaitForFirstPaint(const ui::wx::ScreenRect& where, const std::string& probePath, std::string* why) {
    return WaitForSettledPicture(
        [&](const std::string& path, std::string* whyNot) { return ui::wx::SaveScreenRect(where, path, whyNot); },
        probePath, why);
}

// Waits for a window of the started program whose title contains `title` (up to 20 seconds), lets
// it paint, saves it as the screenshot `shotPath` and ends the program. Empty when saved, else why
// not.
inline std::string ShootWindowOf(pid_t pid, const std::string& title, const std::string& shotPath) {
    std::string why;
    if (!WaitForWindowOf(pid, title, &why)) {
        const bool alive = Running(pid);
        if (alive) Stop(pid);
        return "the window did not appear (" + std::string(alive ? "still running" : "ended") + "): " + why;
    }
    const bool saved = WaitForFirstPaint(title, shotPath + ".probe.png", &why) &&
                       ui::wx::SaveWindowByTitle(title, shotPath, &why);
    Stop(pid);
    return saved ? std::string() : why;
}

// A second X server (Xvfb) beside the one of the run, for as long as the object lives: a desktop
// of its own. Its DISPLAY value; empty when it could not be started.
class SecondXServer {
public:
    SecondXServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes its display number, then a line break, once it accepts clients.
        std::string number;
        char c;
        while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~SecondXServer() {
        if (pid_ > 0) Stop(pid_);
    }
    SecondXServer(const SecondXServer&) = delete;
    SecondXServer& operator=(const SecondXServer&) = delete;
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// A demo office made by the demo tool in a temporary folder, with the programs of this build linked
// into it (Dunmere.exe in DATA, Velkor.exe in CLIENT). Without an X server the test is skipped.
class DemoOffice : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no X server: DISPLAY is not set";
        ASSERT_FALSE(BinaryDir().empty()) << "OMBREL_BINARY_DIR is not set";
        bin = BinaryDir() + "/bin";
        office = tmp.nativePath("office");
        ASSERT_EQ(Wait(Start(bin + "/ombrel-demo",
                             {office, "--dunmere", bin + "/Dunmere.exe", "--velkor", bin + "/Velkor.exe"}, tmp.native())),
                  0);
    }

    // The programs of the demo office end with the test: those a test's program started in turn
    // (the updater starts the launcher, which starts the board) run on their own.
    void TearDown() override {
        for (int pass = 0; pass < 2; ++pass) {
            const std::vector<os::SessionProcess> running = officePrograms();
            if (running.empty()) break;
            for (const os::SessionProcess& p : running) kill(p.Pid, pass == 0 ? SIGTERM : SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(pass == 0 ? 2000 : 200));
        }
    }
    // The running programs whose files lie in the demo office.
    std::vector<os::SessionProcess> officePrograms() const {
        std::vector<os::SessionProcess> found;
        if (office.empty()) return found;
        for (const os::SessionProcess& p : os::ProcessesOfThisSession())
            if (p.ImagePath.rfind(office + "/", 0) == 0) found.push_back(p);
        return found;
    }

    testsupport::TempDir tmp;
    std::string bin;      // the build's programs
    std::string office;   // the demo office (native path)
};

}  // namespace e2e
