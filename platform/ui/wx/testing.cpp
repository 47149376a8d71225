/*
 * Runs the wx backend for GUI tests and drives it like a user. Session installs the backend under
 * a display lock with a fresh Runtime, and starts a watchdog timer that ends every dialog, modal
 * form and menu when a test waits too long. The input helpers send mouse and key input through
 * wxUIActionSimulator, then handle events until the InputCounter filter has seen the matching
 * event or a timeout ends. Key input first brings the front window forward and gives the keyboard
 * to it. The other functions read the native state back (boxes, text, items, pointers, message
 * boxes) and save or measure PNG screenshots; all but the PNG readers use the installed backend.
 */
#include "platform/ui/wx/testing.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textentry.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <unordered_set>

#include "platform/ui/runtime.h"
#include "platform/ui/wx/app.h"
#include "platform/ui/wx/display_lock.h"
#include "platform/ui/wx/gtk_glue.h"
#include "platform/ui/wx/paint.h"
#include "platform/ui/wx/peers/menus.h"
#include "platform/ui/wx/peers/peer.h"
#include "platform/ui/wx/program.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wx_backend.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx::testing {

namespace {


// Counts the input events the toolkit dispatches, so that a simulated action can wait until the X
// server's events for it have arrived (however slow the machine), instead of a fixed time.
class InputCounter : public wxEventFilter {
public:
    // The filter is added when built and removed when destroyed; through Counter it is built on
    // the first input helper call and stays until the program ends.
    InputCounter() { wxEvtHandler::AddFilter(this); }
    ~InputCounter() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& e) override {
        wxEventType t = e.GetEventType();
        // The second press of a double click arrives as a double-click event instead of a press,
        // so it counts as a press too.
        if (t == wxEVT_LEFT_DOWN || t == wxEVT_RIGHT_DOWN || t == wxEVT_LEFT_DCLICK) ++downs;
        else if (t == wxEVT_LEFT_UP || t == wxEVT_RIGHT_UP) ++ups;
        else if (t == wxEVT_MOTION) ++moves;
        else if (t == wxEVT_CHAR_HOOK) ++keys;   // every key press starts with it
        // Every event goes on as usual; the filter only counts.
        return Event_Skip;
    }
    // The counts only grow: callers take one before acting and wait for it to change.
    long downs = 0, ups = 0, moves = 0, keys = 0;
};

InputCounter& Counter() {
    static InputCounter counter;
    return counter;
}

// Handles events until `seen()` (the action's own event came through) or the time is up, then a
// little longer for what the action set off (text events the toolkit queues, repaints).
void Settle(const std::function<bool()>& seen, int timeoutMilliseconds) {
    // Events are handled in 2 ms slices until seen() or the timeout, then 20 ms more in any case.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    while (!seen() && std::chrono::steady_clock::now() < until) ProcessEventsFor(2);
    ProcessEventsFor(20);
}

WxBackend& Backend() { return *TheBackend(); }

// Keys go to the window in front, as a user sees it: the newest modal dialog, else the window that
// has the focus. Without a window manager nobody else gives it the keyboard.
void FocusFrontWindow() {
    wxTopLevelWindow* target = nullptr;
    // A shown modal dialog is the target; with several, the last one in the toolkit's list wins.
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsShown() && d->IsModal()) target = d;
    // While a service has a dialog open, the native chooser is presented and polled for up to 5 s;
    // the control focus below is then skipped.
    if (!target && Runtime::s().inService > 0) {
        // A native chooser of the toolkit's own is in front.
        void* native = FrontModalWindow();
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (native && !WindowIsActive(native) && std::chrono::steady_clock::now() < until) {
            PresentWindow(native);
            ProcessEventsFor(50);
        }
        return;
    }
    Form* active = ui::ActiveForm();
    // Failing a dialog: the active form's window, then the top-level window of whatever has the
    // focus.
    if (!target && active) target = dynamic_cast<wxTopLevelWindow*>(Backend().windowOf(*active));
    if (!target)
        if (wxWindow* f = wxWindow::FindFocus()) target = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(f));
    if (!target) return;
    // A window the X server has not mapped yet cannot take the keyboard: ask again until it has.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // After 5 s without the window becoming active, the keys are sent anyway.
    while (!target->IsActive() && std::chrono::steady_clock::now() < until) {
        target->Raise();
        ProcessEventsFor(50);
    }
    // And within it the keys go to the control that has the focus in the program's view.
    if (active && Backend().windowOf(*active) == target)
        if (Control* c = active->ActiveControl())
            if (auto* p = static_cast<ControlPeer*>(PeerOf(*c)); p && p->keyWindow() && wxWindow::FindFocus() != p->keyWindow()) {
                // The focus is set through the backend so that the toolkit's focus and the form's
                // ActiveControl agree.
                Backend().setFocus(*c);
                ProcessEventsFor(20);
            }
}

}  // namespace

