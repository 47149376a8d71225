#pragma once
// The standard controls. A window declares them as members with the system's names:
//   ui::TextBox txtPassword{this, "txtPassword"};
//   ui::Label lblHint{&Frame1, "lblHint"};      // inside a frame (declared before it)
// Some property settings fire events, synchronously and in this order, as the programs' handlers
// expect: TextBox Change (only when the text differs), Label Change (when the caption differs), CheckBox Click on Value, OptionButton Click
// when set true, ListBox/ComboBox Click on ListIndex, ScrollBar Change on Value.
// Each control type keeps the properties a new element of a control array takes over from the
// first element in one struct (props_), so copyFrom takes them over in one assignment.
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
    const std::string& Caption() const { return props_.caption; }
    void Caption(std::string_view v);          // CR LF (or LF) breaks lines; Change when it differs
    int Alignment() const { return props_.alignment; }
    void Alignment(int v);                     // vbLeftJustify, vbRightJustify, vbCenter
    int BackStyle() const { return props_.backStyle; }
    void BackStyle(int v);                     // vbTransparent, vbOpaque
    int BorderStyle() const { return props_.borderStyle; }
    void BorderStyle(int v);                   // 0 none, 1 fixed single
    bool AutoSize() const { return props_.autoSize; }
    void AutoSize(bool v);                     // the label takes the size of its caption
    bool WordWrap() const { return props_.wordWrap; }
    void WordWrap(bool v);                     // with AutoSize: keeps the width, grows the height
    Handler Change;
    void copyFrom(const Label& o);
private:
    friend class Object;
    void fit();
    struct Props {
        std::string caption;
        int alignment = vbLeftJustify, backStyle = vbOpaque, borderStyle = 0;
        bool autoSize = false, wordWrap = false;
    } props_;
};

class Shape : public Control {
public:
    Shape(Object* container, std::string name = {});
    int ShapeKind() const { return props_.shape; }
    void ShapeKind(int v);                     // vbShapeRectangle, ...
    int FillStyle() const { return props_.fillStyle; }
    void FillStyle(int v);                     // vbFSSolid, vbFSTransparent
    Color FillColor() const { return props_.fillColor; }
    void FillColor(Color c);
    int BackStyle() const { return props_.backStyle; }
    void BackStyle(int v);                     // vbTransparent, vbOpaque (BackColor inside)
    Color BorderColor() const { return props_.borderColor; }
    void BorderColor(Color c);
    int BorderStyle() const { return props_.borderStyle; }
    void BorderStyle(int v);                   // 0 transparent, 1 solid
    int BorderWidth() const { return props_.borderWidth; }
    void BorderWidth(int v);                   // pixels
    void copyFrom(const Shape& o);
private:
    struct Props {
        int shape = vbShapeRectangle, fillStyle = vbFSTransparent, backStyle = vbTransparent;
        int borderStyle = 1, borderWidth = 1;
        Color fillColor = vbBlack, borderColor = vbWindowText;
    } props_;
};

// ---- windowed controls ----

class TextBox : public Control {
public:
    TextBox(Object* container, std::string name = {});
    const std::string& Text() const { return props_.text; }
    void Text(std::string_view v);             // Change when the text differs; caret to the start
    int MaxLength() const { return props_.maxLength; }
    void MaxLength(int v);                     // characters the user may type; 0 = no limit
    bool MultiLine() const { return props_.multiLine; }
    void MultiLine(bool v);
    int ScrollBars() const { return props_.scrollBars; }
    void ScrollBars(int v);
    bool Locked() const { return props_.locked; }
    void Locked(bool v);                       // the user cannot change the text
    const std::string& PasswordChar() const { return props_.passwordChar; }
    void PasswordChar(std::string_view v);     // shown for every character; empty = the text
    int Alignment() const { return props_.alignment; }
    void Alignment(int v);
    int BorderStyle() const { return props_.borderStyle; }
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
    struct Props {
        std::string text, passwordChar;
        int maxLength = 0, scrollBars = vbSBNone, alignment = vbLeftJustify, borderStyle = 1;
        bool multiLine = false, locked = false;
    } props_;
    int selStart_ = 0, selLength_ = 0;   // not taken over: a new element starts with the caret at 0
};

