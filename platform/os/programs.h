#pragma once
// Program files named by Windows-form paths, started with a Windows-form argument text, and the
// processes that run them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/shell.h"

namespace os {

// Splits an argument text into arguments by the Windows rules: arguments are separated by blanks
// and tabs; a double quote starts or ends a quoted part in which blanks are kept (two double quotes
// inside one give one literal double quote); backslashes are literal except before a double quote,
// where 2n backslashes give n and the quote acts as a quote, and 2n+1 backslashes give n and a
// literal double quote.
std::vector<std::string> SplitWindowsArguments(std::string_view text);

// Starts the program file (a Windows-form path, resolved without regard to case; a relative one
// from the current folder) directly, never through a shell: its arguments are `arguments` split by
// SplitWindowsArguments, and it also gets the exact text in OMBREL_CMDLINE and the show state in
// OMBREL_SHOW. The working folder is `workFolder` (Windows form) or, when empty, the current one.
// Returns the process id; throws IoError when the program cannot be started.
int StartProgramFile(std::string_view programFile, std::string_view arguments, ShowState show,
                     std::string_view workFolder = {});

// The version stamp a program file carries (the note every program of the system is linked with),
// read from the file's bytes without running it.
struct FileVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
    friend bool operator==(const FileVersion&, const FileVersion&) = default;
};
// The version of the program file at the path (Windows form); nullopt for a file without one (a
// program of another maker, a script, a document, a link to one of them), a missing file and a
// file that cannot be read.
std::optional<FileVersion> FileVerGet(std::string_view path);

// The file name of the program image a process of this PC runs ("Tirrow.exe"); empty when the
// process is gone or cannot be looked at.
std::string ProcessImageName(int pid);

// A process of this session: one run by our real user on our X display.
struct SessionProcess {
    int Pid = 0;
    std::string ImagePath;     // native path of the program file
    std::string ProgramFile;   // its file name, e.g. "Velkor.exe"
};

// The live processes of this session, this one included: those with our real user id whose X
// display (DISPLAY in the environment they were started with) is ours, the screen part ignored;
// both without a display count as the same. A process whose environment or program file cannot be
// read is not one of them, nor is a zombie. Several users, or one user on several desktops, share
// a PC this way without seeing each other's programs as running "on this PC".
std::vector<SessionProcess> ProcessesOfThisSession();

// Whether two DISPLAY values name the same X display: "host:display" compared, ".screen" ignored;
// an empty value means no display.
bool SameXDisplay(std::string_view a, std::string_view b);

}  // namespace os
