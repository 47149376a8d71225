#pragma once
// The forced version-up: stamps the program images in SETUP that the clients' update check follows
// (the updater 行き先.exe, the tray launcher Tirrow.exe, the board Velkor.exe) with the present
// time, so every board finds its stamps differing at its next start and runs the updater.
// frmVerUp runs it and turns its outcome into the messages.
#include <string_view>

#include "shared/programs/programs.h"

namespace admin {

// The three images in the order they are checked and stamped: updater, launcher, board.
inline constexpr std::string_view VersionUpImages[3] = {programs::Updater, programs::Launcher, programs::Board};

// Sets the file time of an existing file to the present moment (local time to the second).
// The file must open for writing (the same check as a replace: not missing, not read-only, not a
// running program's image); a missing file is not created. POSIX keeps no creation time, so the
// write time, which the clients compare, and the access time are set. True on success.
[[nodiscard]] bool TouchFileTimes(std::string_view path);

enum class [[nodiscard]] VersionUpOutcome {
    Done,           // every image was stamped
    ImageMissing,   // an image is missing from SETUP: nothing was stamped
    ImageEmpty,     // `image` is the first empty one (every one is present): nothing was stamped
    StampFailed,    // `image` could not be stamped; the ones before it were
    Interrupted,    // an image could not be examined, or vanished between the checks: stopped there
};

struct [[nodiscard]] VersionUpResult {
    VersionUpOutcome outcome = VersionUpOutcome::Done;
    int image = -1;   // ImageEmpty, StampFailed: the index in VersionUpImages
};

// Checks that every image lies in SETUP beside the server folder `folder` (the program folder),
// then that none is empty, and then stamps them in order, stopping at the first that fails.
VersionUpResult ForceVersionUp(std::string_view folder);

}  // namespace admin
