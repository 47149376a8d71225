#include "satellites/group/GantrelSession.h"

#include <utility>

#include "platform/os/errors.h"
#include "shared/helpers/tasks.h"
#include "shared/records/recordfiles.h"

namespace gantrel {

GantrelSession::GantrelSession(std::string clientFolder, std::string commandLine)
    : pack(std::move(clientFolder), std::move(commandLine)) {
    OpenForUser = [](const std::string& path) {
        try {
            static_cast<void>(helpers::TskKidou(0, path));   // not looked at, as the failure below
        } catch (const os::IoError&) {
            // The workbook is saved in the program folder; a desktop that cannot open it shows nothing.
        }
    };
}

std::string GantrelSession::NendataPath() const { return pack.ServerFile(records::NendataFile); }

}  // namespace gantrel
