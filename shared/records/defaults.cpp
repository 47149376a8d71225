#include "shared/records/defaults.h"

namespace records {

void AlldataUpgrade10005(AlldataRecord& r) {
    r.OptionFlag[17] = 0;
    r.OptionFlag[0] = -1;
    r.OptionFlag[6] = -1;
}

void AlldataUpgrade10010(AlldataRecord& r) {
    for (int i : {4, 1, 2, 9, 0, 6}) r.OptionFlag[i] = -1;
}

void AlldataUpgrade12070(AlldataRecord& r) {
    r.ScheduleStart.set("08:15");
    r.ScheduleEnd.set("17:00");
}

void AlldataUpgrade12080(AlldataRecord& r) { r.ServerTimeout = 10; }

void AlldataUpgrade12180(AlldataRecord& r) {
    r.DutyTitle4.clear();
    r.DutyTitle5.clear();
    r.DutyTitle6.clear();
    r.DutyFreeInput4 = r.DutyFreeInput5 = r.DutyFreeInput6 = 0;
    r.DutyOrderByEnd4 = r.DutyOrderByEnd5 = r.DutyOrderByEnd6 = 0;
    r.FeatureFlag[6] = r.FeatureFlag[7] = r.FeatureFlag[8] = 0;
}

void AlldataUpgrade12200(AlldataRecord& r) { r.IpmsgPort = 0; }

}  // namespace records
