// The wxWidgets backend: one native window per form and per windowed control, mirroring the model;
// native input goes back to the model through ui::input. The peers (peers/) build and mirror the
// controls; the backend keeps the forms, the surfaces of containers, focus, the event loop, timers
// and the services.
#include "platform/ui/wx/wx_backend.h"

#include <wx/app.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/dirdlg.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/evtloopsrc.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/os/shell.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"
#include "platform/ui/runtime.h"
#include "platform/ui/sessionend.h"
#include "platform/ui/wx/app.h"
#include "platform/ui/wx/gtk_glue.h"
#include "platform/ui/wx/msgbox_dialog.h"
#include "platform/ui/wx/paint.h"
#include "platform/ui/wx/peers/menus.h"
#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/peers/web_view.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

WxBackend* g_backend = nullptr;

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

// Windows patterns match names without regard to case; GTK's do not.
wxString CaseInsensitivePattern(const wxString& pattern) {
    wxString out;
    for (wxUniChar c : pattern) {
        wxUniChar lo = wxTolower(c), up = wxToupper(c);
        if (lo != up) {
            out += '[';
            out += lo;
            out += up;
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

WxBackend* TheBackend() { return g_backend; }

namespace {

// The session-end pipe became readable.
class SessionEndWatch : public wxEventLoopSourceHandler {
public:
    void OnReadWaiting() override {
        if (g_backend) g_backend->sessionEndSignalled();
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}
};

// The connection to the display is lost: no window can be shown or closed any more. The forms
// unload without windows (message boxes get their default answers) and the program ends.
void DisplayLost() {
    static bool once = false;
    if (!once) {
        once = true;
        static HeadlessBackend windowless;
        windowless.onFailure = [](const std::string&) {};
        windowless.onMessageBox = [](const core::MessageBoxRequest& r) { return core::DefaultAnswer(r.style); };
        windowless.onModal = [](Form& f) { f.Hide(); };
        ui::SetBackend(&windowless);
        input::SessionEnd();
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

WxBackend::WxBackend() {
    g_backend = this;
    if (wxTheApp) wxTheApp->Bind(wxEVT_IDLE, &WxBackend::OnIdle, this);
    os::SetWebViewAvailable(WebViewsAvailable());
    lastResort_.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        // The program was to end at the end of the session, but code of it still runs a loop of
        // its own: it ends here.
        std::fflush(nullptr);
        std::_Exit(0);
    });
}

WxBackend::~WxBackend() {
    if (wxTheApp) wxTheApp->Unbind(wxEVT_IDLE, &WxBackend::OnIdle, this);
    for (auto& w : graveyard_)
        if (w) w->Destroy();
    if (busyCursor_) wxEndBusyCursor();
    if (g_backend == this) g_backend = nullptr;
}

void WxBackend::OnIdle(wxIdleEvent& e) {
    e.Skip();
    // Windows of unloaded forms and controls die here, once no program code is running: a
    // handler of the window (or a timer's) may still be on the stack below a modal loop.
    if (Runtime::s().depth > 0) return;
    std::vector<wxWeakRef<wxWindow>> dead;
    dead.swap(graveyard_);
    for (auto& w : dead)
        if (w) w->Destroy();
    stoppedTimers_.clear();
}

Peer& WxBackend::adopt(Object& o, std::unique_ptr<Peer> p) {
    Peer& ref = *p;
    peers_[&o] = std::move(p);
    o.setPeer(&ref);
    return ref;
}

void WxBackend::release(Object& o) {
    Peer* p = peerOf(o);
    if (!p) return;
    forget(p->surface);
    forget(p->window);
    bury(p->window);
    o.setPeer(nullptr);
    peers_.erase(&o);
}

wxWindow* WxBackend::windowOf(const Object& o) const {
    Peer* p = peerOf(o);
    return p ? p->window : nullptr;
}

Surface* WxBackend::surfaceOf(const Object& container) const { return SurfaceOf(container); }

Object* WxBackend::objectOf(const wxWindow* w) const {
    auto it = owners_.find(w);
    return it == owners_.end() ? nullptr : it->second;
}

Object* OwnerOf(const wxWindow* w) { return g_backend ? g_backend->objectOf(w) : nullptr; }

void WxBackend::forget(wxWindow* w) {
    if (!w) return;
    owners_.erase(w);
    if (captured_ == w) {
        if (w->HasCapture()) w->ReleaseMouse();
        captured_ = nullptr;
    }
}

void WxBackend::bury(wxWindow* w) {
    if (!w) return;
    w->Hide();
    graveyard_.emplace_back(w);
}

// ================================ forms ================================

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

void WxBackend::applyIcon(Form& f, FormPeer& p) {
    // Icons are files in the program folder: the form's icon by its name, else the program's own
    // (the program file's name with .png or .ico).
    wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    std::vector<wxString> names;
    if (!f.Icon().empty()) {
        names.push_back(Wx(f.Icon()));
        names.push_back(Wx(f.Icon()) + ".png");
        names.push_back(Wx(f.Icon()) + ".ico");
    }
    names.push_back(exe.GetName() + ".png");
    names.push_back(exe.GetName() + ".ico");
    for (const wxString& n : names) {
        wxFileName file(exe.GetPath(), n);
        if (!file.FileExists()) continue;
        wxIcon icon;
        wxBitmapType type = file.GetExt().Lower() == "ico" ? wxBITMAP_TYPE_ICO : wxBITMAP_TYPE_PNG;
        if (icon.LoadFile(file.GetFullPath(), type) && icon.IsOk()) {
            static_cast<wxFrame*>(p.window)->SetIcon(icon);
            return;
        }
    }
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
    SyncMenuBar(f);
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

void WxBackend::runModal(Form& f) {
    auto early = std::find(endedBeforeLoop_.begin(), endedBeforeLoop_.end(), &f);
    if (early != endedBeforeLoop_.end()) {
        endedBeforeLoop_.erase(early);
        return;
    }
    Peer* p = peerOf(f);
    // The owner windows take no input natively either while the modal form is up.
    std::unique_ptr<wxWindowDisabler> disabler;
    if (p) disabler = std::make_unique<wxWindowDisabler>(p->window);
    wxGUIEventLoop loop;
    modals_.push_back({&f, &loop, false});
    loop.Run();
    modals_.erase(std::remove_if(modals_.begin(), modals_.end(), [&](const ModalLoop& m) { return m.loop == &loop; }),
                  modals_.end());
    disabler.reset();
}

void WxBackend::endModal(Form& f) {
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it) {
        if (it->form != &f || it->ended) continue;
        it->ended = true;
        // Takes effect when the loops started inside this one have ended.
        it->loop->ScheduleExit();
        return;
    }
    endedBeforeLoop_.push_back(&f);
}

FrameInsets WxBackend::frameInsets(const Form& f) {
    InsetsPx in = InsetsOf(f);
    const double t = TwipsPerPixel;
    return {in.left * t, in.top * t, in.right * t, in.bottom * t};
}

// ================================ controls ================================

void WxBackend::createControl(Control& c) {
    if (IsWindowless(c.kind())) {
        refreshWindowless(c, false);
        return;
    }
    if (!buildPeer(c)) return;
    ReorderTabs(*c.container());
    static_cast<ControlPeer*>(peerOf(c))->attached();
}

// Makes the peer of the control's kind and builds its widget; false when it has none.
bool WxBackend::buildPeer(Control& c) {
    auto make = PeerTypeOf(c.kind()).make;
    if (!make) return false;
    std::unique_ptr<ControlPeer> made = make(c);
    if (!made->build()) return false;
    ControlPeer& p = *made;
    adopt(c, std::move(made));
    p.builtStyle = p.styleKey();
    if (p.window) owners_[p.window] = &c;
    if (p.surface) {
        owners_[p.surface] = &c;
        bindSurface(p.surface);
    }
    if (p.window) p.bindInput();
    p.applyAll();
    return true;
}

void WxBackend::rebuild(Control& c) {
    Peer* old = peerOf(c);
    if (!old || !old->window) return;
    bool hadFocus = wxWindow::FindFocus() == old->window;
    release(c);
    if (!buildPeer(c)) return;
    ReorderTabs(*c.container());
    auto* p = static_cast<ControlPeer*>(peerOf(c));
    p->attached();
    if (hadFocus && p->window) p->window->SetFocus();
}

void WxBackend::destroyControl(Control& c) {
    stopTimer(c);
    if (IsWindowless(c.kind())) {
        refreshWindowless(c, false);
        painted_.erase(&c);
        if (auto forgetPainting = PeerTypeOf(c.kind()).forget) forgetPainting(c);
        return;
    }
    release(c);
}

void WxBackend::changed(Object& o, Prop prop) {
    if (o.kind() == Kind::Form) {
        changedForm(static_cast<Form&>(o), prop);
        return;
    }
    auto& c = static_cast<Control&>(o);
    if (IsWindowless(c.kind())) {
        refreshWindowless(c, false);
        return;
    }
    auto* p = static_cast<ControlPeer*>(peerOf(c));
    if (!p) return;
    if (prop == Prop::Style && p->styleKey() != p->builtStyle) {
        rebuild(c);
        return;
    }
    p->apply(prop);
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

// ================================ container surfaces ================================

void WxBackend::bindSurface(Surface* s) {
    s->paint = [this, s](wxDC& dc, const wxRect& dirty) {
        if (Object* o = objectOf(s)) paintSurface(*o, *peerOf(*o), dc, dirty);
    };
    for (const wxEventTypeTag<wxMouseEvent>& t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                          wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK, wxEVT_MOTION})
        s->Bind(t, [this, s](wxMouseEvent& e) {
            if (Object* o = objectOf(s)) {
                if (e.GetEventType() == wxEVT_MOTION) hover(*o, *peerOf(*o), e.GetPosition());
                ForwardMouse(*o, e, false);
            }
        });
    s->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this, s](wxMouseCaptureLostEvent&) {
        if (captured_ == s) captured_ = nullptr;
    });
    s->Bind(wxEVT_LEAVE_WINDOW, [this, s](wxMouseEvent& e) {
        e.Skip();
        if (Object* o = objectOf(s)) peerOf(*o)->hovered = nullptr;
    });
}

void WxBackend::hover(Object& container, Peer& p, const wxPoint& at) {
    // Windowless controls show their own tool tip and pointer over their container's surface.
    const Control* over = nullptr;
    const auto& kids = container.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const Control* c = *it;
        if (!IsWindowless(c->kind()) || !c->Visible()) continue;
        if (PixelRect(*c).Contains(at)) {
            over = c;
            break;
        }
    }
    if (over == p.hovered) return;
    p.hovered = over;
    Surface* s = p.surface;
    // A form shows no tool tip of its own; a frame or picture box shows its own where no
    // windowless control with one is under the pointer.
    std::string tip = over ? over->ToolTipText() : std::string();
    if (tip.empty() && container.kind() != Kind::Form) tip = container.ToolTipText();
    if (tip.empty())
        s->UnsetToolTip();
    else
        s->SetToolTip(Wx(tip));
    int pointer = over && over->MousePointer() != vbDefault ? over->MousePointer() : container.MousePointer();
    s->SetCursor(CursorOf(pointer));
}

void WxBackend::paintSurface(Object& container, Peer& p, wxDC& dc, const wxRect& dirty) {
    p.paintBackground(dc, p.surface->GetClientSize());
    for (Control* c : container.children()) {
        if (!IsWindowless(c->kind())) continue;
        wxRect r = PixelRect(*c);
        painted_[c] = r;
        if (!c->Visible() || !r.Intersects(dirty)) continue;
        if (auto paint = PeerTypeOf(c->kind()).paint) paint(dc, *c, r);
    }
}

void WxBackend::refreshWindowless(Control& c, bool all) {
    Object* container = c.container();
    Surface* s = container ? surfaceOf(*container) : nullptr;
    if (!s) return;
    if (all) {
        s->Refresh(false);
        return;
    }
    wxRect now = PixelRect(c);
    auto it = painted_.find(&c);
    if (it != painted_.end() && it->second != now) {
        wxRect old = it->second;
        s->RefreshRect(old.Inflate(1), false);
    }
    painted_[&c] = now;
    s->RefreshRect(now.Inflate(1), false);
}

// ================================ focus, mouse, loop ================================

void WxBackend::setFocus(Control& c) {
    auto* p = static_cast<ControlPeer*>(peerOf(c));
    wxWindow* w = p ? p->keyWindow() : nullptr;
    if (w && wxWindow::FindFocus() != w) {
        // A picture box takes the focus itself, not the first control inside it.
        if (auto* inner = dynamic_cast<Surface*>(w)) {
            inner->SetCanFocus(true);
            inner->SetFocusIgnoringChildren();
        } else {
            w->SetFocus();
        }
    }
}

void WxBackend::setCapture(Object* target) {
    wxWindow* w = nullptr;
    // Forms and containers capture natively; other widgets hold the pointer themselves while a
    // button is down, and a grab of ours would take their release away from them.
    if (target && IsContainer(target->kind())) w = surfaceOf(*target);
    if (w == captured_) return;
    if (captured_ && captured_->HasCapture()) captured_->ReleaseMouse();
    captured_ = nullptr;
    if (w && w->IsShownOnScreen()) {
        w->CaptureMouse();
        captured_ = w;
    }
}

void WxBackend::run() {
    watchSessionEnd();
    if (quit_) {
        quit_ = false;
        return;
    }
    wxGUIEventLoop loop;
    mainLoop_ = &loop;
    loop.Run();
    mainLoop_ = nullptr;
    quit_ = false;
    lastResort_.Stop();   // every loop has ended
}

void WxBackend::quit() {
    quit_ = true;
    if (mainLoop_) mainLoop_->ScheduleExit();
}

void WxBackend::watchSessionEnd() {
    if (sessionWatch_) return;
    int fd = InstallSessionEndSignals();
    if (fd < 0) return;
    static SessionEndWatch watch;
    sessionWatch_ = wxEventLoopBase::AddSourceForFD(fd, &watch, wxEVENT_SOURCE_INPUT);
    OnDisplayLost(&DisplayLost);
}

void WxBackend::sessionEndSignalled() {
    // A signal that comes while the forms are being asked (a handler's message box is open) is
    // the same end of the session.
    if (!TakeSessionEndSignal() || endingSession_) return;
    endingSession_ = true;
    bool ended = input::SessionEnd();
    endingSession_ = false;
    if (!ended) return;
    // The program is over: every loop it runs ends. The code that waits on a dialog or a pop-up
    // menu ends with the program when the dialog returns (endIfOver).
    CancelPopupMenu();
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) d->EndModal(wxID_CANCEL);
    while (void* native = FrontModalWindow()) {
        CancelDialog(native);
        if (FrontModalWindow() == native) break;
    }
    for (ModalLoop& m : modals_)
        if (!m.ended) {
            m.ended = true;
            m.loop->ScheduleExit();
        }
    quit();
    lastResort_.StartOnce(5000);
}

