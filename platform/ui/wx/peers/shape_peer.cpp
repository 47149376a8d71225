// A shape has no window: its container paints it (rectangle, square, oval, circle, rounded ones).
#include <wx/brush.h>
#include <wx/pen.h>

#include <algorithm>

#include "platform/ui/wx/paint.h"
#include "platform/ui/wx/peers/registry.h"

namespace ui::wx {

void PaintShape(wxDC& dc, const Control& c, const wxRect& r) {
    const auto& shape = static_cast<const Shape&>(c);
    if (r.width <= 0 || r.height <= 0) return;
    int kind = shape.ShapeKind();
    wxRect box = r;
    // Squares and circles take the shorter side, centred in the control.
    if (kind == vbShapeSquare || kind == vbShapeCircle || kind == vbShapeRoundedSquare) {
        int side = std::min(r.width, r.height);
        box = wxRect(r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side);
    }
    bool border = shape.BorderStyle() != 0 && shape.BorderWidth() > 0;
    int bw = border ? shape.BorderWidth() : 0;
    // The border lies inside the control's box.
    wxRect fillBox = box;
    if (bw > 1) fillBox.Deflate(bw / 2);
    bool round = kind == vbShapeRoundedRectangle || kind == vbShapeRoundedSquare;
    bool oval = kind == vbShapeOval || kind == vbShapeCircle;
    double radius = std::min(box.width, box.height) / 6.0;
    auto draw = [&](const wxRect& b) {
        if (oval) dc.DrawEllipse(b);
        else if (round) dc.DrawRoundedRectangle(b, radius);
        else dc.DrawRectangle(b);
    };
    dc.SetPen(*wxTRANSPARENT_PEN);
    if (shape.BackStyle() == vbOpaque) {
        dc.SetBrush(wxBrush(ToColour(shape.BackColor())));
        draw(fillBox);
    }
    if (shape.FillStyle() == vbFSSolid) {
        dc.SetBrush(wxBrush(ToColour(shape.FillColor())));
        draw(fillBox);
    }
    if (border) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        wxPen pen(ToColour(shape.BorderColor()), bw);
        pen.SetJoin(wxJOIN_MITER);
        dc.SetPen(pen);
        // A pen of width w is centred on its path: inset the path so the whole stroke stays inside.
        wxRect path = box;
        if (bw == 1) {
            draw(path);
        } else {
            path.Deflate(bw / 2);
            path.width += bw % 2 ? 0 : 1;
            path.height += bw % 2 ? 0 : 1;
            draw(path);
        }
    }
}

}  // namespace ui::wx
