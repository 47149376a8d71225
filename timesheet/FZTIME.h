#pragma once
// The timesheet window: one person's roster month seven days at a time, with planned and actual
// times, a memo per day, ten work-item rows with their hours per day, and the month's totals. It
// loads the person the start-up names, shows the area of today's roster month and the month last
// saved in it, and scrolls to today.
#include <cstdint>
#include <functional>

#include "platform/office/office.h"
#include "platform/ui/ui.h"
#include "timesheet/MonthTotals.h"
#include "timesheet/TimesheetSession.h"

namespace timesheet {

// The window's own state: while it writes its own boxes, whether the month has unsaved edits, the
// lists' guards against their own changes, the cell and memo the entry works on, and what the
// window shows of the month: the month list's area, the first day column and the work-item view.
struct FormState {
    std::int16_t Ready = 0;     // 0 while the window writes its own boxes
    std::int16_t Changed = 0;   // -1: edits not saved
    std::int16_t NameListArmed = 1, AreaListArmed = 1;
    std::int16_t MemoAutoSet = 0;
    std::int16_t SaveOk = 0;
    std::int16_t GridRow = 0, GridColumn = 0;
    std::int16_t MonthListArea = -1;    // the area whose months the month list holds
    std::int16_t FirstVisibleDay = 0;   // DayIndex of the first day column
    std::int16_t ItemView = 0;          // 0: indirect items 0-9 in the rows, 1: direct items 10-19
};

class FZTIME : public ui::Form {
public:
    explicit FZTIME(TimesheetSession& session);

    // ---- top row ----
    ui::ComboBox NAMELIST{this, "NAMELIST"};
    ui::ComboBox HOZNLIST{this, "HOZNLIST"};
    ui::ComboBox TUKILIST{this, "TUKILIST"};
    ui::Label Text7{this, "Text7"};
    ui::CommandButton cmdOffLine{this, "cmdOffLine"};
    ui::ControlArray<ui::CommandButton> HYOUJI{this, "HYOUJI"};

    // ---- the day grid ----
    ui::Frame Frame1{this, "Frame1"};
    ui::Label HI{&Frame1, "HI"};
    ui::ControlArray<ui::Label> Label3{&Frame1, "Label3"};
    ui::ControlArray<ui::TextBox> YKdat{&Frame1, "YKdat"};
    ui::ControlArray<ui::TextBox> YSdat{&Frame1, "YSdat"};
    ui::ControlArray<ui::TextBox> JKdat{&Frame1, "JKdat"};
    ui::ControlArray<ui::TextBox> JSdat{&Frame1, "JSdat"};
    ui::ControlArray<ui::TextBox> MUMO{&Frame1, "MUMO"};
    ui::ControlArray<ui::TextBox> M1{&Frame1, "M1"};
    ui::ControlArray<ui::TextBox> COM1{&Frame1, "COM1"};
    ui::ControlArray<ui::Label> TMAX{&Frame1, "TMAX"};
    ui::ControlArray<ui::TextBox> TIMDAT{&Frame1, "TIMDAT"};
    ui::Label M1ALL{&Frame1, "M1ALL"};
    ui::Label TMAXALL{&Frame1, "TMAXALL"};
    ui::Label ZMAXALL{&Frame1, "ZMAXALL"};
    ui::ControlArray<ui::Label> TTMAX{&Frame1, "TTMAX"};
    ui::ControlArray<ui::Label> ZZMAX{&Frame1, "ZZMAX"};
    // The totals box at the frame's top left.
    ui::Label Label1{&Frame1, "Label1"};
    ui::Label LTei{&Frame1, "LTei"};
    ui::Label LZan{&Frame1, "LZan"};
    ui::Label LGou{&Frame1, "LGou"};
    ui::Label LTei2{&Frame1, "LTei2"};
    ui::Label LZan2{&Frame1, "LZan2"};
    ui::Label LGou2{&Frame1, "LGou2"};
    ui::Label LCyo{&Frame1, "LCyo"};
    ui::ControlArray<ui::Label> LCyoKou{&Frame1, "LCyoKou"};
    ui::Label LKYUUKA{&Frame1, "LKYUUKA"};
    ui::HScrollBar HScroll1{this, "HScroll1"};

    // ---- lower part ----
    ui::Label LFlex{this, "LFlex"};
    ui::Label LJigo{this, "LJigo"};
    ui::Label LNasi{this, "LNasi"};
    ui::Label LWeek{this, "LWeek"};
    ui::Label LTai{this, "LTai"};
    ui::CommandButton cmdOpen{this, "cmdOpen"};
    ui::CommandButton HOZON{this, "HOZON"};
    ui::CommandButton READ{this, "READ"};
    ui::CommandButton cmdWWW{this, "cmdWWW"};
    ui::CommandButton cmdHelp{this, "cmdHelp"};
    ui::Label Label2{this, "Label2"};
    ui::ControlArray<ui::TextBox> Kijundat{this, "Kijundat"};
    ui::CommandButton KIJYUN{this, "KIJYUN"};
    ui::CommandButton JIclr{this, "JIclr"};
    ui::CommandButton OKBTN{this, "OKBTN"};
    ui::CommandButton NGBTN{this, "NGBTN"};
    ui::CommandButton ENDBTN{this, "ENDBTN"};

