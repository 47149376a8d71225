/*
 * Reads the launcher's identity, local keys and settings record into the session, and tells
 * whether a board program runs. It also reads or sets the own seat's gone-home status and runs the
 * shared planned-return check through the session's desktop hooks. The readers feed one another:
 * [WinEnd] falls back on the settings record, and SetGoneHome uses OwnSeat and the Yoyak1 and
 * Yoyak2 keys. Read and write failures leave the prior values and end quietly.
 */
#include "client/launcher/Presence.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/os/files.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Identity.h"
#include "shared/client/KojinFile.h"
#include "shared/helpers/keylines.h"
#include "shared/presence/StatusWrite.h"
#include "shared/programs/programs.h"
#include "shared/records/recordfiles.h"
#include "shared/records/zaseki.h"

namespace launcher {

namespace {

// The 16-bit number a key-line value holds; a value that does not fit keeps `old`.
std::int16_t NumberOr(std::string_view value, std::int16_t old) { return helpers::KeyValueInteger(value).value_or(old); }

}  // namespace

void ReadLocalSettings(LauncherSession& session, LocalFiles files) {
    // With Settings alone, the identity is skipped and OwnSeat and UserName keep their values. A
    // missing identity gives seat -1.
    if (files != LocalFiles::Settings) {
        client::Identity own;
        session.OwnSeat = client::ReadIdentityFile(own, session.ClientFolder).value_or(-1);
        session.UserName = own.OwnName;
    }
    if (files == LocalFiles::Identity) return;
    LauncherLocalSettings& l = session.local;
    // Only these three are reset before each read; StopWb, Yoyak1 and Yoyak2 keep their session
    // values when the file lacks them.
    l.WinEnd = -1;
    l.WinEd2 = 0;
    l.Jyocyu = 1;
    const std::optional<client::KojinKeyLines> kojin = client::ReadKojinFile(session.ClientFolder);
    // A missing file returns here, before the fallback below, so [WinEnd] stays -1.
    if (!kojin) return;
    // The values of each key are read in file order, so the last number wins. A value that is not
    // a 16-bit number keeps the one before it.
    for (const auto& [key, field] : {std::pair<std::string_view, std::int16_t*>{"[STOPWB]", &l.StopWb},
                                     {"[WinEnd]", &l.WinEnd},
                                     {"[WinEd2]", &l.WinEd2},
                                     {"[JYOCYU]", &l.Jyocyu},
                                     {"[YOYAK1]", &l.Yoyak1}})
        for (const std::string& value : kojin->Values(key)) *field = NumberOr(value, *field);
    if (const std::optional<std::string> reserved = kojin->Value("[YOYAK2]")) l.Yoyak2 = text::Trim(*reserved);
    if (l.WinEnd == -1) l.WinEnd = session.settings.OptionFlag[9];
}

void ReadSettingsRecord(LauncherSession& session) {
    try {
        session.settings =
            records::ReadRecordOf<records::AlldataRecord>(text::Trim(session.ServerFile(records::AlldataFile)), 1);
    } catch (const os::IoError&) {
        // The record stays as it was.
    }
    // This runs even when the read failed, so the polling interval is never 0 after this call.
    if (session.settings.FeatureFlag[11] == 0) session.settings.FeatureFlag[11] = 60;
}

bool ListRunningPrograms(const LauncherSession& session, std::vector<RunningProgram>& programs) {
    programs.clear();
    // Without the desktop hook, the list stays empty and the result is false, which makes
    // IsMainProgramRunning answer false.
    if (!session.desktop.RunningPrograms) return false;
    programs = session.desktop.RunningPrograms();
    return true;
}

bool IsMainProgramRunning(const LauncherSession& session) {
    std::vector<RunningProgram> programs;
    ListRunningPrograms(session, programs);
    for (const RunningProgram& p : programs) {
        const std::string name = text::UCase(p.name);
        // The match is a substring test on upper-cased names, so a board's program name anywhere
        // in the name counts, whatever its case or the text around it.
        for (std::string_view board : {programs::BoardEXE, programs::OtherBoardEXE})
            if (name.find(text::UCase(board)) != std::string::npos) return true;
    }
    return false;
}

bool AsksGoneHome(const records::AlldataRecord& settings, std::int16_t statusCode) {
    // The place of each status code in the status table (code 1 -> 0, 3 -> 1, 2 -> 2, ...).
    static constexpr std::array<int, 11> IndexOfCode = {-1, 0, 2, 1, 3, 4, 5, 9, 6, 7, 8};
    // Only codes 1 to 10 are looked up. For example, code 7 reads place 9 of StatusAskGoHome,
    // while code 0 or 11 never asks.
    if (statusCode < 1 || statusCode > 10) return false;
    return settings.StatusAskGoHome[static_cast<std::size_t>(IndexOfCode[static_cast<std::size_t>(statusCode)])] == 1;
}

core::MessageBoxRequest GoneHomeQuestion(std::string_view userName) {
    return {std::string(userName) + "さん\r\n\r\nおつかれさまでした\r\n帰宅にしますか？",
            core::vbYesNo | core::vbSystemModal, "Ombrel　自動設定(常駐)"};
}

GoneHome SetGoneHome(LauncherSession& session, GoneHomeMode mode, double now) {
    GoneHome r;
    if (session.OwnSeat <= -1) return r;
    try {
        const std::string path = session.ServerFile(records::ZasekiFile);
        records::ZasekiRecord seat = records::ReadRecordOf<records::ZasekiRecord>(path, session.OwnSeat);
        // This is set as soon as the read succeeds, so a write error still returns read true and
        // written false, along with the status code read.
        r.read = true;
        r.statusCode = seat.StatusCode;
        if (mode == GoneHomeMode::ReadOnly) return r;
        if (mode == GoneHomeMode::Ask && core::MsgBox(GoneHomeQuestion(session.UserName)) != core::vbYes) return r;
        // 帰宅 counts for the board day; a reserved status keeps the day the record holds.
        if (session.local.Yoyak1 < 1)
            presence::SetStatusFields(seat, presence::GoneHomeCode, "帰宅", session.OwnSeat, now, presence::Stamp::Day);
        else
            presence::SetStatusFields(seat, session.local.Yoyak1, session.local.Yoyak2, session.OwnSeat, now,
                                      presence::Stamp::None);
        records::WriteRecordOf(path, session.OwnSeat, seat);
        r.written = true;
    } catch (const os::IoError&) {
        // Quietly: what was set so far stands.
    }
    return r;
}

ReturnCheck CheckPlannedReturn(LauncherSession& session, double now) {
    return presence::CheckPlannedReturn(
        {
            .seatFile = session.ServerFile(records::ZasekiFile),
            .ownSeat = session.OwnSeat,
            .ownName = session.UserName,
            .stamp = presence::Stamp::Day,
            .failureEnd = ReturnCheckFailureEnd,
            .holdOff = [&] { return IsMainProgramRunning(session); },
            .beforeQuestion =
                [&] {
                    // The hook is optional; without it, the question shows without raising the
                    // window.
                    if (session.desktop.BringToFront) session.desktop.BringToFront(session.LauncherTitle);
                },
        },
        now);
}

}  // namespace launcher
