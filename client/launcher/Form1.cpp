/*
 * Runs the launcher's hidden main window. The constructor makes the 31 menu slots with their
 * pictures and wires the events. Form_Load runs StartLauncher with callbacks that rebuild the
 * menu, start item 0 or open the settings; only a resident start goes on to add the tray icon and
 * start the memo polling. BuildLauncherMenu fills the slots from the ini file, drawing each item's
 * icon and name into its picture. The tray's mouse messages arrive through MouseMove, and the
 * session-end handlers may ask about going home before EndLauncher removes the tray icon and ends.
 */
#include "client/launcher/Form1.h"

#include "client/launcher/LauncherIcon.h"
#include "client/launcher/LauncherIni.h"
#include "client/launcher/MenuPictures.h"
#include "client/launcher/Presence.h"
#include "client/launcher/StartUp.h"
#include "platform/core/clock.h"
#include "platform/os/files.h"
#include "platform/text/strings.h"
#include "platform/ui/input.h"
#include "platform/ui/services.h"
#include "shared/client/ClientFiles.h"
#include "shared/helpers/filehelpers.h"

namespace launcher {

namespace {
// Slots 0 to 30; ReadLauncherMenu is given this count as its limit.
constexpr int SlotCount = 31;
// Sizes below are written in pixels and turned into twips by this factor, so 20 * Px is a 20-pixel
// slot picture.
constexpr int Px = ui::TwipsPerPixel;
}  // namespace

Form1::Form1(LauncherSession& session) : ui::Form("Form1"), session_(session) {
    Caption(ApplicationTitle);
    Icon(LauncherIconName);
    tray.DrawnIcon(LauncherIcon(), LauncherIconClear);
    ShowInTaskbar(false);
    // The window sits far off the screen, so it never appears even while it is shown for the
    // pop-up menu.
    Move(-10000, -10000, 1500, 600);
    P_Popup.Caption("Popup");
    P_Popup.Visible(false);
    for (int i = 0; i < SlotCount; ++i) {
        ui::Menu& slot = P_TSK.Add(i);
        slot.Visible(false);
        ui::PictureBox& pic = Picture1.Add(i);
        pic.BorderStyle(0);
        pic.AutoRedraw(true);
        pic.Visible(false);
        pic.FontName("ＭＳ ゴシック");
        pic.Move(0, 0, 20 * Px, 20 * Px);
    }
    null1.Caption("-");
    mnuMemoRead.Caption("メモ検索");
    null2.Caption("-");
    P_SMALL.Caption(" 全ｳｨﾝﾄﾞｳを最小化");
    P_SET.Caption(" ランチャー設定");
    P_END.Caption(" 終了");
    for (ui::PictureBox* p : {&PicNASI, &PicWK}) {
        p->BorderStyle(0);
        p->AutoRedraw(true);
        p->Visible(false);
    }
    PicNASI.Move(0, 0, 16 * Px, 16 * Px);
    PicNASI.Picture(NoIconPicture());
    PicWK.Move(0, 0, 32 * Px, 32 * Px);
    // tmrLoop stays off until Form_Load has finished start-up, so no memo poll runs before the
    // tray icon exists.
    tmrLoop.Interval(100);
    tmrLoop.Enabled(false);
    tmrZaisekiChk.Interval(60000);
    tmrZaisekiChk2.Interval(60000);
    tmrEnd.Interval(1000);
    tmrEnd.Enabled(false);

    Load = [this] { Form_Load(); };
    MouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    P_TSK.Click = [this](int i) { P_TSK_Click(i); };
    P_SMALL.Click = [this] { P_SMALL_Click(); };
    P_SET.Click = [this] { P_SET_Click(); };
    P_END.Click = [this] { P_END_Click(); };
    tmrZaisekiChk.Tick = [this] { tmrZaisekiChk_Timer(); };
    tmrZaisekiChk2.Tick = [this] { tmrZaisekiChk2_Timer(); };
    tmrEnd.Tick = [this] { tmrEnd_Timer(); };
    tmrLoop.Tick = [this] { polling.tmrLoop_Timer(tmrLoop); };
    mnuMemoRead.Click = [this] { mnuMemoRead_Click(); };
    QueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
    Unload = [this](int&) { EndLauncher(); };
}

// The start-up sequence (StartLauncher); the window shows its end.
void Form1::Form_Load() {
    const LauncherStart start = StartLauncher(session_, polling,
                                              {.buildMenu =
                                                   [this] {
                                                       Move(-10000, -10000);
                                                       BuildLauncherMenu();
                                                       // The caption becomes the launcher's title only
                                                       // after BuildLauncherMenu has set it in the session;
                                                       // the main window is found by this title.
                                                       Caption(session_.LauncherTitle);
                                                   },
                                               .startDefaultItem = [this] { P_TSK_Click(0); },
                                               .openSettings = [this] { P_SET_Click(); }});
    // Every outcome except Resident ends the program; only a launcher not started by the updater
    // shows a message first.
    switch (start.outcome) {
    case StartOutcome::NotStartedByUpdater:
        ui::MsgBox(start.message);
        ui::End();
    case StartOutcome::SecondLauncher:
    case StartOutcome::StampsOfTwoDays:
    case StartOutcome::NotResident: ui::End();
    case StartOutcome::Resident: break;
    }
    // Without the memo menu, both its item and the separator above it are hidden.
    if (!start.memoMenu) {
        mnuMemoRead.Visible(false);
        null1.Visible(false);
    }
    tray.Add(session_.LauncherTitle);
    tmrLoop.Enabled(true);
}

void Form1::BuildLauncherMenu() {
    LauncherSession& s = session_;
    // Every slot is cleared and hidden first, so slots past the last ini entry stay hidden and
    // keep no tag from an earlier build.
    for (int i = 0; i < SlotCount; ++i) {
        P_TSK[i].Visible(false);
        P_TSK[i].Tag.clear();
        P_TSK[i].Picture(ui::Picture());
        Picture1[i].Picture(ui::Picture());
        Picture1[i].Width(20 * Px);
    }
    const LauncherMenu menu = ReadLauncherMenu(s.LauncherIniPath, s.ClientFolder, SlotCount);
    // With no ini file the menu stays empty, and the title is whatever the window's caption is
    // now.
    if (!menu.fileFound) {
        s.LauncherTitle = Caption();
        return;
    }
    s.LauncherTitle = menu.header.title;
    s.DefaultItemAutoStart = menu.header.defaultItemAutoStart;
    s.LeftClickMode = menu.header.leftClickMode;
    for (std::size_t f = 0; f < menu.entries.size(); ++f) {
        const LauncherMenuEntry& e = menu.entries[f];
        const int slot = static_cast<int>(f);
        ui::PictureBox& pic = Picture1[slot];
        // PicWK is the 32-pixel working picture. The icon is drawn there and scaled by 0.5 into
        // the slot picture; with no icon, the 16-pixel picture of PicNASI is used instead.
        PicWK.Picture(ui::Picture());
        pic.Width(e.pictureWidth * Px);
        pic.Picture(ui::Picture());
        if (DrawFileIcon(FileIconSize::Small, e.programPart, PicWK)) ScalePicture(PicWK, pic, 0.5);
        else pic.Picture(PicNASI.Picture());
        // The name is printed 20 pixels in, to the right of the 16-pixel icon, and 3 pixels down.
        pic.CurrentX(20 * Px);
        pic.CurrentY(3 * Px);
        pic.Print(e.name);
        // Image() holds what AutoRedraw drew, icon and text together, and making it the picture
        // keeps both for the menu.
        pic.Picture(pic.Image());
        P_TSK[slot].Caption(e.name);
        P_TSK[slot].Tag = e.tag;
        P_TSK[slot].Visible(true);
    }
    // Menu pictures are set only after every read entry has its picture, one per entry, by
    // position.
    for (int h = 0; h < static_cast<int>(menu.entries.size()); ++h) SetMenuItemPicture(P_Popup, h, Picture1[h]);
}

void Form1::P_TSK_Click(int Index) {
    // With no StartItem handler the start counts as failed (2), so the failure box shows.
    const std::int16_t status =
        session_.desktop.StartItem ? session_.desktop.StartItem(P_TSK[Index].Tag) : std::int16_t{2};
    // Starting item 0 also runs a memo poll, whether or not the start worked.
    if (Index == 0) mnuMemoRead_Click();
    if (status == 2) ui::MsgBox("起動に失敗しました。\n再登録してみて下さい。", ui::vbOKOnly, "起動失敗");
}

void Form1::mnuMemoRead_Click() { polling.MemoSearch(tmrLoop); }

void Form1::Form_MouseMove(int, int, double X, double) {
    const float x = static_cast<float>(X);
    // The X value carries the tray's mouse message. This value starts item 0 only under the
    // single-click rule (LeftClickMode 0), and the next values only under the double-click rule.
    if (x == 513.0f) {
        if (session_.LeftClickMode == 0) P_TSK_Click(0);
    } else if (x == 515.0f || x == 410.4f) {
        // A double click (and its scaled value) starts item 0 under the double-click rule only.
        if (session_.LeftClickMode != 0) P_TSK_Click(0);
    } else if (x == 517.0f || x == 413.6f) {
        // No pop-up while the launcher is busy, as while the settings window is open or a session
        // end is being handled.
        if (!session_.LauncherBusy) ShowPopup();
    }
}

void Form1::ShowPopup() {
    // The pop-up menu needs a shown window, so it is shown off the screen and events are let
    // through first. It is hidden afterwards only if a menu choice has not unloaded it.
    Move(-10000, -10000);
    Show();
    ui::DoEvents();
    PopupMenu(P_Popup, ui::vbPopupMenuRightButton);
    if (loaded()) Hide();
}

void Form1::P_SMALL_Click() {
    if (session_.desktop.MinimizeAllWindows) session_.desktop.MinimizeAllWindows();
}

void Form1::P_SET_Click() { settingsWindow->Show(); }

void Form1::P_END_Click() { ui::Unload(*this); }

void Form1::EndLauncher() {
    tray.Remove();
    ui::End();
}

// ---- presence ----

void Form1::tmrZaisekiChk_Timer() {
    // The interval returns to a minute each time, since tmrZaisekiChk2 sets it to 1 to check at
    // once.
    tmrZaisekiChk.Interval(60000);
    const ReturnCheck check = CheckPlannedReturn(session_, core::Now());
    // Waiting keeps the timer running; any other outcome stops it. A failure also shows its
    // message and ends the launcher through EndLauncher, which does not return.
    switch (check.outcome) {
    case ReturnCheck::Outcome::Waiting: return;
    case ReturnCheck::Outcome::Failed:
        tmrZaisekiChk.Enabled(false);
        ui::MsgBox(*check.failure);
        EndLauncher();
    default: tmrZaisekiChk.Enabled(false); return;
    }
}

void Form1::tmrZaisekiChk2_Timer() {
    // The signal file is deleted once seen, so each signal brings one immediate return check.
    const std::string signal = session_.ClientFile(client::LauncherSignalFile);
    if (!os::FileExists(signal)) return;
    tmrZaisekiChk.Interval(1);
    tmrZaisekiChk.Enabled(true);
    helpers::DeleteFileQuietly(signal);
}

void Form1::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // Only the end of the Windows session is handled here; other closes go through without asking.
    if (UnloadMode != ui::vbAppWindows) return;
    LauncherSession& s = session_;
    const double now = core::Now();
    // Both local settings files are read again, so WinEnd and WinEd2 hold their current values at
    // the session end.
    ReadLocalSettings(s, LocalFiles::Both);
    // WinEnd 1: if the session end can be cancelled, the main program is not running, and the seat
    // read calls for asking, this end is cancelled and the question is left to tmrEnd a second
    // later.
    if (s.local.WinEnd == 1) {
        s.LauncherBusy = true;
        // Asking needs a session end that waits for the answer: one that cannot be cancelled
        // (a signal, no session manager) asks nothing and writes nothing.
        if (ui::input::SessionEndCancellable() && !IsMainProgramRunning(s)) {
            const GoneHome seat = SetGoneHome(s, GoneHomeMode::ReadOnly, now);
            if (seat.read && AsksGoneHome(s.settings, seat.statusCode)) {
                Cancel = 1;
                tmrEnd.Enabled(true);
            }
        }
    }
    s.LauncherBusy = false;
    // WinEd2 1: under the same seat condition the status is written without asking. When both
    // switches are 1, both blocks run.
    if (s.local.WinEd2 == 1) {
        s.LauncherBusy = true;
        if (!IsMainProgramRunning(s)) {
            const GoneHome seat = SetGoneHome(s, GoneHomeMode::ReadOnly, now);
            if (seat.read && AsksGoneHome(s.settings, seat.statusCode))
                // The session ends either way; a failed write is quiet.
                static_cast<void>(SetGoneHome(s, GoneHomeMode::WithoutAsking, now));
        }
    }
    s.LauncherBusy = false;
}

void Form1::tmrEnd_Timer() {
    LauncherSession& s = session_;
    s.LauncherBusy = true;
    // tmrEnd fires once per cancelled session end.
    tmrEnd.Enabled(false);
    // answered is true only when the asked status was written.
    const bool answered = SetGoneHome(s, GoneHomeMode::Ask, core::Now()).written;
    const std::string link = text::Trim(s.settings.WebLink[0].get());
    // With StopWb 1, a written answer and a non-empty first web link, that page opens; in every
    // other case the shutdown dialog is offered, if a handler exists.
    if (s.local.StopWb == 1 && answered && !link.empty()) {
        if (s.desktop.HomePageOpen) s.desktop.HomePageOpen(link);
    } else if (s.desktop.ShutDownDialog) {
        s.desktop.ShutDownDialog();
    }
    s.LauncherBusy = false;
    EndLauncher();
}

}  // namespace launcher
