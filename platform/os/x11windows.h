#pragma once
// The top-level windows of every program on this display (X11), found by walking the X server's
// window tree: listing them with their titles, bringing one to the front, asking one to close,
// the process behind one and its close box. Every call works on a connection of its own, gives
// nothing (an empty list, false, 0) when no X server answers, and never fails otherwise: a
// window that goes away meanwhile is passed over.
#include <cstdint>
#include <string>
#include <vector>

namespace os {

using WindowId = std::uint32_t;

struct TopLevelWindow {
    WindowId id = 0;      // the client window (inside the window manager's frame, if any)
    std::string title;    // UTF-8: _NET_WM_NAME, else the legacy WM_NAME; cut at its first NUL
    bool shown = false;   // mapped and viewable; false for hidden (withdrawn) and minimised ones
};

// Whether an X server answers; the reason when it does not.
bool WindowSystemAvailable(std::string* whyNot = nullptr);

// The top-level windows with a non-empty title, from the front to the back, hidden (withdrawn)
// ones included. A child of the root window is taken as the client window when it carries
// WM_STATE or a title; otherwise (a window manager's frame) the first window below it that does.
std::vector<TopLevelWindow> TopLevelWindows();

// The frontmost shown window that is transient for `window` (its dialog); `window` itself when
// none is.
WindowId FrontPopupOf(WindowId window);

// Brings the window to the front with the keyboard: through _NET_ACTIVE_WINDOW where a window
// manager that supports it runs (it also restores a minimised window), else by raising it and,
// when it is shown, giving it the input focus. False when it could not be asked.
[[nodiscard]] bool BringWindowToFront(WindowId window);

// Asks the window to close as its close box would (WM_DELETE_WINDOW), without waiting. False when
// the window does not take that request.
[[nodiscard]] bool AskWindowToClose(WindowId window);

// The process id the window's program gave (_NET_WM_PID) when it runs on this computer
// (WM_CLIENT_MACHINE, when given, names it); 0 otherwise.
int WindowProcessId(WindowId window);

// Removes the window's close box and the Close item of its window menu (the Motif window-manager
// hints, keeping the other functions and decorations it asked for). False when it could not be set.
[[nodiscard]] bool RemoveWindowCloseBox(WindowId window);

// Minimises every window, showing the desktop, through the window manager's _NET_SHOWING_DESKTOP
// (the desktop's "show desktop"). False when no window manager that supports it runs.
[[nodiscard]] bool ShowDesktop();

}  // namespace os
