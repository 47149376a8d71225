/*
 * Self-drawn widgets in the classic style: a surface that hands painting to a callback, a sunken
 * bezel, a push button, an option button and a scroll bar. Each widget keeps its look in its own
 * fields, paints from them in OnPaint without erasing the background first, and redraws only when
 * a setter really changes a value. User actions come out through callbacks (onClick, onArrow,
 * onMove), while mouse events are passed on with Skip. The scroll bar derives its geometry from
 * its client size and range in layout(). partRect and partAt build on that geometry, and mouse,
 * timer and key handlers all change the value through move.
 */
#include "platform/ui/wx/widgets.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/wx/paint.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {
// A drawn widget's look changes only when one of its values does.
template <class T>
void ChangeAndRefresh(wxWindow& w, T& field, const T& value) {
    // Comparing first means that setting the same caption or flag again costs no repaint.
    if (field == value) return;
    field = value;
    w.Refresh();
}
}  // namespace

Surface::Surface(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE) {
    // With wxBG_STYLE_PAINT no background is erased, so the paint handler must cover the whole
    // update area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &Surface::OnPaint, this);
}

void Surface::OnPaint(wxPaintEvent&) {
    // Every paint event is counted, whether or not a paint callback is set.
    ++paints_;
    wxPaintDC dc(this);
    // The callback gets only the bounding box of the update region, so it may draw more than was
    // invalidated.
    if (paint) paint(dc, GetUpdateRegion().GetBox());
}

Bezel::Bezel(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, wxID_ANY, pos, size, wxBORDER_NONE) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &Bezel::OnPaint, this);
}

void Bezel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    DrawSunkenEdge(dc, wxRect(GetClientSize()));
}

// ---- ClassicButton ----

ClassicButton::ClassicButton(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxControl(parent, wxID_ANY, pos, size, wxBORDER_NONE | wxWANTS_CHARS) {
    // Left double clicks go to the same handler as presses, so a quick second click still counts
    // as a press.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ClassicButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &ClassicButton::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &ClassicButton::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &ClassicButton::OnMouse, this);
    Bind(wxEVT_MOTION, &ClassicButton::OnMouse, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        // Losing the capture only clears the pressed look; no click is reported.
        pressed_ = false;
        Refresh();
    });
    Bind(wxEVT_KEY_DOWN, &ClassicButton::OnKey, this);
    Bind(wxEVT_KEY_UP, &ClassicButton::OnKey, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        // Clearing the held Space here means that moving focus away while Space is down cancels
        // the click that its release would have made.
        spaceDown_ = false;
        Refresh();
        e.Skip();
    });
}

void ClassicButton::SetCaption(const wxString& caption) { ChangeAndRefresh(*this, caption_, caption); }

void ClassicButton::SetLatched(bool v) { ChangeAndRefresh(*this, latched_, v); }

void ClassicButton::SetDefaultLook(bool v) { ChangeAndRefresh(*this, defaultLook_, v); }

// The best size is the current size, so the toolkit never resizes the widget from its contents.
wxSize ClassicButton::DoGetBestSize() const { return GetSize(); }

void ClassicButton::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // The button looks down while latched, while Space is held, or while the mouse is pressed and
    // the pointer is still over it.
    bool down = latched_ || (pressed_ && inside_) || spaceDown_;
    PaintClassicButton(dc, wxRect(GetClientSize()), Wx(WithoutAccessMarks(Utf8(caption_))), GetFont(),
                       GetForegroundColour(), GetBackgroundColour(), down, HasFocus(), IsEnabled(), defaultLook_);
}

void ClassicButton::OnMouse(wxMouseEvent& e) {
    wxEventType t = e.GetEventType();
    if (t == wxEVT_LEFT_DOWN || t == wxEVT_LEFT_DCLICK) {
        SetFocus();
        // inside_ starts true because the press happened inside; motion then keeps it up to date
        // until the release.
        pressed_ = inside_ = true;
        if (!HasCapture()) CaptureMouse();
        Refresh();
    } else if (t == wxEVT_MOTION) {
        if (pressed_) {
            // Only a held press needs this test; a plain hover changes nothing.
            bool in = wxRect(GetClientSize()).Contains(e.GetPosition());
            if (in != inside_) {
                inside_ = in;
                Refresh();
            }
        }
    } else if (t == wxEVT_LEFT_UP) {
        if (HasCapture()) ReleaseMouse();
        // The click fires only if the release lands inside the client area, so dragging off and
        // letting go cancels it.
        bool click = pressed_ && wxRect(GetClientSize()).Contains(e.GetPosition());
        pressed_ = false;
        Refresh();
        if (click && onClick) onClick();
    }
    e.Skip();   // the backend's own handlers report the mouse to the runtime
}