void WxBackend::endIfOver() {
    // A dialog or pop-up menu that returns after the program ended (End in a timer, the end of
    // the session) ends the code that waited on it, as End does.
    if (Runtime::s().endCalled && Runtime::s().depth > 0) throw EndProgram{};
}

void WxBackend::doEvents() {
    if (wxTheApp) wxTheApp->Yield(true);
}

void WxBackend::callAfter(std::function<void()> call) {
    if (wxTheApp) wxTheApp->CallAfter(std::move(call));
}

void WxBackend::stopTimer(const Object& t) {
    auto it = timers_.find(&t);
    if (it == timers_.end()) return;
    it->second->Stop();
    // Not deleted here: this may run inside the timer's own notification.
    stoppedTimers_.push_back(std::move(it->second));
    timers_.erase(it);
}

void WxBackend::timerChanged(Timer& t) {
    auto it = timers_.find(&t);
    if (t.running()) {
        if (it == timers_.end()) {
            auto timer = std::make_unique<wxTimer>();
            timer->Bind(wxEVT_TIMER, [tp = &t](wxTimerEvent&) { input::TimerElapsed(*tp); });
            it = timers_.emplace(&t, std::move(timer)).first;
        }
        it->second->Start(std::max(1, t.Interval()));
    } else {
        stopTimer(t);
    }
}