class CommandButton : public Control {
public:
    CommandButton(Object* container, std::string name = {});
    const std::string& Caption() const { return props_.caption; }
    void Caption(std::string_view v);
    bool Default() const { return default_; }
    void Default(bool v);                      // Enter on the form clicks it (one per form)
    bool Cancel() const { return cancel_; }
    void Cancel(bool v);                       // Esc on the form clicks it (one per form)
    int Style() const { return props_.style; }
    void Style(int v);                         // vbButtonGraphical shows BackColor
    void copyFrom(const CommandButton& o);
private:
    // Sets the Default or Cancel flag; set, it is taken from the form's other buttons.
    void setOnePerForm(bool CommandButton::*flag, bool v);
    struct Props {
        std::string caption;
        int style = vbButtonStandard;
    } props_;
    bool default_ = false, cancel_ = false;   // not taken over: one button of a form each
};

class CheckBox : public Control {
public:
    CheckBox(Object* container, std::string name = {});
    const std::string& Caption() const { return props_.caption; }
    void Caption(std::string_view v);
    int Value() const { return props_.value; }
    void Value(int v);                         // vbUnchecked, vbChecked, vbGrayed (else
                                               // InvalidPropertyValue); Click when it changes
    int Style() const { return props_.style; }
    void Style(int v);
    int Alignment() const { return props_.alignment; }
    void Alignment(int v);
    void copyFrom(const CheckBox& o);
private:
    struct Props {
        std::string caption;
        int value = vbUnchecked, style = vbButtonStandard, alignment = vbLeftJustify;
    } props_;
};

// Option buttons form one group per container: setting one true sets the others of its container
// false (without events for them).
class OptionButton : public Control {
public:
    OptionButton(Object* container, std::string name = {});
    const std::string& Caption() const { return props_.caption; }
    void Caption(std::string_view v);
    bool Value() const { return value_; }
    void Value(bool v);                        // Click when it becomes true
    int Style() const { return props_.style; }
    void Style(int v);                         // vbButtonGraphical: a toggle button
    int Alignment() const { return props_.alignment; }
    void Alignment(int v);
    void copyFrom(const OptionButton& o);
private:
    struct Props {
        std::string caption;
        int style = vbButtonStandard, alignment = vbLeftJustify;
    } props_;
    bool value_ = false;   // not taken over: one button of a group is set
};

// A container that clips its content; its Left and Top may be negative (a canvas scrolled inside
// another frame).
class Frame : public Control {
public:
    Frame(Object* container, std::string name = {});
    const std::string& Caption() const { return props_.caption; }
    void Caption(std::string_view v);
    int BorderStyle() const { return props_.borderStyle; }
    void BorderStyle(int v);                   // 0 none, 1 fixed single (with the caption)
    void copyFrom(const Frame& o);
private:
    struct Props {
        std::string caption;
        int borderStyle = 1;
    } props_;
};

// HScrollBar and VScrollBar. Values are 32-bit.
class ScrollBar : public Control {
public:
    ScrollBar(Kind kind, Object* container, std::string name);
    int Min() const { return props_.min; }
    void Min(int v);                           // the value moves into the new range (Change)
    int Max() const { return props_.max; }
    void Max(int v);
    int Value() const { return props_.value; }
    void Value(int v);                         // InvalidPropertyValue outside Min..Max; Change when it differs
    int SmallChange() const { return props_.smallChange; }
    void SmallChange(int v);
    int LargeChange() const { return props_.largeChange; }
    void LargeChange(int v);
    Handler Change;
    Handler Scroll;                            // while the user drags the thumb
    void copyFrom(const ScrollBar& o);
private:
    friend struct Runtime;
    void clampValue();
    struct Props {
        int min = 0, max = 32767, value = 0, smallChange = 1, largeChange = 1;
    } props_;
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
    // Adds an item at `index`, or (-1) at the end, or, in a sorted list, at its place in the
    // system's order (CompareText; after the items it equals); NewIndex tells where it went.
    void AddItem(std::string_view item, int index = -1);
    void RemoveItem(int index);
    void Clear();                              // ListIndex becomes -1 (no Click)
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int index) const;  // empty text outside the list
    void List(int index, std::string_view v);  // the item keeps its place, also in a sorted list
    std::int32_t ItemData(int index) const;
    void ItemData(int index, std::int32_t v);
    int NewIndex() const { return newIndex_; } // index of the item added last
    int ListIndex() const { return listIndex_; }
    void ListIndex(int v);                     // -1 .. ListCount-1 (else InvalidPropertyValue);
                                               // Click when it changes
    // Items kept in the system's order as they are added (set at design time; items already in
    // the list are put in order too).
    bool Sorted() const { return sorted_; }
    void Sorted(bool v);
