#pragma once
// Starting the real windows in a process: programs' main and the GUI tests.
#include <functional>
#include <string>

namespace ui::wx {

// Starts wxWidgets once for this process: GDK on X11, the toolkit, the compact control style.
// Returns false with the reason when there is no window system to show windows on (no X server);
// calling it again returns the first answer. Message boxes are left to the caller: a program's
// entry installs the dialogs, tests keep their scripted answers unless they ask for the dialogs.
[[nodiscard]] bool StartToolkit(int& argc, char** argv, std::string* whyNot = nullptr);
bool ToolkitStarted();

// Calls `handler` when the connection to the display is lost (the X server went away). Nothing can
// be shown any more; the handler must not return (the process ends after it in any case).
void OnDisplayLost(void (*handler)());

// Runs the toolkit's events for about `milliseconds` (timers, painting, input), then returns.
void RunEventsFor(int milliseconds);
// Handles the pending events for about `milliseconds` without starting an event loop of its own,
// so that it may run inside a dialog's loop (ending the dialog from there still ends its loop).
void ProcessEventsFor(int milliseconds);
// Runs the toolkit's events until `done()` is true or `timeoutMilliseconds` have passed; returns
// done().
[[nodiscard]] bool RunEventsUntil(const std::function<bool()>& done, int timeoutMilliseconds);

}  // namespace ui::wx
