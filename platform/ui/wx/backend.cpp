// The wxWidgets backend: one native window per form and per windowed control, mirroring the model;
// native input goes back to the model through ui::input. The peers (peers/) build and mirror the
// controls and reach the backend through their host (peers/host.h). This file keeps the peers of
// forms and controls, focus and the mouse capture; forms.cpp the forms, surfaces.cpp the inner
// areas of containers, event_loop.cpp the loops, timers and the end of the session, services.cpp
// and desktop_services.cpp the services.
#include "platform/ui/wx/wx_backend.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/os/shell.h"
#include "platform/ui/runtime.h"
#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/peers/web_view.h"
#include "platform/ui/wx/widgets.h"

namespace ui::wx {

namespace {

WxBackend* g_backend = nullptr;

}  // namespace

WxBackend* TheBackend() { return g_backend; }

WxBackend::WxBackend() {
    g_backend = this;
    SetHost(this);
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
    if (Host() == this) SetHost(nullptr);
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

void WxBackend::createControl(Control& c) {
    if (IsWindowless(c.kind())) {
        refreshWindowless(c, false);
        if (c.OLEDropMode() != vbOLEDropNone) applyDrop(c);
        return;
    }
    if (!buildPeer(c)) return;
    ReorderTabs(*c.container());
    static_cast<ControlPeer*>(peerOf(c))->attached();
    if (c.OLEDropMode() != vbOLEDropNone) applyDrop(c);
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
    if (prop == Prop::OLEDropMode) {
        applyDrop(o);
        return;
    }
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

}  // namespace ui::wx
