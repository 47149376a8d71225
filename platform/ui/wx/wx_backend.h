#pragma once
// The wxWidgets backend of the form runtime (internal to platform/ui/wx).
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <deque>
#include <map>
#include <optional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"

namespace ui::wx {

class Surface;

class WxBackend final : public ui::Backend {
public:
    WxBackend();
    ~WxBackend() override;

    // ---- Backend ----
    void createForm(Form& f) override;
    void destroyForm(Form& f) override;
    void createControl(Control& c) override;
    void destroyControl(Control& c) override;
    void changed(Object& o, Prop p) override;
    void showForm(Form& f, bool activate) override;
    void hideForm(Form& f) override;
    void activateForm(Form& f) override;
    void runModal(Form& f) override;
    void endModal(Form& f) override;
    FrameInsets frameInsets(const Form& f) override;
    void setFocus(Control& c) override;
    void setCapture(Object* target) override;
    void run() override;
    void quit() override;
    void doEvents() override;
    void timerChanged(Timer& t) override;
    core::MsgBoxResult messageBox(const core::MessageBoxRequest& request, Form* owner) override;
    std::optional<std::string> openFileDialog(const OpenFileRequest& request) override;
    std::optional<Color> colorDialog(const ColorRequest& request) override;
    ScreenInfo screen() override;
    TextExtent measureText(const ui::Font& font, std::string_view text) override;
    TextMask renderText(const ui::Font& font, std::string_view text) override;
    void setGlobalPointer(int mousePointer) override;
    // Pop-up menus and web views have no native peers on this backend: a pop-up menu is
    // cancelled at once, and a web view shows nothing and reports each load finished.
    Menu* popupMenu(Form&, const PopupMenuRequest&) override { return nullptr; }
    void webLoad(WebBrowser& view, const WebPage& page) override {
        input::WebLoaded(view, page.local() ? page.address : page.url);
    }

    // ---- for the testing helpers ----
    // The outermost native window of a form (its frame) or windowed control; nullptr for
    // windowless controls and objects without a peer.
    wxWindow* windowOf(const Object& o) const;
    // The surface of a container (its inner area).
    Surface* surfaceOf(const Object& container) const;
    // The object a native window belongs to (nullptr: none, or no longer).
    Object* objectOf(const wxWindow* w) const;

private:
    struct Peer {
        Object* obj = nullptr;
        wxWindow* window = nullptr;    // the frame of a form; the widget (or bezel) of a control
        Surface* surface = nullptr;    // containers: the inner area
        int styleKey = -1;             // what the widget was built with (rebuilt when it changes)
        // text boxes
        std::optional<wxString> expectInsert;   // what the key KeyPress let through inserts
        bool pasting = false;
        bool syncing = false;          // the backend is writing to the widget
        // picture boxes
        bool imageDirty = true;
        wxBitmap image;
        // forms
        std::deque<wxRect> requested;  // geometries asked of the window system, not yet seen back
        const Control* hovered = nullptr;
    };
    struct ModalLoop {
        Form* form;
        wxGUIEventLoop* loop;
        bool ended;
    };

    Peer* peerOf(const Object& o) const { return static_cast<Peer*>(o.peer()); }
    Peer& newPeer(Object& o);
    void forget(wxWindow* w);
    void bury(wxWindow* w);
    void OnIdle(wxIdleEvent& e);

    // forms
    void applyFormGeometry(Form& f, Peer& p);
    void reportFormGeometry(Form& f);
    void applyFormStyle(Form& f, Peer& p);
    void applyOwner(Form& f, Peer& p);
    void applyIcon(Form& f, Peer& p);
    void applyDefaultButton(Form& f);
    void onCharHook(Form& f, wxKeyEvent& e);

    // controls
    int styleKeyOf(const Control& c) const;
    void buildWidget(Control& c, Peer& p);
    void rebuild(Control& c);
    void applyAll(Control& c, Peer& p);
    void apply(Control& c, Peer& p, Prop prop);
    void applyColours(Control& c, Peer& p);
    void bindCommon(Control& c, wxWindow* w, wxWindow* keys);
    void bindSurface(Object& container, Surface* s);
    void paintSurface(Object& container, Peer& p, wxDC& dc, const wxRect& dirty);
    void refreshWindowless(Control& c, bool all);
    void reorderTabs(Object& container);
    void syncText(TextBox& t, Peer& p);
    void syncSelection(TextBox& t, Peer& p);
    void onTextChanged(TextBox& t, wxWindow* w);
    void reportSelection(wxWindow* w);
    void syncList(ListControl& l, Peer& p);
    void syncScroll(ScrollBar& s, Peer& p);
    void moveOption(OptionButton& from, int step);
    void hover(Object& container, Peer& p, const wxPoint& at);
    bool forwardMouse(Object& target, wxMouseEvent& e, bool dblClickAsPress);

    std::unordered_map<const Object*, std::unique_ptr<Peer>> peers_;
    std::unordered_map<const wxWindow*, Object*> owners_;
    std::unordered_map<const Control*, wxRect> painted_;   // windowless: where each was painted
    std::map<const Timer*, std::unique_ptr<wxTimer>> timers_;
    std::vector<std::unique_ptr<wxTimer>> stoppedTimers_;
    std::vector<wxWeakRef<wxWindow>> graveyard_;
    std::vector<ModalLoop> modals_;
    std::vector<const Form*> endedBeforeLoop_;
    wxGUIEventLoop* mainLoop_ = nullptr;
    bool quit_ = false;
    wxWindow* captured_ = nullptr;
    bool busyCursor_ = false;
};

// The backend of this process (created by Install).
WxBackend* TheBackend();

}  // namespace ui::wx
