// The forms of the wx backend: each form's frame and its inner area (a surface), the frame's
// geometry, style, owner and icon as the model says, the keys the form takes (Enter, Esc), and the
// window's moves, sizes and states reported back to the model.
#include "platform/ui/wx/wx_backend.h"

#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <algorithm>

#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/ui/input.h"
#include "platform/ui/wx/gtk_glue.h"
#include "platform/ui/wx/paint.h"
#include "platform/ui/wx/peers/menus.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

// The client-area inset of a form's outer box, in pixels, as the classic desktop draws it: the
// programs lay out their windows for these, whatever decorations the window manager adds outside.
struct InsetsPx {
    int left = 0, top = 0, right = 0, bottom = 0;
};
InsetsPx InsetsOf(const Form& f) {
    const int caption = 19, toolCaption = 15, menuBar = 20;
    InsetsPx in;
    switch (f.BorderStyle()) {
    case vbBSNone: break;
    case vbFixedSingle: case vbFixedDialog: in = {3, 3 + caption, 3, 3}; break;
    case vbFixedToolWindow: in = {3, 3 + toolCaption, 3, 3}; break;
    case vbSizableToolWindow: in = {4, 4 + toolCaption, 4, 4}; break;
    default: in = {4, 4 + caption, 4, 4}; break;
    }
    // Without a caption and a control box the window has its border only.
    if (f.BorderStyle() != vbBSNone && !f.hasTitleBar()) in.top = in.bottom;
    if (f.hasMenuBar()) in.top += menuBar;
    return in;
}

long FrameStyleOf(const Form& f) {
    long s = 0;
    int bs = f.BorderStyle();
    if (bs == vbBSNone) {
        s = wxBORDER_NONE;
    } else if (!f.hasTitleBar()) {
        s = wxBORDER_SIMPLE;
        if (bs == vbSizable || bs == vbSizableToolWindow) s |= wxRESIZE_BORDER;
    } else {
        s = wxCAPTION;
        if (bs == vbSizable || bs == vbSizableToolWindow) s |= wxRESIZE_BORDER;
        if (bs == vbFixedToolWindow || bs == vbSizableToolWindow) s |= wxFRAME_TOOL_WINDOW;
        if (f.ControlBox()) {
            s |= wxSYSTEM_MENU | wxCLOSE_BOX;
            if (bs == vbFixedSingle || bs == vbSizable) {
                if (f.MinButton()) s |= wxMINIMIZE_BOX;
                if (f.MaxButton()) s |= wxMAXIMIZE_BOX;
            }
        }
    }
    if (!f.ShowInTaskbar()) s |= wxFRAME_NO_TASKBAR;
    if (f.TopMost()) s |= wxSTAY_ON_TOP;
    return s;
}

}  // namespace

