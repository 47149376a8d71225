#pragma once
// The planned-return check of the own seat, run every minute by the board while it runs and by the
// tray launcher while no board runs: when the planned return at the start of the own status text
// has come, the user is asked whether to set the seat present, and 在席 is written on Yes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/msgbox.h"
#include "platform/os/errors.h"
#include "shared/presence/StatusWrite.h"

namespace presence {

// What the program running the check gives it.
struct ReturnCheckCaller {
    std::string seatFile;        // the server's Zaseki.tmp
    std::int16_t ownSeat = -1;   // the user's seat; -1: no identity
    std::string ownName;         // the name the question addresses
    // How 在席 is stamped: the board sets SetDate and SetTime, the launcher never does.
    Stamp stamp = Stamp::MomentAndDay;
    // The failure box's last line: what the program does after it.
    std::string_view failureEnd;
    // True while the check is to wait (the launcher's, while a board runs on the PC); none: never.
    std::function<bool()> holdOff;
    // Once the planned time has come, before the question: the program brings its window to the front.
    std::function<void()> beforeQuestion;
};

struct [[nodiscard]] ReturnCheck {
    enum class Outcome {
        Stopped,      // nothing to watch (no identity, present, no planned time): the check switches itself off
        Waiting,      // held off, or the planned time is still to come: the check stays on
        Declined,     // asked; the answer was No: the check is off
        SetPresent,   // asked; Yes: the own record now says 在席; the check is off
        Failed,       // the seat file failed: show `failure`, then the program ends
    } outcome = Outcome::Stopped;
    std::optional<core::MessageBoxRequest> failure;
};

// tmrZaisekiChk_Timer: reads the own record (a missing seat file reads as a blank record and is not
// created); when its status is not 在席 and its planned return has come (records::PlannedReturnState),
// asks ReturnPassedQuestion with the status text as stored up to its first NUL; on Yes reads the
// record afresh and writes 在席 into it, set by the own seat and stamped as the caller says.
ReturnCheck CheckPlannedReturn(const ReturnCheckCaller& caller, double now);

core::MessageBoxRequest ReturnPassedQuestion(std::string_view ownName, std::string_view statusText);
// "書き込み失敗しました。（n）" and `lastLine`, titled by the error: オープンエラー for 52, 70 and 76,
// 書き込みロック中 for 75, the error's description otherwise.
core::MessageBoxRequest ReturnCheckFailure(const os::IoError& error, std::string_view lastLine);

}  // namespace presence
