// The board window, the start-up sequence, starting the other programs, server switching, notice editing and the environment check.
#include <string>

#include "board/BoardFeatures.h"
#include "board/startup/EnvironmentCheck.h"
#include "board/startup/Registration.h"
#include "board/programs/ServerSwitch.h"
#include "board/startup/FirstShow.h"
#include "board/startup/frmDllChk.h"
#include "board/frmMain.h"
#include "platform/base/error.h"
#include "platform/core/clock.h"
#include "platform/os/errors.h"
#include "shared/client/Identity.h"
#include "shared/client/PersonalSettings.h"
#include "shared/helpers/tasks.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/programs/programs.h"

namespace board {

namespace {

// Where the start-up sequence's failure shows: beside the clock, above the duty panels.
constexpr double TrapWidth = 1800, TrapHeight = 240;

}  // namespace

void frmMain::InitPrograms() {
    mnuServer.Add(ManualSwitchIndex).Caption("手動切替");
    mnuKankyou.Caption("環境チェック");
    mnuDllChk.Caption("ＤＬＬチェック");
    mnuRenRaku.Caption("連絡事項");
    // Beside the clock text of the last refresh.
    lblTrap.Move(NOWTIME.Left() + NOWTIME.Width() + 20, NOWTIME.Top(), TrapWidth, TrapHeight);
    lblTrap.ForeColor(ui::vbRed);
    lblTrap.BackStyle(ui::vbTransparent);
    lblTrap.Visible(false);
    Timer3.Enabled(false);

    Timer3.Tick = [this] { Timer3_Timer(); };
    mAjisseki.Click = [this] { mAjisseki_Click(); };
    mGrp.Click = [this] { mGrp_Click(); };
    mnuHoanToban.Click = [this](int index) { mnuHoanToban_Click(index); };
    mnuKanri.Click = [this] { mnuKanri_Click(); };
    mnuKanri2.Click = [this] { mnuKanri_Click(); };
    mnuKaigiYoyaku.Click = [this] { mnuKaigiYoyaku_Click(); };
    mnuKaigiYoyaku2.Click = [this] { mnuKaigiYoyaku_Click(); };
    mAtuki.Click = [this] { mAtuki_Click(); };
    mnuSc.Click = [this] { mnuSc_Click(); };
    mnuServer.Click = [this](int index) { mnuServer_Click(index); };
    mnuRenRaku.Click = [this] { mnuRenRaku_Click(); };
    mnuKankyou.Click = [this] { mnuKankyou_Click(); };
    mnuDllChk.Click = [this] { mnuDllChk_Click(); };
    lstToban.DblClick = [this](int index) { mnuHoanToban_Click(index); };
    renraku.DblClick = [this] { mnuRenRaku_Click(); };
}

void frmMain::OfferPrograms() {
    const BoardSession& s = session_;
    const bool roster = RosterFeatureOn(s.settings);
    mAjisseki.Enabled(roster && s.ProgramPresent(programs::WorkRecord));
    mGrp.Enabled(roster && s.ProgramPresent(programs::GroupSummary));
    mAtuki.Enabled(roster && s.ProgramPresent(programs::Timesheet));
    mnuKanri.Enabled(s.ProgramPresent(programs::LoanRegister));

    if (s.personal.GAMN != 0) return;
    Timer3.Interval(1);
    Timer3.Enabled(true);
}

// ---- the start-up sequence ----

void frmMain::ShowTrap(int step) {
    lblTrap.Caption(TrapText(step));
    lblTrap.Visible(true);
}

bool frmMain::VersionUpStep() {
    switch (CheckVersionUp(session_, core::Now())) {
    case VersionUp::UpToDate:
    case VersionUp::Skipped: return true;
    case VersionUp::Failed: ShowTrap(1); return false;
    case VersionUp::RestartThroughUpdater:
        Visible(false);
        CloseLauncherAndWait(programs);
        programs.pause(100);
        // The launcher is closed already: a board that cannot restart through the updater says
        // why before it ends.
        if (const std::optional<core::MessageBoxRequest> failed = RestartThroughUpdater(session_))
            ui::MsgBox(*failed);
        break;
    case VersionUp::AskRestart: {
        Visible(false);
        programs.window(programs::LauncherWindow, true);
        ui::MsgBox(RestartRequest());
        break;
    }
    }
    // The personal settings are not written: the updater or the user starts the client afresh.
    UnloadMemoList();
    if (NoticeWindow.loaded()) ui::Unload(*NoticeWindow);
    ui::End();
    return false;
}

void frmMain::Timer3_Timer() {
    Timer3.Enabled(false);
    BoardSession& s = session_;
    if (s.StartupDone != 0) return;
    if (!s.IsSecondaryBoard() && !VersionUpStep()) return;

    OpenMemoListAtStart();
    try {
        ShowNoticePage();
    } catch (const ombrel::Error&) {
        // A notice page that cannot be shown leaves the start as it is.
    }

    client::PersonalSettings& p = s.personal;
    int step = 6;
    try {
        Show();
        StartMessenger();
        s.StartupDone = 1;

        step = 7;
        const double now = core::Now();
        const bool firstStart = FirstStartOfBoardDay(p.DATE, now);
        step = 8;
        if (firstStart) {
            ClearGoingHomeReservation(p);
            if (p.WAKEWB == 1) mnuWWW_Click(0);
        }

        step = 9;
        p.DATE = now;
        static_cast<void>(AskAutoPresence(PresenceMode::StartQuestion));   // only the shutdown test answers a value

        step = 10;
        s.PingAvailable = CheckPingAvailable(p, programs);

        step = 11;
        const std::int16_t tipItems[] = {p.CHKHJ1, p.CHKHJ2, p.CHKHJ3, p.CHKHJ4, p.CHKHJ5, p.CHKHJ6};
        for (int k = 1; k <= 6; ++k) mAdip[k].Checked(tipItems[k - 1] == 1);

        step = 12;
        if (p.CHK01 == 1 && p.CHK01D != 0) mAKset_Click(p.CHK01D);

        step = 13;
        timeEntry.DrawClockFaces();

        step = 14;
        if (!firstStart) return;
    } catch (const ombrel::Error&) {
        ShowTrap(step);
        return;
    }

    // The programs of the first start of the day; their failures are passed over.
    const client::Identity& me = s.identity;
    if (me.OwnSeat == -1) return;
    if (p.WAKESC == 1) {
        const ProgramStart schedule = ScheduleStart(s, me.OwnSeat, me.OwnName);
        static_cast<void>(StartProgram(schedule, os::ShowState::NormalNoFocus));   // a failed start says nothing
    }
    if (p.WAKEKI == 1) {
        const ProgramStart timesheet = TimesheetStart(s, me.OwnSeat);
        static_cast<void>(StartProgram(timesheet, os::ShowState::NormalNoFocus));   // a failed start says nothing
    }
}

void frmMain::StartMessenger() {
    mAsousin.Visible(board::StartMessenger(session_, programs));
    if (!mAsousin.Visible() && !mMemo.Visible()) mnull5.Visible(false);
}

// ---- the other programs ----

void frmMain::StartAndWait(const ProgramStart& start, std::string_view exeName) {
    Enabled(false);
    const WaitedStart outcome = board::StartAndWait(start);
    Enabled(true);
    Show();
    if (outcome != WaitedStart::Failed) return;
    ui::MsgBox(StartFailedRequest(exeName));
}

void frmMain::mAjisseki_Click() { StartAndWait(SatelliteStart(session_, programs::WorkRecord), programs::WorkRecord); }

void frmMain::mGrp_Click() { StartAndWait(SatelliteStart(session_, programs::GroupSummary), programs::GroupSummary); }

void frmMain::mnuKanri_Click() {
    StartAndWait(SatelliteStart(session_, programs::LoanRegister), programs::LoanRegister);
}

void frmMain::mnuHoanToban_Click(int index) {
    StartAndWait(DutyRotaStart(session_, index), programs::DutyRota);
    // The panels show what the rota editor saved (also after a failed start).
    RefreshDutyPanels();
}

void frmMain::mAtuki_Click() {
    selection.TargetCurrentSeat();
    const ProgramStart timesheet = TimesheetStart(session_, selection.TargetSeat);
    static_cast<void>(StartProgram(timesheet, os::ShowState::NormalFocus));   // a failed start says nothing
}

void frmMain::mnuSc_Click() {
    const int seat = selection.CurrentSeat;
    const std::string name = seat >= 1 && seat <= 300 ? chart.seat(seat - 1).caption : std::string();
    const ProgramStart schedule = ScheduleStart(session_, seat, name);
    static_cast<void>(StartProgram(schedule, os::ShowState::NormalFocus));   // a failed start says nothing
}

void frmMain::mnuKaigiYoyaku_Click() {
    const ProgramStart booking = MeetingBookingStart(session_);
    static_cast<void>(StartProgram(booking, os::ShowState::NormalFocus));   // a failed start says nothing
}

// ---- server switching and the notices ----

void frmMain::mnuServer_Click(int index) {
    if (index == ManualSwitchIndex) {
        const std::string pathFile = helpers::DialogRead(this, session_.ClientFolder, PathFileFilter);
        if (!pathFile.empty()) {
            const ProgramStart secondBoard = SecondaryBoardStart(session_, pathFile);
            static_cast<void>(StartProgram(secondBoard, os::ShowState::NormalFocus));   // a failed start says nothing
        }
        return;
    }
    const SwitchResult r = SwitchToServer(session_, index);
    if (r.outcome != SwitchOutcome::InvalidPath) return;
    ui::MsgBox(InvalidServerPathRequest(r.serverPath));
}

void frmMain::mnuRenRaku_Click() {
    if (ui::MsgBox(NoticeEditQuestion()) != ui::vbYes) return;
    const std::string notices = NoticeFilePath(session_);
    std::int16_t result = 2;
    try {
        result = helpers::TskKidou(reinterpret_cast<std::intptr_t>(this), notices);
    } catch (const os::IoError&) {
        // A program that cannot be started leaves the result 2: the message below says so.
    }
    if (result == 0) return;
    ui::MsgBox(NoticeOpenFailedRequest(notices));
}

// ---- the environment check ----

void frmMain::mnuKankyou_Click() {
    ui::MsgBox(EnvironmentCheck(session_));
}

void frmMain::mnuDllChk_Click() {
    frmDllChk libraries(programs.libraryPresent);
    libraries.Icon(Icon());
    libraries.Show(ui::vbModal, this);
}

}  // namespace board
