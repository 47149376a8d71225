// A command button: a native push button, or one drawn by us in its BackColor (graphical style).
// The form's Default button answers Enter and shows it.
#include <wx/button.h>
#include <wx/frame.h>

#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

// Marks the form's Default button (its look, and the button the window system gives Enter).
void ApplyDefaultButton(Form& f) {
    Peer* fp = PeerOf(f);
    if (!fp) return;
    auto* frame = static_cast<wxFrame*>(fp->window);
    wxWindow* def = nullptr;
    for (Control* c : f.controls()) {
        if (c->kind() != Kind::CommandButton) continue;
        auto& b = static_cast<CommandButton&>(*c);
        Peer* bp = PeerOf(b);
        wxWindow* w = bp ? bp->window : nullptr;
        if (auto* classic = dynamic_cast<ClassicButton*>(w)) classic->SetDefaultLook(b.Default());
        if (b.Default() && w) def = w;
    }
    if (auto* button = dynamic_cast<wxButton*>(def))
        button->SetDefault();
    else
        frame->SetDefaultItem(nullptr);
}

class CommandButtonPeer final : public ControlPeer {
public:
    explicit CommandButtonPeer(CommandButton& b) : ControlPeer(b) {}
    CommandButton& button() const { return static_cast<CommandButton&>(control()); }

    int styleKey() const override { return button().Style(); }
    bool clickedByEnter() const override { return true; }

    void apply(Prop prop) override {
        switch (prop) {
        case Prop::Caption:
            if (classic_) classic_->SetCaption(Wx(button().Caption()));
            else window->SetLabel(Wx(button().Caption()));
            break;
        case Prop::Style: ApplyDefaultButton(button().form()); break;
        default: ControlPeer::apply(prop); break;
        }
    }

    void attached() override { ApplyDefaultButton(button().form()); }

protected:
    wxWindow* makeWidget(Surface* parent, const wxRect& box) override {
        if (button().Style() == vbButtonGraphical) return classic_ = NewGraphicalButton(parent, box);
        auto* b = new wxButton(parent, wxID_ANY, wxString(), box.GetPosition(), box.GetSize(), wxBU_EXACTFIT);
        b->Bind(wxEVT_BUTTON, [b](wxCommandEvent&) { ClickFrom(b); });
        return b;
    }

    void applyColours() override {
        // A standard button ignores BackColor and keeps the theme's face; the graphical one shows it.
        if (classic_) ControlPeer::applyColours();
        else window->Refresh();
    }

private:
    ClassicButton* classic_ = nullptr;   // graphical style
};

}  // namespace

std::unique_ptr<ControlPeer> MakeCommandButtonPeer(Control& c) {
    return std::make_unique<CommandButtonPeer>(static_cast<CommandButton&>(c));
}

}  // namespace ui::wx
