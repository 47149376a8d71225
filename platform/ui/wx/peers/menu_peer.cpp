// Menus: a form's menu bar made from its visible menus, and pop-up menus. The native menus are
// made from the model: properties of shown items change in place; a change of what is shown (an
// item shown, hidden, loaded, unloaded or moved, an item becoming a separator or a sub-menu) makes
// the native items of the menu concerned again when events are next handled, so that no native
// menu goes while its own event is being handled.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/ui/input.h"
#include "platform/ui/wx/gtk_glue.h"
#include "platform/ui/wx/paint.h"
#include "platform/ui/wx/peers/host.h"
#include "platform/ui/wx/peers/menus.h"
#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

// An image of the runtime as a bitmap.
wxBitmap BitmapOf(const Image& img) {
    wxImage wi(img.width(), img.height(), false);
    unsigned char* d = wi.GetData();
    for (Color c : img.pixels()) {
        *d++ = Red(c);
        *d++ = Green(c);
        *d++ = Blue(c);
    }
    return wxBitmap(wi);
}


// How a menu shows in the native menu it is an item of.
enum class Shape { Separator, Item, SubMenu };

Shape ShapeOf(const Menu& m) {
    if (m.isSeparator() && m.parentMenu()) return Shape::Separator;
    return m.hasVisibleItems() ? Shape::SubMenu : Shape::Item;
}

// The caption as a native label: "&" marks the access key as in the model; a tab would make the
// rest a shortcut, and an empty label is no item.
wxString Label(const Menu& m) {
    wxString s = Wx(m.Caption());
    s.Replace("\t", " ");
    return s.empty() ? wxString(" ") : s;
}

int NextId() {
    static int next = wxID_HIGHEST + 1;
    return ++next;
}

class MenuTree;
std::map<int, MenuTree*>& Trees() {
    static std::map<int, MenuTree*> trees;
    return trees;
}
MenuTree* TreeBySerial(int serial) {
    auto it = Trees().find(serial);
    return it == Trees().end() ? nullptr : it->second;
}

// The native menus made from model menus: a form's menu bar, or a pop-up menu while it is open.
class MenuTree {
public:
    enum class Use { Bar, Popup };

    MenuTree(Use use, Form& f) : use_(use), form_(f), serial_(++lastSerial_) { Trees()[serial_] = this; }
    ~MenuTree() {
        Trees().erase(serial_);
        // The window deletes the bar it has; its commands get their menus back, which the bar
        // deletes with them.
        for (wxMenu* native : commands_) SetSubmenu(native->m_owner, native->m_menu);
    }
    MenuTree(const MenuTree&) = delete;
    MenuTree& operator=(const MenuTree&) = delete;

    Form& form() const { return form_; }

    // ---- the model changed ----
    void changed(Menu& m, Prop p) {
        auto it = built_.find(&m);
        switch (p) {
        case Prop::Caption:
            if (it == built_.end()) break;
            if (shapeNow(m) != it->second.shape) {
                showChanged(m);   // a separator now, or no longer one
            } else if (it->second.item) {
                it->second.item->SetItemLabel(Label(m));
            } else if (int pos = barPosition(m); pos >= 0) {
                currentBar_->SetMenuLabel(static_cast<std::size_t>(pos), Label(m));
            }
            break;
        case Prop::Enabled:
            if (it == built_.end()) break;
            if (it->second.item && it->second.shape != Shape::Separator) it->second.item->Enable(m.Enabled());
            else if (int pos = barPosition(m); pos >= 0) currentBar_->EnableTop(static_cast<std::size_t>(pos), m.Enabled());
            break;
        case Prop::Checked:
            if (it != built_.end() && it->second.item && it->second.shape == Shape::Item) it->second.item->Check(m.Checked());
            break;
        case Prop::Visible: case Prop::ZOrder: showChanged(m); break;
        default: break;
        }
    }
    // A menu was created (or a menu of the form loaded).
    void created(Menu& m) { showChanged(m); }
    // A menu object goes: only its Control part is still valid, so it is known by that alone.
    void destroyed(const Control& c) {
        Menu* parent = nullptr;
        if (auto it = built_.find(&c); it != built_.end()) parent = const_cast<Menu*>(it->second.parent);
        else if (c.container() && c.container()->kind() == Kind::Menu) parent = static_cast<Menu*>(c.container());
        forget(&c, true);
        dirty_.erase(&c);
        barOrder_.erase(std::remove(barOrder_.begin(), barOrder_.end(), &c), barOrder_.end());
        if (use_ == Use::Popup && &c == rootKey_) {
            root_ = nullptr;
            rootKey_ = nullptr;
            return;
        }
        markItemsOf(parent);
    }

