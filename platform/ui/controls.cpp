#include "platform/ui/controls.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/strings.h"
#include "platform/ui/backend.h"
#include "platform/ui/collate.h"
#include "platform/ui/form.h"
#include "platform/ui/runtime.h"

namespace ui {

namespace {
template <class T>
bool assign(T& field, const T& v) {
    if (field == v) return false;
    field = v;
    return true;
}
bool assign(std::string& field, std::string_view v) {
    if (field == v) return false;
    field = std::string(v);
    return true;
}
void fire(const Handler& h) {
    if (h) h();
}
}  // namespace

// ---- Label ----

Label::Label(Object* container, std::string name) : Control(Kind::Label, container, std::move(name)) {
    ForeColor(vbButtonText);
}

void Label::Caption(std::string_view v) {
    if (!assign(props_.caption, v)) return;
    changed(Prop::Caption);
    fit();
    fire(Change);
}
void Label::Alignment(int v) { if (assign(props_.alignment, v)) changed(Prop::Style); }
void Label::BackStyle(int v) { if (assign(props_.backStyle, v)) changed(Prop::Style); }
void Label::BorderStyle(int v) { if (assign(props_.borderStyle, v)) { changed(Prop::Style); fit(); } }
void Label::AutoSize(bool v) { if (assign(props_.autoSize, v)) { changed(Prop::Style); fit(); } }
void Label::WordWrap(bool v) { if (assign(props_.wordWrap, v)) { changed(Prop::Style); fit(); } }

void Label::fit() {
    if (!props_.autoSize) return;
    const double border = props_.borderStyle ? 2 * TwipsPerPixel : 0;
    if (!props_.wordWrap) {
        TextExtent e = backend().measureText(Font(), props_.caption);
        Width(e.width + border);
        Height(e.height + border);
        return;
    }
    // Word wrap: the width stays; each line of the caption takes as many rows as it needs.
    const double avail = std::max(1.0, Width() - border);
    double height = 0;
    std::string_view rest = props_.caption;
    while (true) {
        std::size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        TextExtent e = backend().measureText(Font(), line.empty() ? std::string_view("X") : line);
        height += e.height * std::max(1.0, std::ceil(e.width / avail));
        if (nl == std::string_view::npos) break;
        rest = rest.substr(nl + 1);
    }
    Height(height + border);
}

void Label::copyFrom(const Label& o) { copyControl(o, props_, o.props_, {Prop::Caption, Prop::Style}); }

// ---- Shape ----

Shape::Shape(Object* container, std::string name) : Control(Kind::Shape, container, std::move(name)) {
    BackColor(vbWhite);
}
void Shape::ShapeKind(int v) { if (assign(props_.shape, v)) changed(Prop::Style); }
void Shape::FillStyle(int v) { if (assign(props_.fillStyle, v)) changed(Prop::BackColor); }
void Shape::FillColor(Color c) { if (assign(props_.fillColor, c)) changed(Prop::BackColor); }
void Shape::BackStyle(int v) { if (assign(props_.backStyle, v)) changed(Prop::BackColor); }
void Shape::BorderColor(Color c) { if (assign(props_.borderColor, c)) changed(Prop::BackColor); }
void Shape::BorderStyle(int v) { if (assign(props_.borderStyle, v)) changed(Prop::BackColor); }
void Shape::BorderWidth(int v) { if (assign(props_.borderWidth, v)) changed(Prop::Style); }
void Shape::copyFrom(const Shape& o) { copyControl(o, props_, o.props_, {Prop::BackColor, Prop::Style}); }

// ---- TextBox ----

TextBox::TextBox(Object* container, std::string name) : Control(Kind::TextBox, container, std::move(name)) {
    BackColor(vbWindowBackground);
}

void TextBox::Text(std::string_view v) {
    if (props_.text == v) return;
    Runtime::setText(*this, std::string(v), 0, 0, true);
    fire(Change);
}
void TextBox::MaxLength(int v) { if (assign(props_.maxLength, v)) changed(Prop::Style); }
void TextBox::MultiLine(bool v) { if (assign(props_.multiLine, v)) changed(Prop::Style); }
void TextBox::ScrollBars(int v) { if (assign(props_.scrollBars, v)) changed(Prop::Style); }
void TextBox::Locked(bool v) { if (assign(props_.locked, v)) changed(Prop::Style); }
void TextBox::PasswordChar(std::string_view v) { if (assign(props_.passwordChar, v)) changed(Prop::Style); }
void TextBox::Alignment(int v) { if (assign(props_.alignment, v)) changed(Prop::Style); }
void TextBox::BorderStyle(int v) { if (assign(props_.borderStyle, v)) changed(Prop::Style); }

int TextBox::length() const { return utf8::length(props_.text); }

void TextBox::SelStart(int v) {
    v = std::clamp(v, 0, length());
    selStart_ = v;
    selLength_ = 0;
    changed(Prop::Selection);
}

void TextBox::SelLength(int v) {
    selLength_ = std::clamp(v, 0, length() - selStart_);
    changed(Prop::Selection);
}

std::string TextBox::SelText() const {
    std::size_t a = utf8::offset(props_.text, selStart_), b = utf8::offset(props_.text, selStart_ + selLength_);
    return props_.text.substr(a, b - a);
}

void TextBox::SelText(std::string_view v) {
    std::size_t a = utf8::offset(props_.text, selStart_), b = utf8::offset(props_.text, selStart_ + selLength_);
    std::string t = props_.text.substr(0, a) + std::string(v) + props_.text.substr(b);
    int caret = selStart_ + utf8::length(v);
    bool differs = t != props_.text;
    Runtime::setText(*this, std::move(t), caret, 0, true);
    if (differs) fire(Change);
}

void TextBox::copyFrom(const TextBox& o) {
    selStart_ = selLength_ = 0;
    copyControl(o, props_, o.props_, {Prop::Style, Prop::Text});
}

// ---- CommandButton ----

CommandButton::CommandButton(Object* container, std::string name)
    : Control(Kind::CommandButton, container, std::move(name)) {
    ForeColor(vbButtonText);
}
void CommandButton::Caption(std::string_view v) { if (assign(props_.caption, v)) changed(Prop::Caption); }
void CommandButton::setOnePerForm(bool CommandButton::*flag, bool v) {
    if (v)
        for (Control* c : form().controls())
            if (c != this && c->kind() == Kind::CommandButton) {
                auto* b = static_cast<CommandButton*>(c);
                if (b->*flag) { b->*flag = false; b->changed(Prop::Style); }
            }
    if (assign(this->*flag, v)) changed(Prop::Style);
}
void CommandButton::Default(bool v) { setOnePerForm(&CommandButton::default_, v); }
void CommandButton::Cancel(bool v) { setOnePerForm(&CommandButton::cancel_, v); }
void CommandButton::Style(int v) { if (assign(props_.style, v)) changed(Prop::Style); }
void CommandButton::copyFrom(const CommandButton& o) { copyControl(o, props_, o.props_, {Prop::Caption, Prop::Style}); }

// ---- CheckBox ----

CheckBox::CheckBox(Object* container, std::string name) : Control(Kind::CheckBox, container, std::move(name)) {
    ForeColor(vbButtonText);
}
void CheckBox::Caption(std::string_view v) { if (assign(props_.caption, v)) changed(Prop::Caption); }
void CheckBox::Value(int v) {
    if (v < vbUnchecked || v > vbGrayed) throw InvalidPropertyValue(Name() + ".Value = " + std::to_string(v));
    if (!assign(props_.value, v)) return;
    changed(Prop::Value);
    fire(Click);
}
void CheckBox::Style(int v) { if (assign(props_.style, v)) changed(Prop::Style); }
void CheckBox::Alignment(int v) { if (assign(props_.alignment, v)) changed(Prop::Style); }
void CheckBox::copyFrom(const CheckBox& o) {
    copyControl(o, props_, o.props_, {Prop::Caption, Prop::Value, Prop::Style});
}

// ---- OptionButton ----

OptionButton::OptionButton(Object* container, std::string name)
    : Control(Kind::OptionButton, container, std::move(name)) {
    ForeColor(vbButtonText);
}
void OptionButton::Caption(std::string_view v) { if (assign(props_.caption, v)) changed(Prop::Caption); }
void OptionButton::Value(bool v) {
    if (value_ == v) return;
    if (v)
        for (Control* c : container()->children())
            if (c != this && c->kind() == Kind::OptionButton) {
                auto* o = static_cast<OptionButton*>(c);
                if (o->value_) { o->value_ = false; o->changed(Prop::Value); }
            }
    value_ = v;
    changed(Prop::Value);
    if (v) fire(Click);
}
void OptionButton::Style(int v) { if (assign(props_.style, v)) changed(Prop::Style); }
void OptionButton::Alignment(int v) { if (assign(props_.alignment, v)) changed(Prop::Style); }
void OptionButton::copyFrom(const OptionButton& o) { copyControl(o, props_, o.props_, {Prop::Caption, Prop::Style}); }

// ---- Frame ----

Frame::Frame(Object* container, std::string name) : Control(Kind::Frame, container, std::move(name)) {
    ForeColor(vbButtonText);
}
void Frame::Caption(std::string_view v) { if (assign(props_.caption, v)) changed(Prop::Caption); }
void Frame::BorderStyle(int v) { if (assign(props_.borderStyle, v)) changed(Prop::Style); }
void Frame::copyFrom(const Frame& o) { copyControl(o, props_, o.props_, {Prop::Caption, Prop::Style}); }

// ---- ScrollBar ----

ScrollBar::ScrollBar(Kind kind, Object* container, std::string name) : Control(kind, container, std::move(name)) {}

void ScrollBar::clampValue() {
    int lo = std::min(props_.min, props_.max), hi = std::max(props_.min, props_.max);
    int v = std::clamp(props_.value, lo, hi);
    if (v == props_.value) return;
    props_.value = v;
    changed(Prop::Value);
    fire(Change);
}
void ScrollBar::Min(int v) {
    if (!assign(props_.min, v)) return;
    changed(Prop::Range);
    clampValue();
}
void ScrollBar::Max(int v) {
    if (!assign(props_.max, v)) return;
    changed(Prop::Range);
    clampValue();
}
void ScrollBar::Value(int v) {
    if (v < std::min(props_.min, props_.max) || v > std::max(props_.min, props_.max))
        throw InvalidPropertyValue(Name() + ".Value = " + std::to_string(v));
    if (!assign(props_.value, v)) return;
    changed(Prop::Value);
    fire(Change);
}
void ScrollBar::SmallChange(int v) { if (assign(props_.smallChange, v)) changed(Prop::Range); }
void ScrollBar::LargeChange(int v) { if (assign(props_.largeChange, v)) changed(Prop::Range); }
void ScrollBar::copyFrom(const ScrollBar& o) { copyControl(o, props_, o.props_, {Prop::Range, Prop::Value}); }

// ---- lists ----

ListControl::ListControl(Kind kind, Object* container, std::string name) : Control(kind, container, std::move(name)) {
    BackColor(vbWindowBackground);
}

void ListControl::checkIndex(int index, const char* what) const {
    if (index < 0 || index >= ListCount())
        throw InvalidPropertyValue(Name() + "." + what + "(" + std::to_string(index) + ")", 381);
}

void ListControl::AddItem(std::string_view item, int index) {
    int n = ListCount();
    if (index < -1 || index > n) throw InvalidPropertyValue(Name() + ".AddItem index " + std::to_string(index), 5);
    if (index == -1) {
        index = n;
        if (sorted_)
            index = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), item,
                                                      [](std::string_view t, const Item& it) {
                                                          return CompareText(t, it.text) < 0;
                                                      }) -
                                     items_.begin());
    }
    items_.insert(items_.begin() + index, Item{std::string(item), 0, false});
    newIndex_ = index;
    if (listIndex_ >= index) ++listIndex_;
    changed(Prop::List);
    if (listIndex_ >= 0) changed(Prop::ListIndex);
}

