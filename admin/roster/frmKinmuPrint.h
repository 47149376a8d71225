#pragma once
// The duty-pattern workbook in progress: a small window without caption, opened modally by the
// duty patterns' Excel出力, that copies the template over 勤務形態.xls in the program folder,
// fills it with the 40 patterns through the office (the label shows the pattern being written,
// the bar its segments), opens the finished workbook for the user and closes itself.
#include "admin/AdminSession.h"
#include "admin/roster/PatternWorkbook.h"
#include "platform/ui/ui.h"

namespace admin {

class frmKinmuPrint : public ui::Form {
public:
    // `patterns`: the patterns as the duty-pattern window holds them in memory.
    frmKinmuPrint(AdminSession& session, const PatternList& patterns);

    ui::Label lbl1{this, "lbl1"};             // 起動中, then the pattern being written ("12/40")
    ui::PictureBox pic1{this, "pic1"};        // the bar
    ui::Timer Timer1{this, "Timer1"};         // starts the work once the window shows

private:
    void Timer1_Timer();

    AdminSession& session_;
    PatternList patterns_;
};

}  // namespace admin
