// What the peers of all controls share: the common properties, and the presses, focus and keys
// every widget reports to the runtime.
#include "platform/ui/wx/peers/peer.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include <algorithm>
#include <vector>

#include "platform/ui/input.h"
#include "platform/ui/wx/keys.h"
#include "platform/ui/wx/paint.h"
#include "platform/ui/wx/peers/host.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

int ButtonsHeld(const wxMouseState& e) {
    return (e.LeftIsDown() ? vbLeftButton : 0) | (e.RightIsDown() ? vbRightButton : 0) |
           (e.MiddleIsDown() ? vbMiddleButton : 0);
}

PeerHost* g_host = nullptr;

}  // namespace

PeerHost* Host() { return g_host; }

void SetHost(PeerHost* host) { g_host = host; }

Object* OwnerOf(const wxWindow* w) { return g_host ? g_host->objectOf(w) : nullptr; }

void Peer::paintBackground(wxDC& dc, const wxSize& size) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToColour(object().BackColor())));
    dc.DrawRectangle(wxRect(size));
}

Surface* SurfaceOf(const Object& container) {
    Peer* p = PeerOf(container);
    return p ? p->surface : nullptr;
}

// ---- building ----

bool ControlPeer::build() {
    Object* container = control().container();
    Surface* parent = container ? SurfaceOf(*container) : nullptr;
    if (!parent) return false;
    window = makeWidget(parent, PixelRect(control()));
    return window != nullptr;
}

wxWindow* ControlPeer::makeWidget(Surface*, const wxRect&) { return nullptr; }

void ControlPeer::bindInput() {
    wxWindow* w = window;
    wxWindow* keys = keyWindow();
    if (!surface) {
        // The runtime hears of presses on windowed controls as well (MouseDown of a text box...);
        // the widget then does its own work with them.
        bool dblClickAsPress = doubleClickIsPress();
        for (const wxEventTypeTag<wxMouseEvent>& t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                              wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MOTION})
            w->Bind(t, [w, dblClickAsPress](wxMouseEvent& e) {
                e.Skip();
                if (Object* o = OwnerOf(w)) ForwardMouse(*o, e, dblClickAsPress);
            });
    }
    keys->Bind(wxEVT_SET_FOCUS, [keys](wxFocusEvent& e) {
        e.Skip();
        if (auto* p = LivePeer<ControlPeer>(keys); p && p->focusIsControls()) input::GotFocus(p->control());
    });
    for (const wxEventTypeTag<wxKeyEvent>& t : {wxEVT_KEY_DOWN, wxEVT_KEY_UP})
        keys->Bind(t, [keys](wxKeyEvent& e) {
            if (auto* p = LivePeer<ControlPeer>(keys)) ForwardKey(p->keyTarget(), e);
            else e.Skip();
        });
    keys->Bind(wxEVT_CHAR, [keys](wxKeyEvent& e) {
        auto* p = LivePeer<ControlPeer>(keys);
        int code = TypedCharacter(e);
        if (!p || code == 0) {
            e.Skip();
            return;
        }
        int k = input::KeyPress(p->keyTarget(), code);
        auto* still = LivePeer<ControlPeer>(keys);
        if (k == 0 || !still) return;   // dropped
        if (still->passKey(code, k)) e.Skip();
    });
}

Object& ControlPeer::keyTarget() const {
    // Keys in a frame's inner area are the form's: a frame never has the focus.
    if (!focusIsControls()) return control().form();
    return control();
}

bool ControlPeer::passKey(int, int) { return true; }

// ---- properties ----

void ControlPeer::applyAll() {
    for (Prop prop : {Prop::Font, Prop::ForeColor, Prop::Caption, Prop::Text, Prop::Range, Prop::Value, Prop::List,
                      Prop::ListIndex, Prop::Style, Prop::ToolTipText, Prop::MousePointer, Prop::Enabled,
                      Prop::Visible})
        apply(prop);
}

void ControlPeer::applyColours() {
    window->SetBackgroundColour(ToColour(control().BackColor()));
    window->SetForegroundColour(ToColour(control().ForeColor()));
    window->Refresh();
}

void ControlPeer::apply(Prop prop) {
    wxWindow* w = window;
    if (!w) return;
    Control& c = control();
    // A picture box has its inner surface inside the widget: it takes the font, tip and pointer too.
    wxWindow* inner = surface && surface != w ? surface : nullptr;
    switch (prop) {
    case Prop::Geometry: w->SetSize(PixelRect(c)); break;
    case Prop::Visible: w->Show(c.Visible()); break;
    case Prop::Enabled:
        w->Enable(c.Enabled());
        if (surface) surface->Refresh(false);
        break;
    case Prop::Font:
        w->SetFont(ToFont(c.Font()));
        if (inner) inner->SetFont(ToFont(c.Font()));
        w->Refresh();
        break;
    case Prop::ForeColor: case Prop::BackColor: applyColours(); break;
    case Prop::ToolTipText:
        for (wxWindow* t : {w, inner}) {
            if (!t) continue;
            if (c.ToolTipText().empty())
                t->UnsetToolTip();
            else
                t->SetToolTip(Wx(c.ToolTipText()));
        }
        break;
    case Prop::MousePointer:
        w->SetCursor(CursorOf(c.MousePointer()));
        if (inner) inner->SetCursor(CursorOf(c.MousePointer()));
        break;
    case Prop::ZOrder: {
        const auto& kids = c.container()->children();
        if (!kids.empty() && kids.back() == &c) w->Raise();
        else w->Lower();
        break;
    }
    case Prop::TabIndex: ReorderTabs(*c.container()); break;
    default: break;
    }
}