void ListControl::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) throw InvalidPropertyValue(Name() + ".RemoveItem " + std::to_string(index), 5);
    items_.erase(items_.begin() + index);
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    newIndex_ = -1;
    changed(Prop::List);
    changed(Prop::ListIndex);
    selectionChanged();
    itemsRemoved();
}

void ListControl::Clear() {
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    changed(Prop::List);
    changed(Prop::ListIndex);
    selectionChanged();
    itemsRemoved();
}

const std::string& ListControl::List(int index) const {
    static const std::string empty;
    if (index < 0 || index >= ListCount()) return empty;
    return items_[index].text;
}

void ListControl::List(int index, std::string_view v) {
    if (index < 0 || index >= ListCount()) throw InvalidPropertyValue(Name() + ".List(" + std::to_string(index) + ")");
    items_[index].text = std::string(v);
    changed(Prop::List);
    if (index == listIndex_) selectionChanged();
}

std::int32_t ListControl::ItemData(int index) const {
    if (index < 0 || index >= ListCount()) throw InvalidPropertyValue(Name() + ".ItemData(" + std::to_string(index) + ")");
    return items_[index].data;
}

void ListControl::ItemData(int index, std::int32_t v) {
    if (index < 0 || index >= ListCount()) throw InvalidPropertyValue(Name() + ".ItemData(" + std::to_string(index) + ")");
    items_[index].data = v;
}

