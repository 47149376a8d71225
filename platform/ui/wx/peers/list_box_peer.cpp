// A list box (and a file list box, whose items the runtime fills): a native list in the model's
// order, choosing one item, or several by the simple or extended rule of its MultiSelect.
#include <wx/listbox.h>

#include <chrono>
#include <vector>

#include "platform/ui/input.h"
#include "platform/ui/wx/gtk_glue.h"
#include "platform/ui/wx/peers/list_items.h"
#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/widgets.h"

namespace ui::wx {

namespace {

// The native list, which remembers the item it last told as chosen so as not to tell it twice.
// When the program changes the selection, that item becomes the one the list shows now: the
// user's next choice of any other item is told, also of the item the program took away.
class NativeListBox final : public wxListBox {
public:
    using wxListBox::wxListBox;
    void TakeShownSelection() {
        if (HasMultipleSelection()) return;
        m_oldSelections.clear();
        if (const int shown = GetSelection(); shown != wxNOT_FOUND) m_oldSelections.push_back(shown);
    }
};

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
        auto* lb = new NativeListBox(parent, wxID_ANY, box.GetPosition(), box.GetSize(), 0, nullptr, style);
        // A line is as tall as its text, as in the classic list: the board's duty panels show two
        // lines in 450 twips.
        CompactListRows(lb->GetHandle());
        lb->Bind(wxEVT_LISTBOX, [lb](wxCommandEvent& e) {
            auto* p = LivePeer<ListBoxPeer>(lb);
            if (!p) return;
            // The native list selects its first row by itself when it is given the focus without
            // a row under its cursor (a window opening, Tab, and a press, before the press itself
            // reaches the list). Only a press or a key on the list chooses: a row selected
            // otherwise is chosen by a press on that very row that follows at once, and else the
            // list shows the runtime's selection again.
            if (!p->userInput_) {
                p->focusRow_ = e.GetSelection();
                lb->CallAfter([lb] {
                    auto* later = LivePeer<ListBoxPeer>(lb);
                    if (!later || later->focusRow_ < 0) return;
                    later->focusRow_ = -1;
                    later->apply(Prop::ListIndex);
                });
                return;
            }
            p->chosen(e.GetSelection());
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
                    p->userInput_ = true;
                    // The press on the row the focus selected: the list sees no change, the user
                    // chose it all the same.
                    const int focusRow = p->focusRow_;
                    p->focusRow_ = -1;
                    if (focusRow >= 0 && item == focusRow && p->listBox().MultiSelect() == vbMultiSelectNone) {
                        p->chosen(item);
                        if (!LivePeer<ListBoxPeer>(lb)) return;
                    }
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
                p->userInput_ = true;
            }
        });
        lb->Bind(wxEVT_KILL_FOCUS, [lb](wxFocusEvent& e) {
            e.Skip();
            if (auto* p = LivePeer<ListBoxPeer>(lb)) p->userInput_ = false;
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
            static_cast<NativeListBox*>(lb)->TakeShownSelection();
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
    bool userInput_ = false;   // a press or a key on the list since it last lost the focus
    int focusRow_ = -1;        // the row the list selected by itself as it took the focus
    int shownTop_ = -1;    // the first item the native list showed when last looked at
    int wantTop_ = -1;     // the first item the program asked for, until the list shows it
    std::chrono::steady_clock::time_point wantUntil_;
};

}  // namespace

std::unique_ptr<ControlPeer> MakeListBoxPeer(Control& c) {
    return std::make_unique<ListBoxPeer>(static_cast<ListBox&>(c));
}

}  // namespace ui::wx
