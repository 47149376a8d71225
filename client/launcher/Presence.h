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
#include "shared/presence/ReturnCheck.h"

namespace launcher {

// What ReadLocalSettings reads: the identity, the launcher's keys of 個人情報.ini, or both.
enum class LocalFiles { Identity, Settings, Both };
// Reads 個人名称.ini (the identity: UserName and OwnSeat, -1 without one) and the launcher's keys of
// 個人情報.ini (the settings: first [WinEnd] -1, [WinEd2] 0, [JYOCYU] 1; a [WinEnd] still -1 after
// the file takes OptionFlag[9] of the settings record). A missing 個人情報.ini keeps the defaults.
void ReadLocalSettings(LauncherSession& session, LocalFiles files);
// Reads the settings record from the server's Alldata.tmp (a missing or unreadable file keeps the
// record as it was); a memo polling interval of 0 becomes 60 minutes.
void ReadSettingsRecord(LauncherSession& session);

// The running programs (process numbers and program files) of this session.
bool ListRunningPrograms(const LauncherSession& session, std::vector<RunningProgram>& programs);
// True when a running program's name holds "Velkor.EXE" or "Quorvane.EXE" (any case).
bool IsMainProgramRunning(const LauncherSession& session);

// What SetGoneHome does with the own seat's record.
enum class GoneHomeMode {
    ReadOnly,        // reads it only
    Ask,             // asks (GoneHomeQuestion) and writes on Yes
    WithoutAsking,   // writes without asking
};
// The box of SetGoneHome's GoneHomeMode::Ask.
core::MessageBoxRequest GoneHomeQuestion(std::string_view userName);
// The own seat gone home, as the mode says. The record read is returned through `seat`.
// True when the record was written. Errors end it quietly.
struct [[nodiscard]] GoneHome {
    bool written = false;
    bool read = false;
    std::int16_t statusCode = 0;   // of the record read
};
GoneHome SetGoneHome(LauncherSession& session, GoneHomeMode mode, double now);

// Whether the status with that code asks about gone home at a shutdown (StatusAskGoHome of its
// place in the status table); a code outside the table never asks.
bool AsksGoneHome(const records::AlldataRecord& settings, std::int16_t statusCode);

// The last line of the check's failure box: the launcher ends after it.
inline constexpr std::string_view ReturnCheckFailureEnd = "終了します。";

// One run of the planned-return check (the timer's interval and state are the window's): the check
// shared with the board (presence::CheckPlannedReturn), which waits while a board runs on the PC
// (Waiting: it checks again in a minute), brings the launcher's window to the front before its
// question and writes 在席 with the board day but without a set date or time. Failed: the failure
// box, then the launcher ends.
using presence::ReturnCheck;
ReturnCheck CheckPlannedReturn(LauncherSession& session, double now);

}  // namespace launcher