void ListControl::ListIndex(int v) {
    if (v < -1 || v >= ListCount()) throw InvalidPropertyValue(Name() + ".ListIndex = " + std::to_string(v));
    bool multi = kind() != Kind::ComboBox && static_cast<const ListBox*>(this)->MultiSelect() != vbMultiSelectNone;
    // In a multi-select list the item with the focus is selected as well.
    bool selects = multi && v >= 0 && !items_[v].selected;
    if (selects) items_[v].selected = true;
    if (!assign(listIndex_, v) && !selects) return;
    selectionChanged();
    changed(Prop::ListIndex);
    fire(Click);
}

void ListControl::Sorted(bool v) {
    if (!assign(sorted_, v)) return;
    changed(Prop::Style);
    if (!v || items_.empty()) return;
    const Item* current = listIndex_ >= 0 ? &items_[listIndex_] : nullptr;
    std::vector<std::size_t> order(items_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return CompareText(items_[a].text, items_[b].text) < 0; });
    std::vector<Item> sorted;
    int index = -1;
    for (std::size_t i : order) {
        if (&items_[i] == current) index = static_cast<int>(sorted.size());
        sorted.push_back(items_[i]);
    }
    items_ = std::move(sorted);
    listIndex_ = index;
    newIndex_ = -1;
    changed(Prop::List);
    changed(Prop::ListIndex);
}

