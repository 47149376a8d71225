#include "platform/office/soffice_process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/office/office.h"

extern char** environ;

namespace office {

namespace {

std::atomic<int> g_counter{0};

std::string TempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

// A file URL of a native folder path made of safe characters (mkdtemp under TMPDIR).
std::string FileUrl(const std::string& folder) {
    std::string url = "file://";
    for (unsigned char c : folder) {
        if (std::isalnum(c) || std::strchr("/-_.~", c)) {
            url += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            url += hex;
        }
    }
    return url;
}

constexpr std::string_view ProfilePrefix = "ombrel-office-";

// Removes the profiles that offices of programs no longer running left behind (a program that
// crashed cannot remove its own). A profile's name carries the id of the program that made it.
void RemoveStaleProfiles(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(ProfilePrefix)) continue;
        // "ombrel-office-<pid>-XXXXXX"
        const char* digits = name.c_str() + ProfilePrefix.size();
        char* end = nullptr;
        long pid = std::strtol(digits, &end, 10);
        if (end == digits || *end != '-' || pid <= 0 || pid == getpid()) continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

}  // namespace

SofficeProcess::SofficeProcess(const std::string& program) : program_(program) {
    RemoveStaleProfiles(TempFolder());
    std::string pattern = TempFolder() + "/" + std::string(ProfilePrefix) + std::to_string(getpid()) + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw Error("cannot make a profile folder: " + std::string(std::strerror(errno)));
    profile_ = buffer.data();
    pipeName_ = std::string(ProfilePrefix) + std::to_string(getpid()) + "-" + std::to_string(g_counter.fetch_add(1)) +
                "-" + profile_.substr(profile_.size() - 6);
    try {
        Launch();
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove_all(profile_, ignored);
        throw;
    }
}

SofficeProcess::~SofficeProcess() { Stop(0); }

void SofficeProcess::Launch() {
    std::vector<std::string> args = {
        program_,
        "--headless",
        "--invisible",
        "--nologo",
        "--nodefault",
        "--norestore",
        "--nolockcheck",
        "--accept=pipe,name=" + pipeName_ + ";urp;StarOffice.ComponentContext",
        "-env:UserInstallation=" + FileUrl(profile_),
    };
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t parent = getpid();

    // Only async-signal-safe calls between fork and exec: everything is prepared above.
    pid_t pid = fork();
    if (pid < 0) throw Error("cannot start the office: " + std::string(std::strerror(errno)));
    if (pid == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        close_range(3, ~0U, 0);   // the program's own files and connections stay its own
        execve(argv[0], argv.data(), environ);
        _exit(127);
    }
    setpgid(pid, pid);   // also from this side, so the group exists before any kill
    pid_ = pid;
    reaped_ = false;
    groupEnded_ = false;
    exitCode_ = 0;
}

bool SofficeProcess::Running() {
    if (reaped_) return false;
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == 0) return true;
    if (r == pid_) exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    reaped_ = true;
    return false;
}

void SofficeProcess::Restart() {
    EndProcess(0);
    Launch();
}

bool SofficeProcess::WaitEnd(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Running()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void SofficeProcess::EndProcess(int graceMs) {
    if (groupEnded_) return;
    if (!reaped_ && !WaitEnd(graceMs)) {
        kill(-pid_, SIGTERM);
        if (!WaitEnd(2000)) {
            kill(-pid_, SIGKILL);
            int status = 0;
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            reaped_ = true;
            exitCode_ = -1;
        }
    }
    // Whatever the office left in its group (helpers it started) ends with it.
    kill(-pid_, SIGKILL);
    groupEnded_ = true;
}

void SofficeProcess::Stop(int graceMs) {
    EndProcess(graceMs);
    std::error_code ignored;
    if (!profile_.empty()) std::filesystem::remove_all(profile_, ignored);
}

}  // namespace office
