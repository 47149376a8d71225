#include "platform/ui/wx/paint.h"

#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <tuple>

#include "platform/ui/wx/fonts.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

wxColour ToColour(Color c) {
    Color v = ResolveColor(c);
    return wxColour(Red(v), Green(v), Blue(v));
}

const wxFont& ToFont(const ui::Font& f) {
    using Key = std::tuple<std::string, double, bool, bool, bool>;
    static std::map<Key, wxFont> cache;
    Key key{f.Name, f.Size, f.Bold, f.Italic, f.Underline};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    wxFontInfo info(f.Size > 0 ? f.Size : 9.0);
    info.FaceName(Wx(DisplayFace(f.Name))).Bold(f.Bold).Italic(f.Italic).Underlined(f.Underline);
    return cache.emplace(key, wxFont(info)).first->second;
}

wxRect PixelRect(const Object& o) {
    int x = Px(o.Left()), y = Px(o.Top());
    return wxRect(x, y, std::max(0, Px(o.Left() + o.Width()) - x), std::max(0, Px(o.Top() + o.Height()) - y));
}

std::string WithoutAccessMarks(std::string_view caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

namespace {

bool IsLatinWordChar(wxUniChar c) {
    return c.GetValue() < 0x3000 && c != ' ' && c != '\t';
}

void BreakParagraph(wxDC& dc, const wxString& para, int width, std::vector<wxString>& lines) {
    // Most captions fit: one measure then, and per-character extents only for the others.
    if (width <= 0 || para.empty() || dc.GetTextExtent(para).x <= width) {
        lines.push_back(para);
        return;
    }
    wxArrayInt ends;   // ends[i]: width of the first i+1 characters
    dc.GetPartialTextExtents(para, ends);
    std::size_t start = 0, n = para.length();
    int base = 0;
    while (start < n) {
        std::size_t end = start;
        while (end < n && ends[end] - base <= width) ++end;
        if (end == n) {
            lines.push_back(para.Mid(start));
            break;
        }
        if (end == start) end = start + 1;   // one character wider than the label: it goes alone
        // Inside a Latin word: go back to the blank before it, when the line has one.
        if (IsLatinWordChar(para[end]) && end > start && IsLatinWordChar(para[end - 1])) {
            std::size_t b = end;
            while (b > start && IsLatinWordChar(para[b - 1])) --b;
            if (b > start) end = b;
        }
        wxString line = para.Mid(start, end - start);
        line.Trim(true);
        lines.push_back(line);
        // Blanks at the break do not start the next line.
        while (end < n && para[end] == ' ') ++end;
        start = end;
        base = start > 0 ? ends[start - 1] : 0;
    }
}

struct LabelInk {
    bool valid = false;
    std::string caption;
    ui::Font font;
    Color fore = 0;
    int width = 0, height = 0, alignment = 0;
    bool wrap = false;
    wxBitmap bitmap;   // the caption's ink with its coverage as alpha; not Ok when there is none
};

std::unordered_map<const Label*, LabelInk>& InkCache() {
    static std::unordered_map<const Label*, LabelInk> cache;
    return cache;
}

}  // namespace

std::vector<wxString> LayoutLines(wxDC& dc, const wxString& text, int wrapWidth) {
    std::vector<wxString> lines;
    wxString para;
    for (std::size_t i = 0; i < text.length(); ++i) {
        wxUniChar c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.length() && text[i + 1] == '\n') ++i;
            BreakParagraph(dc, para, wrapWidth, lines);
            para.clear();
        } else {
            para += c;
        }
    }
    BreakParagraph(dc, para, wrapWidth, lines);
    return lines;
}

void DrawSunkenEdge(wxDC& dc, const wxRect& r) {
    if (r.width < 2 || r.height < 2) return;
    int x0 = r.x, y0 = r.y, x1 = r.x + r.width - 1, y1 = r.y + r.height - 1;
    dc.SetPen(wxPen(wxColour(128, 128, 128)));
    dc.DrawLine(x0, y1, x0, y0);
    dc.DrawLine(x0, y0, x1 + 1, y0);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawLine(x0, y1, x1, y1);
    dc.DrawLine(x1, y1, x1, y0 - 1);
    if (r.width < 4 || r.height < 4) return;
    dc.SetPen(wxPen(wxColour(64, 64, 64)));
    dc.DrawLine(x0 + 1, y1 - 1, x0 + 1, y0 + 1);
    dc.DrawLine(x0 + 1, y0 + 1, x1, y0 + 1);
    dc.SetPen(wxPen(wxColour(212, 208, 200)));
    dc.DrawLine(x0 + 1, y1 - 1, x1 - 1, y1 - 1);
    dc.DrawLine(x1 - 1, y1 - 1, x1 - 1, y0);
}

