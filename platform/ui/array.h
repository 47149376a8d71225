#pragma once
// Control arrays: elements of one control type sharing a name and handlers, with sparse indexes
// (Shape1(0..299), option buttons indexed by a size in twips). Handlers get the index first:
//   ui::ControlArray<ui::Label> Label1{this, "Label1"};
//   ...
//   for (int i = 0; i < 300; ++i) Label1.Add(i);
//   Label1.MouseDown = [this](int index, int button, int shift, double x, double y) {
//       Label1_MouseDown(index, button, shift, x, y);
//   };
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/ui/controls.h"
#include "platform/ui/menu.h"

namespace ui {

template <class T>
class ControlArray {
public:
    ControlArray(Object* container, std::string name) : container_(container), name_(std::move(name)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // An element created with the window (its properties as the constructor sets them).
    T& Add(int index) { return Add(index, container_); }
    T& Add(int index, Object* container) {
        T& el = addElement(index, container);
        // Menu items stand in the menu where their array is declared, not after every item.
        if constexpr (std::is_same_v<T, Menu>)
            if (container == container_) el.placeAtDeclaration(declaration_);
        el.attach();
        return el;
    }
    // A new element loaded at run time: a copy of the element with the lowest index, hidden, in
    // front of its siblings. A menu item keeps the visibility it copies and stands in the menu
    // right behind the element with the next lower index.
    T& Load(int index) {
        if (elements_.empty()) throw std::logic_error(name_ + ": no element to load from");
        const T& first = *elements_.begin()->second;
        T* before = nullptr;
        if (auto it = elements_.lower_bound(index); it != elements_.begin()) before = std::prev(it)->second.get();
        T& el = addElement(index, first.container());
        el.copyFrom(first);
        if constexpr (std::is_same_v<T, Menu>) {
            el.declaration_ = first.declaration_;
            if (before) el.placeAfter(*before);
        } else {
            el.Visible(false);
        }
        el.attach();
        return el;
    }
    // Removes an element; one that holds other controls (a menu with items, a frame with its
    // content) cannot go before them.
    void Unload(int index) {
        auto it = elements_.find(index);
        if (it == elements_.end()) return;
        if (!it->second->children().empty())
            throw std::logic_error(name_ + "(" + std::to_string(index) + "): holds other controls");
        elements_.erase(it);
    }

    bool exists(int index) const { return elements_.count(index) != 0; }
    T& operator[](int index) { return at(index); }
    T& operator()(int index) { return at(index); }
    const T& operator[](int index) const { return at(index); }
    T& at(int index) const {
        auto it = elements_.find(index);
        if (it == elements_.end())
            throw std::out_of_range(name_ + "(" + std::to_string(index) + "): no such element");
        return *it->second;
    }
    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    const std::string& Name() const { return name_; }

    // Iteration over the elements in index order.
    class iterator {
    public:
        using Inner = typename std::map<int, std::unique_ptr<T>>::const_iterator;
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;
        iterator() = default;
        explicit iterator(Inner it) : it_(it) {}
        T& operator*() const { return *it_->second; }
        T* operator->() const { return it_->second.get(); }
        iterator& operator++() { ++it_; return *this; }
        iterator operator++(int) { iterator t = *this; ++it_; return t; }
        bool operator==(const iterator& o) const { return it_ == o.it_; }
    private:
        Inner it_;
    };
    iterator begin() const { return iterator(elements_.cbegin()); }
    iterator end() const { return iterator(elements_.cend()); }

    // ---- handlers of all elements (the index first) ----
    std::function<void(int Index)> Click, DblClick, GotFocus, LostFocus;
    std::function<void(int Index, int Button, int Shift, double X, double Y)> MouseDown, MouseMove, MouseUp;
    std::function<void(int Index, int& KeyAscii)> KeyPress;
    std::function<void(int Index, int& KeyCode, int Shift)> KeyDown, KeyUp;
    std::function<void(int Index)> Change;   // text boxes, labels, scroll bars, combo boxes
    std::function<void(int Index)> Scroll;   // scroll bars
    std::function<void(int Index)> Tick;     // timers

private:
    T& addElement(int index, Object* container) {
        if (elements_.count(index)) throw std::logic_error(name_ + ": element " + std::to_string(index) + " exists");
        auto el = std::make_unique<T>(container, name_);
        el->index_ = index;
        bind(*el, index);
        T& ref = *el;
        elements_.emplace(index, std::move(el));
        return ref;
    }
    void bind(T& el, int i) {
        el.Click = [this, i] { if (Click) Click(i); };
        el.DblClick = [this, i] { if (DblClick) DblClick(i); };
        el.GotFocus = [this, i] { if (GotFocus) GotFocus(i); };
        el.LostFocus = [this, i] { if (LostFocus) LostFocus(i); };
        el.MouseDown = [this, i](int b, int s, double x, double y) { if (MouseDown) MouseDown(i, b, s, x, y); };
        el.MouseMove = [this, i](int b, int s, double x, double y) { if (MouseMove) MouseMove(i, b, s, x, y); };
        el.MouseUp = [this, i](int b, int s, double x, double y) { if (MouseUp) MouseUp(i, b, s, x, y); };
        el.KeyPress = [this, i](int& k) { if (KeyPress) KeyPress(i, k); };
        el.KeyDown = [this, i](int& k, int s) { if (KeyDown) KeyDown(i, k, s); };
        el.KeyUp = [this, i](int& k, int s) { if (KeyUp) KeyUp(i, k, s); };
        if constexpr (requires { el.Change; }) el.Change = [this, i] { if (Change) Change(i); };
        if constexpr (requires { el.Scroll; }) el.Scroll = [this, i] { if (Scroll) Scroll(i); };
        if constexpr (requires { el.Tick; }) el.Tick = [this, i] { if (Tick) Tick(i); };
    }

    Object* container_;
    std::string name_;
    unsigned long long declaration_ = Control::nextDeclaration();
    std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace ui
