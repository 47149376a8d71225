// The wxWidgets backend: one native window per form and per windowed control, mirroring the model;
// native input goes back to the model through ui::input.
#include "platform/ui/wx/wx_backend.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/listbox.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include <algorithm>
#include <utility>

#include "platform/ui/input.h"
#include "platform/ui/runtime.h"
#include "platform/ui/wx/gtk_glue.h"
#include "platform/ui/wx/msgbox_dialog.h"
#include "platform/ui/wx/paint.h"
#include "platform/ui/wx/widgets.h"
#include "platform/ui/wx/wxutil.h"

namespace ui::wx {

namespace {

WxBackend* g_backend = nullptr;

// The client-area inset of a form's outer box, in pixels, as the classic desktop draws it: the
// programs lay out their windows for these, whatever decorations the window manager adds outside.
struct InsetsPx {
    int left = 0, top = 0, right = 0, bottom = 0;
};
InsetsPx InsetsOf(const Form& f) {
    const int caption = 19, toolCaption = 15;
    switch (f.BorderStyle()) {
    case vbBSNone: return {};
    case vbFixedSingle: case vbFixedDialog: return {3, 3 + caption, 3, 3};
    case vbFixedToolWindow: return {3, 3 + toolCaption, 3, 3};
    case vbSizableToolWindow: return {4, 4 + toolCaption, 4, 4};
    default: return {4, 4 + caption, 4, 4};
    }
}

long FrameStyleOf(const Form& f) {
    long s = 0;
    int bs = f.BorderStyle();
    if (bs == vbBSNone) {
        s = wxBORDER_NONE;
    } else {
        s = wxCAPTION;
        if (bs == vbSizable || bs == vbSizableToolWindow) s |= wxRESIZE_BORDER;
        if (bs == vbFixedToolWindow || bs == vbSizableToolWindow) s |= wxFRAME_TOOL_WINDOW;
        if (f.ControlBox()) {
            s |= wxSYSTEM_MENU | wxCLOSE_BOX;
            if (bs == vbFixedSingle || bs == vbSizable) {
                if (f.MinButton()) s |= wxMINIMIZE_BOX;
                if (f.MaxButton()) s |= wxMAXIMIZE_BOX;
            }
        }
    }
    if (!f.ShowInTaskbar()) s |= wxFRAME_NO_TASKBAR;
    if (f.TopMost()) s |= wxSTAY_ON_TOP;
    return s;
}

wxCursor CursorOf(int pointer) {
    switch (pointer) {
    case vbArrow: return wxCursor(wxCURSOR_ARROW);
    case vbCrosshair: return wxCursor(wxCURSOR_CROSS);
    case vbIbeam: return wxCursor(wxCURSOR_IBEAM);
    case vbSizeAll: case 15: return wxCursor(wxCURSOR_SIZING);
    case vbSizeNESW: return wxCursor(wxCURSOR_SIZENESW);
    case vbSizeNS: return wxCursor(wxCURSOR_SIZENS);
    case vbSizeNWSE: return wxCursor(wxCURSOR_SIZENWSE);
    case vbSizeWE: return wxCursor(wxCURSOR_SIZEWE);
    case 10: return wxCursor(wxCURSOR_POINT_LEFT);
    case vbHourglass: return wxCursor(wxCURSOR_WAIT);
    case vbNoDrop: return wxCursor(wxCURSOR_NO_ENTRY);
    case 13: return wxCursor(wxCURSOR_ARROWWAIT);
    case 14: return wxCursor(wxCURSOR_QUESTION_ARROW);
    default: return wxNullCursor;
    }
}

int ShiftOf(const wxMouseState& e) {
    return (e.ShiftDown() ? vbShiftMask : 0) | (e.ControlDown() ? vbCtrlMask : 0) | (e.AltDown() ? vbAltMask : 0);
}

int ButtonsHeld(const wxMouseState& e) {
    return (e.LeftIsDown() ? vbLeftButton : 0) | (e.RightIsDown() ? vbRightButton : 0) |
           (e.MiddleIsDown() ? vbMiddleButton : 0);
}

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

// Windows patterns match names without regard to case; GTK's do not.
wxString CaseInsensitivePattern(const wxString& pattern) {
    wxString out;
    for (wxUniChar c : pattern) {
        wxUniChar lo = wxTolower(c), up = wxToupper(c);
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

WxBackend* TheBackend() { return g_backend; }

WxBackend::WxBackend() {
    g_backend = this;
    if (wxTheApp) wxTheApp->Bind(wxEVT_IDLE, &WxBackend::OnIdle, this);
}

WxBackend::~WxBackend() {
    if (wxTheApp) wxTheApp->Unbind(wxEVT_IDLE, &WxBackend::OnIdle, this);
    for (auto& w : graveyard_)
        if (w) w->Destroy();
    if (busyCursor_) wxEndBusyCursor();
    if (g_backend == this) g_backend = nullptr;
}

void WxBackend::OnIdle(wxIdleEvent& e) {
    e.Skip();
    // Windows of unloaded forms and controls die here, once no program code is running: a
    // handler of the window (or a timer's) may still be on the stack below a modal loop.
    if (Runtime::s().depth > 0) return;
    std::vector<wxWeakRef<wxWindow>> dead;
    dead.swap(graveyard_);
    for (auto& w : dead)
        if (w) w->Destroy();
    stoppedTimers_.clear();
}

WxBackend::Peer& WxBackend::newPeer(Object& o) {
    auto p = std::make_unique<Peer>();
    p->obj = &o;
    Peer& ref = *p;
    peers_[&o] = std::move(p);
    o.setPeer(&ref);
    return ref;
}

wxWindow* WxBackend::windowOf(const Object& o) const {
    Peer* p = peerOf(o);
    return p ? p->window : nullptr;
}

Surface* WxBackend::surfaceOf(const Object& container) const {
    Peer* p = peerOf(container);
    return p ? p->surface : nullptr;
}

Object* WxBackend::objectOf(const wxWindow* w) const {
    auto it = owners_.find(w);
    return it == owners_.end() ? nullptr : it->second;
}

void WxBackend::forget(wxWindow* w) {
    if (!w) return;
    owners_.erase(w);
    if (captured_ == w) {
        if (w->HasCapture()) w->ReleaseMouse();
        captured_ = nullptr;
    }
}

void WxBackend::bury(wxWindow* w) {
    if (!w) return;
    w->Hide();
    graveyard_.emplace_back(w);
}

// ================================ forms ================================

void WxBackend::createForm(Form& f) {
    quit_ = false;   // a form loading: the program goes on
    Peer& p = newPeer(f);
    InsetsPx in = InsetsOf(f);
    wxSize client(std::max(1, Px(f.Width()) - in.left - in.right), std::max(1, Px(f.Height()) - in.top - in.bottom));
    auto* frame = new wxFrame(nullptr, wxID_ANY, Wx(f.Caption()), wxPoint(Px(f.Left()), Px(f.Top())), wxDefaultSize,
                              FrameStyleOf(f), Wx(f.Name()));
    auto* surface = new Surface(frame, wxPoint(0, 0), client);
    frame->SetClientSize(client);
    p.window = frame;
    p.surface = surface;
    owners_[frame] = &f;
    owners_[surface] = &f;
    p.requested.push_back(wxRect(Px(f.Left()), Px(f.Top()), Px(f.Width()), Px(f.Height())));

    frame->Bind(wxEVT_CLOSE_WINDOW, [this, frame](wxCloseEvent& e) {
        auto* form = static_cast<Form*>(objectOf(frame));
        if (!form) {
            e.Skip();
            return;
        }
        // The runtime decides: QueryUnload and Unload, then destroyForm when it unloads.
        input::CloseBox(*form);
        if (e.CanVeto()) e.Veto();
    });
    frame->Bind(wxEVT_ACTIVATE, [this, frame](wxActivateEvent& e) {
        e.Skip();
        if (auto* form = static_cast<Form*>(objectOf(frame)); form && e.GetActive()) input::Activated(*form);
    });
    frame->Bind(wxEVT_MOVE, [this, frame](wxMoveEvent& e) {
        e.Skip();
        if (auto* form = static_cast<Form*>(objectOf(frame))) reportFormGeometry(*form);
    });
    frame->Bind(wxEVT_SIZE, [this, frame](wxSizeEvent& e) {
        e.Skip();
        if (auto* form = static_cast<Form*>(objectOf(frame))) {
            if (!frame->IsIconized() && !frame->IsMaximized() && form->WindowState() != vbNormal)
                input::WindowStateChanged(*form, vbNormal);
            reportFormGeometry(*form);
        }
    });
    frame->Bind(wxEVT_ICONIZE, [this, frame](wxIconizeEvent& e) {
        e.Skip();
        if (auto* form = static_cast<Form*>(objectOf(frame)))
            input::WindowStateChanged(*form, e.IsIconized() ? vbMinimized
                                                            : frame->IsMaximized() ? vbMaximized : vbNormal);
    });
    frame->Bind(wxEVT_MAXIMIZE, [this, frame](wxMaximizeEvent& e) {
        e.Skip();
        if (auto* form = static_cast<Form*>(objectOf(frame))) input::WindowStateChanged(*form, vbMaximized);
    });
    frame->Bind(wxEVT_CHAR_HOOK, [this, frame](wxKeyEvent& e) {
        if (auto* form = static_cast<Form*>(objectOf(frame)))
            onCharHook(*form, e);
        else
            e.Skip();
    });
    bindSurface(f, surface);

    frame->Enable(f.Enabled());
    frame->EnableCloseButton(f.CloseBoxEnabled());
    if (f.MousePointer() != vbDefault) surface->SetCursor(CursorOf(f.MousePointer()));
    applyOwner(f, p);
    applyIcon(f, p);
    if (f.WindowState() == vbMaximized) frame->Maximize();
    if (f.WindowState() == vbMinimized) frame->Iconize();
    // Other programs find the windows of a program by their titles, hidden ones included.
    RealizeWindow(frame->GetHandle());
}

void WxBackend::destroyForm(Form& f) {
    Peer* p = peerOf(f);
    if (!p) return;
    for (auto it = painted_.begin(); it != painted_.end();)
        it = &it->first->form() == &f ? painted_.erase(it) : std::next(it);
    wxWindow* frame = p->window;
    forget(p->surface);
    forget(frame);
    if (frame) {
        frame->Hide();
        frame->Destroy();   // deleted by wxWidgets when idle
    }
    f.setPeer(nullptr);
    peers_.erase(&f);
}

void WxBackend::applyFormGeometry(Form& f, Peer& p) {
    auto* frame = static_cast<wxFrame*>(p.window);
    if (frame->IsMaximized() || frame->IsIconized()) return;
    InsetsPx in = InsetsOf(f);
    wxRect want(Px(f.Left()), Px(f.Top()), Px(f.Width()), Px(f.Height()));
    p.requested.push_back(want);
    if (p.requested.size() > 8) p.requested.pop_front();
    frame->SetPosition(want.GetPosition());
    frame->SetClientSize(std::max(1, want.width - in.left - in.right), std::max(1, want.height - in.top - in.bottom));
}

void WxBackend::reportFormGeometry(Form& f) {
    Peer* p = peerOf(f);
    if (!p || !p->window) return;
    auto* frame = static_cast<wxFrame*>(p->window);
    if (frame->IsIconized()) return;
    InsetsPx in = InsetsOf(f);
    wxPoint pos = frame->GetPosition();
    wxSize cs = frame->GetClientSize();
    wxRect now(pos.x, pos.y, cs.x + in.left + in.right, cs.y + in.top + in.bottom);
    if (now == wxRect(Px(f.Left()), Px(f.Top()), Px(f.Width()), Px(f.Height()))) return;
    // The window system catching up with a box the program asked for is not the user's doing.
    auto it = std::find(p->requested.begin(), p->requested.end(), now);
    if (it != p->requested.end()) {
        p->requested.erase(p->requested.begin(), it + 1);
        return;
    }
    input::WindowMoved(f, now.x * double(TwipsPerPixel), now.y * double(TwipsPerPixel),
                       now.width * double(TwipsPerPixel), now.height * double(TwipsPerPixel));
}

void WxBackend::applyFormStyle(Form& f, Peer& p) {
    auto* frame = static_cast<wxFrame*>(p.window);
    long keep = frame->GetWindowStyleFlag() & ~(wxBORDER_MASK | wxCAPTION | wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW |
                                                wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                                                wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP);
    frame->SetWindowStyleFlag(keep | FrameStyleOf(f));
    frame->EnableCloseButton(f.CloseBoxEnabled());
}

void WxBackend::applyOwner(Form& f, Peer& p) {
    wxWindow* owner = f.Owner() ? windowOf(*f.Owner()) : nullptr;
    SetTransientFor(p.window->GetHandle(), owner ? owner->GetHandle() : nullptr);
}

void WxBackend::applyIcon(Form& f, Peer& p) {
    // Icons are files in the program folder: the form's icon by its name, else the program's own
    // (the program file's name with .png or .ico).
    wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    std::vector<wxString> names;
    if (!f.Icon().empty()) {
        names.push_back(Wx(f.Icon()));
        names.push_back(Wx(f.Icon()) + ".png");
        names.push_back(Wx(f.Icon()) + ".ico");
    }
    names.push_back(exe.GetName() + ".png");
    names.push_back(exe.GetName() + ".ico");
    for (const wxString& n : names) {
        wxFileName file(exe.GetPath(), n);
        if (!file.FileExists()) continue;
        wxIcon icon;
        wxBitmapType type = file.GetExt().Lower() == "ico" ? wxBITMAP_TYPE_ICO : wxBITMAP_TYPE_PNG;
        if (icon.LoadFile(file.GetFullPath(), type) && icon.IsOk()) {
            static_cast<wxFrame*>(p.window)->SetIcon(icon);
            return;
        }
    }
}

void WxBackend::applyDefaultButton(Form& f) {
    Peer* fp = peerOf(f);
    if (!fp) return;
    auto* frame = static_cast<wxFrame*>(fp->window);
    wxWindow* def = nullptr;
    for (Control* c : f.controls()) {
        if (c->kind() != Kind::CommandButton) continue;
        auto& b = static_cast<CommandButton&>(*c);
        wxWindow* w = windowOf(b);
        if (auto* classic = dynamic_cast<ClassicButton*>(w)) classic->SetDefaultLook(b.Default());
        if (b.Default() && w) def = w;
    }
    if (auto* button = dynamic_cast<wxButton*>(def))
        button->SetDefault();
    else
        frame->SetDefaultItem(nullptr);
}

void WxBackend::onCharHook(Form& f, wxKeyEvent& e) {
    int key = e.GetKeyCode();
    bool plain = !e.HasAnyModifiers();
    if (plain && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)) {
        // A focused button takes Enter itself; otherwise the form's Default button does.
        Object* focused = objectOf(wxWindow::FindFocus());
        if (focused && focused->kind() == Kind::CommandButton && &focused->form() == &f) {
            input::Click(static_cast<Control&>(*focused));
            return;
        }
        if (input::DefaultKey(f)) return;
    } else if (plain && key == WXK_ESCAPE) {
        if (input::CancelKey(f)) return;
    }
    e.Skip();
}

void WxBackend::showForm(Form& f, bool activate) {
    Peer* p = peerOf(f);
    if (!p) return;
    endedBeforeLoop_.erase(std::remove(endedBeforeLoop_.begin(), endedBeforeLoop_.end(), &f), endedBeforeLoop_.end());
    applyFormGeometry(f, *p);
    if (activate)
        p->window->Show();
    else
        static_cast<wxFrame*>(p->window)->ShowWithoutActivating();
    if (activate) p->window->Raise();
}

void WxBackend::hideForm(Form& f) {
    if (Peer* p = peerOf(f)) p->window->Hide();
}

void WxBackend::activateForm(Form& f) {
    if (Peer* p = peerOf(f); p && p->window->IsShown()) p->window->Raise();
}

void WxBackend::runModal(Form& f) {
    auto early = std::find(endedBeforeLoop_.begin(), endedBeforeLoop_.end(), &f);
    if (early != endedBeforeLoop_.end()) {
        endedBeforeLoop_.erase(early);
        return;
    }
    Peer* p = peerOf(f);
    // The owner windows take no input natively either while the modal form is up.
    std::unique_ptr<wxWindowDisabler> disabler;
    if (p) disabler = std::make_unique<wxWindowDisabler>(p->window);
    wxGUIEventLoop loop;
    modals_.push_back({&f, &loop, false});
    loop.Run();
    modals_.erase(std::remove_if(modals_.begin(), modals_.end(), [&](const ModalLoop& m) { return m.loop == &loop; }),
                  modals_.end());
    disabler.reset();
}

void WxBackend::endModal(Form& f) {
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it) {
        if (it->form != &f || it->ended) continue;
        it->ended = true;
        // Takes effect when the loops started inside this one have ended.
        it->loop->ScheduleExit();
        return;
    }
    endedBeforeLoop_.push_back(&f);
}

FrameInsets WxBackend::frameInsets(const Form& f) {
    InsetsPx in = InsetsOf(f);
    const double t = TwipsPerPixel;
    return {in.left * t, in.top * t, in.right * t, in.bottom * t};
}

// ================================ controls ================================

int WxBackend::styleKeyOf(const Control& c) const {
    switch (c.kind()) {
    case Kind::TextBox: {
        auto& t = static_cast<const TextBox&>(c);
        return (t.MultiLine() ? 1 : 0) | (!t.PasswordChar().empty() && !t.MultiLine() ? 2 : 0) |
               (t.Alignment() << 2) | (t.MultiLine() ? t.ScrollBars() << 4 : 0) | (t.BorderStyle() ? 64 : 0);
    }
    case Kind::CommandButton: return static_cast<const CommandButton&>(c).Style();
    case Kind::CheckBox: {
        auto& k = static_cast<const CheckBox&>(c);
        return k.Style() | (k.Alignment() << 1);
    }
    case Kind::OptionButton: return static_cast<const OptionButton&>(c).Style();
    case Kind::ComboBox: return static_cast<const ComboBox&>(c).Style() == vbComboDropdownList ? 1 : 0;
    default: return 0;
    }
}

void WxBackend::createControl(Control& c) {
    Kind k = c.kind();
    if (k == Kind::Timer) return;
    if (IsWindowless(k)) {
        refreshWindowless(c, false);
        return;
    }
    Object* container = c.container();
    if (!container || !surfaceOf(*container)) return;
    Peer& p = newPeer(c);
    buildWidget(c, p);
    reorderTabs(*container);
    if (k == Kind::CommandButton) applyDefaultButton(c.form());
}

void WxBackend::buildWidget(Control& c, Peer& p) {
    Surface* parent = surfaceOf(*c.container());
    wxRect r = PixelRect(c);
    wxPoint pos = r.GetPosition();
    wxSize size = r.GetSize();
    wxWindow* w = nullptr;
    p.styleKey = styleKeyOf(c);
    switch (c.kind()) {
    case Kind::TextBox: {
        auto& t = static_cast<TextBox&>(c);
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
        auto* tc = new wxTextCtrl(parent, wxID_ANY, wxString(), pos, size, style);
        w = tc;
        tc->Bind(wxEVT_TEXT, [this, tc](wxCommandEvent&) {
            if (auto* o = objectOf(tc)) onTextChanged(static_cast<TextBox&>(*o), tc);
        });
        tc->Bind(wxEVT_TEXT_PASTE, [this, tc](wxClipboardTextEvent& e) {
            if (Object* o = objectOf(tc)) peerOf(*o)->pasting = true;
            e.Skip();
        });
        tc->Bind(wxEVT_KEY_UP, [this, tc](wxKeyEvent& e) {
            e.Skip();
            reportSelection(tc);
        });
        tc->Bind(wxEVT_LEFT_UP, [this, tc](wxMouseEvent& e) {
            e.Skip();
            tc->CallAfter([this, tc] { reportSelection(tc); });
        });
        break;
    }
    case Kind::CommandButton: {
        auto& b = static_cast<CommandButton&>(c);
        if (b.Style() == vbButtonGraphical) {
            auto* cb = new ClassicButton(parent, pos, size);
            cb->onClick = [this, cb] {
                if (Object* o = objectOf(cb)) input::Click(static_cast<Control&>(*o));
            };
            w = cb;
        } else {
            auto* button = new wxButton(parent, wxID_ANY, wxString(), pos, size, wxBU_EXACTFIT);
            button->Bind(wxEVT_BUTTON, [this, button](wxCommandEvent&) {
                if (Object* o = objectOf(button)) input::Click(static_cast<Control&>(*o));
            });
            w = button;
        }
        break;
    }
    case Kind::CheckBox: {
        auto& k = static_cast<CheckBox&>(c);
        if (k.Style() == vbButtonGraphical) {
            auto* cb = new ClassicButton(parent, pos, size);
            cb->onClick = [this, cb] {
                if (Object* o = objectOf(cb)) {
                    input::Click(static_cast<Control&>(*o));
                    if (Object* still = objectOf(cb)) apply(static_cast<Control&>(*still), *peerOf(*still), Prop::Value);
                }
            };
            w = cb;
        } else {
            auto* box = new wxCheckBox(parent, wxID_ANY, wxString(), pos, size,
                                       wxCHK_3STATE | (k.Alignment() == vbRightJustify ? wxALIGN_RIGHT : 0));
            box->Bind(wxEVT_CHECKBOX, [this, box](wxCommandEvent&) {
                if (Object* o = objectOf(box)) {
                    input::Click(static_cast<Control&>(*o));
                    // The model decides the new state (a refused click keeps the old one).
                    if (Object* still = objectOf(box)) apply(static_cast<Control&>(*still), *peerOf(*still), Prop::Value);
                }
            });
            w = box;
        }
        break;
    }
    case Kind::OptionButton: {
        auto& opt = static_cast<OptionButton&>(c);
        if (opt.Style() == vbButtonGraphical) {
            auto* cb = new ClassicButton(parent, pos, size);
            cb->onClick = [this, cb] {
                if (Object* o = objectOf(cb)) input::Click(static_cast<Control&>(*o));
            };
            w = cb;
        } else {
            auto* circle = new OptionCircle(parent, pos, size);
            circle->onClick = [this, circle] {
                if (Object* o = objectOf(circle)) input::Click(static_cast<Control&>(*o));
            };
            circle->onArrow = [this, circle](int step) {
                if (Object* o = objectOf(circle)) moveOption(static_cast<OptionButton&>(*o), step);
            };
            w = circle;
        }
        break;
    }
    case Kind::Frame: {
        auto* s = new Surface(parent, pos, size);
        p.surface = s;
        w = s;
        bindSurface(c, s);
        break;
    }
    case Kind::PictureBox: {
        auto* bezel = new Bezel(parent, pos, size);
        int b = static_cast<PictureBox&>(c).BorderStyle() ? 2 : 0;
        auto* s = new Surface(bezel, wxPoint(b, b), wxSize(std::max(0, size.x - 2 * b), std::max(0, size.y - 2 * b)));
        p.surface = s;
        owners_[s] = &c;
        bindSurface(c, s);
        // The bezel passes presses on the border to the picture box too, in its inner coordinates.
        for (const wxEventTypeTag<wxMouseEvent>& t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION})
            bezel->Bind(t, [this, bezel, b](wxMouseEvent& e) {
                if (Object* o = objectOf(bezel)) {
                    e.SetX(e.GetX() - b);
                    e.SetY(e.GetY() - b);
                    forwardMouse(*o, e, false);
                }
            });
        w = bezel;
        break;
    }
    case Kind::HScrollBar: case Kind::VScrollBar: {
        auto* sb = new ClassicScrollBar(parent, pos, size, c.kind() == Kind::VScrollBar);
        sb->onMove = [this, sb](int value, bool dragging) {
            if (Object* o = objectOf(sb)) {
                input::Scroll(static_cast<ScrollBar&>(*o), value, dragging);
                // The model decides (a refused move puts the thumb back).
                if (Object* still = objectOf(sb)) syncScroll(static_cast<ScrollBar&>(*still), *peerOf(*still));
            }
        };
        w = sb;
        break;
    }
    case Kind::ListBox: {
        auto* lb = new wxListBox(parent, wxID_ANY, pos, size, 0, nullptr, wxLB_SINGLE);
        lb->Bind(wxEVT_LISTBOX, [this, lb](wxCommandEvent& e) {
            if (Object* o = objectOf(lb)) {
                input::Choose(static_cast<ListControl&>(*o), e.GetSelection());
                if (Object* still = objectOf(lb)) apply(static_cast<Control&>(*still), *peerOf(*still), Prop::ListIndex);
            }
        });
        lb->Bind(wxEVT_LISTBOX_DCLICK, [this, lb](wxCommandEvent& e) {
            if (Object* o = objectOf(lb)) input::ListDblClick(static_cast<ListControl&>(*o), e.GetSelection());
        });
        w = lb;
        break;
    }
    case Kind::ComboBox: {
        auto& cb = static_cast<ComboBox&>(c);
        long style = cb.Style() == vbComboDropdownList ? wxCB_READONLY : wxCB_DROPDOWN;
        auto* combo = new wxComboBox(parent, wxID_ANY, wxString(), pos, size, 0, nullptr, style | wxTE_PROCESS_ENTER);
        combo->Bind(wxEVT_COMBOBOX, [this, combo](wxCommandEvent& e) {
            if (Object* o = objectOf(combo)) {
                Peer* cp = peerOf(*o);
                if (cp->syncing) return;
                input::Choose(static_cast<ListControl&>(*o), e.GetSelection());
                if (Object* still = objectOf(combo)) apply(static_cast<Control&>(*still), *peerOf(*still), Prop::Text);
            }
        });
        combo->Bind(wxEVT_TEXT, [this, combo](wxCommandEvent&) {
            Object* o = objectOf(combo);
            if (!o || peerOf(*o)->syncing) return;
            auto& box = static_cast<ComboBox&>(*o);
            if (box.Style() == vbComboDropdownList) return;
            std::string now = Utf8(combo->GetValue());
            if (now != box.Text()) input::TextEdited(box, now);
        });
        w = combo;
        break;
    }
    default: return;
    }
    p.window = w;
    owners_[w] = &c;
    // A picture box takes the focus and keys on its inner surface.
    bindCommon(c, w, c.kind() == Kind::PictureBox ? p.surface : w);
    applyAll(c, p);
}

void WxBackend::rebuild(Control& c) {
    Peer* p = peerOf(c);
    if (!p || !p->window) return;
    bool hadFocus = wxWindow::FindFocus() == p->window;
    wxWindow* old = p->window;
    forget(old);
    bury(old);
    p->window = nullptr;
    *p = Peer{};
    p->obj = &c;
    buildWidget(c, *p);
    reorderTabs(*c.container());
    if (c.kind() == Kind::CommandButton) applyDefaultButton(c.form());
    if (hadFocus && p->window) p->window->SetFocus();
}

void WxBackend::destroyControl(Control& c) {
    Kind k = c.kind();
    if (k == Kind::Timer) {
        auto it = timers_.find(static_cast<Timer*>(&c));
        if (it != timers_.end()) {
            it->second->Stop();
            stoppedTimers_.push_back(std::move(it->second));
            timers_.erase(it);
        }
        return;
    }
    if (IsWindowless(k)) {
        refreshWindowless(c, false);
        painted_.erase(&c);
        if (k == Kind::Label) ForgetLabel(static_cast<Label&>(c));
        return;
    }
    Peer* p = peerOf(c);
    if (!p) return;
    forget(p->surface);
    forget(p->window);
    bury(p->window);
    c.setPeer(nullptr);
    peers_.erase(&c);
}

void WxBackend::bindCommon(Control& c, wxWindow* w, wxWindow* keys) {
    Kind k = c.kind();
    bool container = IsContainer(k);
    if (!container) {
        // The runtime hears of presses on windowed controls as well (MouseDown of a text box...);
        // the widget then does its own work with them.
        bool dblClick = k == Kind::TextBox;
        for (const wxEventTypeTag<wxMouseEvent>& t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                              wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MOTION})
            w->Bind(t, [this, w, dblClick](wxMouseEvent& e) {
                e.Skip();
                if (Object* o = objectOf(w)) forwardMouse(*o, e, !dblClick);
            });
    }
    keys->Bind(wxEVT_SET_FOCUS, [this, keys](wxFocusEvent& e) {
        e.Skip();
        if (Object* o = objectOf(keys); o && o->kind() != Kind::Frame) input::GotFocus(static_cast<Control&>(*o));
    });
    keys->Bind(wxEVT_CHAR, [this, w = keys](wxKeyEvent& e) {
        Object* o = objectOf(w);
        int code = static_cast<int>(e.GetUnicodeKey());
        // Tab and Delete are no characters for KeyPress; neither are the keys without one.
        if (!o || code == WXK_NONE || code == WXK_TAB || code == WXK_DELETE) {
            e.Skip();
            return;
        }
        auto& ctl = static_cast<Control&>(*o);
        int k = input::KeyPress(ctl, code);
        Object* still = objectOf(w);
        if (k == 0 || !still) return;   // dropped
        Peer* p = peerOf(*still);
        if (still->kind() == Kind::TextBox) {
            auto& t = static_cast<TextBox&>(*still);
            // What the widget will insert for the key; the text event that follows (now or
            // later: the toolkit may queue it) is then known as the key's and not run through
            // KeyPress again.
            if (k == 8)
                p->expectInsert = wxString();
            else if (k == 13)
                p->expectInsert = t.MultiLine() ? wxString("\n") : wxString();
            else
                p->expectInsert = wxString(wxUniChar(static_cast<unsigned>(k)));
            if (k != code) {
                // KeyPress changed the character: insert the new one instead.
                static_cast<wxTextCtrl*>(w)->WriteText(*p->expectInsert);
                return;
            }
        }
        e.Skip();
    });
}