// ================================ services ================================

core::MsgBoxResult WxBackend::messageBox(const core::MessageBoxRequest& request, Form* owner) {
    wxWindow* parent = owner ? windowOf(*owner) : nullptr;
    core::MsgBoxResult r = ShowMessageBoxDialog(request, parent);
    endIfOver();
    return r;
}

std::optional<std::string> WxBackend::openFileDialog(const OpenFileRequest& r) {
    wxString wildcard;
    for (const auto& [desc, pattern] : r.filters) {
        if (!wildcard.empty()) wildcard += "|";
        wxString patterns;
        for (const wxString& one : wxSplit(Wx(pattern), ';')) {
            if (!patterns.empty()) patterns += ";";
            patterns += CaseInsensitivePattern(one.Strip(wxString::both));
        }
        wildcard += Wx(desc) + "|" + patterns;
    }
    if (wildcard.empty()) wildcard = "*";
    wxWindow* parent = r.owner ? windowOf(*r.owner) : nullptr;
    wxFileDialog dlg(parent, Wx(r.title.empty() ? std::string("ファイルを開く") : r.title), Wx(r.initialFolder),
                     Wx(r.fileName), wildcard, wxFD_OPEN);
    if (!r.filters.empty())
        dlg.SetFilterIndex(std::clamp(r.filterIndex - 1, 0, static_cast<int>(r.filters.size()) - 1));
    dlg.CallAfter([&dlg] { dlg.Raise(); });
    int answer = dlg.ShowModal();
    endIfOver();
    if (answer != wxID_OK) return std::nullopt;
    wxFileName chosen(dlg.GetPath());
    if (!r.defaultExt.empty() && chosen.GetExt().empty()) chosen.SetExt(Wx(r.defaultExt));
    return Utf8(chosen.GetFullPath());
}

