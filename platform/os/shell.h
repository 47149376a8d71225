#pragma once
// Starting other programs and opening documents. A program is started from an argument vector,
// never through a shell, so texts read from shared files cannot change what runs. Started
// programs are reaped in the background: an ended child never lingers as a zombie.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace os {

struct StartOptions {
    std::string workFolder;                                    // native; empty: the current folder
    std::vector<std::pair<std::string, std::string>> env;     // added to, or replacing in, the environment
    bool detached = false;   // in a session of its own: it goes on when this program ends
};

// Starts argv[0] (a native path, or a bare name looked up on PATH) with the arguments argv[1..].
// Returns the process id, or -1 when the program could not be started (errno is set).
[[nodiscard]] int StartProgram(const std::vector<std::string>& argv, const StartOptions& options = {});

// Waits up to timeoutMs (negative: without limit) for a program started by StartProgram to end;
// true when it has ended.
[[nodiscard]] bool WaitProgramEnd(int pid, int timeoutMs);

// Programs started so far by this process and the id of the last one (for tests and diagnostics).
int StartedProgramCount();
int LastStartedProgram();

// The native path of a program file found on $PATH; nullopt when there is none.
std::optional<std::string> FindOnPath(std::string_view name);

// Runs a program to its end (started as StartProgram does, without a working folder) and returns
// what it wrote to its standard output and its exit code; nullopt when it could not be started or
// did not end within timeoutMs (it is then killed). Standard input and error are /dev/null.
struct [[nodiscard]] ProgramOutput {
    int exitCode = -1;
    std::string text;
};
[[nodiscard]] std::optional<ProgramOutput> RunForOutput(
    const std::vector<std::string>& argv, int timeoutMs, const std::vector<std::pair<std::string, std::string>>& env = {});

// The desktop's opener, the program and its leading arguments: the program named by
// $OMBREL_OPENER when set, else "xdg-open", else "gio open" when only that is installed.
std::vector<std::string> DesktopOpenerCommand();
// The opener's program (the first word of DesktopOpenerCommand).
std::string DesktopOpener();

// Hands one document path or address to the desktop's opener as its single argument, detached
// and not waited for. Returns the opener's process id, or -1 when it could not be started or the
// target could be taken for an option (it begins with "-").
[[nodiscard]] int OpenWithDesktop(std::string_view target, std::string_view workFolder = {});

// How a started program shows its first window: the values of the classic window styles.
enum class ShowState : int {
    NormalFocus = 1,        // a normal window with the focus
    MinimizedFocus = 2,     // minimised, with the focus
    NormalNoFocus = 4,      // a normal window that does not take the focus
    MinimizedNoFocus = 6,   // minimised, without the focus
};

// The argument text this program was started with, exactly as the parent sent it: our start layer
// passes it in the environment variable OMBREL_CMDLINE, which is read and removed here (so the
// programs this one starts do not inherit it); without it, the arguments joined with blanks.
// Read once at start; later calls give the same text.
std::string ProgramCommandLine(int argc, char** argv);

// The show state this program was started with: our start layer passes it in the environment
// variable OMBREL_SHOW, read and removed together with OMBREL_CMDLINE; NormalFocus without it.
ShowState ProgramShowState();

// Whether this program can show an embedded web view (the window backend says so at start;
// without one, no web view).
void SetWebViewAvailable(bool available);
bool WebViewAvailable();

}  // namespace os
