// The wx backend's part of the desktop around the windows: the icon in the notification area,
// the desktop's file icons and files dropped from other programs.
#include <wx/bmpbndl.h>
#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/settings.h>
#include <wx/stdpaths.h>

#include <dlfcn.h>

#include "platform/os/paths.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wx_backend.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

// ---- the notification area ----

// The icon of a tray: its owner's icon file, else the picture the program drew for it, else a
// plain one drawn here.
wxIcon TrayPicture(const TrayIcon& tray) {
    // The owner's icon file wins; a picture is built here only when no such file loads.
    if (wxIcon file = FormIconFile(tray.owner()); file.IsOk()) return file;
    const Image& drawn = tray.drawnIcon();
    wxImage image;
    // A drawn picture with zero width or height counts as none, so the fallback square is drawn
    // instead.
    if (drawn.width() > 0 && drawn.height() > 0) {
        image.Create(drawn.width(), drawn.height());
        image.InitAlpha();
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const Color c = drawn.pixel(x, y);
                image.SetRGB(x, y, Red(c), Green(c), Blue(c));
                // Pixels equal to the tray's clear colour become fully transparent and every other
                // pixel fully opaque; the colour itself is copied channel by channel.
                image.SetAlpha(x, y, tray.drawnIconClear() == c ? 0 : 255);
            }
    } else {
        // Fallback: a 22x22 square painted as three nested rectangles, the outermost and innermost
        // in the same colour, so it shows as a frame around a square.
        image.Create(22, 22);
        image.SetRGB(wxRect(0, 0, 22, 22), 0x2E, 0x5E, 0x9E);
        image.SetRGB(wxRect(5, 5, 12, 12), 0xF0, 0xF0, 0xF0);
        image.SetRGB(wxRect(8, 8, 6, 6), 0x2E, 0x5E, 0x9E);
    }
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(image));
    return icon;
}

// The tray (GtkStatusIcon, through XEmbed) reports each click once, as the press: the release
// is reported with it, and its own releases and double clicks are not (the runtime makes double
// clicks from two presses).
class TrayPeer : public wxTaskBarIcon {
public:
    explicit TrayPeer(TrayIcon& icon) : icon_(icon) {
        Bind(wxEVT_TASKBAR_LEFT_DOWN, [this](wxTaskBarIconEvent&) { click(input::TrayButton::LeftDown, input::TrayButton::LeftUp); });
        Bind(wxEVT_TASKBAR_RIGHT_DOWN, [this](wxTaskBarIconEvent&) { click(input::TrayButton::RightDown, input::TrayButton::RightUp); });
        // Empty handlers take these events without passing anything on, so only the presses above
        // reach the runtime.
        for (auto type : {wxEVT_TASKBAR_LEFT_UP, wxEVT_TASKBAR_RIGHT_UP, wxEVT_TASKBAR_LEFT_DCLICK})
            Bind(type, [](wxTaskBarIconEvent&) {});
    }

private:
    // The matching release is sent right after the press, and only when TrayMouse returns true for
    // the press.
    void click(input::TrayButton press, input::TrayButton release) {
        // The icon may go during the press (the launcher ends): the release is not sent then.
        if (input::TrayMouse(icon_, press) && !ui::ProgramEnded() && icon_.Shown()) input::TrayMouse(icon_, release);
    }
    TrayIcon& icon_;
};

// ---- files dropped from other programs ----

class FileDrop : public wxFileDropTarget {
public:
    // The window is kept rather than the object: the object is looked up on every event, so once
    // the window has no owner the drop is refused.
    FileDrop(WxBackend& backend, wxWindow* window) : backend_(backend), window_(window) {}
    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override { return over(x, y, def, vbEnter); }
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override { return over(x, y, def, vbOver); }
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override {
        Object* o = backend_.objectOf(window_);
        if (!o) return false;
        DataObject data{true, {}};
        for (const wxString& n : names) data.Files.push_back(os::NativeToWindows(n.utf8_string()));
        // Coordinates arrive in pixels and are passed on in twips; each dropped name goes through
        // os::NativeToWindows before the program sees it.
        return input::DragDrop(*o, data, x * TwipsPerPixel, y * TwipsPerPixel);
    }

private:
    // The data object passed during the drag carries no file names; only a copy answer from the
    // runtime shows a drop, anything else shows none.
    wxDragResult over(wxCoord x, wxCoord y, wxDragResult, int state) {
        Object* o = backend_.objectOf(window_);
        if (!o) return wxDragNone;
        DataObject data{true, {}};
        return input::DragOver(*o, data, x * TwipsPerPixel, y * TwipsPerPixel, state) == vbDropEffectCopy ? wxDragCopy
                                                                                                              : wxDragNone;
    }
    WxBackend& backend_;
    wxWindow* window_;
};

// A window takes drops when its own object is in manual drop mode, or when any of its windowless
// children is, since those have no window and are reached through their container's.
bool TakesDrops(const Object& o) {
    if (o.OLEDropMode() == vbOLEDropManual) return true;
    for (const Control* c : o.children())
        if (IsWindowless(c->kind()) && c->OLEDropMode() == vbOLEDropManual) return true;
    return false;
}

// ---- the desktop's file icons (GIO and the GTK icon theme, found at run time) ----

template <class F>
F Gtk(const char* name) {
    // Looked up among the symbols already loaded in the process; a name that is not found gives
    // null, which fileIcon checks before any call.
    return reinterpret_cast<F>(::dlsym(RTLD_DEFAULT, name));
}

}  // namespace