void WxBackend::createForm(Form& f) {
    quit_ = false;   // a form loading: the program goes on
    auto& p = static_cast<FormPeer&>(adopt(f, std::make_unique<FormPeer>(f)));
    InsetsPx in = InsetsOf(f);
    wxSize client(std::max(1, Px(f.Width()) - in.left - in.right), std::max(1, Px(f.Height()) - in.top - in.bottom));
    auto* frame = new wxFrame(nullptr, wxID_ANY, Wx(f.Caption()), wxPoint(Px(f.Left()), Px(f.Top())), wxDefaultSize,
                              FrameStyleOf(f), Wx(f.Name()));
    auto* surface = new Surface(frame, wxPoint(0, 0), client);
    frame->SetClientSize(client);
    p.window = frame;
    p.surface = surface;
    owners_[frame] = &f;
    owners_[surface] = &f;
    p.requested.push_back(wxRect(Px(f.Left()), Px(f.Top()), Px(f.Width()), Px(f.Height())));

    frame->Bind(wxEVT_CLOSE_WINDOW, [this, frame](wxCloseEvent& e) {
        auto* form = static_cast<Form*>(objectOf(frame));
        if (!form) {
            e.Skip();
            return;
        }
        // The runtime decides: QueryUnload and Unload, then destroyForm when it unloads.
        input::CloseBox(*form);
        if (e.CanVeto()) e.Veto();
    });
    frame->Bind(wxEVT_ACTIVATE, [this, frame](wxActivateEvent& e) {
        e.Skip();
        if (auto* form = static_cast<Form*>(objectOf(frame)); form && e.GetActive()) input::Activated(*form);
    });
    frame->Bind(wxEVT_MOVE, [this, frame](wxMoveEvent& e) {
        e.Skip();
        if (auto* form = static_cast<Form*>(objectOf(frame))) reportFormGeometry(*form);
    });
    frame->Bind(wxEVT_SIZE, [this, frame](wxSizeEvent& e) {
        e.Skip();
        if (auto* form = static_cast<Form*>(objectOf(frame))) {
            if (!frame->IsIconized() && !frame->IsMaximized() && form->WindowState() != vbNormal)
                input::WindowStateChanged(*form, vbNormal);
            reportFormGeometry(*form);
        }
    });
    frame->Bind(wxEVT_ICONIZE, [this, frame](wxIconizeEvent& e) {
        e.Skip();
        if (auto* form = static_cast<Form*>(objectOf(frame)))
            input::WindowStateChanged(*form, e.IsIconized() ? vbMinimized
                                                            : frame->IsMaximized() ? vbMaximized : vbNormal);
    });
    frame->Bind(wxEVT_MAXIMIZE, [this, frame](wxMaximizeEvent& e) {
        e.Skip();
        if (auto* form = static_cast<Form*>(objectOf(frame))) input::WindowStateChanged(*form, vbMaximized);
    });
    frame->Bind(wxEVT_CHAR_HOOK, [this, frame](wxKeyEvent& e) {
        if (auto* form = static_cast<Form*>(objectOf(frame)))
            onCharHook(*form, e);
        else
            e.Skip();
    });
    bindSurface(surface);
    // Keys with no control focused are the form's own.
    for (const wxEventTypeTag<wxKeyEvent>& t : {wxEVT_KEY_DOWN, wxEVT_KEY_UP})
        surface->Bind(t, [this, surface](wxKeyEvent& e) {
            if (Object* o = objectOf(surface)) ForwardKey(*o, e);
            else e.Skip();
        });
    surface->Bind(wxEVT_CHAR, [this, surface](wxKeyEvent& e) {
        Object* o = objectOf(surface);
        int code = TypedCharacter(e);
        if (o && code) input::KeyPress(*o, code);
        else e.Skip();
    });

    frame->Enable(f.Enabled());
    frame->EnableCloseButton(f.CloseBoxEnabled());
    if (f.MousePointer() != vbDefault) surface->SetCursor(CursorOf(f.MousePointer()));
    applyOwner(f, p);
    applyIcon(f, p);
    if (f.WindowState() == vbMaximized) frame->Maximize();
    if (f.WindowState() == vbMinimized) frame->Iconize();
    // Other programs find the windows of a program by their titles, hidden ones included.
    RealizeWindow(frame->GetHandle());
    applyWindowFunctions(f, p);
    if (f.OLEDropMode() != vbOLEDropNone) applyDrop(f);
}

void WxBackend::destroyForm(Form& f) {
    Peer* p = peerOf(f);
    if (!p) return;
    for (auto it = painted_.begin(); it != painted_.end();)
        it = &it->first->form() == &f ? painted_.erase(it) : std::next(it);
    wxWindow* frame = p->window;
    DropMenuBar(f);
    forget(p->surface);
    forget(frame);
    if (frame) {
        frame->Hide();
        frame->Destroy();   // deleted by wxWidgets when idle
    }
    f.setPeer(nullptr);
    peers_.erase(&f);
}

void WxBackend::applyFormGeometry(Form& f, FormPeer& p) {
    auto* frame = static_cast<wxFrame*>(p.window);
    if (frame->IsMaximized() || frame->IsIconized()) return;
    InsetsPx in = InsetsOf(f);
    wxRect want(Px(f.Left()), Px(f.Top()), Px(f.Width()), Px(f.Height()));
    p.requested.push_back(want);
    if (p.requested.size() > 8) p.requested.pop_front();
    frame->SetPosition(want.GetPosition());
    frame->SetClientSize(std::max(1, want.width - in.left - in.right), std::max(1, want.height - in.top - in.bottom));
}

