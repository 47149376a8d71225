#pragma once
// Internal to the runtime: the program-wide state (loaded forms, activation, modal loops, mouse
// capture) and the operations on the model's private parts. Not for programs or backends.
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/services.h"
#include "platform/ui/backend.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/web.h"

namespace ui {

class HeadlessBackend;

struct Runtime {
    struct State {
        Backend* backend = nullptr;
        std::unique_ptr<HeadlessBackend> fallback;
        // The interface services of the runtime, in place while a backend is installed.
        std::unique_ptr<core::ScopedInterfaceServices> services;

        std::vector<Form*> forms;          // loaded, in load order
        std::vector<Form*> history;        // activation order, most recent last
        Form* active = nullptr;
        std::vector<Form*> modalStack;
        int depth = 0;                     // program code running (dispatches, start procedure)
        bool endCalled = false;
        bool everLoaded = false;
        int inService = 0;                 // a message box or common dialog is open

        // mouse
        Object* captureObj = nullptr;      // gets moves and the release
        Object* captureWin = nullptr;      // the windowed object that has the native capture
        int buttons = 0;
        Object* pressed = nullptr;         // object of the last press (Click on release)
        bool afterDblClick = false;

        ScrollBar* tracked = nullptr;      // its thumb is being dragged
        bool sessionCancellable = false;   // QueryUnload of a session end a form may cancel
        bool sessionAgreed = false;        // every form agreed to the session manager's end
        Menu* popup = nullptr;             // the pop-up menu being shown
        Control* focusPending = nullptr;   // GotFocus not yet fired for it
        // Picture boxes drawn on since the last idle step, to refresh. Held as controls: a
        // picture box being destroyed is found here by its Control part.
        std::vector<Control*> pendingPictures;
        std::vector<std::unique_ptr<Form>> retired;
    };
    static State& s();

    // Keeps a form object alive while its code runs (FormRef may retire it meanwhile).
    struct Pin {
        explicit Pin(Form& f) : f(f) { ++f.pins_; }
        ~Pin() { --f.pins_; }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;
        Form& f;
    };

    // ---- program code boundaries ----
    // Runs program code for one input (or the start procedure): catches EndProgram, and when the
    // outermost one ends, flushes pictures, deletes retired forms and ends the event loop when
    // no form is loaded. Any other exception that leaves the program code is a run-time error
    // (runtimeError): no exception reaches the backend.
    template <class F>
    static bool dispatch(F&& f) {
        State& st = s();
        ++st.depth;
        bool r = false;
        try {
            r = f();
        } catch (const EndProgram&) {
            r = true;
        } catch (...) {
            runtimeError(std::current_exception());
            r = true;
        }
        --st.depth;
        if (st.depth == 0) idle();
        return r;
    }
    static void idle();
    static bool ended();
    // A run-time error: its message box (its number and text, the program's title, critical icon)
    // and the end of the program as End does it, every form destroyed without events (no Unload
    // handler runs on the state the error left). Program code that waits in a modal show or in
    // DoEvents below this input is ended too, as End ends it.
    static void runtimeError(std::exception_ptr error);

    // ---- forms ----
    static void load(Form& f);
    static void show(Form& f, int modal, Form* owner);
    static void hide(Form& f);
    static bool unload(Form& f, int mode);
    static void teardown(Form& f);           // destroys the window without events
    // Destroys every form without events and clears the program-wide state, so that one test's
    // forms, modal loops or End do not reach the next (test drivers).
    static void reset();
    static void activate(Form& f);
    static void activateNext(Form* leaving);
    static void create(Control& c);          // peer for a control of a loaded form
    static void forgetControl(Control& c);   // a control object dies
    static void forgetForm(Form& f);         // a form object dies
    static void placeOnFirstShow(Form& f);
    static void setFocus(Control& c);
    // The session ends: QueryUnload (vbAppWindows) of every loaded form; when none cancels,
    // Unload of each and the end of the program. True when the program ends.
    static bool sessionEnd();
    static bool querySessionEnd();

    // ---- web views ----
    static bool webNavigating(WebBrowser& wb, std::string_view url);
    static void webLoaded(WebBrowser& wb, std::string_view url);

    // ---- menus ----
    static void popupMenu(Form& f, const PopupMenuRequest& request);
    // Whether the user can reach a menu now: through the menu bar (the form takes input, the menu
    // and the menus it lies in are visible and enabled) or inside the open pop-up menu.
    static bool menuReachable(const Menu& m);

    // ---- model internals ----
    static void setText(TextBox& t, std::string text, int selStart, int selLength, bool notify);
    static void setRectQuiet(Object& o, const Rect& r) { o.rect_ = r; }
    static void setScrollValue(ScrollBar& b, int v) { b.props_.value = v; }
    static void setWindowState(Form& f, int v) { f.windowState_ = v; }
    // A multi-select list's selection and focus as the user left them; true when it changed.
    static bool setListSelection(ListBox& list, const std::vector<int>& selected, int focused);
    static void setTopIndex(ListBox& list, int top);
    static bool canInput(const Object& o);
    static Object* hitTest(Object& container, double x, double y);
    // A point given relative to `from`'s inner top left as a point relative to `to`'s (both of
    // the same form).
    static void translate(const Object& from, const Object& to, double& x, double& y);
    static void pictureDrawn(PictureBox& p);
};

// UTF-8 helpers (characters = code points).
namespace utf8 {
int length(std::string_view s);
std::size_t offset(std::string_view s, int chars);   // byte offset of a character index (clamped)
std::string encode(int codePoint);
std::vector<int> decode(std::string_view s);
}  // namespace utf8

}  // namespace ui
