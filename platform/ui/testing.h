#pragma once
// The headless test driver. One Session per test:
//
//   ui::test::Session ui;                         // headless backend, virtual clock
//   ui.answer("パスワードが違います", ui::vbOK);  // a box nobody scripted fails the test
//   ui.onModal<frmVerUp>([&](frmVerUp& f) { ui.click(f.cmdEnd); });
//   frmPassword dlg(admin);
//   dlg.Show();
//   ui.type(dlg.txtPassword, "xyz");
//   ui.click(dlg.cmdOK);
//   ui.advance(60000);                           // timers fire as the clock moves
//
// Simulated input goes through ui::input (the path of the real backend). Failures (an unexpected
// message box, dialog or modal form, input to a control that cannot take it) are reported
// through `onFailure`; by default through core::ReportUnexpected, which the test main makes fail
// the test (without one it throws std::logic_error).
//
// The Session installs its backend (and with it the runtime's interface services, message boxes
// answered by its script) and, unless core's clock already is a core::FakeClock, a FakeClock of its
// own; it removes them and destroys every form still loaded (without events) when it ends.
// Calls after (core::CallAfter) run when the program handles events (DoEvents) and as the clock
// advances.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/msgbox.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"
#include "platform/ui/menu.h"
#include "platform/ui/web.h"

namespace ui::test {

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    std::function<void(const std::string&)> onFailure;

    // ---- message boxes ----
    // Queues the answer for the next box, whose prompt must contain `expected`.
    void answer(std::string_view expected, core::MsgBoxResult result);
    const std::vector<core::MessageBoxRequest>& boxes() const { return boxes_.shown(); }
    std::size_t pendingAnswers() const { return boxes_.pending(); }

    // ---- modal forms ----
    // The handler that runs a modal form of class T each time one is shown (it replaces an
    // earlier handler for T). It should close the form (a click on its OK button, Unload, Hide).
    template <class T>
    void onModal(std::function<void(T&)> handler) {
        modal_[std::type_index(typeid(T))] = [h = std::move(handler)](Form& f) { h(static_cast<T&>(f)); };
    }
    // The modal forms shown so far, by class name of the form (Form::Name()).
    const std::vector<std::string>& modalsShown() const { return modalsShown_; }

    // ---- common dialogs ----
    // Answers the next open-file dialog with a file (Windows form) or a cancel (nullopt).
    // `browsedTo`, when given, is a folder (Windows form) the simulated user browsed to: it
    // becomes the current folder while the dialog is open, as the system dialog does.
    void answerOpenFile(std::optional<std::string> path, std::optional<std::string> browsedTo = {});
    // Answers the next folder dialog with a folder (Windows form) or a cancel (nullopt).
    void answerFolder(std::optional<std::string> folder);
    // Answers the next colour dialog with a colour or a cancel.
    void answerColor(std::optional<Color> color);
    const std::vector<OpenFileRequest>& openFileRequests() const { return openFileRequests_; }
    const std::vector<ColorRequest>& colorRequests() const { return colorRequests_; }
    const std::vector<FolderRequest>& folderRequests() const { return folderRequests_; }

    // ---- pop-up menus ----
    // Answers the next pop-up menu: the simulated user opens the sub-menus on the way (their
    // Click fires) and chooses `item`; nullptr cancels the menu. A pop-up menu nobody answered,
    // or an item that cannot be chosen in it, is a failure.
    void answerPopup(Menu* item);
    struct PopupShown {
        Form* owner;
        PopupMenuRequest request;
    };
    const std::vector<PopupShown>& popups() const { return popups_; }

    // ---- program code ----
    // Runs program code (a start procedure) as the program does: an End inside it stops it there
    // and ends the program; the last form unloading inside it does not end the program yet.
    void run(const std::function<void()>& program);

    // ---- time ----
    void advance(std::int64_t ms);
    core::FakeClock& clock() { return *clock_; }

