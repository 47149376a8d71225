// The windows of other programs, with test windows of this process's own connection under an X
// server (xvfb-run in CI). Without an X server every test here is skipped with the reason.
// gtest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

#include "platform/os/x11windows.h"

namespace {

class X11Windows : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!os::WindowSystemAvailable(&why) || !(d = XOpenDisplay(nullptr))) GTEST_SKIP() << "no X server: " << why;
        root = DefaultRootWindow(d);
    }
    void TearDown() override {
        if (!d) return;
        for (Window w : created) XDestroyWindow(d, w);
        XCloseDisplay(d);
    }
    Atom atom(const char* name) { return XInternAtom(d, name, False); }

    Window make(Window parent = 0) {
        Window w = XCreateSimpleWindow(d, parent ? parent : root, 0, 0, 100, 60, 0, 0, 0xFFFFFF);
        if (!parent) created.push_back(w);
        return w;
    }
    void utf8Title(Window w, const std::string& title) {
        XChangeProperty(d, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    }
    void legacyTitle(Window w, const std::string& latin1) {
        XChangeProperty(d, w, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(latin1.data()), static_cast<int>(latin1.size()));
    }
    void cardinal(Window w, const char* name, long value) {
        XChangeProperty(d, w, atom(name), XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&value), 1);
    }
    Window titled(const std::string& title, bool shown = true) {
        Window w = make();
        utf8Title(w, title);
        if (shown) XMapWindow(d, w);
        XSync(d, False);
        return w;
    }
    // Our test windows as the layer lists them, front to back.
    std::vector<os::TopLevelWindow> ours() {
        XSync(d, False);
        std::vector<os::TopLevelWindow> r;
        for (const os::TopLevelWindow& w : os::TopLevelWindows())
            if (std::find(created.begin(), created.end(), w.id) != created.end() || clients.count(w.id)) r.push_back(w);
        return r;
    }
    // Waits up to ten seconds for a client message this connection receives that `wanted` accepts
    // (a busy machine may take a while to pass it on).
    bool received(const std::function<bool(const XClientMessageEvent&)>& wanted) {
        for (int i = 0; i < 1000; ++i) {
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type == ClientMessage && wanted(e.xclient)) return true;
            }
            usleep(10000);
        }
        return false;
    }
    std::vector<std::string> titles() {
        std::vector<std::string> r;
        for (const auto& w : ours()) r.push_back(w.title);
        return r;
    }

    Display* d = nullptr;
    Window root = 0;
    std::vector<Window> created;
    std::set<os::WindowId> clients;   // client windows inside test frames
};

TEST_F(X11Windows, FrontToBackWithHiddenOnesAndWithoutEmptyTitles) {
    Window a = titled("ombrel-test A");
    titled("ombrel-test B");
    titled("ombrel-test C hidden", false);
    titled("");
    Window legacy = make();
    legacyTitle(legacy, "ombrel-test caf\xE9");
    XMapWindow(d, legacy);
    auto list = ours();
    EXPECT_EQ(titles(), (std::vector<std::string>{"ombrel-test café", "ombrel-test C hidden", "ombrel-test B",
                                                  "ombrel-test A"}));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_FALSE(list[1].shown);
    EXPECT_TRUE(list[3].shown);
    EXPECT_EQ(list[3].id, a);
}

// The UTF-8 title wins over the legacy one; a title is read up to its first NUL.
TEST_F(X11Windows, Utf8TitleFirst) {
    Window w = make();
    legacyTitle(w, "legacy");
    utf8Title(w, std::string("ombrel-test 行き先\0rest", 25));
    XMapWindow(d, w);
    EXPECT_EQ(titles(), std::vector<std::string>{"ombrel-test 行き先"});
}

// A window manager's frame (no title, no WM_STATE) is passed through to the client inside it.
TEST_F(X11Windows, ClientInsideAFrame) {
    Window frame = make();
    Window decoration = make(frame);
    Window client = make(frame);
    utf8Title(client, "ombrel-test framed");
    long state[2] = {1, 0};
    XChangeProperty(d, client, atom("WM_STATE"), atom("WM_STATE"), 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(state), 2);
    XMapWindow(d, decoration);
    XMapWindow(d, client);
    XMapWindow(d, frame);
    clients.insert(static_cast<os::WindowId>(client));
    auto list = ours();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, client);
    EXPECT_TRUE(list[0].shown);
}

TEST_F(X11Windows, BringToFrontRaisesWithoutWindowManager) {
    Window a = titled("ombrel-test A");
    titled("ombrel-test B");
    ASSERT_EQ(titles().front(), "ombrel-test B");
    EXPECT_TRUE(os::BringWindowToFront(a));
    EXPECT_EQ(titles(), (std::vector<std::string>{"ombrel-test A", "ombrel-test B"}));
}

