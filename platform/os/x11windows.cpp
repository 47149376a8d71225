/*
 * Lists, raises, closes and inspects other programs' top-level X11 windows through one display
 * connection that every call shares. Each public function goes through WithDisplay, which takes
 * the mutex, opens the display and interns the atoms on first use, and installs an error handler
 * that counts X errors, turning any error into the call's fallback value. Window discovery walks
 * the root window's children from front to back. Below window-manager frames it finds the client
 * window that carries WM_STATE, and it reads titles from _NET_WM_NAME or WM_NAME. Requests to the
 * window manager are client messages or property writes, flushed but never waited on.
 */
#include "platform/os/x11windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

#include "platform/text/strings.h"

namespace os {

namespace {

// The connection of this layer, opened at the first call and kept; every call runs under the
// mutex, with X errors caught (a window may go away at any moment).
struct Connection {
    std::mutex mutex;
    Display* display = nullptr;
    // The reason the last open failed, kept for WindowSystemAvailable; while display stays null,
    // the next call tries to open it again.
    std::string whyNot;
    Atom wmState, netWmName, utf8String, wmProtocols, wmDeleteWindow, netWmPid, wmClientMachine, netActiveWindow,
        netSupported, netSupportingWmCheck, motifWmHints;
};

Connection& connection() {
    static Connection* c = new Connection;   // kept for the life of the program
    return *c;
}

// Reset by each ErrorTrap and read by its failed(); the traps run only under the connection's
// mutex, so they do not overlap.
int g_errors = 0;
// Returning 0 lets Xlib go on instead of ending the program, as its default handler would.
int CountError(Display*, XErrorEvent*) {
    ++g_errors;
    return 0;
}

// Catches the X errors of the calls made while it lives; they are handled before it restores the
// handler that was in place (the toolkit's, in a program with windows).
class ErrorTrap {
public:
    explicit ErrorTrap(Display* d) : display_(d), previous_(XSetErrorHandler(CountError)) { g_errors = 0; }
    // The sync first delivers the errors of requests still queued, so they are counted here rather
    // than reaching the restored handler.
    ~ErrorTrap() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    // X errors arrive asynchronously; the sync makes every request sent so far reach the server
    // and report back before the count is read.
    bool failed() {
        XSync(display_, False);
        return g_errors != 0;
    }

private:
    Display* display_;
    XErrorHandler previous_;
};

// The display, opened when needed. Call with the mutex held.
Display* Open(Connection& c) {
    if (c.display) return c.display;
    // XOpenDisplay reads DISPLAY itself; the variable is looked at here only to give a clearer
    // reason when it is missing.
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        c.whyNot = "DISPLAY is not set";
        return nullptr;
    }
    c.display = XOpenDisplay(nullptr);
    if (!c.display) {
        c.whyNot = std::string("cannot open display ") + name;
        return nullptr;
    }
    // Atoms are interned once per connection and stay valid for its life, so later calls use the
    // stored values.
    auto atom = [&](const char* n) { return XInternAtom(c.display, n, False); };
    c.wmState = atom("WM_STATE");
    c.netWmName = atom("_NET_WM_NAME");
    c.utf8String = atom("UTF8_STRING");
    c.wmProtocols = atom("WM_PROTOCOLS");
    c.wmDeleteWindow = atom("WM_DELETE_WINDOW");
    c.netWmPid = atom("_NET_WM_PID");
    c.wmClientMachine = atom("WM_CLIENT_MACHINE");
    c.netActiveWindow = atom("_NET_ACTIVE_WINDOW");
    c.netSupported = atom("_NET_SUPPORTED");
    c.netSupportingWmCheck = atom("_NET_SUPPORTING_WM_CHECK");
    c.motifWmHints = atom("_MOTIF_WM_HINTS");
    return c.display;
}

// A property's raw value: bytes (format 8) or items (formats 16 and 32, as longs).
struct Property {
    Atom type = None;
    int format = 0;
    std::string bytes;
    std::vector<long> items;
};

std::optional<Property> GetProperty(Display* d, Window w, Atom name, Atom type = AnyPropertyType) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length is in 32-bit units, so up to 256 KiB of value is read. Xlib hands format-32 data
    // back as an array of long and format-16 data as short, whatever their size on the wire.
    if (XGetWindowProperty(d, w, name, 0, 65536, False, type, &actualType, &format, &count, &after, &data) != Success)
        return std::nullopt;
    // A property that does not exist comes back as type None with no value.
    if (actualType == None) {
        if (data) XFree(data);
        return std::nullopt;
    }
    Property p;
    p.type = actualType;
    p.format = format;
    if (data) {
        if (format == 8) {
            p.bytes.assign(reinterpret_cast<const char*>(data), count);
        } else if (format == 16) {
            auto* s = reinterpret_cast<const short*>(data);
            p.items.assign(s, s + count);
        } else if (format == 32) {
            auto* l = reinterpret_cast<const long*>(data);
            p.items.assign(l, l + count);
        }
        XFree(data);
    }
    return p;
}

