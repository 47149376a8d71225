#include "timesheet/StartUp.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/msgbox.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/PathFile.h"
#include "shared/helpers/commandline.h"
#include "shared/records/recordfiles.h"

namespace timesheet {

namespace {

constexpr std::string_view Refused = "起動不可能";
constexpr std::string_view OfflineKey = "[K_INDX  ]";

void Refuse(std::string_view prompt, std::string_view title = Refused, int icon = core::vbCritical) {
    core::MsgBox(prompt, core::vbOKOnly | icon, title);
}

bool FileHere(const std::string& path) {
    try {
        return os::FileExists(path);
    } catch (const os::IoError&) {
        return false;
    }
}

// A seat number read from a text: its leading number rounded to a whole number (a half to the even
// one); 0 when it is no seat of the shared files.
std::int16_t SeatFrom(std::string_view value) {
    const double seat = text::RoundHalfEven(text::Val(value));
    return seat >= 1 && seat <= MaxSeat ? static_cast<std::int16_t>(seat) : 0;
}

}  // namespace

bool ParseStartArguments(TimesheetSession& s) {
    if (text::Trim(s.CommandLine).empty()) {
        if (!FileHere(s.ProgramFile(records::AlldataFile))) {
            Refuse("Ombrelから起動されます\r\n単独では動作しません");
            return false;
        }
        if (core::MsgBox("オフライン起動します。\r\n宜しいですか？", core::vbYesNo | core::vbQuestion, "オフライン起動確認") !=
            core::vbYes)
            return false;
        s.OfflineMode = 1;
        ReadOfflineIndex(s);
        return true;
    }
    s.PathFileArg = helpers::CommandGet(s.CommandLine, "/PATH=");
    // Only seats of the shared files are taken: a seat beyond 300 (or beyond 16 bits) would read
    // and write records no seat has.
    s.CurrentSeat = SeatFrom(helpers::CommandGet(s.CommandLine, "/IDX="));
    if (s.CurrentSeat > 0) return true;
    Refuse("入力データが異常です", "動作不可能", 0);
    return false;
}

bool ReadServerFolder(TimesheetSession& s) {
    // A value ending in the blank before a following switch names the file without it, as the
    // file system of the shared folders takes it.
    const std::string line = client::PathFileLine(client::PathFileOf(s.ProgramFolder, text::RTrim(s.PathFileArg)));
    // A missing, unreadable or empty file, or a folder part of 255 characters or more.
    if (line.empty() || text::InStrRev(line, "\\") >= 255) {
        Refuse("Path.iniが異常です");
        return false;
    }
    s.ServerFolder = client::SplitServerPath(line).ServerFolder;
    return true;
}

bool ReadSettingsRecord(TimesheetSession& s) {
    try {
        records::RecordFileOf<records::AlldataRecord> file(s.ServerFile(records::AlldataFile), false);
        s.Settings = file.read(1);
        return true;
    } catch (const os::IoError&) {
        Refuse(s.ServerFolder + "Alldata.tmp が読み込めません");
        return false;
    }
}

bool CopyLocalFiles(TimesheetSession& s) {
    const client::RosterCopy copied = client::CopyRosterFiles(s.ServerFolder, s.ProgramFolder);
    if (copied.ok()) return true;
    Refuse(s.ServerFolder + std::string(copied.file) + " をコピーできません");
    return false;
}

void ReadOfflineIndex(TimesheetSession& s) {
    s.CurrentSeat = 1;
    try {
        const std::vector<std::string> lines = os::ReadTextLines(s.ProgramFile(OfflineIni));
        if (!lines.empty() && text::InStr(lines.front(), OfflineKey) > 0) {
            const std::int16_t seat = SeatFrom(text::Mid(lines.front(), 11));
            if (seat > 0) s.CurrentSeat = seat;
        }
    } catch (const os::IoError&) {
        // No OFLINE.ini to read: seat 1, with the warning below.
    }
    if (s.CurrentSeat == 1)
        core::MsgBox("ＯＫを押すと起動されます。\r\n名前を確認して下さい。\r\n\r\n次回の起動からは最後に表示した名前で表示します。",
                     core::vbOKOnly | core::vbExclamation, "使用上の注意");
}

void WriteOfflineIndex(const TimesheetSession& s) {
    try {
        os::WriteTextLines(s.ProgramFile(OfflineIni), {std::string(OfflineKey) + std::to_string(s.CurrentSeat)});
    } catch (const os::IoError&) {
        // The next offline start then begins with seat 1 and its warning.
    }
}

bool Main(TimesheetSession& s) {
    if (!FileHere(s.ProgramFile(KojinIni))) {
        Refuse("個人情報.iniがありません。", "環境エラー");
        return false;
    }
    if (!FileHere(s.ProgramFile(PathIni))) {
        Refuse("Path.iniがありません。", "環境エラー");
        return false;
    }
    s.OfflineMode = 0;
    if (!ParseStartArguments(s)) return false;
    if (!ReadServerFolder(s)) return false;
    if (s.OfflineMode == 1) s.ServerFolder = s.ProgramFolder + "\\";
    if (!ReadSettingsRecord(s)) return false;
    if (s.OfflineMode == 0 && !CopyLocalFiles(s)) return false;
    return true;
}

}  // namespace timesheet
