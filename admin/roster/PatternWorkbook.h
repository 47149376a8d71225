#pragma once
// The duty-pattern workbook 勤務形態.xls: the 40 duty patterns as rows of a spreadsheet, each
// segment of a pattern's time chart a coloured run of cells on a quarter-hour grid. The workbook
// is a fresh copy of the template 勤務形態フォーマット.xls of the program folder, filled through the
// office and saved; the template's own headings, time scale and widths stay as they are.
//
// Sheet "勤務形態1-20" holds patterns 1 to 20, sheet "勤務形態21-40" patterns 21 to 40; pattern k
// of a sheet lies on row 2k + 2. Column B holds its calendar key, column C its memo key, and column
// q + 4 stands for the quarter hour from q x 15 minutes after midnight (D to CU).
#include <functional>
#include <string>
#include <string_view>

#include "admin/roster/DutyPatterns.h"
#include "platform/office/office.h"
#include "shared/records/roster.h"

namespace admin {

inline constexpr std::string_view PatternTemplateFile = "勤務形態フォーマット.xls";
inline constexpr std::string_view PatternWorkbookFile = "勤務形態.xls";
inline constexpr std::string_view PatternSheetA = "勤務形態1-20";
inline constexpr std::string_view PatternSheetB = "勤務形態21-40";

// The row of pattern k (1 to 20) of its sheet.
constexpr int PatternRow(int k) { return 2 * k + 2; }

// The cells of a segment from `start` to `end` (hhmm) on the quarter-hour grid: from the quarter
// that holds the start to the quarter before the end, both rounded up to the quarter hour
// (0815 to 0845: columns 37 and 38; an end of 0850 reaches column 39, 2400 column 99). A range
// given from its last column to its first spans the same columns.
office::Range SegmentCells(int row, int start, int end);

// Colours a segment's cells (colour index 7 for a segment of exactly 50 hundredths of an hour,
// otherwise 4) and draws a thin continuous line on their left and right edges.
void MarkSegmentCells(office::Sheet& sheet, int row, int start, int end, int hours);

// What the filling reports as it goes, so that its window can show it and repaint.
struct PatternProgress {
    std::function<void(int patternNo)> pattern;   // pattern n begins (its bar starts at 0)
    std::function<void(int percent)> percent;     // the bar: the segment just marked, 100 at the end
};

// Fills the two sheets of an open workbook. `version` is the office's version text: an office of
// a major version above 7 is written through its active sheet, an older one through the sheets
// by name (the same cells). A pattern whose two keys are blank gets empty key cells and no
// segments; the others get every segment up to the first with start and end both 0. Throws
// office::Error at the first step that fails: what was written until then stays.
void FillPatternWorkbook(office::Workbook& book, std::string_view version, const PatternList& patterns,
                         const PatternProgress& progress);

// Opens the workbook at `path` (Windows form) in a running office or in one started for this run
// (kept hidden), fills it and saves it; an office started for the run is quit afterwards, a running
// one only loses the workbook's window, also after a failure. True when the workbook was opened,
// filled to the end and saved; false when a step of these failed (the workbook then holds what was
// saved of it, and is not complete).
[[nodiscard]] bool MakePatternWorkbook(std::string_view path, const PatternList& patterns,
                                       const PatternProgress& progress);

}  // namespace admin
