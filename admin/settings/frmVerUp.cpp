/*
 * Shows a short explanation and one command. After a yes, the command runs ForceVersionUp on the
 * server folder and turns each VersionUpOutcome into its own message. The explanation is set in
 * Form_Load, after the dialog has been placed over its owner or, lacking one, over the main
 * window.
 */
#include "admin/settings/frmVerUp.h"

#include <string>

#include "admin/AdminHelpers.h"
#include "admin/settings/VersionUp.h"
#include "shared/helpers/ui/dialogs.h"

namespace admin {

frmVerUp::frmVerUp(AdminSession& session) : ui::Form("frmVerUp"), session_(session) {
    helpers::SetUpFixedDialog(*this, "強制バージョンアップ", ui::vbStartUpManual, 6300, 3300);

    lblTitle.Move(240, 240, 5700, 1380);
    lblTitle.BackStyle(ui::vbTransparent);
    cmdUp.Caption("強制的にバージョンアップするようにする");
    cmdUp.Move(240, 1860, 4200, 495);
    cmdEnd.Caption("終了");
    cmdEnd.Move(4680, 1860, 1260, 495);
    cmdHelp.Caption("？");
    cmdHelp.ToolTipText("ヘルプ");
    cmdHelp.Move(5520, 120, 420, 375);

    Load = [this] { Form_Load(); };
    cmdUp.Click = [this] { cmdUp_Click(); };
    cmdEnd.Click = [this] { cmdEnd_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
}

void frmVerUp::Form_Load() {
    // When there is neither an owner nor a main window, the dialog keeps the position set in the
    // constructor.
    if (ui::Form* main = Owner() ? Owner() : session_.MainWindow) PlaceOverMain(*this, *main);
    lblTitle.Caption(
        "強制的にクライアントがバージョンアップするように設定します\r\n"
        "クライアントでバージョンアップが失敗した場合に実行します\r\n"
        "実行するとバージョンアップと同じ動きをします\r\n"
        "たぶん使うことは無いと思います");
}

void frmVerUp::cmdUp_Click() {
    // Only Yes goes on; any other answer returns with nothing done.
    if (ui::MsgBox("全てのクライアントのOmbrelをバージョンアップするように設定します\r\n実行しても宜しいですか？",
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1, "強制ﾊﾞｰｼﾞｮﾝｱｯﾌﾟ") != ui::vbYes)
        return;
    const VersionUpResult r = ForceVersionUp(session_.folder());
    switch (r.outcome) {
    case VersionUpOutcome::Done:
        ui::MsgBox("設定が完了しました\r\n試してみて下さい", ui::vbInformation, "正常終了");
        break;
    case VersionUpOutcome::ImageMissing:
        ui::MsgBox("SETUPフォルダにファイルが存在しません\r\nヘルプを見て足りないファイルが無いか確認して下さい",
                   ui::vbCritical, "エラー");
        break;
    case VersionUpOutcome::ImageEmpty:
        // r.image indexes VersionUpImages to name the empty file in the message.
        ui::MsgBox("SETUP\\" + std::string(VersionUpImages[r.image]) + "のサイズが０です\r\nSETUPフォルダに再度登録して下さい",
                   ui::vbCritical, "エラー");
        break;
    case VersionUpOutcome::StampFailed:
        ui::MsgBox("日付けの更新に失敗しました\r\n読み取り専用になっていないか確認して下さい", ui::vbCritical, "エラー");
        break;
    case VersionUpOutcome::Interrupted:
        break;   // the command ends without a message
    }
}

void frmVerUp::cmdEnd_Click() { ui::Unload(*this); }

// The help topic is the common server settings one, not this dialog's title.
void frmVerUp::cmdHelp_Click() { session_.ShowHelp(*this, "共通サーバ設定　強制ＵＰ"); }

}  // namespace admin
