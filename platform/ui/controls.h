#pragma once
// The standard controls. A window declares them as members with the system's names:
//   ui::TextBox txtPassword{this, "txtPassword"};
//   ui::Label lblHint{&Frame1, "lblHint"};      // inside a frame (declared before it)
// Setting a property that fired an event in the original fires it here too, synchronously and in
// the same order: TextBox Change (only when the text differs), CheckBox Click on Value,
// OptionButton Click when set true, ListBox/ComboBox Click on ListIndex, ScrollBar Change on Value.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/object.h"

namespace ui {

// ---- windowless controls: drawn by their container, hit-tested by the runtime ----

class Label : public Control {
public:
    Label(Object* container, std::string name = {});
    const std::string& Caption() const { return caption_; }
    void Caption(std::string_view v);          // CR LF (or LF) breaks lines
    int Alignment() const { return alignment_; }
    void Alignment(int v);                     // vbLeftJustify, vbRightJustify, vbCenter
    int BackStyle() const { return backStyle_; }
    void BackStyle(int v);                     // vbTransparent, vbOpaque
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int v);                   // 0 none, 1 fixed single
    bool AutoSize() const { return autoSize_; }
    void AutoSize(bool v);                     // the label takes the size of its caption
    bool WordWrap() const { return wordWrap_; }
    void WordWrap(bool v);                     // with AutoSize: keeps the width, grows the height
    void copyFrom(const Label& o);
private:
    friend class Object;
    void fit();
    std::string caption_;
    int alignment_ = vbLeftJustify, backStyle_ = vbOpaque, borderStyle_ = 0;
    bool autoSize_ = false, wordWrap_ = false;
};

class Shape : public Control {
public:
    Shape(Object* container, std::string name = {});
    int ShapeKind() const { return shape_; }
    void ShapeKind(int v);                     // vbShapeRectangle, ...
    int FillStyle() const { return fillStyle_; }
    void FillStyle(int v);                     // vbFSSolid, vbFSTransparent
    Color FillColor() const { return fillColor_; }
    void FillColor(Color c);
    int BackStyle() const { return backStyle_; }
    void BackStyle(int v);                     // vbTransparent, vbOpaque (BackColor inside)
    Color BorderColor() const { return borderColor_; }
    void BorderColor(Color c);
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int v);                   // 0 transparent, 1 solid
    int BorderWidth() const { return borderWidth_; }
    void BorderWidth(int v);                   // pixels
    void copyFrom(const Shape& o);
private:
    int shape_ = vbShapeRectangle, fillStyle_ = vbFSTransparent, backStyle_ = vbTransparent;
    int borderStyle_ = 1, borderWidth_ = 1;
    Color fillColor_ = vbBlack, borderColor_ = vbWindowText;
};

// ---- windowed controls ----

class TextBox : public Control {
public:
    TextBox(Object* container, std::string name = {});
    const std::string& Text() const { return text_; }
    void Text(std::string_view v);             // Change when the text differs; caret to the start
    int MaxLength() const { return maxLength_; }
    void MaxLength(int v);                     // characters the user may type; 0 = no limit
    bool MultiLine() const { return multiLine_; }
    void MultiLine(bool v);
    int ScrollBars() const { return scrollBars_; }
    void ScrollBars(int v);
    bool Locked() const { return locked_; }
    void Locked(bool v);                       // the user cannot change the text
    const std::string& PasswordChar() const { return passwordChar_; }
    void PasswordChar(std::string_view v);     // shown for every character; empty = the text
    int Alignment() const { return alignment_; }
    void Alignment(int v);
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int v);
    // Selection in characters.
    int SelStart() const { return selStart_; }
    void SelStart(int v);                      // clears the selection length
    int SelLength() const { return selLength_; }
    void SelLength(int v);
    std::string SelText() const;
    void SelText(std::string_view v);          // replaces the selection (Change when it differs)
    int length() const;                        // characters
    Handler Change;
    void copyFrom(const TextBox& o);
private:
    friend struct Runtime;
    std::string text_, passwordChar_;
    int maxLength_ = 0, scrollBars_ = vbSBNone, alignment_ = vbLeftJustify, borderStyle_ = 1;
    bool multiLine_ = false, locked_ = false;
    int selStart_ = 0, selLength_ = 0;
};

