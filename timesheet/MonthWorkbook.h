#pragma once
// The person's month workbook (<name><yyyy><MM>勤務表.XLS in the program folder, made from the
// template MASTER.XLS there): its file name, its cells as the export writes them, the export's run
// through the office, and the reading of its cells back into a month.
//
// Cells are (row, column), 1-based; DayIndex d is column d + 4 (D to AH); the fields run down the
// rows: day texts in 4 and 11, planned start and end in 5 and 6, actual start and end in 7 and 8,
// the memo in 9, the hours of work item k in 12 + k with its name and code in columns A and B, the
// month's load figures in row 35.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/office/office.h"
#include "shared/records/roster.h"

namespace timesheet {

inline constexpr int FirstDayColumn = 4;    // D, DayIndex 0
inline constexpr int LastDayColumn = 34;    // AH, DayIndex 30
inline constexpr int FirstItemRow = 12;     // work item 0
inline constexpr int ItemCount = 20;
inline constexpr int LoadRow = 35;
// Columns of row 35, in the order they are written: L N Q S U W Y AA AC AE.
inline constexpr std::array<int, 10> LoadColumns = {12, 14, 17, 19, 21, 23, 25, 27, 29, 31};

// The file name of a person's month: the list name trimmed, with the characters a file name cannot
// hold (\ / : * ? " < > |) made "_"; empty when nothing is left or it holds "..".
std::string MonthWorkbookFileName(std::string_view listName, int year, int month);

// A text read as a number: leading blanks skipped, an optional minus, digits with at most one
// decimal point, the first other character ends it; no digits give 0.
double LeadingNumber(std::string_view text);
// A total label's figure: its text from the 1-based character `from` on, read as a number.
double LabelFigure(std::string_view caption, int from);

// What the export writes, as the window holds it.
struct MonthWorkbookInput {
    std::string name;             // the person list's text, trimmed
    int year = 0;                 // the calendar year of the shown month
    int month = 0;                // ShownMonth
    int rosterStartDay = 0;
    int rosterDayShift = 0;
    int dayCount = 0;
    const records::TukiArea* area = nullptr;    // the shown area's days
    const records::TimRecord* items = nullptr;
    std::array<double, 10> loads{};             // row 35, L to AE
};

// Fills the month into the sheet (nullptr: there is none, so the first write fails). The sheet way
// writes every cell of the map; the other way (an office of major version 7 or less) leaves the day
// texts of rows 4 and 11 and the names and codes of items 0 to 7 as the template holds them. stepText
// names the step under way and is empty when every step is done; a failing write ends the filling.
// `percent` draws the bar.
void FillMonthSheet(office::Sheet* sheet, const MonthWorkbookInput& input, bool sheetWay, std::string& stepText,
                    const std::function<void(int)>& percent);

// ---- the export's run through the office ----
struct MonthExport {
    std::string programFolder;    // Windows form, no trailing backslash
    std::string templateName;     // MASTER.XLS
    std::string fileName;         // MonthWorkbookFileName
    MonthWorkbookInput input;
    std::function<void(int)> percent;
    std::function<void()> closeProgress;   // the progress ends before any question
    std::function<bool()> askPrint;        // the print question after a good save: true to print
};
enum class [[nodiscard]] ExportResult {
    FillFailed,     // stepText names the step; the person's workbook is as it was
    SaveFailed,     // the person's workbook is as it was
    Saved,          // saved, not printed
    Printed,        // saved and printed
    PrintFailed,    // saved, the print failed
};
struct [[nodiscard]] ExportOutcome {
    ExportResult result = ExportResult::FillFailed;
    std::string stepText;
};
// Starts an office of its own, fills the template, saves the workbook under a temporary name in
// the program folder and puts it in place of the person's workbook only after that save, offers
// the print, and quits the office whatever happened. A filling that fails is saved as A_WRK.XLS,
// which is deleted at the end.
ExportOutcome ExportMonth(const MonthExport& request);

// ---- reading a workbook back ----

// A time cell as a 16-bit integer: a number rounded half to even, a text that holds a number the
// same, an empty cell 0; anything else (8:30, an error value, out of range) none.
std::optional<std::int16_t> CellInteger(const office::CellValue& value);
// A cell read as a number: a number cell its number, a text cell its text as far as it is a number
// (LeadingNumber), any other cell 0.
double CellNumber(const office::CellValue& value);
// An hours cell in hundredths: the cell as a number, times 100, rounded half to even; none when out
// of range.
std::optional<std::int16_t> CellHours(const office::CellValue& value);

// The person-list entry the workbook's name (trimmed) selects: the shown entry when it is one of
// several equal ones; -1 with the step text when none or several others match.
int FindWorkbookPerson(const std::vector<std::string>& entries, std::string_view name, int shownEntry,
                       std::string& stepText);

// Reads the days 0 to dayCount - 1 (times, memos, hours) and the names and codes of the 20 items
// from the sheet into the area and the items, setting stepText before each step and emptying
// nothing; false when a cell cannot be read (what was read so far stays). `percent` draws the bar.
[[nodiscard]] bool ReadMonthDays(office::Sheet& sheet, int dayCount, records::TukiArea& area, records::TimRecord& items,
                   std::string& stepText, const std::function<void(int)>& percent);

}  // namespace timesheet
