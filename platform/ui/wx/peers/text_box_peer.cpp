// A text box: a native text entry. What is typed, pasted or committed by an input method goes
// through the runtime (KeyPress, Change), which may change or refuse it.
#include <wx/textctrl.h>

#include <optional>
#include <utility>

#include "platform/ui/input.h"
#include "platform/ui/wx/gtk_glue.h"
#include "platform/ui/wx/peers/registry.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

// Multi-line text boxes keep CR LF line ends in the model; the widget has LF.
wxString ToWidgetText(const std::string& text, bool multiLine) {
    wxString s = Wx(text);
    if (multiLine) s.Replace("\r\n", "\n");
    return s;
}
std::string FromWidgetText(const wxString& s, bool multiLine) {
    if (!multiLine) return Utf8(s);
    wxString t;
    t.reserve(s.length() + 16);
    for (std::size_t i = 0; i < s.length(); ++i) {
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) t += '\r';
        t += s[i];
    }
    return Utf8(t);
}
// Caret positions: the model counts CR LF as two characters, the widget's LF as one.
long ToModelPos(const wxString& widgetText, long pos, bool multiLine) {
    if (!multiLine) return pos;
    long n = pos;
    for (long i = 0; i < pos && i < long(widgetText.length()); ++i)
        if (widgetText[i] == '\n') ++n;
    return n;
}
long ToWidgetPos(const wxString& modelText, long pos, bool multiLine) {
    if (!multiLine) return pos;
    long n = 0;
    for (long i = 0; i < pos && i < long(modelText.length()); ++i)
        if (!(modelText[i] == '\r' && i + 1 < long(modelText.length()) && modelText[i + 1] == '\n')) ++n;
    return n;
}

class TextBoxPeer final : public ControlPeer {
public:
    explicit TextBoxPeer(TextBox& t) : ControlPeer(t) {}
    TextBox& textBox() const { return static_cast<TextBox&>(control()); }

    int styleKey() const override {
        const TextBox& t = textBox();
        return (t.MultiLine() ? 1 : 0) | (!t.PasswordChar().empty() && !t.MultiLine() ? 2 : 0) |
               (t.Alignment() << 2) | (t.MultiLine() ? t.ScrollBars() << 4 : 0) | (t.BorderStyle() ? 64 : 0);
    }

    void apply(Prop prop) override {
        switch (prop) {
        case Prop::Text: syncText(); break;
        case Prop::Selection: syncSelection(); break;
        case Prop::Style: {
            const TextBox& t = textBox();
            auto* tc = widget();
            tc->SetEditable(!t.Locked());
            if (!t.MultiLine()) tc->SetMaxLength(t.MaxLength() > 0 ? t.MaxLength() : 0);
            if (!t.MultiLine() && !t.PasswordChar().empty()) {
                wxString pc = Wx(t.PasswordChar());
                SetInvisibleChar(tc->GetHandle(), static_cast<unsigned>(pc[0].GetValue()));
            }
            break;
        }
        default: ControlPeer::apply(prop); break;
        }
    }

protected:
    wxWindow* makeWidget(Surface* parent, const wxRect& box) override {
        const TextBox& t = textBox();
        long style = wxTE_PROCESS_ENTER | (t.BorderStyle() ? 0 : wxBORDER_NONE);
        if (t.MultiLine()) {
            style |= wxTE_MULTILINE;
            if (t.ScrollBars() == vbHorizontal || t.ScrollBars() == vbBoth) style |= wxHSCROLL;
            if (t.ScrollBars() == vbSBNone || t.ScrollBars() == vbHorizontal) style |= wxTE_NO_VSCROLL;
        } else if (!t.PasswordChar().empty()) {
            style |= wxTE_PASSWORD;
        }
        if (t.Alignment() == vbRightJustify) style |= wxTE_RIGHT;
        if (t.Alignment() == vbCenter) style |= wxTE_CENTRE;
        auto* tc = new wxTextCtrl(parent, wxID_ANY, wxString(), box.GetPosition(), box.GetSize(), style);
        tc->Bind(wxEVT_TEXT, [tc](wxCommandEvent&) {
            if (auto* p = LivePeer<TextBoxPeer>(tc)) p->onTextChanged();
        });
        tc->Bind(wxEVT_TEXT_PASTE, [tc](wxClipboardTextEvent& e) {
            if (auto* p = LivePeer<TextBoxPeer>(tc)) p->pasting_ = true;
            e.Skip();
        });
        tc->Bind(wxEVT_KEY_UP, [tc](wxKeyEvent& e) {
            e.Skip();
            ReportSelection(tc);
        });
        tc->Bind(wxEVT_LEFT_UP, [tc](wxMouseEvent& e) {
            e.Skip();
            tc->CallAfter([tc] { ReportSelection(tc); });
        });
        return tc;
    }

    void applyColours() override {
        ControlPeer::applyColours();
        // The toolkit would also give the text written from now on this back colour of its own,
        // which stays behind that text when the box changes colour later (a memo read on grey,
        // then answered on white): the text shows on whatever colour the box has.
        if (textBox().MultiLine()) widget()->SetDefaultStyle(wxTextAttr());
    }

