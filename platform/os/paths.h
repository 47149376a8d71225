#pragma once
// Paths stay in Windows form inside the programs ("C:\a\b.txt", "\\server\share\x", "..\x");
// only this layer maps them to native paths. On POSIX, "Z:\" is "/", native paths are shown as
// "Z:\..."; other drive letters and "\\server\share" prefixes map to folders through drives.ini in
// the user's configuration folder ($XDG_CONFIG_HOME/ombrel/drives.ini, else ~/.config/ombrel/),
// one mapping a line: "Y:=/mnt/office" or "\\fs01\share=/mnt/fs01".
#include <optional>
#include <string>
#include <string_view>

namespace os {

// Windows form -> native path, spelled exactly as mapped (no case resolution). nullopt when the
// drive or share has no mapping or the text is not an absolute Windows path.
std::optional<std::string> MapToNative(std::string_view winPath);

// Native path -> Windows form: a path under a mapped folder takes its drive or share (longest
// folder wins), any other absolute path becomes "Z:\...". Relative native paths are made absolute.
std::string NativeToWindows(std::string_view nativePath);

// The native path of an existing file or folder, resolving each component without regard to case
// when its exact spelling is missing (the exact spelling wins when both exist). For a path that
// does not exist yet, the folders that exist are resolved and the rest is kept as given.
// nullopt when the path cannot be mapped.
std::optional<std::string> ResolveNative(std::string_view winPath);

// A Windows-form text that holds a native path (starts with '/') is turned into its "Z:\" form;
// other texts are returned as they are. Path files written on a Linux PC are read through it.
std::string NormalizeWindowsPath(std::string_view pathText);

// Re-reads drives.ini (tests change $XDG_CONFIG_HOME).
void ReloadDriveMappings();

// The program folder (App.Path) in Windows form, without a trailing backslash: the folder of the
// program as it was started (argv[0] made absolute, symbolic links not resolved).
std::string AppPath();
// The program's file name as started ("Dunmere.exe").
std::string AppExeName();
// Sets App.Path from argv[0] (called once by each program's main).
void InitAppPath(const char* argv0);
// Sets App.Path directly (tests), in Windows form.
void SetAppPath(std::string_view winFolder);
// Makes the program folder (App.Path) the current folder, so that relative paths are taken from
// there (a path file without a server folder, the programs started). A folder that cannot be
// entered leaves the current one as it is.
void EnterAppFolder();

// The user's configuration folder for Ombrel, native ($XDG_CONFIG_HOME/ombrel or ~/.config/ombrel).
std::string ConfigFolderNative();

}  // namespace os