    // ---- building ----
    // Puts the model's state into the native menus now.
    void flush() {
        scheduled_ = false;
        if (use_ == Use::Bar && barDirty_) {
            buildBar();
            return;
        }
        std::set<Menu*> todo;
        for (auto [key, m] : dirty_) {
            Menu* x = m;
            while (x) {
                auto it = built_.find(x);
                if (it == built_.end()) break;   // not shown: showing it marks its parent
                const Built& b = it->second;
                if (shapeNow(*x) == b.shape) {
                    if (b.items) todo.insert(x);
                    break;
                }
                // Shown differently now: the menu it is an item of is made again.
                if (!b.parent) {
                    if (use_ == Use::Bar) barDirty_ = true;
                    break;
                }
                x = const_cast<Menu*>(b.parent);
            }
        }
        dirty_.clear();
        if (barDirty_) {
            buildBar();
            return;
        }
        for (Menu* m : todo) {
            bool withAncestor = false;
            for (const Menu* a = parentOf(m); a && !withAncestor; a = parentOf(a))
                withAncestor = todo.count(const_cast<Menu*>(a)) != 0;
            if (!withAncestor) fill(built_[m].items, *m);
        }
    }

    // The form's bar: made again from its visible menus.
    void buildBar() {
        barDirty_ = false;
        dirty_.clear();
        forgetAll();
        auto* frame = static_cast<wxFrame*>(PeerOf(form_) ? PeerOf(form_)->window : nullptr);
        if (!frame) return;
        wxMenuBar* bar = nullptr;
        std::vector<std::pair<wxMenu*, int>> commands;
        for (Control* c : form_.children()) {
            if (c->kind() != Kind::Menu || !c->Visible()) continue;
            auto& m = static_cast<Menu&>(*c);
            if (!bar) bar = new wxMenuBar;
            auto* native = new wxMenu;
            adopt(native);
            Built b;
            b.items = native;
            if (m.hasVisibleItems()) {
                b.shape = Shape::SubMenu;
                fill(native, m);
            } else {
                b.shape = Shape::Item;
                b.id = NextId();
                byId_[b.id] = &m;
                commands.emplace_back(native, b.id);
            }
            built_[&m] = b;
            byNative_[native] = &m;
            bar->Append(native, Label(m));
            barOrder_.push_back(&m);
        }
        for (std::size_t i = 0; i < barOrder_.size(); ++i)
            if (!barOrder_[i]->Enabled()) bar->EnableTop(i, false);
        // A menu of the bar without items is a command the user chooses on the bar itself.
        for (auto [native, id] : commands) {
            SetSubmenu(native->m_owner, nullptr);
            MakeMenuBarCommand(native->m_owner, &MenuTree::BarCommand, reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
        }
        wxMenuBar* old = currentBar_;
        std::vector<wxMenu*> oldCommands = std::move(commands_);
        commands_.clear();
        for (auto [native, id] : commands) commands_.push_back(native);
        currentBar_ = bar;
        frame->SetMenuBar(bar);
        if (old) {
            // The bar taken off the window goes once the events of the moment are handled (one of
            // its menus may be reporting an event now).
            auto release = [old, oldCommands] {
                for (wxMenu* native : oldCommands) SetSubmenu(native->m_owner, native->m_menu);
                delete old;
            };
            if (wxTheApp) wxTheApp->CallAfter(release);
            else release();
        }
        if (!old != !bar)
            if (PeerHost* host = Host()) host->menuBarChanged(form_);
    }

    // The pop-up menu's root.
    void buildPopup(wxMenu* root, Menu& m, const Menu* defaultItem) {
        root_ = &m;
        rootKey_ = &m;
        defaultItem_ = defaultItem;
        adopt(root);
        Built b;
        b.shape = Shape::SubMenu;
        b.items = root;
        built_[&m] = b;
        byNative_[root] = &m;
        fill(root, m);
    }

    bool pending() const { return barDirty_ || !dirty_.empty(); }
    // The pop-up menu moves left by this part of its width once it shows.
    void alignBy(double fraction) { align_ = fraction; }
    Menu* chosen() const { return chosen_; }
    wxMenu* root() const { return root_ ? built_.at(root_).items : nullptr; }
    bool hasBar() const { return currentBar_ != nullptr; }

    // The native widget of a menu shown by this tree.
    void* widgetOf(const Menu& m) const {
        auto it = built_.find(&m);
        if (it == built_.end()) return nullptr;
        if (it->second.item) return it->second.item->GetMenuItem();
        return it->second.items ? it->second.items->m_owner : nullptr;
    }
    bool shows(const Menu& m) const { return built_.count(&m) != 0; }

private:
    struct Built {
        const Menu* parent = nullptr;   // the menu it is an item of (nullptr: on the bar, or the root)
        Shape shape = Shape::Item;
        wxMenuItem* item = nullptr;     // its item in the parent's native menu
        wxMenu* items = nullptr;        // the native menu of its own items
        int id = 0;                     // a command's id
    };

    // Binds what the native menu reports: an item chosen, a menu opened.
    void adopt(wxMenu* native) {
        int serial = serial_;
        native->Bind(wxEVT_MENU, [serial](wxCommandEvent& e) {
            if (MenuTree* t = TreeBySerial(serial)) t->chose(e.GetId());
            else e.Skip();
        });
        // Handled here: the event would reach the menus this one lies in as well.
        native->Bind(wxEVT_MENU_OPEN, [serial](wxMenuEvent& e) {
            if (MenuTree* t = TreeBySerial(serial)) t->opened(e.GetMenu());
        });
    }

    // Makes the native items of `into` from the visible items of `m`.
    void fill(wxMenu* into, Menu& m) {
        if (!into) return;
        forgetBelow(&m);
        while (into->GetMenuItemCount() > 0) into->Destroy(into->FindItemByPosition(0));
        for (Menu* child : m.items()) {
            if (!child->Visible()) continue;
            Built b;
            b.parent = &m;
            b.shape = ShapeOf(*child);
            switch (b.shape) {
            case Shape::Separator: b.item = into->AppendSeparator(); break;
            case Shape::SubMenu: {
                auto* sub = new wxMenu;
                adopt(sub);
                b.items = sub;
                byNative_[sub] = child;
                built_[child] = b;   // before its items, which name it as their parent
                fill(sub, *child);
                b.item = into->AppendSubMenu(sub, Label(*child));
                break;
            }
            case Shape::Item:
                b.id = NextId();
                byId_[b.id] = child;
                if (!child->Picture().empty()) {
                    // The picture is the item's face: a plain item showing it instead of its caption
                    // (the caption stays when the toolkit cannot show it).
                    b.item = into->Append(b.id, Label(*child));
                    const wxBitmap face = BitmapOf(child->Picture().image());
                    static_cast<void>(SetMenuItemFace(b.item->GetMenuItem(), face.GetPixbuf()));   // false: the caption stays
                    break;
                }
                b.item = into->AppendCheckItem(b.id, Label(*child));
                b.item->Check(child->Checked());
                break;
            }
            if (b.shape != Shape::Separator) {
                b.item->Enable(child->Enabled());
                if (child == defaultItem_) SetBoldLabel(b.item->GetMenuItem());
            }
            built_[child] = b;
        }
    }

    Shape shapeNow(const Menu& m) const {
        if (use_ == Use::Popup && &m == root_) return Shape::SubMenu;
        return ShapeOf(m);
    }

    const Menu* parentOf(const Control* m) const {
        auto it = built_.find(m);
        return it == built_.end() ? nullptr : it->second.parent;
    }

    // What shows of a menu changed: the menu it is an item of is made again.
    void showChanged(Menu& m) {
        if (use_ == Use::Popup && (!root_ || &m == root_ || !root_->holds(&m))) return;
        Menu* parent = m.parentMenu();
        if (!parent && use_ == Use::Bar) {
            barDirty_ = true;
            schedule();
            return;
        }
        markItemsOf(parent);
    }
    void markItemsOf(Menu* parent) {
        if (!parent) {
            if (use_ == Use::Bar) barDirty_ = true;
        } else {
            dirty_[parent] = parent;
        }
        schedule();
    }
    void schedule() {
        if (scheduled_ || !wxTheApp) return;
        scheduled_ = true;
        int serial = serial_;
        wxTheApp->CallAfter([serial] {
            if (MenuTree* t = TreeBySerial(serial); t && t->scheduled_) t->flush();
        });
    }

    int barPosition(const Menu& m) const {
        if (use_ != Use::Bar || !currentBar_) return -1;
        for (std::size_t i = 0; i < barOrder_.size(); ++i)
            if (barOrder_[i] == &m) return static_cast<int>(i);
        return -1;
    }

    // Drops what was made below `m` (and `m` itself when `self`), without touching the model.
    void forget(const Control* m, bool self) {
        std::vector<const Control*> gone;
        for (const auto& [menu, b] : built_) {
            if (menu == m) {
                if (self) gone.push_back(menu);
                continue;
            }
            for (const Menu* a = b.parent; a; a = parentOf(a))
                if (a == m) {
                    gone.push_back(menu);
                    break;
                }
        }
        for (const Control* g : gone) {
            const Built& b = built_[g];
            if (b.id) byId_.erase(b.id);
            if (b.items) byNative_.erase(b.items);
            built_.erase(g);
        }
    }
    void forgetBelow(const Control* m) { forget(m, false); }
    void forgetAll() {
        built_.clear();
        byId_.clear();
        byNative_.clear();
        barOrder_.clear();
    }

    // ---- what the user did ----
    static void BarCommand(void* data) {
        int id = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
        for (auto& [serial, tree] : Trees())
            if (tree->byId_.count(id)) {
                tree->chose(id);
                return;
            }
    }

    void chose(int id) {
        auto it = byId_.find(id);
        if (it == byId_.end()) return;
        Menu* m = it->second;
        if (use_ == Use::Popup) {
            chosen_ = m;
            return;
        }
        const int serial = serial_;
        input::MenuChosen(*m);
        if (TreeBySerial(serial) != this) return;   // the form went with its bar
        // The check mark is the program's: the native item shows the model's again.
        if (auto b = built_.find(m); b != built_.end() && b->second.item && b->second.shape == Shape::Item)
            b->second.item->Check(m->Checked());
    }

    void opened(wxMenu* native) {
        auto it = byNative_.find(native);
        if (it == byNative_.end()) return;
        Menu* m = it->second;
        // The pop-up menu itself was opened by the program, which fired its Click already.
        if (use_ == Use::Popup && m == root_) {
            if (align_ > 0) ShiftPopupMenu(native->m_menu, align_);
            align_ = 0;
            return;
        }
        if (built_.count(m) && built_[m].shape == Shape::SubMenu) input::MenuOpened(*m);
    }

    static inline int lastSerial_ = 0;
    Use use_;
    Form& form_;
    int serial_;
    // Menus are known by their Control part, which is all that is left of one that goes.
    std::unordered_map<const Control*, Built> built_;
    std::unordered_map<int, Menu*> byId_;
    std::unordered_map<const wxMenu*, Menu*> byNative_;
    std::map<const Control*, Menu*> dirty_;   // menus whose native items are to be made again
    bool barDirty_ = false;        // the whole bar is
    bool scheduled_ = false;
    wxMenuBar* currentBar_ = nullptr;
    std::vector<const Control*> barOrder_;   // the menus on the bar, in order
    std::vector<wxMenu*> commands_;   // the bar's commands (their menus detached)
    Menu* root_ = nullptr;         // the pop-up menu
    const Control* rootKey_ = nullptr;
    const Menu* defaultItem_ = nullptr;
    Menu* chosen_ = nullptr;
    double align_ = 0;
};

std::unordered_map<const Form*, std::unique_ptr<MenuTree>>& Bars() {
    static std::unordered_map<const Form*, std::unique_ptr<MenuTree>> bars;
    return bars;
}
MenuTree* BarOf(const Form& f) {
    auto it = Bars().find(&f);
    return it == Bars().end() ? nullptr : it->second.get();
}
MenuTree& MakeBar(Form& f) {
    auto& slot = Bars()[&f];
    if (!slot) slot = std::make_unique<MenuTree>(MenuTree::Use::Bar, f);
    return *slot;
}

MenuTree* g_popup = nullptr;

// A menu, a sub-menu or an item: no window of its own; the form's bar and the open pop-up menu
// show it.
class MenuPeer final : public ControlPeer {
public:
    explicit MenuPeer(Menu& m) : ControlPeer(m) {}
    ~MenuPeer() override {
        if (MenuTree* bar = BarOf(form_)) bar->destroyed(control_);
        if (g_popup && &g_popup->form() == &form_) g_popup->destroyed(control_);
    }
    Menu& menu() const { return static_cast<Menu&>(control()); }

