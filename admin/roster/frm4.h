#pragma once
// 勤務表カレンダー設定: the roster calendar Calen.tmp, one roster month at a time. For each day of
// the month a planned start, a planned end and a day mark (休日 or a duty pattern's calendar key);
// a blank day takes the person's own settings. The days of a roster month are those of the shared
// roster-month procedure, so the calendar lines up with the board's and the timesheets' months.
// 保存 writes the month's record at once (the file is the roster calendar module's); the last month
// set is a memo in the settings record.
#include <cstdint>

#include "admin/AdminSession.h"
#include "admin/roster/RosterCalendar.h"
#include "platform/ui/ui.h"
#include "shared/records/roster.h"

namespace admin {

class frm4 : public ui::Form {
public:
    explicit frm4(AdminSession& session);

    ui::ControlArray<ui::Label> lblNote{this, "lblNote"};
    ui::Label lblList{this, "lblList"};                   // 設定月
    ui::ComboBox LIST1{this, "LIST1"};                    // the roster month
    ui::TextBox Nen{this, "Nen"};                         // its year
    ui::Label lblNen{this, "lblNen"};
    ui::ControlArray<ui::Label> lblKijun{this, "lblKijun"};
    ui::ControlArray<ui::TextBox> Kijundat{this, "Kijundat"};   // base start, base end
    ui::ControlArray<ui::Label> lblEnd{this, "lblEnd"};
    ui::ControlArray<ui::TextBox> END_NEN{this, "END_NEN"};     // last year and month set
    ui::ControlArray<ui::Label> lblRow{this, "lblRow"};
    // Column i (0 to 30) is day i + 1 of the roster month.
    ui::ControlArray<ui::Label> HI{this, "HI"};           // day of the month
    ui::ControlArray<ui::Label> YOU{this, "YOU"};         // weekday
    ui::ControlArray<ui::TextBox> YKdat{this, "YKdat"};   // planned start
    ui::ControlArray<ui::TextBox> YSdat{this, "YSdat"};   // planned end
    ui::ControlArray<ui::TextBox> MUMO{this, "MUMO"};     // day mark
    ui::CommandButton KIJYUN{this, "KIJYUN"};             // 基準設定
    ui::CommandButton JIclr{this, "JIclr"};               // 当月クリア
    ui::CommandButton OKBTN{this, "OKBTN"};               // 保存
    ui::CommandButton NGBTN{this, "NGBTN"};               // 取消
    ui::CommandButton ENDBTN{this, "ENDBTN"};             // 終了
    ui::CommandButton cmdHelp{this, "cmdHelp"};           // ？

    // The roster month being edited, its year, its first day and its number of days.
    int Month() const { return month_; }
    int Year() const { return year_; }
    double FirstDay() const { return firstDay_; }
    int Days() const { return days_; }
    // The date of column i.
    double ColumnDate(int i) const { return firstDay_ + i; }

private:
    void Form_Load();
    void LIST1_Click();
    void KIJYUN_Click();
    void JIclr_Click();
    void OKBTN_Click();
    // The columns of the month being edited: year, dates, weekdays and how many are shown.
    void SetCalendarDays();
    // Reads the month's record and shows it; a failed read keeps the controls as they are and
    // refuses 保存 until a read succeeds.
    void ReadRosterMonthRecord();
    void ShowCalendarMonth();
    void SelectAllOf(ui::TextBox& box);

    int month_ = 4, year_ = 0, days_ = 30;
    double firstDay_ = 0;
    bool opened_ = false;
    bool listing_ = false;   // the list is being set by the dialog itself
    records::CalenRecord record_;
    AdminSession& session_;
};

}  // namespace admin