void WxBackend::reportFormGeometry(Form& f) {
    FormPeer* p = formPeerOf(f);
    if (!p || !p->window) return;
    auto* frame = static_cast<wxFrame*>(p->window);
    if (frame->IsIconized()) return;
    InsetsPx in = InsetsOf(f);
    wxPoint pos = frame->GetPosition();
    wxSize cs = frame->GetClientSize();
    wxRect now(pos.x, pos.y, cs.x + in.left + in.right, cs.y + in.top + in.bottom);
    if (now == wxRect(Px(f.Left()), Px(f.Top()), Px(f.Width()), Px(f.Height()))) return;
    // The window system catching up with a box the program asked for is not the user's doing.
    auto it = std::find(p->requested.begin(), p->requested.end(), now);
    if (it != p->requested.end()) {
        p->requested.erase(p->requested.begin(), it + 1);
        return;
    }
    input::WindowMoved(f, now.x * double(TwipsPerPixel), now.y * double(TwipsPerPixel),
                       now.width * double(TwipsPerPixel), now.height * double(TwipsPerPixel));
}

void WxBackend::applyFormStyle(Form& f, FormPeer& p) {
    auto* frame = static_cast<wxFrame*>(p.window);
    long keep = frame->GetWindowStyleFlag() & ~(wxBORDER_MASK | wxCAPTION | wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW |
                                                wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                                                wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP);
    bool titleBar = (frame->GetWindowStyleFlag() & wxCAPTION) != 0;
    frame->SetWindowStyleFlag(keep | FrameStyleOf(f));
    frame->EnableCloseButton(f.CloseBoxEnabled());
    // The toolkit takes a title bar only when the window is made: a caption or control box given
    // or taken later shows or hides it here.
    if (titleBar != f.hasTitleBar() && f.BorderStyle() != vbBSNone) {
        SetDecorated(frame->GetHandle(), f.hasTitleBar());
        applyFormGeometry(f, p);
    }
    applyWindowFunctions(f, p);
}

void WxBackend::applyWindowFunctions(Form& f, FormPeer& p) {
    // What the window manager lets the user do: a window that is not Moveable stays where the
    // program puts it.
    int bs = f.BorderStyle();
    bool sizable = bs == vbSizable || bs == vbSizableToolWindow;
    bool buttons = f.ControlBox() && (bs == vbFixedSingle || bs == vbSizable);
    SetWindowFunctions(p.window->GetHandle(), f.Moveable() && f.hasTitleBar(), sizable, buttons && f.MinButton(),
                       buttons && f.MaxButton(), f.ControlBox() && f.CloseBoxEnabled());
}

void WxBackend::applyOwner(Form& f, FormPeer& p) {
    wxWindow* owner = f.Owner() ? windowOf(*f.Owner()) : nullptr;
    SetTransientFor(p.window->GetHandle(), owner ? owner->GetHandle() : nullptr);
}

wxIcon FormIconFile(const Form& f) {
    // Icons are files in the program folder (the folder the program was started from, then the
    // one its file lies in): the form's icon by its name, else the program's own (the program
    // file's name with .png or .ico).
    wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    std::vector<wxString> folders;
    if (const auto started = os::ResolveNative(os::AppPath())) folders.push_back(wxString::FromUTF8(*started));
    folders.push_back(exe.GetPath());
    std::vector<wxString> names;
    if (!f.Icon().empty()) {
        names.push_back(Wx(f.Icon()));
        names.push_back(Wx(f.Icon()) + ".png");
        names.push_back(Wx(f.Icon()) + ".ico");
    }
    names.push_back(exe.GetName() + ".png");
    names.push_back(exe.GetName() + ".ico");
    for (const wxString& folder : folders)
        for (const wxString& n : names) {
            wxFileName file(folder, n);
            if (!file.FileExists()) continue;
            wxIcon icon;
            wxBitmapType type = file.GetExt().Lower() == "ico" ? wxBITMAP_TYPE_ICO : wxBITMAP_TYPE_PNG;
            wxLogNull quiet;   // a file that is no icon is passed over
            if (icon.LoadFile(file.GetFullPath(), type) && icon.IsOk()) return icon;
        }
    return wxIcon();
}

void WxBackend::applyIcon(Form& f, FormPeer& p) {
    const wxIcon icon = FormIconFile(f);
    if (icon.IsOk()) static_cast<wxFrame*>(p.window)->SetIcon(icon);
}

