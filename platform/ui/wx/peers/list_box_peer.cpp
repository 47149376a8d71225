// A list box: a native single-choice list.
#include <wx/listbox.h>

#include "platform/ui/input.h"
#include "platform/ui/wx/peers/list_items.h"
#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/widgets.h"

namespace ui::wx {

namespace {

class ListBoxPeer final : public ControlPeer {
public:
    explicit ListBoxPeer(ListBox& l) : ControlPeer(l) {}
    ListBox& listBox() const { return static_cast<ListBox&>(control()); }

    void apply(Prop prop) override {
        switch (prop) {
        case Prop::List:
            SyncItems(*widget(), listBox());
            apply(Prop::ListIndex);
            break;
        case Prop::ListIndex: {
            int i = listBox().ListIndex();
            auto* lb = widget();
            if (i >= 0 && i < int(lb->GetCount())) {
                lb->SetSelection(i);
                lb->EnsureVisible(i);
            } else {
                lb->DeselectAll();
            }
            break;
        }
        default: ControlPeer::apply(prop); break;
        }
    }

protected:
    wxWindow* makeWidget(Surface* parent, const wxRect& box) override {
        auto* lb = new wxListBox(parent, wxID_ANY, box.GetPosition(), box.GetSize(), 0, nullptr, wxLB_SINGLE);
        lb->Bind(wxEVT_LISTBOX, [lb](wxCommandEvent& e) {
            if (auto* p = LivePeer<ListBoxPeer>(lb)) {
                input::Choose(p->listBox(), e.GetSelection());
                // The model decides which item is chosen.
                if (auto* still = LivePeer<ListBoxPeer>(lb)) still->apply(Prop::ListIndex);
            }
        });
        lb->Bind(wxEVT_LISTBOX_DCLICK, [lb](wxCommandEvent& e) {
            if (auto* p = LivePeer<ListBoxPeer>(lb)) input::ListDblClick(p->listBox(), e.GetSelection());
        });
        return lb;
    }

private:
    wxListBox* widget() const { return static_cast<wxListBox*>(window); }
};

}  // namespace

std::unique_ptr<ControlPeer> MakeListBoxPeer(Control& c) {
    return std::make_unique<ListBoxPeer>(static_cast<ListBox&>(c));
}

}  // namespace ui::wx