void ClassicButton::OnKey(wxKeyEvent& e) {
    // Space presses on key down and clicks on key up, and only if the down was seen here first;
    // Shift+Space and similar combinations fall through to Skip.
    if (e.GetKeyCode() == WXK_SPACE && !e.HasAnyModifiers()) {
        if (e.GetEventType() == wxEVT_KEY_DOWN) {
            spaceDown_ = true;
            Refresh();
        } else if (spaceDown_) {
            spaceDown_ = false;
            Refresh();
            if (onClick) onClick();
        }
        return;
    }
    if (e.GetEventType() == wxEVT_KEY_DOWN) {
        int k = e.GetKeyCode();
        // Because of wxWANTS_CHARS, Tab reaches this handler, so the control must move focus
        // itself, backward with Shift.
        if (k == WXK_TAB) {
            Navigate(e.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
            return;
        }
    }
    e.Skip();
}

// ---- OptionCircle ----

OptionCircle::OptionCircle(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxControl(parent, wxID_ANY, pos, size, wxBORDER_NONE | wxWANTS_CHARS) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &OptionCircle::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &OptionCircle::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &OptionCircle::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &OptionCircle::OnMouse, this);
    // Unlike the button, losing the capture here triggers no repaint, so the pressed mark can stay
    // drawn until the next refresh.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { pressed_ = false; });
    Bind(wxEVT_KEY_DOWN, &OptionCircle::OnKey, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
}

void OptionCircle::SetCaption(const wxString& caption) { ChangeAndRefresh(*this, caption_, caption); }

void OptionCircle::SetChecked(bool v) { ChangeAndRefresh(*this, checked_, v); }

void OptionCircle::SetRightAligned(bool v) { ChangeAndRefresh(*this, rightAligned_, v); }

wxSize OptionCircle::DoGetBestSize() const { return GetSize(); }

void OptionCircle::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    wxRect all(GetClientSize());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(all);
    // Example: in a box 17 pixels high the 13-pixel mark sits at y = (17 - 13) / 2 = 2, one pixel
    // from the near edge.
    const int mark = 13;
    int my = (all.height - mark) / 2;
    wxRect markBox(rightAligned_ ? all.width - mark - 1 : 1, my, mark, mark);
    int flags = (checked_ ? int(wxCONTROL_CHECKED) : 0) | (IsEnabled() ? 0 : int(wxCONTROL_DISABLED)) |
                (pressed_ ? int(wxCONTROL_PRESSED) : 0);
    wxRendererNative::Get().DrawRadioBitmap(this, dc, markBox, flags);
    dc.SetFont(GetFont());
    wxString text = Wx(WithoutAccessMarks(Utf8(caption_)));
    int th = dc.GetCharHeight();
    int tw = dc.GetTextExtent(text).x;
    // The text goes 5 pixels after the mark, or ends 4 pixels before it when right aligned.
    int tx = rightAligned_ ? markBox.x - 4 - tw : markBox.GetRight() + 5;
    int ty = (all.height - th) / 2;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    {
        // Clipping keeps a caption longer than the widget from drawing past its edges.
        wxDCClipper clip(dc, all);
        dc.SetTextForeground(IsEnabled() ? GetForegroundColour() : wxColour(128, 128, 128));
        dc.DrawText(text, tx, ty);
    }
    if (HasFocus() && !text.empty()) {
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // The dotted focus box is cut at the widget's right edge and height, so it stays inside
        // even for a long caption.
        dc.DrawRectangle(tx - 1, ty, std::min(tw + 2, all.width - tx + 1), std::min(th, all.height));
    }
}

void OptionCircle::OnMouse(wxMouseEvent& e) {
    wxEventType t = e.GetEventType();
    if (t == wxEVT_LEFT_DOWN || t == wxEVT_LEFT_DCLICK) {
        SetFocus();
        pressed_ = true;
        if (!HasCapture()) CaptureMouse();
        Refresh();
    } else if (t == wxEVT_LEFT_UP) {
        if (HasCapture()) ReleaseMouse();
        bool click = pressed_ && wxRect(GetClientSize()).Contains(e.GetPosition());
        pressed_ = false;
        Refresh();
        // As with the button, releasing outside cancels; whether a click checks the option is left
        // to onClick.
        if (click && onClick) onClick();
    }
    e.Skip();
}

