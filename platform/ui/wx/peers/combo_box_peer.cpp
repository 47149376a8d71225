// A combo box: a native drop-down list, with an editable text unless its style is a drop-down list
// only.
#include <wx/combobox.h>

#include "platform/ui/input.h"
#include "platform/ui/wx/peers/list_items.h"
#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

class ComboBoxPeer final : public ControlPeer {
public:
    explicit ComboBoxPeer(ComboBox& c) : ControlPeer(c) {}
    ComboBox& comboBox() const { return static_cast<ComboBox&>(control()); }

    int styleKey() const override { return listOnly() ? 1 : 0; }

    void apply(Prop prop) override {
        switch (prop) {
        case Prop::Text: case Prop::ListIndex: syncText(); break;
        case Prop::Selection: syncSelection(); break;
        case Prop::List:
            syncing_ = true;
            SyncItems(*widget(), comboBox());
            syncing_ = false;
            syncText();
            break;
        default: ControlPeer::apply(prop); break;
        }
    }

protected:
    wxWindow* makeWidget(Surface* parent, const wxRect& box) override {
        long style = listOnly() ? wxCB_READONLY : wxCB_DROPDOWN;
        auto* combo = new wxComboBox(parent, wxID_ANY, wxString(), box.GetPosition(), box.GetSize(), 0, nullptr,
                                     style | wxTE_PROCESS_ENTER);
        combo->Bind(wxEVT_COMBOBOX, [combo](wxCommandEvent& e) {
            auto* p = LivePeer<ComboBoxPeer>(combo);
            if (!p || p->syncing_) return;
            input::Choose(p->comboBox(), e.GetSelection());
            // The model decides which item is chosen.
            if (auto* still = LivePeer<ComboBoxPeer>(combo)) still->syncText();
        });
        combo->Bind(wxEVT_TEXT, [combo](wxCommandEvent&) {
            auto* p = LivePeer<ComboBoxPeer>(combo);
            if (!p || p->syncing_ || p->listOnly()) return;
            std::string now = Utf8(combo->GetValue());
            if (now != p->comboBox().Text()) input::TextEdited(p->comboBox(), now);
        });
        return combo;
    }

private:
    wxComboBox* widget() const { return static_cast<wxComboBox*>(window); }
    bool listOnly() const { return comboBox().Style() == vbComboDropdownList; }

    void syncText() {
        const ComboBox& cb = comboBox();
        auto* combo = widget();
        syncing_ = true;
        if (listOnly())
            combo->SetSelection(cb.ListIndex() >= 0 ? cb.ListIndex() : wxNOT_FOUND);
        else if (Utf8(combo->GetValue()) != cb.Text())
            combo->ChangeValue(Wx(cb.Text()));
        syncing_ = false;
    }

    // The program's selection in the editable text (single-line: widget positions are characters).
    void syncSelection() {
        const ComboBox& cb = comboBox();
        if (listOnly()) return;
        syncing_ = true;
        widget()->SetSelection(static_cast<long>(cb.SelStart()), static_cast<long>(cb.SelStart() + cb.SelLength()));
        syncing_ = false;
    }

    bool syncing_ = false;   // the peer is writing to the widget
};

}  // namespace

std::unique_ptr<ControlPeer> MakeComboBoxPeer(Control& c) {
    return std::make_unique<ComboBoxPeer>(static_cast<ComboBox&>(c));
}

}  // namespace ui::wx