void ListControl::copyList(const ListControl& o) {
    copyControl(o);
    items_ = o.items_;
    listIndex_ = o.listIndex_;
    newIndex_ = o.newIndex_;
    sorted_ = o.sorted_;
    changed(Prop::List);
    changed(Prop::ListIndex);
}

ListBox::ListBox(Object* container, std::string name) : ListBox(Kind::ListBox, container, std::move(name)) {}
ListBox::ListBox(Kind kind, Object* container, std::string name) : ListControl(kind, container, std::move(name)) {}

const std::string& ListBox::Text() const { return List(listIndex_); }

void ListBox::MultiSelect(int v) {
    if (!assign(multiSelect_, v)) return;
    for (Item& it : items_) it.selected = false;
    changed(Prop::Style);
    changed(Prop::ListIndex);
}

bool ListBox::Selected(int index) const {
    checkIndex(index, "Selected");
    return multiSelect_ == vbMultiSelectNone ? index == listIndex_ : items_[index].selected;
}

void ListBox::Selected(int index, bool v) {
    checkIndex(index, "Selected");
    if (multiSelect_ == vbMultiSelectNone) {
        if (v) ListIndex(index);
        else if (index == listIndex_) ListIndex(-1);
        return;
    }
    if (!assign(items_[index].selected, v)) return;
    changed(Prop::ListIndex);
    fire(Click);
}

int ListBox::SelCount() const {
    if (multiSelect_ == vbMultiSelectNone) return listIndex_ >= 0 ? 1 : 0;
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const Item& it) { return it.selected; }));
}

int ListBox::visibleRows() const {
    const double border = 2 * 2 * TwipsPerPixel;
    double row = backend().measureText(Font(), "X").height;
    if (row <= 0) return 1;
    return std::max(1, static_cast<int>((Height() - border) / row));
}

void ListBox::clampTop() {
    int top = std::clamp(topIndex_, 0, std::max(0, ListCount() - visibleRows()));
    if (assign(topIndex_, top)) changed(Prop::TopIndex);
}

void ListBox::TopIndex(int v) {
    if (v < 0 || (v >= ListCount() && !(v == 0 && ListCount() == 0)))
        throw InvalidPropertyValue(Name() + ".TopIndex = " + std::to_string(v));
    if (assign(topIndex_, v)) changed(Prop::TopIndex);
    clampTop();
}

void ListBox::copyFrom(const ListBox& o) {
    copyList(o);
    multiSelect_ = o.multiSelect_;
    topIndex_ = o.topIndex_;
    changed(Prop::Style);
    changed(Prop::TopIndex);
}

