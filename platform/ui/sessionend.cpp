/*
 * Turns SIGTERM and SIGHUP into bytes on a non-blocking self-pipe whose read end the event loop
 * polls, and keeps a separate flag recording that the program asked to join the session manager.
 * The handlers must be installed before TakeSessionEndSignal can report anything, and
 * RemoveSessionEndSignals restores the saved handlers.
 */
#include "platform/ui/sessionend.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace ui {

namespace {

int g_pipe[2] = {-1, -1};
bool g_joinSessionManager = false;
struct sigaction g_oldTerm, g_oldHup;

void OnSignal(int) {
    // errno is saved and restored so the handler's write cannot change the errno that the
    // interrupted code sees.
    const int saved = errno;
    if (g_pipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] ssize_t n = write(g_pipe[1], &byte, 1);   // a full pipe already says it
    }
    errno = saved;
}

[[nodiscard]] bool MakePipe() {
    if (pipe(g_pipe) != 0) return false;
    for (int fd : g_pipe) {
        // With both ends non-blocking, the handler never blocks on a full pipe, and
        // TakeSessionEndSignal's read loop stops once the pipe is empty.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    return true;
}

}  // namespace

int InstallSessionEndSignals() {
    // A second install returns the same read end, so g_oldTerm and g_oldHup still hold the
    // handlers from before the first install.
    if (g_pipe[0] >= 0) return g_pipe[0];
    if (!MakePipe()) {
        g_pipe[0] = g_pipe[1] = -1;
        return -1;
    }
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, &g_oldTerm);
    sigaction(SIGHUP, &sa, &g_oldHup);
    return g_pipe[0];
}

void RemoveSessionEndSignals() {
    if (g_pipe[0] < 0) return;
    sigaction(SIGTERM, &g_oldTerm, nullptr);
    sigaction(SIGHUP, &g_oldHup, nullptr);
    close(g_pipe[0]);
    close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

int SessionEndSignalFd() { return g_pipe[0]; }

bool TakeSessionEndSignal() {
    if (g_pipe[0] < 0) return false;
    bool any = false;
    char buf[64];
    while (read(g_pipe[0], buf, sizeof buf) > 0) any = true;
    return any;
}

void JoinSessionManager() { g_joinSessionManager = true; }
bool JoinsSessionManager() { return g_joinSessionManager; }

}  // namespace ui
