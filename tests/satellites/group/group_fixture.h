#pragma once
// The group summary's office for the tests: an installed PC's program folder and a server folder
// whose settings record lists groups and whose Nendata.tmp holds the 300 person records, and month
// entries made in one line.
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/dates.h"
#include "shared/records/alldata.h"
#include "shared/records/roster.h"
#include "tests/support/client_folder.h"

namespace gantreltest {

// A month entry of a person or group: name, group, date written and the figures that matter.
struct Entry {
    std::string name{}, group{};
    double written = 0;
    float planOvertime = 0, actualOvertime = 0, actualTotal = 0, directHours = 0;
    float flex = 0, lateLeave = 0, after22 = 0, noRestWeek = 0, noOvertimeDay = 0, directRatio = 0, leaveDays = 0;
    std::int16_t members = 0;

    records::NendataMonth month() const {
        records::NendataMonth m;
        m.Name.set(name);
        m.Group.set(group);
        m.UpdateDate = written;
        m.PlanOvertime = planOvertime;
        m.ActualOvertime = actualOvertime;
        m.ActualTotal = actualTotal;
        m.DirectHours = directHours;
        m.FlexCount = flex;
        m.LateLeaveCount = lateLeave;
        m.After22Count = after22;
        m.NoRestWeekCount = noRestWeek;
        m.NoOvertimeDayOvertime = noOvertimeDay;
        m.DirectRatio = directRatio;
        m.LeaveDays = leaveDays;
        m.MemberCount = members;
        return m;
    }
};

class GroupOffice {
public:
    // Groups at the given entries of GroupName (others blank), 40 seats, 300 blank person records.
    explicit GroupOffice(const std::vector<std::pair<int, std::string>>& groups = {{0, "営業"}, {1, "総務"}, {47, "HOKA"}}) {
        settings.SeatCount = 40;
        for (auto& name : settings.GroupName) name.set("");
        for (const auto& [index, name] : groups) settings.GroupName[static_cast<std::size_t>(index)].set(name);
        settings.TitleName[0].set("オンブレル商事");
        settings.TitleName[1].set("東京本社");
        server.write(1, settings);
        records::NendataRecord blank;
        for (auto& m : blank.MonthEntry) {
            m.Name.set("");
            m.Group.set("");
        }
        for (int r = 1; r <= 300; ++r) server.write(r, blank);
    }

    // Sets month `month` of record `recordNo` of Nendata.tmp.
    void put(int recordNo, int month, const Entry& e) const {
        records::NendataRecord r = server.read<records::NendataRecord>(recordNo);
        r.MonthEntry[static_cast<std::size_t>(month)] = e.month();
        server.write(recordNo, r);
    }
    records::NendataRecord record(int recordNo) const { return server.read<records::NendataRecord>(recordNo); }
    std::string nendata() const { return server.data.win("Nendata.tmp"); }

    testsupport::ClientFolder server;
    records::AlldataRecord settings;
};

}  // namespace gantreltest
