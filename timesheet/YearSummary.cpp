/*
 * Fills one month entry of a person's yearly record from the month's figures and writes it into
 * Nendata.tmp. Each figure is first rounded by its display format and stored as a float. The
 * totals are summed from those rounded parts.
 */
#include "timesheet/YearSummary.h"

#include "platform/text/strings.h"
#include "shared/records/recordfiles.h"

namespace timesheet {

namespace {
// Rounds by the display format first, then narrows the result to the float the record stores.
float Shown(double value, std::string_view format) { return static_cast<float>(ShownFigure(value, format)); }
}  // namespace

void FillNendataMonth(records::NendataMonth& target, const YearEntry& entry, const MonthFigures& f) {
    target.Name.set(text::Trim(entry.name));
    target.UpdateDate = entry.today;
    target.Group.set(text::Trim(entry.group));
    float planRegular = Shown(f.PlanRegular, "##0.00");
    float planOvertime = Shown(f.PlanOvertime, "##0.00");
    float actualRegular = Shown(f.ActualRegular, "#0.00");
    float actualOvertime = Shown(f.ActualOvertime, "#0.00");
    // Summing the rounded parts keeps the total equal to the sum shown: 150.004 and 5.004 give
    // 150.00 + 5.00 = 155.00, while the raw sum 155.008 would show 155.01.
    target.PlanTotal = Shown(static_cast<double>(planRegular) + planOvertime, "##0.00");
    target.PlanRegular = planRegular;
    target.PlanOvertime = planOvertime;
    target.ActualTotal = Shown(static_cast<double>(actualRegular) + actualOvertime, "#0.00");
    target.ActualRegular = actualRegular;
    target.ActualOvertime = actualOvertime;
    // Counts are stored as floats without rounding.
    target.FlexCount = static_cast<float>(f.FlexCount);
    target.LateLeaveCount = static_cast<float>(f.LateLeaveCount);
    target.DirectRatio = Shown(f.DirectRatio, "##0.00");
    target.After22Count = static_cast<float>(f.After22Count);
    target.NoRestWeekCount = static_cast<float>(f.NoRestWeekCount);
    target.NoOvertimeDayOvertime = static_cast<float>(f.NoOvertimeDayOvertime);
    target.LeaveDays = Shown(f.LeaveDays, "#0.0");
    target.DirectHours = Shown(f.DirectHours, "##0.00");
    target.IndirectHours = Shown(f.IndirectHours, "##0.00");
}

client::SaveResult WriteNendataMonth(const std::string& nendataPath, int seat, int month, const YearEntry& entry,
                                     const MonthFigures& figures) {
    // Returns a default result without opening the file.
    if (seat < 1 || month < 1 || month > 12) return {};
    return client::Attempt(nendataPath, [&] {
        records::RewriteRecordOf<records::NendataRecord>(nendataPath, seat, [&](records::NendataRecord& record) {
            // MonthEntry is indexed by the month number itself, 1 to 12.
            FillNendataMonth(record.MonthEntry[static_cast<std::size_t>(month)], entry, figures);
        });
    });
}

}  // namespace timesheet
