#pragma once
// What the backend needs of GTK beyond wxWidgets: the X11 backend of GDK and a compact style.
// Everything here does nothing on other toolkits.
#include <string>

namespace ui::wx {

// Makes GDK use X11 even in a Wayland session: other programs' windows can be found and activated
// only there. Must run before GTK initialises; children started afterwards inherit it.
void ForceX11Backend();
// Opens the toolkit's default display, trying again after a pause when a busy X server refuses the
// connection (its queue of waiting connections is full); false when every attempt failed.
[[nodiscard]] bool OpenDefaultDisplay(int attempts, int pauseMs);

// Loads the compact style: lets every control take exactly the size its form gives it, below the
// theme's minimum (tightly packed rows of text boxes and buttons would overlap otherwise). Needs
// GTK initialised. Returns false with the reason when GTK refused it.
[[nodiscard]] bool LoadCompactStyle(std::string* whyNot = nullptr);

// The classic behaviour of text boxes and scroll bars where GTK's differs: a text box keeps its
// caret when it gets the focus instead of selecting its whole text (a program selects on GotFocus
// itself), a click in a scroll bar's trough moves it by a page instead of to the pointer, and
// nothing is animated (a scroll bar moves at once).
void UseClassicBehaviour();


// The style sheet LoadCompactStyle loads (shown for tests and for diagnosis).
const char* CompactStyleSheet();

// The calls below take native handles (wxWindow::GetHandle()) and do nothing without GTK.
// Keeps a window in front of its owner window (transient-for); nullptr: no owner.
void SetTransientFor(void* window, void* owner);
// Creates the window's X window without showing it, so that a loaded but hidden form exists with
// its caption as title for other programs that look for it by title.
void RealizeWindow(void* window);
// The character a password entry shows for every character.
void SetInvisibleChar(void* entry, unsigned codePoint);
// A list (a tree view, or the scrolled window holding one) whose rows are as tall as their text:
// no padding above and below the text in its cells and no space between the rows, so that a list
// of the classic size shows as many lines as the classic list does.
void CompactListRows(void* list);
// The kind of a native cursor (GdkCursorType), for comparing two cursors; -1 without GTK.
int CursorKind(void* cursor);
// The smallest size the toolkit would give a widget by itself (0 x 0 without GTK).
void MinimumSize(void* widget, int* width, int* height);
// For the GUI tests, where no window manager gives the keyboard to a new window: the newest
// visible modal window of GTK (native file and colour choosers included; nullptr: none), whether
// a window has the keyboard, bringing it to the front with the keyboard, and cancelling a dialog.
void* FrontModalWindow();
bool WindowIsActive(void* window);
void PresentWindow(void* window);
void CancelDialog(void* window);

// Window decorations and what the window manager lets the user do with a window: a title bar,
// moving, sizing, minimising, maximising and closing it.
void SetDecorated(void* window, bool decorated);
void SetWindowFunctions(void* window, bool move, bool resize, bool minimize, bool maximize, bool close);
// Places a window above or below the other windows without activating it.
void RaiseWindow(void* window);
void LowerWindow(void* window);

// Menus. A menu bar's item without a menu of its own is a command: `onChoose(data)` runs when
// the user clicks it or chooses it with the keys (the bar closes first). SetSubmenu(item, nullptr)
// detaches an item's menu, SetSubmenu(item, menu) puts it back.
void SetSubmenu(void* menuItem, void* menu);
void MakeMenuBarCommand(void* menuItem, void (*onChoose)(void* data), void* data);
// Shows a menu item's text in bold (the default item of a pop-up menu).
void SetBoldLabel(void* menuItem);
// Makes a picture (a GdkPixbuf) the whole face of a plain menu item instead of its text: the row
// is as tall as the picture. (An image item of GTK would make its row as tall as the picture is
// wide.) False when it could not be done; the item then keeps its text.
[[nodiscard]] bool SetMenuItemFace(void* menuItem, void* pixbuf);
// Closes an open pop-up menu.
void PopDownMenu(void* menu);
// Moves an open pop-up menu left by its width (`fraction` 1) or half its width (0.5): the point
// it was opened at becomes its top right or top centre.
void ShiftPopupMenu(void* menu, double fraction);
// Where a widget is on the screen; false when it is not shown.
bool WidgetScreenBox(void* widget, int* x, int* y, int* width, int* height);

// Sends what the toolkit has drawn to the X server and waits until it has handled it.
void SyncDisplay();

}  // namespace ui::wx
