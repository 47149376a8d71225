#pragma once
// Starting other programs and opening documents. A program is started from an argument vector,
// never through a shell, so texts read from shared files cannot change what runs. Started
// programs are reaped in the background: an ended child never lingers as a zombie.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace os {

struct StartOptions {
    std::string workFolder;                                    // native; empty: the current folder
    std::vector<std::pair<std::string, std::string>> env;     // added to, or replacing in, the environment
};

// Starts argv[0] (a native path, or a bare name looked up on PATH) with the arguments argv[1..].
// Returns the process id, or -1 when the program could not be started (errno is set).
int StartProgram(const std::vector<std::string>& argv, const StartOptions& options = {});

// Waits up to timeoutMs (negative: without limit) for a program started by StartProgram to end;
// true when it has ended.
bool WaitProgramEnd(int pid, int timeoutMs);

// Programs started so far by this process and the id of the last one (for tests and diagnostics).
int StartedProgramCount();
int LastStartedProgram();

// The desktop's opener: the program named by $OMBREL_OPENER when set, else "xdg-open".
std::string DesktopOpener();

// Hands one document path or address to the desktop's opener as its single argument. Returns the
// opener's process id, or -1 when it could not be started or the target could be taken for an
// option (it begins with "-").
int OpenWithDesktop(std::string_view target);

// The argument text this program was started with, exactly as the parent sent it: our start layer
// passes it in the environment variable OMBREL_CMDLINE, which is read and removed here (so the
// programs this one starts do not inherit it); without it, the arguments joined with blanks.
// Read once at start; later calls give the same text.
std::string ProgramCommandLine(int argc, char** argv);

// Whether this program can show an embedded web view (the window backend says so at start;
// without one, no web view).
void SetWebViewAvailable(bool available);
bool WebViewAvailable();

}  // namespace os
