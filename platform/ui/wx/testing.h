#pragma once
// Helpers for the GUI tests, the gallery and the benchmarks: real input through the X server
// (XTest), where objects are on the screen, screenshots, and a look at the widgets. No wxWidgets
// header here.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/web.h"
#include "platform/ui/wx/display_lock.h"
#include "platform/ui/wx/screenshot.h"

namespace ui::wx::testing {

// Installs the real windows as the runtime's backend for one test, starting the toolkit once per
// process. `available()` is false without an X server, `why()` says why (the test then skips).
// Tests on one X server take turns (DisplayLock).
// At the end, forms still loaded are destroyed without events and the previous backend returns.
class Session {
public:
    explicit Session(int stuckAfterMilliseconds = 60000);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    bool available() const { return available_; }
    const std::string& why() const { return why_; }

    // A test that waits for a dialog nobody answers would wait for ever: after the time given to
    // the constructor every modal dialog and modal form is ended and `onStuck` is told.
    std::function<void(const std::string& what)> onStuck;

private:
    bool available_ = false;
    std::string why_;
    std::unique_ptr<DisplayLock> lock_;
    int stuckAfter_;
    struct Watchdog;
    std::unique_ptr<Watchdog> watchdog_;
};

// Runs the toolkit's events (timers, painting, input) for a while, or until `done()`.
void RunEventsFor(int milliseconds);
[[nodiscard]] bool RunEventsUntil(const std::function<bool()>& done, int timeoutMilliseconds);
// Runs `f` once from the event loop after `milliseconds` (also inside modal loops and dialogs).
void After(int milliseconds, std::function<void()> f);
// Runs `f` once from the event loop as soon as `ready()` holds, then `delay` milliseconds later.
void When(std::function<bool()> ready, std::function<void()> f, int delay = 0);
// A modal dialog (message box, file or colour chooser) is open or opening.
bool ModalDialogShown();

// ---- where things are ----
// The object's box on the screen in pixels: a form's client area, a control's box (windowless
// ones included).
ScreenRect ScreenBox(const Object& o);

// An item of a list box as its widget shows it now; an empty box when it is scrolled out of view.
ScreenRect ListItemBox(const Control& list, int index);
// A menu's title on the menu bar, or an item of an open menu (of the bar or a pop-up menu); an
// empty box when it is not shown.
ScreenRect MenuBox(const Menu& m);

// ---- the notification area ----
// A notification area (a system tray manager such as trayer) runs on the screen.
bool TrayManagerRunning();
// Where the desktop shows this program's tray icon (its embedded window); an empty box when it is
// not shown in a notification area.
ScreenRect TrayIconBox();

// ---- files dragged from another program (XDND, as a file manager drags them) ----
struct [[nodiscard]] DragResult {
    bool accepted = false;   // the window under the point accepted the drag
    bool dropped = false;    // it took the drop and said it succeeded
    std::string why;         // what went wrong in the drag itself
};
// Drags from a source window of the test's own to the point on the screen and drops there: the
// files (native paths) as a list of file addresses (text/uri-list), or, with no files, a piece of
// plain text. The program's events run meanwhile. A drag that is not accepted is left without a
// drop.
DragResult DragFilesTo(int x, int y, const std::vector<std::string>& nativePaths);

// ---- real input (through the X server, as a user's) ----
void MouseMove(int x, int y);
void MouseDown(int button = 1);
void MouseUp(int button = 1);
void Click(int x, int y);
// Clicks a menu's title on the bar or an item of an open menu where it shows (the menus take the
// pointer themselves: no event of the program's windows tells when the click has arrived).
void ClickMenu(const Menu& m);
// A click with Shift, Ctrl or Alt held (vbShiftMask, vbCtrlMask, vbAltMask), or with the right
// button (2).
void ClickWith(int x, int y, int shift, int button = 1);
// Presses at one point, moves in steps to another and releases there.
void Drag(int x1, int y1, int x2, int y2);
// Types letters, digits and simple punctuation as key presses.
void TypeText(std::string_view ascii);
enum class Key { Enter, Escape, Tab, Backspace, Space };
void PressKey(Key k);
// A key by its virtual-key code (letters, digits, vbKeyF1..vbKeyF12, the arrows, Home, End, Page
// Up and Page Down) with Shift, Ctrl
// and Alt held as `shift` says.
void PressKeyCode(int keyCode, int shift = 0);
// Asks a form's window to close, as the close box does.
void RequestClose(const Form& f);
// Inserts text into the focused text box the way an input method commits it: no key presses.
[[nodiscard]] bool CommitText(std::string_view text);

// ---- what the widgets show ----
// The text a windowed control shows (a text box's text, a button's caption, the chosen item of a
// combo box); empty for others.
std::string NativeText(const Control& c);
// The pixel box of an object's native window in its parent (forms: the client area size at 0, 0).
ScreenRect NativeBox(const Object& o);
// The smallest box the toolkit itself would give the control's widget.
ScreenRect NativeMinimum(const Control& c);
bool NativeShown(const Object& o);
// The pointer (vbArrow, vbHand, ...) the container's native surface shows now; vbDefault when it
// shows its own, -1 for one of no known kind.
int NativePointer(const Object& container);
bool NativeEnabled(const Object& o);
// The title of a form's window.
std::string WindowTitle(const Form& f);
// The window has a menu bar.
bool NativeMenuBarShown(const Form& f);
// The items of a list or combo box's widget, and those a list box shows selected.
std::vector<std::string> NativeItems(const Control& list);
std::vector<int> NativeSelection(const Control& list);
// Runs a script in the page a web view shows and returns its result as text; nullopt when it
// failed.
[[nodiscard]] std::optional<std::string> RunPageScript(const WebBrowser& view, const std::string& script);
// Paint events a container's surface has handled.
long PaintCount(const Object& container);
// Paints a container's surface completely at once.
void RepaintNow(const Object& container);

// ---- message boxes on the screen ----
struct ShownBox {
    std::string title, prompt;
    std::vector<std::string> buttons;   // left to right
    std::string focused;                // the button with the keyboard focus
};
std::optional<ShownBox> MessageBoxShown();

// ---- screenshots ----
// Draws what is pending, then saves the form's window as the X server shows it.
[[nodiscard]] bool SaveScreenshot(const Form& f, const std::string& pngPath, std::string* whyNot = nullptr);
struct ImageSummary {
    int width = 0, height = 0;
    int colours = 0;   // distinct colours
};
std::optional<ImageSummary> SummarisePng(const std::string& pngPath);
// The pixels of a PNG file that show this colour, each of red, green and blue within `tolerance`
// of it (0: exactly); nullopt when the file cannot be read.
std::optional<long> CountPngPixels(const std::string& pngPath, Color colour, int tolerance = 0);

}  // namespace ui::wx::testing
