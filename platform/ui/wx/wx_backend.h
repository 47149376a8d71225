#pragma once
// The wxWidgets backend of the form runtime (internal to platform/ui/wx): forms (forms.cpp), the
// surfaces of containers (surfaces.cpp), the peers' bookkeeping, focus and capture (backend.cpp),
// the event loop, timers and the end of the session (event_loop.cpp) and the services
// (services.cpp, desktop_services.cpp). Controls are the peers' (peers/), which reach the backend
// through their host (peers/host.h).
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>
#include <wx/frame.h>
#include <wx/taskbar.h>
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
#include "platform/ui/tray.h"
#include "platform/ui/wx/peers/host.h"
#include "platform/ui/wx/peers/peer.h"

namespace ui::wx {

// The icon file of a form (Form::Icon) or of the program; not IsOk() when there is none.
wxIcon FormIconFile(const Form& f);

class WxBackend final : public ui::Backend, public PeerHost {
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
    void callAfter(std::function<void()> call) override;
    void timerChanged(Timer& t) override;
    core::MsgBoxResult messageBox(const core::MessageBoxRequest& request, Form* owner) override;
    std::optional<std::string> openFileDialog(const OpenFileRequest& request) override;
    std::optional<std::string> folderDialog(const FolderRequest& request) override;
    std::optional<Color> colorDialog(const ColorRequest& request) override;
    ScreenInfo screen() override;
    TextExtent measureText(const ui::Font& font, std::string_view text) override;
    TextMask renderText(const ui::Font& font, std::string_view text) override;
    void setGlobalPointer(int mousePointer) override;
    Menu* popupMenu(Form& owner, const PopupMenuRequest& request) override;
    void webLoad(WebBrowser& view, const WebPage& page) override;
    void trayIconChanged(TrayIcon& icon) override;
    int doubleClickTime() override;
    std::optional<Image> fileIcon(const std::string& nativePath, int size) override;

    // ---- PeerHost ----
    Object* objectOf(const wxWindow* w) const override;
    void menuBarChanged(Form& f) override;

    // ---- for the event loop's watch of the session-end pipe ----
    // The pipe became readable: the session ends, unless a form cancels.
    void sessionEndSignalled();
    // The session ends (a signal, or the session manager's end after the forms agreed): the forms
    // are unloaded (asked first, unless they agreed already) and the program ends.
    void endSession();

    // ---- for the testing helpers ----
    // The outermost native window of a form (its frame) or windowed control; nullptr for
    // windowless controls and objects without a peer.
    wxWindow* windowOf(const Object& o) const;
    // The surface of a container (its inner area).
    Surface* surfaceOf(const Object& container) const;

    // The native icon of a tray icon shown (nullptr: none).
    wxTaskBarIcon* trayOf(const TrayIcon& icon) const;

private:
    // Puts a drop target of files on the native window of an object that takes drops (a
    // windowless one: its container's surface), or takes it away.
    void applyDrop(Object& o);
    std::map<const TrayIcon*, std::unique_ptr<wxTaskBarIcon>> trays_;
    // A form's frame and its inner area.
    struct FormPeer : Peer {
        using Peer::Peer;
        std::deque<wxRect> requested;  // geometries asked of the window system, not yet seen back
    };
    struct ModalLoop {
        Form* form;
        wxGUIEventLoop* loop;
        bool ended;
    };

    Peer* peerOf(const Object& o) const { return PeerOf(o); }
    FormPeer* formPeerOf(const Form& f) const { return static_cast<FormPeer*>(PeerOf(f)); }
    Peer& adopt(Object& o, std::unique_ptr<Peer> p);
    void release(Object& o);
    void forget(wxWindow* w);
    void bury(wxWindow* w);
    void OnIdle(wxIdleEvent& e);

    // forms
    void changedForm(Form& f, Prop prop);
    void applyFormGeometry(Form& f, FormPeer& p);
    void reportFormGeometry(Form& f);
    void applyFormStyle(Form& f, FormPeer& p);
    void applyOwner(Form& f, FormPeer& p);
    void applyIcon(Form& f, FormPeer& p);
    void applyWindowFunctions(Form& f, FormPeer& p);
    void onCharHook(Form& f, wxKeyEvent& e);

    // controls
    [[nodiscard]] bool buildPeer(Control& c);
    void rebuild(Control& c);
    void stopTimer(const Object& t);

    // the session
    void watchSessionEnd();
    void endIfOver();

    // containers: their surfaces paint the windowless controls
    void bindSurface(Surface* s);
    void paintSurface(Object& container, Peer& p, wxDC& dc, const wxRect& dirty);
    void refreshWindowless(Control& c, bool all);
    void hover(Object& container, Peer& p, const wxPoint& at);

    std::unordered_map<const Object*, std::unique_ptr<Peer>> peers_;
    std::unordered_map<const wxWindow*, Object*> owners_;
    std::unordered_map<const Control*, wxRect> painted_;   // windowless: where each was painted
    std::map<const Object*, std::unique_ptr<wxTimer>> timers_;
    std::vector<std::unique_ptr<wxTimer>> stoppedTimers_;
    std::vector<wxWeakRef<wxWindow>> graveyard_;
    std::vector<ModalLoop> modals_;
    std::vector<const Form*> endedBeforeLoop_;
    wxGUIEventLoop* mainLoop_ = nullptr;
    bool quit_ = false;
    wxWindow* captured_ = nullptr;
    bool busyCursor_ = false;
    bool firstShown_ = false;               // the program's first form was shown
    wxEventLoopSource* sessionWatch_ = nullptr;
    bool endingSession_ = false;            // the forms are being asked whether the session may end
    wxTimer lastResort_;                    // ends the program when its loops do not end with the session
};

// The backend of this process (created by Install).
WxBackend* TheBackend();

}  // namespace ui::wx