void WxBackend::bindSurface(Object& container, Surface* s) {
    s->paint = [this, s](wxDC& dc, const wxRect& dirty) {
        if (Object* o = objectOf(s)) paintSurface(*o, *peerOf(*o), dc, dirty);
    };
    for (const wxEventTypeTag<wxMouseEvent>& t : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                          wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK, wxEVT_MOTION})
        s->Bind(t, [this, s](wxMouseEvent& e) {
            if (Object* o = objectOf(s)) {
                if (e.GetEventType() == wxEVT_MOTION) hover(*o, *peerOf(*o), e.GetPosition());
                forwardMouse(*o, e, false);
            }
        });
    s->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this, s](wxMouseCaptureLostEvent&) {
        if (captured_ == s) captured_ = nullptr;
    });
    s->Bind(wxEVT_LEAVE_WINDOW, [this, s](wxMouseEvent& e) {
        e.Skip();
        if (Object* o = objectOf(s)) peerOf(*o)->hovered = nullptr;
    });
    (void)container;
}

bool WxBackend::forwardMouse(Object& target, wxMouseEvent& e, bool dblClickAsPress) {
    const double t = TwipsPerPixel;
    double x = e.GetX() * t, y = e.GetY() * t;
    int shift = ShiftOf(e);
    wxEventType type = e.GetEventType();
    int button = e.GetButton() == wxMOUSE_BTN_RIGHT ? vbRightButton
                 : e.GetButton() == wxMOUSE_BTN_MIDDLE ? vbMiddleButton
                                                       : vbLeftButton;
    if (type == wxEVT_MOTION) return input::MouseMove(target, ButtonsHeld(e), shift, x, y);
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN)
        return input::MouseDown(target, button, shift, x, y);
    if (type == wxEVT_LEFT_UP || type == wxEVT_RIGHT_UP || type == wxEVT_MIDDLE_UP)
        return input::MouseUp(target, button, shift, x, y);
    if (type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DCLICK || type == wxEVT_MIDDLE_DCLICK)
        return dblClickAsPress ? input::MouseDown(target, button, shift, x, y)
                               : input::DblClick(target, button, shift, x, y);
    return false;
}