// A repeating timer started with stuckAfter_ milliseconds. Each time it fires it ends modal
// dialogs with Cancel, hides the modal forms, cancels a pop-up menu and native dialogs, then
// reports. Seconds are whole: 2500 ms reads "2 s".
struct Session::Watchdog : wxTimer {
    explicit Watchdog(Session& s) {
        Bind(wxEVT_TIMER, [&s](wxTimerEvent&) {
            std::string what = "the test waited " + std::to_string(s.stuckAfter_ / 1000) +
                               " s for something that never happened; open dialogs and modal forms ended";
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) d->EndModal(wxID_CANCEL);
            // The stack is copied so hiding a form cannot disturb the loop.
            for (Form* f : std::vector<Form*>(Runtime::s().modalStack)) f->Hide();
            CancelPopupMenu();
            while (void* native = FrontModalWindow()) {
                CancelDialog(native);
                // A native dialog that stays in front after being cancelled ends the loop instead
                // of repeating it forever.
                if (FrontModalWindow() == native) break;
            }
            if (s.onStuck) s.onStuck(what);
            else std::fprintf(stderr, "%s\n", what.c_str());
        });
    }
};

// argc and argv are static so they stay valid after the constructor returns.
Session::Session(int stuckAfterMilliseconds) : stuckAfter_(stuckAfterMilliseconds) {
    static int argc = 1;
    static char name[] = "ombrel-gui-test";
    static char* argv[] = {name, nullptr};
    // The file and colour choosers keep their settings in memory here, not in the user's.
    ::setenv("GSETTINGS_BACKEND", "memory", 0);
    available_ = InstallBackend(argc, argv, &why_);
    // When the backend cannot be installed, why_ holds the reason, nothing else is set up and the
    // destructor does nothing.
    if (!available_) return;
    lock_ = std::make_unique<DisplayLock>();
    Runtime::reset();
    watchdog_ = std::make_unique<Watchdog>(*this);
    watchdog_->Start(stuckAfter_);
}

Session::~Session() {
    if (!available_) return;
    // Teardown runs in reverse: the watchdog goes first so it cannot fire meanwhile, and the
    // display lock is released last.
    watchdog_.reset();
    Runtime::reset();
    ui::wx::RunEventsFor(20);   // let the windows of the destroyed forms go
    UninstallBackend();
    lock_.reset();
}

void RunEventsFor(int milliseconds) { ui::wx::RunEventsFor(milliseconds); }

bool RunEventsUntil(const std::function<bool()>& done, int timeoutMilliseconds) {
    return ui::wx::RunEventsUntil(done, timeoutMilliseconds);
}

// The timer fires only while events are handled. Its deletion is queued, not done inside its own
// handler; 0 or less waits 1 ms.
void After(int milliseconds, std::function<void()> f) {
    auto* timer = new wxTimer;
    timer->Bind(wxEVT_TIMER, [timer, f = std::move(f)](wxTimerEvent&) {
        f();
        wxTheApp->CallAfter([timer] { delete timer; });
    });
    timer->StartOnce(std::max(1, milliseconds));
}

