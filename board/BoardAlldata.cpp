#include "board/BoardAlldata.h"

#include "platform/os/errors.h"
#include "shared/records/defaults.h"
#include "shared/records/recordfiles.h"

namespace board {

namespace {

using records::AlldataRecord;

void Below10002(AlldataRecord& r) { r.OptionFlag[8] = -1; }

void Below10003(AlldataRecord& r) {
    r.RosterType.fill(1);
    for (auto& name : r.RosterTypeName) name.clear();
}

void Below10030(AlldataRecord& r) {
    if (r.OptionFlag[18] == -1) r.OptionFlag[18] = 1;
    r.StatusForcePeriod.fill(0);
    r.StatusSetButton.fill(1);
    r.StatusSetButton[0] = r.StatusSetButton[1] = 0;
}

void Below12030(AlldataRecord& r) {
    // Meeting-room booking off.
    r.FeatureFlag[4] = 0;
    r.FeatureFlag[5] = 0;
}

}  // namespace

bool ReadSettingsRecord(std::string_view path, records::AlldataRecord& record) {
    try {
        records::RecordFileOf<AlldataRecord> file(path, false);   // a missing file fails and is not created
        record = file.read(1);
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

void ApplyBoardDefaults(records::AlldataRecord& r, bool timesheetOffered) {
    const std::int32_t stored = records::StoredVersion(r);
    auto below = [&](std::int32_t threshold) { return stored < threshold; };
    if (below(10000)) records::SetDefaultsBelow10000(r);
    if (below(10002)) Below10002(r);
    if (below(10003)) Below10003(r);
    if (below(10005)) records::AlldataUpgrade10005(r);
    if (below(10010)) records::AlldataUpgrade10010(r);
    if (below(10030)) Below10030(r);
    if (below(11030)) records::SetDefaultsBelow11030(r);
    if (below(12030)) Below12030(r);
    if (below(12062)) {
        r.OptionFlag[0] = timesheetOffered ? 1 : 0;
        r.OptionFlag[19] = 0;
    }
    if (below(12070)) records::AlldataUpgrade12070(r);
    if (below(12080)) records::AlldataUpgrade12080(r);
    if (below(12180)) records::AlldataUpgrade12180(r);
    if (below(12200)) records::AlldataUpgrade12200(r);
}

}  // namespace board
