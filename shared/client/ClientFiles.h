#pragma once
// The files of a client program's folder (the PC's program folder, the ClientFolder) and the outcome
// of writing one. The board writes 個人情報.ini, 個人名称.ini, set1.ini and Web.ini; the other client
// programs read them. Path.ini is installed with the programs and written by none.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/errors.h"

namespace client {

inline constexpr std::string_view KojinFile = "個人情報.ini";     // the personal settings
inline constexpr std::string_view IdentityFile = "個人名称.ini";  // the identity of the person at this PC
inline constexpr std::string_view Set1File = "set1.ini";          // the status detail texts
inline constexpr std::string_view PathFile = "Path.ini";          // the path to the server folder
inline constexpr std::string_view PathFileLowerCase =
    "path.ini";                                         // the same file as the board's environment check names it
inline constexpr std::string_view WebFile = "Web.ini";  // "1": a web view is available
inline constexpr std::string_view UpdateDatesFile = "更新日付.ini";  // the updater's stamps (Stamps.h)
// The tray launcher's list and icon, installed from SETUP by the updater when the PC has none.
inline constexpr std::string_view LauncherIniFile = "Lumbrisk.ini";
inline constexpr std::string_view LauncherIconFile = "Lumbrisk.ico";
// The timesheet's workbook template, installed from SETUP with the timesheet program.
inline constexpr std::string_view WorkbookTemplateFile = "MASTER.XLS";
// The board's server-switch path file of entry `index` (1 to 10): "SERVER" and the index as four
// digits, ".ini" ("SERVER0003.ini"); its first line names a file in that server's folder.
std::string ServerPathFileName(int index);

// The signal files: the board tells the tray launcher that the own status changed, and the schedule
// program tells it that its alarms changed. The launcher only looks whether one exists and deletes it.
inline constexpr std::string_view LauncherSignalFile = "Send_MF_ZaisekiRead.ini";
inline constexpr std::string_view ScheduleSignalFile = "Send_SF_ScRead.ini";

// The outcome of writing a file. Saves the user asked for report a failure; a program's own saves
// ignore it.
struct [[nodiscard]] SaveResult {
    std::optional<os::IoError> error;  // empty when written
    bool ok() const { return !error.has_value(); }
};

// Runs a write of the file at the path and turns its failure into the result.
SaveResult Attempt(std::string_view path, const std::function<void()>& write);

// Whether a file lies in a folder. Unreachable when the folder cannot be read (a server folder on a
// share that is down), so that the answer cannot be told; Missing only when the folder was read
// and holds no such file.
enum class [[nodiscard]] FilePresence { Present, Missing, Unreachable };
FilePresence LookForFile(std::string_view folder, std::string_view name);

// Writes the lines (CP932, CR LF) as the whole file, through a temporary file beside it that is
// renamed over it: a failed write leaves the earlier file whole.
SaveResult WriteLinesWhole(std::string_view path, const std::vector<std::string>& lines);

// The outcome of copying the roster files into a program folder.
struct [[nodiscard]] RosterCopy {
    std::string_view file;             // the file of the last copy begun: the one that failed, else Calen.tmp
    std::string source;                // its source in the server folder
    std::optional<os::IoError> error;  // the failure that ended the copy; empty when both were copied
    bool ok() const { return !error.has_value(); }
};
// Copies the server folder's duty patterns and calendar, Kinmu.tmp then Calen.tmp, over the
// program folder's local copies, which the board, the timesheet program and the updater refresh.
// Each copy goes through a new file renamed over the local one, which replaces a symbolic link
// there instead of writing through it. The first failure ends the copy (a failed first copy skips
// the second); the local copies then keep their contents.
RosterCopy CopyRosterFiles(std::string_view serverFolder, std::string_view programFolder);

}  // namespace client
