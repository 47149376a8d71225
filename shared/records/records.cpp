#include "platform/core/version.h"
#include "shared/records/alldata.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"

namespace records {

std::int32_t StoredVersion(const AlldataRecord& r) {
    return std::int32_t{r.VersionMajor} * 1000 + std::int32_t{r.VersionMinor} * 10 + std::int32_t{r.VersionRevision};
}

void StampRunningVersion(AlldataRecord& r) {
    r.VersionMajor = core::VersionMajor;
    r.VersionMinor = core::VersionMinor;
    r.VersionRevision = core::VersionRevision;
}

std::string_view TimFileOf(int rosterMonth) { return IsOddRosterMonth(rosterMonth) ? TimkiFile : TimguFile; }

std::string FileIn(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '\\') path += '\\';
    path += name;
    return path;
}

}  // namespace records
