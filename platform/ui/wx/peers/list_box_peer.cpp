// A list box (and a file list box, whose items the runtime fills): a native list in the model's
// order, choosing one item, or several by the simple or extended rule of its MultiSelect.
#include <wx/listbox.h>

#include <chrono>
#include <vector>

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

    int styleKey() const override { return listBox().MultiSelect(); }

    void apply(Prop prop) override {
        switch (prop) {
        case Prop::List:
            SyncItems(*widget(), listBox());
            apply(Prop::ListIndex);
            apply(Prop::TopIndex);
            break;
        case Prop::ListIndex: showSelection(); break;
        case Prop::TopIndex: {
            int top = listBox().TopIndex();
            if (top >= 0 && top < static_cast<int>(widget()->GetCount())) {
                widget()->SetFirstItem(top);
                // The widget may scroll later (once it is laid out): until then what it shows is
                // not the user's scrolling.
                wantTop_ = top;
                wantUntil_ = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            }
            break;
        }
        default: ControlPeer::apply(prop); break;
        }
    }

    void attached() override { apply(Prop::TopIndex); }

protected:
    wxWindow* makeWidget(Surface* parent, const wxRect& box) override {
        const int multi = listBox().MultiSelect();
        long style = multi == vbMultiSelectSimple ? wxLB_MULTIPLE : multi == vbMultiSelectExtended ? wxLB_EXTENDED : wxLB_SINGLE;
        auto* lb = new wxListBox(parent, wxID_ANY, box.GetPosition(), box.GetSize(), 0, nullptr, style);
        lb->Bind(wxEVT_LISTBOX, [lb](wxCommandEvent& e) {
            if (auto* p = LivePeer<ListBoxPeer>(lb)) p->chosen(e.GetSelection());
        });
        lb->Bind(wxEVT_LISTBOX_DCLICK, [lb](wxCommandEvent& e) {
            if (auto* p = LivePeer<ListBoxPeer>(lb)) input::ListDblClick(p->listBox(), e.GetSelection());
        });
        for (const wxEventTypeTag<wxMouseEvent>& t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK})
            lb->Bind(t, [lb](wxMouseEvent& e) {
                auto* p = LivePeer<ListBoxPeer>(lb);
                int item = lb->HitTest(e.GetPosition());
                if (p) {
                    p->pressed_ = item;
                    p->wantTop_ = -1;   // what the list shows from now on is the user's doing
                }
                // A simple multi-select list: a click selects or deselects the one item under it
                // (the widget would select that item alone).
                if (p && item != wxNOT_FOUND && p->listBox().MultiSelect() == vbMultiSelectSimple) {
                    p->toggle(item);
                    return;
                }
                e.Skip();
            });
        lb->Bind(wxEVT_KEY_DOWN, [lb](wxKeyEvent& e) {
            e.Skip();
            if (auto* p = LivePeer<ListBoxPeer>(lb)) {
                p->pressed_ = -1;
                p->wantTop_ = -1;
            }
        });
        lb->Bind(wxEVT_MOUSEWHEEL, [lb](wxMouseEvent& e) {
            e.Skip();
            if (auto* p = LivePeer<ListBoxPeer>(lb)) p->wantTop_ = -1;
        });
        // The user scrolls the list by its scroll bar, the wheel or the keys: its TopIndex follows.
        lb->Bind(wxEVT_IDLE, [lb](wxIdleEvent& e) {
            e.Skip();
            if (auto* p = LivePeer<ListBoxPeer>(lb)) p->followTop();
        });
        return lb;
    }

private:
    wxListBox* widget() const { return static_cast<wxListBox*>(window); }

    // The native list changed its selection: the runtime decides, the list shows what it decided.
    void chosen(int index) {
        ListBox& l = listBox();
        wxListBox* lb = widget();
        if (l.MultiSelect() == vbMultiSelectNone) {
            input::Choose(l, index);
        } else {
            wxArrayInt now;
            lb->GetSelections(now);
            std::vector<int> selected(now.begin(), now.end());
            // The item with the focus is the one clicked (a range's end with Shift), else the one
            // whose selection changed.
            int focused = pressed_ >= 0 ? pressed_ : index >= 0 ? index : l.ListIndex();
            pressed_ = -1;
            input::SelectionChanged(l, selected, focused);
        }
        if (auto* still = LivePeer<ListBoxPeer>(lb)) still->apply(Prop::ListIndex);
    }

    void toggle(int item) {
        ListBox& l = listBox();
        wxListBox* lb = widget();
        std::vector<int> selected;
        for (int i = 0; i < l.ListCount(); ++i)
            if (l.Selected(i) != (i == item)) selected.push_back(i);
        pressed_ = -1;
        input::SelectionChanged(l, selected, item);
        if (auto* still = LivePeer<ListBoxPeer>(lb)) still->apply(Prop::ListIndex);
    }

    void showSelection() {
        const ListBox& l = listBox();
        wxListBox* lb = widget();
        const int n = static_cast<int>(lb->GetCount());
        if (l.MultiSelect() == vbMultiSelectNone) {
            int i = l.ListIndex();
            if (i >= 0 && i < n) {
                lb->SetSelection(i);
                lb->EnsureVisible(i);
            } else {
                lb->DeselectAll();
            }
            return;
        }
        for (int i = 0; i < n && i < l.ListCount(); ++i) {
            bool want = l.Selected(i);
            if (lb->IsSelected(i) == want) continue;
            if (want) lb->Select(i);
            else lb->Deselect(i);
        }
    }

    void followTop() {
        int top = widget()->GetTopItem();
        if (top < 0) return;
        if (wantTop_ >= 0) {
            if (top == wantTop_) {
                wantTop_ = -1;
                shownTop_ = top;
                return;
            }
            if (std::chrono::steady_clock::now() < wantUntil_) return;   // not scrolled yet
            wantTop_ = -1;
        }
        if (top == shownTop_) return;
        shownTop_ = top;
        if (top != listBox().TopIndex()) input::ListScrolled(listBox(), top);
    }

    int pressed_ = -1;     // the item under the last press
    int shownTop_ = -1;    // the first item the native list showed when last looked at
    int wantTop_ = -1;     // the first item the program asked for, until the list shows it
    std::chrono::steady_clock::time_point wantUntil_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeListBoxPeer(Control& c) {
    return std::make_unique<ListBoxPeer>(static_cast<ListBox&>(c));
}

}  // namespace ui::wx