class CommandButton : public Control {
public:
    CommandButton(Object* container, std::string name = {});
    const std::string& Caption() const { return caption_; }
    void Caption(std::string_view v);
    bool Default() const { return default_; }
    void Default(bool v);                      // Enter on the form clicks it (one per form)
    bool Cancel() const { return cancel_; }
    void Cancel(bool v);                       // Esc on the form clicks it (one per form)
    int Style() const { return style_; }
    void Style(int v);                         // vbButtonGraphical shows BackColor
    void copyFrom(const CommandButton& o);
private:
    // Sets the Default or Cancel flag; set, it is taken from the form's other buttons.
    void setOnePerForm(bool CommandButton::*flag, bool v);
    std::string caption_;
    bool default_ = false, cancel_ = false;
    int style_ = vbButtonStandard;
};

class CheckBox : public Control {
public:
    CheckBox(Object* container, std::string name = {});
    const std::string& Caption() const { return caption_; }
    void Caption(std::string_view v);
    int Value() const { return value_; }
    void Value(int v);                         // vbUnchecked, vbChecked, vbGrayed (else
                                               // InvalidPropertyValue); Click when it changes
    int Style() const { return style_; }
    void Style(int v);
    int Alignment() const { return alignment_; }
    void Alignment(int v);
    void copyFrom(const CheckBox& o);
private:
    std::string caption_;
    int value_ = vbUnchecked, style_ = vbButtonStandard, alignment_ = vbLeftJustify;
};

// Option buttons form one group per container: setting one true sets the others of its container
// false (without events for them).
class OptionButton : public Control {
public:
    OptionButton(Object* container, std::string name = {});
    const std::string& Caption() const { return caption_; }
    void Caption(std::string_view v);
    bool Value() const { return value_; }
    void Value(bool v);                        // Click when it becomes true
    int Style() const { return style_; }
    void Style(int v);                         // vbButtonGraphical: a toggle button
    int Alignment() const { return alignment_; }
    void Alignment(int v);
    void copyFrom(const OptionButton& o);
private:
    std::string caption_;
    bool value_ = false;
    int style_ = vbButtonStandard, alignment_ = vbLeftJustify;
};

// A container that clips its content; its Left and Top may be negative (a canvas scrolled inside
// another frame).
class Frame : public Control {
public:
    Frame(Object* container, std::string name = {});
    const std::string& Caption() const { return caption_; }
    void Caption(std::string_view v);
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int v);                   // 0 none, 1 fixed single (with the caption)
    void copyFrom(const Frame& o);
private:
    std::string caption_;
    int borderStyle_ = 1;
};

// HScrollBar and VScrollBar. Values are 32-bit.
class ScrollBar : public Control {
public:
    ScrollBar(Kind kind, Object* container, std::string name);
    int Min() const { return min_; }
    void Min(int v);                           // the value moves into the new range (Change)
    int Max() const { return max_; }
    void Max(int v);
    int Value() const { return value_; }
    void Value(int v);                         // InvalidPropertyValue outside Min..Max; Change when it differs
    int SmallChange() const { return smallChange_; }
    void SmallChange(int v);
    int LargeChange() const { return largeChange_; }
    void LargeChange(int v);
    Handler Change;
    Handler Scroll;                            // while the user drags the thumb
    void copyFrom(const ScrollBar& o);
private:
    friend struct Runtime;
    void clampValue();
    int min_ = 0, max_ = 32767, value_ = 0, smallChange_ = 1, largeChange_ = 1;
};
class HScrollBar : public ScrollBar {
public:
    HScrollBar(Object* container, std::string name = {}) : ScrollBar(Kind::HScrollBar, container, std::move(name)) {}
    void copyFrom(const HScrollBar& o) { ScrollBar::copyFrom(o); }
};
class VScrollBar : public ScrollBar {
public:
    VScrollBar(Object* container, std::string name = {}) : ScrollBar(Kind::VScrollBar, container, std::move(name)) {}
    void copyFrom(const VScrollBar& o) { ScrollBar::copyFrom(o); }
};

// Items of list and combo boxes: text and a 32-bit ItemData.
class ListControl : public Control {
public:
    void AddItem(std::string_view item, int index = -1);   // -1: at the end
    void RemoveItem(int index);
    void Clear();                              // ListIndex becomes -1 (no Click)
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int index) const;  // empty text outside the list
    void List(int index, std::string_view v);
    std::int32_t ItemData(int index) const;
    void ItemData(int index, std::int32_t v);
    int NewIndex() const { return newIndex_; } // index of the item added last
    int ListIndex() const { return listIndex_; }
    void ListIndex(int v);                     // -1 .. ListCount-1 (else InvalidPropertyValue);
                                               // Click when it changes
