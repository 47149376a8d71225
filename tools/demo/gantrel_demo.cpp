/*
 * Fills the demo server with group summary data. It names four groups in the settings record and
 * saves it, then writes eight months of made-up figures into each seat's yearly record. It then
 * applies each group's summary month by month and links the group summary program into the client
 * folder. The yearly records are written before the group step, which reads the same Nendata.tmp
 * through MemberView.
 */
#include "tools/demo/gantrel_demo.h"

#include <cstdio>
#include <filesystem>

#include "platform/core/clock.h"
#include "platform/os/errors.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "satellites/group/GroupViews.h"
#include "shared/programs/programs.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "shared/records/zaseki.h"

namespace demo {

namespace {

namespace fs = std::filesystem;

constexpr const char* GroupNames[4] = {"営業", "総務", "開発", "経理"};
constexpr int MonthsShown = 8;

// A person's month as the timesheet would have written it: figures that vary by seat and month.
records::NendataMonth PersonMonth(const std::string& name, const std::string& group, int seat, int month,
                                  double written) {
    records::NendataMonth e;
    e.Name.set(name);
    e.Group.set(group);
    e.UpdateDate = written;
    // k runs from 0 to 22 and varies the overtime figures: seat 1 in month 4 gives (7 + 12) % 23 =
    // 19, so PlanOvertime is 14.5 and ActualOvertime is 17.25.
    const float k = static_cast<float>((seat * 7 + month * 3) % 23);
    e.PlanTotal = 160;
    e.PlanRegular = 150;
    e.PlanOvertime = 5 + k / 2;
    e.ActualOvertime = 3 + k * 0.75f;
    e.ActualRegular = 152;
    // The totals and the 75 per cent direct split are derived from the parts, so ActualTotal
    // equals DirectHours + IndirectHours.
    e.ActualTotal = e.ActualRegular + e.ActualOvertime;
    e.DirectHours = e.ActualTotal * 0.75f;
    e.IndirectHours = e.ActualTotal - e.DirectHours;
    e.DirectRatio = 75;
    e.FlexCount = static_cast<float>((seat + month) % 3);
    e.LateLeaveCount = static_cast<float>((seat + 3 * month) % 4 == 0 ? 1 : 0);
    e.After22Count = static_cast<float>((seat + 2 * month) % 5 == 0 ? 2 : 0);
    e.NoRestWeekCount = static_cast<float>(seat % 9 == 0 ? 1 : 0);
    e.NoOvertimeDayOvertime = static_cast<float>((seat + month) % 7 == 0 ? 1 : 0);
    e.LeaveDays = static_cast<float>((seat + month) % 4) * 0.5f;
    return e;
}

}  // namespace

bool AddGroupSummary(records::AlldataStore& store, const std::string& clientFolder, const std::string& programFolder,
                     const LinkProgramFile& link) {
    records::AlldataRecord& rec = store.record;
    for (int g = 0; g < 4; ++g) rec.GroupName[static_cast<std::size_t>(g)].set(GroupNames[g]);
    rec.OptionFlag[0] = 1;
    // The group names are saved first, and a failure stops before any yearly record is touched.
    if (!records::AlldataSave(store).ok) {
        std::fprintf(stderr, "ombrel-demo: the group names could not be saved\n");
        return false;
    }

    const std::string nendata = records::FileIn(store.folder, records::NendataFile);
    const std::string zaseki = records::FileIn(store.folder, records::ZasekiFile);
    const double now = core::Now();
    const int year = text::Year(now), month = text::Month(now);
    try {
        for (int seat = 1; seat <= rec.SeatCount; ++seat) {
            const records::ZasekiRecord person = records::ReadRecordOf<records::ZasekiRecord>(zaseki, seat);
            // Each record is read first, so the months not filled below keep their bytes.
            records::NendataRecord r = records::ReadRecordOf<records::NendataRecord>(nendata, seat);
            for (int back = 0; back < MonthsShown; ++back) {
                // Counts back across the year end: with month 3 and back 5, (3 - 5 + 11) % 12 + 1
                // = 10, and 10 > 3 puts that month in the previous year.
                const int m = (month - back + 11) % 12 + 1;
                const int y = m > month ? year - 1 : year;
                // The current month is dated today, with Int dropping the time of day; earlier
                // months are dated the 25th.
                const double written = back == 0 ? text::Int(now) : text::DateSerial(y, m, 25);
                r.MonthEntry[static_cast<std::size_t>(m)] =
                    PersonMonth(person.Name.get(), person.Group.get(), seat, m, written);
            }
            records::WriteRecordOf(nendata, seat, r);
        }
    } catch (const os::IoError& e) {
        std::fprintf(stderr, "ombrel-demo: cannot write %s: %s\n", nendata.c_str(), e.description().c_str());
        return false;
    }
    // The leaders applied their groups for these months, all but 経理 for this month.
    for (int back = 0; back < MonthsShown; ++back) {
        const int m = (month - back + 11) % 12 + 1;
        const int y = m > month ? year - 1 : year;
        // Index 3 is 経理, which is left out for the current month only.
        for (int g = 0; g < (back == 0 ? 3 : 4); ++g) {
            const gantrel::ViewResult members = gantrel::MemberView(nendata, rec.SeatCount, GroupNames[g], m, now);
            // A true result from GrpSinsei is taken as a failed write and stops the setup. Earlier
            // months are applied on the 28th.
            if (gantrel::GrpSinsei(nendata, g, m, GroupNames[g], members.totals, members.MemberCnt,
                                   back == 0 ? now : text::DateSerial(y, m, 28))) {
                std::fprintf(stderr, "ombrel-demo: cannot write the group records of %s\n", nendata.c_str());
                return false;
            }
        }
    }

    // The result of the link becomes the result of the whole step.
    return link((fs::path(programFolder) / std::string(programs::GroupSummary)).string(), fs::path(clientFolder),
                programs::GroupSummary);
}

}  // namespace demo
