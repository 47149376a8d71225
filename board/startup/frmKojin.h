#pragma once
// The personal settings dialog 個人情報設定: who sits at this PC (page 個人登録), the detail texts
// of the statuses (行き先内容), the preset texts, the messenger and the chart orientation (各種設定１)
// and the options of the start, of going home and of the Windows shutdown (各種設定２). Its 設 定
// writes 個人名称.ini, set1.ini, 個人情報.ini and the registered seat's PC field; a write that fails
// is reported and the dialog stays open. 取 消 changes nothing.
#include <cstdint>

#include "board/BoardSession.h"
#include "board/StatusTable.h"
#include "platform/ui/ui.h"

namespace board {

class frmKojin : public ui::Form {
public:
    explicit frmKojin(BoardSession& session);

    // The pages, in index order.
    enum Page : std::int16_t { PageDetails = 0, PageOptions1 = 1, PageRegistration = 2, PageOptions2 = 3 };

    // ---- the buttons around the pages ----
    ui::ControlArray<ui::CommandButton> cmdCase{this, "cmdCase"};   // page buttons, index = Page
    ui::CommandButton cmdHelp{this, "cmdHelp"};                       // ？
    ui::CommandButton cmdOk{this, "cmdOk"};                           // 設 定
    ui::CommandButton cmdNg{this, "cmdNg"};                           // 取 消

    // ---- page 行き先内容 ----
    ui::Frame AFrame{this, "AFrame"};
    ui::ControlArray<ui::Label> ALabel1{&AFrame, "ALabel1"};          // 行き先１ .. 行き先10
    ui::ControlArray<ui::TextBox> AIKI1{&AFrame, "AIKI1"};            // the status names, index = StatusIndex
    ui::ControlArray<ui::Label> ALabel2{&AFrame, "ALabel2"};          // the column heads
    // The detail texts: ASS(c × 10 + k + 20) is detail k of column c; ASS(29), (39), (49), (59) stay hidden.
    ui::ControlArray<ui::TextBox> ASS{&AFrame, "ASS"};
    ui::ControlArray<ui::CommandButton> cmdSyou{&AFrame, "cmdSyou"};  // ３～６, ７～１０
    ui::Label ALabel3{&AFrame, "ALabel3"};                            // 注意事項

    // ---- page 各種設定１ ----
    ui::Frame DFrame{this, "DFrame"};
    ui::Frame fraCombo{&DFrame, "fraCombo"};                          // コンボボックス設定
    ui::ControlArray<ui::Label> DLabel1{&fraCombo, "DLabel1"};        // １ .. ８
    ui::ControlArray<ui::TextBox> DText1{&fraCombo, "DText1"};        // the eight preset texts
    ui::Frame fraDir{&DFrame, "fraDir"};
    ui::Label CDir{&fraDir, "CDir"};                                  // the messenger program
    ui::CommandButton cmdDir{&fraDir, "cmdDir"};                      // 変更
    ui::CommandButton cmdDir2{&fraDir, "cmdDir2"};                    // 使用しない
    ui::Frame fraHoukou{&DFrame, "fraHoukou"};                        // 初期表示設定
    ui::ControlArray<ui::OptionButton> BOption1{&fraHoukou, "BOption1"};   // index = [MUKI  ]

    // ---- page 個人登録 ----
    ui::Frame BFrame{this, "BFrame"};
    ui::Frame fraName{&BFrame, "fraName"};                            // 個人名称登録
    ui::ControlArray<ui::OptionButton> optName{&fraName, "optName"};  // 0 登録する, 1 登録しない
    ui::ComboBox cboName{&fraName, "cboName"};                        // the persons; ItemData = seat
    ui::Frame fraPc{&BFrame, "fraPc"};                                // コンピュータ名登録
    ui::Label lblPcName{&fraPc, "lblPcName"};
    ui::CheckBox chkIp{&fraPc, "chkIp"};                              // IPアドレスで登録する
    ui::TextBox txtIpAddress{&fraPc, "txtIpAddress"};
    ui::CommandButton cmdIpGet{&fraPc, "cmdIpGet"};                   // 取得
    ui::Label lblKojin{&BFrame, "lblKojin"};

    // ---- page 各種設定２ ----
    ui::Frame CFrame{this, "CFrame"};
    ui::CheckBox chk01{&CFrame, "chk01"};                             // [CHK01 ]
    ui::CheckBox chkJyocyu{&CFrame, "chkJyocyu"};                     // [JYOCYU]
    ui::ControlArray<ui::Label> lblJyocyu{&CFrame, "lblJyocyu"};      // its two notes
    ui::CheckBox chkMemoNoDel{&CFrame, "chkMemoNoDel"};               // [NODEL ]
    ui::Frame fraWinEnd{&CFrame, "fraWinEnd"};                        // Windows終了時の扱い
    ui::CheckBox chkWinEnd2{&fraWinEnd, "chkWinEnd2"};                // [WinEd2]
    ui::CheckBox chkWinEnd{&fraWinEnd, "chkWinEnd"};                  // [WinEnd]
    ui::Label lblWinEnd{&fraWinEnd, "lblWinEnd"};
    ui::Label lblWake{&CFrame, "lblWake"};                            // ●当日初回起動時に実行すること
    ui::CheckBox chkWakeWeb{&CFrame, "chkWakeWeb"};
    ui::CheckBox chkWakeSchedule{&CFrame, "chkWakeSchedule"};
    ui::CheckBox chkWakeKinmu{&CFrame, "chkWakeKinmu"};
    ui::Label lblStop{&CFrame, "lblStop"};                            // ●帰宅選択時に実行すること
    ui::CheckBox chkStopWeb{&CFrame, "chkStopWeb"};
    ui::CheckBox chkStopSchedule{&CFrame, "chkStopSchedule"};
    ui::CheckBox chkStopKinmu{&CFrame, "chkStopKinmu"};

    // ---- dialog state ----
    std::int16_t DialogPage = -1;        // the page shown; -1 before the first
    std::int16_t DetailPage = 0;         // 0: statuses 3 to 6, 1: statuses 7 to 10
    std::int16_t DialogOrientation = 0;  // the orientation chosen on 各種設定１
    bool DialogLoaded = false;           // false while the dialog fills its controls
    DetailTexts DetailText;              // DetailText[i][k]: detail k of StatusIndex i + 2

private:
    void Form_Load();
    void cmdCase_Click(int index);
    void cmdSyou_Click(int index);
    void cmdOk_Click();
    void cmdNg_Click();
    void cmdHelp_Click();
    void chkWinEnd_Click();
    void chkWinEnd2_Click();
    void cmdDir_Click();
    void cmdDir2_Click();
    void BOption1_Click(int index);
    void chkIp_Click();
    void cmdIpGet_Click();
    void ASS_GotFocus(int index);

    void subKojinLoad();
    void subNameLock();
    void subDetailStore();
    void subDetailShow();
    // The writes of 設 定 after its check, in order; false when one failed (it was reported).
    [[nodiscard]] bool SaveSettings(bool registering);

    BoardSession& session_;
};

}  // namespace board
