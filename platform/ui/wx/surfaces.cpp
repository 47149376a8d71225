// The surfaces of the wx backend: the inner area of a form, frame or picture box, which paints the
// windowless controls on it (labels, shapes), shows their tool tips and pointers, and sends the
// mouse input on it to the runtime.
#include "platform/ui/wx/wx_backend.h"

#include "platform/ui/wx/paint.h"
#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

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

}  // namespace ui::wx