// ready is polled every 20 ms; once it holds, the polling stops and f runs delay ms later through
// After. If ready never holds, the polling goes on.
void When(std::function<bool()> ready, std::function<void()> f, int delay) {
    auto* timer = new wxTimer;
    timer->Bind(wxEVT_TIMER, [timer, ready = std::move(ready), f = std::move(f), delay](wxTimerEvent&) {
        if (!ready()) return;
        timer->Stop();
        After(delay, f);
        wxTheApp->CallAfter([timer] { delete timer; });
    });
    timer->Start(20);
}

bool ModalDialogShown() {
    // The native file and colour choosers are no top-level windows of the toolkit's list; the
    // runtime knows when one of its services has a dialog open.
    if (Runtime::s().inService > 0) return true;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsShown() && d->IsModal()) return true;
    return false;
}

ScreenRect ScreenBox(const Object& o) {
    wxRect r;
    // A form gives its inner area, without the title bar; a windowless control its pixel rectangle
    // moved by its container's inner area on the screen; nothing found gives all zeros.
    if (o.kind() == Kind::Form) {
        if (Surface* s = Backend().surfaceOf(o)) r = s->GetScreenRect();
    } else if (IsWindowless(o.kind())) {
        Surface* s = o.container() ? Backend().surfaceOf(*o.container()) : nullptr;
        if (s) {
            r = PixelRect(o);
            r.Offset(s->GetScreenPosition());
        }
    } else if (wxWindow* w = Backend().windowOf(o)) {
        r = w->GetScreenRect();
    }
    return ScreenRect{r.x, r.y, r.width, r.height};
}

ScreenRect ListItemBox(const Control& list, int index) {
    auto* lb = dynamic_cast<wxListBox*>(Backend().windowOf(list));
    if (!lb) return {};
    // The rows the widget finds under points down its middle.
    wxSize size = lb->GetClientSize();
    int top = -1, bottom = -1;
    // Each pixel row down the middle is hit-tested: rows 20 to 37 on the item give top 20 and
    // height 18, the width being the whole inner width. An item not on view gives all zeros.
    for (int y = 0; y < size.y; ++y)
        if (lb->HitTest(wxPoint(size.x / 2, y)) == index) {
            if (top < 0) top = y;
            bottom = y;
        }
    if (top < 0) return {};
    wxPoint origin = lb->ClientToScreen(wxPoint(0, top));
    return ScreenRect{origin.x, origin.y, size.x, bottom - top + 1};
}

ScreenRect MenuBox(const Menu& m) {
    ScreenRect r;
    if (!WidgetScreenBox(NativeMenuWidget(m), &r.x, &r.y, &r.width, &r.height)) return {};
    return r;
}

void MouseMove(int x, int y) {
    InputCounter& c = Counter();
    long before = c.moves;
    wxUIActionSimulator().MouseMove(x, y);
    // Over no window of ours there is no event to wait for.
    Settle([&] { return c.moves > before; }, 60);
}

void MouseDown(int button) {
    InputCounter& c = Counter();
    long before = c.downs;
    // Button 2 is the right button, any other value the left.
    wxUIActionSimulator().MouseDown(button == 2 ? wxMOUSE_BTN_RIGHT : wxMOUSE_BTN_LEFT);
    Settle([&] { return c.downs > before; }, 2000);
}

void MouseUp(int button) {
    InputCounter& c = Counter();
    long before = c.ups;
    wxUIActionSimulator().MouseUp(button == 2 ? wxMOUSE_BTN_RIGHT : wxMOUSE_BTN_LEFT);
    Settle([&] { return c.ups > before; }, 2000);
}

void Click(int x, int y) {
    MouseMove(x, y);
    MouseDown();
    MouseUp();
}

namespace {
// Shift, Ctrl and Alt bits of shift map to the toolkit's modifiers; other bits are ignored.
int ModifiersOf(int shift) {
    return (shift & vbShiftMask ? wxMOD_SHIFT : 0) | (shift & vbCtrlMask ? wxMOD_CONTROL : 0) |
           (shift & vbAltMask ? wxMOD_ALT : 0);
}
std::vector<int> KeysHeld(int shift) {
    std::vector<int> keys;
    if (shift & vbShiftMask) keys.push_back(WXK_SHIFT);
    if (shift & vbCtrlMask) keys.push_back(WXK_CONTROL);
    if (shift & vbAltMask) keys.push_back(WXK_ALT);
    return keys;
}
}  // namespace

