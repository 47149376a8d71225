/*
 * Sets up the manager side of libSM and an ICE listener in the constructor, leaving address()
 * filled on success or why() on failure. until() then polls the listening sockets and the one kept
 * connection, accepting the first client and dispatching its messages. Those messages arrive in
 * the callbacks that NewClient installs, which update the public fields. The message methods send
 * through sms_, which only NewClient sets, so a test must first wait in until() for the client to
 * register.
 */
#pragma once
// A small session manager (XSMP, on libSM's manager side) for the tests of programs that join one:
// it listens on a local ICE socket (SESSION_MANAGER gives its address to the program started),
// takes one client, and lets the test send it the manager's messages and see its answers.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace wxtest {

class TestSessionManager {
public:
    TestSessionManager() {
        // With SIGPIPE ignored, a write to a client that has gone away fails with an error instead
        // of ending the test process; the destructor restores the old handler.
        oldPipe_ = signal(SIGPIPE, SIG_IGN);
        // An empty handler keeps an I/O error from taking down the process, so it only shows as
        // IceProcessMessagesIOError in until() and accept().
        IceSetIOErrorHandler([](IceConn) {});
        char error[256] = {};
        if (!SmsInitialize("ombrel-test", "1", NewClient, this, [](char*) -> Bool { return True; }, sizeof error, error)) {
            why_ = std::string("SmsInitialize: ") + error;
            return;
        }
        // Zero listeners is a failure too: there would be no address to hand out.
        if (!IceListenForConnections(&count_, &listen_, sizeof error, error) || count_ == 0) {
            why_ = std::string("IceListenForConnections: ") + error;
            return;
        }
        // Accepting every host lets a client connect without matching ICE authority data.
        for (int i = 0; i < count_; ++i) IceSetHostBasedAuthProc(listen_[i], [](char*) -> Bool { return True; });
        // The ids are joined into the single string SESSION_MANAGER expects; the library allocates
        // it, so it is copied and freed.
        char* ids = IceComposeNetworkIdList(count_, listen_);
        address_ = ids;
        std::free(ids);
    }
    ~TestSessionManager() {
        if (ice_) IceCloseConnection(ice_);
        if (listen_) IceFreeListenObjs(count_, listen_);
        signal(SIGPIPE, oldPipe_);
    }
    // The callbacks keep this object's address as their manager data, so it must stay where it was
    // built.
    TestSessionManager(const TestSessionManager&) = delete;
    TestSessionManager& operator=(const TestSessionManager&) = delete;

    // The value of SESSION_MANAGER; empty (and why() says why) when it could not listen.
    const std::string& address() const { return address_; }
    const std::string& why() const { return why_; }

    // What the client said so far.
    bool registered = false;
    int interactRequests = 0;
    std::vector<bool> interactDone;      // cancel-shutdown of each InteractDone
    std::vector<bool> saveYourselfDone;  // success of each SaveYourselfDone
    // Set by the client's CloseConnection or by an I/O error seen in until().
    bool closed = false;

    // Handles the client's messages until `done()` holds; false when it did not within the time.
    bool until(const std::function<bool()>& done, int milliseconds) {
        // done() is checked before the deadline, so a condition that already holds returns true
        // even with zero milliseconds; a wait can overrun by about one 50 ms poll.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::vector<pollfd> fds;
            // The listeners come first at 0..count_-1 and the client connection last, which is why
            // fds.back() is the connection below.
            for (int i = 0; i < count_; ++i) fds.push_back({IceGetListenConnectionNumber(listen_[i]), POLLIN, 0});
            if (ice_) fds.push_back({IceConnectionNumber(ice_), POLLIN, 0});
            // A timeout or a failed poll just goes round again, to check done() and the deadline.
            if (poll(fds.data(), fds.size(), 50) <= 0) continue;
            for (int i = 0; i < count_; ++i)
                if (fds[static_cast<std::size_t>(i)].revents & POLLIN) accept(listen_[i]);
            // POLLHUP is also watched, so a hang-up is read and reported as an I/O error.
            if (ice_ && (fds.back().revents & (POLLIN | POLLHUP)) &&
                IceProcessMessages(ice_, nullptr, nullptr) == IceProcessMessagesIOError) {
                IceCloseConnection(ice_);
                ice_ = nullptr;
                sms_ = nullptr;
                closed = true;
            }
        }
        return true;
    }

    // The manager's messages to the client.
    void saveYourselfForLogout() { SmsSaveYourself(sms_, SmSaveLocal, True, SmInteractStyleAny, False); }
    void interact() { SmsInteract(sms_); }
    void shutdownCancelled() { SmsShutdownCancelled(sms_); }
    void die() { SmsDie(sms_); }

