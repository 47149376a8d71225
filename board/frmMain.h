#pragma once
// The board window: the menu bar, the side column (status text, buttons, duty panels, status
// legend, plan list, notices) and, right of it, the seat chart. Its creation runs the whole board
// start (StartBoard): a refusal shows its one message and ends the program before the window is
// shown. Items whose windows or actions belong to other parts of the board stay disabled.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "board/programs/ProgramStarts.h"
#include "board/BoardRefresh.h"
#include "board/BoardSession.h"
#include "board/status/PeriodCalendar.h"
#include "board/status/Presence.h"
#include "board/chart/SeatChart.h"
#include "board/chart/SeatSelection.h"
#include "board/messages/SendMessages.h"
#include "board/status/StatusEntry.h"
#include "board/status/TimeEntryPart.h"
#include "board/memo/frmMemoList.h"
#include "board/side/frmTip.h"
#include "board/side/frmWeb.h"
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

    // The view (Frame1), the scroll surface inside it (Frame2) and the seat canvas (Frame3) with
    // the seat boxes and, over them, the name labels: element i is seat number i + 1.
    ui::Frame Frame1{this, "Frame1"};
    ui::Frame Frame2{&Frame1, "Frame2"};
    ui::Frame Frame3{&Frame2, "Frame3"};
    ui::ControlArray<ui::Shape> Shape1{&Frame3, "Shape1"};
    ui::ControlArray<ui::Label> Label1{&Frame3, "Label1"};
    ui::HScrollBar HScroll1{this, "HScroll1"};
    ui::VScrollBar VScroll1{this, "VScroll1"};
    ui::CommandButton DAMMY{this, "DAMMY"};     // the corner between the scroll bars
    ui::Label NOWTIME{this, "NOWTIME"};         // 更新時刻 of the last refresh
    ui::TextBox Tiptxt{this, "Tiptxt"};         // the hover tip
    ui::Timer Timer1{this, "Timer1"};           // the hover tip, every 300 ms
    ui::Timer Timer2{this, "Timer2"};           // the automatic refresh, every minute
    ui::Timer Timer4{this, "Timer4"};           // the re-layout after an orientation change

    AutoRefresh autoRefresh;
    records::ReadErrorBox readErrorBox;
    // The docked notice window and the tip windows of 全内々線表示.
    ui::FormRef<frmWeb> NoticeWindow{[this] { return std::make_unique<frmWeb>(session_); }};
    std::vector<std::unique_ptr<frmTip>> TipWindows;

    // RefreshBoard: the chart from Zaseki.tmp, the clock text and the duty panels; a read error
    // shows 読み込みエラー, a missing rota file ends the board through the normal unload.
    void RefreshBoard();
    // The refresh button's action (also the automatic refresh's).
    void kosinbtm_Click();
    // The menu 自動更新設定 (0 manual, 1 to 3 every 1, 3 or 5 minutes).
    void mAKset_Click(int index);
    // Opens the notice page in the docked notice window, when there is one to show.
    void ShowNoticePage();
    // Shows the selection: the names of the selected seats in bold, the others not (after the
    // selection or CurrentSeat changed).
    void ShowSelection();
    // The plan list for the current seat.
    void ShowPersonPlan();
    // Checks the items of 選択表示設定 from the personal settings.
    void CheckTipItems();

    // ---- status entry, the time-entry panel and its calendar, presence and shutdown
    //      (frmMainStatus.cpp) ----
    // The time-entry panel beside the status text, a part of its own (status/TimeEntryPart.h).
    TimeEntryPart timeEntry;

    ui::Timer tmrZaisekiChk{this, "tmrZaisekiChk"};   // the planned-return check, every minute
    ui::Timer tmrEnd{this, "tmrEnd"};                 // the deferred end after a cancelled session end

    // The status entry: its state and the seat writes.
    StatusSetter statusEntry;
    // True while the status menu's handler runs: a key release then keeps ShiftSelect.
    bool statusMenuRunning = false;

    // setDATA_Click: a pick in the status menu for the selected seats (CurrentSeat and the bold
    // labels of `selection`).
    void setDATA_Click(int index);
    // Command1_Click: 0 設定, 1 取消.
    void Command1_Click(int index);
    // A click on a seat with a name while an entry is open: the entry's controls go back without
    // a write and without a refresh.
    void DismissStatusEntry();
    // The presence questions on the own seat (the start question, the go-home question, the silent
    // go-home); the shutdown test gives -1 while the user is at work.
    [[nodiscard]] std::int16_t AskAutoPresence(PresenceMode mode);

    // ---- the side windows: memos, the memo list, the list view, messages and the going-home
    //      reservation (frmMainSide.cpp) ----
    // The start-up sequence's memo list: with the memo function on, the memo list is shown beside
    // the board and MemoListShownAtStart becomes -1 (its box is then kept with the personal
    // settings); otherwise MemoListShownAtStart is 0.
    void OpenMemoListAtStart();
    // The memo list window while it is open, else nullptr.
    frmMemoList* MemoList();
    // Rebuilds the open memo list (the information refresh calls it last); it fails silently.
    void subMemoListRefresh();
    // Closes the memo list (the version-up restart and the switch to the list view).
    void UnloadMemoList();
    // The memo list window for the personal settings' captureMemoList.
    MemoListCapture CaptureMemoList();
    // Hands the board over to the list view: `filter` is its first filter (10 all, or the
    // StatusIndex of a legend entry). The board window unloads without ending the program.
    void SwitchToListView(std::int16_t filter);
    // At the board's creation: a board last closed from its list view ([GAMN  ] not 0) opens the
    // list view at once with all persons; true when it did.
    [[nodiscard]] bool OpenListViewAtStart();
    // What the message window reaches outside the board: ping and program starts. Tests answer
    // here.
    MessengerServices messenger = RealMessengerServices();

    // ---- the start-up sequence, the other programs, server switching, notice editing and the
    //      environment check (programs/frmMainLaunch.cpp) ----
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
    // The chart's controls and handlers (the constructor), and the chart, the notices and the
    // items of the chart's menus as the start leaves them (Form_Load).
    void InitChartControls();
    void LoadChart();
    // What mKojin_click does after the personal settings dialog, and the orientation menu after its
    // choice: the current seat and its texts go, the chart is laid out again a moment later when the
    // orientation changed, and the messenger and the memo menus follow the settings.
    void AfterPersonalSettings();
    void InitSeatChart();
    void LayoutChart();
    void ShowSeat(int index);
    void SetSeatFonts();
    void Form_Resize();
    void Form_KeyDown(int keyCode, int shift);
    void Form_KeyUp();
    void Hscroll1_Change();
    void VScroll1_Change();
    void Label1_MouseUp(int index, int button);
    void Label1_MouseMove(int index);
    void HideTip();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer4_timer();
    void mAdip_Click(int index);
    void mnuTipAll_Click();
    void mnuSize_Click(int index);
    void mnuZaseki_Click(int index);
    void mnuHoukou_Click(int index);
    void mnuWWW_Click(int index);
    void ShowRefresh(const BoardRefreshResult& r, double now);
    // What the refresh button shows after its action (also after the planned-return question's Yes).
    void ShowRefreshButton(const RefreshButtonResult& r, double now);
    void ShowDutyLists(const DutyRefresh& duty);
    // RefreshDutyLists alone, after the rota editor: the panels, a read error's box, or the end of
    // the board when a rota file is missing.
    void RefreshDutyPanels();
    void ShowNotices(const Notices& notices);
    ScrollValues Scroll() const;
    int previousState_ = ui::vbNormal;

    // ---- status entry (frmMainStatus.cpp) ----
    void InitStatusEntry();
    BoardWindowParts EntryParts();
    // The planned-return timer follows the check's state after the entry or the check changed it.
    void SyncReturnCheck();
    void ShowPick(const StatusPick& pick);
    void ShowEntryResult(const EntryResult& result);
    void OpenEntryControls(bool buttons);
    void RestoreEntryControls();
    void CloseEntry(const EntryClose& close);
    // A pick of the time-entry panel into the status text.
    void ShowPrefixedText(const PrefixedText& text);
    void tmrZaisekiChk_Timer();
    void tmrEnd_Timer();
    void Form_QueryUnload(int& cancel, int unloadMode);
    PresenceHooks PresenceHooksOf();
    BoardCapture CaptureBoard();

    ReturnCheckTimer returnCheck_;
    // The enabled state of the menus and buttons an open entry disables, to give back at its end.
    struct EntryLock {
        bool menuALL, menuDATA, menuHELP, mnuBai, kosinbtm, saisyou;
    };
    std::optional<EntryLock> entryLock_;

    // ---- the side windows (frmMainSide.cpp) ----
    void InitSideWindows();
    void mMemo_Click();
    void mAsousin_Click();
    void mnuYoyaku_Click();
    void mnuList_Click();
    void mnuList2_Click();
    void Label4_Click(int index);
    ui::FormRef<frmMemoList> memoList_{[this] { return std::make_unique<frmMemoList>(session_, this); }};

    // ---- the start-up sequence and the other programs (programs/frmMainLaunch.cpp) ----
    void InitPrograms();
    // Offers the program items as the program files present and the settings decide, and arms the
    // start-up sequence unless the board hands over to its list view.
    void OfferPrograms();
    void Timer3_Timer();
    // The start-up sequence's version-up check; false when the sequence stops here (the program
    // ends, or step 1 failed).
    [[nodiscard]] bool VersionUpStep();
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
