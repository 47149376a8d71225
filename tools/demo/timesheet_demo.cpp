#include "tools/demo/timesheet_demo.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "shared/programs/programs.h"
#include "shared/records/alldata.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "timesheet/DayHours.h"
#include "timesheet/MonthLoader.h"
#include "timesheet/MonthModel.h"

namespace fs = std::filesystem;

namespace demo {

namespace {

struct Item {
    std::size_t index;
    const char* name;
    const char* code;
};
constexpr Item Items[] = {{0, "会議", "01"},        {1, "教育", "02"},          {2, "事務処理", "03"},
                          {10, "要求定義", "51"},   {11, "システム設計", "52"}, {12, "プログラム製造", "54"},
                          {13, "単体試験", "55"}};

// A working day from 9:00 to 17:30 with an hour's lunch, then overtime in half hours to 22:00.
records::KinmuRecord DutyPattern(const char* calenKey, const char* memoKey, std::int16_t workHours) {
    records::KinmuRecord k;
    k.ReservedKey.clear();
    k.CalenKey.set(calenKey);
    k.MemoKey.set(memoKey);
    k.WorkStart = 900;
    k.WorkEnd = 1730;
    k.WorkHours = workHours;
    k.AmLeaveHours = 300;
    k.PmLeaveHours = 450;
    const std::int16_t segments[][3] = {{900, 1200, 300}, {1300, 1730, 450}, {1730, 1800, 50}, {1800, 1900, 100},
                                        {1900, 2000, 100}, {2000, 2100, 100}, {2100, 2200, 100}};
    std::size_t s = 1;
    for (const auto& seg : segments) {
        k.SegStart[s] = seg[0];
        k.SegEnd[s] = seg[1];
        k.SegHours[s] = seg[2];
        ++s;
    }
    return k;
}

// The calendar of roster month m: weekends are holidays, every Wednesday a day without overtime.
records::CalenRecord Calendar(int month, int rosterStartDay, double now) {
    records::CalenRecord c;
    for (auto& b : c.BaseTime) b.clear();
    const timesheet::RosterDays days = timesheet::RosterDaysOf(month, rosterStartDay, now);
    for (int d = 0; d < 32; ++d) {
        const auto k = static_cast<std::size_t>(d);
        c.DayMark[k].clear();
        if (d >= days.DayCount) continue;
        const int weekday = text::Weekday(days.FirstDay + d);
        if (weekday == 1 || weekday == 7) c.DayMark[k].set("休日");
        else if (weekday == 4) c.DayMark[k].set("残無");
        if (weekday == 4) c.PlanEnd[k] = 1730;
    }
    return c;
}

}  // namespace

bool MakeTimesheetDemo(const std::string& root, const std::string& program, double now) {
    const std::string data = os::NativeToWindows((fs::path(root) / "DATA").string());
    try {
        const std::string alldata = records::FileIn(data, records::AlldataFile);
        records::AlldataRecord settings = records::ReadRecordOf<records::AlldataRecord>(alldata, 1);
        settings.OptionFlag[0] = 1;
        // The roster months follow the office's start day, which the other demo data use too.
        const int startDay = settings.RosterStartDay;
        settings.RosterTypeName[1].set("本社勤務");
        for (std::size_t seat = 1; seat <= 40; ++seat) settings.RosterType[seat] = 1;
        for (const Item& i : Items) {
            settings.WorkItemName[i.index].set(i.name);
            settings.WorkItemCode[i.index].set(i.code);
        }
        records::WriteRecordOf(alldata, 1, settings);

        const std::string kinmu = records::FileIn(data, records::KinmuFile);
        records::WriteRecordOf(kinmu, 1, DutyPattern("平日", "振出", 750));
        records::WriteRecordOf(kinmu, 2, DutyPattern("休日", "振休", 0));
        for (int m = 1; m <= 12; ++m) records::WriteRecordOf(records::FileIn(data, records::CalenFile), m, Calendar(m, startDay, now));

        // The first person's days of today's roster month up to yesterday, in the month as the
        // timesheet holds it: each worked day books the hours that the timesheet computes from its
        // times through its duty pattern, so that the month saves without a question about them.
        const records::RosterMonthDay today = records::RosterMonthOf(now, startDay);
        timesheet::MonthModel month;
        month.Area = timesheet::RosterAreaOf(now, startDay);
        month.PersonMonth = records::ReadRecordOf<records::TukiRecord>(records::FileIn(data, records::TukiFile), 1);
        month.CalendarMonth = Calendar(today.month, startDay, now);
        if (timesheet::ReadDutyPatterns(settings, 1, kinmu, month.DutyPatterns) == timesheet::ReadOutcome::Failed) {
            std::fprintf(stderr, "ombrel-demo: cannot read the duty patterns of %s\n", kinmu.c_str());
            return false;
        }
        records::TukiArea& area = month.CurrentArea();
        if (area.Month != today.month) area = records::TukiArea{};
        area.Month = static_cast<std::int16_t>(today.month);
        month.PersonMonth.BaseTime[0].set("0900");
        month.PersonMonth.BaseTime[1].set("1730");
        const std::string items = records::FileIn(data, records::TimFileOf(today.month));
        records::TimRecord booked = records::ReadRecordOf<records::TimRecord>(items, 1);
        for (int d = 0; d + 1 < today.dayNumber && d < 31; ++d) {
            const auto k = static_cast<std::size_t>(d);
            // A day other demo data already filled stays as they wrote it.
            if (month.CalendarMonth.DayMark[k].get() == "休日" || area.PlanStart[k] != 0 || !area.DayMemo[k].get().empty())
                continue;
            area.PlanStart[k] = 900;
            area.PlanEnd[k] = 1730;
            if (d % 9 == 4) {
                area.DayMemo[k].set("休暇");
                continue;
            }
            area.ActualStart[k] = d % 7 == 3 ? 915 : 855;
            area.ActualEnd[k] = static_cast<std::int16_t>(1730 + (d % 3) * 100);
            const timesheet::DayHours worked = timesheet::CalcDayHours(month, d, area.ActualStart[k], area.ActualEnd[k]);
            const auto total = static_cast<std::int16_t>(
                text::RoundHalfEven(static_cast<double>(worked.regular + worked.overtime) * 100.0));
            // An hour or two of office work, the rest on a direct item.
            const auto indirect = static_cast<std::int16_t>(100 + (d % 2) * 100);
            booked.ItemHours[2][k] = indirect;
            booked.ItemHours[10 + static_cast<std::size_t>(d % 3)][k] = static_cast<std::int16_t>(total - indirect);
        }
        records::WriteRecordOf(records::FileIn(data, records::TukiFile), 1, month.PersonMonth);
        records::WriteRecordOf(items, 1, booked);
    } catch (const os::IoError& e) {
        std::fprintf(stderr, "ombrel-demo: cannot write the timesheet's data: %s\n", e.description().c_str());
        return false;
    }

    // The month workbook's template lies beside the timesheet (made into DATA with the other
    // templates when an office could make them).
    try {
        const std::string master = records::FileIn(data, "MASTER.XLS");
        if (os::FileExists(master))
            os::CopyFile(master, os::NativeToWindows((fs::path(root) / "CLIENT" / "MASTER.XLS").string()));
    } catch (const os::IoError& e) {
        std::fprintf(stderr, "ombrel-demo: cannot copy MASTER.XLS into CLIENT: %s\n", e.description().c_str());
        return false;
    }

    // The timesheet runs from the board's program folder; the link points at the one just built.
    if (!fs::exists(program)) {
        std::fprintf(stderr, "ombrel-demo: %s not found; CLIENT holds no timesheet\n", program.c_str());
        return true;
    }
    std::error_code ec;
    const fs::path link = fs::path(root) / "CLIENT" / std::string(programs::Timesheet);
    fs::remove(link, ec);
    fs::create_symlink(fs::absolute(program), link, ec);
    if (ec) {
        std::fprintf(stderr, "ombrel-demo: cannot link %s: %s\n", link.string().c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

}  // namespace demo
