// A frame: a container whose inner area (a Surface) is its whole box; its etched border and
// caption are painted with its background.
#include "platform/ui/wx/paint.h"
#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

class FramePeer final : public ControlPeer {
public:
    explicit FramePeer(Frame& f) : ControlPeer(f) {}
    Frame& frame() const { return static_cast<Frame&>(control()); }

    void apply(Prop prop) override {
        switch (prop) {
        case Prop::Caption: case Prop::Style: surface->Refresh(false); break;
        default: ControlPeer::apply(prop); break;
        }
    }

    void paintBackground(wxDC& dc, const wxSize& size) override {
        Peer::paintBackground(dc, size);
        const Frame& fr = frame();
        if (fr.BorderStyle() != 0)
            DrawEtchedFrame(dc, wxRect(size), Wx(WithoutAccessMarks(fr.Caption())), ToFont(fr.Font()),
                            ToColour(fr.ForeColor()), ToColour(fr.BackColor()), fr.effectivelyEnabled());
    }

protected:
    wxWindow* makeWidget(Surface* parent, const wxRect& box) override {
        surface = new Surface(parent, box.GetPosition(), box.GetSize());
        return surface;
    }
    void applyColours() override { surface->Refresh(false); }
    // A frame never has the focus, though its inner area may take it natively.
    bool focusIsControls() const override { return false; }
};

}  // namespace

std::unique_ptr<ControlPeer> MakeFramePeer(Control& c) { return std::make_unique<FramePeer>(static_cast<Frame&>(c)); }

}  // namespace ui::wx