    bool build() override {
        MakeBar(menu().form()).created(menu());
        return true;
    }

    void apply(Prop prop) override {
        if (MenuTree* bar = BarOf(form_)) bar->changed(menu(), prop);
        if (g_popup && &g_popup->form() == &form_) g_popup->changed(menu(), prop);
    }

private:
    // Kept for the destructor, which may run when only the Control part of the menu is left.
    Form& form_ = control().form();
    Control& control_ = control();
};

}  // namespace

std::unique_ptr<ControlPeer> MakeMenuPeer(Control& c) { return std::make_unique<MenuPeer>(static_cast<Menu&>(c)); }

bool SyncMenuBar(Form& f) {
    MenuTree* bar = BarOf(f);
    if (!bar || !bar->pending()) return false;
    bool before = bar->hasBar();
    bar->flush();
    return bar->hasBar() != before;
}

void DropMenuBar(const Form& f) { Bars().erase(&f); }

Menu* ShowPopupMenu(Form& f, wxWindow* surface, const PopupMenuRequest& r) {
    if (!surface || g_popup) return nullptr;
    MenuTree tree(MenuTree::Use::Popup, f);
    wxMenu root;
    tree.buildPopup(&root, *r.menu, r.defaultItem);
    wxPoint at = wxDefaultPosition;
    if (!r.atPointer) {
        at = wxPoint(Px(r.x), Px(r.y));
        // The point is the menu's top left, top centre or top right: the menu moves once its
        // width is known.
        if (r.flags & vbPopupMenuRightAlign) tree.alignBy(1.0);
        else if (r.flags & vbPopupMenuCenterAlign) tree.alignBy(0.5);
    }
    g_popup = &tree;
    surface->PopupMenu(&root, at);
    g_popup = nullptr;
    return tree.chosen();
}

void CancelPopupMenu() {
    if (g_popup)
        if (wxMenu* root = g_popup->root()) PopDownMenu(root->m_menu);
}

void* NativeMenuWidget(const Menu& m) {
    if (g_popup && g_popup->shows(m)) return g_popup->widgetOf(m);
    MenuTree* bar = BarOf(m.form());
    return bar ? bar->widgetOf(m) : nullptr;
}

}  // namespace ui::wx
