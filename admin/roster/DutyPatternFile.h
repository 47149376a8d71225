#pragma once
// The duty patterns' file Kinmu.tmp in the server folder: the 40 patterns read whole and written
// whole, records 1 to 40. The duty-pattern window shows the outcomes.
#include <optional>
#include <string_view>

#include "admin/roster/DutyPatterns.h"
#include "platform/os/errors.h"

namespace admin {

// The 40 patterns as read, each key cut at its first NUL and padded with blanks. A missing file
// reads as a fresh store's patterns and is not made. A failed read ends the reading: the patterns
// not read are left blank (all bytes 0).
struct [[nodiscard]] PatternRead {
    PatternList patterns{};
    std::optional<os::IoError> error;   // the read failed
};
PatternRead ReadDutyPatterns(std::string_view folder);

struct [[nodiscard]] PatternWrite {
    std::optional<os::IoError> error;   // empty when written
    bool written() const { return !error; }
};
PatternWrite WriteDutyPatterns(std::string_view folder, const PatternList& patterns);

}  // namespace admin