void WxBackend::hover(Object& container, Peer& p, const wxPoint& at) {
    // Windowless controls show their own tool tip and pointer over their container's surface.
    const Control* over = nullptr;
    const auto& kids = container.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const Control* c = *it;
        if (!IsWindowless(c->kind()) || !c->Visible()) continue;
        if (PixelRect(*c).Contains(at)) {
            over = c;
            break;
        }
    }
    if (over == p.hovered) return;
    p.hovered = over;
    Surface* s = p.surface;
    // A form shows no tool tip of its own; a frame or picture box shows its own where no
    // windowless control with one is under the pointer.
    std::string tip = over ? over->ToolTipText() : std::string();
    if (tip.empty() && container.kind() != Kind::Form) tip = container.ToolTipText();
    if (tip.empty())
        s->UnsetToolTip();
    else
        s->SetToolTip(Wx(tip));
    int pointer = over && over->MousePointer() != vbDefault ? over->MousePointer() : container.MousePointer();
    s->SetCursor(CursorOf(pointer));
}

void WxBackend::paintSurface(Object& container, Peer& p, wxDC& dc, const wxRect& dirty) {
    wxSize size = p.surface->GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToColour(container.BackColor())));
    dc.DrawRectangle(wxRect(size));
    if (container.kind() == Kind::PictureBox) {
        auto& pic = static_cast<PictureBox&>(container);
        if (p.imageDirty) {
            const Image& img = pic.image();
            if (img.width() > 0 && img.height() > 0) {
                wxImage wi(img.width(), img.height(), false);
                unsigned char* d = wi.GetData();
                for (Color c : img.pixels()) {
                    *d++ = Red(c);
                    *d++ = Green(c);
                    *d++ = Blue(c);
                }
                p.image = wxBitmap(wi);
            } else {
                p.image = wxBitmap();
            }
            p.imageDirty = false;
        }
        if (p.image.IsOk()) dc.DrawBitmap(p.image, 0, 0);
    } else if (container.kind() == Kind::Frame) {
        auto& fr = static_cast<Frame&>(container);
        if (fr.BorderStyle() != 0)
            DrawEtchedFrame(dc, wxRect(size), Wx(WithoutAccessMarks(fr.Caption())), ToFont(fr.Font()),
                            ToColour(fr.ForeColor()), ToColour(fr.BackColor()), fr.effectivelyEnabled());
    }
    for (Control* c : container.children()) {
        Kind k = c->kind();
        if (!IsWindowless(k)) continue;
        wxRect r = PixelRect(*c);
        painted_[c] = r;
        if (!c->Visible() || !r.Intersects(dirty)) continue;
        if (k == Kind::Label)
            PaintLabel(dc, static_cast<Label&>(*c), r);
        else
            PaintShape(dc, static_cast<Shape&>(*c), r);
    }
}

