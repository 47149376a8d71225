// The GUI tests' look at the desktop around the program: the notification area and its icon, and
// a drag source of the test's own that speaks XDND as file managers do. Plain Xlib on a connection
// of its own; the program's events run while it waits.
#include "platform/ui/wx/testing.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace ui::wx::testing {

namespace {

// A connection of its own to the X server, closed at the end of the scope.
struct Connection {
    Display* d = XOpenDisplay(nullptr);
    ~Connection() {
        if (d) XCloseDisplay(d);
    }
    Atom atom(const char* name) const { return XInternAtom(d, name, False); }
};

// A 32-bit property's first value; -1 when the window has none.
long CardinalOf(Display* d, Window w, Atom property) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long value = -1;
    if (XGetWindowProperty(d, w, property, 0, 1, False, AnyPropertyType, &type, &format, &count, &after, &data) ==
            Success &&
        data && count > 0 && format == 32)
        value = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return value;
}

bool HasProperty(Display* d, Window w, Atom property) {
    int count = 0;
    Atom* atoms = XListProperties(d, w, &count);
    bool found = false;
    for (int i = 0; i < count; ++i) found = found || atoms[i] == property;
    if (atoms) XFree(atoms);
    return found;
}

// The windows of the tree under `w`, depth first.
void Walk(Display* d, Window w, const std::function<void(Window)>& visit) {
    visit(w);
    Window root, parent;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &count)) return;
    std::vector<Window> list(children, children + count);
    if (children) XFree(children);
    for (Window c : list) Walk(d, c, visit);
}

// A file address of a native path, its bytes other than letters, digits and "-._~/" escaped.
std::string FileUri(const std::string& path) {
    std::string out = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

bool TrayManagerRunning() {
    Connection c;
    if (!c.d) return false;
    const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(c.d));
    return XGetSelectionOwner(c.d, c.atom(name.c_str())) != None;
}

ScreenRect TrayIconBox() {
    Connection c;
    if (!c.d || !TrayManagerRunning()) return {};
    // The icon is a window of this program embedded (XEmbed) in the tray manager's window.
    const Atom xembed = c.atom("_XEMBED_INFO"), pid = c.atom("_NET_WM_PID");
    const Window root = DefaultRootWindow(c.d);
    ScreenRect box;
    Walk(c.d, root, [&](Window w) {
        if (box.width > 0 || !HasProperty(c.d, w, xembed)) return;
        const long owner = CardinalOf(c.d, w, pid);
        if (owner != -1 && owner != static_cast<long>(getpid())) return;
        XWindowAttributes a;
        Window child;
        int x = 0, y = 0;
        if (!XGetWindowAttributes(c.d, w, &a) || a.map_state != IsViewable) return;
        // A window still waiting at the top level is not in the tray.
        Window r, parent;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(c.d, w, &r, &parent, &children, &count)) return;
        if (children) XFree(children);
        if (parent == root) return;
        XTranslateCoordinates(c.d, w, root, 0, 0, &x, &y, &child);
        box = {x, y, a.width, a.height};
    });
    return box;
}

DragResult DragFilesTo(int x, int y, const std::vector<std::string>& nativePaths) {
    DragResult r;
    Connection c;
    if (!c.d) {
        r.why = "no X display";
        return r;
    }
    Display* d = c.d;
    const Window root = DefaultRootWindow(d);
    const Atom aware = c.atom("XdndAware"), enter = c.atom("XdndEnter"), position = c.atom("XdndPosition"),
               status = c.atom("XdndStatus"), leave = c.atom("XdndLeave"), drop = c.atom("XdndDrop"),
               finished = c.atom("XdndFinished"), selection = c.atom("XdndSelection"),
               copy = c.atom("XdndActionCopy");
    const Atom type = nativePaths.empty() ? c.atom("text/plain") : c.atom("text/uri-list");
    std::string data;
    for (const std::string& p : nativePaths) data += FileUri(p) + "\r\n";
    if (nativePaths.empty()) data = "a piece of text";

    // The target: the outermost window under the point that takes drops.
    Window target = None, w = root, child = None;
    long version = 0;
    for (;;) {
        int tx, ty;
        if (!XTranslateCoordinates(d, root, w, x, y, &tx, &ty, &child) || child == None) break;
        w = child;
        if (long v = CardinalOf(d, w, aware); v >= 0) {
            target = w;
            version = v < 5 ? v : 5;
            break;
        }
    }
    if (target == None) {
        r.why = "no window that takes drops at the point";
        return r;
    }
    const Window source = XCreateSimpleWindow(d, root, -10, -10, 1, 1, 0, 0, 0);
    XSetSelectionOwner(d, selection, source, CurrentTime);
    auto send = [&](Atom message, long l1, long l2, long l3, long l4) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = target;
        e.xclient.message_type = message;
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(source);
        e.xclient.data.l[1] = l1;
        e.xclient.data.l[2] = l2;
        e.xclient.data.l[3] = l3;
        e.xclient.data.l[4] = l4;
        XSendEvent(d, target, False, NoEventMask, &e);
        XFlush(d);
    };
    // Waits for a message from the target, answering its requests for the data meanwhile.
    auto await = [&](Atom message, long& flags) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            RunEventsFor(20);
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type == ClientMessage && e.xclient.message_type == message) {
                    flags = e.xclient.data.l[1];
                    return true;
                }
                if (e.type == SelectionRequest) {
                    const XSelectionRequestEvent& q = e.xselectionrequest;
                    XEvent answer{};
                    answer.xselection.type = SelectionNotify;
                    answer.xselection.requestor = q.requestor;
                    answer.xselection.selection = q.selection;
                    answer.xselection.target = q.target;
                    answer.xselection.time = q.time;
                    answer.xselection.property = None;
                    if (q.target == type) {
                        const Atom property = q.property != None ? q.property : q.target;
                        XChangeProperty(d, q.requestor, property, type, 8, PropModeReplace,
                                        reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
                        answer.xselection.property = property;
                    }
                    XSendEvent(d, q.requestor, False, NoEventMask, &answer);
                    XFlush(d);
                }
            }
        }
        return false;
    };
    long flags = 0;
    send(enter, version << 24, static_cast<long>(type), 0, 0);
    send(position, 0, (static_cast<long>(x) << 16) | (y & 0xFFFF), CurrentTime, static_cast<long>(copy));
    if (!await(status, flags)) {
        r.why = "the window did not answer the drag";
    } else if (!(flags & 1)) {
        send(leave, 0, 0, 0, 0);
    } else {
        r.accepted = true;
        send(drop, 0, CurrentTime, 0, 0);
        if (!await(finished, flags)) r.why = "the window did not finish the drop";
        else r.dropped = version < 5 || (flags & 1);
    }
    RunEventsFor(100);
    XDestroyWindow(d, source);
    XFlush(d);
    return r;
}

}  // namespace ui::wx::testing
