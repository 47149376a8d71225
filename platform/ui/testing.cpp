/*
 * Drives forms headlessly for tests. A Session installs a HeadlessBackend whose callbacks answer
 * message boxes, modal forms, and file, folder, colour and pop-up dialogs from queues the test
 * fills beforehand. Each test call becomes the ui::input calls a real backend would make. Answer
 * queues are first in, first out; a dialog that meets an empty queue, or an answer still queued at
 * destruction, is reported through fail(). Mouse calls find their receiver by descending child
 * lists, and key calls go through keystroke, which also performs the text box edit.
 */
#include "platform/ui/testing.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/services.h"
#include "platform/os/paths.h"
#include "platform/ui/input.h"
#include "platform/ui/runtime.h"

namespace ui::test {

namespace {
// Builds the name used in failure messages. A control becomes Form.Name, with its index in
// parentheses when Index is not negative, e.g. frmMain.cmdGo(2). A form is just its name, and an
// empty name shows as (unnamed).
std::string describe(const Object& o) {
    std::string n = o.Name().empty() ? "(unnamed)" : o.Name();
    if (o.kind() != Kind::Form) {
        auto& c = static_cast<const Control&>(o);
        if (c.Index() >= 0) n += "(" + std::to_string(c.Index()) + ")";
        n = o.form().Name() + "." + n;
    }
    return n;
}
}  // namespace

Session::Session() {
    // By default failures go to core::ReportUnexpected, and a test may replace onFailure
    // afterwards; surprises from the message box script funnel into the same fail().
    onFailure = [](const std::string& what) { core::ReportUnexpected(what); };
    boxes_.onUnexpected = [this](const std::string& what) { fail(what); };

    // When the core clock already is a FakeClock, the session drives that one and installs
    // nothing; otherwise it owns a new one, installed for the session's lifetime through
    // clockInstalled_.
    if (auto* fake = dynamic_cast<core::FakeClock*>(&core::clock())) {
        clock_ = fake;
    } else {
        ownClock_ = std::make_unique<core::FakeClock>();
        clock_ = ownClock_.get();
        clockInstalled_.emplace(*clock_);
    }

    Runtime::reset();
    backend_.onFailure = [this](const std::string& what) { fail(what); };
    backend_.onMessageBox = [this](const core::MessageBoxRequest& r) { return boxes_.Show(r); };
    // The form is recorded by name before the handler lookup, so modalsShown() lists it even when
    // no handler exists for its class. Handlers are keyed by the form's class type index.
    backend_.onModal = [this](Form& f) {
        modalsShown_.push_back(f.Name());
        auto it = modal_.find(f.formClass());
        if (it == modal_.end()) {
            fail("modal form " + f.Name() + " shown with no handler (ui.onModal) for its class");
            return;
        }
        it->second(f);
    };
    // The front answer is consumed. A browsedTo folder that resolves to a native path becomes the
    // process's current directory, with errors ignored, even when the answer itself is a cancel.
    // The returned path is mapped to native form when MapToNative succeeds and is otherwise passed
    // on unchanged.
    backend_.onOpenFile = [this](const OpenFileRequest& r) -> std::optional<std::string> {
        openFileRequests_.push_back(r);
        if (fileAnswers_.empty()) {
            fail("unexpected open-file dialog: " + r.title);
            return std::nullopt;
        }
        FileAnswer a = fileAnswers_.front();
        fileAnswers_.erase(fileAnswers_.begin());
        if (a.browsedTo) {
            if (auto n = os::ResolveNative(*a.browsedTo)) {
                std::error_code ec;
                std::filesystem::current_path(*n, ec);
            }
        }
        if (!a.path) return std::nullopt;
        auto n = os::MapToNative(*a.path);
        return n ? *n : *a.path;
    };
    // Same discipline as the open-file dialog: record the request, consume the front answer, and
    // map it to a native path when possible.
    backend_.onFolder = [this](const FolderRequest& r) -> std::optional<std::string> {
        folderRequests_.push_back(r);
        if (folderAnswers_.empty()) {
            fail("unexpected folder dialog: " + r.prompt);
            return std::nullopt;
        }
        std::optional<std::string> a = folderAnswers_.front();
        folderAnswers_.erase(folderAnswers_.begin());
        if (!a) return std::nullopt;
        auto n = os::MapToNative(*a);
        return n ? *n : *a;
    };
    backend_.onPopupMenu = [this](Form& owner, const PopupMenuRequest& r) { return choosePopupItem(owner, r); };
    backend_.onColor = [this](const ColorRequest& r) -> std::optional<Color> {
        colorRequests_.push_back(r);
        if (colorAnswers_.empty()) {
            fail("unexpected colour dialog");
            return std::nullopt;
        }
        auto a = colorAnswers_.front();
        colorAnswers_.erase(colorAnswers_.begin());
        return a;
    };
    // The backend is installed only after every callback above is set, so no callback is missing
    // once it is in use.
    SetBackend(&backend_);
}

Session::~Session() {
    // The message box script is verified first; then each leftover dialog answer is reported, and
    // only after the runtime reset is the backend removed.
    boxes_.verify();
    if (!fileAnswers_.empty()) fail("a scripted open-file answer was never used");
    if (!colorAnswers_.empty()) fail("a scripted colour answer was never used");
    if (!folderAnswers_.empty()) fail("a scripted folder answer was never used");
    if (!popupAnswers_.empty()) fail("a scripted pop-up menu answer was never used");
    Runtime::reset();
    SetBackend(nullptr);
}

void Session::fail(const std::string& what) {
    if (onFailure) onFailure(what);
}

// Returns ok unchanged so callers can write if (!check(...)) return. The message reads, for
// example, click: frmMain.cmdOK cannot take input now.
bool Session::check(bool ok, const Object& o, const char* action) {
    if (!ok) fail(std::string(action) + ": " + describe(o) + " cannot take input now");
    return ok;
}

void Session::answer(std::string_view expected, core::MsgBoxResult result) { boxes_.answer(expected, result); }

void Session::answerOpenFile(std::optional<std::string> path, std::optional<std::string> browsedTo) {
    fileAnswers_.push_back({std::move(path), std::move(browsedTo)});
}

void Session::answerFolder(std::optional<std::string> folder) { folderAnswers_.push_back(std::move(folder)); }

void Session::answerColor(std::optional<Color> color) { colorAnswers_.push_back(color); }

void Session::advance(std::int64_t ms) { backend_.advance(ms); }

void Session::run(const std::function<void()>& program) {
    Runtime::dispatch([&] {
        program();
        return true;
    });
}

bool Session::canInput(const Object& o) const { return input::CanInput(o); }
Form* Session::activeForm() const { return ActiveForm(); }
Control* Session::focused() const {
    Form* f = ActiveForm();
    return f ? f->ActiveControl() : nullptr;
}
bool Session::ended() const { return ProgramEnded(); }

// ---- mouse ----

Object& Session::windowedAt(Object& o, double& x, double& y) {
    // Descends from o to the deepest windowed child under the point, translating (x, y) into each
    // child's inner coordinates. Children are scanned from the back of the list, so a later child
    // wins over an earlier one it overlaps. Windowless controls, timers, menus and hidden controls
    // are skipped.
    Object* cur = &o;
    while (true) {
        Object* next = nullptr;
        const auto& ch = cur->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) {
            Control* c = *it;
            if (IsWindowless(c->kind()) || c->kind() == Kind::Timer || c->kind() == Kind::Menu || !c->Visible()) continue;
            if (!c->rect().contains(x, y)) continue;
            next = c;
            break;
        }
        if (!next) return *cur;
        Runtime::translate(*cur, *next, x, y);   // into the child's inner coordinates
        cur = next;
    }
}

