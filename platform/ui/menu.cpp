/*
 * Menu properties and tree queries. Each setter returns early when the value is unchanged,
 * otherwise stores it and calls changed() with the matching Prop. The queries walk children() and
 * keep only those of Kind::Menu, recursing for holds.
 */
#include "platform/ui/menu.h"

#include <stdexcept>

namespace ui {

Menu::Menu(Object* container, std::string name) : Control(Kind::Menu, container, std::move(name)) {
    // Any other container is refused by throwing std::logic_error, before the menu is used.
    if (container->kind() != Kind::Form && container->kind() != Kind::Menu)
        throw std::logic_error(Name() + ": a menu lies in a form or in another menu");
    // Menus never take part in Tab order.
    TabStop(false);
}

void Menu::Caption(std::string_view v) {
    if (caption_ == v) return;
    caption_ = std::string(v);
    changed(Prop::Caption);
}

void Menu::Checked(bool v) {
    if (checked_ == v) return;
    checked_ = v;
    changed(Prop::Checked);
}

void Menu::Picture(const ui::Picture& p) {
    if (picture_ == p) return;
    picture_ = p;
    changed(Prop::Image);
}

Menu* Menu::parentMenu() const {
    Object* c = container();
    return c->kind() == Kind::Menu ? static_cast<Menu*>(c) : nullptr;
}

std::vector<Menu*> Menu::items() const {
    std::vector<Menu*> r;
    for (Control* c : children())
        if (c->kind() == Kind::Menu) r.push_back(static_cast<Menu*>(c));
    return r;
}

bool Menu::hasVisibleItems() const {
    for (Control* c : children())
        if (c->kind() == Kind::Menu && c->Visible()) return true;
    return false;
}

bool Menu::holds(const Menu* item) const {
    if (item == this) return true;
    // Depth first through the item menus: true as soon as one branch holds `item`.
    for (Control* c : children())
        if (c->kind() == Kind::Menu && static_cast<const Menu*>(c)->holds(item)) return true;
    return false;
}

void Menu::copyFrom(const Menu& o) {
    copyControl(o);
    caption_ = o.caption_;
    checked_ = o.checked_;
    picture_ = o.picture_;
    // Visibility is copied through setVisibleFlag, and Caption, Checked and Visible are then
    // reported as changed so the new element shows them.
    setVisibleFlag(o.Visible());
    changed(Prop::Caption);
    changed(Prop::Checked);
    changed(Prop::Visible);
}

}  // namespace ui
