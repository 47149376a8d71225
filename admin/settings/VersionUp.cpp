#include "admin/settings/VersionUp.h"

#include <cmath>
#include <string>

#include "platform/core/clock.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "shared/helpers/paths.h"
#include "shared/programs/programs.h"

namespace admin {

bool TouchFileTimes(std::string_view path) {
    // The present moment to the second.
    double now = std::floor(core::Now() * 86400.0 + 1e-6) / 86400.0;
    try {
        if (!os::FileExists(path)) return false;
        os::TestOpenForWrite(path);
        os::SetFileDateTime(path, now);
    } catch (const os::IoError&) {
        return false;
    }
    return true;
}

VersionUpResult ForceVersionUp(std::string_view folder) {
    try {
        std::string paths[3];
        const std::string setup = "..\\" + std::string(programs::SetupFolder) + "\\";
        for (int i = 0; i < 3; ++i) paths[i] = helpers::PathChg(setup + std::string(VersionUpImages[i]), folder);

        // Only an image that is not there is missing; a look that failed ends the command.
        for (const std::string& p : paths) {
            const os::PathCheck check = os::CheckPath(p);
            if (check.state == os::PathState::CheckFailed) return {VersionUpOutcome::Interrupted};
            if (check.state != os::PathState::File) return {VersionUpOutcome::ImageMissing};
        }
        // Every size is checked before the first image is stamped.
        for (int i = 0; i < 3; ++i)
            if (os::FileLen(paths[i]) == 0) return {VersionUpOutcome::ImageEmpty, i};
        for (int i = 0; i < 3; ++i)
            if (!TouchFileTimes(paths[i])) return {VersionUpOutcome::StampFailed, i};
        return {VersionUpOutcome::Done};
    } catch (const os::IoError&) {
        return {VersionUpOutcome::Interrupted};
    }
}

}  // namespace admin