namespace {
// The windowed object and point for a point given on `o` (a windowless control: its container).
Object& containerPoint(Object& o, double& x, double& y) {
    // The point is shifted by the control's Left and Top: (100, 50) on a label at (300, 200)
    // becomes (400, 250) on its container.
    if (!IsWindowless(o.kind())) return o;
    x += o.Left();
    y += o.Top();
    return *o.container();
}
}  // namespace

Object* Session::mouseReceiver(Object& o, double& x, double& y, const char* action) {
    // A window holding the capture gets the event whatever the point, with no canInput check; only
    // the point is translated into its coordinates.
    if (Object* held = backend_.capture()) {
        Runtime::translate(o, *held, x, y);
        return held;
    }
    Object& w = containerPoint(o, x, y);
    Object& target = windowedAt(w, x, y);
    // With a null action, as for moves, a receiver that takes no input yields null silently;
    // otherwise check reports the failure.
    bool ok = action ? check(canInput(target), target, action) : canInput(target);
    return ok ? &target : nullptr;
}

void Session::mouseDown(Object& o, double x, double y, int button, int shift) {
    Object* target = mouseReceiver(o, x, y, "mouseDown");
    if (!target) return;
    mouseTarget_ = target;
    input::MouseDown(*target, button, shift, x, y);
}

