// The board window, status entry: the status menu, the status text with the time-entry panel's
// picks, presence questions and the shutdown.
#include <cmath>
#include <cstdint>
#include <string>

#include "board/startup/Registration.h"
#include "board/frmMain.h"
#include "platform/core/clock.h"
#include "shared/helpers/tasks.h"
#include "shared/programs/programs.h"

namespace board {

void frmMain::InitStatusEntry() {
    // ---- timers ----
    tmrZaisekiChk.Interval(60000);
    // The return check runs once a minute while enabled; the end timer fires after one second and
    // stays off until Form_QueryUnload enables it.
    tmrZaisekiChk.Enabled(returnCheck_.Enabled);
    tmrEnd.Interval(1000);
    tmrEnd.Enabled(false);

    // ---- handlers ----
    setDATA.Click = [this](int index) { setDATA_Click(index); };
    ui::ControlArray<ui::Menu>* details[] = {&setIKI1, &setIKI2, &setIKI3, &setIKI4, &setIKI5, &setIKI6, &setIKI7, &setIKI8};
    // Item j of detail submenu n is sent to setDATA_Click as j+110+10n, e.g. item 2 of setIKI3
    // becomes 142 and item 0 of setIKI1 becomes 120.
    for (int n = 1; n <= 8; ++n)
        details[n - 1]->Click = [this, n](int j) { setDATA_Click(j + 110 + 10 * n); };
    Command1.Click = [this](int index) { Command1_Click(index); };
    tmrZaisekiChk.Tick = [this] { tmrZaisekiChk_Timer(); };
    tmrEnd.Tick = [this] { tmrEnd_Timer(); };
    QueryUnload = [this](int& cancel, int unloadMode) { Form_QueryUnload(cancel, unloadMode); };
    // Time-panel picks land in Combo1 through ShowPrefixedText.
    timeEntry.TextPicked = [this](const PrefixedText& text) { ShowPrefixedText(text); };
}

BoardWindowParts frmMain::EntryParts() { return {session_, chart, selection, returnCheck_}; }

void frmMain::SyncReturnCheck() {
    // Called after every status, presence or timer call, so the minute timer follows whatever
    // returnCheck_.Enabled those calls left.
    if (tmrZaisekiChk.Enabled() != returnCheck_.Enabled) tmrZaisekiChk.Enabled(returnCheck_.Enabled);
}

// ---- the status entry ----

void frmMain::setDATA_Click(int index) {
    statusMenuRunning = true;
    BoardWindowParts parts = EntryParts();
    const StatusPick pick = statusEntry.Pick(parts, index, core::Now());
    SyncReturnCheck();
    ShowPick(pick);
    statusMenuRunning = false;
}

void frmMain::Command1_Click(int index) {
    BoardWindowParts parts = EntryParts();
    // Index 0 sets the status from Combo1's text; any other index cancels the entry.
    if (index == 0) {
        const EntryResult result = statusEntry.Set(parts, Combo1.Text(), core::Now());
        SyncReturnCheck();
        ShowEntryResult(result);
    } else {
        CloseEntry(statusEntry.Cancel(parts, core::Now()));
    }
}

void frmMain::ShowPick(const StatusPick& pick) {
    // A pick that opened no entry leaves the window as it was.
    if (!pick.opened) return;
    Text1.Text(pick.defaultText);
    Combo1.Text(pick.defaultText);
    OpenEntryControls(pick.showButtons);
    if (pick.timePanel) {
        timeEntry.OpenTimeEntryPanel();
    } else {
        timeEntry.HideTimeEntryPanel();
        Combo1.SetFocus();
    }
    // An immediate result is shown only after the entry controls are open, and it may close the
    // entry again at once.
    if (pick.immediate) ShowEntryResult(*pick.immediate);
}

void frmMain::ShowEntryResult(const EntryResult& result) {
    // The message box comes before CloseEntry, while the entry controls are still shown; the text
    // is only updated when the entry stays open.
    if (!result.closed) Combo1.Text(result.text);
    if (result.message) ui::MsgBox(*result.message);
    if (result.closed) {
        CloseEntry(*result.closed);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        Command1[i].Visible(result.showButtons);
        Command1[i].Enabled(true);
    }
}

void frmMain::OpenEntryControls(bool buttons) {
    // The enabled states are saved only on the first open, so a second open while the entry is
    // active does not overwrite them with the disabled ones set below.
    if (!entryLock_) {
        entryLock_ = EntryLock{menuALL.Enabled(), menuDATA.Enabled(), menuHELP.Enabled(),
                               mnuBai.Enabled(),  kosinbtm.Enabled(), saisyou.Enabled()};
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&menuALL, &menuDATA, &menuHELP, &mnuBai, &kosinbtm, &saisyou})
        c->Enabled(false);
    Text1.Visible(false);
    Combo1.Visible(true);
    Combo1.Enabled(true);
    for (int i = 0; i < 2; ++i) {
        Command1[i].Visible(buttons);
        Command1[i].Enabled(true);
    }
}

