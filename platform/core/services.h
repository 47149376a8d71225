#pragma once
// The interface services: what the program's interface does for the code under it. Library code
// shows a message box, lets pending window events run during long work, reports how far long work
// has come and asks for code to run later from the event loop, never knowing which interface
// answers: the real windows, the headless test driver, a test's script or none at all.
//
// One set is in place at a time. A scoped installer puts services in place for its lifetime:
//
//   core::ScopedInterfaceServices progress({.progress = [&](double f, std::string_view) { bar(f); }});
//
// Services left empty in the installed set keep the ones in place before. The form runtime
// installs its services together with its backend (ui::SetBackend); tests install scripted ones.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/msgbox.h"

namespace core {

struct InterfaceServices {
    // Shows a message box and returns the button pressed.
    std::function<MsgBoxResult(const MessageBoxRequest& request)> messageBox{};
    // Handles the window events (timers included) that are pending, then returns.
    std::function<void()> pumpEvents{};
    // How far a long procedure has come: `fraction` from 0 to 1, with a caption ("" : none).
    std::function<void(double fraction, std::string_view caption)> progress{};
    // Runs `call` from the event loop once the code running now has returned.
    std::function<void(std::function<void()> call)> callAfter{};
    // Where an interface that answers from a script (a test's) reports a request it has no answer
    // for; a test harness makes it fail the test.
    std::function<void(const std::string& what)> unexpected{};
};

// Puts the non-empty services of a set in place for the lifetime of the object; the set in place
// before returns at its end. Installers end in the reverse order of their start.
class ScopedInterfaceServices {
public:
    explicit ScopedInterfaceServices(InterfaceServices services);
    ~ScopedInterfaceServices();
    ScopedInterfaceServices(const ScopedInterfaceServices&) = delete;
    ScopedInterfaceServices& operator=(const ScopedInterfaceServices&) = delete;

private:
    InterfaceServices previous_;
};

// The set in place; a service nobody installed is empty and behaves as below.
const InterfaceServices& interfaceServices();

// The services, called through the set in place. Without an installed one: a message box is
// written to standard error and answered with its default button (core::MsgBox, msgbox.h);
// pumping events runs the calls queued by CallAfter; progress is not shown; an unexpected request
// throws std::logic_error with its description.
void PumpEvents();
void ShowProgress(double fraction, std::string_view caption = {});
void CallAfter(std::function<void()> call);
void ReportUnexpected(const std::string& what);

}  // namespace core