bool HasProperty(Display* d, Window w, Atom name) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Asking for zero length reads only the type, which is enough to tell whether the property
    // exists.
    bool has = XGetWindowProperty(d, w, name, 0, 0, False, AnyPropertyType, &actualType, &format, &count, &after,
                                  &data) == Success &&
               actualType != None;
    if (data) XFree(data);
    return has;
}

std::string Latin1ToUtf8(std::string_view s) {
    std::string r;
    for (unsigned char c : s) {
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else {
            // Each Latin-1 byte from 0x80 up becomes two UTF-8 bytes; for 0xE9, 0xC0|(0xE9>>6)
            // gives 0xC3 and 0x80|(0xE9&0x3F) gives 0xA9.
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

std::string CutAtNul(std::string s) {
    std::size_t nul = s.find('\0');
    if (nul != std::string::npos) s.resize(nul);
    return s;
}

// Prefers _NET_WM_NAME in UTF8_STRING. An empty or absent one falls back to WM_NAME, whose
// encoding decides the conversion; the result is empty when the window has neither.
std::string Title(Connection& c, Window w) {
    if (auto p = GetProperty(c.display, w, c.netWmName, c.utf8String); p && p->format == 8)
        if (std::string t = CutAtNul(p->bytes); !t.empty()) return t;
    XTextProperty tp{};
    if (!XGetWMName(c.display, w, &tp) || !tp.value) return {};
    std::string t;
    if (tp.format == 8 && tp.encoding == XA_STRING) {
        t = Latin1ToUtf8(CutAtNul(std::string(reinterpret_cast<const char*>(tp.value), tp.nitems)));
    } else if (tp.format == 8 && tp.encoding == c.utf8String) {
        t = CutAtNul(std::string(reinterpret_cast<const char*>(tp.value), tp.nitems));
    } else {
        char** list = nullptr;
        int count = 0;
        // The call returns Success or a positive count of characters it could not convert, so a
        // partly converted title is still taken; only the first string of the list is used.
        if (Xutf8TextPropertyToTextList(c.display, &tp, &list, &count) >= Success && list) {
            if (count > 0 && list[0]) t = list[0];
            XFreeStringList(list);
        }
    }
    XFree(tp.value);
    return t;
}

std::vector<Window> Children(Display* d, Window w) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    std::vector<Window> r;
    if (XQueryTree(d, w, &root, &parent, &children, &count) && children) {
        r.assign(children, children + count);   // from the bottom to the top
        XFree(children);
    }
    return r;
}

// A title alone counts, so a top window without WM_STATE, as on a display with no window manager,
// is still listed.
bool IsClient(Connection& c, Window w) { return HasProperty(c.display, w, c.wmState) || !Title(c, w).empty(); }

// The client window of a child of the root window: itself, or the first window below it (front
// windows first, level by level) that carries WM_STATE or a title; 0 when there is none.
Window ClientOf(Connection& c, Window top) {
    // Below the top, only WM_STATE marks the client. The walk goes at most four levels down and,
    // since each level is reversed, checks the frontmost sibling first.
    if (IsClient(c, top)) return top;
    std::vector<Window> level{top};
    for (int depth = 0; depth < 4 && !level.empty(); ++depth) {
        std::vector<Window> next;
        for (Window w : level) {
            std::vector<Window> children = Children(c.display, w);
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                if (HasProperty(c.display, *it, c.wmState)) return *it;
                next.push_back(*it);
            }
        }
        level = std::move(next);
    }
    return 0;
}

// Minimised windows are unmapped by the window manager and so are not viewable; this reports them
// as not shown.
bool Shown(Display* d, Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

std::vector<TopLevelWindow> List(Connection& c) {
    std::vector<TopLevelWindow> r;
    std::vector<Window> tops = Children(c.display, DefaultRootWindow(c.display));
    // XQueryTree gives the stacking order from bottom to top; walking it in reverse yields the
    // frontmost window first, the order FrontPopupOf relies on.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window client = ClientOf(c, *it);
        if (!client) continue;
        std::string title = Title(c, client);
        if (title.empty()) continue;
        r.push_back({static_cast<WindowId>(client), std::move(title), Shown(c.display, client)});
    }
    return r;
}

// Whether a window manager runs that takes _NET_ACTIVE_WINDOW requests.
bool ManagerActivates(Connection& c) {
    Window root = DefaultRootWindow(c.display);
    // The root names a window, and that window must name itself too, so a property left behind by
    // a window manager that has ended does not count.
    auto check = GetProperty(c.display, root, c.netSupportingWmCheck, XA_WINDOW);
    if (!check || check->items.empty()) return false;
    Window wm = static_cast<Window>(check->items[0]);
    auto again = GetProperty(c.display, wm, c.netSupportingWmCheck, XA_WINDOW);
    if (!again || again->items.empty() || static_cast<Window>(again->items[0]) != wm) return false;
    auto supported = GetProperty(c.display, root, c.netSupported, XA_ATOM);
    if (!supported) return false;
    return std::find(supported->items.begin(), supported->items.end(), static_cast<long>(c.netActiveWindow)) !=
           supported->items.end();
}

// The ancestor of a window that is a child of the root window (the window manager's frame).
Window TopOf(Display* d, Window w) {
    // Climbs at most 16 parents, up to the one whose parent is the root: the frame a window
    // manager restacks. Raising the client alone would only restack it inside its frame.
    for (int i = 0; i < 16; ++i) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &count)) return w;
        if (children) XFree(children);
        if (parent == root || parent == 0) return w;
        w = parent;
    }
    return w;
}

