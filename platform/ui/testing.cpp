#include "platform/ui/testing.h"

#include <filesystem>

#include "platform/core/services.h"
#include "platform/os/paths.h"
#include "platform/ui/input.h"
#include "platform/ui/runtime.h"

namespace ui::test {

namespace {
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
    onFailure = [](const std::string& what) { core::ReportUnexpected(what); };
    boxes_.onUnexpected = [this](const std::string& what) { fail(what); };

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
    backend_.onModal = [this](Form& f) {
        modalsShown_.push_back(f.Name());
        auto it = modal_.find(f.formClass());
        if (it == modal_.end()) {
            fail("modal form " + f.Name() + " shown with no handler (ui.onModal) for its class");
            return;
        }
        it->second(f);
    };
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
    SetBackend(&backend_);
}

Session::~Session() {
    boxes_.verify();
    if (!fileAnswers_.empty()) fail("a scripted open-file answer was never used");
    if (!colorAnswers_.empty()) fail("a scripted colour answer was never used");
    Runtime::reset();
    SetBackend(nullptr);
}

void Session::fail(const std::string& what) {
    if (onFailure) onFailure(what);
}

bool Session::check(bool ok, const Object& o, const char* action) {
    if (!ok) fail(std::string(action) + ": " + describe(o) + " cannot take input now");
    return ok;
}

void Session::answer(std::string_view expected, core::MsgBoxResult result) { boxes_.answer(expected, result); }

void Session::answerOpenFile(std::optional<std::string> path, std::optional<std::string> browsedTo) {
    fileAnswers_.push_back({std::move(path), std::move(browsedTo)});
}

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
    Object* cur = &o;
    while (true) {
        Object* next = nullptr;
        const auto& ch = cur->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) {
            Control* c = *it;
            if (IsWindowless(c->kind()) || c->kind() == Kind::Timer || !c->Visible()) continue;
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
    if (!IsWindowless(o.kind())) return o;
    x += o.Left();
    y += o.Top();
    return *o.container();
}
}  // namespace

Object* Session::mouseReceiver(Object& o, double& x, double& y, const char* action) {
    if (Object* held = backend_.capture()) {
        Runtime::translate(o, *held, x, y);
        return held;
    }
    Object& w = containerPoint(o, x, y);
    Object& target = windowedAt(w, x, y);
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
    mouseDown(o, x, y, button, shift);
    mouseUp(o, x, y, button, shift);
}

void Session::dblClickAt(Object& o, double x, double y, int button, int shift) {
    clickAt(o, x, y, button, shift);
    Object& w = containerPoint(o, x, y);
    Object& target = windowedAt(w, x, y);
    if (!check(canInput(target), target, "dblClick")) return;
    input::DblClick(target, button, shift, x, y);
    if (backend_.capture()) input::MouseUp(*backend_.capture(), button, shift, x, y);
}

void Session::dblClick(Object& o) { dblClickAt(o, o.Width() / 2, o.Height() / 2); }

// ---- controls ----

void Session::click(Control& c) {
    if (IsWindowless(c.kind()) || c.kind() == Kind::Frame) {
        clickAt(c, c.Width() / 2, c.Height() / 2);
        return;
    }
    if (!check(canInput(c), c, "click")) return;
    input::Click(c);
}

void Session::focus(Control& c) {
    if (!check(canInput(c) && c.canFocus(), c, "focus")) return;
    input::GotFocus(c);
}

void Session::type(TextBox& t, std::string_view text) {
    if (!check(canInput(t), t, "type")) return;
    input::GotFocus(t);
    for (int ch : utf8::decode(text)) {
        if (!canInput(t)) return;
        if (ch == '\n') ch = '\r';
        // Enter and Esc go to the form's Default and Cancel buttons, when it has them, without
        // reaching the control.
        if (ch == '\r' && input::DefaultKey(t.form())) continue;
        if (ch == 0x1b && input::CancelKey(t.form())) continue;
        int k = input::KeyPress(t, ch);
        if (k == 0 || !canInput(t)) continue;
        if (k == 0x1b || (k == '\r' && !t.MultiLine())) continue;
        if (t.Locked()) continue;
        const std::string& cur = t.Text();
        std::size_t a = utf8::offset(cur, t.SelStart()), b = utf8::offset(cur, t.SelStart() + t.SelLength());
        if (k == '\b') {
            if (a == b) {
                if (t.SelStart() == 0) continue;
                a = utf8::offset(cur, t.SelStart() - 1);
            }
            int caret = utf8::length(std::string_view(cur).substr(0, a));
            input::TextEdited(t, cur.substr(0, a) + cur.substr(b), caret);
            continue;
        }
        std::string ins = k == '\r' ? std::string("\r\n") : utf8::encode(k);
        std::string next = cur.substr(0, a) + ins + cur.substr(b);
        if (t.MaxLength() > 0 && utf8::length(next) > t.MaxLength()) continue;
        int caret = t.SelStart() + utf8::length(ins);
        input::TextEdited(t, next, caret);
    }
}

void Session::setText(TextBox& t, std::string_view text) {
    if (!check(canInput(t), t, "setText")) return;
    input::GotFocus(t);
    input::SelectionMoved(t, 0, t.length());
    if (text.empty()) type(t, "\b");
    else type(t, text);
}

void Session::choose(ListControl& list, int index) {
    if (!check(canInput(list), list, "choose")) return;
    if (index < 0 || index >= list.ListCount()) {
        fail("choose: " + describe(list) + " has no item " + std::to_string(index));
        return;
    }
    input::Choose(list, index);
}

void Session::choose(ListControl& list, std::string_view text) {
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
    if (Control* c = f.ActiveControl()) input::KeyPress(*c, '\r');
}

void Session::pressEsc(Form& f) {
    if (!check(canInput(f), f, "pressEsc")) return;
    if (input::CancelKey(f)) return;
    if (Control* c = f.ActiveControl()) input::KeyPress(*c, 0x1b);
}

void Session::closeBox(Form& f) {
    if (!check(canInput(f), f, "closeBox")) return;
    input::CloseBox(f);
}

void Session::activate(Form& f) {
    if (!check(canInput(f), f, "activate")) return;
    input::Activated(f);
}

}  // namespace ui::test
