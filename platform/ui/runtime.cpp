#include "platform/ui/runtime.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/core/msgbox.h"
#include "platform/os/errors.h"
#include "platform/text/numbers.h"
#include "platform/ui/headless.h"
#include "platform/ui/services.h"

namespace ui {

namespace {

void fire(const Handler& h) {
    if (h) h();
}

template <class T>
void erase(std::vector<T*>& v, const T* p) {
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}

bool inForm(const Object* o, const Form& f) { return o && &o->form() == &f; }

// Message boxes of the program go to the backend, owned by the active form; while one is open,
// activation reports are not activation changes of the program.
core::MsgBoxResult BackendMessageBox(const core::MessageBoxRequest& request) {
    auto& st = Runtime::s();
    ++st.inService;
    struct Done {
        ~Done() { --Runtime::s().inService; }
    } done;
    return backend().messageBox(request, st.active);
}

// What the runtime does for the code under it while a backend is installed. Progress is left to
// whoever shows it.
core::InterfaceServices RuntimeServices() {
    core::InterfaceServices s;
    s.messageBox = BackendMessageBox;
    s.pumpEvents = [] { DoEvents(); };
    // Program code called later runs as every input does: an End inside it ends the program there.
    s.callAfter = [](std::function<void()> call) {
        backend().callAfter([call = std::move(call)] {
            Runtime::dispatch([&] {
                call();
                return true;
            });
        });
    };
    return s;
}

}  // namespace

Runtime::State& Runtime::s() {
    static State st;
    return st;
}

// ---- backend ----

void SetBackend(Backend* b) {
    auto& st = Runtime::s();
    if (b == st.backend) return;
    st.services.reset();
    st.backend = b;
    if (b) st.services = std::make_unique<core::ScopedInterfaceServices>(RuntimeServices());
}

Backend& backend() {
    auto& st = Runtime::s();
    if (st.backend) return *st.backend;
    if (!st.fallback) st.fallback = std::make_unique<HeadlessBackend>();
    return *st.fallback;
}

// ---- program code boundaries ----

void Runtime::idle() {
    State& st = s();
    auto pictures = std::move(st.pendingPictures);
    st.pendingPictures.clear();
    for (Control* p : pictures) static_cast<PictureBox*>(p)->Refresh();
    // The forms no code runs in any more leave the list before any is deleted: deleting a form that
    // holds a FormRef retires the form it holds, which comes back to this list.
    std::vector<std::unique_ptr<Form>> done;
    for (std::unique_ptr<Form>& f : st.retired)
        if (f->pins_ == 0) done.push_back(std::move(f));
    st.retired.erase(std::remove(st.retired.begin(), st.retired.end(), nullptr), st.retired.end());
    done.clear();
    if (st.forms.empty() && (st.everLoaded || st.endCalled)) backend().quit();
}

bool Runtime::ended() {
    State& st = s();
    return st.endCalled || (st.everLoaded && st.forms.empty() && st.depth == 0);
}

namespace {

// Ends the program: every form destroyed without events, the event loop told to end.
void EndAll() {
    auto& st = Runtime::s();
    st.endCalled = true;
    auto forms = st.forms;
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) Runtime::teardown(**it);
    backend().quit();
}

struct RunTimeError {
    int number;
    std::string text;
};

// The number and text of the run-time error an exception that left program code is: a file error
// and a property value carry their numbers; an overflow is 6, a lack of memory 7, an index out of
// range 9, and anything else 5 (an invalid procedure call or argument).
RunTimeError RunTimeErrorOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const os::IoError& e) {
        return {e.number(), e.description()};
    } catch (const InvalidPropertyValue& e) {
        if (e.number() == 380) return {380, "プロパティの値が不正です。"};
        if (e.number() == 481) return {481, "ピクチャが不正です。"};
        return {e.number(), os::ErrorDescription(e.number())};
    } catch (const text::OverflowError&) {
        return {6, "オーバーフローしました。"};
    } catch (const std::bad_alloc&) {
        return {7, "メモリが不足しています。"};
    } catch (const std::out_of_range&) {
        return {9, "インデックスが有効範囲にありません。"};
    } catch (...) {
        // Any other error is the generic error 5 below.
    }
    return {5, "プロシージャの呼び出し、または引数が不正です。"};
}

// What an error says about itself, for standard error.
std::string DescribeError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        // Nothing to describe: the text below says so.
    }
    return "an exception that is not a std::exception";
}

}  // namespace