void DrawRaisedEdge(wxDC& dc, const wxRect& r, bool pressed) {
    if (r.width < 2 || r.height < 2) return;
    int x0 = r.x, y0 = r.y, x1 = r.x + r.width - 1, y1 = r.y + r.height - 1;
    if (pressed) {
        dc.SetPen(wxPen(wxColour(64, 64, 64)));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(r);
        dc.SetPen(wxPen(wxColour(128, 128, 128)));
        if (r.width > 2 && r.height > 2) { wxRect in = r; dc.DrawRectangle(in.Deflate(1)); }
        return;
    }
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawLine(x0, y1 - 1, x0, y0);
    dc.DrawLine(x0, y0, x1, y0);
    dc.SetPen(wxPen(wxColour(64, 64, 64)));
    dc.DrawLine(x0, y1, x1, y1);
    dc.DrawLine(x1, y1, x1, y0 - 1);
    if (r.width < 4 || r.height < 4) return;
    dc.SetPen(wxPen(wxColour(128, 128, 128)));
    dc.DrawLine(x0 + 1, y1 - 1, x1 - 1, y1 - 1);
    dc.DrawLine(x1 - 1, y1 - 1, x1 - 1, y0);
}

void DrawEtchedFrame(wxDC& dc, const wxRect& r, const wxString& caption, const wxFont& font,
                     const wxColour& fore, const wxColour& back, bool enabled) {
    dc.SetFont(font);
    int tw = 0, th = 0;
    if (!caption.empty()) dc.GetTextExtent(caption, &tw, &th);
    else dc.GetTextExtent("M", nullptr, &th);
    // The line runs through the middle of the caption's height.
    int top = r.y + th / 2;
    wxRect box(r.x, top, r.width, r.height - (top - r.y));
    if (box.width >= 2 && box.height >= 2) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(wxColour(128, 128, 128)));
        dc.DrawRectangle(box.x, box.y, box.width - 1, box.height - 1);
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawLine(box.x + 1, box.y + 1, box.x + box.width - 2, box.y + 1);
        dc.DrawLine(box.x + 1, box.y + 1, box.x + 1, box.y + box.height - 2);
        dc.DrawLine(box.x, box.y + box.height - 1, box.x + box.width, box.y + box.height - 1);
        dc.DrawLine(box.x + box.width - 1, box.y, box.x + box.width - 1, box.y + box.height - 1);
    }
    if (!caption.empty()) {
        wxRect textBox(r.x + 8, r.y, tw + 4, th);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(back));
        dc.DrawRectangle(textBox);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.SetTextForeground(enabled ? fore : wxColour(128, 128, 128));
        dc.DrawText(caption, r.x + 10, r.y);
    }
}

namespace {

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

void PaintLabel(wxDC& dc, const Label& label, const wxRect& r) {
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

void ForgetLabel(const Label& label) { InkCache().erase(&label); }

void PaintShape(wxDC& dc, const Shape& shape, const wxRect& r) {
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

void PaintClassicButton(wxDC& dc, const wxRect& r, const wxString& caption, const wxFont& font,
                        const wxColour& fore, const wxColour& back, bool down, bool focused, bool enabled,
                        bool isDefault) {
    if (r.width <= 0 || r.height <= 0) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(back));
    dc.DrawRectangle(r);
    wxRect edge = r;
    if (isDefault && !down && r.width > 4 && r.height > 4) {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(r);
        edge.Deflate(1);
    }
    DrawRaisedEdge(dc, edge, down);
    dc.SetFont(font);
    std::vector<wxString> lines = LayoutLines(dc, caption, std::max(1, r.width - 8));
    int lh = dc.GetCharHeight();
    int total = lh * static_cast<int>(lines.size());
    int y = r.y + (r.height - total) / 2 + (down ? 1 : 0);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxDCClipper clip(dc, edge.Deflate(2));
    for (const wxString& line : lines) {
        int w = dc.GetTextExtent(line).x;
        int x = r.x + (r.width - w) / 2 + (down ? 1 : 0);
        if (enabled) {
            dc.SetTextForeground(fore);
            dc.DrawText(line, x, y);
        } else {
            dc.SetTextForeground(*wxWHITE);
            dc.DrawText(line, x + 1, y + 1);
            dc.SetTextForeground(wxColour(128, 128, 128));
            dc.DrawText(line, x, y);
        }
        y += lh;
    }
    if (focused && r.width > 8 && r.height > 8) {
        wxPen dots(*wxBLACK, 1, wxPENSTYLE_DOT);
        dc.SetPen(dots);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        { wxRect in = r; dc.DrawRectangle(in.Deflate(4)); }
    }
}

}  // namespace ui::wx
