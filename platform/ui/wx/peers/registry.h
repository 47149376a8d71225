#pragma once
// The peer of each control kind (internal to platform/ui/wx): what the backend builds for a
// control, or how it paints a windowless one on its container.
#include <wx/dc.h>
#include <wx/gdicmn.h>

#include <memory>

#include "platform/ui/wx/peers/peer.h"

namespace ui::wx {

struct PeerType {
    // A control with a native counterpart: makes its peer (not built yet).
    std::unique_ptr<ControlPeer> (*make)(Control& c) = nullptr;
    // A windowless control: paints it on its container's surface, in `box` (pixels).
    void (*paint)(wxDC& dc, const Control& c, const wxRect& box) = nullptr;
    // A windowless control going: drops what painting kept for it.
    void (*forget)(const Control& c) = nullptr;
};

// What the backend does for a kind; all empty for kinds with no peer (timers run on the event
// loop).
const PeerType& PeerTypeOf(Kind k);

// What each control type's file (peers/<type>_peer.cpp) gives its line in registry.cpp.
// Controls with a window of their own:
std::unique_ptr<ControlPeer> MakeTextBoxPeer(Control& c);
std::unique_ptr<ControlPeer> MakeCommandButtonPeer(Control& c);
std::unique_ptr<ControlPeer> MakeCheckBoxPeer(Control& c);
std::unique_ptr<ControlPeer> MakeOptionButtonPeer(Control& c);
std::unique_ptr<ControlPeer> MakeFramePeer(Control& c);
std::unique_ptr<ControlPeer> MakePictureBoxPeer(Control& c);
std::unique_ptr<ControlPeer> MakeScrollBarPeer(Control& c);
std::unique_ptr<ControlPeer> MakeListBoxPeer(Control& c);
std::unique_ptr<ControlPeer> MakeComboBoxPeer(Control& c);
std::unique_ptr<ControlPeer> MakeWebBrowserPeer(Control& c);
// Menus have no window: the form's menu bar and pop-up menus show them (peers/menus.h).
std::unique_ptr<ControlPeer> MakeMenuPeer(Control& c);
// Windowless controls:
void PaintLabel(wxDC& dc, const Control& c, const wxRect& box);
void ForgetLabel(const Control& c);
void PaintShape(wxDC& dc, const Control& c, const wxRect& box);

}  // namespace ui::wx