void End() {
    EndAll();
    throw EndProgram{};
}

void Runtime::runtimeError(std::exception_ptr error) {
    State& st = s();
    if (st.endCalled) return;   // the program is ending already
    // From here no input, timer or handler of the program runs, also while the box is open.
    st.endCalled = true;
    const RunTimeError e = RunTimeErrorOf(error);
    std::fprintf(stderr, "%s: run-time error %d: %s\n", App::EXEName().c_str(), e.number, DescribeError(error).c_str());
    try {
        core::MsgBox("実行時エラー '" + std::to_string(e.number) + "':\r\n\r\n" + e.text, core::vbOKOnly | core::vbCritical,
                     App::Title());
    } catch (...) {   // a box that cannot be shown does not keep the program from ending
    }
    EndAll();
}

// ---- forms ----

void Runtime::load(Form& f) {
    State& st = s();
    if (f.loaded_ || st.endCalled) return;
    st.everLoaded = true;
    f.loaded_ = true;
    f.unloading_ = false;
    f.visible_ = false;
    st.forms.push_back(&f);
    Backend& b = backend();
    b.createForm(f);
    f.created_ = true;
    for (Control* c : f.controls_) {
        b.createControl(*c);
        c->created_ = true;
    }
    for (Control* c : f.controls_)
        if (c->kind() == Kind::Timer && static_cast<Timer*>(c)->running()) b.timerChanged(*static_cast<Timer*>(c));
    Pin pin(f);
    fire(f.Load);
}

void Runtime::create(Control& c) {
    Form& f = c.form();
    if (!f.loaded_ || c.created_) return;
    backend().createControl(c);
    c.created_ = true;
    if (c.kind() == Kind::Timer && static_cast<Timer&>(c).running()) backend().timerChanged(static_cast<Timer&>(c));
}

void Control::attach() { Runtime::create(*this); }

void Runtime::placeOnFirstShow(Form& f) {
    double l = f.Left(), t = f.Top();
    switch (f.startUpPosition_) {
    case vbStartUpScreen:
        l = (Screen::Width() - f.Width()) / 2;
        t = (Screen::Height() - f.Height()) / 2;
        break;
    case vbStartUpOwner: {
        Form* o = f.owner_ ? f.owner_ : s().active;
        if (o && o != &f) {
            l = o->Left() + (o->Width() - f.Width()) / 2;
            t = o->Top() + (o->Height() - f.Height()) / 2;
        } else {
            l = (Screen::Width() - f.Width()) / 2;
            t = (Screen::Height() - f.Height()) / 2;
        }
        break;
    }
    default:
        return;   // manual, or where the window system puts it (the backend decides)
    }
    f.Move(std::max(0.0, l), std::max(0.0, t));
}

void Runtime::show(Form& f, int modal, Form* owner) {
    State& st = s();
    if (st.endCalled) return;
    if (!f.loaded_) {
        load(f);
        if (!f.loaded_) return;
    }
    if (owner) f.Owner(owner);
    if (modal && f.visible_) throw std::logic_error(f.Name() + ": form already displayed; can't show modally");
    Pin pin(f);
    if (modal) {
        st.modalStack.push_back(&f);
        f.modalDepth_ = static_cast<int>(st.modalStack.size());
    }
    struct ModalDone {
        Form& f;
        bool modal;
        ~ModalDone() {
            if (!modal) return;
            erase(Runtime::s().modalStack, &f);
            f.modalDepth_ = 0;
        }
    } done{f, modal != 0};
    if (!f.visible_) {
        bool first = !f.shownOnce_;
        if (first) placeOnFirstShow(f);
        f.visible_ = true;
        f.shownAtDepth_ = static_cast<int>(st.modalStack.size());
        backend().showForm(f, true);
        if (first) {
            f.shownOnce_ = true;
            fire(f.Resize);
        }
    }
    if (f.loaded_ && f.visible_) activate(f);
    if (modal && f.loaded_ && f.visible_) backend().runModal(f);
    if (modal && st.endCalled && st.depth > 0) throw EndProgram{};
}

void Runtime::hide(Form& f) {
    State& st = s();
    if (!f.visible_) return;
    f.visible_ = false;
    if (f.loaded_) backend().hideForm(f);
    if (f.modalDepth_ > 0) backend().endModal(f);
    if (st.active == &f) activateNext(&f);
}