void ClickWith(int x, int y, int shift, int button) {
    wxUIActionSimulator sim;
    const std::vector<int> held = KeysHeld(shift);
    MouseMove(x, y);
    // The held keys go down after the move and before the press, and come up in reverse order
    // after the release; each side gets 20 ms so the toolkit sees the modifiers around the click.
    for (int key : held) sim.KeyDown(key);
    ProcessEventsFor(20);
    MouseDown(button);
    MouseUp(button);
    for (auto it = held.rbegin(); it != held.rend(); ++it) sim.KeyUp(*it);
    ProcessEventsFor(20);
}

void ClickMenu(const Menu& m) {
    ScreenRect r = MenuBox(m);
    wxUIActionSimulator sim;
    // The pointer goes to the menu item's centre, with fixed waits rather than the counter.
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    // A sub-menu opens when the pointer has rested on its item a moment.
    ProcessEventsFor(400);
    sim.MouseDown();
    ProcessEventsFor(50);
    sim.MouseUp();
    ProcessEventsFor(50);
}

void Drag(int x1, int y1, int x2, int y2) {
    MouseMove(x1, y1);
    MouseDown();
    const int steps = 6;
    // Six steps with whole-number division: from (0,0) to (100,0) the pointer visits x 16, 33, 50,
    // 66, 83 and 100, so the last step lands on the target.
    for (int i = 1; i <= steps; ++i) MouseMove(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
    MouseUp();
}

void TypeText(std::string_view ascii) {
    InputCounter& c = Counter();
    wxUIActionSimulator sim;
    for (char ch : ascii) {
        // The window in front is sought again before every character, since one may open a dialog
        // or move the focus.
        FocusFrontWindow();
        long before = c.keys;
        sim.Text(std::string(1, ch).c_str());
        Settle([&] { return c.keys > before; }, 2000);
    }
}

void PressKey(Key k) {
    // Any other key is sent as Space.
    int code = k == Key::Enter ? WXK_RETURN : k == Key::Escape ? WXK_ESCAPE : k == Key::Tab ? WXK_TAB
               : k == Key::Backspace ? WXK_BACK : WXK_SPACE;
    InputCounter& c = Counter();
    FocusFrontWindow();
    long before = c.keys;
    wxUIActionSimulator().Char(code);
    Settle([&] { return c.keys > before; }, 2000);
}

void PressKeyCode(int keyCode, int shift) {
    int code = keyCode;
    // F keys keep their offset: vbKeyF5 becomes WXK_F1 + 4.
    if (keyCode >= vbKeyF1 && keyCode <= vbKeyF12) code = WXK_F1 + (keyCode - vbKeyF1);
    else if (keyCode == vbKeyLeft) code = WXK_LEFT;
    else if (keyCode == vbKeyUp) code = WXK_UP;
    else if (keyCode == vbKeyRight) code = WXK_RIGHT;
    else if (keyCode == vbKeyDown) code = WXK_DOWN;
    else if (keyCode == vbKeyHome) code = WXK_HOME;
    else if (keyCode == vbKeyEnd) code = WXK_END;
    else if (keyCode == vbKeyPageUp) code = WXK_PAGEUP;
    else if (keyCode == vbKeyPageDown) code = WXK_PAGEDOWN;
    else if (keyCode >= 'A' && keyCode <= 'Z') code = keyCode - 'A' + 'a';   // the key, not a typed capital
    InputCounter& c = Counter();
    FocusFrontWindow();
    long before = c.keys;
    wxUIActionSimulator().Char(code, ModifiersOf(shift));
    Settle([&] { return c.keys > before; }, 2000);
}

void RequestClose(const Form& f) {
    // Close sends a close event, which the form may refuse, rather than destroying the window.
    if (wxWindow* w = Backend().windowOf(f)) w->Close();
    ProcessEventsFor(20);
}

bool CommitText(std::string_view text) {
    FocusFrontWindow();
    auto* entry = dynamic_cast<wxTextEntry*>(wxWindow::FindFocus());
    if (!entry) return false;
    // The text goes in at the focused entry's cursor without key events; false when the focus is
    // on no text entry.
    entry->WriteText(Wx(text));
    ProcessEventsFor(20);
    return true;
}

std::string NativeText(const Control& c) {
    wxWindow* w = Backend().windowOf(c);
    if (!w) return {};
    // A text entry's value is tried first, a combo box's next; any other window gives its label.
    if (auto* t = dynamic_cast<wxTextEntry*>(w)) return Utf8(t->GetValue());
    if (auto* t = dynamic_cast<wxTextCtrl*>(w)) return Utf8(t->GetValue());
    if (auto* cb = dynamic_cast<wxComboBox*>(w)) return Utf8(cb->GetValue());
    return Utf8(w->GetLabel());
}

ScreenRect NativeBox(const Object& o) {
    wxRect r;
    if (o.kind() == Kind::Form) {
        // A form gives its inner size at 0,0; another window its rectangle within its parent.
        if (Surface* s = Backend().surfaceOf(o)) r = wxRect(s->GetClientSize());
    } else if (wxWindow* w = Backend().windowOf(o)) {
        r = w->GetRect();
    }
    return ScreenRect{r.x, r.y, r.width, r.height};
}

ScreenRect NativeMinimum(const Control& c) {
    ScreenRect r;
    // Only width and height are filled; x and y stay 0.
    if (wxWindow* w = Backend().windowOf(c)) MinimumSize(w->GetHandle(), &r.width, &r.height);
    return r;
}

bool NativeShown(const Object& o) {
    wxWindow* w = Backend().windowOf(o);
    return w && w->IsShown();
}

int NativePointer(const Object& container) {
    wxWindow* s = Backend().surfaceOf(container);
    if (!s) return -1;
    const wxCursor shown = s->GetCursor();
    // -1 means no surface or a cursor that matches none of the listed pointers; no cursor set
    // reads as vbDefault.
    if (!shown.IsOk()) return vbDefault;
#ifdef __WXGTK__
    // On GTK the shown cursor's kind is compared with each listed pointer's in turn and the first
    // match is returned; elsewhere a set cursor always gives -1.
    const int kind = CursorKind(shown.GetCursor());
    for (int p : {vbArrow, vbCrosshair, vbIbeam, vbSizeAll, vbSizeNESW, vbSizeNS, vbSizeNWSE, vbSizeWE, vbHourglass,
                  vbNoDrop, vbHand}) {
        const wxCursor c = CursorOf(p);
        if (c.IsOk() && CursorKind(c.GetCursor()) == kind) return p;
    }
#endif
    return -1;
}

bool NativeEnabled(const Object& o) {
    wxWindow* w = Backend().windowOf(o);
    return w && w->IsEnabled();
}

std::string WindowTitle(const Form& f) {
    auto* w = dynamic_cast<wxTopLevelWindow*>(Backend().windowOf(f));
    return w ? Utf8(w->GetTitle()) : std::string();
}

bool NativeMenuBarShown(const Form& f) {
    auto* w = dynamic_cast<wxFrame*>(Backend().windowOf(f));
    // A menu bar with no menus counts as not shown.
    return w && w->GetMenuBar() && w->GetMenuBar()->GetMenuCount() > 0;
}

std::vector<std::string> NativeItems(const Control& list) {
    std::vector<std::string> items;
    // Any item container gives its items; NativeSelection below reads list boxes only.
    if (auto* lb = dynamic_cast<wxItemContainer*>(Backend().windowOf(list)))
        for (unsigned i = 0; i < lb->GetCount(); ++i) items.push_back(Utf8(lb->GetString(i)));
    return items;
}

std::vector<int> NativeSelection(const Control& list) {
    std::vector<int> selected;
    if (auto* lb = dynamic_cast<wxListBox*>(Backend().windowOf(list))) {
        wxArrayInt now;
        lb->GetSelections(now);
        selected.assign(now.begin(), now.end());
    }
    return selected;
}

std::optional<std::string> RunPageScript(const WebBrowser& view, const std::string& script) {
    auto* web = dynamic_cast<wxWebView*>(Backend().windowOf(view));
    wxString out;
    // nullopt when the control is no web view or the script fails.
    if (!web || !web->RunScript(Wx(script), &out)) return std::nullopt;
    return Utf8(out);
}

long PaintCount(const Object& container) {
    Surface* s = Backend().surfaceOf(container);
    return s ? s->paints() : 0;
}

void RepaintNow(const Object& container) {
    if (Surface* s = Backend().surfaceOf(container)) {
        // Refresh marks the whole surface without erasing, and Update paints it before returning.
        s->Refresh(false);
        s->Update();
    }
}

std::optional<ShownBox> MessageBoxShown() {
    for (wxWindow* w : wxTopLevelWindows) {
        auto* dlg = dynamic_cast<wxDialog*>(w);
        // Only a shown dialog named "MsgBox" is read, the first one found; its prompt is the
        // static text named "prompt".
        if (!dlg || !dlg->IsShown() || dlg->GetName() != "MsgBox") continue;
        ShownBox box;
        box.title = Utf8(dlg->GetTitle());
        std::vector<wxButton*> buttons;
        for (wxWindow* child : dlg->GetChildren()) {
            if (auto* b = dynamic_cast<wxButton*>(child)) buttons.push_back(b);
            if (auto* t = dynamic_cast<wxStaticText*>(child); t && t->GetName() == "prompt")
                box.prompt = Utf8(t->GetLabelText());
        }
        // Buttons are sorted left to right by position, so the labels come in screen order;
        // focused stays empty when no button has the focus.
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->GetPosition().x < b->GetPosition().x; });
        for (wxButton* b : buttons) {
            box.buttons.push_back(Utf8(b->GetLabel()));
            if (wxWindow::FindFocus() == b) box.focused = box.buttons.back();
        }
        return box;
    }
    return std::nullopt;
}

