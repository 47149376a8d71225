#include "platform/ui/form.h"

#include "platform/ui/backend.h"
#include "platform/ui/menu.h"
#include "platform/ui/runtime.h"

namespace ui {

Form::Form(std::string name) : Object(Kind::Form, this, nullptr, std::move(name)) {
    setRect(Rect{0, 0, 4800, 3600});
    setVisibleFlag(false);
    ForeColor(vbButtonText);
}

Form::~Form() { Runtime::forgetForm(*this); }

void Form::Show(int modal, Form* owner) { Runtime::show(*this, modal, owner); }
void Form::Hide() { Runtime::hide(*this); }

void Form::Visible(bool v) {
    if (v) Show();
    else Hide();
}

void Form::Caption(std::string_view v) {
    if (caption_ == v) return;
    bool titleBar = hasTitleBar();
    caption_ = std::string(v);
    changed(Prop::Caption);
    if (hasTitleBar() != titleBar) changed(Prop::Style);
}

void Form::Enabled(bool v) { Object::Enabled(v); }

void Form::Move(double left, double top, double width, double height) {
    bool resized = width != Width() || height != Height();
    Object::Move(left, top, width, height);
    if (resized && loaded_ && Resize) Resize();
}

void Form::frameInsets(double& left, double& top, double& right, double& bottom) const {
    FrameInsets in = backend().frameInsets(*this);
    left = in.left;
    top = in.top;
    right = in.right;
    bottom = in.bottom;
}

double Form::ScaleWidth() const {
    FrameInsets in = backend().frameInsets(*this);
    return std::max(0.0, Width() - in.left - in.right);
}

double Form::ScaleHeight() const {
    FrameInsets in = backend().frameInsets(*this);
    return std::max(0.0, Height() - in.top - in.bottom);
}

void Form::WindowState(int v) {
    if (windowState_ == v) return;
    windowState_ = v;
    changed(Prop::WindowState);
    if (loaded_ && Resize) Resize();
}

void Form::BorderStyle(int v) { if (borderStyle_ != v) { borderStyle_ = v; changed(Prop::Style); } }
void Form::ControlBox(bool v) { if (controlBox_ != v) { controlBox_ = v; changed(Prop::Style); } }
void Form::MinButton(bool v) { if (minButton_ != v) { minButton_ = v; changed(Prop::Style); } }
void Form::MaxButton(bool v) { if (maxButton_ != v) { maxButton_ = v; changed(Prop::Style); } }
void Form::ShowInTaskbar(bool v) { if (showInTaskbar_ != v) { showInTaskbar_ = v; changed(Prop::Style); } }
void Form::StartUpPosition(int v) { startUpPosition_ = v; }
void Form::Icon(std::string_view v) { if (icon_ != v) { icon_ = std::string(v); changed(Prop::Icon); } }
void Form::TopMost(bool v) {
    topMost_ = v;   // told every time: the window is placed again at the top of its band
    changed(Prop::TopMost);
}
void Form::Owner(Form* f) {
    if (f == this || owner_ == f) return;
    owner_ = f;
    changed(Prop::Owner);
}
void Form::CloseBoxEnabled(bool v) { if (closeBox_ != v) { closeBox_ = v; changed(Prop::CloseBox); } }
void Form::Moveable(bool v) { if (moveable_ != v) { moveable_ = v; changed(Prop::Style); } }

bool Form::hasTitleBar() const { return borderStyle_ != vbBSNone && (!caption_.empty() || controlBox_); }

bool Form::hasMenuBar() const {
    for (Control* c : children())
        if (c->kind() == Kind::Menu && c->Visible()) return true;
    return false;
}

void Form::ZOrder(int position) {
    lastZOrder_ = position == vbSendToBack ? vbSendToBack : vbBringToFront;
    changed(Prop::ZOrder);
}

void Form::PopupMenu(Menu& menu, int flags, std::optional<double> X, std::optional<double> Y, const Menu* DefaultMenu) {
    PopupMenuRequest r;
    r.menu = &menu;
    r.flags = flags;
    r.atPointer = !X || !Y;
    r.x = X.value_or(0);
    r.y = Y.value_or(0);
    r.defaultItem = DefaultMenu;
    Runtime::popupMenu(*this, r);
}

void Load(Form& f) { Runtime::load(f); }
bool Unload(Form& f, int unloadMode) { return Runtime::unload(f, unloadMode); }

std::vector<Form*> Forms() { return Runtime::s().forms; }
Form* ActiveForm() { return Runtime::s().active; }

bool ProgramEnded() { return Runtime::ended(); }

int RunProgram(const std::function<void()>& start) {
    Runtime::dispatch([&] {
        start();
        return true;
    });
    if (!Runtime::ended()) backend().run();
    return 0;
}

namespace detail {
void Retire(std::unique_ptr<Form> f) {
    Runtime::teardown(*f);
    auto& st = Runtime::s();
    st.retired.push_back(std::move(f));
    if (st.depth == 0) Runtime::idle();
}
}  // namespace detail

}  // namespace ui
