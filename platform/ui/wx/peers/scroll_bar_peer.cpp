// A horizontal or vertical scroll bar, drawn by us with the classic behaviour. The runtime decides
// where the thumb goes.
#include "platform/ui/input.h"
#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/widgets.h"

namespace ui::wx {

namespace {

class ScrollBarPeer final : public ControlPeer {
public:
    explicit ScrollBarPeer(ScrollBar& s) : ControlPeer(s) {}
    ScrollBar& scrollBar() const { return static_cast<ScrollBar&>(control()); }

    void apply(Prop prop) override {
        switch (prop) {
        case Prop::Value: case Prop::Range: sync(); break;
        default: ControlPeer::apply(prop); break;
        }
    }

protected:
    wxWindow* makeWidget(Surface* parent, const wxRect& box) override {
        auto* sb = new ClassicScrollBar(parent, box.GetPosition(), box.GetSize(), control().kind() == Kind::VScrollBar);
        sb->onMove = [sb](int value, bool dragging) {
            if (auto* p = LivePeer<ScrollBarPeer>(sb)) {
                input::Scroll(p->scrollBar(), value, dragging);
                // The model decides (a refused move puts the thumb back).
                if (auto* still = LivePeer<ScrollBarPeer>(sb)) still->sync();
            }
        };
        return sb;
    }
    void applyColours() override {}   // scroll bars have no colours

private:
    void sync() {
        const ScrollBar& s = scrollBar();
        auto* sb = static_cast<ClassicScrollBar*>(window);
        sb->SetRange(s.Min(), s.Max(), s.SmallChange(), s.LargeChange());
        sb->SetValue(s.Value());
    }
};

}  // namespace

std::unique_ptr<ControlPeer> MakeScrollBarPeer(Control& c) {
    return std::make_unique<ScrollBarPeer>(static_cast<ScrollBar&>(c));
}

}  // namespace ui::wx