private:
    // Completes the ICE handshake synchronously inside until(); only the first accepted connection
    // is kept, and later ones are closed.
    void accept(IceListenObj listen) {
        IceAcceptStatus status;
        IceConn conn = IceAcceptConnection(listen, &status);
        if (!conn) return;
        while (IceConnectionStatus(conn) == IceConnectPending)
            if (IceProcessMessages(conn, nullptr, nullptr) == IceProcessMessagesIOError) break;
        if (IceConnectionStatus(conn) == IceConnectAccepted && !ice_) ice_ = conn;
        else IceCloseConnection(conn);
    }

    // libSM calls this when a client starts XSMP on a connection; it records that client,
    // subscribes to every message and returns 1 to accept it.
    static Status NewClient(SmsConn sms, SmPointer data, unsigned long* mask, SmsCallbacks* cb, char**) {
        auto* self = static_cast<TestSessionManager*>(data);
        self->sms_ = sms;
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
                SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
                SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
                SmsGetPropertiesProcMask;
        // registered is set before the reply, using a client ID the library generates and
        // allocates.
        cb->register_client.callback = [](SmsConn c, SmPointer d, char*) -> Status {
            static_cast<TestSessionManager*>(d)->registered = true;
            char* id = SmsGenerateClientID(c);
            const Status s = SmsRegisterClientReply(c, id);
            std::free(id);
            return s;
        };
        cb->interact_request.callback = [](SmsConn, SmPointer d, int) { ++static_cast<TestSessionManager*>(d)->interactRequests; };
        cb->interact_done.callback = [](SmsConn, SmPointer d, Bool cancel) {
            static_cast<TestSessionManager*>(d)->interactDone.push_back(cancel != False);
        };
        cb->save_yourself_request.callback = [](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {};
        cb->save_yourself_phase2_request.callback = [](SmsConn, SmPointer) {};
        cb->save_yourself_done.callback = [](SmsConn, SmPointer d, Bool success) {
            static_cast<TestSessionManager*>(d)->saveYourselfDone.push_back(success != False);
        };
        cb->close_connection.callback = [](SmsConn c, SmPointer d, int count, char** reasons) {
            static_cast<TestSessionManager*>(d)->closed = true;
            SmFreeReasons(count, reasons);
            SmsCleanUp(c);
        };
        // The callback owns the properties and the array, so both are freed unread.
        cb->set_properties.callback = [](SmsConn, SmPointer, int n, SmProp** props) {
            for (int i = 0; i < n; ++i) SmFreeProperty(props[i]);
            std::free(props);
        };
        cb->delete_properties.callback = [](SmsConn, SmPointer, int, char**) {};
        cb->get_properties.callback = [](SmsConn, SmPointer) {};
        // Every callback gets this object as its data; the lambdas cannot capture, so this is how
        // they reach it.
        for (auto* c : {&cb->register_client.manager_data, &cb->interact_request.manager_data,
                        &cb->interact_done.manager_data, &cb->save_yourself_request.manager_data,
                        &cb->save_yourself_phase2_request.manager_data, &cb->save_yourself_done.manager_data,
                        &cb->close_connection.manager_data, &cb->set_properties.manager_data,
                        &cb->delete_properties.manager_data, &cb->get_properties.manager_data})
            *c = self;
        return 1;
    }

    int count_ = 0;
    // Remains null when SmsInitialize fails, so the destructor frees nothing.
    IceListenObj* listen_ = nullptr;
    IceConn ice_ = nullptr;
    SmsConn sms_ = nullptr;
    std::string address_, why_;
    void (*oldPipe_)(int) = SIG_DFL;
};

}  // namespace wxtest
