// A check box: a native three-state check box, or a button drawn by us that stays pressed in while
// checked (graphical style). The runtime decides the state a click gives.
#include <wx/checkbox.h>

#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

class CheckBoxPeer final : public ControlPeer {
public:
    explicit CheckBoxPeer(CheckBox& k) : ControlPeer(k) {}
    CheckBox& checkBox() const { return static_cast<CheckBox&>(control()); }

    int styleKey() const override { return checkBox().Style() | (checkBox().Alignment() << 1); }

    void apply(Prop prop) override {
        switch (prop) {
        case Prop::Caption:
            if (classic_) classic_->SetCaption(Wx(checkBox().Caption()));
            else window->SetLabel(Wx(checkBox().Caption()));
            break;
        case Prop::Value: {
            int v = checkBox().Value();
            if (classic_)
                classic_->SetLatched(v == vbChecked);
            else
                static_cast<wxCheckBox*>(window)->Set3StateValue(v == vbChecked   ? wxCHK_CHECKED
                                                                 : v == vbGrayed ? wxCHK_UNDETERMINED
                                                                                 : wxCHK_UNCHECKED);
            break;
        }
        default: ControlPeer::apply(prop); break;
        }
    }

protected:
    wxWindow* makeWidget(Surface* parent, const wxRect& box) override {
        if (checkBox().Style() == vbButtonGraphical) {
            auto* cb = classic_ = NewGraphicalButton(parent, box);
            cb->onClick = [cb] { Clicked(cb); };
            return cb;
        }
        auto* k = new wxCheckBox(parent, wxID_ANY, wxString(), box.GetPosition(), box.GetSize(),
                                 wxCHK_3STATE | (checkBox().Alignment() == vbRightJustify ? wxALIGN_RIGHT : 0));
        k->Bind(wxEVT_CHECKBOX, [k](wxCommandEvent&) { Clicked(k); });
        return k;
    }

private:
    static void Clicked(const wxWindow* w) {
        ClickFrom(w);
        // The model decides the new state (a refused click keeps the old one).
        if (auto* still = LivePeer<CheckBoxPeer>(w)) still->apply(Prop::Value);
    }

    ClassicButton* classic_ = nullptr;   // graphical style
};

}  // namespace

std::unique_ptr<ControlPeer> MakeCheckBoxPeer(Control& c) {
    return std::make_unique<CheckBoxPeer>(static_cast<CheckBox&>(c));
}

}  // namespace ui::wx
