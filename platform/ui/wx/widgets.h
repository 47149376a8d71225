#pragma once
// The windows the backend makes itself (internal): container surfaces that paint their windowless
// controls, the bezel of a picture box, graphical buttons, and option buttons that may all be off
// (a native radio group always keeps one on).
#include <wx/control.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include <functional>

namespace ui::wx {

// The inner area of a form, frame or picture box: the backend paints its background and its
// windowless controls through `paint`; windowed controls are its children.
class Surface : public wxPanel {
public:
    Surface(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    std::function<void(wxDC& dc, const wxRect& dirty)> paint;
    // The paint events handled so far.
    long paints() const { return paints_; }

private:
    void OnPaint(wxPaintEvent&);
    long paints_ = 0;
};

// The outer box of a picture box with a border: a sunken 3D edge around its Surface.
class Bezel : public wxWindow {
public:
    Bezel(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent&);
};

// A push button drawn by us: the graphical style of command, check and option buttons, which
// keep their BackColor whatever the theme does to native buttons. `latched` shows it pressed in
// (a checked check box, a chosen option).
class ClassicButton : public wxControl {
public:
    ClassicButton(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    std::function<void()> onClick;
    void SetCaption(const wxString& caption);
    void SetLatched(bool v);
    void SetDefaultLook(bool v);
    bool AcceptsFocus() const override { return IsEnabled() && IsShown(); }
    bool ShouldInheritColours() const override { return false; }

private:
    wxSize DoGetBestSize() const override;
    void OnPaint(wxPaintEvent&);
    void OnMouse(wxMouseEvent&);
    void OnKey(wxKeyEvent&);
    wxString caption_;
    bool latched_ = false, pressed_ = false, inside_ = false, spaceDown_ = false, defaultLook_ = false;
};

// An option button in the theme's look that may be off while all others of its group are off too.
// Space chooses it; the arrow keys move to the previous or next option of its container (onArrow).
class OptionCircle : public wxControl {
public:
    OptionCircle(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    std::function<void()> onClick;
    std::function<void(int step)> onArrow;
    void SetCaption(const wxString& caption);
    void SetChecked(bool v);
    bool IsChecked() const { return checked_; }
    void SetRightAligned(bool v);
    bool AcceptsFocus() const override { return IsEnabled() && IsShown(); }
    bool ShouldInheritColours() const override { return false; }

private:
    wxSize DoGetBestSize() const override;
    void OnPaint(wxPaintEvent&);
    void OnMouse(wxMouseEvent&);
    void OnKey(wxKeyEvent&);
    wxString caption_;
    bool checked_ = false, pressed_ = false, rightAligned_ = false;
};

// A scroll bar with the classic behaviour: an arrow moves the value by SmallChange, the trough by
// LargeChange (both repeating while held), the thumb follows the pointer while dragged. Values go
// from `min` to `max`, either way round. `onMove(value, dragging)` reports every move; a drag
// ends with onMove(value, false) at the release.
class ClassicScrollBar : public wxControl {
public:
    ClassicScrollBar(wxWindow* parent, const wxPoint& pos, const wxSize& size, bool vertical);
    std::function<void(int value, bool dragging)> onMove;
    void SetRange(int min, int max, int smallChange, int largeChange);
    void SetValue(int value);
    int GetValue() const { return value_; }
    bool AcceptsFocus() const override { return IsEnabled() && IsShown(); }

private:
    enum class Part { None, ArrowBack, ArrowForward, TroughBack, TroughForward, Thumb };
    struct Layout {
        int length = 0, thickness = 0, arrow = 0, track = 0, thumb = 0, thumbAt = 0;
    };
    Layout layout() const;
    Part partAt(const wxPoint& p) const;
    int along(const wxPoint& p) const { return vertical_ ? p.y : p.x; }
    wxRect partRect(Part part) const;
    void step(Part part);
    void move(int value, bool dragging);
    wxSize DoGetBestSize() const override;
    void OnPaint(wxPaintEvent&);
    void OnMouse(wxMouseEvent&);
    void OnKey(wxKeyEvent&);
    void OnRepeat(wxTimerEvent&);

    bool vertical_;
    int min_ = 0, max_ = 32767, small_ = 1, large_ = 1, value_ = 0;
    Part pressed_ = Part::None;
    bool inside_ = false;
    int grabOffset_ = 0;     // where in the thumb it was taken
    wxPoint pointer_;
    wxTimer repeat_;
};

}  // namespace ui::wx
