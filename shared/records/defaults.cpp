#include "shared/records/defaults.h"

#include <string>

namespace records {

namespace {

// Cut at the first NUL (when asked), blanks trimmed at both ends, padded with blanks to the field's
// width, on the bytes.
template <std::size_t N>
void CleanUpText(FixedText<N>& t, bool nulCut) {
    std::array<char, N>& b = t.bytes();
    std::size_t end = N;
    if (nulCut)
        for (std::size_t i = 0; i < N; ++i)
            if (b[i] == '\0') {
                end = i;
                break;
            }
    std::size_t begin = 0;
    while (begin < end && b[begin] == ' ') ++begin;
    while (end > begin && b[end - 1] == ' ') --end;
    std::string kept(b.data() + begin, end - begin);
    t.setRaw(kept);
}

}  // namespace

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

void SetDutyListDefaults(AlldataRecord& r) {
    r.DutyTitle1.set("本日のWarvel");
    r.DutyTitle2.clear();
    r.DutyTitle3.clear();
    r.DutyFreeInput1 = 0;
    r.DutyFreeInput2 = 1;
    r.DutyFreeInput3 = 0;
    r.DutyOrderByEnd1 = r.DutyOrderByEnd2 = r.DutyOrderByEnd3 = 0;
}

void SetStatusDefaults(AlldataRecord& r) {
    r.StatusColour.fill(0);
    constexpr std::int32_t colours[11] = {0x00FFFF, 0xC0C0C0, 0x0000FF, 0xFF00FF, 0x00FF00, 0xFFFF00,
                                          0x808040, 0xFF8080, 0x408080, 0x0080FF, 0xFFFFFF};
    for (int i = 0; i < 11; ++i) r.StatusColour[i] = colours[i];
    for (auto& name : r.StatusName) name.clear();
    r.StatusName[0].set("在席");
    r.StatusName[1].set("帰宅");
    r.StatusName[2].set("休暇");
    r.StatusName[3].set("会議");
    r.StatusName[4].set("工場");
    r.StatusName[5].set("出張");
    r.StatusName[9].set("その他");
}

void SetLoanAndFeatureDefaults(AlldataRecord& r) {
    r.LoanRegisterName.clear(Pad::WideBlank);
    for (int i = 0; i <= 10; ++i) r.FeatureFlag[i] = -1;
    r.FeatureFlag[0] = 0;
    r.FeatureFlag[1] = 0;
    r.FeatureFlag[2] = 1;
    r.FeatureFlag[11] = 60;
}

void SetDefaultsBelow10000(AlldataRecord& r) {
    r.OptionFlag[4] = -1;
    SetDutyListDefaults(r);
    r.OptionFlag[7] = 0;
    SetStatusDefaults(r);

    // Older versions kept the daily-reset flags of the first statuses among the option flags.
    r.StatusResetDaily.fill(0);
    if (r.OptionFlag[10] == -1) {
        r.StatusResetDaily[0] = 1;
        r.StatusResetDaily[1] = 1;
        r.StatusResetDaily[2] = 0;
        r.StatusResetDaily[3] = 1;
        r.StatusResetDaily[4] = 1;
        r.StatusResetDaily[5] = 0;
        r.StatusResetDaily[9] = 0;
    } else {
        for (int i = 0; i <= 5; ++i) r.StatusResetDaily[i] = r.OptionFlag[10 + i];
        r.StatusResetDaily[9] = r.OptionFlag[16];
    }
    for (int i = 10; i <= 16; ++i) r.OptionFlag[i] = -1;

    r.RosterStartDay = 0;
    r.NoticeSide = 0;
    r.NoticeHeight = 2235;
    r.NoticeWidth = 2235;
    for (auto& t : r.ServerName) t.clear();
    for (auto& t : r.ServerPath) t.clear();
}

void SetDefaultsBelow11030(AlldataRecord& r) {
    SetLoanAndFeatureDefaults(r);
    if (r.OptionFlag[18] == -1) r.OptionFlag[18] = 1;

    CleanUpText(r.AdminName, true);
    CleanUpText(r.AdminMail, true);
    for (auto& t : r.WorkItemName) CleanUpText(t, true);
    for (auto& t : r.WorkItemCode) CleanUpText(t, true);
    CleanUpText(r.TitleName[0], true);
    CleanUpText(r.TitleName[1], true);
    for (auto& t : r.WebLink) CleanUpText(t, true);
    CleanUpText(r.NoticeAddress, true);
    for (auto& t : r.GroupName) CleanUpText(t, false);
}

}  // namespace records
