/*
 * Checks the launcher's command line and update stamps, finds the server's memo and schedule
 * folders, and runs the start-up sequence. The sequence returns how it ended instead of showing a
 * message or quitting by itself. StartLauncher calls the window's StartSteps at fixed points and
 * leaves the MemoPolling with its alarm list built. It reads the folders, then the settings
 * record, then the local settings, because [WinEnd] falls back on the record.
 */
#include "client/launcher/StartUp.h"

#include <cmath>
#include <cstdio>

#include "client/launcher/LauncherIni.h"
#include "client/launcher/Presence.h"

#include "platform/core/version.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "shared/client/PathFile.h"
#include "shared/client/Stamps.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/paths.h"
#include "shared/programs/programs.h"
#include "shared/records/recordfiles.h"

namespace launcher {

// This is a case-sensitive substring test, so "MAIN" inside any longer word also passes.
bool HasMainSwitch(std::string_view commandLine) { return commandLine.find("MAIN") != std::string_view::npos; }

bool HasIdChange(std::string_view commandLine) { return commandLine.find("ID_CHANGE") != std::string_view::npos; }

core::MessageBoxRequest NotStartedByUpdater(std::string_view exeName) {
    std::string name(exeName);
    // Only the last extension is removed: "a.b.exe" becomes "a.b". Version 3.7 prints as "03.07".
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    char version[16];
    std::snprintf(version, sizeof version, "%02d.%02d", core::VersionMajor, core::VersionMinor);
    return {"行き先.exe から起動して下さい。", core::vbOKOnly | core::vbCritical, name + " 動作不可能 " + version};
}

bool CheckUpdateStamps(std::string_view clientFolder) {
    const std::optional<client::UpdateStamps> stamps =
        client::ReadUpdateStamps(records::FileIn(clientFolder, client::UpdateDatesFile));
    if (!stamps) return false;
    const auto first = text::ParseDateTime(stamps->main);
    const auto second = text::ParseDateTime(stamps->updater);
    // Only the whole parts are compared: 45000.25 and 45000.9 both floor to 45000 and pass.
    return first && second && std::floor(*first) == std::floor(*second);
}

void ReadServerFolders(LauncherSession& session) {
    const std::string line = client::PathFileLine(client::PathFileOf(session.ClientFolder, {}));
    session.ServerFolder = client::ResolveServerPaths(line, session.ClientFolder).ServerFolder;
    // ServerFolder keeps the trailing "\" from Path.ini, so the folder names are appended
    // directly.
    session.MemoFolder = helpers::PathChg(session.ServerFolder + "Memo", session.ClientFolder);
    session.ScheduleFolder = helpers::PathChg(session.ServerFolder + "Schedule", session.ClientFolder);
}

LauncherStart StartLauncher(LauncherSession& s, MemoPolling& polling, const StartSteps& steps) {
    LauncherStart r;
    if (!HasMainSwitch(s.CommandLine)) {
        r.outcome = StartOutcome::NotStartedByUpdater;
        r.message = NotStartedByUpdater(s.ExeName);
        return r;
    }
    // This is asked before anything is created. Without the hook, the launcher counts as a second
    // one.
    const bool previous = !s.desktop.PreviousInstance || s.desktop.PreviousInstance();
    try {
        os::MakeDir(s.ClientFile("ごみ箱"));
    } catch (const os::IoError&) {
        // Without ごみ箱 the expired alarms stay in the schedule folder; the launcher runs on.
    }
    helpers::SetSearchDirQuiet(true);
    s.LauncherIniPath = s.ClientFile(LauncherIniName);
    s.LauncherItemMax = LauncherItemMaxDefault;
    static_cast<void>(UpgradeLauncherIni(s.LauncherIniPath));   // the menu reads the file as it now stands
    steps.buildMenu();
    // This comes before the second-launcher check, so a second launcher still starts the default
    // item; an ID_CHANGE start never does.
    if (!HasIdChange(s.CommandLine) && s.DefaultItemAutoStart == 1) steps.startDefaultItem();
    if (previous) {
        r.outcome = StartOutcome::SecondLauncher;
        return r;
    }
    if (!os::FileExists(s.LauncherIniPath)) steps.openSettings();
    ReadServerFolders(s);
    ReadSettingsRecord(s);
    ReadLocalSettings(s, LocalFiles::Both);
    bool memo = false;
    try {
        memo = os::FileExists(s.ClientFile(programs::MemoReader));
    } catch (const os::IoError&) {
        // A memo reader that cannot be looked at counts as missing: the memo menu is hidden.
    }
    // A missing reader turns memos off in the session's record, which also hides メモ検索 through
    // memoMenu below.
    if (!memo) s.settings.FeatureFlag[2] = 0;
    if (!CheckUpdateStamps(s.ClientFolder)) {
        r.outcome = StartOutcome::StampsOfTwoDays;
        return r;
    }
    r.memoMenu = s.settings.FeatureFlag[2] != 0;
    static_cast<void>(polling.CheckScheduleSignal());   // a signal left from before is removed; the list is built next
    polling.BuildAlarmList();
    // The alarm list is built even when the launcher will not stay resident.
    if (s.local.Jyocyu != 1) r.outcome = StartOutcome::NotResident;
    return r;
}

}  // namespace launcher