std::optional<std::string> WxBackend::folderDialog(const FolderRequest& r) {
    wxWindow* parent = r.owner ? windowOf(*r.owner) : nullptr;
    // The chooser opens on the desktop folder (the home folder when there is none), where a folder
    // can be chosen at once.
    wxString desktop = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Desktop);
    if (!wxDirExists(desktop)) desktop = wxGetHomeDir();
    wxDirDialog dlg(parent, Wx(r.prompt), desktop, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    dlg.CallAfter([&dlg] { dlg.Raise(); });
    int answer = dlg.ShowModal();
    endIfOver();
    if (answer != wxID_OK) return std::nullopt;
    return Utf8(dlg.GetPath());
}

std::optional<Color> WxBackend::colorDialog(const ColorRequest& r) {
    wxColourData data;
    data.SetChooseFull(r.fullOpen);
    data.SetColour(ToColour(r.initial));
    for (int i = 0; i < 16; ++i) data.SetCustomColour(i, ToColour(r.custom[static_cast<std::size_t>(i)]));
    wxWindow* parent = r.owner ? windowOf(*r.owner) : nullptr;
    wxColourDialog dlg(parent, &data);
    dlg.CallAfter([&dlg] { dlg.Raise(); });
    int answer = dlg.ShowModal();
    endIfOver();
    if (answer != wxID_OK) return std::nullopt;
    wxColour c = dlg.GetColourData().GetColour();
    return RGB(c.Red(), c.Green(), c.Blue());
}

