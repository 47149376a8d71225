#include "platform/ui/wx/app.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <X11/Xlib.h>

#include <chrono>
#include <thread>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/wx/gtk_glue.h"

namespace ui::wx {

namespace {

class OmbrelApp : public wxApp {
public:
    bool OnInit() override {
        // The programs end when their last form unloads, which the runtime decides, not when the
        // last top-level window happens to close.
        SetExitOnFrameDelete(false);
        wxInitAllImageHandlers();
        return true;
    }

    void OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond,
                         const wxChar* msg) override {
        std::fprintf(stderr, "wxWidgets: %s(%d) %s: %s %s\n", static_cast<const char*>(wxString(file).utf8_str()),
                     line, static_cast<const char*>(wxString(func).utf8_str()),
                     static_cast<const char*>(wxString(cond).utf8_str()),
                     static_cast<const char*>(wxString(msg).utf8_str()));
    }
};

void (*g_displayLost)() = nullptr;

int DisplayConnectionLost(Display*) {
    if (g_displayLost) g_displayLost();
    std::_Exit(1);
}

enum class State { NotTried, Started, Failed };
State g_state = State::NotTried;
std::string g_why;

bool XServerReachable(std::string* why) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        *why = "DISPLAY is not set";
        return false;
    }
    // A virtual screen that has just started may refuse the first connection: try a few times.
    Display* d = nullptr;
    for (int attempt = 0; attempt < 5 && !d; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        d = XOpenDisplay(nullptr);
    }
    if (!d) {
        *why = std::string("cannot open display ") + name;
        return false;
    }
    XCloseDisplay(d);
    return true;
}

}  // namespace

bool StartToolkit(int& argc, char** argv, std::string* whyNot) {
    if (g_state == State::NotTried) {
        ForceX11Backend();
        if (!XServerReachable(&g_why)) {
            g_state = State::Failed;
        } else {
            // The toolkit's own complaints go to standard error, never into a window of their own.
            delete wxLog::SetActiveTarget(new wxLogStderr);
            wxApp::SetInstance(new OmbrelApp);
            if (!OpenDefaultDisplay(10, 200) || !wxEntryStart(argc, argv) || !wxTheApp || !wxTheApp->CallOnInit()) {
                g_why = std::string("the toolkit did not start on display ") + std::getenv("DISPLAY");
                g_state = State::Failed;
            } else {
                std::string why;
                if (!LoadCompactStyle(&why)) std::fprintf(stderr, "compact control style not loaded: %s\n", why.c_str());
                UseClassicBehaviour();
                g_state = State::Started;
            }
        }
    }
    if (g_state == State::Failed && whyNot) *whyNot = g_why;
    return g_state == State::Started;
}

bool ToolkitStarted() { return g_state == State::Started; }

void OnDisplayLost(void (*handler)()) {
    g_displayLost = handler;
    // After the toolkit's own handler (set when it opened the display), which would end the
    // program at once.
    XSetIOErrorHandler(DisplayConnectionLost);
}

void RunEventsFor(int milliseconds) {
    static_cast<void>(RunEventsUntil([] { return false; }, milliseconds));   // never done: runs the whole time
}

void ProcessEventsFor(int milliseconds) {
    if (!ToolkitStarted()) return;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    do {
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    } while (std::chrono::steady_clock::now() < until);
    wxTheApp->Yield(true);
}

bool RunEventsUntil(const std::function<bool()>& done, int timeoutMilliseconds) {
    if (done()) return true;
    if (!ToolkitStarted()) return false;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    wxGUIEventLoop loop;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (done() || std::chrono::steady_clock::now() >= until) {
            poll.Stop();
            // Takes effect once loops started inside this one (a dialog's) have ended.
            loop.ScheduleExit();
        }
    });
    poll.Start(5);
    loop.Run();
    poll.Stop();
    return done();
}

}  // namespace ui::wx
