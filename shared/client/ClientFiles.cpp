/*
 * Implements the client file helpers. Every write goes through Attempt, which turns exceptions
 * into a SaveResult. LookForFile tells a missing file apart from a folder it cannot read, and
 * CopyRosterFiles copies two files in order, stopping at the first failure.
 */
#include "shared/client/ClientFiles.h"

#include <exception>

#include "platform/base/error.h"
#include "platform/os/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/records/recordfiles.h"

namespace client {

// Index 3 gives SERVER0003.ini, and 10 gives SERVER0010.ini.
std::string ServerPathFileName(int index) { return "SERVER" + text::Format(index, "0000") + ".ini"; }

SaveResult Attempt(std::string_view path, const std::function<void()>& write) {
    try {
        write();
        return {};
    } catch (const os::IoError& e) {
        return {e};
    } catch (const ombrel::Error&) {
        // Any other library error is reported as a device I/O error on the path, so callers see
        // only one error type.
        return {os::IoError(os::ErrDeviceIO, std::string(path))};
    }
}

FilePresence LookForFile(std::string_view folder, std::string_view name) {
    if (os::FileExists(records::FileIn(folder, name))) return FilePresence::Present;
    // A folder that cannot be found answers Unreachable rather than Missing.
    if (!os::DirExists(folder)) return FilePresence::Unreachable;
    try {
        // A name the listing shows but the file layer cannot reach lies in a folder that cannot
        // be searched.
        for (const os::DirEntry& e : os::ReadDir(folder))
            if (text::EqualsNoCase(e.name, name)) return FilePresence::Unreachable;
    } catch (const os::IoError&) {
        return FilePresence::Unreachable;
    }
    return FilePresence::Missing;
}

SaveResult WriteLinesWhole(std::string_view path, const std::vector<std::string>& lines) {
    return Attempt(path, [&] { os::WriteTextLines(path, lines); });
}

RosterCopy CopyRosterFiles(std::string_view serverFolder, std::string_view programFolder) {
    RosterCopy copy;
    for (std::string_view name : {records::KinmuFile, records::CalenFile}) {
        // file and source are set before each copy, so a failure leaves them naming the file that
        // failed.
        copy.file = name;
        copy.source = records::FileIn(serverFolder, name);
        const std::string target = records::FileIn(programFolder, name);
        copy.error = Attempt(target, [&] { os::CopyFileReplacingLink(copy.source, target); }).error;
        if (copy.error) break;
    }
    return copy;
}

}  // namespace client