void OptionCircle::OnKey(wxKeyEvent& e) {
    int k = e.GetKeyCode();
    // Modified keys are skipped except Tab, so that Shift+Tab still moves focus backward.
    if (e.HasAnyModifiers() && k != WXK_TAB) {
        e.Skip();
        return;
    }
    switch (k) {
    // Space acts at once on key down, with no key-up handling.
    case WXK_SPACE:
        if (onClick) onClick();
        return;
    // Up and Left ask for the previous option, Down and Right for the next, through onArrow.
    case WXK_UP: case WXK_LEFT:
        if (onArrow) onArrow(-1);
        return;
    case WXK_DOWN: case WXK_RIGHT:
        if (onArrow) onArrow(1);
        return;
    case WXK_TAB:
        Navigate(e.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    default:
        e.Skip();
    }
}

// ---- ClassicScrollBar ----

ClassicScrollBar::ClassicScrollBar(wxWindow* parent, const wxPoint& pos, const wxSize& size, bool vertical)
    : wxControl(parent, wxID_ANY, pos, size, wxBORDER_NONE | wxWANTS_CHARS), vertical_(vertical), repeat_(this) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ClassicScrollBar::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &ClassicScrollBar::OnMouse, this);
    Bind(wxEVT_LEFT_DCLICK, &ClassicScrollBar::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &ClassicScrollBar::OnMouse, this);
    Bind(wxEVT_MOTION, &ClassicScrollBar::OnMouse, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        repeat_.Stop();
        pressed_ = Part::None;
        Refresh();
    });
    Bind(wxEVT_KEY_DOWN, &ClassicScrollBar::OnKey, this);
    Bind(wxEVT_TIMER, &ClassicScrollBar::OnRepeat, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
}

// A call with all four values unchanged returns without repainting.
void ClassicScrollBar::SetRange(int min, int max, int smallChange, int largeChange) {
    if (min == min_ && max == max_ && smallChange == small_ && largeChange == large_) return;
    min_ = min;
    max_ = max;
    small_ = smallChange;
    large_ = largeChange;
    Refresh();
}

// The value is stored as given, not clamped; clamping happens only in move.
void ClassicScrollBar::SetValue(int value) {
    if (value == value_) return;
    value_ = value;
    Refresh();
}

wxSize ClassicScrollBar::DoGetBestSize() const { return GetSize(); }

ClassicScrollBar::Layout ClassicScrollBar::layout() const {
    wxSize sz = GetClientSize();
    Layout l;
    l.length = vertical_ ? sz.y : sz.x;
    l.thickness = vertical_ ? sz.x : sz.y;
    // Arrows are square, shrinking when the bar is shorter than two of them.
    l.arrow = std::min(l.thickness, l.length / 2);
    int room = l.length - 2 * l.arrow;
    // Below 8 pixels of room there is no thumb; e.g. length 30, thickness 17 gives arrows of 15,
    // room 0, thumb 0, track 0.
    l.thumb = room >= 8 ? std::min(l.thickness, room) : 0;
    l.track = room - l.thumb;
    long span = long(max_) - min_;
    // A range with Min equal to Max keeps the thumb at its first position; long avoids overflow in
    // Max - Min.
    double f = span == 0 ? 0.0 : double(long(value_) - min_) / double(span);
    l.thumbAt = l.arrow + static_cast<int>(f * l.track + 0.5);
    return l;
}

wxRect ClassicScrollBar::partRect(Part part) const {
    Layout l = layout();
    auto box = [&](int from, int len) {
        return vertical_ ? wxRect(0, from, l.thickness, len) : wxRect(from, 0, len, l.thickness);
    };
    switch (part) {
    case Part::ArrowBack: return box(0, l.arrow);
    case Part::ArrowForward: return box(l.length - l.arrow, l.arrow);
    case Part::Thumb: return box(l.thumbAt, l.thumb);
    case Part::TroughBack: return box(l.arrow, l.thumbAt - l.arrow);
    // The troughs are the space between each arrow and the thumb; either can be empty when the
    // thumb touches an arrow.
    case Part::TroughForward: return box(l.thumbAt + l.thumb, l.length - l.arrow - l.thumbAt - l.thumb);
    default: return wxRect();
    }
}