// Where a window manager announces _NET_ACTIVE_WINDOW, it is asked to activate the window (here the
// test plays the window manager).
TEST_F(X11Windows, BringToFrontAsksTheWindowManager) {
    Window a = titled("ombrel-test A");
    titled("ombrel-test B");
    Window wm = make();
    long wmId = static_cast<long>(wm);
    for (Window w : {root, wm})
        XChangeProperty(d, w, atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&wmId), 1);
    long supported = static_cast<long>(atom("_NET_ACTIVE_WINDOW"));
    XChangeProperty(d, root, atom("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&supported), 1);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    struct Cleanup {
        Display* d;
        Window root;
        ~Cleanup() {
            XDeleteProperty(d, root, XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False));
            XDeleteProperty(d, root, XInternAtom(d, "_NET_SUPPORTED", False));
            XSelectInput(d, root, NoEventMask);
            XSync(d, False);
        }
    } cleanup{d, root};

    EXPECT_TRUE(os::BringWindowToFront(a));
    EXPECT_TRUE(received([&](const XClientMessageEvent& m) {
        return m.message_type == atom("_NET_ACTIVE_WINDOW") && m.window == a && m.data.l[0] == 2;
    }));
    EXPECT_EQ(titles().front(), "ombrel-test B");   // the window manager decides; nothing was raised
}

TEST_F(X11Windows, FrontPopupIsTheShownDialog) {
    Window owner = titled("ombrel-test owner");
    Window dialog = make();
    utf8Title(dialog, "ombrel-test dialog");
    XSetTransientForHint(d, dialog, owner);
    XSync(d, False);
    EXPECT_EQ(os::FrontPopupOf(owner), owner);   // not shown yet
    XMapWindow(d, dialog);
    XSync(d, False);
    EXPECT_EQ(os::FrontPopupOf(owner), dialog);
}

TEST_F(X11Windows, CloseRequestOnlyToWindowsThatTakeIt) {
    Window takes = titled("ombrel-test closable", false);
    Atom del = atom("WM_DELETE_WINDOW");
    XSetWMProtocols(d, takes, &del, 1);
    Window refuses = titled("ombrel-test no close");
    XSync(d, False);
    EXPECT_FALSE(os::AskWindowToClose(refuses));
    EXPECT_TRUE(os::AskWindowToClose(takes));
    EXPECT_TRUE(received([&](const XClientMessageEvent& m) {
        return m.window == takes && static_cast<Atom>(m.data.l[0]) == del;
    }));
    EXPECT_FALSE(os::AskWindowToClose(0x7FFFFFF));   // no such window
}

TEST_F(X11Windows, ProcessIdOnlyOfThisComputer) {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    struct Case {
        long pid;
        const char* machine;
        int expected;
    };
    for (const Case& c : std::initializer_list<Case>{{4321, host, 4321}, {4321, nullptr, 4321},
                                                      {4321, "other-pc", 0}, {0, nullptr, 0}}) {
        Window w = titled("ombrel-test pid", false);
        if (c.pid) cardinal(w, "_NET_WM_PID", c.pid);
        if (c.machine)
            XChangeProperty(d, w, XA_WM_CLIENT_MACHINE, XA_STRING, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(c.machine), static_cast<int>(std::strlen(c.machine)));
        XSync(d, False);
        EXPECT_EQ(os::WindowProcessId(w), c.expected) << (c.machine ? c.machine : "no machine");
    }
}

TEST_F(X11Windows, CloseBoxRemovedKeepingOtherHints) {
    struct Case {
        std::vector<long> before, after;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{}, {1, 1 | 32, 0, 0, 0}},              // no hints: every function but Close
             {{2, 0, 4, 0, 0}, {3, 1 | 32, 4, 0, 0}},  // decorations kept
             {{1, 2 | 4 | 32, 0, 0, 0}, {1, 2 | 4, 0, 0, 0}},   // the functions listed, Close taken out
             {{1, 1 | 8, 0, 0, 0}, {1, 1 | 8 | 32, 0, 0, 0}},   // all but maximise, now all but both
         }) {
        Window w = titled("ombrel-test hints", false);
        Atom hints = atom("_MOTIF_WM_HINTS");
        if (!c.before.empty())
            XChangeProperty(d, w, hints, hints, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(c.before.data()), 5);
        XSync(d, False);
        EXPECT_TRUE(os::RemoveWindowCloseBox(w));
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        ASSERT_EQ(XGetWindowProperty(d, w, hints, 0, 5, False, AnyPropertyType, &type, &format, &count, &after, &data),
                  Success);
        ASSERT_EQ(count, 5u);
        std::vector<long> got(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + 5);
        XFree(data);
        EXPECT_EQ(got, c.after);
    }
}

}  // namespace
