/*
 * Builds the group summary's text views from the yearly data file and writes group records back to
 * it. View reads a range of records, asks a name callback whether each month entry gives a line,
 * formats the line through Columns, adds its figures to the totals and ends with averages and a
 * totals line. GroupView reads the group records from 301 on; MemberView reads seat records 1 to
 * seatCount, keeping recent entries of one group. NendataDel and GrpSinsei rewrite one record
 * through Rewrite, which needs the file to exist.
 */
#include "satellites/group/GroupViews.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/width.h"
#include "shared/helpers/chars.h"
#include "shared/records/recordfiles.h"

namespace gantrel {

namespace {

constexpr std::string_view Bar = "｜";
constexpr std::string_view IdeographicBlank = "　";
// Group records follow the seat records: the group at position p of the list is record 301 + p.
constexpr int FirstGroupRecord = 301;

// The characters the views widen: letters, digits, parentheses and the blank.
const text::WidthTable NameWidening{text::WideUpper | text::WideLower | text::WideDigits | text::WideParens |
                                    text::WideBlank};

// The figures of an entry in the order of the totals.
GrpTotal Figures(const records::NendataMonth& e) {
    // Add, Columns and GrpSinsei read the result by TotalField, so each figure must sit at its own
    // field's index.
    return {e.PlanTotal, e.PlanRegular,  e.PlanOvertime,   e.ActualTotal,    e.ActualRegular,
            e.ActualOvertime, e.FlexCount, e.LateLeaveCount, e.DirectRatio, e.After22Count,
            e.NoRestWeekCount, e.NoOvertimeDayOvertime, e.LeaveDays, e.DirectHours, e.IndirectHours};
}

// The eleven figures the views show and add up; the plan and actual regular hours, the plan total
// and the indirect hours stay 0.
constexpr TotalField Shown[] = {PlanOvertime, ActualTotal, ActualOvertime, FlexCount, LateLeaveCount, DirectRatio,
                                After22Count, NoRestWeekCount, NoOvertimeDayOvertime, LeaveDays, DirectHours};
// Of these, the ones the totals line shows as averages per line.
constexpr TotalField Averaged[] = {PlanOvertime, ActualOvertime, ActualTotal, DirectRatio, DirectHours};

void Add(GrpTotal& totals, const records::NendataMonth& entry) {
    const GrpTotal f = Figures(entry);
    for (TotalField t : Shown) totals[t] += f[t];
}

void Average(GrpTotal& totals, int lines) {
    // The five averaged figures are divided by the number of data lines and the others stay sums:
    // three lines with overtime 10, 20 and 30 give 20 in the totals line, while counts 1, 2 and 3
    // give 6.
    for (TotalField t : Averaged) totals[t] /= static_cast<float>(lines);
}

// The thirteen columns from the figures, the name column and the date text.
std::string Columns(std::string_view name, const GrpTotal& f, ViewKind kind, std::string_view date) {
    std::string line(name);
    auto column = [&](const std::string& text) {
        line += Bar;
        line += text;
    };
    // Four hours columns, five counts, the ratio, the leave days and the date follow the name,
    // each after a bar.
    column(SignedHours(f[PlanOvertime]));
    column(SignedHours(f[ActualOvertime]));
    column(SignedHours(f[ActualTotal]));
    column(SignedHours(f[DirectHours]));
    for (TotalField t : {FlexCount, LateLeaveCount, After22Count, NoRestWeekCount, NoOvertimeDayOvertime})
        column(CountText(f[t], kind));
    column(text::Format(f[DirectRatio], " 000.00"));
    column(text::Format(f[LeaveDays], " 00.00"));
    column(std::string(date));
    return line;
}

// Ends a view: without data lines nothing more; otherwise the averages, a blank line and the
// totals line.
void Finish(ViewResult& view, ViewKind kind, double now) {
    const int n = static_cast<int>(view.records.size());
    // Returning here skips Average, which would otherwise divide by zero lines.
    if (n == 0) {
        view.LineCnt = 0;
        return;
    }
    Average(view.totals, n);
    view.lines.emplace_back();
    view.lines.push_back(TotalsLine(view.totals, kind, now));
    // LineCnt counts the data lines plus the blank and the totals line: three data lines give 5.
    view.LineCnt = static_cast<std::int16_t>(n + 2);
}

// A view of records first to last: each record whose entry of the month gets a name column
// gives a data line; then the totals. A file that cannot be opened or read gives no lines.
ViewResult View(std::string_view nendataPath, int first, int last, int month, ViewKind kind, double now,
                const std::function<std::optional<std::string>(int, const records::NendataMonth&)>& nameOf) {
    ViewResult view;
    try {
        records::RecordFileOf<records::NendataRecord> file(nendataPath, false);
        for (int r = first; r <= last; ++r) {
            // month indexes MonthEntry unchecked, so it must be a valid entry index.
            const records::NendataMonth entry = file.read(r).MonthEntry[static_cast<std::size_t>(month)];
            const std::optional<std::string> name = nameOf(r, entry);
            if (!name) continue;
            view.lines.push_back(ViewLine(*name, entry, kind));
            view.records.push_back(r);
            Add(view.totals, entry);
        }
    } catch (const os::IoError& e) {
        // A failure returns a fresh result holding only the error, so lines read before it are
        // dropped.
        ViewResult failed;
        failed.error = e;
        return failed;
    }
    Finish(view, kind, now);
    return view;
}

// Rewrites the whole record (a record beyond the end is written there). The file must be there: a
// missing one fails as it does for reading (53, or 76 for a missing folder) and is not created.
std::optional<os::IoError> Rewrite(std::string_view path, std::int64_t recordNo,
                                   const std::function<void(records::NendataRecord&)>& change) {
    try {
        const os::PathCheck there = os::CheckPath(path);
        // A missing path, or one whose check failed, returns the check's error without writing, so
        // the file is never created here.
        if (there.state == os::PathState::Missing || there.state == os::PathState::CheckFailed)
            return os::IoError(there.error, std::string(path));
        records::RewriteRecordOf<records::NendataRecord>(path, recordNo, change);
    } catch (const os::IoError& e) {
        return e;
    }
    return std::nullopt;
}

}  // namespace

std::string NameZenkaku(std::string_view name) {
    std::string padded = helpers::FirstWordGet(name);
    for (int i = 0; i < 5; ++i) padded += IdeographicBlank;
    // The first word gets five ideographic blanks appended, is widened, then cut to five
    // characters, so a short name always fills the column: "ABC" becomes "ＡＢＣ" and two full-width
    // blanks.
    return text::Left(text::ToWide(padded, NameWidening), 5);
}

bool NendataCurrent(double updateDate, double now) {
    const int written = 12 * text::Year(updateDate) + text::Month(updateDate);
    const int current = 12 * text::Year(now) + text::Month(now);
    // Months are compared as 12 × year + month, and any later write counts: with a January now, an
    // entry written the June before (−7) is current and one of the May before (−8) is not.
    return written - current > -8;
}

std::string SingleText(float value) {
    if (value == 0) return "0";
    char buf[32];
    // Seven significant digits keep the float's widening to double from showing: a float 0.1 gives
    // "0.1", not its longer double value.
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    return text::NumberText(text::Val(buf));
}

std::string SignedHours(float value) {
    const double v = value;
    // A minus or a blank goes first and the text is cut to seven characters: 1.5 gives " 001.50",
    // −12.25 gives "-012.25", and 1234.5 gives " 1234.5".
    const std::string text = v < 0 ? "-" + text::Format(-v, "000.00") : " " + text::Format(v, "000.00");
    return text::Left(text, 7);
}

std::string CountText(float value, ViewKind kind) {
    // Member lines show counts as two digits between three and two blanks: 3 gives "   03  ".
    if (kind == ViewKind::Member) return "   " + text::Format(value, "00") + "  ";
    std::string plain = SingleText(value);
    // Other views pad the plain number on the left to three characters, so a one-character number
    // gets two blanks before it.
    if (plain.size() < 3) plain.insert(0, 3 - plain.size(), ' ');
    return "  " + plain + "  ";
}

std::string DateText(double serial) {
    auto two = [](int v) { return text::Format(v % 100, "00"); };
    // Each part is taken modulo 100 and zero-filled, giving yy/mm/dd.
    return two(text::Year(serial)) + "/" + two(text::Month(serial)) + "/" + two(text::Day(serial));
}

std::string ViewLine(std::string_view nameColumn, const records::NendataMonth& entry, ViewKind kind) {
    return Columns(nameColumn, Figures(entry), kind, DateText(entry.UpdateDate));
}

std::string TotalsLine(const GrpTotal& totals, ViewKind kind, double now) {
    return Columns("集計結果　", totals, kind, DateText(now));
}

ViewResult GroupView(std::string_view nendataPath, const std::vector<std::string>& groupNames, int grpLast,
                     int month, double now) {
    return View(nendataPath, FirstGroupRecord, FirstGroupRecord + grpLast, month, ViewKind::Group, now,
                [&](int r, const records::NendataMonth&) -> std::optional<std::string> {
                    const std::size_t position = static_cast<std::size_t>(r - FirstGroupRecord);
                    // Every record 301 to 301 + grpLast gives a line; one beyond the end of
                    // groupNames gets the name column of an empty name.
                    return NameZenkaku(position < groupNames.size() ? groupNames[position] : std::string());
                });
}

ViewResult MemberView(std::string_view nendataPath, int seatCount, std::string_view groupName, int month,
                      double now) {
    const std::string group = text::Trim(groupName);
    ViewResult view = View(nendataPath, 1, seatCount, month, ViewKind::Member, now,
                           [&](int, const records::NendataMonth& e) -> std::optional<std::string> {
                               // Only entries whose group equals the trimmed groupName and that
                               // NendataCurrent accepts give lines.
                               if (e.Group.get() != group || !NendataCurrent(e.UpdateDate, now)) return std::nullopt;
                               return NameZenkaku(e.Name.get());
                           });
    // MemberCnt is set only when the read succeeded, and then equals the number of data lines.
    if (!view.error) view.MemberCnt = static_cast<std::int16_t>(view.records.size());
    return view;
}

std::optional<os::IoError> NendataDel(std::string_view nendataPath, std::int32_t recordNo) {
    return Rewrite(nendataPath, recordNo, [](records::NendataRecord& record) {
        for (records::NendataMonth& e : record.MonthEntry) {
            // Each month entry is reset to its defaults with empty name and group, but keeps its
            // MemberCount.
            const std::int16_t members = e.MemberCount;
            e = records::NendataMonth{};
            e.Name.clear();
            e.Group.clear();
            e.MemberCount = members;
        }
    });
}

std::optional<os::IoError> GrpSinsei(std::string_view nendataPath, int position, int month,
                                     std::string_view groupName, const GrpTotal& totals, std::int16_t memberCnt,
                                     double now) {
    return Rewrite(nendataPath, FirstGroupRecord + position, [&](records::NendataRecord& record) {
        records::NendataMonth& e = record.MonthEntry[static_cast<std::size_t>(month)];
        e.Name.set(groupName);
        // Int keeps the whole day of now and drops the time of day.
        e.UpdateDate = text::Int(now);
        e.Group.clear();
        e.PlanTotal = totals[PlanTotal];
        e.PlanRegular = totals[PlanRegular];
        e.PlanOvertime = totals[PlanOvertime];
        e.ActualTotal = totals[ActualTotal];
        e.ActualRegular = totals[ActualRegular];
        e.ActualOvertime = totals[ActualOvertime];
        e.FlexCount = totals[FlexCount];
        e.LateLeaveCount = totals[LateLeaveCount];
        e.DirectRatio = totals[DirectRatio];
        e.After22Count = totals[After22Count];
        e.NoRestWeekCount = totals[NoRestWeekCount];
        e.NoOvertimeDayOvertime = totals[NoOvertimeDayOvertime];
        e.LeaveDays = totals[LeaveDays];
        e.DirectHours = totals[DirectHours];
        e.IndirectHours = totals[IndirectHours];
        e.MemberCount = memberCnt;
    });
}

}  // namespace gantrel
