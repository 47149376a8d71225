#pragma once
// The board window: the menu bar, the side column (status text, buttons, duty panels, status
// legend, plan list, notices) and, right of it, the seat chart. Its creation runs the whole board
// start (StartBoard): a refusal shows its one message and ends the program before the window is
// shown. Items whose windows or actions belong to other parts of the board stay disabled.
#include "board/BoardPrograms.h"
#include "board/BoardSession.h"
#include "board/SeatChart.h"
#include "board/SeatSelection.h"
#include "platform/ui/ui.h"

namespace board {

class frmMain : public ui::Form {
public:
    explicit frmMain(BoardSession& session);

    // ---- menu bar ----
    ui::Menu menuALL{this, "menuALL"};                       // 全体情報
    ui::Menu mnuList{&menuALL, "mnuList"};                   // リスト表示
    ui::Menu mnull1{&menuALL, "mnull1"};
    ui::Menu mAjisseki{&menuALL, "mAjisseki"};               // Tallomer
    ui::Menu mGrp{&menuALL, "mGrp"};                         // Gantrel
    ui::ControlArray<ui::Menu> mnuHoanToban{&menuALL, "mnuHoanToban"};   // duty lists 1 to 3 (index 0 to 2)
    ui::Menu mnuKanri{&menuALL, "mnuKanri"};                 // Lendrick, or the loan register's name
    ui::Menu mnuKaigiYoyaku{&menuALL, "mnuKaigiYoyaku"};     // 会議室予約
    ui::Menu mnull6{&menuALL, "mnull6"};
    ui::ControlArray<ui::Menu> mnuWWW{&menuALL, "mnuWWW"};   // ＷＥＢ１, ＷＥＢ２
    ui::Menu mnull2{&menuALL, "mnull2"};
    ui::Menu mAksetMain{&menuALL, "mAksetMain"};             // 自動更新設定
    ui::ControlArray<ui::Menu> mAkset{&mAksetMain, "mAkset"};   // 0 手動更新 .. 3 ５分更新
    ui::Menu mAdipMain{&menuALL, "mAdipMain"};               // 選択表示設定
    ui::ControlArray<ui::Menu> mAdip{&mAdipMain, "mAdip"};      // 1 内々線 .. 6 設定者名
    ui::Menu mnuTipAll{&menuALL, "mnuTipAll"};               // 全内々線表示
    ui::Menu mnuMainServer{&menuALL, "mnuMainServer"};       // サーバ切替
    ui::ControlArray<ui::Menu> mnuServer{&mnuMainServer, "mnuServer"};   // 0 to 9
    ui::Menu mnull3{&menuALL, "mnull3"};
    ui::Menu ENDsen{&menuALL, "ENDsen"};                     // 終了

    ui::Menu menuDATA{this, "menuDATA"};                     // 個人情報: the personal settings dialog

    ui::Menu mnuBai{this, "mnuBai"};                         // 表示倍率
    ui::Menu mnuSizeMain{&mnuBai, "mnuSizeMain"};            // フォント指定
    ui::ControlArray<ui::Menu> mnuSize{&mnuSizeMain, "mnuSize"};         // index = points
    ui::Menu mnuZasekiMain{&mnuBai, "mnuZasekiMain"};        // 座席倍率指定
    ui::ControlArray<ui::Menu> mnuZaseki{&mnuZasekiMain, "mnuZaseki"};   // index = percent
    ui::Menu mnuHoukouMain{&mnuBai, "mnuHoukouMain"};        // 初期表示設定 (SecondaryBoard only)
    ui::ControlArray<ui::Menu> mnuHoukou{&mnuHoukouMain, "mnuHoukou"};   // index = [MUKI  ]

    ui::Menu menuHELP{this, "menuHELP"};                     // 　ヘルプ　
    ui::Menu mXdisp{&menuHELP, "mXdisp"};                    // ヘルプ
    ui::Menu mhlpREV{&menuHELP, "mhlpREV"};                  // バージョン情報

    ui::Menu mnuList2{this, "mnuList2"};                     // リスト表示 on the menu bar
    ui::Menu mnuKanri2{this, "mnuKanri2"};                   // the loan register on the menu bar
    ui::Menu mnuKaigiYoyaku2{this, "mnuKaigiYoyaku2"};       // 会議室予約 on the menu bar

    // ---- the status menu, shown as a pop-up over the chart ----
    ui::Menu setDAT{this, "setDAT"};                         // 設定
    // setDATA(1) 在席, (11) 帰宅, (10·s) the plain entry and (10·s + 1) the sub-menu of StatusIndex s.
    ui::ControlArray<ui::Menu> setDATA{&setDAT, "setDATA"};
    // The items 1 to 9 of the sub-menus setDATA(21) .. setDATA(91): setIKI[s - 2] for StatusIndex s.
    ui::ControlArray<ui::Menu> setIKI1{&setDAT, "setIKI1"}, setIKI2{&setDAT, "setIKI2"}, setIKI3{&setDAT, "setIKI3"},
        setIKI4{&setDAT, "setIKI4"}, setIKI5{&setDAT, "setIKI5"}, setIKI6{&setDAT, "setIKI6"}, setIKI7{&setDAT, "setIKI7"},
        setIKI8{&setDAT, "setIKI8"};
    ui::Menu mnuYoyaku{&setDAT, "mnuYoyaku"};                // 帰宅予約
    ui::Menu mnull4{&setDAT, "mnull4"};
    ui::Menu mAtuki{&setDAT, "mAtuki"};                      // 勤務表
    ui::Menu mnuSc{&setDAT, "mnuSc"};                        // スケジュール
    ui::Menu mnull5{&setDAT, "mnull5"};
    ui::Menu mAsousin{&setDAT, "mAsousin"};                  // MSG送信
    ui::Menu mMemo{&setDAT, "mMemo"};                        // メモを残す