// Hiding removes and destroys the native icon; showing creates the peer on first use and otherwise
// only sets the picture and tip again.
void WxBackend::trayIconChanged(TrayIcon& icon) {
    auto it = trays_.find(&icon);
    if (!icon.Shown()) {
        if (it != trays_.end()) {
            it->second->RemoveIcon();
            // Deleted once idle: the icon may go while its own click is handled.
            it->second.release()->Destroy();
            trays_.erase(it);
        }
        return;
    }
    if (it == trays_.end()) it = trays_.emplace(&icon, std::make_unique<TrayPeer>(icon)).first;
    it->second->SetIcon(wxBitmapBundle(TrayPicture(icon)), Wx(icon.Tip()));
}

// Null while the icon is hidden, since a hidden icon has no peer.
wxTaskBarIcon* WxBackend::trayOf(const TrayIcon& icon) const {
    auto it = trays_.find(&icon);
    return it == trays_.end() ? nullptr : it->second.get();
}

int WxBackend::doubleClickTime() {
    const int ms = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    // Falls back to 500 ms when the system reports no positive value.
    return ms > 0 ? ms : 500;
}

// Asks GIO for the file's icon, the default GTK icon theme for it at `size` pixels, and flattens
// the loaded pixbuf onto the button-face colour; empty when any step fails.
std::optional<Image> WxBackend::fileIcon(const std::string& nativePath, int size) {
    using NewForPath = void* (*)(const char*);
    using QueryInfo = void* (*)(void*, const char*, int, void*, void**);
    using GetIcon = void* (*)(void*);
    using DefaultTheme = void* (*)();
    using LookupByGIcon = void* (*)(void*, void*, int, int);
    using LoadIcon = void* (*)(void*, void**);
    using Unref = void (*)(void*);
    using PixInt = int (*)(const void*);
    using PixData = unsigned char* (*)(const void*);
    // Static, so each symbol is looked up once per process rather than on every call.
    static const auto newForPath = Gtk<NewForPath>("g_file_new_for_path");
    static const auto queryInfo = Gtk<QueryInfo>("g_file_query_info");
    static const auto getIcon = Gtk<GetIcon>("g_file_info_get_icon");
    static const auto defaultTheme = Gtk<DefaultTheme>("gtk_icon_theme_get_default");
    static const auto lookup = Gtk<LookupByGIcon>("gtk_icon_theme_lookup_by_gicon");
    static const auto loadIcon = Gtk<LoadIcon>("gtk_icon_info_load_icon");
    static const auto unref = Gtk<Unref>("g_object_unref");
    static const auto width = Gtk<PixInt>("gdk_pixbuf_get_width");
    static const auto height = Gtk<PixInt>("gdk_pixbuf_get_height");
    static const auto stride = Gtk<PixInt>("gdk_pixbuf_get_rowstride");
    static const auto channels = Gtk<PixInt>("gdk_pixbuf_get_n_channels");
    static const auto pixels = Gtk<PixData>("gdk_pixbuf_get_pixels");
    // Any missing function makes the whole lookup give up rather than call through a null pointer.
    if (!newForPath || !queryInfo || !getIcon || !defaultTheme || !lookup || !loadIcon || !unref || !width || !height ||
        !stride || !channels || !pixels)
        return std::nullopt;
    constexpr int ForceSize = 16;   // GTK_ICON_LOOKUP_FORCE_SIZE
    void* file = newForPath(nativePath.c_str());
    if (!file) return std::nullopt;
    std::optional<Image> out;
    // Every object obtained below is unreferenced on the way out, innermost first, whether or not
    // a picture was made.
    if (void* info = queryInfo(file, "standard::icon", 0, nullptr, nullptr)) {
        void* gicon = getIcon(info);
        void* theme = defaultTheme();
        // The theme is asked only when both an icon and a theme exist; ForceSize asks for exactly
        // `size` pixels.
        if (void* found = gicon && theme ? lookup(theme, gicon, size, ForceSize) : nullptr) {
            if (void* pix = loadIcon(found, nullptr)) {
                const int w = width(pix), h = height(pix), rs = stride(pix), n = channels(pix);
                const unsigned char* px = pixels(pix);
                const Color face = ResolveColor(vbButtonFace);
                Image image(w, h, face);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        // Rows are rowstride bytes apart rather than w*n, since a pixbuf may pad
                        // its rows.
                        const unsigned char* p = px + y * rs + x * n;
                        // A pixbuf with three channels has no alpha and counts as opaque.
                        const int a = n == 4 ? p[3] : 255;
                        // Blends onto the face colour by alpha: c=0, bg=255 at a=128 gives (0*128
                        // + 255*127)/255 = 127.
                        auto mix = [&](int c, int bg) { return (c * a + bg * (255 - a)) / 255; };
                        image.plot(x, y, RGB(mix(p[0], Red(face)), mix(p[1], Green(face)), mix(p[2], Blue(face))), vbCopyPen);
                    }
                out = std::move(image);
                unref(pix);
            }
            unref(found);
        }
        unref(info);
    }
    unref(file);
    return out;
}

void WxBackend::applyDrop(Object& o) {
    // A windowless control has no window, so its container's window carries the drop target for
    // it.
    Object& holder = o.kind() != Kind::Form && IsWindowless(static_cast<Control&>(o).kind()) ? *o.container() : o;
    wxWindow* w = nullptr;
    // A container's target goes on its inner surface, where its children sit; any other object
    // uses its own window.
    if (Peer* p = peerOf(holder)) w = IsContainer(holder.kind()) ? static_cast<wxWindow*>(p->surface) : p->window;
    if (!w) return;
    // A target is added once and kept while the holder takes drops, and taken away as soon as
    // neither it nor a windowless child does.
    if (TakesDrops(holder)) {
        if (!w->GetDropTarget()) w->SetDropTarget(new FileDrop(*this, w));
    } else if (w->GetDropTarget()) {
        w->SetDropTarget(nullptr);
    }
}

}  // namespace ui::wx