void WxBackend::refreshWindowless(Control& c, bool all) {
    Object* container = c.container();
    Surface* s = container ? surfaceOf(*container) : nullptr;
    if (!s) return;
    if (all) {
        s->Refresh(false);
        return;
    }
    wxRect now = PixelRect(c);
    auto it = painted_.find(&c);
    if (it != painted_.end() && it->second != now) {
        wxRect old = it->second;
        s->RefreshRect(old.Inflate(1), false);
    }
    painted_[&c] = now;
    s->RefreshRect(now.Inflate(1), false);
}

void WxBackend::reorderTabs(Object& container) {
    std::vector<Control*> order;
    for (Control* c : container.children())
        if (!IsWindowless(c->kind()) && c->kind() != Kind::Timer && windowOf(*c)) order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (std::size_t i = 1; i < order.size(); ++i) windowOf(*order[i])->MoveAfterInTabOrder(windowOf(*order[i - 1]));
}

void WxBackend::changed(Object& o, Prop prop) {
    Kind k = o.kind();
    if (k == Kind::Form) {
        auto& f = static_cast<Form&>(o);
        Peer* p = peerOf(f);
        if (!p) return;
        auto* frame = static_cast<wxFrame*>(p->window);
        switch (prop) {
        case Prop::Geometry: applyFormGeometry(f, *p); break;
        case Prop::Caption: frame->SetTitle(Wx(f.Caption())); break;
        case Prop::Enabled: frame->Enable(f.Enabled()); break;
        case Prop::BackColor: case Prop::Font: p->surface->Refresh(false); break;
        case Prop::MousePointer: p->surface->SetCursor(CursorOf(f.MousePointer())); break;
        case Prop::WindowState:
            if (f.WindowState() == vbMinimized) frame->Iconize();
            else if (f.WindowState() == vbMaximized) frame->Maximize();
            else {
                if (frame->IsIconized()) frame->Iconize(false);
                if (frame->IsMaximized()) frame->Maximize(false);
            }
            break;
        case Prop::TopMost: case Prop::Style: applyFormStyle(f, *p); break;
        case Prop::Owner: applyOwner(f, *p); break;
        case Prop::Icon: applyIcon(f, *p); break;
        case Prop::CloseBox: frame->EnableCloseButton(f.CloseBoxEnabled()); break;
        default: break;
        }
        return;
    }
    auto& c = static_cast<Control&>(o);
    if (k == Kind::Timer) return;
    if (IsWindowless(k)) {
        refreshWindowless(c, false);
        return;
    }
    Peer* p = peerOf(c);
    if (!p || !p->window) return;
    if (prop == Prop::Style && styleKeyOf(c) != p->styleKey) {
        rebuild(c);
        return;
    }
    apply(c, *p, prop);
}

