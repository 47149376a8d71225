// The timesheet window's month workbook: 保存･印刷 saves the month, writes it into a workbook made
// from the program folder's template and offers to print it; 読込み reads such a workbook back into
// the window as unsaved changes, switching to its person and month.
#include <cmath>
#include <string>
#include <vector>

#include "platform/base/error.h"
#include "platform/core/clock.h"
#include "platform/core/msgbox.h"
#include "platform/office/office.h"
#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/ui/FINSATU.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/helpers/ui/progress.h"
#include "timesheet/FZTIME.h"
#include "timesheet/MonthLoader.h"
#include "timesheet/MonthWorkbook.h"

namespace timesheet {

namespace {

constexpr std::string_view ExportFailed = "エクセルデータへの変換に失敗しました。";
constexpr std::string_view ExportFailedTitle = "エクセル変換失敗";
constexpr std::string_view ImportWork = "A_WRK.XLS";

void ShowMissing(const std::string& path, std::string_view title) {
    core::MsgBox(path + "がありません。", core::vbOKOnly | core::vbCritical, title);
}

}  // namespace

// ================================ export and print ================================

void FZTIME::HOZON_Click() {
    if (core::MsgBox("表示中の勤務表データについて、下記を順番に実行します。\r\n1.エクセルファイルへ変換し保存する。\r\n"
                     "2.エクセルファイルを印刷する。\r\n\r\n実行して宜しいですか？",
                     core::vbYesNo | core::vbQuestion, "実行確認") != core::vbYes)
        return;
    ReadShownMonth();
    if (m_.ShownMonth < 1 || m_.ShownMonth > 12) {
        core::MsgBox("指定月エラーです。", core::vbOKOnly | core::vbCritical, "データ異常");
        return;
    }
    const int year = RosterYearOf(m_.ShownMonth, core::Now());
    OKBTN_Click();
    // What the window holds is exported whether the save went through or not.
    ExportMonthWorkbook(year);
}

// Builds a MonthExport request from the window's labels and the model, then hands it to
// ExportMonth. ExportMonth drives the progress bar, the progress close and the print question
// through the three callbacks. The result it returns picks the closing message.
void FZTIME::ExportMonthWorkbook(int year) {
    const std::string fileName = MonthWorkbookFileName(NAMELIST.Text(), year, m_.ShownMonth);
    // An empty file name means the name gave no usable file, so the message names the trimmed name
    // as a path in the program folder.
    if (fileName.empty()) {
        // A name that gives no file name of the program folder.
        ShowMissing(session_.ProgramFile(text::Trim(NAMELIST.Text())), "ファイル無し");
        return;
    }
    // The template is checked before the progress window opens, so this early return has nothing
    // to close.
    if (!os::FileExists(session_.ProgramFile(WorkbookTemplate))) {
        ShowMissing(session_.ProgramFile(WorkbookTemplate), "ファイル無し");
        return;
    }

    helpers::FINSATU progress;
    progress.L1.Caption("エクセルデータに変換中");
    progress.Show(ui::vbModeless);
    helpers::ShowPercent(progress.Picture1, 0);
    // Tracks whether the progress window is still open. closeProgress clears it, so the Unload
    // after ExportMonth runs only when the export never closed the window itself.
    bool progressShown = true;

    MonthExport request;
    request.programFolder = session_.ProgramFolder;
    request.templateName = std::string(WorkbookTemplate);
    request.fileName = fileName;
    MonthWorkbookInput& in = request.input;
    in.name = text::Trim(NAMELIST.Text());
    in.year = year;
    in.month = m_.ShownMonth;
    in.rosterStartDay = session_.Settings.RosterStartDay;
    in.rosterDayShift = m_.RosterDayShift;
    in.dayCount = m_.DayCount;
    // Both point into m_, so the export reads the current area and work items of the model as they
    // stand during the call, without copies.
    in.area = &m_.CurrentArea();
    in.items = &m_.ItemMonth;
    // The ten load figures are read back from the shown captions, in this order, so the workbook
    // carries exactly what the window displays.
    in.loads = {LeadingNumber(TMAXALL.Caption()), LeadingNumber(ZMAXALL.Caption()), LabelFigure(LGou.Caption(), 7),
                LabelFigure(LTei.Caption(), 7),   LabelFigure(LZan.Caption(), 7),  LabelFigure(LJigo.Caption(), 8),
                LabelFigure(LFlex.Caption(), 11), LabelFigure(LTai.Caption(), 8),  LabelFigure(LWeek.Caption(), 8),
                LabelFigure(LNasi.Caption(), 8)};
    // These lambdas capture this call's locals by reference and are only usable while
    // ExportMonthWorkbook is running.
    request.percent = [&](int percent) { helpers::ShowPercent(progress.Picture1, static_cast<std::int16_t>(percent)); };
    request.closeProgress = [&] {
        ui::Unload(progress);
        progressShown = false;
    };
    // Answering No returns false, so only a Yes leads on to printing.
    request.askPrint = [&] {
        return core::MsgBox("下記に保存しました。\r\n場所：" + session_.ProgramFolder + "\r\n名称：" + fileName +
                                "\r\n\r\n印刷しますか？　　（エクセル形式）\r\n通常使用するプリンタへ出力します。",
                            core::vbYesNo | core::vbQuestion, "印刷確認") == core::vbYes;
    };
    const ExportOutcome outcome = ExportMonth(request);
    if (progressShown) ui::Unload(progress);

    switch (outcome.result) {
        case ExportResult::FillFailed:
            core::MsgBox(std::string(ExportFailed) + "\r\n" + outcome.stepText, core::vbOKOnly | core::vbCritical,
                         ExportFailedTitle);
            break;
        case ExportResult::SaveFailed:
            core::MsgBox(std::string(ExportFailed) + "\r\nファイルの保存が失敗しました。", core::vbOKOnly | core::vbCritical,
                         ExportFailedTitle);
            break;
        case ExportResult::PrintFailed:
            core::MsgBox(std::string(ExportFailed) + "\r\n印刷が失敗しました。", core::vbOKOnly | core::vbCritical,
                         ExportFailedTitle);
            break;
        case ExportResult::Printed:
            core::MsgBox("通常使うプリンタへ出力しました。", core::vbOKOnly, "印刷要求完了");
            break;
        // Nothing further is shown for a plain save.
        case ExportResult::Saved:
            break;
    }
}

// ================================ import ================================

void FZTIME::READ_Click() {
    // Any answer but Yes leaves the shown month as it is.
    if (core::MsgBox("エクセルデータをインポートします。\r\n現状の表示データを破棄しますが宜しいですか？",
                     core::vbYesNo | core::vbQuestion, "保存済み確認") != core::vbYes)
        return;
    // The filter holds embedded NULs. Passing sizeof minus one keeps every pair up to the final
    // separator and drops only the literal's own terminator; a string_view built from the bare
    // pointer would stop at the first NUL.
    static constexpr char filter[] = "エクセルファイル(*.XLS)\0*.XLS\0";
    const std::string path = helpers::DialogRead(this, session_.ProgramFolder, std::string_view(filter, sizeof filter - 1));
    // An empty path means the dialog was left without a choice.
    if (path.empty()) return;
    if (!os::FileExists(path)) {
        ShowMissing(path, "ファイル指定エラー");
        return;
    }
    // Only the last three characters are compared, upper-cased. "a.xls" passes, while "a.xlsx"
    // ends in "LSX" and is refused.
    if (text::UCase(text::Right(path, 3)) != "XLS") {
        core::MsgBox("エクセルファイルではありません。", core::vbOKOnly | core::vbCritical, "ファイル指定エラー");
        return;
    }
    // The window is marked as changed before the read starts, so the imported month counts as
    // unsaved.
    State.Changed = -1;
    // An empty result means success; otherwise it holds the text of the step that stopped the
    // import.
    const std::string stepText = ImportFromExcel(path);
    if (!stepText.empty()) {
        core::MsgBox("エクセルデータのインポートを失敗しました。\r\n" + stepText, core::vbOKOnly, "インポート完了");
        // The failure message is shown first, then the window's NGBTN handler runs.
        NGBTN_Click();
        return;
    }
    core::MsgBox("エクセルデータのインポートを完了しました。\r\n内容を確認後、設定を選択して下さい。", core::vbOKOnly, "インポート完了");
}

std::string FZTIME::ImportFromExcel(const std::string& path) {
    helpers::FINSATU progress;
    progress.L1.Caption("エクセルデータをインポート中");
    progress.Show(ui::vbModeless);
    helpers::ShowPercent(progress.Picture1, 0);
    bool progressShown = true;

    // An office that cannot open the workbook leaves the cause unknown.
    std::string stepText = "原因不明";
    // The opened workbook is saved under this work name in the program folder, and that copy is
    // deleted once reading is over.
    const std::string work = session_.ProgramFile(ImportWork);
    // WorkOnWorkbook's return value is dropped. Success is judged only by stepText, which
    // ExcelReadSheet empties on its success path.
    static_cast<void>(office::WorkOnWorkbook(path, [&](office::Application&, office::Workbook& book) {
        ExcelReadSheet(book, stepText, progress.Picture1);
        // The chosen file itself is never written.
        office::Try([&] { book.SaveAs(work); });
        ui::Unload(progress);
        progressShown = false;
        return true;
    }));   // a workbook the office cannot open leaves the cause unknown in stepText
    // This covers a callback that never ran, which leaves the progress window still open.
    if (progressShown) ui::Unload(progress);
    // The work copy is deleted whether or not SaveAs wrote it.
    helpers::DeleteFileQuietly(work);
    return stepText;
}

void FZTIME::ExcelReadSheet(office::Workbook& book, std::string& stepText, ui::PictureBox& bar) {
    auto percent = [&](int p) { helpers::ShowPercent(bar, static_cast<std::int16_t>(p)); };
    // The bar goes to 20 before reading and to 80 and 100 after the days; ReadMonthDays reports
    // through the same lambda in between.
    percent(20);
    // The shown month is cleared before anything is read from the workbook.
    ClearMonth();
    // Preset so that any early return below reports an unknown cause unless the failing step set
    // its own text.
    stepText = "原因不明";
    try {
        office::Sheet sheet = book.ActiveSheet();
        std::vector<std::string> entries;
        // The person list is copied as plain strings, and the name in cell (2,4) is matched
        // against it. A negative entry means no match, with the reason left in stepText.
        for (int i = 0; i < NAMELIST.ListCount(); ++i) entries.push_back(NAMELIST.List(i));
        const int entry = FindWorkbookPerson(entries, sheet.Value(2, 4).asText(), NAMELIST.ListIndex(), stepText);
        if (entry < 0) return;
        // The month cell is rounded to the nearest whole number: 6.4 gives 6, and 12.6 gives 13,
        // which is refused. A cell that is not a number yields NaN, which fails both comparisons
        // and is refused too.
        const double month = std::nearbyint(CellNumber(sheet.Value(2, 10)));
        if (!(month >= 1 && month <= 12)) {
            stepText = "エクセルファイルの月が１～１２月ではありません。";
            return;
        }
        // The area follows the month's parity: month 6 gives area 1, month 7 gives area 0.
        m_.Area = static_cast<std::int16_t>(static_cast<int>(month) % 2 == 0 ? 1 : 0);
        FillMonthList(static_cast<int>(month));

        // Ready is 0 while the lists, records and caption are set, and goes back to 1 only after
        // the day data is shown.
        State.Ready = 0;
        NAMELIST.ListIndex(entry);
        HOZNLIST.ListIndex(m_.Area);
        // ListSeat is indexed by the list entry, so the entry found in the workbook picks the seat
        // whose records are read next.
        session_.CurrentSeat = m_.ListSeat[static_cast<std::size_t>(entry)];
        if (ReadPersonMonth(session_, session_.CurrentSeat, m_.PersonMonth) == ReadOutcome::Failed) return;
        for (int j = 0; j < 2; ++j)
            Kijundat[j].Text(BaseTimeDigits(m_.PersonMonth.BaseTime[static_cast<std::size_t>(j)].stored()));
        if (ReadSeat(session_, session_.CurrentSeat, m_.SeatRecord) == ReadOutcome::Failed) return;
        m_.PersonGroup = text::Trim(m_.SeatRecord.Group.get());
        // The workbook's person comes with the duty patterns and roster type of that person.
        if (ReadDutyPatterns(session_, session_.CurrentSeat, m_.DutyPatterns) == ReadOutcome::Failed) return;
        Caption(TimesheetCaption(session_.Settings, session_.CurrentSeat));
        ShowDayHeader();
        SetDayCount();
        // The calendar record is read after SetDayCount.
        if (ReadCalendarMonth(session_, m_) == ReadOutcome::Failed) return;

        // The day rows are read after the day count, area and work-item buffers have been set for
        // the workbook's month.
        if (!ReadMonthDays(sheet, m_.DayCount, m_.CurrentArea(), m_.ItemMonth, stepText, percent)) return;

        percent(80);
        ShowWorkItemRows();
        RefreshHourGrid();
        ShowWeekTimes(0);
        ShowExpectedOvertime();
        State.Ready = 1;
        // Totals are recomputed after Ready is back to 1.
        RecomputeTotals();
        percent(100);
        // Clearing the step text is what tells ImportFromExcel the read succeeded.
        stepText.clear();
    } catch (const ombrel::Error&) {
        // The step text names the step that failed.
    }
}

}  // namespace timesheet
