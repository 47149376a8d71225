#pragma once
// What the launcher's windows share for the whole run: the command line, the folders, the state
// that Lumbrisk.ini sets, the identity and local settings, the settings record held in memory, and
// what the launcher asks of the desktop around it (tests answer for the desktop here).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/records/alldata.h"

namespace launcher {

// A program running in this desktop session: its process number and program file.
struct RunningProgram {
    int pid = 0;
    std::string name;   // the file name, or the path, of the program it runs
};

// The desktop around the launcher.
struct LauncherDesktop {
    // The programs running in this session (the user's own, on this display).
    std::function<std::vector<RunningProgram>()> RunningPrograms;
    // Starts a command line or opens a document (helpers::TskKidou): 2 = failure, also for a
    // program file that exists but cannot be started.
    std::function<std::int16_t(std::string_view)> StartItem;
    // Another launcher runs already in this session.
    std::function<bool()> PreviousInstance;
    // Brings the window with that title to the front.
    std::function<void(std::string_view)> BringToFront;
    // Shows an address in the web browser.
    std::function<void(std::string_view)> HomePageOpen;
    // The desktop's shut-down dialog.
    std::function<void()> ShutDownDialog;
    // Minimises every window of the desktop.
    std::function<void()> MinimizeAllWindows;
    // Opens a help file with the desktop's application for it.
    std::function<void(std::string_view)> OpenDocument;
};
// The real desktop.
LauncherDesktop SystemDesktop();

// The keys of 個人情報.ini the launcher reads.
struct LauncherLocalSettings {
    std::int16_t StopWb = 0;     // [STOPWB] 1 = open web link 0 after gone home at a shutdown
    std::int16_t WinEnd = -1;    // [WinEnd] 1 = ask about gone home at a shutdown
    std::int16_t WinEd2 = 0;     // [WinEd2] 1 = set gone home without asking at a shutdown
    std::int16_t Jyocyu = 1;     // [JYOCYU] 1 = the launcher stays in the tray
    std::int16_t Yoyak1 = 0;     // [YOYAK1] the reserved status code for the next gone home
    std::string Yoyak2;          // [YOYAK2] its status text
};

class LauncherSession {
public:
    // clientFolder: the program folder in Windows form, without a trailing backslash; commandLine:
    // the arguments as the parent passed them; exeName: the program file as started ("Tirrow.exe").
    LauncherSession(std::string clientFolder, std::string commandLine, std::string exeName,
                    LauncherDesktop desktop = SystemDesktop());

    const std::string ClientFolder;
    const std::string CommandLine;
    const std::string ExeName;
    LauncherDesktop desktop;

    // A file of the program folder.
    std::string ClientFile(std::string_view name) const;

    // ---- from the start-up ----
    std::string ServerFolder, MemoFolder, ScheduleFolder;
    std::string LauncherIniPath;
    std::int16_t LauncherItemMax = 30;

    // ---- set by the tray menu's build and the settings window ----
    std::string LauncherTitle;
    std::int16_t DefaultItemAutoStart = 0;
    std::int16_t LeftClickMode = 0;
    // While true the tray's pop-up menu is not shown (the settings window is open, or a shutdown
    // is being handled).
    bool LauncherBusy = false;

    // ---- the identity, the local settings and the settings record ----
    std::string UserName;
    std::int16_t OwnSeat = -1;
    LauncherLocalSettings local;
    records::AlldataRecord settings;

    // The server's file of that name (ServerFolder trimmed, then the name).
    std::string ServerFile(std::string_view name) const;
};

}  // namespace launcher
