#include "platform/ui/wx/session_manager.h"

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "platform/ui/input.h"
#include "platform/ui/runtime.h"

namespace ui::wx {

namespace {

struct Client {
    SmcConn conn = nullptr;
    IceConn ice = nullptr;
    wxEventLoopSource* source = nullptr;
    std::function<void()> endSession;
    bool saveYourselfPending = false;   // a SaveYourself not answered yet
};
Client g_client;

void Defer(std::function<void()> f) {
    if (wxTheApp) wxTheApp->CallAfter(std::move(f));
    else f();
}

void SaveYourselfDone(bool success) {
    if (!g_client.conn || !g_client.saveYourselfPending) return;
    g_client.saveYourselfPending = false;
    SmcSaveYourselfDone(g_client.conn, success ? True : False);
}

// The manager lets this program ask now: the forms are asked whether the session may end (after
// the ICE messages have been handled, never inside them: a form may show a box meanwhile).
void Interact(SmcConn, SmPointer) {
    Defer([] {
        if (!g_client.conn) return;
        const bool agreed = input::QuerySessionEnd();
        if (!g_client.conn) return;
        // A form that cancelled cancels the logout.
        SmcInteractDone(g_client.conn, agreed ? False : True);
        SaveYourselfDone(true);
    });
}

void SaveYourself(SmcConn conn, SmPointer, int, Bool shutdown, int interactStyle, Bool) {
    g_client.saveYourselfPending = true;
    // Only a logout that lets programs ask (and cancel) asks the forms; anything else is answered
    // at once: the program keeps nothing the session would have to save.
    if (shutdown && interactStyle != SmInteractStyleNone && !Runtime::s().endCalled &&
        SmcInteractRequest(conn, SmDialogNormal, Interact, nullptr))
        return;
    SaveYourselfDone(true);
}

void Die(SmcConn, SmPointer) {
    Defer([] {
        DisconnectSessionManager();
        if (g_client.endSession) g_client.endSession();
    });
}

void SaveComplete(SmcConn, SmPointer) {}

void ShutdownCancelled(SmcConn, SmPointer) {
    SaveYourselfDone(true);
    input::SessionEndCalledOff();
}

class IceWatch : public wxEventLoopSourceHandler {
public:
    void OnReadWaiting() override {
        if (!g_client.ice) return;
        if (IceProcessMessages(g_client.ice, nullptr, nullptr) == IceProcessMessagesIOError) {
            // The manager went away: the program goes on without it (signals still end it).
            Defer([] { DisconnectSessionManager(); });
        }
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}
};
IceWatch g_watch;

// The properties a manager asks of its clients; the program is never restarted by it (the
// updater starts it at the start of the session).
void SetProperties(SmcConn conn) {
    std::string program = os::AppPath();
    if (const auto native = os::ResolveNative(program + "\\" + os::AppExeName())) program = *native;
    std::string user;
    if (const passwd* pw = getpwuid(getuid())) user = pw->pw_name;
    char never = SmRestartNever;
    SmPropValue programValue{static_cast<int>(program.size()), program.data()};
    SmPropValue userValue{static_cast<int>(user.size()), user.data()};
    SmPropValue hintValue{1, &never};
    SmProp programProp{const_cast<char*>(SmProgram), const_cast<char*>(SmARRAY8), 1, &programValue};
    SmProp restartProp{const_cast<char*>(SmRestartCommand), const_cast<char*>(SmLISTofARRAY8), 1, &programValue};
    SmProp cloneProp{const_cast<char*>(SmCloneCommand), const_cast<char*>(SmLISTofARRAY8), 1, &programValue};
    SmProp userProp{const_cast<char*>(SmUserID), const_cast<char*>(SmARRAY8), 1, &userValue};
    SmProp hintProp{const_cast<char*>(SmRestartStyleHint), const_cast<char*>(SmCARD8), 1, &hintValue};
    SmProp* props[] = {&programProp, &restartProp, &cloneProp, &userProp, &hintProp};
    SmcSetProperties(conn, 5, props);
}

// The libraries' own handlers end the program on a broken connection: here a lost manager only
// ends the connection.
void QuietIceIoError(IceConn) {}
void QuietIceError(IceConn, Bool, int, unsigned long, int, int, IcePointer) {}
void QuietSmcError(SmcConn, Bool, int, unsigned long, int, int, SmPointer) {}

}  // namespace

bool ConnectSessionManager(std::function<void()> endSession) {
    if (g_client.conn) return true;
    const char* manager = std::getenv("SESSION_MANAGER");
    if (!manager || !*manager) return false;
    IceSetIOErrorHandler(QuietIceIoError);
    IceSetErrorHandler(QuietIceError);
    SmcSetErrorHandler(QuietSmcError);
    // A write to a manager that went away fails instead of ending the program (the programs this
    // one starts get every signal's default again).
    signal(SIGPIPE, SIG_IGN);
    SmcCallbacks callbacks{};
    callbacks.save_yourself.callback = SaveYourself;
    callbacks.die.callback = Die;
    callbacks.save_complete.callback = SaveComplete;
    callbacks.shutdown_cancelled.callback = ShutdownCancelled;
    char* clientId = nullptr;
    char error[256] = {};
    SmcConn conn = SmcOpenConnection(
        nullptr, nullptr, SmProtoMajor, SmProtoMinor,
        SmcSaveYourselfProcMask | SmcDieProcMask | SmcSaveCompleteProcMask | SmcShutdownCancelledProcMask, &callbacks,
        nullptr, &clientId, sizeof error, error);
    if (!conn) return false;
    std::free(clientId);
    g_client.conn = conn;
    g_client.ice = SmcGetIceConnection(conn);
    g_client.endSession = std::move(endSession);
    SetProperties(conn);
    g_client.source = wxEventLoopBase::AddSourceForFD(IceConnectionNumber(g_client.ice), &g_watch, wxEVENT_SOURCE_INPUT);
    return true;
}

void DisconnectSessionManager() {
    if (!g_client.conn) return;
    delete g_client.source;
    g_client.source = nullptr;
    SmcConn conn = g_client.conn;
    g_client.conn = nullptr;
    g_client.ice = nullptr;
    g_client.saveYourselfPending = false;
    SmcCloseConnection(conn, 0, nullptr);
}

}  // namespace ui::wx