    // ---- the side column ----
    ui::CommandButton kosinbtm{this, "kosinbtm"};            // 情報更新
    ui::CommandButton saisyou{this, "saisyou"};              // 終 了
    ui::TextBox Text1{this, "Text1"};                        // the current seat's status text
    ui::ComboBox Combo1{this, "Combo1"};                     // the status-text entry with the preset texts
    ui::ControlArray<ui::CommandButton> Command1{this, "Command1"};   // 0 設定, 1 取消
    ui::ControlArray<ui::ListBox> lstToban{this, "lstToban"};         // duty panels 1 to 6 (index 0 to 5)
    ui::Frame Frame4{this, "Frame4"};                        // the status legend
    ui::ControlArray<ui::Label> Label4{&Frame4, "Label4"};   // index = StatusIndex
    ui::ListBox time1{this, "time1"};                        // the plan list
    ui::ListBox renraku{this, "renraku"};                    // the notices

    // Design places of the side column, in twips.
    static constexpr double SideLeft = 60, SideWidth = 1800;
    static constexpr double DutyPanelTop = 1680, DutyPanelHeight = 450;
    static constexpr double LegendTop = DutyPanelTop + 6 * DutyPanelHeight;
    static constexpr double LegendFullHeight = 1215;
    static constexpr double PlanTop = LegendTop + LegendFullHeight + 60, PlanHeight = 1100;
    static constexpr double NoticeTop = PlanTop + PlanHeight;
    // The notice panel takes the plan list's place and height when the plan list is not in use.
    static constexpr double NoticeHeight = 1860, NoticeWidth = 1575;

    // ---- the seat chart, its refresh, selection and tips, duty lists, plan list and notices
    //      (frmMainChart.cpp) ----
    SeatChart chart;            // what each seat shows
    SeatSelection selection;    // the selected seats, CurrentSeat and TargetSeat

    // ---- status entry, the time-entry panel and its calendar, presence and shutdown
    //      (frmMainStatus.cpp) ----

    // ---- the side windows: memos, the memo list, the list view, messages and the going-home
    //      reservation (frmMainSide.cpp) ----

    // ---- the start-up sequence, the other programs, server switching, notice editing and the
    //      environment check (frmMainPrograms.cpp) ----
    ui::Menu mnuKankyou{&menuHELP, "mnuKankyou"};            // 環境チェック
    ui::Menu mnuDllChk{&menuHELP, "mnuDllChk"};              // ＤＬＬチェック
    ui::Menu mnuRenRaku{this, "mnuRenRaku"};                 // 連絡事項: edit the notices
    ui::Timer Timer3{this, "Timer3"};                        // the start-up sequence, once after the window shows
    ui::Label lblTrap{this, "lblTrap"};                      // the step that stopped the start-up sequence
    // The desktop the program starts use (windows by title, pauses, libraries); tests answer here.
    ProgramServices programs = DesktopProgramServices();

    // The rota editor for duty list i (0 to 5), waited for; the duty panels' double-click too.
    void mnuHoanToban_Click(int index);
    // The schedule program for the current seat and the name it shows.
    void mnuSc_Click();
    // The timesheet program for the current seat (TargetSeat).
    void mAtuki_Click();
    // Opens the server's notice file for editing, after the question; the notice panel's
    // double-click too.
    void mnuRenRaku_Click();
    // Shows MSG送信 when the messenger is installed and starts it when it does not run.
    void StartMessenger();

    BoardSession& session() { return session_; }

private:
    void Form_Load();
    void Form_Deactivate();
    void Form_Unload(int& cancel);
    void mKojin_click();
    void mXdisp_Click();
    void mhlpREV_Click();
    void saisyou_Click();
    void ENDsen_Click();

    // The registration the identity check asks for: its message, then the personal settings
    // dialog on its page 個人登録.
    void ShowRegistration(const core::MessageBoxRequest& message);
    // The personal settings dialog, modal over the board window.
    void ShowPersonalSettings();
    // Combo1's preset list as the personal settings hold it.
    void FillPresets();
    // Ticks the font-size and zoom items of the personal settings.
    void CheckViewItems();
    void BuildStatusMenus();
    // The status legend; returns the move of the panels below it (0 or negative).
    double BuildStatusLegend();
    void ShowDutyPanels();
    void ShowRosterItems(double legendShift);
    void CheckMemoFeature();
    void CheckScheduleFeature();
    void ShowSettingsMenus();

    // ---- the seat chart (frmMainChart.cpp) ----

    // ---- status entry (frmMainStatus.cpp) ----

    // ---- the side windows (frmMainSide.cpp) ----

    // ---- the start-up sequence and the other programs (frmMainPrograms.cpp) ----
    void InitPrograms();
    // Offers the program items as the program files present and the settings decide, and arms the
    // start-up sequence unless the board hands over to its list view.
    void OfferPrograms();
    void Timer3_Timer();
    // The start-up sequence's version-up check; false when the sequence stops here (the program
    // ends, or step 1 failed).
    bool VersionUpStep();
    void ShowTrap(int step);
    void StartAndWait(const ProgramStart& start, std::string_view exeName);
    void mAjisseki_Click();
    void mGrp_Click();
    void mnuKanri_Click();
    void mnuKaigiYoyaku_Click();
    void mnuServer_Click(int index);
    void mnuKankyou_Click();
    void mnuDllChk_Click();

    BoardSession& session_;
};

}  // namespace board
