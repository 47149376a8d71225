/*
 * Starts child processes with posix_spawnp and keeps track of those it starts. StartProgram gives
 * each child a detached thread that reaps it and records its pid in the shared Reaper set, which
 * WaitProgramEnd waits on. RunForOutput instead captures the child's standard output through a
 * pipe, kills it at a deadline and reaps it itself, and is left out of the started count. On the
 * child side, OMBREL_CMDLINE and OMBREL_SHOW are read on first use and then removed from the
 * environment.
 */
#include "platform/os/shell.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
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
    // A pid is erased when StartProgram gets it again for a new child, but not when WaitProgramEnd
    // reports it, so repeated waits on an ended child keep returning true.
    std::set<int> endedPids;
};

Reaper& reaper() {
    static Reaper* r = new Reaper;   // never destroyed: waiting threads may outlive main
    return *r;
}

std::atomic<bool> g_webView{false};
// Counts only successful StartProgram calls; g_lastPid stays -1 until the first one.
std::atomic<int> g_started{0};
std::atomic<int> g_lastPid{-1};

}  // namespace

namespace {

// Starts argv with the options; the child's standard output goes to outFd when it is not -1, and
// its standard input and error to /dev/null then. Returns the process id, or -1 with errno set.
[[nodiscard]] int Spawn(const std::vector<std::string>& argv, const StartOptions& options, int outFd) {
    // An empty program name fails like a missing file.
    if (argv.empty() || argv[0].empty()) {
        errno = ENOENT;
        return -1;
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    std::vector<std::string> envText;
    // The parent's environment is copied, leaving out each variable that options.env sets; the '='
    // check keeps "OMBREL_SHOWX=1" when OMBREL_SHOW is replaced.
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
    // envText is not resized after this, so the data pointers stay valid through the spawn.
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!options.workFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.workFolder.c_str());
    if (outFd >= 0) {
        // The pipe was made with O_CLOEXEC, but dup2 clears that flag on descriptor 1, so the
        // child keeps the write end only as its standard output.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    // The child starts with no blocked signals and every signal at its default, whatever this
    // process's threads have blocked or ignored.
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    // A new session keeps the child out of this program's process group and terminal.
    if (options.detached) flags |= POSIX_SPAWN_SETSID;
    posix_spawnattr_setflags(&attr, flags);

    pid_t pid = -1;
    int rc = posix_spawnp(&pid, argv[0].c_str(), &actions, &attr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        // posix_spawnp returns its error number instead of setting errno.
        errno = rc;
        return -1;
    }
    return pid;
}

}  // namespace

int StartProgram(const std::vector<std::string>& argv, const StartOptions& options) {
    int pid = Spawn(argv, options, -1);
    if (pid < 0) return -1;
    {
        Reaper& r = reaper();
        std::lock_guard lock(r.mutex);
        r.endedPids.erase(pid);   // a pid of an earlier, forgotten child
    }
    g_started.fetch_add(1);
    g_lastPid.store(pid);
    // Each child gets a thread that blocks until it ends and reaps it, so no zombie is left;
    // waitpid is retried after signal interruptions.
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

std::optional<ProgramOutput> RunForOutput(const std::vector<std::string>& argv, int timeoutMs,
                                          const std::vector<std::pair<std::string, std::string>>& env) {
    int fds[2];
    // O_CLOEXEC keeps both ends from leaking into children spawned by other threads meanwhile.
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    StartOptions options;
    options.env = env;
    int pid = Spawn(argv, options, fds[1]);
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return std::nullopt;
    }
    ProgramOutput out;
    // The deadline covers the whole run, not each poll: with timeoutMs 0 the loop stops at once
    // and the child is killed.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool timedOut = false;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        int n = ::poll(&p, 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR) continue;
        // A poll error ends reading without counting as a timeout, so the exit code is still
        // returned.
        if (n <= 0) {
            timedOut = n == 0;
            break;
        }
        char buf[4096];
        ssize_t got = ::read(fds[0], buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        out.text.append(buf, static_cast<std::size_t>(got));
    }
    ::close(fds[0]);
    // The killed child is still reaped below, so it leaves no zombie.
    if (timedOut) ::kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut) return std::nullopt;
    // A child ended by a signal gets -1.
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

std::optional<std::string> FindOnPath(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        std::size_t colon = rest.find(':');
        std::string folder(rest.substr(0, colon));
        // An empty PATH element, as in "/bin::/usr/bin", stands for the current folder.
        if (folder.empty()) folder = ".";
        std::string candidate = folder + "/" + std::string(name);
        struct stat st;
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
}

bool WaitProgramEnd(int pid, int timeoutMs) {
    Reaper& r = reaper();
    std::unique_lock lock(r.mutex);
    auto done = [&] { return r.endedPids.count(pid) != 0; };
    // A negative timeout waits without limit; a pid that StartProgram never started is never
    // recorded, so that wait never returns.
    if (timeoutMs < 0) r.ended.wait(lock, done);
    else r.ended.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
    return done();
}

int StartedProgramCount() { return g_started.load(); }
int LastStartedProgram() { return g_lastPid.load(); }

std::vector<std::string> DesktopOpenerCommand() {
    const char* opener = std::getenv("OMBREL_OPENER");
    // OMBREL_OPENER is taken as one program name and is not split into words.
    if (opener && *opener) return {opener};
    // gio is used only when xdg-open is missing; when neither is found, xdg-open is still returned
    // and the spawn fails.
    if (!FindOnPath("xdg-open") && FindOnPath("gio")) return {"gio", "open"};
    return {"xdg-open"};
}

std::string DesktopOpener() { return DesktopOpenerCommand().front(); }

int OpenWithDesktop(std::string_view target, std::string_view workFolder) {
    // A target that starts with '-' would be read by the opener as an option, so it is refused.
    if (target.empty() || target[0] == '-') {
        errno = EINVAL;
        return -1;
    }
    std::vector<std::string> argv = DesktopOpenerCommand();
    argv.emplace_back(target);
    StartOptions options;
    options.workFolder = std::string(workFolder);
    options.detached = true;
    return StartProgram(argv, options);
}

void SetWebViewAvailable(bool available) { g_webView.store(available); }
bool WebViewAvailable() { return g_webView.load(); }

namespace {

// What the parent told this program through the environment, read and removed once.
struct StartEnvironment {
    std::optional<std::string> commandLine;
    ShowState show = ShowState::NormalFocus;
};

const StartEnvironment& startEnvironment() {
    // Built once on first use; the variables are removed afterwards so that programs this one
    // starts do not inherit them.
    static const StartEnvironment e = [] {
        StartEnvironment r;
        if (const char* exact = std::getenv("OMBREL_CMDLINE")) r.commandLine = exact;
        if (const char* show = std::getenv("OMBREL_SHOW")) {
            std::string_view v = show;
            // These values match what StartProgramFile writes; any other value keeps NormalFocus.
            if (v == "2") r.show = ShowState::MinimizedFocus;
            if (v == "4") r.show = ShowState::NormalNoFocus;
            if (v == "6") r.show = ShowState::MinimizedNoFocus;
        }
        unsetenv("OMBREL_CMDLINE");
        unsetenv("OMBREL_SHOW");
        return r;
    }();
    return e;
}

}  // namespace

std::string ProgramCommandLine(int argc, char** argv) {
    // Computed on the first call; the argc and argv of later calls are ignored.
    static const std::string text = [&] {
        if (const auto& exact = startEnvironment().commandLine) return *exact;
        std::string t;
        for (int i = 1; i < argc; ++i) {
            // Without OMBREL_CMDLINE the arguments are joined by single blanks and lose their
            // quoting: {"a b", "c"} gives "a b c".
            if (i > 1) t += ' ';
            t += argv[i];
        }
        return t;
    }();
    return text;
}

ShowState ProgramShowState() { return startEnvironment().show; }

}  // namespace os
