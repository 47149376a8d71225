// Screenshots through Xlib on a connection of their own (so they see what the X server shows, for
// our windows and other programs' alike), written as PNG through wxImage.
#include "platform/ui/wx/screenshot.h"

#include <wx/image.h>
#include <wx/imagpng.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace ui::wx {

namespace {

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

DisplayPtr OpenDisplay(std::string* whyNot) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        if (whyNot) *whyNot = "DISPLAY is not set";
        return nullptr;
    }
    DisplayPtr d(XOpenDisplay(nullptr));
    if (!d && whyNot) *whyNot = std::string("cannot open display ") + name;
    return d;
}

int ShiftOf(unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

int WidthOf(unsigned long mask) {
    mask >>= ShiftOf(mask);
    int w = 0;
    while (mask & 1) {
        mask >>= 1;
        ++w;
    }
    return w;
}

bool Grab(Display* d, const ScreenRect& wanted, const std::string& path, std::string* whyNot) {
    Window root = DefaultRootWindow(d);
    XWindowAttributes ra;
    XGetWindowAttributes(d, root, &ra);
    // Only the part on the screen can be read.
    int x0 = std::max(0, wanted.x), y0 = std::max(0, wanted.y);
    int x1 = std::min(ra.width, wanted.x + wanted.width), y1 = std::min(ra.height, wanted.y + wanted.height);
    if (x1 <= x0 || y1 <= y0) {
        if (whyNot) *whyNot = "the rectangle is off the screen";
        return false;
    }
    XSync(d, False);
    XImage* xi = XGetImage(d, root, x0, y0, unsigned(x1 - x0), unsigned(y1 - y0), AllPlanes, ZPixmap);
    if (!xi) {
        if (whyNot) *whyNot = "XGetImage failed";
        return false;
    }
    const int w = x1 - x0, h = y1 - y0;
    wxImage img(w, h, false);
    unsigned char* out = img.GetData();
    const int rs = ShiftOf(xi->red_mask), gs = ShiftOf(xi->green_mask), bs = ShiftOf(xi->blue_mask);
    const int rw = WidthOf(xi->red_mask), gw = WidthOf(xi->green_mask), bw = WidthOf(xi->blue_mask);
    auto scale = [](unsigned long v, int width) -> unsigned char {
        if (width >= 8) return static_cast<unsigned char>(v >> (width - 8));
        unsigned long max = (1ul << width) - 1;
        return static_cast<unsigned char>(max ? v * 255 / max : 0);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned long p = XGetPixel(xi, x, y);
            *out++ = scale((p & xi->red_mask) >> rs, rw);
            *out++ = scale((p & xi->green_mask) >> gs, gw);
            *out++ = scale((p & xi->blue_mask) >> bs, bw);
        }
    XDestroyImage(xi);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    if (!img.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) {
        if (whyNot) *whyNot = "cannot write " + path;
        return false;
    }
    return true;
}

std::string WindowTitle(Display* d, Window w) {
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(d, w, netName, 0, 4096, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        if (type == utf8 && format == 8) title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (!title.empty()) return title;
    XTextProperty prop;
    if (XGetWMName(d, w, &prop) && prop.value) {
        char** list = nullptr;
        int n = 0;
        if (Xutf8TextPropertyToTextList(d, &prop, &list, &n) >= Success && n > 0 && list) {
            title = list[0];
            XFreeStringList(list);
        }
        XFree(prop.value);
    }
    return title;
}

std::string FoldAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// Searches the top-level windows (and, under a window manager, the clients inside its frames),
// topmost first.
bool Find(Display* d, Window parent, const std::string& folded, int depth, Window* found) {
    Window rootRet, parentRet, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, parent, &rootRet, &parentRet, &children, &n)) return false;
    bool ok = false;
    for (unsigned i = n; i-- > 0 && !ok;) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
        std::string t = WindowTitle(d, children[i]);
        if (!t.empty() && FoldAscii(t).find(folded) != std::string::npos) {
            *found = children[i];
            ok = true;
        } else if (depth > 0) {
            ok = Find(d, children[i], folded, depth - 1, found);
        }
    }
    if (children) XFree(children);
    return ok;
}

bool Locate(Display* d, const std::string& title, ScreenRect* where, std::string* whyNot) {
    Window w = 0;
    if (!Find(d, DefaultRootWindow(d), FoldAscii(title), 2, &w)) {
        if (whyNot) *whyNot = "no window titled \"" + title + "\"";
        return false;
    }
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    Window child;
    int x = 0, y = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    *where = ScreenRect{x, y, a.width, a.height};
    return true;
}

}  // namespace

bool SaveScreenRect(const ScreenRect& r, const std::string& pngPath, std::string* whyNot) {
    DisplayPtr d = OpenDisplay(whyNot);
    return d && Grab(d.get(), r, pngPath, whyNot);
}

bool SaveScreen(const std::string& pngPath, std::string* whyNot) {
    DisplayPtr d = OpenDisplay(whyNot);
    if (!d) return false;
    XWindowAttributes ra;
    XGetWindowAttributes(d.get(), DefaultRootWindow(d.get()), &ra);
    return Grab(d.get(), ScreenRect{0, 0, ra.width, ra.height}, pngPath, whyNot);
}

bool FindWindowByTitle(const std::string& title, ScreenRect* where, std::string* whyNot) {
    DisplayPtr d = OpenDisplay(whyNot);
    return d && Locate(d.get(), title, where, whyNot);
}

bool SaveWindowByTitle(const std::string& title, const std::string& pngPath, std::string* whyNot) {
    DisplayPtr d = OpenDisplay(whyNot);
    ScreenRect r;
    return d && Locate(d.get(), title, &r, whyNot) && Grab(d.get(), r, pngPath, whyNot);
}

}  // namespace ui::wx
