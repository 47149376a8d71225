// An option button: a circle in the theme's look that may be off with all others of its group, or
// a button drawn by us that stays pressed in while chosen (graphical style). The arrow keys move to
// the previous or next option of the container.
#include <algorithm>
#include <vector>

#include "platform/ui/input.h"
#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

// Chooses the option `step` places from `from` in its container's tab order, passing over the
// ones that take no input.
void MoveOption(OptionButton& from, int step) {
    std::vector<OptionButton*> group;
    for (Control* c : from.container()->children())
        if (c->kind() == Kind::OptionButton) group.push_back(static_cast<OptionButton*>(c));
    std::stable_sort(group.begin(), group.end(), [](auto* a, auto* b) { return a->TabIndex() < b->TabIndex(); });
    auto it = std::find(group.begin(), group.end(), &from);
    if (it == group.end()) return;
    std::size_t i = static_cast<std::size_t>(it - group.begin());
    for (std::size_t n = 1; n < group.size(); ++n) {
        OptionButton* next = group[(i + group.size() + step * static_cast<long>(n)) % group.size()];
        if (!input::CanInput(*next)) continue;
        input::Click(*next);
        return;
    }
}

class OptionButtonPeer final : public ControlPeer {
public:
    explicit OptionButtonPeer(OptionButton& o) : ControlPeer(o) {}
    OptionButton& option() const { return static_cast<OptionButton&>(control()); }

    int styleKey() const override { return option().Style(); }

    void apply(Prop prop) override {
        switch (prop) {
        case Prop::Caption:
            if (classic_) classic_->SetCaption(Wx(option().Caption()));
            else circle_->SetCaption(Wx(option().Caption()));
            break;
        case Prop::Value:
            if (classic_) classic_->SetLatched(option().Value());
            else circle_->SetChecked(option().Value());
            break;
        case Prop::Style:
            if (circle_) circle_->SetRightAligned(option().Alignment() == vbRightJustify);
            break;
        default: ControlPeer::apply(prop); break;
        }
    }

protected:
    wxWindow* makeWidget(Surface* parent, const wxRect& box) override {
        if (option().Style() == vbButtonGraphical) return classic_ = NewGraphicalButton(parent, box);
        auto* circle = new OptionCircle(parent, box.GetPosition(), box.GetSize());
        circle->onClick = [circle] { ClickFrom(circle); };
        circle->onArrow = [circle](int step) {
            if (Object* o = OwnerOf(circle)) MoveOption(static_cast<OptionButton&>(*o), step);
        };
        circle_ = circle;
        return circle;
    }

private:
    ClassicButton* classic_ = nullptr;   // graphical style
    OptionCircle* circle_ = nullptr;     // standard style
};

}  // namespace

std::unique_ptr<ControlPeer> MakeOptionButtonPeer(Control& c) {
    return std::make_unique<OptionButtonPeer>(static_cast<OptionButton&>(c));
}

}  // namespace ui::wx
