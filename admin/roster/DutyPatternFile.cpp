#include "admin/roster/DutyPatternFile.h"

#include <string>

#include "platform/os/files.h"
#include "shared/records/create.h"
#include "shared/records/recordfiles.h"

namespace admin {

PatternRead ReadDutyPatterns(std::string_view folder) {
    const std::string path = records::FileIn(folder, records::KinmuFile);
    PatternRead out;
    try {
        if (os::CheckPath(path).state == os::PathState::Missing) {
            // Nothing to lose: the patterns start as a fresh store's.
            for (int n = 1; n <= DutyPatternCount; ++n) out.patterns[static_cast<std::size_t>(n - 1)] = records::BlankKinmuRecord(n);
        } else {
            records::RecordFileOf<records::KinmuRecord> file(path, false);
            for (int n = 1; n <= DutyPatternCount; ++n) out.patterns[static_cast<std::size_t>(n - 1)] = file.read(n);
            file.close();
        }
    } catch (const os::IoError& e) {
        out.error = e;
    }
    for (records::KinmuRecord& r : out.patterns) {
        r.CalenKey.set(r.CalenKey.get());
        r.MemoKey.set(r.MemoKey.get());
    }
    return out;
}

PatternWrite WriteDutyPatterns(std::string_view folder, const PatternList& patterns) {
    PatternWrite out;
    try {
        records::RecordFileOf<records::KinmuRecord> file(records::FileIn(folder, records::KinmuFile), true);
        for (int n = 1; n <= DutyPatternCount; ++n) file.write(n, patterns[static_cast<std::size_t>(n - 1)]);
        file.close();
    } catch (const os::IoError& e) {
        out.error = e;
    }
    return out;
}

}  // namespace admin
