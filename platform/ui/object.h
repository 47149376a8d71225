#pragma once
// The common base of forms and controls: geometry, visibility, colours, font, the handlers of the
// mouse events, the children of a container and the slot a backend keeps its native peer in.
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/error.h"
#include "platform/ui/types.h"

namespace ui {

class Form;
class Control;

// Handlers: plain functions set by the window that owns the control, usually in its constructor:
//   cmdSave.Click = [this] { cmdSave_Click(); };
using Handler = std::function<void()>;
using MouseHandler = std::function<void(int Button, int Shift, double X, double Y)>;
using KeyPressHandler = std::function<void(int& KeyAscii)>;   // set KeyAscii to 0 to drop the key
// KeyDown and KeyUp: the key code (vbKeyA, vbKeyReturn, ...) and the shift state (vbShiftMask,
// vbCtrlMask, vbAltMask added together); setting KeyCode to 0 keeps the key from the control when
// the form's handler sees it first (KeyPreview).
using KeyHandler = std::function<void(int& KeyCode, int Shift)>;

// What is dragged over an object: a list of files (Windows-form paths) from the desktop or a file
// manager, or something else, which GetFormat(vbCFFiles) tells apart. While the drag is only
// over the object the list may be empty (the files are handed over with the drop).
struct DataObject {
    bool hasFiles = false;
    std::vector<std::string> Files;
    bool GetFormat(int format) const { return format == vbCFFiles && hasFiles; }
};
// OLEDragOver: Effect comes as vbDropEffectCopy for a file list (vbDropEffectNone for anything
// else) and the handler may refuse (vbDropEffectNone); State is vbEnter, vbOver or vbLeave.
using OLEDragOverHandler =
    std::function<void(DataObject& Data, int& Effect, int Button, int Shift, double X, double Y, int State)>;
using OLEDragDropHandler = std::function<void(DataObject& Data, int& Effect, int Button, int Shift, double X, double Y)>;

// A property set to a value it cannot take (a list index past the list, a scroll value outside
// its range, a check box value other than 0, 1, 2): error 380, the invalid-property-value error.
// The property keeps its value.
class InvalidPropertyValue : public ombrel::Error {
public:
    explicit InvalidPropertyValue(const std::string& what, int number = 380)
        : ombrel::Error(what), number_(number) {}
    int number() const { return number_; }
private:
    int number_;
};

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Kind kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    // The form the object belongs to (a form is its own).
    Form& form() const { return *form_; }
    // The container a control lies in; nullptr for a form.
    Object* container() const { return container_; }
    // Controls inside this object (forms, frames, picture boxes), in z order: later ones on top.
    const std::vector<Control*>& children() const { return children_; }

    // ---- geometry, in twips (a control: relative to its container's inner area; a form: on the
    //      screen, outer box) ----
    double Left() const { return rect_.Left; }
    double Top() const { return rect_.Top; }
    double Width() const { return rect_.Width; }
    double Height() const { return rect_.Height; }
    void Left(double v) { Move(v, rect_.Top, rect_.Width, rect_.Height); }
    void Top(double v) { Move(rect_.Left, v, rect_.Width, rect_.Height); }
    void Width(double v) { Move(rect_.Left, rect_.Top, v, rect_.Height); }
    void Height(double v) { Move(rect_.Left, rect_.Top, rect_.Width, v); }
    virtual void Move(double left, double top, double width, double height);
    void Move(double left, double top) { Move(left, top, rect_.Width, rect_.Height); }
    const Rect& rect() const { return rect_; }

