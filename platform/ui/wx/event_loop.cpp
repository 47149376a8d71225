// The event loop of the wx backend: the program's loop and the modal forms' loops, timers, and
// the end of the session (a signal, the desktop's session manager or the display going), which
// unloads the forms and ends every loop.
#include "platform/ui/wx/wx_backend.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloopsrc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/ui/headless.h"
#include "platform/ui/input.h"
#include "platform/ui/runtime.h"
#include "platform/ui/sessionend.h"
#include "platform/ui/wx/app.h"
#include "platform/ui/wx/gtk_glue.h"
#include "platform/ui/wx/peers/menus.h"
#include "platform/ui/wx/session_manager.h"

namespace ui::wx {

namespace {

// The session-end pipe became readable.
class SessionEndWatch : public wxEventLoopSourceHandler {
public:
    void OnReadWaiting() override {
        if (WxBackend* b = TheBackend()) b->sessionEndSignalled();
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}
};

// The connection to the display is lost: no window can be shown or closed any more. The forms
// unload without windows (message boxes get their default answers) and the program ends.
void DisplayLost() {
    static bool once = false;
    if (!once) {
        once = true;
        static HeadlessBackend windowless;
        windowless.onFailure = [](const std::string&) {};
        windowless.onMessageBox = [](const core::MessageBoxRequest& r) { return core::DefaultAnswer(r.style); };
        windowless.onModal = [](Form& f) { f.Hide(); };
        ui::SetBackend(&windowless);
        input::SessionEnd();
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

void WxBackend::run() {
    watchSessionEnd();
    if (quit_) {
        quit_ = false;
        return;
    }
    wxGUIEventLoop loop;
    mainLoop_ = &loop;
    loop.Run();
    mainLoop_ = nullptr;
    quit_ = false;
    lastResort_.Stop();   // every loop has ended
    DisconnectSessionManager();
}

void WxBackend::quit() {
    quit_ = true;
    if (mainLoop_) mainLoop_->ScheduleExit();
}

void WxBackend::watchSessionEnd() {
    if (sessionWatch_) return;
    int fd = InstallSessionEndSignals();
    if (fd < 0) return;
    static SessionEndWatch watch;
    sessionWatch_ = wxEventLoopBase::AddSourceForFD(fd, &watch, wxEVENT_SOURCE_INPUT);
    OnDisplayLost(&DisplayLost);
    if (JoinsSessionManager())   // without a manager the end of the session comes as a signal
        static_cast<void>(ConnectSessionManager([this] { endSession(); }));
}

void WxBackend::sessionEndSignalled() {
    if (TakeSessionEndSignal()) endSession();
}

void WxBackend::endSession() {
    // An end that comes while the forms are being asked (a handler's message box is open) is the
    // same end of the session.
    if (endingSession_) return;
    endingSession_ = true;
    bool ended = input::SessionEnd();
    endingSession_ = false;
    if (!ended) return;
    // The program is over: every loop it runs ends. The code that waits on a dialog or a pop-up
    // menu ends with the program when the dialog returns (endIfOver).
    CancelPopupMenu();
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) d->EndModal(wxID_CANCEL);
    while (void* native = FrontModalWindow()) {
        CancelDialog(native);
        if (FrontModalWindow() == native) break;
    }
    for (ModalLoop& m : modals_)
        if (!m.ended) {
            m.ended = true;
            m.loop->ScheduleExit();
        }
    quit();
    lastResort_.StartOnce(5000);
}

void WxBackend::endIfOver() {
    // A dialog or pop-up menu that returns after the program ended (End in a timer, the end of
    // the session) ends the code that waited on it, as End does.
    if (Runtime::s().endCalled && Runtime::s().depth > 0) throw EndProgram{};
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

void WxBackend::doEvents() {
    if (wxTheApp) wxTheApp->Yield(true);
}

void WxBackend::callAfter(std::function<void()> call) {
    if (wxTheApp) wxTheApp->CallAfter(std::move(call));
}

void WxBackend::stopTimer(const Object& t) {
    auto it = timers_.find(&t);
    if (it == timers_.end()) return;
    it->second->Stop();
    // Not deleted here: this may run inside the timer's own notification.
    stoppedTimers_.push_back(std::move(it->second));
    timers_.erase(it);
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
    } else {
        stopTimer(t);
    }
}

}  // namespace ui::wx