void frmMain::RestoreEntryControls() {
    Text1.Text("");
    Combo1.Text("");
    Combo1.Enabled(false);
    if (entryLock_) {
        menuALL.Enabled(entryLock_->menuALL);
        menuDATA.Enabled(entryLock_->menuDATA);
        menuHELP.Enabled(entryLock_->menuHELP);
        mnuBai.Enabled(entryLock_->mnuBai);
        kosinbtm.Enabled(entryLock_->kosinbtm);
        saisyou.Enabled(entryLock_->saisyou);
        // Clearing the saved states lets the next open save them afresh.
        entryLock_.reset();
    }
    Text1.Visible(true);
    Combo1.Visible(false);
    for (int i = 0; i < 2; ++i) Command1[i].Visible(false);
}

void frmMain::CloseEntry(const EntryClose& close) {
    RestoreEntryControls();
    ShowRefresh(close.refresh, core::Now());
    ShowSelection();
    // After the user's own 帰宅: what the personal settings ask to open at going home.
    if (close.openWebLink) mnuWWW_Click(0);
    if (close.startSchedule) mnuSc_Click();
    if (close.startTimesheet) mAtuki_Click();
    for (const core::MessageBoxRequest& reminder : close.dutyReminders)
        ui::MsgBox(reminder);
    // The time panel is hidden after the follow-up programs and reminders are shown.
    timeEntry.HideTimeEntryPanel();
}

void frmMain::ShowPrefixedText(const PrefixedText& text) {
    Combo1.SetFocus();
    Combo1.Text(text.text);
    // The caret behind the prefix, the rest of the text selected for typing over.
    Combo1.SelStart(static_cast<int>(text.selStart));
    Combo1.SelLength(static_cast<int>(text.selLength));
}

void frmMain::DismissStatusEntry() {
    statusEntry.Dismiss();
    // Tips are allowed again once the entry is dismissed.
    selection.TipAllowed = true;
    RestoreEntryControls();
    timeEntry.HideTimeEntryPanel();
}

// ---- presence and the end of the session ----

PresenceHooks frmMain::PresenceHooksOf() { return {[this] { ShowPersonalSettings(); }}; }

std::int16_t frmMain::AskAutoPresence(PresenceMode mode) {
    BoardWindowParts parts = EntryParts();
    const PresenceResult result = board::AskAutoPresence(mode, parts, statusEntry, PresenceHooksOf(), core::Now());
    SyncReturnCheck();
    if (result.pick) ShowPick(*result.pick);
    // The caller gets result.value after any pick the presence question produced has been shown.
    return result.value;
}

void frmMain::tmrZaisekiChk_Timer() {
    BoardWindowParts parts = EntryParts();
    const ReturnCheckTick tick = board::tmrZaisekiChk_Timer(
        parts, [this] { session_.desktop.TskActiveLike(Caption()); }, core::Now());
    SyncReturnCheck();
    if (tick.refresh) ShowRefreshButton(*tick.refresh, core::Now());
    // A failure shows its message box and then unloads the board window.
    if (tick.failure) {
        ui::MsgBox(*tick.failure);
        ui::Unload(*this);
    }
}

void frmMain::Form_QueryUnload(int& cancel, int unloadMode) {
    BoardWindowParts parts = EntryParts();
    const SessionEnd end =
        board::Form_QueryUnload(parts, statusEntry, PresenceHooksOf(), unloadMode == ui::vbAppWindows, core::Now());
    SyncReturnCheck();
    if (end.silentGoHome && end.silentGoHome->pick) ShowPick(*end.silentGoHome->pick);
    // cancel=1 keeps the window open; with the end timer enabled, the real end runs in
    // tmrEnd_Timer a second later.
    if (end.cancel) cancel = 1;
    if (end.enableEndTimer) tmrEnd.Enabled(true);
}

void frmMain::tmrEnd_Timer() {
    // Disabled first, so the deferred end runs only once.
    tmrEnd.Enabled(false);
    const BoardCapture board = CaptureBoard();
    BoardWindowParts parts = EntryParts();
    const MemoListCapture memoList = CaptureMemoList();
    const DeferredEnd end = board::tmrEnd_Timer(parts, statusEntry, PresenceHooksOf(), &board,
                                                session_.MemoListShownAtStart != 0 ? &memoList : nullptr, core::Now());
    SyncReturnCheck();
    if (end.goHome.pick) ShowPick(*end.goHome.pick);
    static_cast<void>(helpers::TskChk(programs::LauncherWindow, -1));   // the board ends whether or not one was asked
    static_cast<void>(helpers::DialogWinEnd());   // the board ends whether or not the dialog could be shown
    ui::End();
}

BoardCapture frmMain::CaptureBoard() {
    // Rounds to the nearest whole twip under the current rounding mode, which by default takes
    // 1234.5 to 1234.
    auto twips = [](double v) { return static_cast<std::int32_t>(std::nearbyint(v)); };
    BoardCapture board;
    // normal is true only when the window is visible and neither minimised nor maximised.
    board.normal = Visible() && WindowState() == ui::vbNormal;
    board.box = {twips(Top()), twips(Left()), twips(Height()), twips(Width())};
    board.hScroll = HScroll1.Value();
    board.vScroll = VScroll1.Value();
    // Every item of Combo1's list is kept as a preset.
    for (int i = 0; i < Combo1.ListCount(); ++i) board.presets.push_back(Combo1.List(i));
    return board;
}

}  // namespace board