void WxBackend::onCharHook(Form& f, wxKeyEvent& e) {
    int key = e.GetKeyCode();
    bool plain = !e.HasAnyModifiers();
    if (plain && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)) {
        // A focused button takes Enter itself; otherwise the form's Default button does.
        Object* focused = objectOf(wxWindow::FindFocus());
        Peer* fp = focused ? peerOf(*focused) : nullptr;
        if (fp && fp->clickedByEnter() && &focused->form() == &f) {
            KeyTaken(key);
            input::Click(static_cast<Control&>(*focused));
            return;
        }
        if (input::DefaultKey(f)) {
            KeyTaken(key);
            return;
        }
    } else if (plain && key == WXK_ESCAPE) {
        if (input::CancelKey(f)) {
            KeyTaken(key);
            return;
        }
    }
    e.Skip();
}

void WxBackend::showForm(Form& f, bool activate) {
    FormPeer* p = formPeerOf(f);
    if (!p) return;
    endedBeforeLoop_.erase(std::remove(endedBeforeLoop_.begin(), endedBeforeLoop_.end(), &f), endedBeforeLoop_.end());
    auto* frame = static_cast<wxFrame*>(p->window);
    static_cast<void>(SyncMenuBar(f));   // the geometry applied below takes a new bar in
    if (!firstShown_) {
        // The program's first window takes the show state the program was started with.
        firstShown_ = true;
        os::ShowState start = os::ProgramShowState();
        if (start == os::ShowState::NormalNoFocus) {
            activate = false;
        } else if (start != os::ShowState::NormalFocus) {
            input::WindowStateChanged(f, vbMinimized);
            if (!formPeerOf(f)) return;
            frame->Iconize(true);
            if (start == os::ShowState::MinimizedNoFocus) activate = false;
        }
    }
    applyFormGeometry(f, *p);
    if (activate)
        frame->Show();
    else
        frame->ShowWithoutActivating();
    if (activate) frame->Raise();
}

void WxBackend::menuBarChanged(Form& f) {
    // The client area keeps its size: the window grows or shrinks by the bar.
    if (FormPeer* p = formPeerOf(f)) applyFormGeometry(f, *p);
}

void WxBackend::hideForm(Form& f) {
    if (Peer* p = peerOf(f)) p->window->Hide();
}

void WxBackend::activateForm(Form& f) {
    if (Peer* p = peerOf(f); p && p->window->IsShown()) p->window->Raise();
}

FrameInsets WxBackend::frameInsets(const Form& f) {
    InsetsPx in = InsetsOf(f);
    const double t = TwipsPerPixel;
    return {in.left * t, in.top * t, in.right * t, in.bottom * t};
}

void WxBackend::changedForm(Form& f, Prop prop) {
    FormPeer* p = formPeerOf(f);
    if (!p) return;
    auto* frame = static_cast<wxFrame*>(p->window);
    switch (prop) {
    case Prop::Geometry: applyFormGeometry(f, *p); break;
    case Prop::Caption: frame->SetTitle(Wx(f.Caption())); break;
    case Prop::Enabled: frame->Enable(f.Enabled()); break;
    case Prop::BackColor: case Prop::Font: p->surface->Refresh(false); break;
    case Prop::MousePointer: p->surface->SetCursor(CursorOf(f.MousePointer())); break;
    case Prop::WindowState:
        if (f.WindowState() == vbMinimized) frame->Iconize();
        else if (f.WindowState() == vbMaximized) frame->Maximize();
        else {
            if (frame->IsIconized()) frame->Iconize(false);
            if (frame->IsMaximized()) frame->Maximize(false);
        }
        break;
    case Prop::Style: applyFormStyle(f, *p); break;
    case Prop::TopMost:
        applyFormStyle(f, *p);
        // Placed again at the top of its band of windows.
        if (f.TopMost() && frame->IsShown()) RaiseWindow(frame->GetHandle());
        break;
    case Prop::ZOrder:
        if (f.lastZOrder() == vbSendToBack) LowerWindow(frame->GetHandle());
        else RaiseWindow(frame->GetHandle());
        break;
    case Prop::Owner: applyOwner(f, *p); break;
    case Prop::Icon: applyIcon(f, *p); break;
    case Prop::CloseBox:
        frame->EnableCloseButton(f.CloseBoxEnabled());
        applyWindowFunctions(f, *p);
        break;
    default: break;
    }
}

}  // namespace ui::wx
