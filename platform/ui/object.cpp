#include "platform/ui/object.h"

#include <algorithm>

#include "platform/ui/backend.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/runtime.h"

namespace ui {

Object::Object(Kind kind, Form* form, Object* container, std::string name)
    : kind_(kind), form_(form), container_(container), name_(std::move(name)) {}

Object::~Object() = default;

void Object::changed(Prop p) {
    if (created_) backend().changed(*this, p);
}

void Object::Move(double left, double top, double width, double height) {
    Rect r{left, top, width, height};
    if (r == rect_) return;
    rect_ = r;
    changed(Prop::Geometry);
}

void Object::Enabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    changed(Prop::Enabled);
}

void Object::ForeColor(Color c) {
    if (foreColor_ == c) return;
    foreColor_ = c;
    changed(Prop::ForeColor);
}

void Object::BackColor(Color c) {
    if (backColor_ == c) return;
    backColor_ = c;
    changed(Prop::BackColor);
    // A picture box's new back colour erases what was drawn on it.
    if (kind_ == Kind::PictureBox) static_cast<PictureBox*>(this)->Cls();
}

void Object::Font(const ui::Font& f) {
    if (font_ == f) return;
    font_ = f;
    changed(Prop::Font);
    if (kind_ == Kind::Label) static_cast<Label*>(this)->fit();
}

void Object::FontName(std::string_view v) { ui::Font f = font_; f.Name = std::string(v); Font(f); }
void Object::FontSize(double v) { ui::Font f = font_; f.Size = v; Font(f); }
void Object::FontBold(bool v) { ui::Font f = font_; f.Bold = v; Font(f); }
void Object::FontItalic(bool v) { ui::Font f = font_; f.Italic = v; Font(f); }
void Object::FontUnderline(bool v) { ui::Font f = font_; f.Underline = v; Font(f); }

void Object::ToolTipText(std::string_view v) {
    if (toolTip_ == v) return;
    toolTip_ = std::string(v);
    changed(Prop::ToolTipText);
}

void Object::OLEDropMode(int v) {
    if (oleDropMode_ == v) return;
    oleDropMode_ = v;
    changed(Prop::OLEDropMode);
}

void Object::MousePointer(int v) {
    if (mousePointer_ == v) return;
    mousePointer_ = v;
    changed(Prop::MousePointer);
}

bool Object::effectivelyVisible() const {
    for (const Object* o = this; o; o = o->container_)
        if (!o->visible_) return false;
    return true;
}

bool Object::effectivelyEnabled() const {
    for (const Object* o = this; o; o = o->container_)
        if (!o->enabled_) return false;
    return true;
}

namespace {
// Offset of a container's inner area from its top left corner.
double innerOffset(const Object& o) {
    if (o.kind() == Kind::PictureBox && static_cast<const PictureBox&>(o).BorderStyle() == 1) return 2 * TwipsPerPixel;
    return 0;
}
}  // namespace

void Object::offsetInForm(double& x, double& y) const {
    x = 0;
    y = 0;
    if (kind_ == Kind::Form) return;
    x = rect_.Left;
    y = rect_.Top;
    for (const Object* c = container_; c && c->kind_ != Kind::Form; c = c->container_) {
        x += c->rect_.Left + innerOffset(*c);
        y += c->rect_.Top + innerOffset(*c);
    }
    if (IsContainer(kind_)) {
        x += innerOffset(*this);
        y += innerOffset(*this);
    }
}

void Object::copyAppearance(const Object& o) {
    rect_ = o.rect_;
    enabled_ = o.enabled_;
    foreColor_ = o.foreColor_;
    backColor_ = o.backColor_;
    font_ = o.font_;
    toolTip_ = o.toolTip_;
    mousePointer_ = o.mousePointer_;
    Tag = o.Tag;
    for (Prop p : {Prop::Geometry, Prop::Enabled, Prop::ForeColor, Prop::BackColor, Prop::Font, Prop::ToolTipText,
                   Prop::MousePointer})
        changed(p);
}

// ---- Control ----

Control::Control(Kind kind, Object* container, std::string name)
    : Object(kind, &container->form(), container, std::move(name)) {
    container->children_.push_back(this);
    Form& f = form();
    // Menus stand outside the tab order.
    tabIndex_ = static_cast<int>(std::count_if(f.controls_.begin(), f.controls_.end(),
                                               [](const Control* c) { return c->kind() != Kind::Menu; }));
    if (kind == Kind::Menu) tabIndex_ = -1;
    f.controls_.push_back(this);
}

Control::~Control() {
    Runtime::forgetControl(*this);
    auto& sib = container()->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    auto& all = form().controls_;
    all.erase(std::find(all.begin(), all.end(), this));
}

void Control::Visible(bool v) {
    if (Object::Visible() == v) return;
    setVisibleFlag(v);
    changed(Prop::Visible);
}

bool Control::canFocus() const {
    switch (kind()) {
    case Kind::TextBox: case Kind::CommandButton: case Kind::CheckBox: case Kind::OptionButton:
    case Kind::HScrollBar: case Kind::VScrollBar: case Kind::ComboBox: case Kind::ListBox:
    case Kind::PictureBox: case Kind::FileListBox: case Kind::WebBrowser:
        break;
    default:
        return false;
    }
    return form().loaded() && form().Visible() && effectivelyVisible() && effectivelyEnabled();
}

void Control::SetFocus() { Runtime::setFocus(*this); }

bool Control::hasFocus() const { return form().activeControl_ == this; }

void Control::TabIndex(int v) {
    // The tab order of a form is 0..n-1: the control takes its place and the others move up or
    // down one step.
    if (kind() == Kind::Menu) return;
    std::vector<Control*> order;
    for (Control* c : form().controls_)
        if (c->kind() != Kind::Menu) order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->tabIndex_ < b->tabIndex_; });
    order.erase(std::find(order.begin(), order.end(), this));
    v = std::clamp(v, 0, static_cast<int>(order.size()));
    order.insert(order.begin() + v, this);
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        Control* c = order[static_cast<std::size_t>(i)];
        if (c->tabIndex_ == i) continue;
        c->tabIndex_ = i;
        c->changed(Prop::TabIndex);
    }
}

void Control::ZOrder(int position) {
    auto& sib = container()->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    if (position == vbSendToBack) sib.insert(sib.begin(), this);
    else sib.push_back(this);
    changed(Prop::ZOrder);
}

void Control::placeAfter(const Control& sibling) {
    auto& sib = container()->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    auto at = std::find(sib.begin(), sib.end(), &sibling);
    sib.insert(at == sib.end() ? sib.end() : at + 1, this);
    changed(Prop::ZOrder);
}

unsigned long long Control::nextDeclaration() {
    static unsigned long long next = 0;
    return ++next;
}

void Control::placeAtDeclaration(unsigned long long declaration) {
    declaration_ = declaration;
    auto& sib = container()->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    sib.insert(std::find_if(sib.begin(), sib.end(), [&](const Control* c) { return c->declaration_ > declaration; }),
               this);
    changed(Prop::ZOrder);
}

void Control::copyControl(const Control& o) {
    copyAppearance(o);
    tabStop_ = o.tabStop_;
}

}  // namespace ui