ComboBox::ComboBox(Object* container, std::string name) : ListControl(Kind::ComboBox, container, std::move(name)) {}

void ComboBox::Style(int v) { if (assign(style_, v)) changed(Prop::Style); }

void ComboBox::Text(std::string_view v) {
    if (style_ == vbComboDropdownList) {
        for (int i = 0; i < ListCount(); ++i)
            if (items_[i].text == v) {
                ListIndex(i);
                return;
            }
        throw InvalidPropertyValue(Name() + ".Text is read-only", 383);
    }
    if (!assign(text_, v)) return;
    selStart_ = selLength_ = 0;
    changed(Prop::Text);
    fire(Change);
}

void ComboBox::SelStart(int v) {
    selStart_ = std::clamp(v, 0, utf8::length(text_));
    selLength_ = 0;
    changed(Prop::Selection);
}

void ComboBox::SelLength(int v) {
    selLength_ = std::clamp(v, 0, utf8::length(text_) - selStart_);
    changed(Prop::Selection);
}

void ComboBox::selectionChanged() {
    if (listIndex_ >= 0) text_ = items_[listIndex_].text;
    else if (style_ == vbComboDropdownList) text_.clear();
    selStart_ = selLength_ = 0;
}

void ComboBox::copyFrom(const ComboBox& o) {
    copyList(o);
    style_ = o.style_;
    text_ = o.text_;
    changed(Prop::Style);
    changed(Prop::Text);
}

// ---- FileListBox ----

namespace {
// The folder as a list keeps it: no trailing backslash, except at a drive's or share's root.
std::string FolderText(std::string_view v) {
    std::string p(v);
    while (p.size() > 1 && (p.back() == '\\' || p.back() == '/')) {
        if (p.size() == 3 && p[1] == ':') break;   // "C:\"
        p.pop_back();
    }
    return p;
}
}  // namespace

FileListBox::FileListBox(Object* container, std::string name)
    : ListBox(Kind::FileListBox, container, std::move(name)) {
    std::error_code ec;
    std::filesystem::path cwd = std::filesystem::current_path(ec);
    path_ = ec ? std::string() : FolderText(os::NativeToWindows(cwd.string()));
    Sorted(true);
    read();
}

void FileListBox::Path(std::string_view v) {
    std::string p = FolderText(v);
    if (!os::DirExists(p)) throw InvalidPropertyValue(Name() + ".Path = " + p, 76);
    bool differs = p != path_;
    path_ = std::move(p);
    read();
    if (differs) fire(PathChange);
}

void FileListBox::Pattern(std::string_view v) {
    bool differs = v != pattern_;
    pattern_ = std::string(v);
    read();
    if (differs) fire(PatternChange);
}

void FileListBox::Refresh() { read(); }

void FileListBox::read() {
    std::vector<std::string> names;
    std::string_view rest = pattern_;
    while (true) {
        std::size_t semi = rest.find(';');
        std::string pattern = text::Trim(rest.substr(0, semi));
        if (!pattern.empty())
            for (std::string& n : os::ListDir(path_, pattern))
                if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(std::move(n));
        if (semi == std::string_view::npos) break;
        rest = rest.substr(semi + 1);
    }
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    items_.clear();
    for (std::string& n : names) items_.push_back(Item{std::move(n), 0, false});
    listIndex_ = -1;
    newIndex_ = -1;
    changed(Prop::List);
    changed(Prop::ListIndex);
    clampTop();
}

void FileListBox::copyFrom(const FileListBox& o) {
    ListBox::copyFrom(o);
    path_ = o.path_;
    pattern_ = o.pattern_;
}

// ---- Timer ----

Timer::Timer(Object* container, std::string name) : Control(Kind::Timer, container, std::move(name)) {}

void Timer::Interval(int ms) {
    if (!assign(interval_, std::max(0, ms))) return;
    if (created()) backend().timerChanged(*this);
}

void Timer::Enabled(bool v) {
    if (Object::Enabled() == v) return;
    setEnabledFlag(v);
    if (created()) backend().timerChanged(*this);
}

bool Timer::running() const { return created() && Object::Enabled() && interval_ > 0 && form().loaded(); }

void Timer::copyFrom(const Timer& o) {
    copyControl(o);
    interval_ = o.interval_;
    if (created()) backend().timerChanged(*this);
}

}  // namespace ui
