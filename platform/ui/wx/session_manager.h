#pragma once
// The program's connection to the desktop's session manager (XSMP through libSM and libICE), for
// programs that join it (ui::JoinSessionManager): a logout the manager lets programs cancel asks
// the forms first (ui::input::QuerySessionEnd); a form that cancels cancels the logout; the end
// of the session unloads the forms without asking again.
#include <functional>

namespace ui::wx {

// Connects to the manager named by SESSION_MANAGER and watches the connection in the event loop.
// `endSession` is called when the manager ends the session (its Die message), as for a signal.
// False when there is no manager or the connection failed (the program goes on without one).
[[nodiscard]] bool ConnectSessionManager(std::function<void()> endSession);
// Leaves the manager (at the end of the program).
void DisconnectSessionManager();

}  // namespace ui::wx
