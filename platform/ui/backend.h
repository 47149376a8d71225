#pragma once
// Rules every backend keeps besides the calls described below:
//   - destroyControl of a Timer must also stop it; destroyControl may be called from the
//     control's destructor, when only the Object/Control part is still valid (use kind(), peer()).
//   - Enter/Esc: call input::DefaultKey / input::CancelKey first; only when they return false does
//     the key go to the focused control (input::KeyPress).
//   - PictureBox children lie inside its 2-pixel border (see Geometry below).
//
// What a backend implements so that the forms of the runtime appear somewhere: the headless
// backend of the tests (platform/ui/headless.h) and the real windows (platform/ui/wx).
//
// The model (ui::Form and the controls) holds every property; the backend keeps a native peer per
// form and per windowed control and mirrors the model. The runtime calls:
//   createForm / createControl    when a form loads (form first, then its controls, containers
//                                 before their content, in creation order) and when a control is
//                                 added to a loaded form; read every property from the object
//   changed(object, Prop)         after each property change of a created object
//   showForm / hideForm           a form becomes visible / hidden
//   destroyControl / destroyForm  at unload (controls first) or when a control object dies
// User input goes back through the functions of platform/ui/input.h (ui::input::Click,
// MouseDown, ...), never by calling handlers directly: the runtime keeps the event order, modal
// blocking, capture and focus bookkeeping in one place for every backend.
//
// Windowless controls (Label and Shape, the only two kinds; lines and pictures are drawn into a
// picture box's image instead, see below) have no peer: the backend paints them
// on their container's surface, in the order of container.children() (later ones on top), below
// the windowed children, and repaints the container when changed() reports one of them. Hit
// testing of windowless controls is the runtime's (pass the container to input::MouseDown...).
//
// Picture boxes: the runtime composes the image (PictureBox::image(), one pixel per 15 twips of
// the inner area); the backend shows it and repaints on changed(pic, Prop::Image).
//
// Menus (Kind::Menu) come through createControl/destroyControl like controls: the menus that lie
// in a form make its menu bar, a menu's items are the Menu children of it (container()), in the
// order of children() (a control array element loaded later may stand between others; see
// Menu::copyFrom). Hidden menus and items are left out of what the user sees; an item with
// visible items of its own is a sub-menu; caption "-" is a separator; "&" marks the access key.
// changed(): Caption, Enabled, Visible, Checked; ZOrder when an item moved. The user's actions
// go through input::MenuOpened (a menu of the bar or a sub-menu opens: call it before showing its
// items) and input::MenuChosen. The menu bar counts in frameInsets (Form::hasMenuBar()).
// Pop-up menus: popupMenu below.
//
// Forms: Form::hasTitleBar() (no caption and no control box: none), Moveable (Prop::Style: the
// user cannot move the window), ZOrder (Prop::ZOrder with Form::lastZOrder(): raise or lower the
// window without activating it).
//
// Lists: a ListBox with MultiSelect (Prop::Style) shows the Selected items and the ListIndex as
// the focus (Prop::ListIndex tells both changed); the user's selection goes through
// input::SelectionChanged, scrolling through input::ListScrolled; Prop::TopIndex scrolls.
// A FileListBox is a list box whose items the runtime fills.
//
// Keys: on a native key press, Enter and Esc go to input::DefaultKey / input::CancelKey first;
// when they take it, nothing else happens for that key. Otherwise input::KeyDown(target, code,
// shift) with the key's virtual-key code (vbKeyA, vbKeyReturn, ...; letters and digits as their
// upper-case ASCII codes) for the focused control (or the form when none has the focus), then,
// for a key that types a character, input::KeyPress (which may change or drop it); on the
// release input::KeyUp.
//
// Web views (Kind::WebBrowser): the backend shows what webLoad hands it, reports every navigation
// a page starts through input::WebNavigating (and follows its answer), and the end of each load
// through input::WebLoaded. History, back, forward and reload are the runtime's: it calls webLoad
// for them. A view created after WebBrowser::Navigate shows page() when it is Busy().
//
// Session end: run() installs ui::InstallSessionEndSignals() (platform/ui/sessionend.h) and,
// while any of its loops runs, calls input::SessionEnd() when ui::SessionEndSignalFd() becomes
// readable (after ui::TakeSessionEndSignal()); losing the display connection does the same. When
// input::SessionEnd returns true the program is over: leave every loop.
//
// Geometry: twips; pixels = twips / 15. Control rectangles are relative to the container's inner
// area: a form's client area; a Frame's whole box (its caption and border are drawn inside it);
// a PictureBox's box inside its border (2 pixels on each side when BorderStyle is 1).
// Object::offsetInForm gives the inner top left of any object relative to its form's client area.
// Colours may be system colours: use ui::ResolveColor.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/msgbox.h"
#include "platform/ui/image.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "platform/ui/types.h"
#include "platform/ui/web.h"

namespace ui {

class Object;
class Form;
class Control;
class Timer;
class TrayIcon;

// Screen metrics in pixels.
struct ScreenInfo {
    int width = 1024, height = 768;
    int workLeft = 0, workTop = 0, workWidth = 1024, workHeight = 728;
};

// Text extent in twips.
struct TextExtent {
    double width = 0, height = 0;
};

// The client-area inset of a form's outer box (title bar, borders), in twips.
struct FrameInsets {
    double left = 0, top = 0, right = 0, bottom = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    // ---- native peers ----
    virtual void createForm(Form& f) = 0;
    virtual void destroyForm(Form& f) = 0;      // may come while runModal(f) is still on the stack
                                                // (endModal(f) was called first)
    virtual void createControl(Control& c) = 0; // every kind, windowless ones and timers included
                                                // (a backend may keep no peer for them)
    virtual void destroyControl(Control& c) = 0;   // a Timer: stop it as well. May come from the
                                                   // control's destructor: use kind() and peer()
    virtual void changed(Object& o, Prop p) = 0;

