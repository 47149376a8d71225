#include <cstdio>

#include "platform/core/version.h"
#include "shared/records/alldata.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "shared/records/zaseki.h"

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

std::string SetterSeatText(std::int16_t setterSeat) {
    if (setterSeat == -2) return "9998";
    if (setterSeat < 0) return "9999";
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04d", static_cast<int>(setterSeat));
    return buf;
}

std::string_view SetterSeatName(std::int16_t setterSeat) {
    if (setterSeat == -2) return "自動設定";
    if (setterSeat < 0) return "名前未登録者";
    return {};
}

std::optional<SetStamp> ReadSetStamp(std::int16_t setDate, std::int16_t setTime) {
    if (setDate <= 0 || setDate > 9999 || setTime < 0 || setTime > 9999) return std::nullopt;
    return SetStamp{setDate / 100, setDate % 100, setTime / 100, setTime % 100};
}

std::string SetStampText(std::int16_t setDate, std::int16_t setTime) {
    auto stamp = ReadSetStamp(setDate, setTime);
    if (!stamp) return std::string(11, ' ');
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d %02d:%02d", stamp->month, stamp->day, stamp->hour, stamp->minute);
    return buf;
}

std::string FileIn(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '\\') path += '\\';
    path += name;
    return path;
}

}  // namespace records