void WxBackend::applyAll(Control& c, Peer& p) {
    for (Prop prop : {Prop::Font, Prop::ForeColor, Prop::Caption, Prop::Text, Prop::Range, Prop::Value, Prop::List,
                      Prop::ListIndex, Prop::Style, Prop::ToolTipText, Prop::MousePointer, Prop::Enabled,
                      Prop::Visible})
        apply(c, p, prop);
}

void WxBackend::applyColours(Control& c, Peer& p) {
    wxWindow* w = p.window;
    Kind k = c.kind();
    if (k == Kind::CommandButton && static_cast<CommandButton&>(c).Style() != vbButtonGraphical) {
        // A standard button keeps the theme's face, as the classic one ignores BackColor.
        w->Refresh();
        return;
    }
    if (k == Kind::Frame || k == Kind::PictureBox) {
        p.surface->Refresh(false);
        return;
    }
    if (k == Kind::HScrollBar || k == Kind::VScrollBar) return;   // scroll bars have no colours
    w->SetBackgroundColour(ToColour(c.BackColor()));
    w->SetForegroundColour(ToColour(c.ForeColor()));
    w->Refresh();
}

void WxBackend::apply(Control& c, Peer& p, Prop prop) {
    wxWindow* w = p.window;
    Kind k = c.kind();
    switch (prop) {
    case Prop::Geometry: {
        wxRect r = PixelRect(c);
        w->SetSize(r);
        if (k == Kind::PictureBox) {
            int b = static_cast<PictureBox&>(c).BorderStyle() ? 2 : 0;
            p.surface->SetSize(b, b, std::max(0, r.width - 2 * b), std::max(0, r.height - 2 * b));
        }
        break;
    }
    case Prop::Visible: w->Show(c.Visible()); break;
    case Prop::Enabled:
        w->Enable(c.Enabled());
        if (IsContainer(k)) p.surface->Refresh(false);
        break;
    case Prop::Font:
        w->SetFont(ToFont(c.Font()));
        if (p.surface && p.surface != w) p.surface->SetFont(ToFont(c.Font()));
        w->Refresh();
        break;
    case Prop::ForeColor: case Prop::BackColor: applyColours(c, p); break;
    case Prop::ToolTipText:
        if (c.ToolTipText().empty())
            w->UnsetToolTip();
        else
            w->SetToolTip(Wx(c.ToolTipText()));
        if (p.surface && p.surface != w) {
            if (c.ToolTipText().empty()) p.surface->UnsetToolTip();
            else p.surface->SetToolTip(Wx(c.ToolTipText()));
        }
        break;
    case Prop::MousePointer:
        w->SetCursor(CursorOf(c.MousePointer()));
        if (p.surface && p.surface != w) p.surface->SetCursor(CursorOf(c.MousePointer()));
        break;
    case Prop::ZOrder: {
        const auto& kids = c.container()->children();
        if (!kids.empty() && kids.back() == &c) w->Raise();
        else w->Lower();
        break;
    }
    case Prop::TabIndex: reorderTabs(*c.container()); break;
    case Prop::Caption:
        switch (k) {
        case Kind::CommandButton: case Kind::CheckBox: case Kind::OptionButton: {
            const std::string& caption = k == Kind::CommandButton ? static_cast<CommandButton&>(c).Caption()
                                         : k == Kind::CheckBox    ? static_cast<CheckBox&>(c).Caption()
                                                                  : static_cast<OptionButton&>(c).Caption();
            if (auto* cb = dynamic_cast<ClassicButton*>(w)) cb->SetCaption(Wx(caption));
            else if (auto* oc = dynamic_cast<OptionCircle*>(w)) oc->SetCaption(Wx(caption));
            else w->SetLabel(Wx(caption));
            break;
        }
        case Kind::Frame: p.surface->Refresh(false); break;
        default: break;
        }
        break;
    case Prop::Text:
        if (k == Kind::TextBox) syncText(static_cast<TextBox&>(c), p);
        if (k == Kind::ComboBox) {
            auto& cb = static_cast<ComboBox&>(c);
            auto* combo = static_cast<wxComboBox*>(w);
            p.syncing = true;
            if (cb.Style() == vbComboDropdownList) {
                combo->SetSelection(cb.ListIndex() >= 0 ? cb.ListIndex() : wxNOT_FOUND);
            } else if (Utf8(combo->GetValue()) != cb.Text()) {
                combo->ChangeValue(Wx(cb.Text()));
            }
            p.syncing = false;
        }
        break;
    case Prop::Selection:
        if (k == Kind::TextBox) syncSelection(static_cast<TextBox&>(c), p);
        break;
    case Prop::Value:
        if (k == Kind::CheckBox) {
            int v = static_cast<CheckBox&>(c).Value();
            if (auto* box = dynamic_cast<wxCheckBox*>(w))
                box->Set3StateValue(v == vbChecked ? wxCHK_CHECKED : v == vbGrayed ? wxCHK_UNDETERMINED : wxCHK_UNCHECKED);
            else if (auto* cb = dynamic_cast<ClassicButton*>(w))
                cb->SetLatched(v == vbChecked);
        } else if (k == Kind::OptionButton) {
            bool v = static_cast<OptionButton&>(c).Value();
            if (auto* oc = dynamic_cast<OptionCircle*>(w)) oc->SetChecked(v);
            else if (auto* cb = dynamic_cast<ClassicButton*>(w)) cb->SetLatched(v);
        } else if (k == Kind::HScrollBar || k == Kind::VScrollBar) {
            syncScroll(static_cast<ScrollBar&>(c), p);
        }
        break;
    case Prop::Range:
        if (k == Kind::HScrollBar || k == Kind::VScrollBar) syncScroll(static_cast<ScrollBar&>(c), p);
        break;
    case Prop::List:
        if (k == Kind::ListBox || k == Kind::ComboBox) {
            syncList(static_cast<ListControl&>(c), p);
            apply(c, p, k == Kind::ComboBox ? Prop::Text : Prop::ListIndex);
        }
        break;
    case Prop::ListIndex:
        if (k == Kind::ListBox) {
            int i = static_cast<ListBox&>(c).ListIndex();
            auto* lb = static_cast<wxListBox*>(w);
            if (i >= 0 && i < int(lb->GetCount())) {
                lb->SetSelection(i);
                lb->EnsureVisible(i);
            } else {
                lb->DeselectAll();
            }
        } else if (k == Kind::ComboBox) {
            apply(c, p, Prop::Text);
        }
        break;
    case Prop::Style:
        switch (k) {
        case Kind::TextBox: {
            auto& t = static_cast<TextBox&>(c);
            auto* tc = static_cast<wxTextCtrl*>(w);
            tc->SetEditable(!t.Locked());
            if (!t.MultiLine()) tc->SetMaxLength(t.MaxLength() > 0 ? t.MaxLength() : 0);
            if (!t.MultiLine() && !t.PasswordChar().empty()) {
                wxString pc = Wx(t.PasswordChar());
                SetInvisibleChar(tc->GetHandle(), static_cast<unsigned>(pc[0].GetValue()));
            }
            break;
        }
        case Kind::CommandButton: applyDefaultButton(c.form()); break;
        case Kind::OptionButton:
            if (auto* oc = dynamic_cast<OptionCircle*>(w))
                oc->SetRightAligned(static_cast<OptionButton&>(c).Alignment() == vbRightJustify);
            break;
        case Kind::Frame: p.surface->Refresh(false); break;
        case Kind::PictureBox: apply(c, p, Prop::Geometry); w->Refresh(); break;
        default: break;
        }
        break;
    case Prop::Image:
        if (k == Kind::PictureBox) {
            p.imageDirty = true;
            p.surface->Refresh(false);
        }
        break;
    default: break;
    }
}

