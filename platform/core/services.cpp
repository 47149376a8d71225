#include "platform/core/services.h"

#include <cstdio>
#include <deque>
#include <stdexcept>
#include <utility>

namespace core {

namespace {

InterfaceServices g_services;
// Calls queued while no interface runs an event loop; the next PumpEvents runs them.
std::deque<std::function<void()>> g_calledAfter;

MsgBoxResult ConsoleMessageBox(const MessageBoxRequest& r) {
    std::fprintf(stderr, "[%s] %s\n", r.title.c_str(), r.prompt.c_str());
    return DefaultAnswer(r.style);
}

void RunCalledAfter() {
    while (!g_calledAfter.empty()) {
        std::function<void()> call = std::move(g_calledAfter.front());
        g_calledAfter.pop_front();
        call();
    }
}

template <class F>
void Override(F& slot, F& given) {
    if (given) slot = std::move(given);
}

}  // namespace

ScopedInterfaceServices::ScopedInterfaceServices(InterfaceServices services) : previous_(g_services) {
    Override(g_services.messageBox, services.messageBox);
    Override(g_services.pumpEvents, services.pumpEvents);
    Override(g_services.progress, services.progress);
    Override(g_services.callAfter, services.callAfter);
    Override(g_services.unexpected, services.unexpected);
}

ScopedInterfaceServices::~ScopedInterfaceServices() { g_services = std::move(previous_); }

const InterfaceServices& interfaceServices() { return g_services; }

MsgBoxResult MsgBox(std::string_view prompt, int style, std::string_view title) {
    MessageBoxRequest r{std::string(prompt), style, title.empty() ? DefaultMsgBoxTitle() : std::string(title)};
    // A copy: the box may run code that installs or removes services meanwhile.
    auto show = g_services.messageBox;
    return show ? show(r) : ConsoleMessageBox(r);
}

MsgBoxResult MsgBox(const MessageBoxRequest& request) { return MsgBox(request.prompt, request.style, request.title); }

void PumpEvents() {
    if (auto pump = g_services.pumpEvents) pump();
    else RunCalledAfter();
}

void ShowProgress(double fraction, std::string_view caption) {
    if (auto show = g_services.progress) show(fraction, caption);
}

void CallAfter(std::function<void()> call) {
    if (auto after = g_services.callAfter) after(std::move(call));
    else g_calledAfter.push_back(std::move(call));
}

void ReportUnexpected(const std::string& what) {
    if (auto report = g_services.unexpected) report(what);
    else throw std::logic_error(what);
}

}  // namespace core