void Session::mouseMove(Object& o, double x, double y, int button, int shift) {
    // The pointer passes over a window that takes no input without a failure.
    if (Object* target = mouseReceiver(o, x, y, nullptr)) input::MouseMove(*target, button, shift, x, y);
}

void Session::mouseUp(Object& o, double x, double y, int button, int shift) {
    if (Object* target = mouseReceiver(o, x, y, "mouseUp")) input::MouseUp(*target, button, shift, x, y);
}

void Session::clickAt(Object& o, double x, double y, int button, int shift) {
    // x and y are copies, so the release happens at the given point even though mouseReceiver
    // moved the press's point.
    mouseDown(o, x, y, button, shift);
    mouseUp(o, x, y, button, shift);
}

void Session::dblClickAt(Object& o, double x, double y, int button, int shift) {
    // After the full click, the double click goes to the receiver found afresh under the point,
    // ignoring capture. A MouseUp then goes to whichever window holds the capture at that moment.
    clickAt(o, x, y, button, shift);
    Object& w = containerPoint(o, x, y);
    Object& target = windowedAt(w, x, y);
    if (!check(canInput(target), target, "dblClick")) return;
    input::DblClick(target, button, shift, x, y);
    if (backend_.capture()) input::MouseUp(*backend_.capture(), button, shift, x, y);
}

// The middle in the object's own coordinates: a 1200 by 600 control is double-clicked at (600,
// 300).
void Session::dblClick(Object& o) { dblClickAt(o, o.Width() / 2, o.Height() / 2); }

// ---- controls ----

void Session::click(Control& c) {
    // A menu item is chosen through its menu path. Windowless controls and frames get a mouse
    // click at their middle so the mouse events fire. Every other control gets input::Click
    // directly.
    if (c.kind() == Kind::Menu) {
        menu(static_cast<Menu&>(c));
        return;
    }
    if (IsWindowless(c.kind()) || c.kind() == Kind::Frame) {
        clickAt(c, c.Width() / 2, c.Height() / 2);
        return;
    }
    if (!check(canInput(c), c, "click")) return;
    input::Click(c);
}

void Session::focus(Control& c) {
    // Refused and reported both when the control takes no input and when it cannot hold the focus.
    if (!check(canInput(c) && c.canFocus(), c, "focus")) return;
    input::GotFocus(c);
}

namespace {
// The key that types a character, with the shift state it needs; 0 when no single key does (a
// character that comes through the input method).
int KeyOf(int ch, int& shift) {
    // A lower-case letter gives its upper-case code without Shift, e.g. 'q' (113) gives 81. An
    // upper-case letter keeps its code and needs Shift. Digits are their own codes.
    shift = 0;
    if (ch >= 'a' && ch <= 'z') return ch - 32;
    if (ch >= 'A' && ch <= 'Z') {
        shift = vbShiftMask;
        return ch;
    }
    if (ch >= '0' && ch <= '9') return ch;
    switch (ch) {
    case ' ': return vbKeySpace;
    case '\r': return vbKeyReturn;
    case '\b': return vbKeyBack;
    case 0x1b: return vbKeyEscape;
    default: return 0;
    }
}

// The character a key types with a shift state (0: none): letters, digits, blank, Enter, Back
// space and Esc; Ctrl with a letter types its control character; Alt types nothing.
int CharOf(int keyCode, int shift) {
    // Alt suppresses every character. Ctrl with a letter gives the code minus 64, e.g. key 67
    // gives 3. Shift keeps the upper-case code and no Shift adds 32. Shifted digits and Ctrl with
    // any non-letter type nothing.
    if (shift & vbAltMask) return 0;
    if (keyCode >= vbKeyA && keyCode <= vbKeyZ) {
        if (shift & vbCtrlMask) return keyCode - 64;
        return (shift & vbShiftMask) ? keyCode : keyCode + 32;
    }
    if (shift & vbCtrlMask) return 0;
    if (keyCode >= vbKey0 && keyCode <= vbKey9 && !(shift & vbShiftMask)) return keyCode;
    switch (keyCode) {
    case vbKeySpace: return ' ';
    case vbKeyReturn: return '\r';
    case vbKeyBack: return '\b';
    case vbKeyEscape: return 0x1b;
    default: return 0;
    }
}
}  // namespace

