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
bool RunEventsUntil(const std::function<bool()>& done, int timeoutMilliseconds);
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

// ---- real input (through the X server, as a user's) ----
void MouseMove(int x, int y);
void MouseDown(int button = 1);
void MouseUp(int button = 1);
void Click(int x, int y);
// Presses at one point, moves in steps to another and releases there.
void Drag(int x1, int y1, int x2, int y2);
// Types letters, digits and simple punctuation as key presses.
void TypeText(std::string_view ascii);
enum class Key { Enter, Escape, Tab, Backspace, Space };
void PressKey(Key k);
// Asks a form's window to close, as the close box does.
void RequestClose(const Form& f);
// Inserts text into the focused text box the way an input method commits it: no key presses.
bool CommitText(std::string_view text);

// ---- what the widgets show ----
// The text a windowed control shows (a text box's text, a button's caption, the chosen item of a
// combo box); empty for others.
std::string NativeText(const Control& c);
// The pixel box of an object's native window in its parent (forms: the client area size at 0, 0).
ScreenRect NativeBox(const Object& o);
// The smallest box the toolkit itself would give the control's widget.
ScreenRect NativeMinimum(const Control& c);
bool NativeShown(const Object& o);
bool NativeEnabled(const Object& o);
// The title of a form's window.
std::string WindowTitle(const Form& f);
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
bool SaveScreenshot(const Form& f, const std::string& pngPath, std::string* whyNot = nullptr);
struct ImageSummary {
    int width = 0, height = 0;
    int colours = 0;   // distinct colours
};
std::optional<ImageSummary> SummarisePng(const std::string& pngPath);

}  // namespace ui::wx::testing
