#pragma once
// The launcher's memo and alarm polling while it sits in the tray: every FeatureFlag[11] minutes
// (60 when unset) one memo reader MEMO.exe for each unread memo addressed to the user's seat; at
// every tick the schedule program Schedule.exe for each of the user's alarms whose time has come.
// An alarm given keeps its file in the schedule folder under its notified name ("DEL" at 95 to 97)
// until a day after its end, then the file moves to the program folder's ごみ箱.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/launcher/LauncherSession.h"

namespace ui {
class Timer;
}

namespace launcher {

// The unread memos of the memo folder addressed to the seat (plain ones first, then secret ones),
// as full paths; none for seat -1. Kept memos, broadcasts and other seats' memos are not listed.
std::vector<std::string> ListOwnMemoFiles(std::string_view memoFolder, std::int16_t ownSeat);
// The alarm files of the schedule folder whose names begin with the seat in three digits and "｜"
// (".txt" ones first, then ".ini" ones), as full paths; none for seat -1.
std::vector<std::string> ListOwnScheduleFiles(std::string_view scheduleFolder, std::int16_t ownSeat);

// An alarm file name of an older layout brought to the present one (the extension at character
// 111): the layout with its extension at 93 gets a colour number of at least two digits and 16
// blanks at 93; the one with its extension at 95 gets 16 blanks at 95. nullopt for a name of the
// present layout.
std::optional<std::string> UpgradedAlarmName(std::string_view name, const records::AlldataRecord& settings);
// The time an alarm file's alarm is due: its start less the lead time; nullopt for an alarm
// without notice (通知無, an unknown unit), one already given ("DEL") and a name whose start cannot
// be read.
std::optional<double> AlarmTimeOf(std::string_view name);
// The end of an alarm given, one day later: the time its notified file moves to ごみ箱; nullopt for
// an alarm not given and an end that cannot be read.
std::optional<double> NotifiedAlarmExpiry(std::string_view name);
// The notified name: characters 95 to 97 replaced by "DEL".
std::string NotifiedAlarmName(std::string_view name);
// The schedule program's arguments for an alarm.
std::string ScheduleArguments(std::int16_t ownSeat, std::string_view userName, std::string_view alarmFile);

class MemoPolling {
public:
    explicit MemoPolling(LauncherSession& session);

    // Starts a program file with its arguments, not waiting for it (tests record the starts).
    std::function<void(const std::string& programFile, const std::string& arguments)> StartProgram;
    // Lets the launcher's window events run between two memo readers.
    std::function<void()> LetEventsRun;
    // Waits the milliseconds given before the schedule program starts with an alarm.
    std::function<void(int)> Wait;

    // Minutes left to the next memo poll.
    std::int16_t MemoCountdown = 0;
    std::vector<std::string> lstMemoList;   // the memos found at the last poll
    std::vector<std::string> lstSchedule;   // the user's alarm files
    struct AlarmEntry {
        std::optional<double> AlarmTime;   // none for an alarm given already
        std::int32_t ListIndex = 0;
    };
    std::vector<AlarmEntry> AlarmEntries;

    // The polling tick of the timer (disabled while it runs; every minute after the first tick).
    void tmrLoop_Timer(ui::Timer& tmrLoop);
    // メモ検索: a memo poll now, the countdown starting again.
    void MemoSearch(ui::Timer& tmrLoop);

    void RefreshMemoList();
    void RefreshScheduleList();
    // True when the schedule program left its signal file in the program folder; the file is
    // removed.
    [[nodiscard]] bool CheckScheduleSignal();
    // Rebuilds the alarm list and its due times; turns the alarms off for the launcher's run when
    // the schedule folder or Schedule.exe is missing.
    void BuildAlarmList();

private:
    // Copies a file to its new path and deletes it only when the copy was made; false, and nothing
    // done, when both paths name one file.
    [[nodiscard]] static bool MoveByCopy(const std::string& from, const std::string& to);
    [[nodiscard]] bool GiveDueAlarms();

    LauncherSession& s_;
};

}  // namespace launcher