protected:
    ListControl(Kind kind, Object* container, std::string name);
    void copyList(const ListControl& o);
    void checkIndex(int index, const char* what) const;   // 381 outside the list
    virtual void selectionChanged() {}
    virtual void itemsRemoved() {}
    struct Item { std::string text; std::int32_t data = 0; bool selected = false; };
    std::vector<Item> items_;
    int listIndex_ = -1, newIndex_ = -1;
    bool sorted_ = false;
};

// A list box. With MultiSelect the user selects several items (simple: a click selects or
// deselects one item; extended: a click selects one, Ctrl adds or removes one, Shift a range);
// ListIndex is then the item with the focus, which need not be selected.
class ListBox : public ListControl {
public:
    ListBox(Object* container, std::string name = {});
    // The text of the selected item (multi-select: the item with the focus; empty when none).
    const std::string& Text() const;
    int MultiSelect() const { return multiSelect_; }
    void MultiSelect(int v);                   // vbMultiSelectNone/Simple/Extended (design time)
    bool Selected(int index) const;            // 381 outside the list
    // Selects or deselects an item (Click when that changes it). Without MultiSelect, selecting
    // an item makes it the ListIndex and deselecting the ListIndex item makes ListIndex -1.
    void Selected(int index, bool v);
    int SelCount() const;                      // items selected
    // The item shown at the top: at most as far down as the last item still fills the list.
    int TopIndex() const { return topIndex_; }
    void TopIndex(int v);                      // 380 outside the list
    // The number of items the list shows at once (from its height and font).
    int visibleRows() const;
    void copyFrom(const ListBox& o);
protected:
    ListBox(Kind kind, Object* container, std::string name);
    void clampTop();                           // TopIndex back into the list
private:
    friend struct Runtime;
    void itemsRemoved() override { clampTop(); }
    int multiSelect_ = vbMultiSelectNone, topIndex_ = 0;
};

class ComboBox : public ListControl {
public:
    ComboBox(Object* container, std::string name = {});
    int Style() const { return style_; }
    void Style(int v);                         // vbComboDropdownList: the text is the chosen item
    const std::string& Text() const { return text_; }
    void Text(std::string_view v);             // drop-down list: chooses the item with that text
    // The selection in the editable text, in characters, as the program sets it (a new text puts
    // the caret at its start).
    int SelStart() const { return selStart_; }
    void SelStart(int v);                      // clears the selection length
    int SelLength() const { return selLength_; }
    void SelLength(int v);
    Handler Change;                            // editable styles: the user changed the text
    void copyFrom(const ComboBox& o);
private:
    friend struct Runtime;
    void selectionChanged() override;
    int style_ = vbComboDropdown;
    std::string text_;
    int selStart_ = 0, selLength_ = 0;
};

