#pragma once
// What the peers ask of the backend that holds them (internal to platform/ui/wx): the peers reach
// the backend through this interface only; the backend registers itself as their host.
#include <wx/window.h>

#include "platform/ui/form.h"

namespace ui::wx {

class PeerHost {
public:
    // The object a native window belongs to (nullptr: none, or no longer).
    virtual Object* objectOf(const wxWindow* w) const = 0;
    // A form's window gained or lost its menu bar: the window is sized again for its client area.
    virtual void menuBarChanged(Form& f) = 0;

protected:
    ~PeerHost() = default;
};

// The host of the peers of this process (nullptr: none yet, or no longer).
PeerHost* Host();
// Makes `host` the peers' host; a host going gives nullptr.
void SetHost(PeerHost* host);

}  // namespace ui::wx