// ---- text boxes ----

void WxBackend::syncText(TextBox& t, Peer& p) {
    auto* tc = static_cast<wxTextCtrl*>(p.window);
    wxString want = ToWidgetText(t.Text(), t.MultiLine());
    p.syncing = true;
    if (tc->GetValue() != want) {
        // A maximum length limits typing only: the program may set a longer text.
        if (!t.MultiLine() && t.MaxLength() > 0) tc->SetMaxLength(0);
        tc->ChangeValue(want);
        if (!t.MultiLine() && t.MaxLength() > 0) tc->SetMaxLength(t.MaxLength());
    }
    p.syncing = false;
    syncSelection(t, p);
}

void WxBackend::syncSelection(TextBox& t, Peer& p) {
    auto* tc = static_cast<wxTextCtrl*>(p.window);
    wxString model = Wx(t.Text());
    long from = ToWidgetPos(model, t.SelStart(), t.MultiLine());
    long to = ToWidgetPos(model, t.SelStart() + t.SelLength(), t.MultiLine());
    long curFrom = 0, curTo = 0;
    tc->GetSelection(&curFrom, &curTo);
    if (curFrom == from && curTo == to) return;
    p.syncing = true;
    tc->SetSelection(from, to);
    p.syncing = false;
}

void WxBackend::onTextChanged(TextBox& t, wxWindow* w) {
    Peer* p = peerOf(t);
    if (!p || p->syncing) return;
    auto* tc = static_cast<wxTextCtrl*>(w);
    bool multi = t.MultiLine();
    std::optional<wxString> expected = std::exchange(p->expectInsert, std::nullopt);
    bool paste = std::exchange(p->pasting, false);
    wxString widget = tc->GetValue();
    std::string now = FromWidgetText(widget, multi);
    // The caret moves after the text changed.
    tc->CallAfter([this, tc] { reportSelection(tc); });
    if (now == t.Text()) return;
    if (!paste) {
        wxString before = ToWidgetText(t.Text(), multi);
        std::size_t pre = 0, suf = 0;
        while (pre < before.length() && pre < widget.length() && before[pre] == widget[pre]) ++pre;
        while (suf < before.length() - pre && suf < widget.length() - pre &&
               before[before.length() - 1 - suf] == widget[widget.length() - 1 - suf])
            ++suf;
        wxString inserted = widget.Mid(pre, widget.length() - pre - suf);
        // Text that arrived without its key press (an input method's commit) goes through
        // KeyPress character by character, as typed keys do.
        if (!inserted.empty() && !(expected && *expected == inserted)) {
            wxString accepted;
            for (wxUniChar ch : inserted) {
                int k = input::KeyPress(t, static_cast<int>(ch.GetValue()));
                if (objectOf(w) != &t) return;   // the form went away
                if (k) accepted += wxUniChar(static_cast<unsigned>(k));
            }
            if (accepted != inserted) {
                widget = widget.Left(pre) + accepted + widget.Right(suf);
                p->syncing = true;
                tc->ChangeValue(widget);
                tc->SetInsertionPoint(long(pre + accepted.length()));
                p->syncing = false;
                now = FromWidgetText(widget, multi);
            }
        }
    }
    long from = 0, to = 0;
    tc->GetSelection(&from, &to);
    long start = ToModelPos(widget, from, multi), end = ToModelPos(widget, to, multi);
    input::TextEdited(t, now, static_cast<int>(start), static_cast<int>(end - start));
}