ClassicScrollBar::Part ClassicScrollBar::partAt(const wxPoint& p) const {
    if (!wxRect(GetClientSize()).Contains(p)) return Part::None;
    // Arrows are tested before the thumb and troughs, and an empty box contains no point, so
    // zero-sized parts are never hit.
    for (Part part : {Part::ArrowBack, Part::ArrowForward, Part::Thumb, Part::TroughBack, Part::TroughForward})
        if (partRect(part).Contains(p)) return part;
    return Part::None;
}

void ClassicScrollBar::move(int value, bool dragging) {
    // lo and hi allow reversed ranges; e.g. Min 100 and Max 0 still clamp to 0..100.
    int lo = std::min(min_, max_), hi = std::max(min_, max_);
    value = std::clamp(value, lo, hi);
    // An unchanged value is normally ignored, but a non-drag move while the thumb is held always
    // notifies; the release path relies on this to report the final value.
    if (value == value_ && !(!dragging && pressed_ == Part::Thumb)) return;
    value_ = value;
    Refresh();
    if (onMove) onMove(value, dragging);
}

void ClassicScrollBar::step(Part part) {
    // "Forward" is toward Max, whichever way round the range goes.
    int dir = max_ >= min_ ? 1 : -1;
    switch (part) {
    case Part::ArrowBack: move(value_ - dir * small_, false); break;
    case Part::ArrowForward: move(value_ + dir * small_, false); break;
    case Part::TroughBack:
        // A trough steps only while the pointer is still over that trough, so repeating stops once
        // the thumb reaches the pointer.
        if (partAt(pointer_) == Part::TroughBack) move(value_ - dir * large_, false);
        break;
    case Part::TroughForward:
        if (partAt(pointer_) == Part::TroughForward) move(value_ + dir * large_, false);
        break;
    default: break;
    }
}

void ClassicScrollBar::OnMouse(wxMouseEvent& e) {
    wxEventType t = e.GetEventType();
    pointer_ = e.GetPosition();
    if (t == wxEVT_LEFT_DOWN || t == wxEVT_LEFT_DCLICK) {
        SetFocus();
        Part part = partAt(pointer_);
        // A press outside every part is passed on without focus-independent state changes or
        // capture.
        if (part == Part::None) return e.Skip();
        pressed_ = part;
        inside_ = true;
        if (!HasCapture()) CaptureMouse();
        if (part == Part::Thumb) {
            // The grab offset keeps the thumb fixed under the pointer at the point where it was
            // picked up.
            grabOffset_ = along(pointer_) - layout().thumbAt;
        } else {
            step(part);
            // The first repeat comes after 350 ms, later ones every 50 ms (see OnRepeat).
            repeat_.StartOnce(350);
        }
        Refresh();
    } else if (t == wxEVT_MOTION && pressed_ != Part::None) {
        if (pressed_ == Part::Thumb) {
            Layout l = layout();
            if (l.track > 0) {
                // Example: with arrows of 17 and a track of 49, a pointer at 66 with grab offset 0
                // gives f = 1, which maps to Max.
                double f = double(along(pointer_) - grabOffset_ - l.arrow) / l.track;
                f = std::clamp(f, 0.0, 1.0);
                move(min_ + static_cast<int>(std::lround(f * (double(max_) - min_))), true);
            }
        } else {
            // For a trough, anywhere in the bar counts as inside, because step checks the
            // pointer's part itself; an arrow must keep the pointer on the arrow.
            bool in = partRect(pressed_).Contains(pointer_) ||
                      ((pressed_ == Part::TroughBack || pressed_ == Part::TroughForward) &&
                       wxRect(GetClientSize()).Contains(pointer_));
            if (in != inside_) {
                inside_ = in;
                Refresh();
            }
        }
    } else if (t == wxEVT_LEFT_UP && pressed_ != Part::None) {
        repeat_.Stop();
        if (HasCapture()) ReleaseMouse();
        Part was = pressed_;
        // The value is unchanged here, so it is move's special case for the held thumb that
        // reports it with dragging false.
        if (was == Part::Thumb) move(value_, false);   // the drag ends: Change
        pressed_ = Part::None;
        Refresh();
    }
    e.Skip();   // the backend's own handlers report the mouse to the runtime
}

