// The timesheet window's work after a change of the shown data: the recompute of every total and
// counter plus a refresh of the whole grid, and one scroll step (header, seven days, seventy cells
// and the day totals), for a 31-day month with times on every day and all 20 work items booked.
// Goal: each well under 16 ms (one frame). The window runs on the headless runtime, so the figures
// are the program's own work without drawing. Prints figures; checks nothing.
#include <cstdio>

#include "bench/support/bench.h"
#include "platform/ui/testing.h"
#include "timesheet/FZTIME.h"

namespace {

constexpr int kRounds = 200;
constexpr int kRepeats = 7;

records::KinmuRecord Pattern() {
    records::KinmuRecord p;
    p.WorkStart = 830, p.WorkEnd = 1715, p.WorkHours = 775, p.AmLeaveHours = 375, p.PmLeaveHours = 400;
    const int segments[][3] = {{830, 1200, 350}, {1300, 1715, 425}, {1730, 1930, 200}, {1930, 2200, 250}, {0, 100, 100}};
    for (std::size_t s = 0; s < 5; ++s) {
        p.SegStart[s + 1] = static_cast<std::int16_t>(segments[s][0]);
        p.SegEnd[s + 1] = static_cast<std::int16_t>(segments[s][1]);
        p.SegHours[s + 1] = static_cast<std::int16_t>(segments[s][2]);
    }
    return p;
}

}  // namespace

int main() {
    ui::test::Session ui;
    timesheet::TimesheetSession session("Z:\\tmp", "/IDX=1");
    session.Settings.RosterStartDay = 0;
    timesheet::MonthModel& m = session.month;
    for (int n = 1; n <= 20; ++n) m.DutyPatterns[static_cast<std::size_t>(n)] = Pattern();
    m.ShownMonth = 5;
    m.DayCount = 31;
    records::TukiArea& area = m.CurrentArea();
    for (std::size_t d = 0; d < 31; ++d) {
        area.PlanStart[d] = 830, area.PlanEnd[d] = 1800;
        area.ActualStart[d] = 830, area.ActualEnd[d] = static_cast<std::int16_t>(1800 + 10 * (d % 5));
        if (d % 7 == 3) area.DayMemo[d].set("午前");
        for (std::size_t j = 0; j < 20; ++j) m.ItemMonth.ItemHours[j][d] = static_cast<std::int16_t>(25 + 5 * j);
    }
    timesheet::FZTIME w(session);
    w.HScroll1.Max(24 * 900);
    w.State.Ready = 1;

    const double recompute = bench::MicrosPerPass(kRounds, kRepeats, [&](int) {
        w.RecomputeTotals();
        w.State.Ready = 0;
        w.RefreshHourGrid();
        w.State.Ready = 1;
        bench::g_sink = static_cast<std::size_t>(m.DayItemOvertime[30]);
    });
    const double scroll = bench::MicrosPerPass(kRounds, kRepeats, [&](int round) {
        w.HScroll1.Value((round % 24 + 1) * 900);
        bench::g_sink = static_cast<std::size_t>(w.State.FirstVisibleDay);
    });
    std::printf("Timesheet, a 31-day month with times every day and 20 work items booked (microseconds, fastest of %d runs of %d)\n",
                kRepeats, kRounds);
    std::printf("  recompute of every total and counter + refresh of the whole grid  %9.1f  (goal well under 16000)\n",
                recompute);
    std::printf("  one scroll step (header, seven days, 70 cells, day totals)        %9.1f  (goal well under 16000)\n",
                scroll);
    return 0;
}
