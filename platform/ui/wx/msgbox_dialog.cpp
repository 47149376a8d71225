// The message box dialog.
#include "platform/ui/wx/msgbox.h"
#include "platform/ui/wx/msgbox_dialog.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/graphics.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <memory>

#include "platform/ui/wx/fonts.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

std::vector<MsgBoxButton> MsgBoxButtons(int style) {
    using namespace core;
    switch (style & 7) {
    case vbOKCancel: return {{"OK", vbOK}, {"キャンセル", vbCancel}};
    case vbAbortRetryIgnore: return {{"中止", vbAbort}, {"再試行", vbRetry}, {"無視", vbIgnore}};
    case vbYesNoCancel: return {{"はい", vbYes}, {"いいえ", vbNo}, {"キャンセル", vbCancel}};
    case vbYesNo: return {{"はい", vbYes}, {"いいえ", vbNo}};
    case vbRetryCancel: return {{"再試行", vbRetry}, {"キャンセル", vbCancel}};
    default: return {{"OK", vbOK}};
    }
}

int MsgBoxEscapeAnswer(int style) {
    using namespace core;
    switch (style & 7) {
    case vbOKCancel: case vbYesNoCancel: case vbRetryCancel: return vbCancel;
    case vbAbortRetryIgnore: case vbYesNo: return 0;
    default: return vbOK;
    }
}

namespace {

// The four icons, drawn here so that every box shows the same marks whatever icon theme the desktop
// has (or none, under a bare X server).
wxBitmap DrawIcon(int icon) {
    const int size = 32;
    wxBitmap bmp(size, size, 32);
    bmp.UseAlpha();
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxTRANSPARENT_BRUSH);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        if (!gc) return bmp;
        // Start from a fully transparent bitmap.
        gc->SetCompositionMode(wxCOMPOSITION_SOURCE);
        gc->SetBrush(wxBrush(wxColour(0, 0, 0, 0)));
        gc->DrawRectangle(0, 0, size, size);
        gc->SetCompositionMode(wxCOMPOSITION_OVER);
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        wxString mark;
        wxColour fill, ink = *wxWHITE;
        if (icon == core::vbExclamation) {
            wxGraphicsPath p = gc->CreatePath();
            p.MoveToPoint(16, 2);
            p.AddLineToPoint(30.5, 29);
            p.AddLineToPoint(1.5, 29);
            p.CloseSubpath();
            gc->SetPen(wxPen(wxColour(120, 90, 0), 1));
            gc->SetBrush(wxBrush(wxColour(255, 214, 0)));
            gc->DrawPath(p);
            ink = *wxBLACK;
            mark = "!";
        } else {
            fill = icon == core::vbCritical ? wxColour(215, 30, 30) : wxColour(30, 90, 200);
            gc->SetPen(wxPen(fill.ChangeLightness(70), 1));
            gc->SetBrush(wxBrush(fill));
            gc->DrawEllipse(1.5, 1.5, 29, 29);
            if (icon == core::vbCritical) {
                gc->SetPen(wxPen(*wxWHITE, 3));
                gc->StrokeLine(10, 10, 22, 22);
                gc->StrokeLine(22, 10, 10, 22);
            } else {
                mark = icon == core::vbQuestion ? "?" : "i";
            }
        }
        if (!mark.empty()) {
            wxFont f(wxFontInfo(16).Bold().Family(wxFONTFAMILY_SWISS));
            gc->SetFont(f, ink);
            double w = 0, h = 0;
            gc->GetTextExtent(mark, &w, &h);
            double y = icon == core::vbExclamation ? 10 + (19 - h) / 2 : (size - h) / 2;
            gc->DrawText(mark, (size - w) / 2, y);
        }
    }
    return bmp;
}

class MessageBoxDialog : public wxDialog {
public:
    MessageBoxDialog(wxWindow* parent, const core::MessageBoxRequest& r)
        : wxDialog(parent, wxID_ANY, Wx(r.title), wxDefaultPosition, wxDefaultSize,
                   wxCAPTION | wxSYSTEM_MENU | (MsgBoxEscapeAnswer(r.style) ? wxCLOSE_BOX : 0) |
                       (r.systemModal() ? wxSTAY_ON_TOP : 0)),
          escape_(MsgBoxEscapeAnswer(r.style)) {
        SetName("MsgBox");
        SetFont(wxFont(wxFontInfo(9).FaceName(Wx(DisplayFace("ＭＳ Ｐゴシック")))));
        auto* top = new wxBoxSizer(wxHORIZONTAL);
        if (int icon = r.icon(); icon == core::vbCritical || icon == core::vbQuestion ||
                                 icon == core::vbExclamation || icon == core::vbInformation)
            top->Add(new wxStaticBitmap(this, wxID_ANY, DrawIcon(icon)), 0, wxALL, 12);
        auto* text = new wxStaticText(this, wxID_ANY, Wx(NormalisedLines(r.prompt)));
        text->SetName("prompt");
        text->Wrap(FromDIP(520));
        top->Add(text, 1, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 12);
        if (top->GetChildren().size() == 1) top->Insert(0, 12, 0);

        auto* row = new wxBoxSizer(wxHORIZONTAL);
        core::MsgBoxResult def = core::DefaultAnswer(r.style);
        wxButton* defButton = nullptr;
        for (const MsgBoxButton& b : MsgBoxButtons(r.style)) {
            auto* button = new wxButton(this, int(wxID_HIGHEST) + int(b.result), Wx(b.label), wxDefaultPosition,
                                        FromDIP(wxSize(75, 23)));
            button->Bind(wxEVT_BUTTON, [this, result = b.result](wxCommandEvent&) { EndModal(result); });
            row->Add(button, 0, wxLEFT | wxRIGHT, FromDIP(3));
            if (b.result == def) defButton = button;
        }
        auto* all = new wxBoxSizer(wxVERTICAL);
        all->Add(top, 1, wxEXPAND | wxRIGHT, 8);
        all->Add(row, 0, wxALIGN_CENTER | wxALL, 10);
        all->SetMinSize(FromDIP(wxSize(140, -1)));
        SetSizerAndFit(all);
        if (defButton) {
            defButton->SetDefault();
            defButton->SetFocus();
        }
        SetEscapeId(wxID_NONE);
        Bind(wxEVT_CHAR_HOOK, &MessageBoxDialog::OnCharHook, this);
        Bind(wxEVT_CLOSE_WINDOW, &MessageBoxDialog::OnClose, this);
        CentreOnScreen();
        // Once shown, the box takes the keyboard (with no window manager to give it, too).
        CallAfter([this] { Raise(); });
    }

private:
    static std::string NormalisedLines(std::string s) {
        std::string out;
        out.reserve(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\r') {
                if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
                out += '\n';
            } else {
                out += s[i];
            }
        }
        return out;
    }

    void OnCharHook(wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE) {
            if (escape_) EndModal(escape_);
            return;   // a box without a cancelling button ignores Esc
        }
        e.Skip();
    }

    void OnClose(wxCloseEvent& e) {
        if (escape_ && IsModal())
            EndModal(escape_);
        else if (e.CanVeto())
            e.Veto();
    }

    int escape_;
};

}  // namespace

core::MsgBoxResult ShowMessageBoxDialog(const core::MessageBoxRequest& r, wxWindow* owner) {
    if (owner && !owner->IsShown()) owner = nullptr;
    MessageBoxDialog dlg(owner, r);
    int rc = dlg.ShowModal();
    if (rc < core::vbOK || rc > core::vbNo) return core::DefaultAnswer(r.style);
    return static_cast<core::MsgBoxResult>(rc);
}

}  // namespace ui::wx
