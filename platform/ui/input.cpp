/*
 * Turns native input into the program's events, and most entry points refuse it through CanInput
 * or a form check. Accepted input runs its handlers inside Runtime::dispatch, holding a
 * Runtime::Pin on the form involved. The mouse functions share capture state in Runtime::s():
 * captureObj, captureWin, pressed, buttons and afterDblClick. MouseDown or DblClick sets that
 * state, and the MouseUp that releases the last button clears it. Between the two, moves and
 * releases go to the pressed object. Scroll keeps the bar being dragged in `tracked`, and several
 * functions stop early once endCalled is set.
 */
#include "platform/ui/input.h"

#include <algorithm>

#include "platform/ui/backend.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/runtime.h"

namespace ui::input {

bool CanInput(const Object& o) { return Runtime::canInput(o); }

namespace {

using St = Runtime::State;

// Only these kinds get a Click from a mouse release in MouseUp; for any other object the release
// fires MouseUp alone.
bool takesMouseClick(const Object& o) {
    return o.kind() == Kind::Label || o.kind() == Kind::Form || o.kind() == Kind::Frame ||
           o.kind() == Kind::PictureBox;
}

void fireMouse(const MouseHandler& h, int button, int shift, double x, double y) {
    if (h) h(button, shift, x, y);
}

// The object under the point of a press: a windowless Label of a container, or the target.
Object& pressTarget(Object& target, double& x, double& y) {
    // A target that is no container holds no windowless objects, so the point stays in its own
    // coordinates.
    if (!IsContainer(target.kind())) return target;
    // hitTest gives the target itself or an object inside it. Only a hit child shifts the point:
    // (500, 300) over a label at Left 200, Top 100 becomes (300, 200).
    Object* hit = Runtime::hitTest(target, x, y);
    if (hit != &target) {
        x -= hit->Left();
        y -= hit->Top();
    }
    return *hit;
}

// Runs `handle(obj, fresh)` for a mouse event on the window `target` at (x, y): obj is the object
// that has the mouse, the point moved into its coordinates, or else (fresh) the object under the
// point. Refused when nothing has the mouse and the target takes no input now.
template <class Handle>
bool mouseEvent(Object& target, double& x, double& y, Handle handle) {
    St& st = Runtime::s();
    // While something holds the capture, input is taken even when the target could not take it
    // now, so a press already begun still gets its moves and release.
    if (!st.captureObj && !CanInput(target)) return false;
    return Runtime::dispatch([&] {
        Runtime::Pin pin(target.form());
        if (Object* held = st.captureObj) {
            // The point is moved from the target's coordinates into the held object's, so it is
            // negative when the pointer is left of or above that object.
            Runtime::translate(target, *held, x, y);
            handle(*held, false);
        } else {
            handle(pressTarget(target, x, y), true);
        }
        return true;
    });
}

}  // namespace

bool MouseDown(Object& target, int button, int shift, double x, double y) {
    return mouseEvent(target, x, y, [&](Object& obj, bool fresh) {
        St& st = Runtime::s();
        // A first button takes the mouse for the object under it (another button while one is
        // held goes to the object that has it).
        if (fresh) {
            // Only a press that hit the windowed target itself moves the focus; a label found
            // inside a container, or a form, takes none.
            if (&obj == &target && target.kind() != Kind::Form) {
                auto& c = static_cast<Control&>(target);
                if (c.canFocus()) c.SetFocus();
            }
            // The capture goes to the object hit, while captureWin keeps the native window that
            // must hold the pointer.
            st.captureObj = &obj;
            st.captureWin = &target;
            st.pressed = &obj;
            // A fresh press clears afterDblClick, so its release may fire Click again.
            st.afterDblClick = false;
            backend().setCapture(&target);
        }
        // buttons is a mask of the buttons held: left then right leaves both bits set, and the
        // capture lasts until both are released.
        st.buttons |= button;
        fireMouse(obj.MouseDown, button, shift, x, y);
    });
}

bool MouseMove(Object& target, int button, int shift, double x, double y) {
    return mouseEvent(target, x, y, [&](Object& obj, bool) { fireMouse(obj.MouseMove, button, shift, x, y); });
}

bool MouseUp(Object& target, int button, int shift, double x, double y) {
    return mouseEvent(target, x, y, [&](Object& obj, bool) {
        St& st = Runtime::s();
        st.buttons &= ~button;
        // Only the release that leaves no button held ends the capture.
        bool last = st.buttons == 0;
        if (last) {
            st.captureObj = st.captureWin = nullptr;
            backend().setCapture(nullptr);
        }
        // Click needs all of these: the last button, the left one, the object first pressed, no
        // double click before, and a kind from takesMouseClick. The point must also lie inside the
        // object, 0 <= x < Width. Dragging out and releasing at x = -10 gives no Click.
        bool click = last && button == vbLeftButton && &obj == st.pressed && !st.afterDblClick &&
                     takesMouseClick(obj) && x >= 0 && y >= 0 && x < obj.Width() && y < obj.Height();
        // pressed is cleared only after `click` was computed from it.
        if (last) {
            st.pressed = nullptr;
            st.afterDblClick = false;
        }
        fireMouse(obj.MouseUp, button, shift, x, y);
        // When a handler called End, Click is skipped.
        if (click && Runtime::s().endCalled == false) {
            // The object may have gone with its form in the MouseUp handler.
            if (obj.form().loaded()) {
                if (obj.Click) obj.Click();
            }
        }
    });
}

bool DblClick(Object& target, int button, int shift, double x, double y) {
    // A double click with another button counts as one more press.
    if (button != vbLeftButton) return MouseDown(target, button, shift, x, y);
    return mouseEvent(target, x, y, [&](Object& obj, bool fresh) {
        St& st = Runtime::s();
        if (fresh) {
            st.captureObj = &obj;
            st.captureWin = &target;
            backend().setCapture(&target);
        }
        // These are set also when another button already holds the capture. afterDblClick keeps
        // the release that follows from firing Click.
        st.pressed = &obj;
        st.afterDblClick = true;
        st.buttons |= button;
        if (obj.DblClick) obj.DblClick();
    });
}

bool GotFocus(Control& c) {
    if (!CanInput(c) || !c.canFocus()) return false;
    // Already focused on the active form: taken without dispatching, so LostFocus and GotFocus do
    // not fire again.
    if (c.hasFocus() && Runtime::s().active == &c.form()) return true;
    return Runtime::dispatch([&] {
        Runtime::Pin pin(c.form());
        c.SetFocus();
        return true;
    });
}

bool Click(Control& c) {
    if (!CanInput(c)) return false;
    return Runtime::dispatch([&] {
        Runtime::Pin pin(c.form());
        if (c.canFocus()) c.SetFocus();
        // SetFocus runs handlers that may unload the form; the value change is then skipped,
        // though the input still counts as taken.
        if (!c.form().loaded()) return true;
        switch (c.kind()) {
        case Kind::CheckBox: {
            auto& k = static_cast<CheckBox&>(c);
            // Only Value is set here; no Click is fired directly.
            k.Value(k.Value() == vbChecked ? vbUnchecked : vbChecked);
            break;
        }
        case Kind::OptionButton: {
            auto& o = static_cast<OptionButton&>(c);
            // An option button that is already true gets its Click fired here, since setting Value
            // to true changes nothing.
            if (o.Value()) {
                if (o.Click) o.Click();
            } else {
                o.Value(true);
            }
            break;
        }
        default:
            if (c.Click) c.Click();
        }
        return true;
    });
}

bool Choose(ListControl& list, int index) {
    // -1 (no item) is allowed; an index below it or at or past ListCount is refused.
    if (!CanInput(list) || index < -1 || index >= list.ListCount()) return false;
    return Runtime::dispatch([&] {
        Runtime::Pin pin(list.form());
        if (list.canFocus()) list.SetFocus();
        if (list.form().loaded()) list.ListIndex(index);
        return true;
    });
}

bool ListDblClick(ListControl& list, int index) {
    // The DblClick runs in a second dispatch, after Choose's handlers are done, and only when
    // Choose took the input.
    if (!Choose(list, index)) return false;
    return Runtime::dispatch([&] {
        Runtime::Pin pin(list.form());
        if (list.form().loaded() && list.DblClick) list.DblClick();
        return true;
    });
}

bool Scroll(ScrollBar& bar, int value, bool tracking) {
    if (!CanInput(bar)) return false;
    // Clamps whichever of Min and Max is larger: with Min 100, Max 0, a value of 150 becomes 100.
    value = std::clamp(value, std::min(bar.Min(), bar.Max()), std::max(bar.Min(), bar.Max()));
    return Runtime::dispatch([&] {
        Runtime::Pin pin(bar.form());
        if (bar.canFocus()) bar.SetFocus();
        if (!bar.form().loaded()) return true;
        St& st = Runtime::s();
        if (tracking) {
            // The thumb moves: the value follows with Scroll; Change comes with the release.
            Runtime::setScrollValue(bar, value);
            st.tracked = &bar;
            if (bar.Scroll) bar.Scroll();
        } else if (st.tracked == &bar && bar.Value() == value) {
            st.tracked = nullptr;
            if (bar.Change) bar.Change();
        } else {
            st.tracked = nullptr;
            // Any other release goes through the Value setter, and tracking ends.
            bar.Value(value);
        }
        return true;
    });
}

namespace {
// The first CommandButton in controls() order that is Default (or Cancel) and can take input gets
// Click. False when there is none, so the caller sends the key on as KeyPress.
bool pressButton(Form& f, bool isDefault) {
    if (!CanInput(f)) return false;
    for (Control* c : f.controls()) {
        if (c->kind() != Kind::CommandButton) continue;
        auto* b = static_cast<CommandButton*>(c);
        if ((isDefault ? b->Default() : b->Cancel()) && CanInput(*b)) {
            return Runtime::dispatch([&] {
                Runtime::Pin pin(f);
                if (b->Click) b->Click();
                return true;
            });
        }
    }
    return false;
}
}  // namespace

bool DefaultKey(Form& f) { return pressButton(f, true); }
bool CancelKey(Form& f) { return pressButton(f, false); }

namespace {
// A key event for `target`: the form's handler first (the form is the target, or it previews
// keys), then the control's unless the form's handler cancelled the key. Returns the key after
// the handlers.
template <class Fire>
int keyEvent(Object& target, int key, Fire fire) {
    // A refused key gives 0, the same as a cancelled one.
    if (!CanInput(target)) return 0;
    Runtime::dispatch([&] {
        Form& f = target.form();
        Runtime::Pin pin(f);
        const bool onForm = target.kind() == Kind::Form;
        // fire gets `key` by reference, so the form's handler may change it or set it to 0. A 0,
        // or a form unloaded by that handler, keeps the control's handler from running.
        if (onForm || f.KeyPreview()) fire(f, key);
        if (!onForm && key != 0 && f.loaded()) fire(static_cast<Control&>(target), key);
        return true;
    });
    // After End the key is reported as 0, so nothing is inserted.
    if (Runtime::s().endCalled) return 0;
    return key;
}
}  // namespace

int KeyDown(Object& target, int keyCode, int shift) {
    return keyEvent(target, keyCode, [&](auto& o, int& k) {
        if (o.KeyDown) o.KeyDown(k, shift);
    });
}

int KeyUp(Object& target, int keyCode, int shift) {
    return keyEvent(target, keyCode, [&](auto& o, int& k) {
        if (o.KeyUp) o.KeyUp(k, shift);
    });
}

int KeyPress(Object& target, int keyAscii) {
    return keyEvent(target, keyAscii, [](auto& o, int& k) {
        if (o.KeyPress) o.KeyPress(k);
    });
}

bool SelectionChanged(ListBox& list, const std::vector<int>& selected, int focused) {
    // A single-select list takes only the focused index, through Choose.
    if (list.MultiSelect() == vbMultiSelectNone) return Choose(list, focused);
    if (!CanInput(list) || focused < -1 || focused >= list.ListCount()) return false;
    // One index out of range refuses the whole selection.
    for (int i : selected)
        if (i < 0 || i >= list.ListCount()) return false;
    return Runtime::dispatch([&] {
        Runtime::Pin pin(list.form());
        if (list.canFocus()) list.SetFocus();
        // Click fires only when setListSelection reports a change.
        if (list.form().loaded() && Runtime::setListSelection(list, selected, focused) && list.Click) list.Click();
        return true;
    });
}

// No input check and no event; the top index is just stored.
void ListScrolled(ListBox& list, int topIndex) { Runtime::setTopIndex(list, topIndex); }

bool MenuOpened(Menu& m) {
    if (!Runtime::menuReachable(m)) return false;
    return Runtime::dispatch([&] {
        Runtime::Pin pin(m.form());
        if (m.Click) m.Click();
        return true;
    });
}

bool MenuChosen(Menu& item) {
    // Refused while a pop-up menu is open; a menu with visible items opens instead of being
    // chosen.
    if (Runtime::s().popup || !Runtime::menuReachable(item) || item.hasVisibleItems()) return false;
    return Runtime::dispatch([&] {
        Runtime::Pin pin(item.form());
        if (item.Click) item.Click();
        return true;
    });
}

bool TextEdited(TextBox& t, std::string_view text, int selStart, int selLength) {
    // Needs only a loaded form. The text and caret are stored before any event, also when the text
    // is the same, so the selection follows the native caret.
    if (!t.form().loaded()) return false;
    bool differs = t.Text() != text;
    Runtime::setText(t, std::string(text), selStart, selLength, false);
    if (!differs) return true;
    return Runtime::dispatch([&] {
        Runtime::Pin pin(t.form());
        if (t.Change) t.Change();
        return true;
    });
}

bool TextEdited(ComboBox& box, std::string_view text) {
    if (!CanInput(box)) return false;
    return Runtime::dispatch([&] {
        Runtime::Pin pin(box.form());
        // The Text setter decides whether Change fires.
        box.Text(text);
        return true;
    });
}

void SelectionMoved(TextBox& t, int selStart, int selLength) {
    Runtime::setText(t, t.Text(), selStart, selLength, false);
}

bool Activated(Form& f) {
    St& st = Runtime::s();
    // Refused while inService is set; a form that is already active is taken without firing
    // Deactivate or Activate.
    if (st.inService || !f.loaded() || !f.Visible()) return false;
    if (st.active == &f) return true;
    if (!CanInput(f)) return false;
    return Runtime::dispatch([&] {
        Runtime::activate(f);
        return true;
    });
}

bool CloseBox(Form& f) {
    // Refused unless the close box is enabled and the form has a ControlBox.
    if (!CanInput(f) || !f.CloseBoxEnabled() || !f.ControlBox()) return false;
    return Runtime::dispatch([&] {
        Unload(f, vbFormControlMenu);
        return true;
    });
}

void WindowMoved(Form& f, double left, double top, double width, double height) {
    // Compared before setRectQuiet stores the new box: a move with the same width and height fires
    // no Resize.
    bool resized = width != f.Width() || height != f.Height();
    Runtime::setRectQuiet(f, Rect{left, top, width, height});
    if (resized && f.loaded())
        Runtime::dispatch([&] {
            Runtime::Pin pin(f);
            if (f.Resize) f.Resize();
            return true;
        });
}

void WindowStateChanged(Form& f, int windowState) {
    // A state that did not change fires nothing.
    if (f.WindowState() == windowState) return;
    Runtime::setWindowState(f, windowState);
    if (f.loaded())
        Runtime::dispatch([&] {
            Runtime::Pin pin(f);
            if (f.Resize) f.Resize();
            return true;
        });
}

void TimerElapsed(Timer& t) {
    // A timer stopped meanwhile, or a program that called End, gets no Tick.
    if (!t.running() || Runtime::s().endCalled) return;
    Runtime::dispatch([&] {
        Runtime::Pin pin(t.form());
        if (t.Tick) t.Tick();
        return true;
    });
}

bool WebNavigating(WebBrowser& view, std::string_view url) { return Runtime::webNavigating(view, url); }

void WebLoaded(WebBrowser& view, std::string_view url) { Runtime::webLoaded(view, url); }

bool SessionEnd() { return Runtime::sessionEnd(); }
bool QuerySessionEnd() { return Runtime::querySessionEnd(); }
bool SessionEndCancellable() { return Runtime::s().sessionCancellable; }
// Clears sessionAgreed, so a later end asks the forms again.
void SessionEndCalledOff() { Runtime::s().sessionAgreed = false; }

// ---- files dragged from other programs ----

namespace {
// The object under the point that takes drops: a windowless control of a container when one is
// there, else the target; the point moved into its coordinates. Null when it takes none.
Object* dropReceiver(Object& target, DataObject& data, double& x, double& y) {
    if (!CanInput(target)) return nullptr;
    Object* hit = &target;
    if (IsContainer(target.kind())) {
        hit = Runtime::hitTest(target, x, y);
        if (hit != &target) {
            x -= hit->Left();
            y -= hit->Top();
        }
    }
    // Only an object with OLEDropMode vbOLEDropManual, and only data with a file list, takes the
    // drop.
    if (hit->OLEDropMode() != vbOLEDropManual || !data.GetFormat(vbCFFiles)) return nullptr;
    return hit;
}
}  // namespace

int DragOver(Object& target, DataObject& data, double x, double y, int state) {
    Object* o = dropReceiver(target, data, x, y);
    if (!o) return vbDropEffectNone;
    // effect starts as Copy and OLEDragOver may change it; any value but None is reported as Copy.
    int effect = vbDropEffectCopy;
    Runtime::dispatch([&] {
        Runtime::Pin pin(o->form());
        if (o->OLEDragOver) o->OLEDragOver(data, effect, 0, 0, x, y, state);
        return true;
    });
    return effect == vbDropEffectNone ? vbDropEffectNone : vbDropEffectCopy;
}

bool DragDrop(Object& target, DataObject& data, double x, double y) {
    Object* o = dropReceiver(target, data, x, y);
    if (!o) return false;
    return Runtime::dispatch([&] {
        Runtime::Pin pin(o->form());
        // The handler may change effect, but its value is not used afterwards.
        int effect = vbDropEffectCopy;
        if (o->OLEDragDrop) o->OLEDragDrop(data, effect, 0, 0, x, y);
        return true;
    });
}

}  // namespace ui::input
