/*
 * Exports one calendar month of the yearly data to a CSV file, or imports one back, through
 * ExportNendataMonth and ImportNendataMonth in the session's folder. Each list stores its month
 * number 1 to 12 as ItemData, and the calls receive that number, not the list index. A failed
 * export shows up as an os::IoError, and a failed import as a false return; both end in the same
 * error message.
 */
#include "admin/roster/frm6.h"

#include "admin/roster/NendataCsv.h"
#include "platform/os/errors.h"
#include "platform/text/numbers.h"
#include "shared/helpers/ui/dialogs.h"

namespace admin {

frm6::frm6(AdminSession& session) : ui::Form("frm6"), session_(session) {
    helpers::SetUpFixedDialog(*this, "年間データ編集", ui::vbStartUpManual, 6600, 4560);

    lblHead.Caption("勤務表の年間データの変換を行います。\r\nＣＳＶ形式のファイルに変換することで、Excelでの編集ができます。\r\n"
                    "尚、年間データは月単位で扱います。");
    lblHead.Move(240, 120, 6120, 780);

    const char* months[12] = {"１月", "２月", "３月", "４月", "５月", "６月", "７月", "８月", "９月", "１０月", "１１月", "１２月"};
    struct Side { ui::Frame& frame; const char* caption; ui::Label& label; const char* label_caption; ui::ComboBox& list;
                  ui::CommandButton& button; const char* button_caption; double top; };
    for (const Side& s : {Side{Frame1, "エクスポート  ( nendata.tmp -> nendataXX.csv )", lblInput, "CSVに変換する月", lstInput,
                               cmdHozon, "ＣＳＶファイルに保存する", 1020},
                          Side{Frame2, "インポート  ( nendataXX.csv -> nendata.tmp )", lblOutput, "読み込む月", lstOutput,
                               cmdFuku, "ＣＳＶファイルを読み込む", 2280}}) {
        s.frame.Caption(s.caption);
        s.frame.Move(240, s.top, 6120, 1080);
        s.label.Caption(s.label_caption);
        s.label.Move(120, 330, 1680, 255);
        s.list.Style(ui::vbComboDropdownList);
        // ItemData of each entry is its month, so January is 1.
        for (int m = 1; m <= 12; ++m) {
            s.list.AddItem(months[m - 1]);
            s.list.ItemData(s.list.NewIndex(), m);
        }
        s.list.ToolTipText("表示する月を選択します。");
        s.list.Move(1800, 300, 1080, 300);
        s.button.Caption(s.button_caption);
        s.button.Move(3120, 270, 2760, 390);
    }
    helpers::PlaceButtons(390, {
        {cmdEnd, "終了", 4080, 3540, 1200},
        {cmdHelp, "？", 5400, 3540, 480},
    });
    cmdHelp.ToolTipText("ヘルプ");

    Load = [this] {
        // Placed at the main window's top-left corner.
        if (session_.MainWindow) Move(session_.MainWindow->Left(), session_.MainWindow->Top());
        // Both lists start on January.
        lstInput.ListIndex(0);
        lstOutput.ListIndex(0);
    };
    cmdHozon.Click = [this] { cmdHozon_Click(); };
    cmdFuku.Click = [this] { cmdFuku_Click(); };
    cmdEnd.Click = [this] { ui::Unload(*this); };
    cmdHelp.Click = [this] {
        // The help is owned by the main window.
        ui::Form& owner = session_.MainWindow ? *session_.MainWindow : static_cast<ui::Form&>(*this);
        session_.ShowHelp(owner, "共通サーバ設定　年間データ設定");
    };
}

void frm6::cmdHozon_Click() {
    // Export is refused when nothing is selected.
    if (lstInput.ListIndex() < 0) {
        ui::MsgBox("月を指定して下さい", ui::vbOKOnly | ui::vbExclamation, "指定エラー");
        return;
    }
    // Anything but Yes cancels before any file is touched.
    if (ui::MsgBox("CSVファイルに変換してよろしいですか？", ui::vbYesNo | ui::vbQuestion, "実行確認") != ui::vbYes) return;
    try {
        // The month number comes from ItemData, not from ListIndex.
        ExportNendataMonth(session_.folder(), lstInput.ItemData(lstInput.ListIndex()));
    } catch (const os::IoError&) {
        ui::MsgBox("異常終了しました。\r\n nendataXX.tmp か nendata.csv が異常です。", ui::vbOKOnly | ui::vbCritical,
                   "書き込みエラー");
        return;
    }
    ui::MsgBox("正常に書き込みました。", ui::vbOKOnly, "正常終了");
}

void frm6::cmdFuku_Click() {
    if (ui::MsgBox("CSVファイルを読み込みますが、よろしいですか？\r\nnendata.tmpをバックアップしておくことを、お勧めします。",
                   ui::vbYesNo | ui::vbQuestion, "実行確認") != ui::vbYes)
        return;
    // Unlike export, import falls back to January when nothing is selected.
    const int month = lstOutput.ItemData(std::max(lstOutput.ListIndex(), 0));
    if (!ImportNendataMonth(session_.folder(), month)) {
        // The month is shown as two digits, so 3 gives "nendata03月.csv".
        ui::MsgBox("異常終了しました。\r\n nendata" + text::Format(month, "00") + "月.csv か nendata.tmp が異常です。",
                   ui::vbOKOnly | ui::vbCritical, "書き込みエラー");
        return;
    }
    ui::MsgBox("正常に書き込みました。", ui::vbOKOnly, "正常終了");
}

}  // namespace admin
