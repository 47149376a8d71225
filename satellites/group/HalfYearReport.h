#pragma once
// The half-year workbooks of the group summary. A half is a half of the fiscal year that begins in
// April: 上期 April to September, 下期 October to March. Each report is a workbook made from its
// template in the server folder (kind & "フォーマット.xls") and kept in the program folder
// (kind & the year & "年上期.XLS" / "年下期.XLS"), filled from Nendata.tmp and the settings record:
//   勤務管理: per group record (301 to 312) five work-rule counts for each month of the half;
//   勤務時間: per group one sheet, per member the actual overtime, its three-month average and the
//            leave days of each month of the half; sheet 1 is the summary.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/msgbox.h"
#include "platform/office/office.h"
#include "satellites/group/GantrelSession.h"
#include "shared/records/alldata.h"

namespace gantrel {

inline constexpr std::string_view KanriKind = "勤務管理";
inline constexpr std::string_view JikanKind = "勤務時間";

// The template of a kind ("勤務管理フォーマット.xls").
std::string TemplateName(std::string_view kind);

// The half that holds month m (1 to 12) as of today: its first month (4 or 10) and the fiscal year
// of the latest such half that has begun by today.
struct ReportHalf {
    int firstMonth = 4;
    int year = 0;
};
ReportHalf HalfOf(int month, double now);
// The workbook's file name: kind, the four-digit year and "年上期.XLS" or "年下期.XLS".
std::string WorkbookName(std::string_view kind, const ReportHalf& half);
// ReportTitle: an apostrophe, characters 5 to 11 of the workbook name (the year, "年" and the half),
// a blank, the kind and "表" ("'2004年上期 勤務管理表").
std::string ReportTitleOf(std::string_view kind, std::string_view workbookName);
// The first month of the half a title names: 4 when its characters 7 and 8 are "上期", else 10.
int FirstMonthOfTitle(std::string_view reportTitle);

// Copies a file; every failure is passed over (the run goes on with whatever file is there).
void FileCopySafe(std::string_view source, std::string_view destination);

// The text trimmed of blanks and cut at its first blank ("" for an empty or blank text).
std::string FirstWordOf(std::string_view text);

// What the fillers read and how they report progress.
struct FillInput {
    std::string nendataPath;           // Nendata.tmp of the server folder
    const records::AlldataRecord* settings = nullptr;
    int month = 1;                     // the chosen month
    std::string reportTitle;
    double now = 0;                    // today, for the freshness of month entries
    std::function<void(int percent)> progress;   // ShowPercent, then pending events
};

// The fillers. The 97 variants write through the workbook's active sheet, the older ones on the
// sheets themselves; both write the same cells. They throw on a failing step (office::Error, or
// os::IoError from Nendata.tmp), leaving what was written.
void ExcelKanri97(office::Workbook& book, const FillInput& in);
void ExcelKanriOld(office::Workbook& book, const FillInput& in);
void ExcelJikan97(office::Workbook& book, const FillInput& in);
void ExcelJikanOld(office::Workbook& book, const FillInput& in);

// The message a 勤務時間 filler shows when it stops on an error.
inline constexpr std::string_view JikanErrorText = "M_Excel_JIKAN_97 エラーになっちゃいました";

// ExcelRun: the office session of one report on the workbook at `path` (Windows form): attached to
// a running office or one started for it (kept unseen, quit at the end), the workbook filled by the
// filler of the kind (chosen by the office's version), saved, and its window closed in an office
// that was already running. jikanError is called when a 勤務時間 filler stopped on an error (the
// session goes on with saving). True when the workbook was opened, filled to the end and saved.
[[nodiscard]] bool ExcelRun(std::string_view kind, std::string_view path, const FillInput& in,
              const std::function<void()>& jikanError);

// What a report run asks of the group summary window, each at its place in the run.
struct ReportWindow {
    std::function<bool(const core::MessageBoxRequest& question)> confirm;   // true on Yes
    std::function<void(std::string_view caption)> begin;   // the window disabled, the progress shown
    std::function<void(int percent)> progress;             // the bar, then pending events
    std::function<void()> jikanError;                      // a 勤務時間 filler stopped on an error
};

enum class ReportOutcome {
    NoTemplate,   // the template is missing in the server folder: the message
    Declined,     // the question was not answered Yes: nothing changed
    Made,         // the workbook was filled and saved: it is opened for the user
    NotMade,      // the workbook could not be filled and saved whole: the message
};

struct [[nodiscard]] ReportResult {
    ReportOutcome outcome = ReportOutcome::Declined;
    std::string path;                  // the workbook in the program folder (Made, NotMade)
    core::MessageBoxRequest message;   // NoTemplate's and NotMade's box
    // The run got past the question: the window is to be enabled and the progress closed.
    bool ran() const { return outcome == ReportOutcome::Made || outcome == ReportOutcome::NotMade; }
};

// A half-year report of the kind for the chosen month: the template, the question, the workbook
// made from the template when missing, its title, and the office session (ExcelRun). Sets the
// session's ReportKind and ReportTitle.
ReportResult MakeHalfYearReport(GantrelSession& session, std::string_view kind, int month, double now,
                                const ReportWindow& window);

}  // namespace gantrel
