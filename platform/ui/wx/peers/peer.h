#pragma once
// The native counterparts of forms and controls (internal to platform/ui/wx). Every control type
// with a native counterpart has its own peer class in peers/<type>_peer.cpp, which builds its
// widget, mirrors the model's properties onto it and sends the widget's input back through
// ui::input; peers/registry.cpp maps each control kind to its peer. The backend keeps the forms,
// the containers' surfaces, focus, the event loop and the services; the peers reach it through
// their host (peers/host.h) only.
#include <wx/cursor.h>
#include <wx/dc.h>
#include <wx/event.h>
#include <wx/window.h>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace ui::wx {

class ClassicButton;
class Surface;

// What the backend keeps for a form or a control: its native windows.
class Peer {
public:
    explicit Peer(Object& o) : object_(o) {}
    virtual ~Peer() = default;
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    Object& object() const { return object_; }

    wxWindow* window = nullptr;          // the frame of a form; the widget (or bezel) of a control
    Surface* surface = nullptr;          // containers: the inner area, which paints the windowless controls
    const Control* hovered = nullptr;    // containers: the windowless control under the pointer

    // Containers: paints the inner area under the windowless controls (the BackColor here).
    virtual void paintBackground(wxDC& dc, const wxSize& size);
    // Enter on the focused widget clicks it instead of the form's Default button.
    virtual bool clickedByEnter() const { return false; }

private:
    Object& object_;
};

// The peer of a control.
class ControlPeer : public Peer {
public:
    explicit ControlPeer(Control& c) : Peer(c) {}
    Control& control() const { return static_cast<Control&>(object()); }

    // Builds the native counterpart; false when there can be none (its container has no window).
    // The default builds the widget of makeWidget on the container's surface.
    [[nodiscard]] virtual bool build();
    // Changes when a style property changes that the widget takes only by being built again.
    virtual int styleKey() const { return 0; }
    int builtStyle = 0;   // the styleKey the widget was built with

    // Mirrors a property of the model onto the widget. The common properties are handled here;
    // a peer handles its own and passes the others on.
    virtual void apply(Prop p);
    // Every property, after the widget was built.
    void applyAll();
    // After the widget was built and placed in the tab order.
    virtual void attached() {}

    // Binds what every widget reports: presses (the runtime hears of them first), focus and keys.
    void bindInput();
    // The window that takes the focus and the keys.
    virtual wxWindow* keyWindow() const { return window; }
    // The object the keys of keyWindow() go to: the control, or the form for a frame.
    Object& keyTarget() const;

protected:
    // The widget of a control that lies on its container's surface, at `box` in it.
    virtual wxWindow* makeWidget(Surface* parent, const wxRect& box);
    virtual void applyColours();
    // A second press in quick succession reaches the runtime as a press (most widgets) or as a
    // double click.
    virtual bool doubleClickIsPress() const { return true; }
    // The widget's focus is the control's (a frame's inner area may take it natively, the frame
    // never does).
    virtual bool focusIsControls() const { return true; }
    // A key KeyPress let through (`accepted`, 0 never comes here) for the character `typed`: true
    // when the widget is to handle it as it came.
    virtual bool passKey(int typed, int accepted);
};

// The object a native window belongs to; nullptr when none, or no longer (the control or its
// widget went: handlers of a widget check this before and after calling into the runtime).
Object* OwnerOf(const wxWindow* w);
// The peer of an object (nullptr: none).
inline Peer* PeerOf(const Object& o) { return static_cast<Peer*>(o.peer()); }
// The peer of the control a widget belongs to, while it does.
template <class P>
P* LivePeer(const wxWindow* w) {
    Object* o = OwnerOf(w);
    return o ? static_cast<P*>(PeerOf(*o)) : nullptr;
}
// The surface of a container (nullptr: it has none, or no peer).
Surface* SurfaceOf(const Object& container);

// Tells the runtime of a click on a widget, while the widget is its control's.
void ClickFrom(const wxWindow* w);
// The graphical style of command, check and option buttons: a button drawn by us in the control's
// BackColor, its clicks told to the runtime.
ClassicButton* NewGraphicalButton(Surface* parent, const wxRect& box);

// Sends a native mouse event to the runtime as input on `target`, in its coordinates.
bool ForwardMouse(Object& target, wxMouseEvent& e, bool dblClickAsPress);
// Sends a native key press or release to the runtime as KeyDown or KeyUp of `target` (the
// control with the focus, or the form when none has it); the widget still gets the key.
void ForwardKey(Object& target, wxKeyEvent& e);
// A key whose press the form took (Enter for its Default button, Esc for its Cancel button): its
// release is not reported either.
void KeyTaken(int wxKeyCode);
// The character a key event types, for KeyPress; 0 when it types none.
int TypedCharacter(const wxKeyEvent& e);
// The pointer shape of a MousePointer value.
wxCursor CursorOf(int pointer);
// Puts the widgets of a container's controls in the tab order of their TabIndex.
void ReorderTabs(Object& container);

}  // namespace ui::wx
