#pragma once
// Colours, fonts and pixel boxes of the runtime's objects, and the parts we draw ourselves (edges,
// graphical buttons, frame borders), in pixels on a wxDC. Labels and shapes: peers/.
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/controls.h"

namespace ui::wx {

// A runtime colour (system colours resolved) as a wxColour.
wxColour ToColour(Color c);
// A runtime font with its face mapped to what the system has; created once per distinct font.
const wxFont& ToFont(const ui::Font& f);

// Twips to pixels.
inline int Px(double twips) { return static_cast<int>(twips >= 0 ? twips / TwipsPerPixel + 0.5 : twips / TwipsPerPixel - 0.5); }
// A control's box in its container's window.
wxRect PixelRect(const Object& o);

// A caption without its access-key marks: "&" is dropped and "&&" shows one "&".
std::string WithoutAccessMarks(std::string_view caption);

// Breaks a caption into the lines a label shows: at line breaks, and, when `wrapWidth` > 0, where a
// line would pass that width (between words of Latin text, anywhere in Japanese text).
std::vector<wxString> LayoutLines(wxDC& dc, const wxString& text, int wrapWidth);

// Edges of the classic 3D look.
void DrawSunkenEdge(wxDC& dc, const wxRect& r);      // picture boxes: two pixels
void DrawRaisedEdge(wxDC& dc, const wxRect& r, bool pressed);   // buttons
void DrawEtchedFrame(wxDC& dc, const wxRect& r, const wxString& caption, const wxFont& font,
                     const wxColour& fore, const wxColour& back, bool enabled);

// A graphical command, check or option button: its BackColor face, raised (or sunk when pressed
// or down), its caption centred; a dotted focus mark inside when it has the focus.
void PaintClassicButton(wxDC& dc, const wxRect& r, const wxString& caption, const wxFont& font,
                        const wxColour& fore, const wxColour& back, bool down, bool focused, bool enabled,
                        bool isDefault);

}  // namespace ui::wx
