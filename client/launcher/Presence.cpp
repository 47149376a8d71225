#include "client/launcher/Presence.h"

#include <array>

#include "platform/os/files.h"
#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/helpers/keylines.h"
#include "shared/programs/programs.h"
#include "shared/records/plannedreturn.h"
#include "shared/records/recordfiles.h"
#include "shared/records/zaseki.h"

namespace launcher {

namespace {

constexpr std::int16_t PresentCode = 1;
constexpr std::int16_t GoneHomeCode = 3;

bool Ask(const core::MessageBoxRequest& r) { return core::MsgBox(r.prompt, r.style, r.title) == core::vbYes; }

// The 16-bit number a key-line value holds; a value that does not fit keeps `old`.
std::int16_t NumberOr(std::string_view value, std::int16_t old) { return helpers::KeyValueInteger(value).value_or(old); }

}  // namespace

std::int16_t BoardDayOf(double now) { return static_cast<std::int16_t>(text::Day(now - 0.25)); }

void ReadLocalSettings(LauncherSession& session, int identity, int settings) {
    if (identity == 1) {
        session.UserName.clear();
        session.OwnSeat = -1;
        for (const std::string& line : helpers::ReadLinesQuietly(session.ClientFile(client::IdentityFile))) {
            const std::string key = helpers::KeyOfLine(line);
            if (key == "[NAME  ]") session.UserName = helpers::ValueOfLine(line);
            else if (key == "[ID    ]") session.OwnSeat = NumberOr(helpers::ValueOfLine(line), session.OwnSeat);
        }
    }
    if (settings != 1) return;
    LauncherLocalSettings& l = session.local;
    l.WinEnd = -1;
    l.WinEd2 = 0;
    l.Jyocyu = 1;
    const std::string path = session.ClientFile(client::KojinFile);
    if (!os::FileExists(path)) return;
    for (const std::string& line : helpers::ReadLinesQuietly(path)) {
        const std::string key = helpers::KeyOfLine(line);
        const std::string value = helpers::ValueOfLine(line);
        if (key == "[STOPWB]") l.StopWb = NumberOr(value, l.StopWb);
        else if (key == "[WinEnd]") l.WinEnd = NumberOr(value, l.WinEnd);
        else if (key == "[WinEd2]") l.WinEd2 = NumberOr(value, l.WinEd2);
        else if (key == "[JYOCYU]") l.Jyocyu = NumberOr(value, l.Jyocyu);
        else if (key == "[YOYAK1]") l.Yoyak1 = NumberOr(value, l.Yoyak1);
        else if (key == "[YOYAK2]") l.Yoyak2 = text::Trim(value);
    }
    if (l.WinEnd == -1) l.WinEnd = session.settings.OptionFlag[9];
}

void ReadSettingsRecord(LauncherSession& session) {
    try {
        session.settings =
            records::ReadRecordOf<records::AlldataRecord>(text::Trim(session.ServerFile(records::AlldataFile)), 1);
    } catch (const os::IoError&) {
        // The record stays as it was.
    }
    if (session.settings.FeatureFlag[11] == 0) session.settings.FeatureFlag[11] = 60;
}

bool ListRunningPrograms(const LauncherSession& session, std::vector<RunningProgram>& programs) {
    programs.clear();
    if (!session.desktop.RunningPrograms) return false;
    programs = session.desktop.RunningPrograms();
    return true;
}

bool IsMainProgramRunning(const LauncherSession& session) {
    std::vector<RunningProgram> programs;
    ListRunningPrograms(session, programs);
    for (const RunningProgram& p : programs) {
        const std::string name = text::UCase(p.name);
        for (std::string_view board : {programs::BoardEXE, programs::OtherBoardEXE})
            if (name.find(text::UCase(board)) != std::string::npos) return true;
    }
    return false;
}

bool AsksGoneHome(const records::AlldataRecord& settings, std::int16_t statusCode) {
    // The place of each status code in the status table (code 1 -> 0, 3 -> 1, 2 -> 2, ...).
    static constexpr std::array<int, 11> IndexOfCode = {-1, 0, 2, 1, 3, 4, 5, 9, 6, 7, 8};
    if (statusCode < 1 || statusCode > 10) return false;
    return settings.StatusAskGoHome[static_cast<std::size_t>(IndexOfCode[static_cast<std::size_t>(statusCode)])] == 1;
}

core::MessageBoxRequest GoneHomeQuestion(std::string_view userName) {
    return {std::string(userName) + "さん\r\n\r\nおつかれさまでした\r\n帰宅にしますか？",
            core::vbYesNo | core::vbSystemModal, "Ombrel　自動設定(常駐)"};
}

GoneHome SetGoneHome(LauncherSession& session, int mode, double now) {
    GoneHome r;
    if (session.OwnSeat <= -1) return r;
    try {
        const std::string path = session.ServerFile(records::ZasekiFile);
        records::ZasekiRecord seat = records::ReadRecordOf<records::ZasekiRecord>(path, session.OwnSeat);
        r.read = true;
        r.statusCode = seat.StatusCode;
        if (mode == 0) return r;
        if (mode == 1 && !Ask(GoneHomeQuestion(session.UserName))) return r;
        seat.StatusCode = GoneHomeCode;
        if (session.local.Yoyak1 < 1) {
            seat.Destination.set("帰宅");
            seat.StatusDay = BoardDayOf(now);
        } else {
            seat.Destination.set(session.local.Yoyak2);
            seat.StatusCode = session.local.Yoyak1;
        }
        seat.SetterSeat = session.OwnSeat;
        records::WriteRecordOf(path, session.OwnSeat, seat);
        r.written = true;
    } catch (const os::IoError&) {
        // Quietly: what was set so far stands.
    }
    return r;
}

core::MessageBoxRequest ReturnPassedQuestion(std::string_view userName, std::string_view statusText) {
    return {std::string(userName) + "さん\r\n\r\n予定の時刻を経過しています\r\n" + std::string(statusText) +
                "\r\n\r\n在席にしますか？",
            core::vbYesNo, "Ombrel　予定時刻経過"};
}

core::MessageBoxRequest ReturnCheckFailure(const os::IoError& error) {
    const int n = error.number();
    const std::string title = n == os::ErrBadFileName || n == os::ErrPermissionDenied || n == os::ErrPathNotFound
                                  ? std::string("tmrZaisekiChk オープンエラー")
                              : n == os::ErrPathFileAccess ? std::string("tmrZaisekiChk 書き込みロック中")
                                                           : "tmrZaisekiChk " + error.description();
    return {"書き込み失敗しました。（" + std::to_string(n) + "）\r\n終了します。", core::vbOKOnly | core::vbCritical, title};
}

ReturnCheck CheckPlannedReturn(LauncherSession& session, double now) {
    ReturnCheck check;
    const std::int16_t own = session.OwnSeat;
    if (own == -1) return check;
    if (IsMainProgramRunning(session)) {
        check.outcome = ReturnCheck::Outcome::Waiting;
        return check;
    }
    const std::string path = session.ServerFile(records::ZasekiFile);
    try {
        const records::ZasekiRecord seat = records::ReadRecordOrBlank<records::ZasekiRecord>(path, own);
        if (seat.StatusCode == PresentCode) return check;
        switch (records::PlannedReturnState(seat, now)) {
        case records::PlannedReturn::NoTime: return check;
        case records::PlannedReturn::Ahead: check.outcome = ReturnCheck::Outcome::Waiting; return check;
        case records::PlannedReturn::Due: break;
        }
        if (session.desktop.BringToFront) session.desktop.BringToFront(session.LauncherTitle);
        if (!Ask(ReturnPassedQuestion(session.UserName, seat.Destination.get()))) {
            check.outcome = ReturnCheck::Outcome::Declined;
            return check;
        }
        records::RecordFileOf<records::ZasekiRecord> file(path);
        records::ZasekiRecord fresh = file.read(own);
        fresh.StatusCode = PresentCode;
        fresh.Destination.set("在席");
        fresh.StatusDay = BoardDayOf(now);
        fresh.SetterSeat = own;
        file.write(own, fresh);
        file.close();
        check.outcome = ReturnCheck::Outcome::SetPresent;
    } catch (const os::IoError& e) {
        check.outcome = ReturnCheck::Outcome::Failed;
        check.failure = ReturnCheckFailure(e);
        const int n = e.number();
        check.closeFile = !(n == os::ErrBadFileName || n == os::ErrPermissionDenied || n == os::ErrPathNotFound);
    }
    return check;
}

}  // namespace launcher