bool SaveScreenshot(const Form& f, const std::string& pngPath, std::string* whyNot) {
    wxWindow* w = Backend().windowOf(f);
    if (!w || !w->IsShown()) {
        if (whyNot) *whyNot = "the form has no window on the screen";
        return false;
    }
    // The window is painted and the display synced before the grab. The screen rectangle is
    // grabbed, so whatever lies over the window is in the picture too.
    w->Update();
    ProcessEventsFor(30);
    SyncDisplay();
    wxRect r = w->GetScreenRect();
    return SaveScreenRect(ScreenRect{r.x, r.y, r.width, r.height}, pngPath, whyNot);
}

std::optional<ImageSummary> SummarisePng(const std::string& pngPath) {
    // The PNG handler is added on first use if missing.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage img;
    if (!img.LoadFile(Wx(pngPath), wxBITMAP_TYPE_PNG) || !img.IsOk()) return std::nullopt;
    ImageSummary s{img.GetWidth(), img.GetHeight(), 0};
    std::unordered_set<unsigned> seen;
    const unsigned char* d = img.GetData();
    for (long i = 0, n = long(img.GetWidth()) * img.GetHeight(); i < n; ++i, d += 3)
        seen.insert(unsigned(d[0]) << 16 | unsigned(d[1]) << 8 | d[2]);
    s.colours = static_cast<int>(seen.size());
    return s;
}

std::optional<long> CountPngPixels(const std::string& pngPath, Color colour, int tolerance) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage img;
    if (!img.LoadFile(Wx(pngPath), wxBITMAP_TYPE_PNG) || !img.IsOk()) return std::nullopt;
    const wxColour c = ToColour(colour);
    long count = 0;
    const unsigned char* d = img.GetData();
    // Every channel must lie within tolerance: with colour (100,100,100) and tolerance 5,
    // (104,96,100) counts and (106,100,100) does not; 0 asks for an exact match.
    for (long i = 0, n = long(img.GetWidth()) * img.GetHeight(); i < n; ++i, d += 3)
        if (std::abs(d[0] - c.Red()) <= tolerance && std::abs(d[1] - c.Green()) <= tolerance &&
            std::abs(d[2] - c.Blue()) <= tolerance)
            ++count;
    return count;
}

}  // namespace ui::wx::testing