// Fires one key's events and, because the headless backend has no text widget, applies the text
// box edit itself: insertion replacing the selection, Back space and Delete. Each stage rechecks
// canInput, since an event handler may disable or unload the target midway.
void Session::keystroke(Object& target, int keyCode, int shift, int ch) {
    Form& f = target.form();
    // Enter and Esc go to the form's Default and Cancel buttons, when it has them, without
    // reaching the control.
    if (shift == 0 && (keyCode == vbKeyReturn || ch == '\r') && input::DefaultKey(f)) return;
    if (shift == 0 && (keyCode == vbKeyEscape || ch == 0x1b) && input::CancelKey(f)) return;
    if (keyCode) input::KeyDown(target, keyCode, shift);
    if (ch && canInput(target)) {
        // The edit uses the character KeyPress returns; 0 means nothing is inserted.
        int k = input::KeyPress(target, ch);
        if (k != 0 && canInput(target) && target.kind() == Kind::TextBox) {
            auto& t = static_cast<TextBox&>(target);
            // Control characters other than Enter and Back space (Ctrl with a letter, Esc) edit nothing.
            const bool control = k < 0x20 && k != '\r' && k != '\b';
            // Enter inserts only into a multi-line box, and a Locked box takes no edit, though
            // KeyPress has already fired.
            if (!(control || (k == '\r' && !t.MultiLine()) || t.Locked())) {
                const std::string& cur = t.Text();
                // SelStart and SelLength count characters, and utf8::offset turns them into byte
                // offsets. With text "héllo", SelStart 2 and SelLength 0 give a = b = 3, because é
                // takes two bytes.
                std::size_t a = utf8::offset(cur, t.SelStart()), b = utf8::offset(cur, t.SelStart() + t.SelLength());
                if (k == '\b') {
                    // Back space at the very start with no selection does nothing. Otherwise it
                    // deletes the selection, or else the character before the caret, and the caret
                    // lands where the deleted range began.
                    if (a != b || t.SelStart() > 0) {
                        if (a == b) a = utf8::offset(cur, t.SelStart() - 1);
                        int caret = utf8::length(std::string_view(cur).substr(0, a));
                        input::TextEdited(t, cur.substr(0, a) + cur.substr(b), caret);
                    }
                } else {
                    std::string ins = k == '\r' ? std::string("\r\n") : utf8::encode(k);
                    std::string next = cur.substr(0, a) + ins + cur.substr(b);
                    // MaxLength 0 means no limit. An insertion that would exceed the limit in
                    // characters is dropped whole, not truncated. Enter inserts CR LF, which
                    // counts as two characters.
                    if (t.MaxLength() == 0 || utf8::length(next) <= t.MaxLength())
                        input::TextEdited(t, next, t.SelStart() + utf8::length(ins));
                }
            }
        }
    } else if (keyCode == vbKeyDelete && canInput(target) && target.kind() == Kind::TextBox) {
        // Delete types no character, so it takes this branch: it removes the selection, or else
        // the character after the caret; when a still equals b, nothing is edited.
        auto& t = static_cast<TextBox&>(target);
        const std::string& cur = t.Text();
        std::size_t a = utf8::offset(cur, t.SelStart()), b = utf8::offset(cur, t.SelStart() + t.SelLength());
        if (a == b) b = utf8::offset(cur, t.SelStart() + 1);
        if (!t.Locked() && a != b) input::TextEdited(t, cur.substr(0, a) + cur.substr(b), t.SelStart());
    }
    // KeyUp is sent only while the target can still take input after the earlier events.
    if (keyCode && canInput(target)) input::KeyUp(target, keyCode, shift);
}

