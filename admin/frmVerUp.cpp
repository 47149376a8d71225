#include "admin/frmVerUp.h"

#include <cmath>
#include <string>

#include "admin/AdminHelpers.h"
#include "admin/Form1.h"
#include "platform/core/clock.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "shared/helpers/paths.h"
#include "shared/helpers/shellhelpers.h"
#include "shared/records/recordfiles.h"

namespace admin {

bool TouchFileTimes(std::string_view path) {
    // The present moment to the second.
    double now = std::floor(core::Now() * 86400.0 + 1e-6) / 86400.0;
    try {
        if (!os::FileExists(path)) return false;
        os::TestOpenForWrite(path);
        os::SetFileDateTime(path, now);
    } catch (const os::IoError&) {
        return false;
    }
    return true;
}

frmVerUp::frmVerUp(AdminSession& session) : ui::Form("frmVerUp"), session_(session) {
    Caption("強制バージョンアップ");
    BorderStyle(ui::vbFixedDialog);
    MinButton(false);
    MaxButton(false);
    ShowInTaskbar(false);
    StartUpPosition(ui::vbStartUpManual);
    Move(0, 0, 6300, 3300);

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
    ui::Form* main = Owner();
    if (!main) {
        for (ui::Form* f : ui::Forms())
            if (dynamic_cast<Form1*>(f)) main = f;
    }
    if (main) PlaceOverMain(*this, *main);
    lblTitle.Caption(
        "強制的にクライアントがバージョンアップするように設定します\r\n"
        "クライアントでバージョンアップが失敗した場合に実行します\r\n"
        "実行するとバージョンアップと同じ動きをします\r\n"
        "たぶん使うことは無いと思います");
}

void frmVerUp::cmdUp_Click() {
    if (ui::MsgBox("全てのクライアントのOmbrelをバージョンアップするように設定します\r\n実行しても宜しいですか？",
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1, "強制ﾊﾞｰｼﾞｮﾝｱｯﾌﾟ") != ui::vbYes)
        return;
    try {
        std::string paths[3];
        for (int i = 0; i < 3; ++i)
            paths[i] = helpers::PathChg("..\\SETUP\\" + std::string(ImageNames[i]), session_.folder());

        for (const std::string& p : paths) {
            if (!os::FileExists(p)) {
                ui::MsgBox("SETUPフォルダにファイルが存在しません\r\nヘルプを見て足りないファイルが無いか確認して下さい",
                           ui::vbCritical, "エラー");
                return;
            }
        }
        // Every size is checked before the first image is stamped.
        for (int i = 0; i < 3; ++i) {
            if (os::FileLen(paths[i]) == 0) {
                ui::MsgBox("SETUP\\" + std::string(ImageNames[i]) + "のサイズが０です\r\nSETUPフォルダに再度登録して下さい",
                           ui::vbCritical, "エラー");
                return;
            }
        }
        for (const std::string& p : paths) {
            if (!TouchFileTimes(p)) {
                ui::MsgBox("日付けの更新に失敗しました\r\n読み取り専用になっていないか確認して下さい", ui::vbCritical,
                           "エラー");
                return;
            }
        }
        ui::MsgBox("設定が完了しました\r\n試してみて下さい", ui::vbInformation, "正常終了");
    } catch (const os::IoError&) {
        // Any other failure (an image that vanished between the checks) ends the command silently.
    }
}

void frmVerUp::cmdEnd_Click() { ui::Unload(*this); }

void frmVerUp::cmdHelp_Click() {
    helpers::HelpPage(0, records::FileIn(session_.folder(), "行き先ヘルプ.HLP"), "共通サーバ設定　強制ＵＰ");
}

}  // namespace admin