// A list box of the file names in a folder that match a pattern, in the order of a sorted list.
// Names resolve without regard to case through the file layer; hidden files are left out.
class FileListBox : public ListBox {
public:
    FileListBox(Object* container, std::string name = {});   // the current folder, "*.*"
    // The folder (Windows form, no trailing backslash but at a drive's root). A folder that does
    // not exist raises 76 and keeps the list; PathChange when it changes; the list is read again.
    const std::string& Path() const { return path_; }
    void Path(std::string_view v);
    // One pattern or several separated by ";" ("*.ini;*.txt"); PatternChange when it changes; the
    // list is read again.
    const std::string& Pattern() const { return pattern_; }
    void Pattern(std::string_view v);
    // Reads the folder again.
    void Refresh();
    // The name of the selected file (empty when none).
    const std::string& FileName() const { return Text(); }
    Handler PathChange;
    Handler PatternChange;
    void copyFrom(const FileListBox& o);
private:
    void read();
    std::string path_, pattern_ = "*.*";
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
    int BorderStyle() const { return props_.borderStyle; }
    void BorderStyle(int v);                   // 0 none, 1 fixed single (2 px border, as a 3D box)
    bool AutoRedraw() const { return props_.autoRedraw; }
    void AutoRedraw(bool v);
    int DrawMode() const { return props_.drawMode; }
    void DrawMode(int v);                      // vbCopyPen, vbNotXorPen, vbXorPen, vbInvert, ...
    double CurrentX() const { return currentX_; }
    void CurrentX(double v) { currentX_ = v; }
    double CurrentY() const { return currentY_; }
    void CurrentY(double v) { currentY_ = v; }
    bool FontTransparent() const { return props_.fontTransparent; }
    void FontTransparent(bool v) { props_.fontTransparent = v; }
    // The pen: its width in pixels (1 and more; round ends) and its style (vbSolid, vbDash, vbDot,
    // vbDashDot, vbDashDotDot at width 1, vbInvisible draws no line; wider pens draw solid).
    int DrawWidth() const { return props_.drawWidth; }
    void DrawWidth(int v);                     // 1..32767 (else InvalidPropertyValue)
    int DrawStyle() const { return props_.drawStyle; }
    void DrawStyle(int v);                     // vbSolid .. vbInsideSolid (else InvalidPropertyValue)
    // The inside of circles and of boxes drawn with B: vbFSTransparent (none) or vbFSSolid in
    // FillColor.
    int FillStyle() const { return props_.fillStyle; }
    void FillStyle(int v);
    Color FillColor() const { return props_.fillColor; }
    void FillColor(Color c) { props_.fillColor = c; }
    // The background picture, shown at the top left on BackColor: assigning one (or an empty
    // picture) erases what was drawn; Cls clears to it.
    const ui::Picture& Picture() const { return props_.picture; }
    void Picture(const ui::Picture& p);
    // What the box shows now, as a picture (to keep a drawing: pic.Picture(pic.Image())).
    ui::Picture Image() const { return ui::Picture(image_); }

    // Clears the image to BackColor and the Picture; CurrentX = CurrentY = 0.
    void Cls();
    // A line from (x1, y1) to (x2, y2), a box (B) or a filled box (BF), in ForeColor when color
    // is -1, with the pen; CurrentX/Y move to (x2, y2). Boxes include both corners; a box drawn
    // with B is filled first when FillStyle is vbFSSolid.
    void Line(double x1, double y1, double x2, double y2, std::int64_t color = -1, int flags = LineOnly);
    // A circle around (x, y): filled in FillColor when FillStyle is vbFSSolid, outlined with the
    // pen in ForeColor (color -1) or color; CurrentX/Y move to the centre.
    void Circle(double x, double y, double radius, std::int64_t color = -1);
    // A point (a dot as wide as the pen); CurrentX/Y move to it.
    void PSet(double x, double y, std::int64_t color = -1);
    // The colour of the pixel at a point; -1 outside the box.
    std::int64_t Point(double x, double y) const;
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
    Color pen(std::int64_t color) const;
    ui::Image image_;
    struct Props {
        int borderStyle = 1, drawMode = vbCopyPen, drawWidth = 1, drawStyle = vbSolid, fillStyle = vbFSTransparent;
        Color fillColor = vbBlack;
        bool autoRedraw = false, fontTransparent = true;
        ui::Picture picture;
    } props_;
    // Not taken over: a new element starts with a blank image and the pen at the top left.
    bool pending_ = false;
    double currentX_ = 0, currentY_ = 0;
};

// Loads a picture file (a Windows-form path, names resolved without regard to case): a bitmap
// (BMP). An empty path gives an empty picture. A missing or unreadable file raises the file
// layer's os::IoError (53, ...); a file that holds no picture InvalidPropertyValue 481.
ui::Picture LoadPicture(std::string_view path = {});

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
