#include "platform/ui/wx/paint.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include <algorithm>
#include <map>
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
