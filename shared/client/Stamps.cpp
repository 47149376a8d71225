#include "shared/client/Stamps.h"

#include <exception>
#include <vector>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "shared/client/PathFile.h"
#include "shared/programs/programs.h"

namespace client {

std::string SetupImage(std::string_view programFolder, std::string_view serverRoot, std::string_view programFile) {
    return FromProgramFolder(
        programFolder, std::string(serverRoot) + std::string(programs::SetupFolder) + "\\" + std::string(programFile));
}

std::optional<std::string> FileStamp(std::string_view path) {
    try {
        if (!os::FileExists(path)) return std::nullopt;
        return text::FormatDateTime(os::FileDateTime(path));
    } catch (const os::IoError&) {
        return std::nullopt;
    }
}

UpdateStamps SetupStamps(std::string_view programFolder, std::string_view serverRoot) {
    return {FileStamp(SetupImage(programFolder, serverRoot, programs::Board)).value_or(""),
            FileStamp(SetupImage(programFolder, serverRoot, programs::Updater)).value_or("")};
}

std::optional<ReadStamps> ReadUpdateStamps(std::string_view datesFile) {
    try {
        if (!os::FileExists(datesFile)) return std::nullopt;
        const std::vector<std::string> lines = os::ReadTextLines(datesFile);
        ReadStamps stamps;
        if (lines.size() > 0) stamps.main = lines[0];
        if (lines.size() > 1) stamps.updater = lines[1];
        stamps.secondLine = lines.size() > 1;
        return stamps;
    } catch (const os::IoError&) {
        return std::nullopt;
    }
}

SaveResult WriteUpdateStamps(std::string_view datesFile, const UpdateStamps& stamps) {
    return Attempt(datesFile, [&] { os::WriteTextLinesReplacingLink(datesFile, {stamps.main, stamps.updater}); });
}

}  // namespace client