    // ---- the quick help ----
    ui::Frame frmHelp{this, "frmHelp"};
    ui::ControlArray<ui::TextBox> txtHelp{&frmHelp, "txtHelp"};

    // The month's figures as the labels show them (the yearly summary entry takes them).
    MonthFigures Totals;
    // The window's own state (the month's record buffers are the session's month model).
    FormState State;

    // ---- procedures the timesheet's parts share ----
    void ReloadPerson();
    void LoadPersonMonth();
    void RefreshPersonView();
    void FillWorkItemRows(int renew);
    void ShowWorkItemRows();
    void StoreItemRows();
    void SetDayCount();
    void RecomputeTotals();
    void ClearMonth();
    void ShowWeekTimes(int mode);
    void FillMonthList(int month);
    void ReadShownMonth();
    void ShowDayHeader();
    void LoadCalendarMonth();
    void RefreshHourGrid();
    void ShowHourCell(int index);
    void ShowWeekDayTotals();

    // ---- time and memo entry ----
    void CheckDayHoursChanged(int c);
    void ClearGridColumn(int c);
    void WarnOver24Hours();
    // ---- month totals and counters ----
    void ShowMonthTotals();
    void ShowExpectedRegular();
    void ShowExpectedOvertime();
    void ShowPlanTotal();
    void CountFlexAndLeave();
    void CountLateAndNoRest();
    void ShowDirectRatio();
    void SumItemMonthTotals();
    // ---- the work-item grid ----
    void SplitDayItemHours();
    void StoreHourCell(int index);
    void ShowItemRowTotals();
    void ShowItemRowTotal(int index);
    void ShowDayRegular(int c);
    void ShowDayOvertime(int c);
    void StoreDayRegular(int c);
    void StoreDayOvertime(int c);
    void ShowRegularTotal();
    void ShowOvertimeTotal();
    // ---- saving ----
    void SaveTimesheet();
    // ---- the month workbook ----
    // Writes the shown month into the person's workbook of the year, offers the print, and reports.
    void ExportMonthWorkbook(int year);
    // Reads the workbook at `path` into the window; the step that failed, empty when all went well.
    [[nodiscard]] std::string ImportFromExcel(const std::string& path);
    void ExcelReadSheet(office::Workbook& book, std::string& stepText, ui::PictureBox& bar);

    // ---- handlers ----
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Form_Unload(int& cancel);
    void ENDBTN_Click();
    void cmdOpen_Click();
    void cmdWWW_Click();
    void cmdHelp_Click();
    void frmHelp_Click();
    void JIclr_Click();
    void HYOUJI_Click(int index);
    void cmdOffLine_Click();
    void TUKILIST_Click();
    void HScroll1_Change();
    void YKdat_GotFocus(int c);
    void YSdat_GotFocus(int c);
    void JKdat_GotFocus(int c);
    void JSdat_GotFocus(int c);
    void MUMO_GotFocus(int c);
    void M1_GotFocus(int r);
    void COM1_GotFocus(int r);
    void Kijundat_GotFocus(int i);
    void YKdat_Change(int c);
    void YSdat_Change(int c);
    void JKdat_Change(int c);
    void JSdat_Change(int c);
    void MUMO_Change(int c);
    void M1_Change(int r);
    void COM1_Change(int r);
    void txtHelp_Click(int i);
    void TIMDAT_GotFocus(int index);
    void TIMDAT_Change(int index);
    void TTMAX_Change(int c);
    void ZZMAX_Change(int c);
    void LTei_Change();
    void LZan_Change();
    void OKBTN_Click();
    void NAMELIST_Click();
    void HOZNLIST_Click();
    void NGBTN_Click();
    void KIJYUN_Click();
    void HOZON_Click();
    void READ_Click();

private:
    // The controls' places, captions and tips, and the quick help's tables (FZTIMELayout.cpp).
    void LayOut();
    void LayOutDayGrid();
    void LayOutTotals();
    void LayOutHelp();
    void Bind();
    void LoadWindowSettings();
    void LoadNameList();
    void SelectRosterMonth();
    // A load that cannot go on: the message, and the program ends writing nothing.
    [[noreturn]] void ReadFailed();
    void BindEntry();
    // Selects the person list's entry of CurrentSeat again without asking.
    void ReselectPerson();
    // Entering a box: its text selected for overwriting, and the month counts as changed.
    void SelectForEntry(ui::TextBox& box, int length);
    void ShowActualColumn();

    TimesheetSession& session_;
    MonthModel& m_;
};

}  // namespace timesheet