Menu* WxBackend::popupMenu(Form& owner, const PopupMenuRequest& request) {
    Menu* chosen = ShowPopupMenu(owner, surfaceOf(owner), request);
    endIfOver();
    return chosen;
}

void WxBackend::webLoad(WebBrowser& view, const WebPage& page) { ShowWebPage(view, page); }

ScreenInfo WxBackend::screen() {
    wxDisplay display(0u);
    wxRect all = display.GetGeometry(), work = display.GetClientArea();
    return ScreenInfo{all.width, all.height, work.x, work.y, work.width, work.height};
}

namespace {

wxMemoryDC& MeasuringDC() {
    static wxBitmap bmp(1, 1);
    static wxMemoryDC dc(bmp);
    return dc;
}

std::vector<wxString> SplitLines(std::string_view text) {
    std::vector<wxString> lines;
    wxString s = Wx(text);
    s.Replace("\r\n", "\n");
    s.Replace("\r", "\n");
    wxString cur;
    for (wxUniChar c : s) {
        if (c == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    lines.push_back(cur);
    return lines;
}

}  // namespace

TextExtent WxBackend::measureText(const ui::Font& font, std::string_view text) {
    wxMemoryDC& dc = MeasuringDC();
    dc.SetFont(ToFont(font));
    int w = 0;
    std::vector<wxString> lines = SplitLines(text);
    for (const wxString& line : lines) w = std::max(w, dc.GetTextExtent(line).x);
    int h = dc.GetCharHeight() * static_cast<int>(lines.size());
    return {w * double(TwipsPerPixel), h * double(TwipsPerPixel)};
}

TextMask WxBackend::renderText(const ui::Font& font, std::string_view text) {
    wxString line = SplitLines(text).front();
    wxMemoryDC& measure = MeasuringDC();
    measure.SetFont(ToFont(font));
    wxSize ext = measure.GetTextExtent(line);
    TextMask mask;
    mask.width = ext.x;
    mask.height = std::max(ext.y, measure.GetCharHeight());
    if (mask.width <= 0 || mask.height <= 0) {
        mask.width = 0;
        return mask;
    }
    wxBitmap bmp(mask.width, mask.height, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetFont(ToFont(font));
        dc.SetTextForeground(*wxWHITE);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(line, 0, 0);
    }
    wxImage img = bmp.ConvertToImage();
    const unsigned char* d = img.GetData();
    mask.alpha.resize(static_cast<std::size_t>(mask.width) * mask.height);
    for (std::size_t i = 0; i < mask.alpha.size(); ++i, d += 3) mask.alpha[i] = std::max({d[0], d[1], d[2]});
    return mask;
}

void WxBackend::setGlobalPointer(int mousePointer) {
    if (mousePointer == vbHourglass) {
        if (!busyCursor_) wxBeginBusyCursor();
        busyCursor_ = true;
        return;
    }
    if (busyCursor_) wxEndBusyCursor();
    busyCursor_ = false;
    wxSetCursor(CursorOf(mousePointer));
}

}  // namespace ui::wx