    // ---- forms ----
    // Makes the window visible (activating it when `activate`); the runtime fires the events.
    virtual void showForm(Form& f, bool activate) = 0;
    virtual void hideForm(Form& f) = 0;
    // Brings a shown form to the front and gives it the keyboard.
    virtual void activateForm(Form& f) = 0;
    // Runs a nested event loop until endModal(f) is called. The runtime has disabled input to
    // the other forms (input::CanInput); a real backend also disables their windows natively.
    // Timers of every form keep running.
    virtual void runModal(Form& f) = 0;
    virtual void endModal(Form& f) = 0;
    // The inset of the client area for the form's border style and caption.
    virtual FrameInsets frameInsets(const Form& f) = 0;

    // ---- focus and mouse ----
    // Gives the native focus to a windowed control (the runtime already fired the events; report
    // the resulting native focus event through input::GotFocus, which then does nothing).
    virtual void setFocus(Control& c) = 0;
    // Captures the pointer on a form or windowed control (nullptr: releases it).
    virtual void setCapture(Object* target) = 0;

    // ---- event loop ----
    // Handles events until quit(); returns at once when quit() was already called.
    virtual void run() = 0;
    virtual void quit() = 0;
    // Handles the pending events and returns.
    virtual void doEvents() = 0;
    // Runs `call` from the event loop once the code running now has returned (the runtime wraps
    // program code in it already).
    virtual void callAfter(std::function<void()> call) = 0;

    // ---- timers ----
    // The timer's state changed (Enabled, Interval, its form loaded or unloaded, or the timer
    // destroyed): (re)start it with t.Interval() when t.running(), otherwise stop it. When it
    // elapses, call input::TimerElapsed(t). A restart counts the interval from now.
    virtual void timerChanged(Timer& t) = 0;

    // ---- services ----
    // A message box owned by `owner` (the active form; nullptr: none), modal for the program.
    virtual core::MsgBoxResult messageBox(const core::MessageBoxRequest& request, Form* owner) = 0;
    // The open-file dialog; initialFolder in the request and the result are NATIVE paths here
    // (the runtime converts from and to Windows form).
    [[nodiscard]] virtual std::optional<std::string> openFileDialog(const OpenFileRequest& request) = 0;
    // The folder-browse dialog; the result is a NATIVE path.
    [[nodiscard]] virtual std::optional<std::string> folderDialog(const FolderRequest& request) = 0;
    [[nodiscard]] virtual std::optional<Color> colorDialog(const ColorRequest& request) = 0;
    virtual ScreenInfo screen() = 0;
    // Size of a text in a font (one line per CR LF or LF), in twips.
    virtual TextExtent measureText(const ui::Font& font, std::string_view text) = 0;
    // Renders one line of text as a coverage mask (pixels), for picture boxes.
    virtual TextMask renderText(const ui::Font& font, std::string_view text) = 0;
    // The pointer over every window (Screen.MousePointer).
    virtual void setGlobalPointer(int mousePointer) = 0;

    // ---- pop-up menus and web views ----
    // Shows request.menu's visible items as a pop-up menu owned by `owner` (at the pointer, or at
    // request.x/y in the owner's client area aligned by request.flags; request.defaultItem in
    // bold) and returns the item the user chose (nullptr: cancelled). Modal: returns when the menu
    // closes; timers keep running. While it is open, call input::MenuOpened for each sub-menu the
    // user opens; do not report the chosen item (the runtime fires its Click).
    virtual Menu* popupMenu(Form& owner, const PopupMenuRequest& request) = 0;
    // Shows a page in a web view: page.url for a web page, else page.html with page.baseUrl as the
    // base address of its links. Report the end of the load through input::WebLoaded. May come
    // from inside input::WebNavigating (defer it when the view cannot start a load there).
    virtual void webLoad(WebBrowser& view, const WebPage& page) = 0;

    // ---- the notification area, file icons, dropped files ----
    // A tray icon was added, changed its tip or was removed (icon.Shown()). Report the mouse on
    // it through input::TrayMouse (every press as a press: the runtime makes double clicks).
    virtual void trayIconChanged(TrayIcon& icon) { (void)icon; }
    // The desktop's double-click time in milliseconds.
    virtual int doubleClickTime() { return 500; }
    // The desktop's icon of a file (a native path), `size` pixels square (ui::FileIcon).
    virtual std::optional<Image> fileIcon(const std::string& nativePath, int size) {
        (void)nativePath;
        (void)size;
        return std::nullopt;
    }
    // Objects with OLEDropMode vbOLEDropManual (Prop::OLEDropMode; windowless ones on their
    // container's surface) take file lists dragged from other programs: report the drag through
    // input::DragOver and the drop through input::DragDrop on the form or windowed control under
    // the pointer (the runtime finds the windowless control); anything but a file list is refused.
};

// Installs the backend (not owned). Installing one also puts the runtime's interface services in
// place (platform/core/services.h): message boxes through Backend::messageBox, pumping events
// through DoEvents, calls after through Backend::callAfter. nullptr removes it and returns the
// services in place before. Only while no form is loaded.
void SetBackend(Backend* b);
// The backend in use; a headless one that shows nothing when none was set.
Backend& backend();

}  // namespace ui