void Session::type(TextBox& t, std::string_view text) {
    // Focus is given once; each character is then one keystroke, stopping as soon as the box takes
    // no input. A newline is typed as Enter.
    if (!check(canInput(t), t, "type")) return;
    input::GotFocus(t);
    for (int ch : utf8::decode(text)) {
        if (!canInput(t)) return;
        if (ch == '\n') ch = '\r';
        int shift = 0;
        int code = KeyOf(ch, shift);
        keystroke(t, code, shift, ch);
    }
}

namespace {
// Where keys for an object go: a control, or the form's focused control (the form itself when
// none has the focus).
Object& KeyTarget(Object& o) {
    if (o.kind() != Kind::Form) return o;
    auto& f = static_cast<Form&>(o);
    if (Control* c = f.ActiveControl()) return *c;
    return f;
}
}  // namespace

void Session::pressKey(Object& target, int keyCode, int shift) {
    Object& t = KeyTarget(target);
    if (!check(canInput(t), t, "pressKey")) return;
    // A control receives the focus before its key; a form with no focused control takes the key
    // itself.
    if (t.kind() != Kind::Form) input::GotFocus(static_cast<Control&>(t));
    keystroke(t, keyCode, shift, CharOf(keyCode, shift));
}

void Session::keyDown(Object& target, int keyCode, int shift) {
    Object& t = KeyTarget(target);
    if (!check(canInput(t), t, "keyDown")) return;
    if (t.kind() != Kind::Form) input::GotFocus(static_cast<Control&>(t));
    input::KeyDown(t, keyCode, shift);
}

void Session::keyUp(Object& target, int keyCode, int shift) {
    Object& t = KeyTarget(target);
    if (!check(canInput(t), t, "keyUp")) return;
    // Unlike keyDown, keyUp does not move the focus.
    input::KeyUp(t, keyCode, shift);
}

void Session::setText(TextBox& t, std::string_view text) {
    if (!check(canInput(t), t, "setText")) return;
    input::GotFocus(t);
    // Select all, then type. An empty replacement becomes a single Back space, which deletes the
    // selected text.
    input::SelectionMoved(t, 0, t.length());
    if (text.empty()) type(t, "\b");
    else type(t, text);
}

void Session::choose(ListControl& list, int index) {
    if (!check(canInput(list), list, "choose")) return;
    // An index outside 0 to ListCount - 1 is reported instead of reaching the runtime.
    if (index < 0 || index >= list.ListCount()) {
        fail("choose: " + describe(list) + " has no item " + std::to_string(index));
        return;
    }
    input::Choose(list, index);
}

void Session::choose(ListControl& list, std::string_view text) {
    // The first item whose text matches exactly is chosen; later duplicates are never reached.
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == text) {
            choose(list, i);
            return;
        }
    fail("choose: " + describe(list) + " has no item \"" + std::string(text) + "\"");
}

void Session::scroll(ScrollBar& bar, int value) {
    if (!check(canInput(bar), bar, "scroll")) return;
    input::Scroll(bar, value);
}

void Session::pressEnter(Form& f) {
    if (!check(canInput(f), f, "pressEnter")) return;
    if (input::DefaultKey(f)) return;
    // Without a Default button this is only a KeyPress on the focused control, with no KeyDown,
    // KeyUp or text edit.
    if (Control* c = f.ActiveControl()) input::KeyPress(*c, '\r');
}

void Session::pressEsc(Form& f) {
    if (!check(canInput(f), f, "pressEsc")) return;
    if (input::CancelKey(f)) return;
    if (Control* c = f.ActiveControl()) input::KeyPress(*c, 0x1b);
}

