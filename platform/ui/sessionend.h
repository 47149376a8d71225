#pragma once
// The end of the desktop session. At logout and shutdown the session sends SIGTERM (or SIGHUP when
// the terminal goes); the runtime turns either into the session-end unload of every form
// (ui::input::SessionEnd: QueryUnload with vbAppWindows, then Unload, then the program ends with
// exit code 0). The signal handler only writes a byte to a pipe; the event loop watches the pipe's
// read end and calls ui::input::SessionEnd from there, never from the handler.
namespace ui {

// Installs the SIGTERM and SIGHUP handlers and their pipe (once; RunProgram does it). Returns the
// pipe's read end, -1 when it could not be made.
[[nodiscard]] int InstallSessionEndSignals();
// Restores the handlers that were in place before and closes the pipe (tests).
void RemoveSessionEndSignals();
// The read end of the pipe (-1: not installed). It becomes readable when a signal arrived.
int SessionEndSignalFd();
// Empties the pipe; true when a signal arrived since the last call.
[[nodiscard]] bool TakeSessionEndSignal();

// A program whose forms may cancel a logout (the tray launcher) joins the desktop's session
// manager (XSMP, SESSION_MANAGER in the environment). Before a logout that programs may cancel,
// the manager lets it ask its forms (ui::input::QuerySessionEnd, with SessionEndCancellable()
// true); a form that cancels cancels the logout. When the session then ends, the forms are unloaded
// without being asked again. Call before the program runs; without a session manager (or when
// the manager allows no questions) the end of the session comes as a signal, as for every program.
void JoinSessionManager();
bool JoinsSessionManager();

}  // namespace ui