void WxBackend::reportSelection(wxWindow* w) {
    Object* o = objectOf(w);
    if (!o || o->kind() != Kind::TextBox) return;
    auto& t = static_cast<TextBox&>(*o);
    Peer* p = peerOf(t);
    if (p->syncing) return;
    auto* tc = static_cast<wxTextCtrl*>(w);
    wxString widget = tc->GetValue();
    if (FromWidgetText(widget, t.MultiLine()) != t.Text()) return;
    long from = 0, to = 0;
    tc->GetSelection(&from, &to);
    long start = ToModelPos(widget, from, t.MultiLine()), end = ToModelPos(widget, to, t.MultiLine());
    if (start != t.SelStart() || end - start != t.SelLength())
        input::SelectionMoved(t, static_cast<int>(start), static_cast<int>(end - start));
}

// ---- lists ----

void WxBackend::syncList(ListControl& l, Peer& p) {
    auto* items = dynamic_cast<wxItemContainer*>(p.window);
    if (!items) return;
    // Lists grow one item at a time: change only the part that differs.
    int n = l.ListCount();
    int have = static_cast<int>(items->GetCount());
    int pre = 0;
    while (pre < n && pre < have && Utf8(items->GetString(pre)) == l.List(pre)) ++pre;
    int suf = 0;
    while (suf < n - pre && suf < have - pre && Utf8(items->GetString(have - 1 - suf)) == l.List(n - 1 - suf)) ++suf;
    p.syncing = true;
    for (int i = have - suf - 1; i >= pre; --i) items->Delete(i);
    if (n - suf > pre) {
        wxArrayString add;
        for (int i = pre; i < n - suf; ++i) add.Add(Wx(l.List(i)));
        if (pre + suf == have && suf == 0)
            items->Append(add);
        else
            items->Insert(add, pre);
    }
    p.syncing = false;
}