void Session::select(ListBox& list, int index, int shift) {
    if (!check(canInput(list), list, "select")) return;
    if (index < 0 || index >= list.ListCount()) {
        fail("select: " + describe(list) + " has no item " + std::to_string(index));
        return;
    }
    if (list.MultiSelect() == vbMultiSelectNone) {
        input::Choose(list, index);
        return;
    }
    // The new selection starts from the list's current Selected items and goes to the runtime as a
    // whole, together with the clicked index.
    std::vector<int> selected;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i)) selected.push_back(i);
    auto toggle = [&](int i) {
        auto it = std::find(selected.begin(), selected.end(), i);
        if (it == selected.end()) selected.push_back(i);
        else selected.erase(it);
    };
    if (list.MultiSelect() == vbMultiSelectSimple) {
        toggle(index);
    } else {
        auto found = anchors_.find(&list);
        // The anchor is the last click without Shift on this list while still in range, else
        // ListIndex, else the clicked item. With anchor 2, a Shift-click on 5 selects 2 to 5,
        // clearing the rest first unless Ctrl is held.
        int anchor = found != anchors_.end() && found->second < list.ListCount() ? found->second
                     : list.ListIndex() >= 0                                      ? list.ListIndex()
                                                                                  : index;
        if (shift & vbShiftMask) {
            if (!(shift & vbCtrlMask)) selected.clear();
            for (int i = std::min(anchor, index); i <= std::max(anchor, index); ++i)
                if (std::find(selected.begin(), selected.end(), i) == selected.end()) selected.push_back(i);
        } else {
            if (shift & vbCtrlMask) toggle(index);
            else selected = {index};
            // Only clicks without Shift move the anchor, so repeated Shift-clicks all extend from
            // the same item.
            anchors_[&list] = index;
        }
    }
    input::SelectionChanged(list, selected, index);
}

void Session::scrollList(ListBox& list, int top) {
    if (!check(canInput(list), list, "scrollList")) return;
    input::ListScrolled(list, top);
}

void Session::menu(Menu& item) {
    std::vector<Menu*> path;
    // Builds the chain of parent menus from the top down. Each opens in that order, and the first
    // that fails to open stops the rest and the item's choice.
    for (Menu* m = item.parentMenu(); m; m = m->parentMenu()) path.insert(path.begin(), m);
    for (Menu* m : path)
        if (!check(input::MenuOpened(*m), *m, "menu")) return;
    check(input::MenuChosen(item), item, "menu");
}

void Session::answerPopup(Menu* item) { popupAnswers_.push_back(item); }

Menu* Session::choosePopupItem(Form& owner, const PopupMenuRequest& request) {
    // The request is recorded before the answer is examined, so popups() lists unanswered and
    // refused menus too.
    popups_.push_back({&owner, request});
    if (popupAnswers_.empty()) {
        fail("unexpected pop-up menu " + describe(*request.menu));
        return nullptr;
    }
    Menu* item = popupAnswers_.front();
    popupAnswers_.erase(popupAnswers_.begin());
    if (!item) return nullptr;
    // The answer must lie strictly inside the requested menu; the menu itself is not a choice.
    if (item == request.menu || !request.menu->holds(item)) {
        fail("pop-up menu " + describe(*request.menu) + " does not hold " + describe(*item));
        return nullptr;
    }
    std::vector<Menu*> path;
    // Walks up from the item to the pop-up menu, requiring each step to be visible, enabled and
    // not a separator. It collects the sub-menus above the item top-down so they open in order
    // before the item is returned.
    for (Menu* m = item; m != request.menu; m = m->parentMenu()) {
        if (!m->Visible() || !m->Enabled() || m->isSeparator()) {
            fail("pop-up menu: " + describe(*m) + " cannot be chosen now");
            return nullptr;
        }
        if (m != item) path.insert(path.begin(), m);
    }
    for (Menu* m : path)
        if (!input::MenuOpened(*m)) {
            fail("pop-up menu: " + describe(*m) + " cannot be opened now");
            return nullptr;
        }
    return item;
}

bool Session::moveWindow(Form& f, double left, double top) {
    if (!check(canInput(f), f, "moveWindow")) return false;
    // A form without Moveable or a title bar gives false without a report. The current Width and
    // Height are passed, so the drag moves the window without resizing it.
    if (!f.Moveable() || !f.hasTitleBar()) return false;
    input::WindowMoved(f, left, top, f.Width(), f.Height());
    return true;
}

bool Session::endSession() { return input::SessionEnd(); }

void Session::followLink(WebBrowser& view, std::string url) {
    // The backend starts a load only when the runtime's WebNavigating lets the navigation proceed.
    if (input::WebNavigating(view, url)) backend_.startPageLoad(view, std::move(url));
}

void Session::closeBox(Form& f) {
    if (!check(canInput(f), f, "closeBox")) return;
    input::CloseBox(f);
}

void Session::activate(Form& f) {
    if (!check(canInput(f), f, "activate")) return;
    backend_.activateForm(f);   // the window system raises it
    input::Activated(f);
}

}  // namespace ui::test
