#pragma once
// The desktop around the programs: opening documents, folders and web addresses with the
// application the desktop associates with them, and the desktop's own shut-down dialog.
#include <string>
#include <string_view>

namespace os {

// Whether a text is a web address (or another address with a scheme, "mailto:..."), not a path: a
// scheme of at least two letters, digits, "+", "-" or "." before a colon.
bool IsAddress(std::string_view text);

enum class OpenResult {
    Started,         // the opener was started (it is not waited for)
    NotFound,        // the document or folder does not exist
    NoApplication,   // the desktop has no application for its type, or no opener to start
    Failed,          // the opener could not be started for another reason
};

// Opens a document or folder (a Windows-form path, relative ones from the current folder) or an
// address with the desktop's default application for its type: the opener (xdg-open, else
// "gio open") is started detached with the target as its one argument, from `workFolder`
// (Windows form; the current folder when empty or missing), and not waited for. A missing document
// gives NotFound; a type without a default application (asked of xdg-mime, else of gio) gives
// NoApplication. Web addresses (http, https) are handed to the opener without that question: it
// falls back to the desktop's browser.
OpenResult ShellOpen(std::string_view target, std::string_view workFolder = {});

// Whether the desktop has a default application for the type of a native file or folder path, or
// of an address's scheme; false when it has none; true also when no tool can tell.
bool HasDefaultApplication(const std::string& nativePathOrAddress);

// Starts the desktop's shut-down dialog, which asks the user before anything happens: only a
// command that shows the desktop's own confirmation, never one that logs out or powers off by
// itself. $OMBREL_SHUTDOWN_DIALOG names a program to start instead (tests). False when no such
// command is installed or it could not be started.
bool ShowShutDownDialog();

}  // namespace os
