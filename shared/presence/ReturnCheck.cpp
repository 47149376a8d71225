/*
 * Runs the own seat's planned-return check and builds its two message boxes. CheckPlannedReturn
 * reads the seat record and asks PlannedReturnState whether the planned time has come. It then
 * shows ReturnPassedQuestion and, on Yes, writes 在席 through SetStatusFields. An IoError from the
 * file steps becomes a Failed outcome carrying the box ReturnCheckFailure builds. The caller's
 * holdOff is asked before any file is touched.
 */
#include "shared/presence/ReturnCheck.h"

#include "shared/records/plannedreturn.h"
#include "shared/records/recordfiles.h"

namespace presence {

ReturnCheck CheckPlannedReturn(const ReturnCheckCaller& caller, double now) {
    ReturnCheck check;
    const std::int16_t own = caller.ownSeat;
    // Without an identity there is no seat to read, so the default Stopped outcome switches the
    // check off.
    if (own == -1) return check;
    if (caller.holdOff && caller.holdOff()) {
        check.outcome = ReturnCheck::Outcome::Waiting;
        return check;
    }
    try {
        const records::ZasekiRecord seat = records::ReadRecordOrBlank<records::ZasekiRecord>(caller.seatFile, own);
        // A seat already present has nothing to wait for, so the check stops.
        if (seat.StatusCode == PresentCode) return check;
        switch (records::PlannedReturnState(seat, now)) {
        case records::PlannedReturn::NoTime: return check;
        case records::PlannedReturn::Ahead: check.outcome = ReturnCheck::Outcome::Waiting; return check;
        case records::PlannedReturn::Due: break;
        }
        if (caller.beforeQuestion) caller.beforeQuestion();
        const std::string statusText = seat.Destination.stored();
        if (core::MsgBox(ReturnPassedQuestion(caller.ownName, statusText)) != core::vbYes) {
            check.outcome = ReturnCheck::Outcome::Declined;
            return check;
        }
        records::RecordFileOf<records::ZasekiRecord> file(caller.seatFile);
        // Read again after the question, so the write keeps what the file holds now rather than
        // the copy read before the answer.
        records::ZasekiRecord fresh = file.read(own);
        SetStatusFields(fresh, PresentCode, "在席", own, now, caller.stamp);
        file.write(own, fresh);
        // Closed inside the try, so a failure reported only at the close also becomes Failed.
        file.close();
        check.outcome = ReturnCheck::Outcome::SetPresent;
    } catch (const os::IoError& e) {
        check.outcome = ReturnCheck::Outcome::Failed;
        check.failure = ReturnCheckFailure(e, caller.failureEnd);
    }
    return check;
}

core::MessageBoxRequest ReturnPassedQuestion(std::string_view ownName, std::string_view statusText) {
    return {std::string(ownName) + "さん\r\n\r\n予定の時刻を経過しています\r\n" + std::string(statusText) +
                "\r\n\r\n在席にしますか？",
            core::vbYesNo, "Ombrel　予定時刻経過"};
}

core::MessageBoxRequest ReturnCheckFailure(const os::IoError& error, std::string_view lastLine) {
    const int n = error.number();
    std::string title = n == os::ErrBadFileName || n == os::ErrPermissionDenied || n == os::ErrPathNotFound
                            ? std::string("tmrZaisekiChk オープンエラー")
                        : n == os::ErrPathFileAccess ? std::string("tmrZaisekiChk 書き込みロック中")
                                                     : "tmrZaisekiChk " + error.description();
    return {"書き込み失敗しました。（" + std::to_string(n) + "）\r\n" + std::string(lastLine),
            core::vbOKOnly | core::vbCritical, std::move(title)};
}

}  // namespace presence
