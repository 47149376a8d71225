#include "client/launcher/MemoPolling.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/core/clock.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/ui/services.h"
#include "platform/ui/controls.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/Schedule.h"
#include "shared/helpers/chars.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/memofiles.h"
#include "shared/programs/programs.h"

namespace launcher {

namespace {

constexpr std::string_view Trash = "ごみ箱";
constexpr std::string_view NotifiedMark = "DEL";
const std::string SixteenBlanks(16, ' ');

std::string Seat3(std::int16_t seat) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(seat));
    return digits;
}

std::string NameOf(std::string_view path) {
    const std::size_t cut = path.rfind('\\');
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::vector<std::string> Search(std::string_view folder, std::string_view pattern) {
    std::vector<std::string> found;
    static_cast<void>(helpers::SearchDir(folder, pattern, 0, found, 0, -1));   // a failed search gives what was found
    return found;
}

bool IsExtensionStart(std::string_view name, std::size_t at) {
    const std::string three = text::Trim(text::Mid(name, at, 3));
    return three == ".tx" || three == ".in";
}

// A date and time of an alarm name: the date of ten characters and the time of five.
std::optional<double> DateTimeOf(std::string_view name, std::size_t date, std::size_t time) {
    std::string n(name);
    helpers::ReplaceAllText(true, n, "／", "/", false);
    helpers::ReplaceAllText(true, n, "：", ":", false);
    return text::ParseDateTime(text::Mid(n, date, 10) + " " + text::Mid(n, time, 5));
}

// Whether an alarm was given already: "DEL" at characters 95 to 97.
bool IsNotified(std::string_view name) { return text::Trim(text::Mid(name, 95, 3)) == NotifiedMark; }

// Whether a time lies on the current day or before and in the current minute or before.
bool Reached(double when) {
    const double now = core::Now();
    return text::DateDiff(text::DateInterval::Day, when, now) >= 0 &&
           text::DateDiff(text::DateInterval::Minute, when, now) >= 0;
}

}  // namespace

std::vector<std::string> ListOwnMemoFiles(std::string_view memoFolder, std::int16_t ownSeat) {
    std::vector<std::string> own;
    if (ownSeat == -1) return own;
    for (std::string_view ext : {helpers::MemoExtPlain, helpers::MemoExtSecret})
        for (const std::string& path : Search(memoFolder, "*" + std::string(ext))) {
            const std::optional<helpers::MemoName> memo = helpers::ParseMemoFileName(NameOf(path));
            if (memo && !memo->broadcast() && !memo->kept() && memo->addresseeSeat == ownSeat &&
                (memo->mark == helpers::MemoMarkUnread || memo->mark == helpers::MemoMarkSecret))
                own.push_back(path);
        }
    return own;
}

std::vector<std::string> ListOwnScheduleFiles(std::string_view scheduleFolder, std::int16_t ownSeat) {
    std::vector<std::string> own;
    if (ownSeat == -1) return own;
    for (const char* ext : {"*.txt", "*.ini"})
        for (const std::string& path : Search(scheduleFolder, Seat3(ownSeat) + "｜" + ext)) own.push_back(path);
    return own;
}

std::optional<std::string> UpgradedAlarmName(std::string_view name, const records::AlldataRecord& settings) {
    if (IsExtensionStart(name, 93)) {
        int colour = 0;
        for (int k = 9; k >= 2; --k)
            if (text::Len(text::Trim(text::Left(settings.StatusName[k].get(), 5))) > 1) {
                colour = settings.StatusColour[k];
                break;
            }
        char number[16];
        std::snprintf(number, sizeof number, "%02d", colour);
        return text::Left(name, 92) + number + SixteenBlanks + text::Mid(name, 93);
    }
    if (IsExtensionStart(name, 95)) return text::Left(name, 94) + SixteenBlanks + text::Mid(name, 95);
    return std::nullopt;
}

std::optional<double> AlarmTimeOf(std::string_view name) {
    const std::optional<double> start = DateTimeOf(name, 5, 18);
    if (!start || IsNotified(name)) return std::nullopt;
    const long long count = static_cast<long long>(text::Val(text::Mid(name, 88, 2)));
    const std::string unit = text::Trim(text::Mid(name, 90, 3));
    if (unit == "分前") return text::DateAdd(text::DateInterval::Minute, -count, *start);
    if (unit == "時間前") return text::DateAdd(text::DateInterval::Hour, -count, *start);
    if (unit == "日前") return text::DateAdd(text::DateInterval::Day, -count, *start);
    return std::nullopt;
}

std::optional<double> NotifiedAlarmExpiry(std::string_view name) {
    if (!IsNotified(name)) return std::nullopt;
    const std::optional<double> end = DateTimeOf(name, 24, 37);
    if (!end) return std::nullopt;
    return text::DateAdd(text::DateInterval::Day, 1, *end);
}

std::string NotifiedAlarmName(std::string_view name) {
    return text::Left(name, 94) + std::string(NotifiedMark) + text::Mid(name, 98);
}

std::string ScheduleArguments(std::int16_t ownSeat, std::string_view userName, std::string_view alarmFile) {
    return "/WAKE=1 /IDX=" + std::to_string(ownSeat) + " /IDXNAME=" + client::IdxNameValue(userName) +
           " /ALMFILE=" + std::string(alarmFile);
}

MemoPolling::MemoPolling(LauncherSession& session) : s_(session) {
    StartProgram = [](const std::string& programFile, const std::string& arguments) {
        try {
            os::StartProgramFile(programFile, arguments, os::ShowState::NormalFocus);
        } catch (const os::IoError&) {
            // A program that cannot be started is passed over: the polling goes on.
        }
    };
    LetEventsRun = [] { ui::DoEvents(); };
    Wait = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
}