std::string HostName() {
    char buf[256] = {};
    // The buffer is zeroed and one byte is held back, so the name stays NUL-terminated even when
    // gethostname truncates it.
    if (gethostname(buf, sizeof buf - 1) != 0) return {};
    return buf;
}

// Runs `f(connection)` under the mutex with X errors caught; `fallback` without an X server, and
// when an X error came.
template <class R, class F>
R WithDisplay(R fallback, F f) {
    Connection& c = connection();
    std::lock_guard lock(c.mutex);
    if (!Open(c)) return fallback;
    ErrorTrap trap(c.display);
    R r = f(c);
    // failed() syncs first, so a call that hit an X error, such as a window destroyed mid-walk,
    // gives the fallback even when f produced a value.
    return trap.failed() ? fallback : r;
}

}  // namespace

// No error trap here: only opening the display is checked, and the reason comes from the last
// failed open.
bool WindowSystemAvailable(std::string* whyNot) {
    Connection& c = connection();
    std::lock_guard lock(c.mutex);
    if (Open(c)) return true;
    if (whyNot) *whyNot = c.whyNot;
    return false;
}

std::vector<TopLevelWindow> TopLevelWindows() {
    // A window that goes away during the walk gives an X error: walk again, a few times.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::vector<TopLevelWindow> windows;
        if (WithDisplay(false, [&](Connection& c) {
                windows = List(c);
                return true;
            }))
            return windows;
    }
    // Three failed walks, or no X server, give an empty list.
    return {};
}

WindowId FrontPopupOf(WindowId window) {
    return WithDisplay(window, [&](Connection& c) {
        // List runs front to back, so the first shown window transient for this one is the
        // frontmost; on an X error the window itself comes back.
        for (const TopLevelWindow& w : List(c)) {
            if (!w.shown || w.id == window) continue;
            Window owner = 0;
            if (XGetTransientForHint(c.display, w.id, &owner) && owner == window) return w.id;
        }
        return window;
    });
}

