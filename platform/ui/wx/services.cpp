// The services of the wx backend: message boxes, the file, folder and colour dialogs, pop-up
// menus, web pages, the screen, text measured and rendered in a font, and the program's pointer.
// The tray, dropped files and file icons are in desktop_services.cpp.
#include "platform/ui/wx/wx_backend.h"

#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/dirdlg.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <algorithm>
#include <utility>

#include "platform/ui/wx/msgbox_dialog.h"
#include "platform/ui/wx/paint.h"
#include "platform/ui/wx/peers/menus.h"
#include "platform/ui/wx/peers/web_view.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

// Windows patterns match names without regard to case; GTK's do not.
wxString CaseInsensitivePattern(const wxString& pattern) {
    wxString out;
    for (wxUniChar c : pattern) {
        wxUniChar lo = wxTolower(c), up = wxToupper(c);
        // Each letter becomes a bracket of its two cases and everything else is copied as is, so
        // "*.txt" becomes "*.[tT][xX][tT]" while '*', '.' and digits, whose lower and upper forms
        // are equal, stay single.
        if (lo != up) {
            out += '[';
            out += lo;
            out += up;
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// The dialog is modal; like the other dialogs here, endIfOver runs once the modal call has
// returned and before the answer is handed back.
core::MsgBoxResult WxBackend::messageBox(const core::MessageBoxRequest& request, Form* owner) {
    wxWindow* parent = owner ? windowOf(*owner) : nullptr;
    core::MsgBoxResult r = ShowMessageBoxDialog(request, parent);
    endIfOver();
    return r;
}

std::optional<std::string> WxBackend::openFileDialog(const OpenFileRequest& r) {
    wxString wildcard;
    // Each (description, pattern) pair becomes "description|patterns" and pairs are joined by '|'.
    // For example ("Text", "*.txt; *.log") gives "Text|*.[tT][xX][tT];*.[lL][oO][gG]", each
    // ';'-separated pattern being stripped of spaces first.
    for (const auto& [desc, pattern] : r.filters) {
        if (!wildcard.empty()) wildcard += "|";
        wxString patterns;
        for (const wxString& one : wxSplit(Wx(pattern), ';')) {
            if (!patterns.empty()) patterns += ";";
            patterns += CaseInsensitivePattern(one.Strip(wxString::both));
        }
        wildcard += Wx(desc) + "|" + patterns;
    }
    // With no filters every file is offered.
    if (wildcard.empty()) wildcard = "*";
    wxWindow* parent = r.owner ? windowOf(*r.owner) : nullptr;
    // An empty title gets the default one.
    wxFileDialog dlg(parent, Wx(r.title.empty() ? std::string("ファイルを開く") : r.title), Wx(r.initialFolder),
                     Wx(r.fileName), wildcard, wxFD_OPEN);
    // filterIndex counts from 1 and is clamped into range: with three filters, 0 selects the first
    // and 5 the third.
    if (!r.filters.empty())
        dlg.SetFilterIndex(std::clamp(r.filterIndex - 1, 0, static_cast<int>(r.filters.size()) - 1));
    // The queued call runs from the dialog's own modal loop, so the dialog is raised once it is
    // shown; it cannot outlive dlg, which lives until ShowModal has returned.
    dlg.CallAfter([&dlg] { dlg.Raise(); });
    int answer = dlg.ShowModal();
    endIfOver();
    if (answer != wxID_OK) return std::nullopt;
    wxFileName chosen(dlg.GetPath());
    // The default extension is added only to a name without one: "report" with "txt" gives
    // "report.txt", while "report.csv" is kept.
    if (!r.defaultExt.empty() && chosen.GetExt().empty()) chosen.SetExt(Wx(r.defaultExt));
    return Utf8(chosen.GetFullPath());
}

std::optional<std::string> WxBackend::folderDialog(const FolderRequest& r) {
    wxWindow* parent = r.owner ? windowOf(*r.owner) : nullptr;
    // The chooser opens on the desktop folder (the home folder when there is none), where a folder
    // can be chosen at once.
    wxString desktop = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Desktop);
    if (!wxDirExists(desktop)) desktop = wxGetHomeDir();
    wxDirDialog dlg(parent, Wx(r.prompt), desktop, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    dlg.CallAfter([&dlg] { dlg.Raise(); });
    int answer = dlg.ShowModal();
    endIfOver();
    if (answer != wxID_OK) return std::nullopt;
    return Utf8(dlg.GetPath());
}

std::optional<Color> WxBackend::colorDialog(const ColorRequest& r) {
    wxColourData data;
    data.SetChooseFull(r.fullOpen);
    data.SetColour(ToColour(r.initial));
    // All 16 custom colours are handed in, but only the chosen colour is read back; changes to the
    // custom ones are not returned.
    for (int i = 0; i < 16; ++i) data.SetCustomColour(i, ToColour(r.custom[static_cast<std::size_t>(i)]));
    wxWindow* parent = r.owner ? windowOf(*r.owner) : nullptr;
    wxColourDialog dlg(parent, &data);
    dlg.CallAfter([&dlg] { dlg.Raise(); });
    int answer = dlg.ShowModal();
    endIfOver();
    if (answer != wxID_OK) return std::nullopt;
    wxColour c = dlg.GetColourData().GetColour();
    return RGB(c.Red(), c.Green(), c.Blue());
}

Menu* WxBackend::popupMenu(Form& owner, const PopupMenuRequest& request) {
    Menu* chosen = ShowPopupMenu(owner, surfaceOf(owner), request);
    endIfOver();
    return chosen;
}

void WxBackend::webLoad(WebBrowser& view, const WebPage& page) { ShowWebPage(view, page); }

ScreenInfo WxBackend::screen() {
    // Only the first display is asked: its whole size, and the area left for windows (its origin
    // and size).
    wxDisplay display(0u);
    wxRect all = display.GetGeometry(), work = display.GetClientArea();
    return ScreenInfo{all.width, all.height, work.x, work.y, work.width, work.height};
}

namespace {

// A 1x1 bitmap in a memory DC, made on first use and kept, serves only to measure text in a font.
wxMemoryDC& MeasuringDC() {
    static wxBitmap bmp(1, 1);
    static wxMemoryDC dc(bmp);
    return dc;
}

// "\r\n" and lone '\r' both become line breaks: "a\r\nb\rc" gives {"a", "b", "c"}, "a\n" gives
// {"a", ""}, and "" gives {""}, so the result always has at least one line.
std::vector<wxString> SplitLines(std::string_view text) {
    std::vector<wxString> lines;
    wxString s = Wx(text);
    s.Replace("\r\n", "\n");
    s.Replace("\r", "\n");
    wxString cur;
    for (wxUniChar c : s) {
        if (c == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    lines.push_back(cur);
    return lines;
}

}  // namespace

TextExtent WxBackend::measureText(const ui::Font& font, std::string_view text) {
    wxMemoryDC& dc = MeasuringDC();
    dc.SetFont(ToFont(font));
    int w = 0;
    std::vector<wxString> lines = SplitLines(text);
    for (const wxString& line : lines) w = std::max(w, dc.GetTextExtent(line).x);
    int h = dc.GetCharHeight() * static_cast<int>(lines.size());
    return {w * double(TwipsPerPixel), h * double(TwipsPerPixel)};
}

TextMask WxBackend::renderText(const ui::Font& font, std::string_view text) {
    // Only the first line is rendered.
    wxString line = SplitLines(text).front();
    wxMemoryDC& measure = MeasuringDC();
    measure.SetFont(ToFont(font));
    wxSize ext = measure.GetTextExtent(line);
    TextMask mask;
    mask.width = ext.x;
    mask.height = std::max(ext.y, measure.GetCharHeight());
    // Empty text has no width: the mask is returned with width 0 and no alpha values.
    if (mask.width <= 0 || mask.height <= 0) {
        mask.width = 0;
        return mask;
    }
    wxBitmap bmp(mask.width, mask.height, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetFont(ToFont(font));
        dc.SetTextForeground(*wxWHITE);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(line, 0, 0);
    }
    wxImage img = bmp.ConvertToImage();
    const unsigned char* d = img.GetData();
    mask.alpha.resize(static_cast<std::size_t>(mask.width) * mask.height);
    // The image data is RGB, three bytes per pixel row by row, so width*height pixels are read;
    // the brightest channel counts, keeping coloured edges of smoothed text.
    for (std::size_t i = 0; i < mask.alpha.size(); ++i, d += 3) mask.alpha[i] = std::max({d[0], d[1], d[2]});
    return mask;
}

// The busy cursor nests in wx, so busyCursor_ keeps at most one begun: repeated hourglass calls do
// not stack, and any other pointer ends it before setting the global cursor.
void WxBackend::setGlobalPointer(int mousePointer) {
    if (mousePointer == vbHourglass) {
        if (!busyCursor_) wxBeginBusyCursor();
        busyCursor_ = true;
        return;
    }
    if (busyCursor_) wxEndBusyCursor();
    busyCursor_ = false;
    wxSetCursor(CursorOf(mousePointer));
}

}  // namespace ui::wx