// ---- shared helpers ----

void ClickFrom(const wxWindow* w) {
    if (Object* o = OwnerOf(w)) input::Click(static_cast<Control&>(*o));
}

ClassicButton* NewGraphicalButton(Surface* parent, const wxRect& box) {
    auto* cb = new ClassicButton(parent, box.GetPosition(), box.GetSize());
    cb->onClick = [cb] { ClickFrom(cb); };
    return cb;
}

bool ForwardMouse(Object& target, wxMouseEvent& e, bool dblClickAsPress) {
    const double t = TwipsPerPixel;
    double x = e.GetX() * t, y = e.GetY() * t;
    int shift = ShiftStateOf(e);
    wxEventType type = e.GetEventType();
    int button = e.GetButton() == wxMOUSE_BTN_RIGHT ? vbRightButton
                 : e.GetButton() == wxMOUSE_BTN_MIDDLE ? vbMiddleButton
                                                       : vbLeftButton;
    if (type == wxEVT_MOTION) return input::MouseMove(target, ButtonsHeld(e), shift, x, y);
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN)
        return input::MouseDown(target, button, shift, x, y);
    if (type == wxEVT_LEFT_UP || type == wxEVT_RIGHT_UP || type == wxEVT_MIDDLE_UP)
        return input::MouseUp(target, button, shift, x, y);
    if (type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DCLICK || type == wxEVT_MIDDLE_DCLICK)
        return dblClickAsPress ? input::MouseDown(target, button, shift, x, y)
                               : input::DblClick(target, button, shift, x, y);
    return false;
}

namespace {
// The keys taken by the form's Default or Cancel button (or a focused button) on their press,
// whose release is no key event of the program's either.
std::vector<int> g_takenKeys;
}  // namespace

void KeyTaken(int wxKeyCode) {
    if (std::find(g_takenKeys.begin(), g_takenKeys.end(), wxKeyCode) == g_takenKeys.end())
        g_takenKeys.push_back(wxKeyCode);
}

void ForwardKey(Object& target, wxKeyEvent& e) {
    e.Skip();   // the widget handles the key as well
    int code = VirtualKeyCode(e.GetKeyCode());
    auto taken = std::find(g_takenKeys.begin(), g_takenKeys.end(), e.GetKeyCode());
    if (e.GetEventType() == wxEVT_KEY_UP) {
        if (taken != g_takenKeys.end()) {
            g_takenKeys.erase(taken);
            return;
        }
        if (code) input::KeyUp(target, code, ShiftStateOf(e));
    } else {
        // Pressed again: the release of the press taken went elsewhere (to a dialog it opened).
        if (taken != g_takenKeys.end()) g_takenKeys.erase(taken);
        if (code) input::KeyDown(target, code, ShiftStateOf(e));
    }
}

int TypedCharacter(const wxKeyEvent& e) {
    int code = static_cast<int>(e.GetUnicodeKey());
    // Tab and Delete are no characters for KeyPress; neither are the keys without one, nor what
    // Alt held with a key makes (a menu's access key).
    if (code == WXK_NONE || code == WXK_TAB || code == WXK_DELETE) return 0;
    if (e.AltDown() && !e.RawControlDown()) return 0;
    return code;
}

wxCursor CursorOf(int pointer) {
    switch (pointer) {
    case vbArrow: return wxCursor(wxCURSOR_ARROW);
    case vbCrosshair: return wxCursor(wxCURSOR_CROSS);
    case vbIbeam: return wxCursor(wxCURSOR_IBEAM);
    case vbSizeAll: case 15: return wxCursor(wxCURSOR_SIZING);
    case vbSizeNESW: return wxCursor(wxCURSOR_SIZENESW);
    case vbSizeNS: return wxCursor(wxCURSOR_SIZENS);
    case vbSizeNWSE: return wxCursor(wxCURSOR_SIZENWSE);
    case vbSizeWE: return wxCursor(wxCURSOR_SIZEWE);
    case 10: return wxCursor(wxCURSOR_POINT_LEFT);
    case vbHourglass: return wxCursor(wxCURSOR_WAIT);
    case vbNoDrop: return wxCursor(wxCURSOR_NO_ENTRY);
    case 13: return wxCursor(wxCURSOR_ARROWWAIT);
    case 14: return wxCursor(wxCURSOR_QUESTION_ARROW);
    case vbHand: return wxCursor(wxCURSOR_HAND);
    default: return wxNullCursor;
    }
}

void ReorderTabs(Object& container) {
    auto windowOf = [](const Control& c) -> wxWindow* {
        Peer* p = PeerOf(c);
        return p ? p->window : nullptr;
    };
    std::vector<Control*> order;
    for (Control* c : container.children())
        if (!IsWindowless(c->kind()) && windowOf(*c)) order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (std::size_t i = 1; i < order.size(); ++i) windowOf(*order[i])->MoveAfterInTabOrder(windowOf(*order[i - 1]));
}

}  // namespace ui::wx