void ClassicScrollBar::OnRepeat(wxTimerEvent&) {
    // Dragging the thumb has no auto-repeat, and a release or lost capture stops the repeat.
    if (pressed_ == Part::None || pressed_ == Part::Thumb) return;
    // While the pointer is off the pressed part, the timer keeps running but does not step, so
    // coming back resumes stepping.
    if (inside_) step(pressed_);
    if (pressed_ != Part::None) repeat_.StartOnce(50);
}

void ClassicScrollBar::OnKey(wxKeyEvent& e) {
    int dir = max_ >= min_ ? 1 : -1;
    bool backKey = vertical_ ? e.GetKeyCode() == WXK_UP : e.GetKeyCode() == WXK_LEFT;
    bool forwardKey = vertical_ ? e.GetKeyCode() == WXK_DOWN : e.GetKeyCode() == WXK_RIGHT;
    switch (e.GetKeyCode()) {
    // Page keys step by the large change and Home/End jump to Min/Max, all through move so that
    // reversed ranges are clamped.
    case WXK_PAGEUP: move(value_ - dir * large_, false); return;
    case WXK_PAGEDOWN: move(value_ + dir * large_, false); return;
    case WXK_HOME: move(min_, false); return;
    case WXK_END: move(max_, false); return;
    case WXK_TAB: Navigate(e.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward); return;
    default: break;
    }
    // Only the arrow keys along the bar's own direction step it; the others are skipped.
    if (backKey) return move(value_ - dir * small_, false);
    if (forwardKey) return move(value_ + dir * small_, false);
    e.Skip();
}

void ClassicScrollBar::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    wxRect all(GetClientSize());
    const wxColour face(212, 208, 200);
    // The trough: a light stipple of the face and white, darker where it is held down.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(236, 234, 230)));
    dc.DrawRectangle(all);
    for (Part part : {Part::TroughBack, Part::TroughForward})
        if (pressed_ == part && inside_) {
            dc.SetBrush(wxBrush(wxColour(96, 96, 96)));
            dc.DrawRectangle(partRect(part));
        }
    // A bar whose Min equals Max draws grey arrows and no thumb.
    bool enabled = IsEnabled() && max_ != min_;
    auto arrow = [&](Part part, bool forward) {
        wxRect r = partRect(part);
        if (r.width <= 0 || r.height <= 0) return;
        bool down = pressed_ == part && inside_;
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(face));
        dc.DrawRectangle(r);
        DrawRaisedEdge(dc, r, down);
        // The triangle: pointing back (up or left) or forward (down or right).
        int cx = r.x + r.width / 2 + (down ? 1 : 0), cy = r.y + r.height / 2 + (down ? 1 : 0);
        // Example: a 17-pixel arrow gives h = 4, so a vertical forward triangle spans x from cx -
        // 4 to cx + 4, with its base at cy - 2 and its tip at cy + 2.
        int h = std::max(2, std::min(r.width, r.height) / 4);
        wxPoint tri[3];
        if (vertical_) {
            int d = forward ? 1 : -1;
            tri[0] = wxPoint(cx - h, cy - d * h / 2);
            tri[1] = wxPoint(cx + h, cy - d * h / 2);
            tri[2] = wxPoint(cx, cy + d * (h - h / 2));
        } else {
            int d = forward ? 1 : -1;
            tri[0] = wxPoint(cx - d * h / 2, cy - h);
            tri[1] = wxPoint(cx - d * h / 2, cy + h);
            tri[2] = wxPoint(cx + d * (h - h / 2), cy);
        }
        wxColour ink = enabled ? *wxBLACK : wxColour(128, 128, 128);
        dc.SetPen(wxPen(ink));
        dc.SetBrush(wxBrush(ink));
        dc.DrawPolygon(3, tri);
    };
    arrow(Part::ArrowBack, false);
    arrow(Part::ArrowForward, true);
    wxRect thumb = partRect(Part::Thumb);
    if (enabled && thumb.width > 0 && thumb.height > 0) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(face));
        dc.DrawRectangle(thumb);
        DrawRaisedEdge(dc, thumb, false);
    }
    // The focus box is drawn even when the thumb is hidden for an empty range, as long as the
    // thumb has a size.
    if (HasFocus() && thumb.width > 4 && thumb.height > 4) {
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(thumb.Deflate(2));
    }
}

}  // namespace ui::wx
