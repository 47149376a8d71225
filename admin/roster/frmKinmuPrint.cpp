#include "admin/roster/frmKinmuPrint.h"

#include "admin/AdminHelpers.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "shared/helpers/tasks.h"
#include "shared/helpers/ui/progress.h"
#include "shared/records/recordfiles.h"

namespace admin {

namespace {

void ShowWorkbookFailure() {
    ui::MsgBox("エラーになりました\r\n勤務形態.xls をＥｘｃｅｌで開いてないか確認して下さい", ui::vbOKOnly | ui::vbExclamation,
               "エラー");
}

}  // namespace

frmKinmuPrint::frmKinmuPrint(AdminSession& session, const PatternList& patterns)
    : ui::Form("frmKinmuPrint"), session_(session), patterns_(patterns) {
    // No caption and no control box: the user cannot close the window while it works.
    Caption("");
    BorderStyle(ui::vbFixedDialog);
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    ShowInTaskbar(false);
    StartUpPosition(ui::vbStartUpOwner);
    Move(0, 0, 4800, 1680);

    lbl1.Caption("起動中");
    lbl1.FontSize(18);
    lbl1.FontBold(true);
    lbl1.Alignment(ui::vbCenter);
    lbl1.Move(240, 180, 4320, 480);
    pic1.BackColor(0xFFFFFF);
    pic1.Move(240, 840, 4320, 420);
    Timer1.Interval(10);
    Timer1.Enabled(true);

    Timer1.Tick = [this] { Timer1_Timer(); };
}

void frmKinmuPrint::Timer1_Timer() {
    Timer1.Enabled(false);
    const std::string format = records::FileIn(session_.folder(), PatternTemplateFile);
    const std::string workbook = records::FileIn(session_.folder(), PatternWorkbookFile);
    bool ready = true;
    try {
        os::CopyFile(format, workbook);
    } catch (const os::IoError&) {
        ready = false;
    }
    if (ready) {
        const PatternProgress progress{
            .pattern =
                [this](int patternNo) {
                    lbl1.Caption(std::to_string(patternNo) + "/40");
                    helpers::ShowPercent(pic1, 0);
                    ui::DoEvents();
                },
            .percent =
                [this](int percent) {
                    helpers::ShowPercent(pic1, static_cast<std::int16_t>(percent));
                    ui::DoEvents();
                },
        };
        // A workbook that could not be filled and saved whole is not handed to the user as if
        // it were complete.
        ready = MakePatternWorkbook(workbook, patterns_, progress);
    }
    if (ready) {
        try {
            static_cast<void>(helpers::TskKidou(0, workbook));   // not looked at: the workbook stays made
        } catch (const os::IoError&) {
            ready = false;
        }
    }
    if (!ready) ShowWorkbookFailure();
    ui::Unload(*this);
}

}  // namespace admin
