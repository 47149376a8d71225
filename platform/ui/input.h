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
#include <vector>

#include "platform/ui/types.h"

namespace ui {
class Object;
class Form;
class Control;
class TextBox;
class ComboBox;
class ListControl;
class ListBox;
class ScrollBar;
class Timer;
class Menu;
class WebBrowser;
class TrayIcon;
struct DataObject;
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

// The user selected items of a multi-select list box (the native list decided which, by its
// simple or extended rule): focus, then the list's Selected items become `selected` (indexes)
// and its ListIndex `focused`; Click when anything changed.
bool SelectionChanged(ListBox& list, const std::vector<int>& selected, int focused);
// The user scrolled a list box: its TopIndex (no event).
void ListScrolled(ListBox& list, int topIndex);

// ---- menus ----
// The user opened a menu of the menu bar or a sub-menu (of the bar or of the open pop-up menu):
// its Click fires before the items show. Refused for a menu that is hidden or disabled, or lies
// in one that is.
bool MenuOpened(Menu& m);
// The user chose an item of the menu bar: its Click. Refused like MenuOpened, and for separators
// and menus with visible items. (A pop-up menu's choice is Backend::popupMenu's result.)
bool MenuChosen(Menu& item);

// ---- keys ----
// A key went down (up) with the focus on `target` (a control, or the form when no control has the
// focus); `keyCode` is a virtual-key code (vbKeyA, vbKeyF1, ...), `shift` the state of Shift, Ctrl
// and Alt (vbShiftMask, vbCtrlMask, vbAltMask). With the form's KeyPreview the form's KeyDown
// (KeyUp) fires first; a key code it sets to 0 does not reach the control. Returns the key code
// after the handlers (0: cancelled, or the input was refused).
int KeyDown(Object& target, int keyCode, int shift);
int KeyUp(Object& target, int keyCode, int shift);

// ---- typing ----
// A character typed with the focus on `target` (a control, or the form when no control has the
// focus): KeyPress, whose handler may change the character or drop it (0); with the form's
// KeyPreview the form's KeyPress fires first and what it leaves reaches the control.
// Returns the character to insert, 0 when it was dropped (or the input was refused).
int KeyPress(Object& target, int keyAscii);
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

// ---- web views ----
// A page in the view asks to open an address (a link, a script, a form): true lets the view load
// it (a web page; WebLoaded then reports it and it joins the history). False vetoes it: an
// existing local file is then opened by the runtime (Backend::webLoad follows), anything else is
// refused (the view's NavigationRefused fires).
bool WebNavigating(WebBrowser& view, std::string_view url);
// The view finished loading a page (also one that failed to load); `url` is the address it shows.
// Busy ends, DocumentComplete fires.
void WebLoaded(WebBrowser& view, std::string_view url);

// ---- the notification area ----
enum class TrayButton { LeftDown, LeftUp, RightDown, RightUp };
// The mouse on a tray icon shown: the owner form's MouseMove with the notification message as X
// (platform/ui/tray.h); the second left press within the double-click time is the double click.
bool TrayMouse(TrayIcon& icon, TrayButton button);

// ---- files dragged from other programs ----
// A drag moves over `target` (a form or windowed control; the runtime finds the windowless control
// under the point) at (x, y): the effect the object under the point accepts (its OLEDragOver may
// refuse): vbDropEffectCopy for a file list on an object with OLEDropMode vbOLEDropManual, else
// vbDropEffectNone.
int DragOver(Object& target, DataObject& data, double x, double y, int state = vbOver);
// The files are dropped at (x, y): OLEDragDrop of the object under the point. False when it takes
// no drop (OLEDropMode none, no file list, or it takes no input now).
bool DragDrop(Object& target, DataObject& data, double x, double y);

// ---- the session ----
// The desktop session ends (SIGTERM or SIGHUP through the session-end pipe, or the display
// connection lost): QueryUnload of every loaded form with vbAppWindows; when none cancels, Unload
// of each and the end of the program (RunProgram returns 0). True when the program ends; false
// when a form cancelled (the program goes on).
bool SessionEnd();
// The desktop's session manager asks whether the session may end (a logout it lets programs
// cancel): QueryUnload of every loaded form with vbAppWindows while SessionEndCancellable() is
// true. True when none cancelled; nothing is unloaded yet (SessionEnd follows when the session
// does end, and asks no more).
bool QuerySessionEnd();
// True while QueryUnload runs for an end of the session that a form may cancel (QuerySessionEnd);
// false for one that ends anyway (a signal, the display lost).
bool SessionEndCancellable();
// The session manager called the end of the session off (another program cancelled it): the
// agreement QuerySessionEnd gave no longer holds, and a later end asks the forms again.
void SessionEndCalledOff();

}  // namespace ui::input
