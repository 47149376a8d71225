#include "client/launcher/StartUp.h"

#include <cmath>
#include <cstdio>

#include "platform/core/version.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "shared/client/PathFile.h"
#include "shared/client/Stamps.h"
#include "shared/helpers/paths.h"
#include "shared/records/recordfiles.h"

namespace launcher {

bool HasMainSwitch(std::string_view commandLine) { return commandLine.find("MAIN") != std::string_view::npos; }

bool HasIdChange(std::string_view commandLine) { return commandLine.find("ID_CHANGE") != std::string_view::npos; }

core::MessageBoxRequest NotStartedByUpdater(std::string_view exeName) {
    std::string name(exeName);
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
    return first && second && std::floor(*first) == std::floor(*second);
}

void ReadServerFolders(LauncherSession& session) {
    const std::string line = client::PathFileLine(client::PathFileOf(session.ClientFolder, {}));
    session.ServerFolder = client::ResolveServerPaths(line, session.ClientFolder).ServerFolder;
    session.MemoFolder = helpers::PathChg(session.ServerFolder + "Memo", session.ClientFolder);
    session.ScheduleFolder = helpers::PathChg(session.ServerFolder + "Schedule", session.ClientFolder);
}

}  // namespace launcher