bool Runtime::unload(Form& f, int mode) {
    if (!f.loaded_) return true;
    if (f.unloading_) return false;
    Pin pin(f);
    int cancel = 0;
    if (f.QueryUnload) f.QueryUnload(cancel, mode);
    if (cancel) return false;
    if (!f.loaded_) return true;
    cancel = 0;
    if (f.Unload) f.Unload(cancel);
    if (cancel) return false;
    if (!f.loaded_) return true;
    f.unloading_ = true;
    // Windows owned by this one go with it.
    for (Form* o : std::vector<Form*>(s().forms))
        if (o->owner_ == &f && o->loaded_) {
            unload(*o, vbFormOwner);
            if (o->loaded_) o->Owner(nullptr);
        }
    teardown(f);
    return true;
}

void Runtime::teardown(Form& f) {
    State& st = s();
    if (!f.loaded_) return;
    f.unloading_ = true;
    bool wasActive = st.active == &f;
    if (wasActive) st.active = nullptr;
    erase(st.history, &f);
    Backend& b = backend();
    if (f.visible_) {
        f.visible_ = false;
        b.hideForm(f);
    }
    if (f.modalDepth_ > 0) b.endModal(f);
    if (inForm(st.captureObj, f) || inForm(st.captureWin, f)) {
        st.captureObj = st.captureWin = nullptr;
        st.buttons = 0;
        b.setCapture(nullptr);
    }
    if (inForm(st.pressed, f)) st.pressed = nullptr;
    if (inForm(st.focusPending, f)) st.focusPending = nullptr;
    if (inForm(st.tracked, f)) st.tracked = nullptr;
    st.pendingPictures.erase(std::remove_if(st.pendingPictures.begin(), st.pendingPictures.end(),
                                            [&](Control* p) { return &p->form() == &f; }),
                             st.pendingPictures.end());
    for (auto it = f.controls_.rbegin(); it != f.controls_.rend(); ++it) {
        Control* c = *it;
        c->created_ = false;   // a timer stops running before its peer goes
        b.destroyControl(*c);
        c->peer_ = nullptr;
    }
    b.destroyForm(f);
    f.created_ = false;
    f.peer_ = nullptr;
    f.activeControl_ = nullptr;
    f.loaded_ = false;
    f.wasUnloaded_ = true;
    f.shownOnce_ = false;
    f.unloading_ = false;
    erase(st.forms, &f);
    for (Form* o : st.forms)
        if (o->owner_ == &f) o->owner_ = nullptr;
    if (wasActive && !st.endCalled) activateNext(&f);
}

void Runtime::reset() {
    State& st = s();
    st.endCalled = true;   // no activation while the forms go
    auto forms = st.forms;
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) teardown(**it);
    st.retired.clear();
    st.forms.clear();
    st.history.clear();
    st.active = nullptr;
    st.modalStack.clear();
    st.depth = 0;
    st.inService = 0;
    st.captureObj = st.captureWin = st.pressed = nullptr;
    st.buttons = 0;
    st.afterDblClick = false;
    st.tracked = nullptr;
    st.popup = nullptr;
    st.focusPending = nullptr;
    st.pendingPictures.clear();
    st.everLoaded = false;
    st.endCalled = false;
}

void Runtime::forgetControl(Control& c) {
    State& st = s();
    if (c.created_) {
        c.created_ = false;
        backend().destroyControl(c);
        c.peer_ = nullptr;
    }
    Form& f = c.form();
    if (f.activeControl_ == &c) f.activeControl_ = nullptr;
    if (st.focusPending == &c) st.focusPending = nullptr;
    if (st.captureObj == &c || st.captureWin == &c) {
        if (st.captureWin) backend().setCapture(nullptr);
        st.captureObj = st.captureWin = nullptr;
        st.buttons = 0;
    }
    if (st.pressed == &c) st.pressed = nullptr;
    if (st.tracked == &c) st.tracked = nullptr;
    if (st.popup == &c) st.popup = nullptr;
    erase(st.pendingPictures, &c);
}

void Runtime::forgetForm(Form& f) {
    State& st = s();
    teardown(f);
    erase(st.history, &f);
    erase(st.modalStack, &f);
    for (Form* o : st.forms)
        if (o->owner_ == &f) o->owner_ = nullptr;
}