void MemoPolling::RefreshMemoList() { lstMemoList = ListOwnMemoFiles(s_.MemoFolder, s_.OwnSeat); }

void MemoPolling::RefreshScheduleList() { lstSchedule = ListOwnScheduleFiles(s_.ScheduleFolder, s_.OwnSeat); }

bool MemoPolling::CheckScheduleSignal() {
    const std::string signal = s_.ClientFile(client::ScheduleSignalFile);
    try {
        if (!os::FileExists(signal)) return false;
        os::DeleteFile(signal);
    } catch (const os::IoError&) {
        // A signal that cannot be removed was still seen: the alarm list is rebuilt.
    }
    return true;
}

bool MemoPolling::MoveByCopy(const std::string& from, const std::string& to) {
    // One file under both names (the same name, or names apart in case only): a copy onto itself
    // and the delete after it would lose the file.
    if (const std::optional<std::string> source = os::ResolveNative(from); !source || source == os::ResolveNative(to))
        return false;
    try {
        os::CopyFile(from, to);
    } catch (const os::IoError&) {
        return false;
    }
    helpers::KillQuietly(from);
    return true;
}

void MemoPolling::BuildAlarmList() {
    records::AlldataRecord& settings = s_.settings;
    if (settings.FeatureFlag[3] != 1) return;
    bool present = false;
    try {
        present = os::DirExists(s_.ScheduleFolder) && os::FileExists(s_.ClientFile(programs::Schedule));
    } catch (const os::IoError&) {
        // A folder or program that cannot be looked at counts as missing: the alarms are off.
    }
    if (!present) {
        settings.FeatureFlag[3] = 0;
        return;
    }
    RefreshScheduleList();
    AlarmEntries.assign(lstSchedule.size(), {});
    const std::string folder = s_.ScheduleFolder + "\\";
    for (std::string& entry : lstSchedule) {
        const std::string name = NameOf(entry);
        if (const std::optional<std::string> upgraded = UpgradedAlarmName(name, settings))
            if (MoveByCopy(folder + name, folder + *upgraded)) entry = folder + *upgraded;
    }
    for (std::size_t i = 0; i < lstSchedule.size(); ++i) {
        const std::string name = NameOf(lstSchedule[i]);
        AlarmEntry& e = AlarmEntries[i];
        e.ListIndex = static_cast<std::int32_t>(i);
        if (const std::optional<double> due = AlarmTimeOf(name)) {
            e.AlarmTime = *due;
            continue;
        }
        // Never due in practice: no notice, or a start that cannot be read.
        if (!IsNotified(name)) {
            e.AlarmTime = text::DateAdd(text::DateInterval::Year, 2, DateTimeOf(name, 5, 18).value_or(core::Now()));
            continue;
        }
        // Given already: never due again, however long its file stays.
        if (const std::optional<double> expiry = NotifiedAlarmExpiry(name); expiry && Reached(*expiry)) {
            try {
                os::MakeDir(s_.ClientFile(Trash));
            } catch (const os::IoError&) {
                // Without ごみ箱 the move below fails and the file stays where it is.
            }
            // A file that cannot be moved stays, and is moved at the next build of the list.
            static_cast<void>(MoveByCopy(folder + name, s_.ClientFile(Trash) + "\\" + name));
        }
    }
}

bool MemoPolling::GiveDueAlarms() {
    bool given = false;
    const std::string folder = s_.ScheduleFolder + "\\";
    for (const AlarmEntry& e : AlarmEntries) {
        if (!e.AlarmTime || !Reached(*e.AlarmTime)) continue;
        const std::string name = NameOf(lstSchedule[static_cast<std::size_t>(e.ListIndex)]);
        const std::string notified = NotifiedAlarmName(name);
        // The alarm file stays when its notified copy cannot be made; it is given again later.
        if (!MoveByCopy(folder + name, folder + notified)) continue;
        Wait(500);
        StartProgram(s_.ClientFile(programs::Schedule), ScheduleArguments(s_.OwnSeat, s_.UserName, notified));
        given = true;
    }
    return given;
}

void MemoPolling::tmrLoop_Timer(ui::Timer& tmrLoop) {
    tmrLoop.Enabled(false);
    const auto& flags = s_.settings.FeatureFlag;
    if (flags[2] != 1 && flags[3] != 1) return;
    tmrLoop.Interval(60000);
    if (flags[2] == 1) {
        MemoCountdown = static_cast<std::int16_t>(MemoCountdown - 1);
        if (MemoCountdown < 1) {
            MemoCountdown = helpers::MemoPollingMinutes(flags[11]);
            RefreshMemoList();
            const std::string reader = s_.ClientFile(programs::MemoReader);
            for (const std::string& memo : lstMemoList) {
                // Without the memo reader the polling stops until メモ検索 runs it again.
                if (!os::FileExists(reader)) return;
                StartProgram(reader, "/WAKE=1 /MEMOFILE=" + memo);
                LetEventsRun();
            }
        }
    }
    if (s_.settings.FeatureFlag[3] == 1) {
        if (CheckScheduleSignal()) BuildAlarmList();
        if (GiveDueAlarms()) BuildAlarmList();
    }
    // A polling interval stored as 0 means 60 minutes: the polling goes on.
    tmrLoop.Enabled(true);
}

void MemoPolling::MemoSearch(ui::Timer& tmrLoop) {
    MemoCountdown = 0;
    tmrLoop_Timer(tmrLoop);
}

}  // namespace launcher
