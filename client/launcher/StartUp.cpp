#include "client/launcher/StartUp.h"

#include <cmath>
#include <cstdio>

#include "platform/core/version.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "shared/helpers/paths.h"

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
    try {
        const std::vector<std::string> lines = os::ReadTextLines(std::string(clientFolder) + "\\更新日付.ini");
        if (lines.size() < 2) return false;
        const auto first = text::ParseDateTime(lines[0]);
        const auto second = text::ParseDateTime(lines[1]);
        if (!first || !second) return false;
        return std::floor(*first) == std::floor(*second);
    } catch (const os::IoError&) {
        return false;
    }
}

void ReadServerFolders(LauncherSession& session) {
    std::string line;
    try {
        const std::vector<std::string> lines = os::ReadTextLines(session.ClientFile("Path.ini"));
        if (!lines.empty()) line = lines[0];
    } catch (const os::IoError&) {
    }
    const std::size_t slash = text::InStrRev(line, "\\");
    session.ServerFolder = helpers::PathChg(text::Trim(text::Left(line, slash)), session.ClientFolder);
    session.MemoFolder = helpers::PathChg(session.ServerFolder + "Memo", session.ClientFolder);
    session.ScheduleFolder = helpers::PathChg(session.ServerFolder + "Schedule", session.ClientFolder);
}

}  // namespace launcher