    // ---- appearance and state ----
    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }
    virtual void Enabled(bool v);
    Color ForeColor() const { return foreColor_; }
    void ForeColor(Color c);
    Color BackColor() const { return backColor_; }
    void BackColor(Color c);
    const ui::Font& Font() const { return font_; }
    void Font(const ui::Font& f);
    const std::string& FontName() const { return font_.Name; }
    double FontSize() const { return font_.Size; }
    bool FontBold() const { return font_.Bold; }
    bool FontItalic() const { return font_.Italic; }
    bool FontUnderline() const { return font_.Underline; }
    void FontName(std::string_view v);
    void FontSize(double v);
    void FontBold(bool v);
    void FontItalic(bool v);
    void FontUnderline(bool v);
    const std::string& ToolTipText() const { return toolTip_; }
    void ToolTipText(std::string_view v);
    int MousePointer() const { return mousePointer_; }
    void MousePointer(int v);
    // Free text for the program's own use.
    std::string Tag;

    // ---- mouse events (forms, labels, frames, picture boxes; coordinates in twips relative to
    //      the object's inner top left corner) ----
    Handler Click;
    Handler DblClick;
    MouseHandler MouseDown;
    MouseHandler MouseMove;
    MouseHandler MouseUp;

    // ---- dropped files (vbOLEDropManual: the object takes drops and fires the events below) ----
    int OLEDropMode() const { return oleDropMode_; }
    void OLEDropMode(int v);
    OLEDragOverHandler OLEDragOver;
    OLEDragDropHandler OLEDragDrop;

    // ---- for backends ----
    // The native peer of the object (set by the backend in create..., cleared in destroy...).
    void* peer() const { return peer_; }
    void setPeer(void* p) { peer_ = p; }
    // True while the object exists for the backend (its form is loaded).
    bool created() const { return created_; }
    // The object and its containers are visible (controls) and enabled.
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;
    // Top left of this object's inner area relative to its form's client area, in twips.
    void offsetInForm(double& x, double& y) const;

protected:
    Object(Kind kind, Form* form, Object* container, std::string name);
    void changed(Prop p);           // tells the backend, when the object is created
    void setVisibleFlag(bool v) { visible_ = v; }
    void setEnabledFlag(bool v) { enabled_ = v; }
    void setRect(const Rect& r) { rect_ = r; }
    void copyAppearance(const Object& o);   // control arrays: what a loaded element takes over

private:
    friend class Control;
    friend class Form;
    friend struct Runtime;
    Kind kind_;
    Form* form_;
    Object* container_;
    std::string name_;
    std::vector<Control*> children_;
    Rect rect_;
    bool visible_ = true;
    bool enabled_ = true;
    bool created_ = false;
    Color foreColor_ = vbWindowText;
    Color backColor_ = vbButtonFace;
    ui::Font font_;
    std::string toolTip_;
    int mousePointer_ = vbDefault;
    int oleDropMode_ = vbOLEDropNone;
    void* peer_ = nullptr;
};

// A control: lies in a container of a form; may be an element of a control array.
class Control : public Object {
public:
    ~Control() override;

    // Index in its control array; -1 when the control is not in one.
    int Index() const { return index_; }

    void Visible(bool v);
    using Object::Visible;

    // Focus: only windowed controls other than frames take it.
    bool canFocus() const;
    // Gives the focus to the control: LostFocus of the control that had it, then GotFocus.
    // Does nothing when the control already has it, or cannot take it (hidden, disabled, the form
    // not shown).
    void SetFocus();
    bool hasFocus() const;
    // Place in the form's tab order (0..n-1; the others move to make room). New controls come last;
    // menus are not in it (-1).
    int TabIndex() const { return tabIndex_; }
    void TabIndex(int v);
    bool TabStop() const { return tabStop_; }
    void TabStop(bool v) { tabStop_ = v; }

    // Z order among the siblings: vbBringToFront (0) or vbSendToBack (1).
    void ZOrder(int position = vbBringToFront);

    // Control arrays: creates the native peer of an element added to a loaded form, once its
    // properties are set.
    void attach();

    Handler GotFocus;
    Handler LostFocus;
    KeyPressHandler KeyPress;
    KeyHandler KeyDown;
    KeyHandler KeyUp;

protected:
    Control(Kind kind, Object* container, std::string name);
    void copyControl(const Control& o);
    // Moves the control right behind a sibling in its container's order (menus: the menu order).
    void placeAfter(const Control& sibling);
    // Controls are numbered in the order they are created, which for the members of a form is the
    // order of their declaration. A menu-item array takes its number where it is declared, and its
    // elements, added later in the form's constructor, stand among their siblings at that place.
    static unsigned long long nextDeclaration();
    void placeAtDeclaration(unsigned long long declaration);
    // Control arrays: a loaded element takes over the appearance of `o` and the properties of its
    // type (`from`: the Props struct each control type keeps them in), then the backend hears of
    // `changes`.
    template <class Props>
    void copyControl(const Control& o, Props& props, const Props& from, std::initializer_list<Prop> changes) {
        copyControl(o);
        props = from;
        for (Prop p : changes) changed(p);
    }

private:
    friend struct Runtime;
    template <class T> friend class ControlArray;
    int index_ = -1;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    unsigned long long declaration_ = nextDeclaration();
};

}  // namespace ui
