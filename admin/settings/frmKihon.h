#pragma once
// 基本設定: the short names of company and section, the administrator's name and mail, the board's
// scroll bars, the two web links, the notice page, the program password, the server time-out, the
// messenger port, the two live option switches and three menu switches of the board. It edits the
// settings record held in memory; the main window writes the record whenever it closes.
#include "admin/AdminSession.h"
#include "platform/ui/ui.h"

namespace admin {

class frmKihon : public ui::Form {
public:
    explicit frmKihon(AdminSession& session);

    // The boxes, each named by its label (Label1, by the order of the rows).
    ui::ControlArray<ui::Label> Label1{this, "Label1"};
    ui::ControlArray<ui::TextBox> TITLE{this, "TITLE"};    // 0 会社名略称, 1 課名略称
    ui::TextBox KANNAM{this, "KANNAM"};                    // 管理者名前
    ui::TextBox KANMIL{this, "KANMIL"};                    // 管理者Mail
    ui::TextBox TATESCR{this, "TATESCR"};                  // 縦スクロール
    ui::TextBox YOKOSCR{this, "YOKOSCR"};                  // 横スクロール
    ui::ControlArray<ui::TextBox> txtWWW{this, "txtWWW"};  // ＷＥＢ１, ＷＥＢ２
    ui::TextBox txtHtmlAdr{this, "txtHtmlAdr"};            // 連絡事項HTML
    ui::TextBox txtPassword{this, "txtPassword"};          // masked
    ui::Label lblPassword{this, "lblPassword"};            // "Dunmereのパスワード"
    ui::TextBox txtServerTimout{this, "txtServerTimout"};
    ui::TextBox txtIpmsgPort{this, "txtIpmsgPort"};

    // OptionFlag[i] by C1(i): only 17 and 18 are live; 1, 2, 3, 7 and 8 are not shown.
    ui::Frame Frame1{this, "Frame1"};
    ui::ControlArray<ui::CheckBox> C1{&Frame1, "C1"};
    // FeatureFlag[i] by NOPT2(i), i = 0, 1, 5: the board's menus.
    ui::Frame Frame2{this, "Frame2"};
    ui::ControlArray<ui::CheckBox> NOPT2{&Frame2, "NOPT2"};

    ui::CommandButton cmdOk{this, "cmdOk"};       // 保存
    ui::CommandButton cmdNg{this, "cmdNg"};       // 取消
    ui::CommandButton cmdEnd{this, "cmdEnd"};     // 終了
    ui::CommandButton cmdHelp{this, "cmdHelp"};   // ？

    // Fills every box from the record.
    void KihonShow();

private:
    void Form_Load();
    void cmdOk_Click();
    void cmdNg_Click();
    void cmdEnd_Click();
    void cmdHelp_Click();

    AdminSession& session_;
};

}  // namespace admin