bool BringWindowToFront(WindowId window) {
    return WithDisplay(false, [&](Connection& c) {
        Window w = window;
        Window root = DefaultRootWindow(c.display);
        if (ManagerActivates(c)) {
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = w;
            e.xclient.message_type = c.netActiveWindow;
            e.xclient.format = 32;
            e.xclient.data.l[0] = 2;   // asked for by the user's tool, as a pager asks
            e.xclient.data.l[1] = CurrentTime;
            // The request goes to the root with these masks, where the window manager intercepts
            // it. True means only that it was sent, not that the window came forward.
            XSendEvent(c.display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        } else {
            XRaiseWindow(c.display, TopOf(c.display, w));
            if (Shown(c.display, w)) XSetInputFocus(c.display, w, RevertToParent, CurrentTime);
        }
        XFlush(c.display);
        return true;
    });
}

bool AskWindowToClose(WindowId window) {
    return WithDisplay(false, [&](Connection& c) {
        Atom* protocols = nullptr;
        int count = 0;
        bool takesDelete = false;
        // Only a window listing WM_DELETE_WINDOW in WM_PROTOCOLS understands this message; for any
        // other window no message is sent and the call gives false.
        if (XGetWMProtocols(c.display, window, &protocols, &count) && protocols) {
            takesDelete = std::find(protocols, protocols + count, c.wmDeleteWindow) != protocols + count;
            XFree(protocols);
        }
        if (!takesDelete) return false;
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = window;
        e.xclient.message_type = c.wmProtocols;
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(c.wmDeleteWindow);
        e.xclient.data.l[1] = CurrentTime;
        // Sent to the window itself with no event mask, it goes to the client that created the
        // window.
        XSendEvent(c.display, window, False, NoEventMask, &e);
        XFlush(c.display);
        return true;
    });
}

int WindowProcessId(WindowId window) {
    return WithDisplay(0, [&](Connection& c) {
        auto pid = GetProperty(c.display, window, c.netWmPid, XA_CARDINAL);
        // A missing, malformed or non-positive _NET_WM_PID gives 0.
        if (!pid || pid->format != 32 || pid->items.empty() || pid->items[0] <= 0) return 0;
        // A process id from another host would name an unrelated local process. It is therefore
        // dropped unless WM_CLIENT_MACHINE is absent or equals this host's name, ignoring case.
        if (auto machine = GetProperty(c.display, window, c.wmClientMachine); machine && machine->format == 8) {
            std::string name = CutAtNul(machine->bytes);
            if (!text::EqualsNoCase(name, HostName())) return 0;
        }
        return static_cast<int>(pid->items[0]);
    });
}

bool RemoveWindowCloseBox(WindowId window) {
    return WithDisplay(false, [&](Connection& c) {
        // flags, functions, decorations, input mode, status; MWM_FUNC_ALL (1) makes the other
        // function bits mean "all but these".
        constexpr long HintsFunctions = 1, FuncAll = 1, FuncClose = 32;
        long hints[5] = {0, 0, 0, 0, 0};
        if (auto old = GetProperty(c.display, window, c.motifWmHints); old && old->format == 32)
            for (std::size_t i = 0; i < 5 && i < old->items.size(); ++i) hints[i] = old->items[i];
        // Without the functions flag, the window asked for all functions. With no hints at all,
        // flags become 1 and functions 1|32 = 33: all but Close. When functions are listed one by
        // one, as in 0x2C, bit 32 is cleared instead, giving 0x0C.
        if (!(hints[0] & HintsFunctions)) hints[1] = FuncAll;
        hints[0] |= HintsFunctions;
        if (hints[1] & FuncAll) hints[1] |= FuncClose;
        else hints[1] &= ~FuncClose;
        // The property's type is the hints atom itself; decorations, input mode and status are
        // written back as they were read.
        XChangeProperty(c.display, window, c.motifWmHints, c.motifWmHints, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(hints), 5);
        XFlush(c.display);
        return true;
    });
}

}  // namespace os
