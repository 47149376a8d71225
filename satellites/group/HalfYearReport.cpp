/*
 * Builds the two half-year workbooks from Nendata.tmp and the settings record. MakeHalfYearReport
 * checks the template, asks the question, names the workbook after the half of the chosen month
 * (HalfOf, WorkbookName), copies the template only when that workbook is missing, and hands a
 * FillInput to ExcelRun. ExcelRun picks the active-sheet or sheet-by-number filler from the
 * office's version, catches the fillers' office and file errors, and saves whatever was written.
 * FillKanri and FillJikan read month entries through Records, use only the entries NendataCurrent
 * accepts, and report progress at fixed percentages through in.progress.
 */
#include "satellites/group/HalfYearReport.h"

#include <optional>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "satellites/group/GroupViews.h"
#include "shared/helpers/chars.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"

namespace gantrel {

namespace {

constexpr int GroupBlocks = 12;              // group records 301 to 312, group names 0 to 11
constexpr int FirstGroupRecord = 301;
// A 勤務管理 group block is five rows from row 15, so group g starts at 15 + 5g and group 11 at 70. A
// 勤務時間 member takes three rows from row 7, and filling stops once the next row would be 50 or
// more, which allows at most 15 members per sheet (rows 7, 10, ..., 49). The summary gives each
// group four rows from row 9.
constexpr int KanriFirstRow = 15, KanriRowsPerGroup = 5;
constexpr int JikanFirstRow = 7, JikanRowsPerMember = 3, JikanRowLimit = 50;
constexpr int SummaryFirstRow = 9, SummaryRowsPerGroup = 4;
constexpr int FirstMonthColumn = 3;          // column C

using Records = records::RecordFileOf<records::NendataRecord>;

// Progress is optional: a FillInput without a callback fills without reporting.
void Report(const FillInput& in, int percent) {
    if (in.progress) in.progress(percent);
}

// The k-th month of the half that begins with month s (k = 0 to 5).
int MonthOfHalf(int s, int k) { return (s + k - 1) % 12 + 1; }
// The month n months before month t, across the turn of the year.
int MonthBefore(int t, int n) { return (t - n + 11) % 12 + 1; }

// A single-precision figure as the number it reads.
double Figure(float value) { return text::Val(SingleText(value)); }

// The month number itself is the index into MonthEntry, so month 4 reads MonthEntry[4].
const records::NendataMonth& Entry(const records::NendataRecord& r, int month) {
    return r.MonthEntry[static_cast<std::size_t>(month)];
}

// 勤務管理, with the sheet its cells go to.
void FillKanri(office::Sheet sheet, const FillInput& in) {
    const int m = in.month;
    // s is 4 or 10. Columns C to H then hold months s to s + 5 across the turn of the year, so s =
    // 10 gives October to March.
    const int s = HalfOf(m, in.now).firstMonth;
    std::int64_t total = 0;
    {
        // The file is open only for the reading loop; the block closes it before the title cells
        // are written.
        Records file(in.nendataPath, false);
        int row = KanriFirstRow;
        for (int g = 0; g < GroupBlocks; ++g) {
            // Progress runs from 30 to 85 in steps of 5 over the twelve groups.
            Report(in, 30 + 5 * g);
            // Group block g is always group record 301 + g, whatever group names the settings
            // list.
            const records::NendataRecord r = file.read(FirstGroupRecord + g);
            sheet.SetText(row, 1, Entry(r, m).Name.stored());
            // The member cell starts with the chosen month's count and is raised to the largest
            // count of any current month of the half, so counts 4, 6 and 5 leave 6.
            std::int16_t members = Entry(r, m).MemberCount;
            sheet.SetInteger(row + 1, 1, members);
            for (int k = 0; k < 6; ++k) {
                const records::NendataMonth& e = Entry(r, MonthOfHalf(s, k));
                // A stale or never-written month leaves its five cells as the workbook already had
                // them.
                if (!NendataCurrent(e.UpdateDate, in.now)) continue;
                if (members < e.MemberCount) {
                    members = e.MemberCount;
                    sheet.SetInteger(row + 1, 1, members);
                }
                const int c = FirstMonthColumn + k;
                sheet.SetNumber(row, c, Figure(e.FlexCount));
                sheet.SetNumber(row + 1, c, Figure(e.LateLeaveCount));
                sheet.SetNumber(row + 2, c, Figure(e.NoOvertimeDayOvertime));
                sheet.SetNumber(row + 3, c, Figure(e.NoRestWeekCount));
                sheet.SetNumber(row + 4, c, Figure(e.After22Count));
            }
            // The overall total sums the chosen month's counts, not the raised counts shown per
            // group.
            total += Entry(r, m).MemberCount;
            row += KanriRowsPerGroup;
        }
    }
    Report(in, 80);
    sheet.SetText(1, 3, in.reportTitle);
    // Fixed cells: the total goes to row 11, the half's first month (4 or 10, read from the
    // title's characters 7 and 8) to row 9, column 3, and the two title names to rows 1 and 2.
    sheet.SetInteger(11, 1, total);
    sheet.SetInteger(9, 3, FirstMonthOfTitle(in.reportTitle));
    sheet.SetText(1, 1, in.settings->TitleName[0].stored());
    sheet.SetText(2, 1, in.settings->TitleName[1].stored());
}

// 勤務時間: the same steps, cells and sheets for every version of the office.
void FillJikan(office::Workbook& book, const FillInput& in) {
    const records::AlldataRecord& settings = *in.settings;
    const int s = HalfOf(in.month, in.now).firstMonth;
    // Each group pass reads persons 1 to the seat count again. A person appears on every group
    // sheet whose name matches any current month of the half.
    const int persons = records::SeatsShown(settings);
    {
        Records file(in.nendataPath, false);
        for (int g = 0; g < GroupBlocks; ++g) {
            Report(in, 20 + 5 * g);
            // A settings slot with a blank name gets no filled sheet; that sheet is hidden further
            // down.
            const std::string name = FirstWordOf(settings.GroupName[static_cast<std::size_t>(g)].get());
            if (name.empty()) continue;
            // Sheet 1 is the summary, so group slot g fills sheet g + 2.
            office::Sheet sheet = book.Sheets(g + 2);
            int row = JikanFirstRow;
            for (int person = 1; person <= persons; ++person) {
                const records::NendataRecord r = file.read(person);
                // Overtime of a month counts only while the month's entry is of this year.
                auto overtime = [&](int month) {
                    const records::NendataMonth& e = Entry(r, month);
                    return NendataCurrent(e.UpdateDate, in.now) ? e.ActualOvertime : 0.0f;
                };
                // The name cell holds the name of the last matching month; it is written once.
                std::optional<std::string> listedName;
                for (int k = 0; k < 6; ++k) {
                    const int t = MonthOfHalf(s, k), c = FirstMonthColumn + k;
                    const records::NendataMonth& e = Entry(r, t);
                    // A month fills the person's three cells only when its group field equals the
                    // slot's first word exactly and the entry is current. The other months of the
                    // half keep the template's cells.
                    if (e.Group.get() != name || !NendataCurrent(e.UpdateDate, in.now)) continue;
                    listedName = FirstWordOf(e.Name.get());
                    sheet.SetNumber(row, c, Figure(e.ActualOvertime));
                    // The average always divides by three, over this month and the two before it.
                    // Those two months count whatever their group, but a stale one counts as zero:
                    // for month 4 with overtime 12 in April, 9 in March and a stale February, the
                    // average is (12 + 9 + 0) / 3 = 7.
                    const float average = (overtime(t) + overtime(MonthBefore(t, 1)) + overtime(MonthBefore(t, 2))) / 3;
                    sheet.SetNumber(row + 1, c, Figure(average));
                    sheet.SetNumber(row + 2, c, Figure(e.LeaveDays));
                }
                // A person with no matching month takes no rows, so the listed members follow each
                // other without gaps.
                if (!listedName) continue;
                sheet.SetText(row, 2, *listedName);
                row += JikanRowsPerMember;
                if (row >= JikanRowLimit) break;
            }
        }
    }
    Report(in, 80);
    office::Sheet summary = book.Sheets(1);
    int row = SummaryFirstRow;
    // The summary row advances for every slot, so group g's name always lands at row 9 + 4g, even
    // when earlier slots are blank.
    for (int g = 0; g < GroupBlocks; ++g) {
        const std::string name = FirstWordOf(settings.GroupName[static_cast<std::size_t>(g)].get());
        office::Sheet sheet = book.Sheets(g + 2);
        if (!name.empty()) {
            summary.SetText(row, 1, name);
            sheet.SetName(name);
        } else {
            sheet.Activate();
            sheet.SetVisible(false);
        }
        row += SummaryRowsPerGroup;
    }
    summary.Activate();
    summary.SetText(1, 5, in.reportTitle);
    summary.SetInteger(3, 7, FirstMonthOfTitle(in.reportTitle));
    summary.SetText(1, 1, settings.TitleName[0].stored());
    summary.SetText(2, 1, settings.TitleName[1].stored());
}

}  // namespace

std::string TemplateName(std::string_view kind) { return std::string(kind) + "フォーマット.xls"; }

// Months 4 to 9 belong to 上期 and the rest to 下期. The year drops by one when today's month comes
// before the half's first month, so month 11 chosen while today's month is 2 gives last year's 下期.
ReportHalf HalfOf(int month, double now) {
    ReportHalf half;
    half.year = text::Year(now);
    const int today = text::Month(now);
    if (month >= 4 && month <= 9) {
        half.firstMonth = 4;
        if (today < 4) --half.year;
    } else {
        half.firstMonth = 10;
        if (today < 10) --half.year;
    }
    return half;
}

std::string WorkbookName(std::string_view kind, const ReportHalf& half) {
    return std::string(kind) + text::Format(half.year, "0000") + (half.firstMonth == 4 ? "年上期.XLS" : "年下期.XLS");
}

std::string ReportTitleOf(std::string_view kind, std::string_view workbookName) {
    // The slice from character 5 to character 11 holds the year, 年 and the half only because both
    // kinds are four characters long.
    return "'" + text::Mid(workbookName, 5, 7) + " " + std::string(kind) + "表";
}

// Characters 7 and 8 come after the apostrophe, the four year digits and 年 that ReportTitleOf puts
// in front.
int FirstMonthOfTitle(std::string_view reportTitle) { return text::Mid(reportTitle, 7, 2) == "上期" ? 4 : 10; }

void FileCopySafe(std::string_view source, std::string_view destination) {
    try {
        // Only os::IoError is caught; the run then goes on with whatever file is at the
        // destination.
        os::CopyFile(source, destination);
    } catch (const os::IoError&) {
        // The run goes on with whatever file is there.
    }
}

std::string FirstWordOf(std::string_view text) { return helpers::FirstWordGet(text); }

// The two 勤務管理 entries differ only in the sheet they pass: the active sheet or sheet 1.
void ExcelKanri97(office::Workbook& book, const FillInput& in) { FillKanri(book.ActiveSheet(), in); }
void ExcelKanriOld(office::Workbook& book, const FillInput& in) { FillKanri(book.Sheets(1), in); }
void ExcelJikan97(office::Workbook& book, const FillInput& in) { FillJikan(book, in); }
void ExcelJikanOld(office::Workbook& book, const FillInput& in) { FillJikan(book, in); }

bool ExcelRun(std::string_view kind, std::string_view path, const FillInput& in,
              const std::function<void()>& jikanError) {
    const bool made = office::WorkOnWorkbook(path, [&](office::Application& app, office::Workbook& book) {
        std::string version;
        // A version that cannot be read stays empty, and ActiveSheetAddressing decides on that
        // empty text.
        office::Try([&] { version = app.Version(); });
        Report(in, 15);
        const bool activeSheet = office::ActiveSheetAddressing(version);
        bool filled = false;
        try {
            // Any kind other than 勤務管理 gets the 勤務時間 filler.
            if (kind == KanriKind) {
                if (activeSheet) ExcelKanri97(book, in);
                else ExcelKanriOld(book, in);
            } else {
                if (activeSheet) ExcelJikan97(book, in);
                else ExcelJikanOld(book, in);
            }
            filled = true;
        } catch (const office::Error&) {
            // Not filled: what was written stays and is saved.
        } catch (const os::IoError&) {
            // Nendata.tmp could not be read: what was written stays and is saved.
        }
        // jikanError runs before the save. A failed 勤務管理 fill shows nothing here.
        if (!filled && kind != KanriKind && jikanError) jikanError();
        Report(in, 90);
        // What was written is saved even when the filling stopped early.
        return office::Try([&] { book.Save(); }) && filled;
    });
    // 100 is reported whatever the office session returned.
    Report(in, 100);
    return made;
}

ReportResult MakeHalfYearReport(GantrelSession& session, std::string_view kind, int month, double now,
                                const ReportWindow& window) {
    ReportResult r;
    // ReportKind is set before the template check, so a run that stops at NoTemplate or Declined
    // still changes it.
    session.ReportKind = std::string(kind);
    const std::string format = session.ServerFile(TemplateName(kind));
    // A server folder that cannot be searched counts as one without the template.
    if (!os::FileExists(format)) {
        r.outcome = ReportOutcome::NoTemplate;
        r.message = {std::string(kind) + "表が無いので実行できません。\r\n" + format,
                     core::vbOKOnly | core::vbExclamation, "環境エラー"};
        return r;
    }
    // Declined returns before begin, so the window stays enabled and no progress is shown.
    if (!window.confirm({std::string(kind) + "半期に登録して表示しますか？", core::vbYesNo, "実行確認"})) return r;

    window.begin(std::string(kind) + "表 作成中");
    window.progress(0);
    const std::string name = WorkbookName(kind, HalfOf(month, now));
    r.path = session.ClientFile(name);
    // An existing workbook of the half is reused and written over; the template is copied only
    // when the half has no workbook yet.
    if (!os::FileExists(r.path)) FileCopySafe(format, r.path);
    session.ReportTitle = ReportTitleOf(kind, name);
    window.progress(5);

    const FillInput in{.nendataPath = session.NendataPath(),
                       .settings = &session.pack.AllData,
                       .month = month,
                       .reportTitle = session.ReportTitle,
                       .now = now,
                       .progress = window.progress};
    // Made needs ExcelRun to return true. Every other result, including a save after a partial
    // fill, ends as NotMade.
    if (ExcelRun(kind, r.path, in, window.jikanError)) {
        r.outcome = ReportOutcome::Made;
        return r;
    }
    // A workbook that was not filled and saved whole is not shown as if it were the report.
    r.outcome = ReportOutcome::NotMade;
    r.message = {"帳票を作成できませんでした。", core::vbOKOnly | core::vbCritical, "環境エラー"};
    return r;
}

}  // namespace gantrel
