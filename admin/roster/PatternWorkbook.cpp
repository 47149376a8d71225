#include "admin/roster/PatternWorkbook.h"

#include <algorithm>

#include "platform/text/strings.h"

namespace admin {

namespace {

constexpr int CalenKeyColumn = 2, MemoKeyColumn = 3;
constexpr int FirstQuarterColumn = 4;
constexpr int FullColour = 7, PartColour = 4;   // a segment of exactly half an hour, any other
constexpr int PatternsPerSheet = 20;

int QuarterColumn(int hhmm) { return ClockToHours(hhmm) / 25 + FirstQuarterColumn; }

}  // namespace

office::Range SegmentCells(int row, int start, int end) {
    const int first = QuarterColumn(start), last = QuarterColumn(end) - 1;
    return {row, std::min(first, last), row, std::max(first, last)};
}

void MarkSegmentCells(office::Sheet& sheet, int row, int start, int end, int hours) {
    const office::Range cells = SegmentCells(row, start, end);
    const office::Border thin{office::LineStyle::Continuous, office::LineWeight::Thin};
    sheet.SetInteriorColorIndex(cells, hours == 50 ? FullColour : PartColour);
    sheet.SetBorder(cells, office::Edge::Left, thin);
    sheet.SetBorder(cells, office::Edge::Right, thin);
}

void FillPatternWorkbook(office::Workbook& book, std::string_view version, const PatternList& patterns,
                         const PatternProgress& progress) {
    const bool throughActiveSheet = office::ActiveSheetAddressing(version);
    auto report = [](const std::function<void(int)>& f, int value) {
        if (f) f(value);
    };
    // Selects the sheet; the cells are then written through the active sheet or the sheet itself.
    auto select = [&](std::string_view name) {
        office::Sheet named = book.Sheets(name);
        named.Select();
        return throughActiveSheet ? book.ActiveSheet() : named;
    };
    for (int half = 0; half < 2; ++half) {
        office::Sheet sheet = select(half == 0 ? PatternSheetA : PatternSheetB);
        for (int k = 1; k <= PatternsPerSheet; ++k) {
            const int patternNo = k + half * PatternsPerSheet;
            const records::KinmuRecord& p = patterns[static_cast<std::size_t>(patternNo - 1)];
            report(progress.pattern, patternNo);
            const int row = PatternRow(k);
            const std::string calenKey = text::Trim(p.CalenKey.get()), memoKey = text::Trim(p.MemoKey.get());
            sheet.SetText(row, CalenKeyColumn, calenKey);
            sheet.SetText(row, MemoKeyColumn, memoKey);
            if (calenKey.empty() && memoKey.empty()) continue;
            for (std::size_t s = 1; s <= SegmentCount; ++s) {
                if (p.SegStart[s] == 0 && p.SegEnd[s] == 0) break;
                MarkSegmentCells(sheet, row, p.SegStart[s], p.SegEnd[s], p.SegHours[s]);
                report(progress.percent, static_cast<int>(s));
            }
        }
    }
    select(PatternSheetA);
    report(progress.percent, 100);
}

bool MakePatternWorkbook(std::string_view path, const PatternList& patterns, const PatternProgress& progress) {
    return office::WorkOnWorkbook(path, [&](office::Application& app, office::Workbook& book) {
        const bool filled = office::Try([&] { FillPatternWorkbook(book, app.Version(), patterns, progress); });
        // What was written is saved even when the filling stopped early.
        return office::Try([&] { book.Save(); }) && filled;
    });
}

}  // namespace admin
