#pragma once
// Menus. A form's menu bar is made of the menus that lie directly in the form; the menus inside a
// menu are its items (a sub-menu when they have items of their own). A window declares them as
// members, parents first:
//   ui::Menu mnuFile{this, "mnuFile"};            // on the menu bar
//   ui::Menu mnuEnd{&mnuFile, "mnuEnd"};          // an item of it
//   ui::Menu mnull1{&mnuFile, "mnull1"};          // caption "-": a separator
//   ui::ControlArray<ui::Menu> mnuServer{&mnuFile, "mnuServer"};
// A menu hidden from the menu bar can still be shown as a pop-up menu (Form::PopupMenu).
//
// Events, in the order the user causes them: opening a menu of the menu bar or a sub-menu fires
// its Click before its items show (the handler may still change them); choosing an item fires the
// item's Click. The check mark is the program's: choosing a checked item does not clear it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/object.h"

namespace ui {

class Menu : public Control {
public:
    // The container is a form (a menu of the menu bar) or another menu (an item of it).
    Menu(Object* container, std::string name = {});
    const std::string& Caption() const { return caption_; }
    void Caption(std::string_view v);          // "-" makes the item a separator; "&" marks the
                                               // access key ("&&" is an ampersand)
    bool Checked() const { return checked_; }
    void Checked(bool v);
    bool isSeparator() const { return caption_ == "-"; }
    // A picture shown as the item's face instead of its caption (an empty picture: the caption).
    const ui::Picture& Picture() const { return picture_; }
    void Picture(const ui::Picture& p);         // Prop::Image
    // The menu this one is an item of (nullptr: on the menu bar).
    Menu* parentMenu() const;
    // The items of this menu, in menu order.
    std::vector<Menu*> items() const;
    // True when at least one item is visible: the menu opens as a sub-menu. A menu whose items
    // are all hidden is an item the user chooses.
    bool hasVisibleItems() const;
    // Whether `item` is this menu or lies (at any depth) inside it.
    bool holds(const Menu* item) const;
    // Control arrays: a loaded element takes every property of the element it copies (its
    // visibility too) and stands right behind the element with the next lower index.
    void copyFrom(const Menu& o);

private:
    std::string caption_;
    bool checked_ = false;
    ui::Picture picture_;
};

// A pop-up menu to show (Backend::popupMenu).
struct PopupMenuRequest {
    Menu* menu = nullptr;           // its visible items are shown
    int flags = 0;                  // vbPopupMenuLeftAlign/CenterAlign/RightAlign + vbPopupMenuRightButton
    bool atPointer = true;          // at the pointer; otherwise at (x, y)
    double x = 0, y = 0;            // twips in the form's client area
    const Menu* defaultItem = nullptr;   // shown in bold (nullptr: none)
};

}  // namespace ui