protected:
    ListControl(Kind kind, Object* container, std::string name);
    void copyList(const ListControl& o);
    virtual void selectionChanged() {}
    struct Item { std::string text; std::int32_t data = 0; };
    std::vector<Item> items_;
    int listIndex_ = -1, newIndex_ = -1;
};

class ListBox : public ListControl {
public:
    ListBox(Object* container, std::string name = {});
    // The text of the selected item (empty when none).
    const std::string& Text() const;
    void copyFrom(const ListBox& o);
};

class ComboBox : public ListControl {
public:
    ComboBox(Object* container, std::string name = {});
    int Style() const { return style_; }
    void Style(int v);                         // vbComboDropdownList: the text is the chosen item
    const std::string& Text() const { return text_; }
    void Text(std::string_view v);             // drop-down list: chooses the item with that text
    Handler Change;                            // editable styles: the user changed the text
    void copyFrom(const ComboBox& o);
private:
    friend struct Runtime;
    void selectionChanged() override;
    int style_ = vbComboDropdown;
    std::string text_;
};

// A container and a drawing surface. Drawing goes into an image composed by the runtime
// (one pixel per 15 twips), which the backend shows; the raster operations are exact.
enum LineFlags { LineOnly = 0, B = 1, BF = 3 };
class PictureBox : public Control {
public:
    PictureBox(Object* container, std::string name = {});
    void Move(double left, double top, double width, double height) override;
    using Object::Move;
    // Inner size in twips (the box without its border).
    double ScaleWidth() const;
    double ScaleHeight() const;
    int BorderStyle() const { return borderStyle_; }
    void BorderStyle(int v);                   // 0 none, 1 fixed single (2 px border, as a 3D box)
    bool AutoRedraw() const { return autoRedraw_; }
    void AutoRedraw(bool v);
    int DrawMode() const { return drawMode_; }
    void DrawMode(int v);                      // vbCopyPen, vbNotXorPen, vbXorPen, vbInvert, ...
    double CurrentX() const { return currentX_; }
    void CurrentX(double v) { currentX_ = v; }
    double CurrentY() const { return currentY_; }
    void CurrentY(double v) { currentY_ = v; }
    bool FontTransparent() const { return fontTransparent_; }
    void FontTransparent(bool v) { fontTransparent_ = v; }

    // Clears the image to BackColor; CurrentX = CurrentY = 0.
    void Cls();
    // A line from (x1, y1) to (x2, y2), a box (B) or a filled box (BF), in ForeColor when color
    // is -1; CurrentX/Y move to (x2, y2). Boxes include both corners.
    void Line(double x1, double y1, double x2, double y2, std::int64_t color = -1, int flags = LineOnly);
    // Text at CurrentX/CurrentY in ForeColor, not affected by DrawMode; CurrentX returns to 0 and
    // CurrentY moves down one line per line of text.
    void Print(std::string_view text);
    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text) const;
    // Shows what was drawn (with AutoRedraw the image reaches the screen here).
    void Refresh();
    // The composed image (what the box shows).
    const ui::Image& image() const { return image_; }
    void copyFrom(const PictureBox& o);
private:
    void resizeImage();
    void drawn();
    ui::Image image_;
    int borderStyle_ = 1, drawMode_ = vbCopyPen;
    bool autoRedraw_ = false, fontTransparent_ = true, pending_ = false;
    double currentX_ = 0, currentY_ = 0;
};

// A timer: Tick fires every Interval milliseconds while Enabled and its form is loaded.
class Timer : public Control {
public:
    Timer(Object* container, std::string name = {});
    int Interval() const { return interval_; }
    void Interval(int ms);                     // 0 stops it; a change restarts the count
    void Enabled(bool v) override;             // enabling restarts the count
    using Object::Enabled;
    Handler Tick;                              // the Timer event
    void copyFrom(const Timer& o);
    // For backends: the timer is running (Enabled, Interval > 0, form loaded).
    bool running() const;
private:
    int interval_ = 0;
};

}  // namespace ui