// ---- scroll bars ----

void WxBackend::syncScroll(ScrollBar& s, Peer& p) {
    auto* sb = static_cast<ClassicScrollBar*>(p.window);
    sb->SetRange(s.Min(), s.Max(), s.SmallChange(), s.LargeChange());
    sb->SetValue(s.Value());
}

// ---- option buttons ----

void WxBackend::moveOption(OptionButton& from, int step) {
    std::vector<OptionButton*> group;
    for (Control* c : from.container()->children())
        if (c->kind() == Kind::OptionButton) group.push_back(static_cast<OptionButton*>(c));
    std::stable_sort(group.begin(), group.end(), [](auto* a, auto* b) { return a->TabIndex() < b->TabIndex(); });
    auto it = std::find(group.begin(), group.end(), &from);
    if (it == group.end()) return;
    std::size_t i = static_cast<std::size_t>(it - group.begin());
    for (std::size_t n = 1; n < group.size(); ++n) {
        OptionButton* next = group[(i + group.size() + step * static_cast<long>(n)) % group.size()];
        if (!input::CanInput(*next)) continue;
        input::Click(*next);
        return;
    }
}

// ================================ focus, mouse, loop ================================

void WxBackend::setFocus(Control& c) {
    wxWindow* w = c.kind() == Kind::PictureBox ? surfaceOf(c) : windowOf(c);
    if (w) {
        if (wxWindow::FindFocus() != w) w->SetFocus();
    }
}

void WxBackend::setCapture(Object* target) {
    wxWindow* w = nullptr;
    // Forms and containers capture natively; other widgets hold the pointer themselves while a
    // button is down, and a grab of ours would take their release away from them.
    if (target && IsContainer(target->kind())) w = surfaceOf(*target);
    if (w == captured_) return;
    if (captured_ && captured_->HasCapture()) captured_->ReleaseMouse();
    captured_ = nullptr;
    if (w && w->IsShownOnScreen()) {
        w->CaptureMouse();
        captured_ = w;
    }
}

void WxBackend::run() {
    if (quit_) {
        quit_ = false;
        return;
    }
    wxGUIEventLoop loop;
    mainLoop_ = &loop;
    loop.Run();
    mainLoop_ = nullptr;
    quit_ = false;
}

void WxBackend::quit() {
    quit_ = true;
    if (mainLoop_) mainLoop_->ScheduleExit();
}

void WxBackend::doEvents() {
    if (wxTheApp) wxTheApp->Yield(true);
}

void WxBackend::timerChanged(Timer& t) {
    auto it = timers_.find(&t);
    if (t.running()) {
        if (it == timers_.end()) {
            auto timer = std::make_unique<wxTimer>();
            timer->Bind(wxEVT_TIMER, [tp = &t](wxTimerEvent&) { input::TimerElapsed(*tp); });
            it = timers_.emplace(&t, std::move(timer)).first;
        }
        it->second->Start(std::max(1, t.Interval()));
    } else if (it != timers_.end()) {
        it->second->Stop();
        // Not deleted here: this may run inside the timer's own notification.
        stoppedTimers_.push_back(std::move(it->second));
        timers_.erase(it);
    }
}

// ================================ services ================================

core::MsgBoxResult WxBackend::messageBox(const core::MessageBoxRequest& request, Form* owner) {
    wxWindow* parent = owner ? windowOf(*owner) : nullptr;
    return ShowMessageBoxDialog(request, parent);
}

std::optional<std::string> WxBackend::openFileDialog(const OpenFileRequest& r) {
    wxString wildcard;
    for (const auto& [desc, pattern] : r.filters) {
        if (!wildcard.empty()) wildcard += "|";
        wxString patterns;
        for (const wxString& one : wxSplit(Wx(pattern), ';')) {
            if (!patterns.empty()) patterns += ";";
            patterns += CaseInsensitivePattern(one.Strip(wxString::both));
        }
        wildcard += Wx(desc) + "|" + patterns;
    }
    if (wildcard.empty()) wildcard = "*";
    wxWindow* parent = r.owner ? windowOf(*r.owner) : nullptr;
    wxFileDialog dlg(parent, Wx(r.title.empty() ? std::string("ファイルを開く") : r.title), Wx(r.initialFolder),
                     Wx(r.fileName), wildcard, wxFD_OPEN);
    if (!r.filters.empty())
        dlg.SetFilterIndex(std::clamp(r.filterIndex - 1, 0, static_cast<int>(r.filters.size()) - 1));
    dlg.CallAfter([&dlg] { dlg.Raise(); });
    if (dlg.ShowModal() != wxID_OK) return std::nullopt;
    wxFileName chosen(dlg.GetPath());
    if (!r.defaultExt.empty() && chosen.GetExt().empty()) chosen.SetExt(Wx(r.defaultExt));
    return Utf8(chosen.GetFullPath());
}

std::optional<Color> WxBackend::colorDialog(const ColorRequest& r) {
    wxColourData data;
    data.SetChooseFull(r.fullOpen);
    data.SetColour(ToColour(r.initial));
    for (int i = 0; i < 16; ++i) data.SetCustomColour(i, ToColour(r.custom[static_cast<std::size_t>(i)]));
    wxWindow* parent = r.owner ? windowOf(*r.owner) : nullptr;
    wxColourDialog dlg(parent, &data);
    dlg.CallAfter([&dlg] { dlg.Raise(); });
    if (dlg.ShowModal() != wxID_OK) return std::nullopt;
    wxColour c = dlg.GetColourData().GetColour();
    return RGB(c.Red(), c.Green(), c.Blue());
}

ScreenInfo WxBackend::screen() {
    wxDisplay display(0u);
    wxRect all = display.GetGeometry(), work = display.GetClientArea();
    return ScreenInfo{all.width, all.height, work.x, work.y, work.width, work.height};
}

namespace {

wxMemoryDC& MeasuringDC() {
    static wxBitmap bmp(1, 1);
    static wxMemoryDC dc(bmp);
    return dc;
}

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
    wxString line = SplitLines(text).front();
    wxMemoryDC& measure = MeasuringDC();
    measure.SetFont(ToFont(font));
    wxSize ext = measure.GetTextExtent(line);
    TextMask mask;
    mask.width = ext.x;
    mask.height = std::max(ext.y, measure.GetCharHeight());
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
    for (std::size_t i = 0; i < mask.alpha.size(); ++i, d += 3) mask.alpha[i] = std::max({d[0], d[1], d[2]});
    return mask;
}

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