bool Runtime::sessionEnd() {
    State& st = s();
    if (st.endCalled) return true;
    bool cancelled = false;
    const bool ask = !st.sessionAgreed;
    st.sessionAgreed = false;
    dispatch([&] {
        // Every form is asked first (unless the session manager's question was answered already);
        // one that cancels keeps the program running.
        for (Form* f : std::vector<Form*>(st.forms)) {
            if (!ask) break;
            if (!f->loaded_ || st.endCalled) continue;
            Pin pin(*f);
            int cancel = 0;
            if (f->QueryUnload) f->QueryUnload(cancel, vbAppWindows);
            if (cancel) {
                cancelled = true;
                return true;
            }
        }
        // Then each form unloads; the session goes on ending whatever the handlers say.
        for (Form* f : std::vector<Form*>(st.forms)) {
            if (!f->loaded_ || st.endCalled) continue;
            Pin pin(*f);
            int cancel = 0;
            if (f->Unload) f->Unload(cancel);
        }
        return true;
    });
    if (cancelled && !st.endCalled) return false;
    st.endCalled = true;
    auto forms = st.forms;
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) teardown(**it);
    backend().quit();
    return true;
}

bool Runtime::querySessionEnd() {
    State& st = s();
    if (st.endCalled) return true;
    bool cancelled = false;
    st.sessionCancellable = true;
    dispatch([&] {
        for (Form* f : std::vector<Form*>(st.forms)) {
            if (!f->loaded_ || st.endCalled) continue;
            Pin pin(*f);
            int cancel = 0;
            if (f->QueryUnload) f->QueryUnload(cancel, vbAppWindows);
            if (cancel) {
                cancelled = true;
                return true;
            }
        }
        return true;
    });
    st.sessionCancellable = false;
    st.sessionAgreed = !cancelled && !st.endCalled;
    return !cancelled;
}

// ---- menus ----

bool Runtime::menuReachable(const Menu& m) {
    State& st = s();
    if (st.endCalled) return false;
    for (const Menu* x = &m; x; x = x->parentMenu()) {
        if (st.popup && x == st.popup) return st.popup->form().loaded_;
        if (!x->visible_ || !x->enabled_ || x->isSeparator()) return false;
    }
    return !st.popup && canInput(m.form());
}

void Runtime::popupMenu(Form& f, const PopupMenuRequest& request) {
    State& st = s();
    Menu* menu = request.menu;
    if (!menu || st.popup || st.endCalled || !f.loaded_ || !menu->hasVisibleItems()) return;
    Pin pin(f);
    Menu* chosen = nullptr;
    bool alive = false;   // the menu object still exists when the pop-up closes
    {
        // From here the pop-up menu is open: another PopupMenu is ignored.
        st.popup = menu;
        struct Closed {
            ~Closed() { Runtime::s().popup = nullptr; }
        } closed;
        // Opening the menu fires its Click, which may still change its items.
        fire(menu->Click);
        if (st.popup != menu || st.endCalled || !f.loaded_ || !menu->hasVisibleItems()) return;
        // The menu takes the mouse from the object that had it.
        if (st.captureObj || st.captureWin) backend().setCapture(nullptr);
        st.captureObj = st.captureWin = st.pressed = nullptr;
        st.buttons = 0;
        ++st.inService;
        struct Shown {
            ~Shown() { --Runtime::s().inService; }
        } shown;
        chosen = backend().popupMenu(f, request);
        alive = st.popup == menu;
    }
    if (!alive || !chosen || st.endCalled || !f.loaded_ || chosen == menu || !menu->holds(chosen)) return;
    for (const Menu* x = chosen; x != menu; x = x->parentMenu())
        if (!x->visible_ || !x->enabled_ || x->isSeparator()) return;
    if (chosen->hasVisibleItems()) return;
    fire(chosen->Click);
}

// ---- activation and focus ----

namespace {
void fireGotFocus(Control& c) {
    backend().setFocus(c);
    if (c.GotFocus) c.GotFocus();
}

Control* firstFocusable(Form& f) {
    Control* best = nullptr;
    for (Control* c : f.controls())
        if (c->TabStop() && c->canFocus() && (!best || c->TabIndex() < best->TabIndex())) best = c;
    return best;
}
}  // namespace

void Runtime::activate(Form& f) {
    State& st = s();
    if (st.active == &f) return;
    Form* prev = st.active;
    st.active = &f;
    erase(st.history, &f);
    st.history.push_back(&f);
    if (prev && prev->loaded_ && !prev->unloading_) {
        Pin pin(*prev);
        if (Control* c = prev->activeControl_) fire(c->LostFocus);
        if (st.active != &f) return;
        fire(prev->Deactivate);
    }
    if (st.active != &f || !f.loaded_) return;
    Pin pin(f);
    fire(f.Activate);
    if (st.active != &f || !f.loaded_ || !f.visible_) return;
    Control* c = f.activeControl_;
    if (!c || !c->canFocus()) c = firstFocusable(f);
    if (!c) return;
    f.activeControl_ = c;
    fireGotFocus(*c);
}