    // A double click selects a word in the widget, and is the runtime's DblClick.
    bool doubleClickIsPress() const override { return false; }

    bool passKey(int typed, int accepted) override {
        // What the widget will insert for the key; the text event that follows (now or later: the
        // toolkit may queue it) is then known as the key's and not run through KeyPress again.
        if (accepted == 8)
            expectInsert_ = wxString();
        else if (accepted == 13)
            expectInsert_ = textBox().MultiLine() ? wxString("\n") : wxString();
        else
            expectInsert_ = wxString(wxUniChar(static_cast<unsigned>(accepted)));
        if (accepted != typed) {
            // KeyPress changed the character: insert the new one instead.
            widget()->WriteText(*expectInsert_);
            return false;
        }
        return true;
    }

private:
    wxTextCtrl* widget() const { return static_cast<wxTextCtrl*>(window); }

    void syncText() {
        const TextBox& t = textBox();
        auto* tc = widget();
        wxString want = ToWidgetText(t.Text(), t.MultiLine());
        syncing_ = true;
        if (tc->GetValue() != want) {
            // A maximum length limits typing only: the program may set a longer text.
            if (!t.MultiLine() && t.MaxLength() > 0) tc->SetMaxLength(0);
            tc->ChangeValue(want);
            if (!t.MultiLine() && t.MaxLength() > 0) tc->SetMaxLength(t.MaxLength());
        }
        syncing_ = false;
        syncSelection();
    }

    void syncSelection() {
        const TextBox& t = textBox();
        auto* tc = widget();
        wxString model = Wx(t.Text());
        long from = ToWidgetPos(model, t.SelStart(), t.MultiLine());
        long to = ToWidgetPos(model, t.SelStart() + t.SelLength(), t.MultiLine());
        long curFrom = 0, curTo = 0;
        tc->GetSelection(&curFrom, &curTo);
        if (curFrom == from && curTo == to) return;
        syncing_ = true;
        tc->SetSelection(from, to);
        syncing_ = false;
    }

    void onTextChanged() {
        if (syncing_) return;
        TextBox& t = textBox();
        auto* tc = widget();
        bool multi = t.MultiLine();
        std::optional<wxString> expected = std::exchange(expectInsert_, std::nullopt);
        bool paste = std::exchange(pasting_, false);
        wxString text = tc->GetValue();
        std::string now = FromWidgetText(text, multi);
        // The caret moves after the text changed.
        tc->CallAfter([tc] { ReportSelection(tc); });
        if (now == t.Text()) return;
        if (!paste) {
            wxString before = ToWidgetText(t.Text(), multi);
            std::size_t pre = 0, suf = 0;
            while (pre < before.length() && pre < text.length() && before[pre] == text[pre]) ++pre;
            while (suf < before.length() - pre && suf < text.length() - pre &&
                   before[before.length() - 1 - suf] == text[text.length() - 1 - suf])
                ++suf;
            wxString inserted = text.Mid(pre, text.length() - pre - suf);
            // Text that arrived without its key press (an input method's commit) goes through
            // KeyPress character by character, as typed keys do.
            if (!inserted.empty() && !(expected && *expected == inserted)) {
                wxString accepted;
                for (wxUniChar ch : inserted) {
                    int k = input::KeyPress(t, static_cast<int>(ch.GetValue()));
                    if (OwnerOf(tc) != &t) return;   // the form went away
                    if (k) accepted += wxUniChar(static_cast<unsigned>(k));
                }
                if (accepted != inserted) {
                    text = text.Left(pre) + accepted + text.Right(suf);
                    syncing_ = true;
                    tc->ChangeValue(text);
                    tc->SetInsertionPoint(long(pre + accepted.length()));
                    syncing_ = false;
                    now = FromWidgetText(text, multi);
                }
            }
        }
        long from = 0, to = 0;
        tc->GetSelection(&from, &to);
        long start = ToModelPos(text, from, multi), end = ToModelPos(text, to, multi);
        input::TextEdited(t, now, static_cast<int>(start), static_cast<int>(end - start));
    }

    // The caret or selection the user moved, told to the runtime.
    static void ReportSelection(wxTextCtrl* tc) {
        auto* p = LivePeer<TextBoxPeer>(tc);
        if (!p || p->syncing_) return;
        TextBox& t = p->textBox();
        wxString text = tc->GetValue();
        if (FromWidgetText(text, t.MultiLine()) != t.Text()) return;
        long from = 0, to = 0;
        tc->GetSelection(&from, &to);
        long start = ToModelPos(text, from, t.MultiLine()), end = ToModelPos(text, to, t.MultiLine());
        if (start != t.SelStart() || end - start != t.SelLength())
            input::SelectionMoved(t, static_cast<int>(start), static_cast<int>(end - start));
    }

    std::optional<wxString> expectInsert_;   // what the key KeyPress let through inserts
    bool pasting_ = false;
    bool syncing_ = false;                   // the peer is writing to the widget
};

}  // namespace

std::unique_ptr<ControlPeer> MakeTextBoxPeer(Control& c) {
    return std::make_unique<TextBoxPeer>(static_cast<TextBox&>(c));
}

}  // namespace ui::wx
