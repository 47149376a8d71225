// A stand-in program with top-level windows: one window per argument, titled with it, mapped in
// the order given (the last in front); an argument "hidden:<title>" makes a window that is never
// shown. The windows carry the process id and this computer's name and take close requests: each
// request is recorded as "closed <title>" in the file named by $OMBREL_STANDIN_RECORD and closes that
// window. "ready" is recorded once every window exists. The program ends when its last window is
// closed, or after 60 seconds.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace {

void Record(const std::string& line) {
    if (const char* record = std::getenv("OMBREL_STANDIN_RECORD")) std::ofstream(record, std::ios::app) << line << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 3;
    Atom netWmName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom netWmPid = XInternAtom(d, "_NET_WM_PID", False);
    Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    long pid = static_cast<long>(getpid());

    std::map<Window, std::string> windows;
    for (int i = 1; i < argc; ++i) {
        std::string title = argv[i];
        bool hidden = title.rfind("hidden:", 0) == 0;
        if (hidden) title = title.substr(7);
        Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 10 * i, 10 * i, 120, 80, 0, 0, 0xFFFFFF);
        XTextProperty machine;
        char* hostText = host;
        XStringListToTextProperty(&hostText, 1, &machine);
        XSetWMClientMachine(d, w, &machine);
        XFree(machine.value);
        XChangeProperty(d, w, netWmName, utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
        XChangeProperty(d, w, netWmPid, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&pid), 1);
        XSetWMProtocols(d, w, &deleteWindow, 1);
        if (!hidden) XMapWindow(d, w);
        windows[w] = title;
    }
    XSync(d, False);
    Record("ready");

    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!windows.empty() && std::chrono::steady_clock::now() < end) {
        if (!XPending(d)) {
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, 100);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == ClientMessage && e.xclient.message_type == protocols &&
            static_cast<Atom>(e.xclient.data.l[0]) == deleteWindow) {
            auto it = windows.find(e.xclient.window);
            if (it == windows.end()) continue;
            Record("closed " + it->second);
            XDestroyWindow(d, it->first);
            XSync(d, False);
            windows.erase(it);
        }
    }
    XCloseDisplay(d);
    return 0;
}
