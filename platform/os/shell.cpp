#include "platform/os/shell.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

extern char** environ;

namespace os {

namespace {

// Children that have ended (reaped by their waiting thread) and not yet asked about.
struct Reaper {
    std::mutex mutex;
    std::condition_variable ended;
    std::set<int> endedPids;
};

Reaper& reaper() {
    static Reaper* r = new Reaper;   // never destroyed: waiting threads may outlive main
    return *r;
}

std::atomic<bool> g_webView{false};
std::atomic<int> g_started{0};
std::atomic<int> g_lastPid{-1};

}  // namespace

int StartProgram(const std::vector<std::string>& argv, const StartOptions& options) {
    if (argv.empty() || argv[0].empty()) {
        errno = ENOENT;
        return -1;
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    std::vector<std::string> envText;
    for (char** e = environ; e && *e; ++e) {
        std::string_view entry = *e;
        bool replaced = false;
        for (const auto& [name, value] : options.env)
            if (entry.size() > name.size() && entry.substr(0, name.size()) == name && entry[name.size()] == '=')
                replaced = true;
        if (!replaced) envText.emplace_back(entry);
    }
    for (const auto& [name, value] : options.env) envText.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!options.workFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.workFolder.c_str());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    int rc = posix_spawnp(&pid, argv[0].c_str(), &actions, &attr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        errno = rc;
        return -1;
    }
    {
        Reaper& r = reaper();
        std::lock_guard lock(r.mutex);
        r.endedPids.erase(pid);   // a pid of an earlier, forgotten child
    }
    g_started.fetch_add(1);
    g_lastPid.store(pid);
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        Reaper& r = reaper();
        {
            std::lock_guard lock(r.mutex);
            r.endedPids.insert(pid);
        }
        r.ended.notify_all();
    }).detach();
    return pid;
}

bool WaitProgramEnd(int pid, int timeoutMs) {
    Reaper& r = reaper();
    std::unique_lock lock(r.mutex);
    auto done = [&] { return r.endedPids.count(pid) != 0; };
    if (timeoutMs < 0) r.ended.wait(lock, done);
    else r.ended.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
    return done();
}

int StartedProgramCount() { return g_started.load(); }
int LastStartedProgram() { return g_lastPid.load(); }

std::string DesktopOpener() {
    const char* opener = std::getenv("OMBREL_OPENER");
    return opener && *opener ? std::string(opener) : std::string("xdg-open");
}

int OpenWithDesktop(std::string_view target) {
    if (target.empty() || target[0] == '-') {
        errno = EINVAL;
        return -1;
    }
    return StartProgram({DesktopOpener(), std::string(target)});
}

void SetWebViewAvailable(bool available) { g_webView.store(available); }
bool WebViewAvailable() { return g_webView.load(); }

std::string ProgramCommandLine(int argc, char** argv) {
    static const std::string text = [&] {
        if (const char* exact = std::getenv("OMBREL_CMDLINE")) {
            std::string t = exact;
            unsetenv("OMBREL_CMDLINE");
            return t;
        }
        std::string t;
        for (int i = 1; i < argc; ++i) {
            if (i > 1) t += ' ';
            t += argv[i];
        }
        return t;
    }();
    return text;
}

}  // namespace os