void Runtime::activateNext(Form* leaving) {
    State& st = s();
    int level = static_cast<int>(st.modalStack.size());
    if (leaving && leaving->modalDepth_ > 0) --level;
    for (auto it = st.history.rbegin(); it != st.history.rend(); ++it) {
        Form* f = *it;
        if (f == leaving || !f->loaded_ || !f->visible_ || f->unloading_) continue;
        if (f->shownAtDepth_ < level) continue;
        backend().activateForm(*f);
        activate(*f);
        return;
    }
    if (st.active == leaving) st.active = nullptr;
}

void Runtime::setFocus(Control& c) {
    State& st = s();
    if (!c.canFocus()) return;
    Form& f = c.form();
    if (st.active != &f) activate(f);
    if (f.activeControl_ == &c || !c.canFocus()) return;
    Control* prev = f.activeControl_;
    bool prevPending = prev && prev == st.focusPending;
    f.activeControl_ = &c;
    st.focusPending = &c;
    backend().setFocus(c);
    Pin pin(f);
    if (prev && !prevPending) fire(prev->LostFocus);
    if (f.activeControl_ == &c && st.focusPending == &c) {
        st.focusPending = nullptr;
        fire(c.GotFocus);
    }
}

// ---- model internals ----

void Runtime::setText(TextBox& t, std::string text, int selStart, int selLength, bool notify) {
    t.props_.text = std::move(text);
    int n = utf8::length(t.props_.text);
    t.selStart_ = std::clamp(selStart, 0, n);
    t.selLength_ = std::clamp(selLength, 0, n - t.selStart_);
    if (notify) t.changed(Prop::Text);
}

bool Runtime::setListSelection(ListBox& list, const std::vector<int>& selected, int focused) {
    bool any = false;
    for (std::size_t i = 0; i < list.items_.size(); ++i) {
        bool want = std::find(selected.begin(), selected.end(), static_cast<int>(i)) != selected.end();
        if (list.items_[i].selected != want) {
            list.items_[i].selected = want;
            any = true;
        }
    }
    if (list.listIndex_ != focused) {
        list.listIndex_ = focused;
        any = true;
    }
    if (any) list.changed(Prop::ListIndex);
    return any;
}

void Runtime::setTopIndex(ListBox& list, int top) {
    list.topIndex_ = std::max(0, top);
    list.clampTop();
}

bool Runtime::canInput(const Object& o) {
    State& st = s();
    if (st.endCalled || st.inService) return false;
    const Form& f = o.form();
    if (!f.loaded_ || !f.visible_ || !f.enabled_) return false;
    if (f.shownAtDepth_ < static_cast<int>(st.modalStack.size())) return false;
    return o.effectivelyVisible() && o.effectivelyEnabled();
}

Object* Runtime::hitTest(Object& container, double x, double y) {
    const auto& ch = container.children_;
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) {
        Control* c = *it;
        if (c->kind() != Kind::Label || !c->visible_ || !c->enabled_) continue;
        if (c->rect_.contains(x, y)) return c;
    }
    return &container;
}

void Runtime::translate(const Object& from, const Object& to, double& x, double& y) {
    double fx, fy, tx, ty;
    from.offsetInForm(fx, fy);
    to.offsetInForm(tx, ty);
    x += fx - tx;
    y += fy - ty;
}

void Runtime::pictureDrawn(PictureBox& p) { s().pendingPictures.push_back(&p); }

// ---- UTF-8 ----

namespace utf8 {
int length(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::size_t offset(std::string_view s, int chars) {
    if (chars <= 0) return 0;
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == chars) return i;
            ++n;
        }
    return s.size();
}

std::string encode(int cp) {
    std::string r;
    auto c = static_cast<unsigned>(cp);
    if (c < 0x80) r += static_cast<char>(c);
    else if (c < 0x800) {
        r += static_cast<char>(0xC0 | (c >> 6));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        r += static_cast<char>(0xE0 | (c >> 12));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        r += static_cast<char>(0xF0 | (c >> 18));
        r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    }
    return r;
}

std::vector<int> decode(std::string_view s) {
    std::vector<int> r;
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        int cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        r.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return r;
}
}  // namespace utf8

}  // namespace ui
