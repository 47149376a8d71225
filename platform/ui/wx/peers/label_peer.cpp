// A label has no window: its container paints it. The caption is laid out in lines and kept
// rendered until it or how it is shown changes.
#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/wx/paint.h"
#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

struct LabelInk {
    bool valid = false;
    std::string caption;
    ui::Font font;
    Color fore = 0;
    int width = 0, height = 0, alignment = 0;
    bool wrap = false;
    wxBitmap bitmap;   // the caption's ink with its coverage as alpha; not Ok when there is none
};

std::unordered_map<const Object*, LabelInk>& InkCache() {
    static std::unordered_map<const Object*, LabelInk> cache;
    return cache;
}

// The lines of a text in `fore` on a transparent bitmap of w x h pixels.
wxBitmap RenderInk(const wxString& text, const wxFont& font, const wxColour& fore, int w, int h, int alignment,
                   bool wrap) {
    wxBitmap mask(w, h, 24);
    {
        wxMemoryDC dc(mask);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetFont(font);
        dc.SetTextForeground(*wxWHITE);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        int lineHeight = dc.GetCharHeight();
        int y = 0;
        for (const wxString& line : LayoutLines(dc, text, wrap ? w : 0)) {
            if (y >= h) break;
            int x = 0;
            if (alignment != vbLeftJustify) {
                int lw = dc.GetTextExtent(line).x;
                x = alignment == vbRightJustify ? w - lw : (w - lw) / 2;
            }
            dc.DrawText(line, x, y);
            y += lineHeight;
        }
    }
    wxImage m = mask.ConvertToImage();
    wxImage out(w, h, false);
    out.SetAlpha();
    const unsigned char* src = m.GetData();
    unsigned char* rgb = out.GetData();
    unsigned char* alpha = out.GetAlpha();
    bool any = false;
    for (long i = 0, n = long(w) * h; i < n; ++i, src += 3) {
        unsigned char a = std::max({src[0], src[1], src[2]});
        any = any || a;
        alpha[i] = a;
        *rgb++ = fore.Red();
        *rgb++ = fore.Green();
        *rgb++ = fore.Blue();
    }
    return any ? wxBitmap(out) : wxBitmap();
}

}  // namespace

void PaintLabel(wxDC& dc, const Control& c, const wxRect& r) {
    const auto& label = static_cast<const Label&>(c);
    if (r.width <= 0 || r.height <= 0) return;
    wxDCClipper clip(dc, r);
    if (label.BackStyle() == vbOpaque) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(ToColour(label.BackColor())));
        dc.DrawRectangle(r);
    }
    wxRect inner = r;
    if (label.BorderStyle() == 1) {
        // A one-pixel sunken edge: grey above and left, white below and right.
        int x0 = r.x, y0 = r.y, x1 = r.x + r.width - 1, y1 = r.y + r.height - 1;
        dc.SetPen(wxPen(wxColour(128, 128, 128)));
        dc.DrawLine(x0, y1, x0, y0);
        dc.DrawLine(x0, y0, x1 + 1, y0);
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawLine(x0 + 1, y1, x1, y1);
        dc.DrawLine(x1, y1, x1, y0);
        inner.Deflate(1);
    }
    const std::string& caption = label.Caption();
    if (caption.empty() || inner.width <= 0 || inner.height <= 0) return;
    // A label wraps its caption at its width, except an auto-sized one without WordWrap, which
    // grows to its longest line instead.
    bool wrap = !(label.AutoSize() && !label.WordWrap());
    if (!label.effectivelyEnabled()) {
        // Disabled text is embossed: a white copy under a grey one.
        dc.SetFont(ToFont(label.Font()));
        std::vector<wxString> lines = LayoutLines(dc, Wx(WithoutAccessMarks(caption)), wrap ? inner.width : 0);
        int lineHeight = dc.GetCharHeight();
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        int y = inner.y;
        for (const wxString& line : lines) {
            if (y >= inner.y + inner.height) break;
            int x = inner.x;
            if (label.Alignment() != vbLeftJustify) {
                int w = dc.GetTextExtent(line).x;
                x = label.Alignment() == vbRightJustify ? inner.x + inner.width - w : inner.x + (inner.width - w) / 2;
            }
            dc.SetTextForeground(*wxWHITE);
            dc.DrawText(line, x + 1, y + 1);
            dc.SetTextForeground(wxColour(128, 128, 128));
            dc.DrawText(line, x, y);
            y += lineHeight;
        }
        return;
    }
    // Laying out and rendering text is what repainting hundreds of labels costs: each label keeps
    // its caption rendered, until the caption or how it is shown changes.
    LabelInk& ink = InkCache()[&label];
    Color fore = ResolveColor(label.ForeColor());
    if (!ink.valid || ink.caption != caption || !(ink.font == label.Font()) || ink.fore != fore ||
        ink.width != inner.width || ink.height != inner.height || ink.alignment != label.Alignment() ||
        ink.wrap != wrap) {
        ink.caption = caption;
        ink.font = label.Font();
        ink.fore = fore;
        ink.width = inner.width;
        ink.height = inner.height;
        ink.alignment = label.Alignment();
        ink.wrap = wrap;
        ink.bitmap = RenderInk(Wx(WithoutAccessMarks(caption)), ToFont(label.Font()), ToColour(fore), inner.width,
                               inner.height, label.Alignment(), wrap);
        ink.valid = true;
    }
    if (ink.bitmap.IsOk()) dc.DrawBitmap(ink.bitmap, inner.x, inner.y, true);
}

void ForgetLabel(const Control& c) { InkCache().erase(&c); }

}  // namespace ui::wx