    // ---- input (failures reported when the target cannot take input) ----
    void click(Control& c);
    // A click or a double click with the left button at the middle of a windowless or windowed
    // control (labels and frames: MouseDown, MouseUp, Click; double: then DblClick, MouseUp).
    void clickAt(Object& o, double x, double y, int button = vbLeftButton, int shift = 0);
    void dblClick(Object& o);
    void dblClickAt(Object& o, double x, double y, int button = vbLeftButton, int shift = 0);
    // Mouse at a point of a form or container in its inner coordinates (twips): the deepest
    // windowed control under the point gets it (frames clip their content), then the runtime's
    // hit test of windowless controls. While the mouse is captured, moves and the release go to
    // the captured window whatever the point.
    void mouseDown(Object& o, double x, double y, int button = vbLeftButton, int shift = 0);
    void mouseMove(Object& o, double x, double y, int button = vbLeftButton, int shift = 0);
    void mouseUp(Object& o, double x, double y, int button = vbLeftButton, int shift = 0);
    // Gives the focus to a control as a click or Tab would.
    void focus(Control& c);
    // Types text into a text box: focus, then per character KeyPress and, unless dropped, the
    // insertion at the caret (replacing the selection; refused when Locked or at MaxLength) and
    // Change. "\b" deletes the selection or the character before the caret. "\r" (Enter) clicks
    // the form's Default button when it has one, without a KeyPress; otherwise it is a KeyPress
    // and, in a multi-line box, inserts CR LF. "\x1b" (Esc) likewise with the Cancel button.
    void type(TextBox& t, std::string_view text);
    // Replaces the whole text of a text box as the user would (select all, type).
    void setText(TextBox& t, std::string_view text);
    // Chooses a list item by index or by its text.
    void choose(ListControl& list, int index);
    void choose(ListControl& list, std::string_view text);
    // A click on a list box item with Shift and Ctrl as given: a list without MultiSelect chooses
    // it; a simple multi-select list selects or deselects it; an extended one selects only it,
    // with Ctrl adds or removes it, with Shift selects the range from the last click without
    // Shift (with Ctrl as well: adds that range).
    void select(ListBox& list, int index, int shift = 0);
    // The user scrolls a list box so that `top` is its first item shown.
    void scrollList(ListBox& list, int top);
    // The user chooses a menu item through the menu bar: the menus on the way open (their Click
    // fires), then the item's Click.
    void menu(Menu& item);
    // Keys on a control or on a form (its focused control, or the form itself when none has the
    // focus): KeyDown, the character the key types (KeyPress, and in a text box the edit; Delete
    // deletes), KeyUp. Enter and Esc go to the Default and Cancel buttons first, as in type().
    void pressKey(Object& target, int keyCode, int shift = 0);
    void keyDown(Object& target, int keyCode, int shift = 0);
    void keyUp(Object& target, int keyCode, int shift = 0);
    void scroll(ScrollBar& bar, int value);
    // Enter / Esc on the form: its Default / Cancel button, else a KeyPress of the focused control.
    void pressEnter(Form& f);
    void pressEsc(Form& f);
    void closeBox(Form& f);
    void activate(Form& f);
    // The user drags the window by its title bar to (left, top); false when it cannot be moved
    // (Moveable off, no title bar).
    [[nodiscard]] bool moveWindow(Form& f, double left, double top);
    // The desktop session ends (as SIGTERM does): true when the program ends.
    [[nodiscard]] bool endSession();

    // ---- web views ----
    // A link in the page shown asks for `url`: the runtime decides (a web page loads; a local file
    // opens through the runtime; anything else is refused and reported to the view).
    void followLink(WebBrowser& view, std::string url);
    // Finishes the page loads under way (DocumentComplete); advance() and DoEvents do it too.
    void completeWebLoads() { backend_.completeWebLoads(); }
    const std::vector<HeadlessBackend::WebLoad>& webLoads() const { return backend_.webLoads(); }

    // The shown forms from the front to the back.
    const std::vector<Form*>& stacking() const { return backend_.stacking(); }

    // ---- state ----
    bool canInput(const Object& o) const;
    Form* activeForm() const;
    Control* focused() const;
    bool ended() const;
    HeadlessBackend& backend() { return backend_; }

private:
    void fail(const std::string& what);
    bool check(bool ok, const Object& o, const char* action);
    Object& windowedAt(Object& o, double& x, double& y);
    // The windowed object a mouse event at (x, y) on `o` goes to, the point moved into its
    // coordinates: the one that has the mouse, else the one under the point. Null when the latter
    // takes no input now; that is a failure of `action` unless `action` is null.
    Object* mouseReceiver(Object& o, double& x, double& y, const char* action);

    HeadlessBackend backend_;
    core::ScriptedMessageBoxes boxes_;
    std::unique_ptr<core::FakeClock> ownClock_;
    std::optional<core::ScopedClock> clockInstalled_;   // after ownClock_: ends before it
    core::FakeClock* clock_ = nullptr;
    std::map<std::type_index, std::function<void(Form&)>> modal_;
    std::vector<std::string> modalsShown_;
    struct FileAnswer { std::optional<std::string> path, browsedTo; };
    std::vector<FileAnswer> fileAnswers_;
    std::vector<std::optional<Color>> colorAnswers_;
    std::vector<OpenFileRequest> openFileRequests_;
    std::vector<FolderRequest> folderRequests_;
    std::vector<std::optional<std::string>> folderAnswers_;
    std::vector<ColorRequest> colorRequests_;
    Object* mouseTarget_ = nullptr;   // the windowed object that got the last press
    std::vector<Menu*> popupAnswers_;
    std::vector<PopupShown> popups_;
    std::map<const ListBox*, int> anchors_;   // extended lists: the item of the last click without Shift
    // One key on a target: KeyDown (keyCode 0: none), the character `ch` (0: none), KeyUp.
    void keystroke(Object& target, int keyCode, int shift, int ch);
    Menu* choosePopupItem(Form& owner, const PopupMenuRequest& request);
};

}  // namespace ui::test
