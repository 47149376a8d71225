#pragma once
// The duty-roster hub 勤務表関連: switches the roster feature on or off, sets the roster start day
// (the day of the previous calendar month on which a roster month begins) and opens the roster
// dialogs: work items and groups, the calendar, the duty patterns and the yearly data. It edits
// the settings record in memory; the main window writes the record whenever the hub closes.
#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

class frmKinMain : public ui::Form {
public:
    explicit frmKinMain(AdminSession& session);

    ui::Label lblHead{this, "lblHead"};
    ui::CheckBox chkKinmu{this, "chkKinmu"};
    ui::Frame Frame1{this, "Frame1"};                           // 1.勤務表開始日
    ui::ControlArray<ui::OptionButton> optKaisi{&Frame1, "optKaisi"};
    ui::TextBox txtKINSTART{&Frame1, "txtKINSTART"};
    ui::Label lblKINSTART{&Frame1, "lblKINSTART"};             // 日から勤務表を使用する
    ui::ControlArray<ui::Label> lblKaisi{&Frame1, "lblKaisi"};  // the explanation
    ui::Frame Frame2{this, "Frame2"};                           // 2.タイムシート
    ui::CommandButton FORM2BTN{&Frame2, "FORM2BTN"};
    ui::Frame Frame3{this, "Frame3"};                           // 3.カレンダー
    ui::CommandButton CALBTN{&Frame3, "CALBTN"};
    ui::Frame Frame4{this, "Frame4"};                           // 4.勤務形態
    ui::CommandButton KINMUBTN{&Frame4, "KINMUBTN"};
    ui::Frame Frame5{this, "Frame5"};                           // 管理用
    ui::CommandButton cmdNen{&Frame5, "cmdNen"};
    ui::ControlArray<ui::Label> lblGroup{this, "lblGroup"};     // the lines beside the buttons
    ui::CommandButton cmdOk{this, "cmdOk"};                     // 保存
    ui::CommandButton cmdNg{this, "cmdNg"};                     // 取消
    ui::CommandButton cmdEnd{this, "cmdEnd"};                   // 終了
    ui::CommandButton cmdHelp{this, "cmdHelp"};                 // ？

    // The start day was touched (an option clicked, the day box clicked) since the controls were
    // last loaded: 保存 then asks first.
    bool StartDayTouched = false;

private:
    void Form_Load();
    void LoadControls();
    void optKaisi_Click(int index);
    void txtKINSTART_MouseDown();
    void txtKINSTART_KeyPress(int& keyAscii);
    void cmdOk_Click();
    void OpenCalendar();

    AdminSession& session_;
};

}  // namespace admin
