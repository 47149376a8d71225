#pragma once
// Keeping the user's presence while no board runs: the readers of the identity, the local settings
// and the settings record; whether the board runs in this session; setting the own seat gone home
// at the end of the session; the planned-return check.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/launcher/LauncherSession.h"
#include "platform/core/msgbox.h"
#include "platform/os/errors.h"

namespace launcher {

// Reads 個人名称.ini (identity 1: UserName and OwnSeat, -1 without one) and the launcher's keys of
// 個人情報.ini (settings 1: first [WinEnd] -1, [WinEd2] 0, [JYOCYU] 1; a [WinEnd] still -1 after
// the file takes OptionFlag[9] of the settings record). A missing 個人情報.ini keeps the defaults.
void ReadLocalSettings(LauncherSession& session, int identity, int settings);
// Reads the settings record from the server's Alldata.tmp (a missing or unreadable file keeps the
// record as it was); a memo polling interval of 0 becomes 60 minutes.
void ReadSettingsRecord(LauncherSession& session);

// The running programs (process numbers and program files) of this session.
bool ListRunningPrograms(const LauncherSession& session, std::vector<RunningProgram>& programs);
// True when a running program's name holds "Velkor.EXE" or "Quorvane.EXE" (any case).
bool IsMainProgramRunning(const LauncherSession& session);

// The box of SetGoneHome mode 1.
core::MessageBoxRequest GoneHomeQuestion(std::string_view userName);
// The own seat gone home: mode 0 reads the own record only, mode 1 asks (GoneHomeQuestion) and
// writes on Yes, mode 2 writes without asking. The record read is returned through `seat`.
// True when the record was written. Errors end it quietly.
struct [[nodiscard]] GoneHome {
    bool written = false;
    bool read = false;
    std::int16_t statusCode = 0;   // of the record read
};
GoneHome SetGoneHome(LauncherSession& session, int mode, double now);

// Whether the status with that code asks about gone home at a shutdown (StatusAskGoHome of its
// place in the status table); a code outside the table never asks.
bool AsksGoneHome(const records::AlldataRecord& settings, std::int16_t statusCode);

// One run of the planned-return check.
struct [[nodiscard]] ReturnCheck {
    enum class [[nodiscard]] Outcome {
        Off,          // nothing to watch (no identity, present, no planned time): the check stops
        Waiting,      // the board runs, or the planned time is ahead: it checks again in a minute
        Declined,     // asked; the answer was No: the check stops
        SetPresent,   // asked; the seat was set present: the check stops
        Failed,       // a file error: the failure box, then the launcher ends
    } outcome = Outcome::Off;
    std::optional<core::MessageBoxRequest> failure;
    bool closeFile = false;   // the failure was not an open error: the open file is closed
};
// The check (the timer's interval and state are the window's): reads the own seat; when its planned
// return time has passed, brings the launcher to the front, asks and sets the seat present on Yes.
ReturnCheck CheckPlannedReturn(LauncherSession& session, double now);
core::MessageBoxRequest ReturnPassedQuestion(std::string_view userName, std::string_view statusText);
core::MessageBoxRequest ReturnCheckFailure(const os::IoError& error);

// The day of the month of the time six hours before `now`.
std::int16_t BoardDayOf(double now);

}  // namespace launcher
