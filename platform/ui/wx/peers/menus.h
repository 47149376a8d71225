#pragma once
// Menus of the wx backend (internal to platform/ui/wx): each form's menu bar, made from its menus
// (peers/menu_peer.cpp), and pop-up menus.
#include <wx/gdicmn.h>
#include <wx/window.h>

#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace ui::wx {

// Gives the form's window the menu bar its menus make now (none when no menu of the form is
// visible). True when the window gained or lost its menu bar: its client area changed. Menu
// changes are put into the bar when events are next handled; this does it at once (a form that
// is about to show).
[[nodiscard]] bool SyncMenuBar(Form& f);
// The form's window goes: forgets its menu bar.
void DropMenuBar(const Form& f);

// Shows request.menu's visible items as a pop-up menu over `surface` (the form's inner area) and
// returns the item chosen (nullptr: none). Sub-menus the user opens are reported through
// input::MenuOpened.
Menu* ShowPopupMenu(Form& f, wxWindow* surface, const PopupMenuRequest& request);
// Closes an open pop-up menu as if the user had cancelled it (the session ends).
void CancelPopupMenu();

// The native widget of a menu or item as shown now: in the open pop-up menu, else in its form's
// menu bar; nullptr when it is not shown (for the GUI tests).
void* NativeMenuWidget(const Menu& m);

}  // namespace ui::wx
