#pragma once
// The launcher's start-up checks: its command line, the stamps of 更新日付.ini and the folders of
// Path.ini.
#include <string>
#include <string_view>

#include "client/launcher/LauncherSession.h"
#include "platform/core/msgbox.h"

namespace launcher {

// The launcher runs only when "MAIN" occurs in its command line (that case only).
bool HasMainSwitch(std::string_view commandLine);
// "ID_CHANGE" (the board's restart after the personal settings changed) suppresses the default
// item's start.
bool HasIdChange(std::string_view commandLine);
// The box of a start without "MAIN": its title is the program's name, " 動作不可能 " and the version.
core::MessageBoxRequest NotStartedByUpdater(std::string_view exeName);

// True when the two stamps of 更新日付.ini fall on the same calendar day (the times may differ); a
// missing file, fewer than two lines or a line that is no date (the blank second line of a new
// file) gives false.
bool CheckUpdateStamps(std::string_view clientFolder);

// The server folder from Path.ini's first line (up to and including its last "\", trimmed, "..\"
// resolved) and the memo and schedule folders in it. A missing file leaves them bare names.
void ReadServerFolders(LauncherSession& session);

}  // namespace launcher
