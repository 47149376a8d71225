/*
 * Builds file paths in the program folder and in the server folder from the session's folders.
 */
#include "timesheet/TimesheetSession.h"

#include <utility>

#include "platform/text/strings.h"

namespace timesheet {

TimesheetSession::TimesheetSession(std::string programFolder, std::string commandLine)
    : ProgramFolder(std::move(programFolder)), CommandLine(std::move(commandLine)) {}

std::string TimesheetSession::ProgramFile(std::string_view name) const { return ProgramFolder + "\\" + std::string(name); }

std::string TimesheetSession::ServerFile(std::string_view name) const {
    // The whole joined path is trimmed, so an empty ServerFolder leaves just the trimmed file
    // name.
    return text::Trim(ServerFolder + std::string(name));
}

}  // namespace timesheet
