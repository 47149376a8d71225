#pragma once
// The launcher's start-up: its command line, the stamps of 更新日付.ini, the folders of Path.ini
// and the sequence that runs them up to the tray icon.
#include <functional>
#include <string>
#include <string_view>

#include "client/launcher/LauncherSession.h"
#include "client/launcher/MemoPolling.h"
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

// How the start-up sequence ended.
enum class StartOutcome {
    Resident,              // the launcher stays: the tray icon is added and the polling runs
    NotStartedByUpdater,   // no "MAIN" in the command line: the message, then the end
    SecondLauncher,        // another launcher runs: the end, after the default item's start
    StampsOfTwoDays,       // 更新日付.ini's stamps are not of one day (or missing): the end, silently
    NotResident,           // [JYOCYU] is not 1: the end, after the default item's start
};

struct [[nodiscard]] LauncherStart {
    StartOutcome outcome = StartOutcome::Resident;
    core::MessageBoxRequest message;   // NotStartedByUpdater's box
    bool memoMenu = true;              // メモ検索 is offered: memos on and the memo reader there
};

// What the sequence asks of the launcher's window, each at its place in the sequence.
struct StartSteps {
    std::function<void()> buildMenu;          // the menu from Lumbrisk.ini, with the window's caption
    std::function<void()> startDefaultItem;   // what the default item's menu click does
    std::function<void()> openSettings;       // the settings window of a missing Lumbrisk.ini
};

// The start-up sequence up to the tray icon: each step goes on after a failure of the one before;
// a second launcher still starts the default item before it ends. Past the stamps it reads the
// folders, the settings record and the local settings, removes a schedule signal left from before
// and builds the alarm list.
LauncherStart StartLauncher(LauncherSession& session, MemoPolling& polling, const StartSteps& steps);

}  // namespace launcher
