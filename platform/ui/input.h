#pragma once
// User input entering the runtime. The real backend calls these from its native event handlers;
// the headless test driver (ui::test::Session) calls the same functions. Each entry point:
//   - ignores input to a form that cannot take it (not loaded or hidden, disabled, or below a
//     modal form) and to hidden or disabled controls, returning false;
//   - fires the program's events in the order the handlers rely on, the same for every backend;
//   - catches ui::EndProgram (End called by a handler), so no exception reaches the backend;
//   - returns true when the input was taken.
// Coordinates are twips relative to the inner top left corner of the object given.
#include <string_view>

#include "platform/ui/types.h"

namespace ui {
class Object;
class Form;
class Control;
class TextBox;
class ComboBox;
class ListControl;
class ScrollBar;
class Timer;
}  // namespace ui

namespace ui::input {

// Whether the object could take user input now (form shown, enabled, not blocked by a modal form;
// the control and its containers visible and enabled).
bool CanInput(const Object& o);

// ---- mouse on a form or a windowed control (`target` is the native window that got the event:
//      a form, a frame, a picture box, or any other windowed control) ----
// Within a container the runtime finds the windowless control under the pointer (the topmost
// enabled, visible Label; Shapes let the press through to the container). The object pressed
// captures the mouse: later moves and the release go to it, in its own coordinates (negative
// outside it), until every button is up. The backend should capture the pointer natively on the
// target from MouseDown to the last MouseUp (see Backend::setCapture).
bool MouseDown(Object& target, int button, int shift, double x, double y);
bool MouseMove(Object& target, int button, int shift, double x, double y);
// The release of the last button held fires Click after MouseUp when it is the left button,
// released over the object pressed (labels, frames, picture boxes, forms).
bool MouseUp(Object& target, int button, int shift, double x, double y);
// The second press of a double click (instead of its MouseDown): DblClick of the object under
// the pointer, which captures the mouse; the release that follows gives its MouseUp.
bool DblClick(Object& target, int button, int shift, double x, double y);

// ---- focus ----
// The native focus moved to a control (LostFocus of the previous one, then GotFocus); nothing
// when the control already has the focus in the runtime's view.
bool GotFocus(Control& c);

// ---- buttons and choices (semantic events of native widgets) ----
// A click on a button, check box or option button: the control takes the focus, then a check
// box toggles (Click), an option button becomes true (Click, also when it already was), a command
// button fires Click.
// For other objects: the focus (when it can take it) then Click.
bool Click(Control& c);
// The user chose an item of a list or combo box: focus, ListIndex (Click when it changes).
bool Choose(ListControl& list, int index);
// A double click on a list item: Choose, then DblClick.
bool ListDblClick(ListControl& list, int index);
// The user moved a scroll bar: focus, Value (Change when it changes). `tracking` true while the
// thumb is dragged: Value changes and Scroll fires instead of Change.
bool Scroll(ScrollBar& bar, int value, bool tracking = false);
// Enter (the Default button's Click) and Esc (the Cancel button's Click) on a form; false when
// the form has no such button (enabled and visible). A form with such a button takes the key
// before the focused control: call these first, and KeyPress only when they return false.
bool DefaultKey(Form& f);
bool CancelKey(Form& f);

// ---- typing ----
// A character typed into the focused control: KeyPress (whose handler may change or drop it).
// Returns the character to insert, 0 when it was dropped (or the input was refused).
int KeyPress(Control& c, int keyAscii);
// The text of a text box or editable combo box after the user changed it (the backend calls it
// after the native widget inserted the key KeyPress let through, or after a paste/delete):
// Change when it differs. SelStart/SelLength follow the native caret.
bool TextEdited(TextBox& t, std::string_view text, int selStart, int selLength = 0);
// The text of an editable combo box after the user changed it: the box takes it and fires Change
// when it differs.
bool TextEdited(ComboBox& box, std::string_view text);
// The native selection of a text box moved (no event).
void SelectionMoved(TextBox& t, int selStart, int selLength);

// ---- windows ----
// The user activated a form of the program (Deactivate of the previously active form, then
// Activate). Activation of other programs' windows and of message boxes is not reported.
bool Activated(Form& f);
// The window's close box (or Alt+F4, or the Close menu item): QueryUnload with
// vbFormControlMenu, then Unload.
bool CloseBox(Form& f);
// The user (or the window manager) moved or sized the window: the new outer box in screen twips
// and client size in twips; Resize when the size changed.
void WindowMoved(Form& f, double left, double top, double width, double height);
void WindowStateChanged(Form& f, int windowState);

// ---- timers ----
// A running timer elapsed: fires its Tick when the timer still runs.
void TimerElapsed(Timer& t);

}  // namespace ui::input
