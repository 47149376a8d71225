#pragma once
// The desktop around the programs: opening documents, folders and web addresses with the
// application the desktop associates with them, and the desktop's own shut-down dialog.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// Whether a text is a web address (or another address with a scheme, "mailto:..."), not a path: a
// scheme of at least two letters, digits, "+", "-" or "." before a colon.
bool IsAddress(std::string_view text);

enum class [[nodiscard]] OpenResult {
    Started,         // the opener was started (it is not waited for)
    NotFound,        // the document or folder does not exist
    NoApplication,   // the desktop has no application for its type, or no opener to start
    Failed,          // the opener could not be started for another reason
};

// Opens a document or folder (a Windows-form path, relative ones from the current folder) or an
// address with the desktop's default application for its type. A desktop entry (a ".desktop" file,
// the desktop's shortcut to an application) starts its application instead: through
// "gio launch" when gio is installed, else by the argument vector of its Exec line
// (DesktopEntryCommand), never through a shell; an entry that names no application to start gives
// NoApplication. Anything else: the opener (xdg-open, else
// "gio open") is started detached with the target as its one argument, from `workFolder`
// (Windows form; the current folder when empty or missing), and not waited for. A missing document
// gives NotFound; a type without a default application (asked of xdg-mime, else of gio) gives
// NoApplication. Web addresses (http, https) are handed to the opener without that question: it
// falls back to the desktop's browser.
OpenResult ShellOpen(std::string_view target, std::string_view workFolder = {});

// What a desktop entry file (native path) starts: the argument vector of its Exec line, with no
// files to open (the field codes of files and addresses are dropped, %i gives "--icon" and the
// Icon value, %c the Name, %k the entry's own path, %% a "%"), and the working folder of its Path
// key (empty: none). The Exec value is unescaped (\s, \n, \t, \r, \\) and split at blanks;
// a double-quoted argument keeps its blanks, a backslash in it takes the next character as it is.
// nullopt for an entry of another Type than Application, without Exec, with an unknown field code
// or an unclosed quote, and for a file that cannot be read.
struct DesktopEntryCommand {
    std::vector<std::string> argv;
    std::string workFolder;
};
std::optional<DesktopEntryCommand> ReadDesktopEntry(const std::string& nativePath);
// The Exec value's arguments (exec unescaped already); nullopt when it is not valid.
std::optional<std::vector<std::string>> ExpandDesktopExec(std::string_view exec, std::string_view name,
                                                          std::string_view icon, std::string_view entryPath);

// Whether the desktop has a default application for the type of a native file or folder path, or
// of an address's scheme; false when it has none; true also when no tool can tell.
bool HasDefaultApplication(const std::string& nativePathOrAddress);

// Starts the desktop's shut-down dialog, which asks the user before anything happens: only a
// command that shows the desktop's own confirmation, never one that logs out or powers off by
// itself. $OMBREL_SHUTDOWN_DIALOG names a program to start instead (tests). False when no such
// command is installed or it could not be started.
[[nodiscard]] bool ShowShutDownDialog();

}  // namespace os
