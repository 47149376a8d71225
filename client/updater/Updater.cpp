/*
 * Runs one start-up update of the client folder. Run clears LastCopySource, calls Sequence and
 * turns any ombrel::Error thrown along the way into the copy-failure message. Sequence refuses the
 * start with a message at the first missing file, bad place or bad Path.ini. Otherwise it sets
 * ServerFolder and ServerRoot, which Setup and SetupFolder need, before anything reads SETUP. When
 * ADATEGET finds the client out of date, UpdateParts adds one bit to PartsDone per completed part,
 * and 更新日付.ini is written only when all five are set. The launcher is started in every case that
 * is not refused and throws nothing.
 */
#include "client/updater/Updater.h"

#include <chrono>
#include <cmath>
#include <initializer_list>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/error.h"
#include "platform/core/version.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/KojinFile.h"
#include "shared/client/PathFile.h"
#include "shared/client/Refusals.h"
#include "shared/client/Stamps.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/tasks.h"
#include "shared/programs/programs.h"
#include "shared/records/recordfiles.h"

namespace updater {

namespace {

using core::MessageBoxRequest;

constexpr std::string_view WaitKey = "[STIMER]";
constexpr std::int32_t DefaultWaitSeconds = 10;
// A pause between two looks for the shared data; ten of them make one second of the wait that
// subKojinRead gives.
constexpr int PollMs = 100;
// The timesheet's workbook template as the updater installs it: the program folder's copy takes this
// spelling, which the timesheet finds through the file layer's case-insensitive names.
constexpr std::string_view UpdaterWorkbookTemplate = "MASTER.xls";

// Joins with one backslash, so the folder must come without a trailing one, or the path gets two.
std::string In(std::string_view clientFolder, std::string_view name) {
    return std::string(clientFolder) + "\\" + std::string(name);
}

// Compares major, minor and revision with this build's own version, so every program of the client
// folder must match the updater that runs.
bool SameVersion(const os::FileVersion& v) {
    return v == os::FileVersion{core::VersionMajor, core::VersionMinor, core::VersionRevision};
}

}  // namespace

// The real pause blocks the calling thread; the real start ignores the task's result and any error
// it throws.
UpdaterServices DesktopServices() {
    return {[](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); },
            [](const std::string& commandLine) {
                try {
                    static_cast<void>(helpers::TskKidou(0, commandLine));   // the updater ends either way
                } catch (const ombrel::Error&) {
                    // The launcher's start is not looked at: the updater's work is done.
                }
            }};
}

// The leading number is rounded half to even and then checked: 2.5 gives 2 seconds, 3.5 gives 4,
// 0.4 gives 0 (no delay), 60.5 gives 60, 61 gives none.
int StartDelaySeconds(std::string_view commandLine) {
    const double seconds = text::RoundHalfEven(text::Val(commandLine));
    return seconds >= 1 && seconds <= 60 ? static_cast<int>(seconds) : 0;
}

std::optional<ServerPaths> SAVAGET(std::string_view clientFolder) {
    // The line as it stands: no trimming and no "..\" resolved.
    const ServerPaths p =
        client::SplitServerPathUntrimmed(client::PathFileLine(client::PathFileOf(clientFolder, {})));
    if (p.ServerFolder.empty()) return std::nullopt;   // a line without a backslash
    return p;
}

std::int32_t subKojinRead(std::string_view clientFolder) {
    std::int32_t seconds = 0;
    try {
        // Each [STIMER] value overwrites the one before, so the last line read is the one that
        // counts.
        if (const std::optional<client::KojinKeyLines> kojin = client::ReadKojinFile(clientFolder))
            for (const std::string& value : kojin->Values(WaitKey)) seconds = text::CLngText(value);
    } catch (const ombrel::Error&) {
        // The reading ends at the first error; what was read stays.
    }
    // A setting of 0 or below, or none at all, gives the default: "-5" waits 10 seconds.
    return seconds <= 0 ? DefaultWaitSeconds : seconds;
}

void subSet1Modi(std::string_view clientFolder, std::string_view setupFolder) {
    try {
        const std::string server = std::string(setupFolder) + std::string(client::Set1File);
        const std::string local = In(clientFolder, client::Set1File);
        const std::optional<std::string> serverStamp = client::FileStamp(server), localStamp = client::FileStamp(local);
        if (!serverStamp || !localStamp) return;
        // A file time beyond the dates a stamp can hold (before the year 100, after 9999) gives no
        // stamp to compare: nothing is copied.
        const std::optional<double> serverTime = text::ParseDateTime(*serverStamp);
        const std::optional<double> localTime = text::ParseDateTime(*localStamp);
        if (!serverTime || !localTime) return;
        const double s = *serverTime, l = *localTime;
        // An older server file gives a negative day count and is never copied. On the same day the
        // minutes decide: one minute newer copies, while a difference of seconds within the same
        // minute does not.
        const long long days = text::DateDiff(text::DateInterval::Day, l, s);
        if (days > 0 || (days == 0 && text::DateDiff(text::DateInterval::Minute, l, s) > 0))
            os::CopyFileReplacingLink(server, local);
    } catch (const ombrel::Error&) {
        // Set1.ini is brought up to date at the next start; the update goes on without it.
    }
}

UpdateCheck ADATEGET(std::string_view clientFolder, std::string_view setupFolder) {
    UpdateCheck c;
    try {
        const std::optional<std::string> main =
            client::FileStamp(std::string(setupFolder) + std::string(programs::BoardEXE));
        if (!main) return c;
        c.MainStamp = *main;
        const std::optional<client::ReadStamps> dates =
            client::ReadUpdateStamps(records::FileIn(clientFolder, client::UpdateDatesFile));
        // A file missing or unreadable, or of one line, which cannot be read to its second.
        if (!dates || !dates->secondLine) return c;
        c.UpdaterStamp = dates->updater;
        if (dates->main != c.MainStamp) return c;
        for (const std::string& name : os::ListDir(clientFolder, "*.exe")) {
            // Matched in upper case, so SETUP.EXE is skipped whatever its spelling.
            if (text::UCase(name) == "SETUP.EXE") continue;
            const std::optional<os::FileVersion> v = os::FileVerGet(In(clientFolder, name));
            // A program whose version cannot be read does not count against the check; only a
            // readable, different version does.
            if (v && !SameVersion(*v)) return c;
        }
        c.upToDate = true;
    } catch (const ombrel::Error&) {
        // Any error while checking counts as out of date, so the parts are copied again.
        c.upToDate = false;
    }
    return c;
}

void ADATEPUT(std::string_view clientFolder, const UpdateCheck& stamps) {
    const client::SaveResult r = client::WriteUpdateStamps(records::FileIn(clientFolder, client::UpdateDatesFile),
                                                           {stamps.MainStamp, stamps.UpdaterStamp});
    // The error reaches Run, which reports it as a failed copy.
    if (!r.ok()) throw *r.error;
}

MessageBoxRequest FileMissingMessage(std::string_view title, std::string_view path) {
    return {client::MessageLines({std::string(path) + "が無いですよ！", "", "SETUPを実行して下さい。"}), core::vbOKOnly,
            std::string(title)};
}

MessageBoxRequest ServerStartMessage(std::string_view title, std::string_view serverRoot) {
    return {client::ServerCopyText(serverRoot), core::vbOKOnly, std::string(title)};
}

MessageBoxRequest PathContentMessage(std::string_view title, std::string_view clientFolder) {
    return {client::MessageLines(
                {In(clientFolder, client::PathFile) + "の内容が異常です", "", "Path.ini の内容を確認して下さい"}),
            core::vbOKOnly, std::string(title)};
}

MessageBoxRequest ServerWaitMessage(std::string_view title, std::int32_t seconds, std::string_view serverFolder) {
    return {client::MessageLines({"必要なファイルが見つかりませんでした(" + std::to_string(seconds) + "秒検索)", "",
                                  "以下を確認して下さい", "1.ネットワークドライブが正常に動作していること",
                                  "2.以下のパスのファイルが存在すること",
                                  "　" + std::string(serverFolder) + "AllData.tmp"}),
            core::vbOKOnly, std::string(title)};
}

MessageBoxRequest BoardImageMessage(std::string_view title, std::string_view serverRoot) {
    return {client::MessageLines({std::string(serverRoot) + "SETUP\\Velkor.EXEが存在しません。", "",
                                  "ドライブが正常に動作しているか確認して下さい。"}),
            core::vbOKOnly, std::string(title)};
}

MessageBoxRequest ImageMissingMessage(std::string_view title, std::string_view image) {
    return {std::string(image) + "が存在しません。", core::vbOKOnly, std::string(title)};
}

MessageBoxRequest CopyFailedMessage(std::string_view lastCopySource) {
    // No copy has recorded a source yet, so the message can name no file.
    if (lastCopySource.empty())
        return {client::MessageLines({"ファイルのコピーに失敗しました", "以下を確認下さい",
                                      "1.ディスクの空き容量を確認下さい", "2.OmbrelのEXEが起動中でないか確認下さい"}),
                core::vbCritical, "エラー"};
    return {client::MessageLines({"ファイルのコピーに失敗しました", "以下を確認下さい",
                                  "1.ディスクの空き容量を確認下さい", "2.以下のファイルがあるか確認下さい",
                                  "　" + std::string(lastCopySource), "3.OmbrelのEXEが起動中でないか確認下さい",
                                  "4.上記２のＥＸＥを、自ＰＣのOmbrelフォルダにコピーできるか確認下さい",
                                  "　サーバからＥＸＥをコピーする際にエラーになっている可能性があります"}),
            core::vbCritical, "エラー"};
}

Updater::Updater(std::string clientFolder, std::string commandLine, std::string exeName, UpdaterServices services)
    : client_(std::move(clientFolder)),
      commandLine_(std::move(commandLine)),
      title_(client::RefusalTitle(exeName)),
      services_(std::move(services)) {}

std::string Updater::Client(std::string_view name) const { return In(client_, name); }
std::string Updater::Setup(std::string_view name) const { return SetupFolder() + std::string(name); }
// ServerRoot already ends in a backslash, so only SETUP's folder name and one backslash are added.
// It is empty until Sequence sets it.
std::string Updater::SetupFolder() const { return ServerRoot + std::string(programs::SetupFolder) + "\\"; }

Outcome Updater::Refuse(const MessageBoxRequest& message) const {
    core::MsgBox(message);
    return Outcome::Refused;
}

Outcome Updater::Run() {
    LastCopySource.clear();
    try {
        return Sequence();
    } catch (const ombrel::Error&) {
        core::MsgBox(CopyFailedMessage(LastCopySource));
        return Outcome::CopyFailed;
    }
}

Outcome Updater::Sequence() {
    // The delay comes first, before any file is looked at.
    if (const int delay = StartDelaySeconds(commandLine_); delay > 0) services_.pause(delay * 1000);

    for (std::string_view required : {client::PathFile, client::KojinFile})
        if (!os::FileExists(Client(required))) return Refuse(FileMissingMessage(title_, Client(required)));
    // The paths are read here only to name the server root in the message; an unusable Path.ini
    // names an empty root.
    if (DRIVCHK(client_) != 0) {
        const std::optional<ServerPaths> p = SAVAGET(client_);
        return Refuse(ServerStartMessage(title_, p ? p->ServerRoot : ""));
    }
    const std::optional<ServerPaths> paths = SAVAGET(client_);
    if (!paths) return Refuse(PathContentMessage(title_, client_));
    ServerFolder = paths->ServerFolder;
    ServerRoot = paths->ServerRoot;
    ServerWaitSeconds = subKojinRead(client_);

    // The shared data may take a while to become reachable (a network drive waking up): one look
    // every 100 ms for the seconds asked. The count is 64-bit, so no setting can overflow it.
    const std::string alldata = ServerFolder + std::string(records::AlldataFile);
    // Ten looks per second asked plus one: 10 seconds gives 101 looks and 101 pauses at most.
    for (std::int64_t i = 0; i <= std::int64_t{ServerWaitSeconds} * 10; ++i) {
        if (os::FileExists(alldata)) break;
        services_.pause(PollMs);
    }
    // Looked at once more, because the loop's last look comes before its last pause.
    if (!os::FileExists(alldata)) return Refuse(ServerWaitMessage(title_, ServerWaitSeconds, ServerFolder));

    if (!os::FileExists(Setup(programs::BoardEXE))) return Refuse(BoardImageMessage(title_, ServerRoot));
    for (std::string_view image : {programs::UpdaterEXE, programs::LauncherEXE})
        if (!os::FileExists(Setup(image))) return Refuse(ImageMissingMessage(title_, Setup(image)));

    // Set1.ini is refreshed before the check, whether or not the programs are up to date.
    subSet1Modi(client_, SetupFolder());
    helpers::KillQuietly(Client("DAMMY.ini"));
    Stamps = ADATEGET(client_, SetupFolder());
    if (!Stamps.upToDate) {
        // Reset so that bits from an earlier run cannot add up to AllParts.
        PartsDone = 0;
        UpdateParts();
        if (PartsDone == AllParts) ADATEPUT(client_, Stamps);
    }
    // Started even after an incomplete update.
    services_.start(Client(programs::Launcher) + " MAIN");
    for (std::string_view scratch : {"kinbyt.tmp", "kindat.tmp", "kinset.tmp"}) helpers::KillQuietly(Client(scratch));
    return Outcome::LauncherStarted;
}

// Every copy goes through a new file renamed over the old one: a failed copy leaves the old file
// whole, and a link in the program folder is replaced, never written through.
void Updater::Copy(const std::string& from, std::string_view localName) {
    // Recorded before the copy, so a copy that throws is reported with its own source.
    LastCopySource = from;
    os::CopyFileReplacingLink(from, Client(localName));
}

void Updater::CopyImage(std::string_view setupName, std::string_view localName) {
    LastCopySource = Setup(setupName);
    os::CopyProgramImage(LastCopySource, Client(localName));
}

bool Updater::CopyProgram(std::string_view setupName, std::string_view localName) {
    // A local program that fails its write test is neither copied nor counted.
    if (!helpers::FilWriChk(0, Client(localName))) return false;
    CopyImage(setupName, localName);
    return true;
}

void Updater::CopyRosterFiles() {
    // The source is kept even when the copy fails, so the failure message names the file that was
    // being copied.
    const client::RosterCopy copied = client::CopyRosterFiles(ServerFolder, client_);
    LastCopySource = copied.source;
    if (!copied.ok()) throw *copied.error;
}

void Updater::UpdateParts() {
    // Copied only when missing: an existing launcher settings file is never replaced.
    if (!os::FileExists(Client(client::LauncherIniFile))) Copy(Setup(client::LauncherIniFile), client::LauncherIniFile);

    // The icon is added only when missing, and only after the launcher itself was copied.
    if (CopyProgram(programs::LauncherEXE, programs::LauncherEXE)) {
        if (!os::FileExists(Client(client::LauncherIconFile)))
            Copy(Setup(client::LauncherIconFile), client::LauncherIconFile);
        PartsDone += LauncherBit;
    }
    // The memo reader and the schedule program count as done when SETUP holds none; their local
    // copies are never deleted.
    struct Optional {
        std::string_view file;
        int bit;
    };
    for (const Optional& o : {Optional{programs::MemoReaderEXE, MemoBit}, Optional{programs::Schedule, ScheduleBit}}) {
        // Short-circuit: a program missing from SETUP counts as done without a copy; one present
        // counts only once copied.
        if (!os::FileExists(Setup(o.file)) || CopyProgram(o.file, o.file)) PartsDone += o.bit;
    }
    if (CopyProgram(programs::Board, programs::Board)) PartsDone += BoardBit;

    // The timesheet program brings its local data, its workbook template and the two programs
    // that go with it; without it in SETUP they all leave the PC.
    if (os::FileExists(Setup(programs::Timesheet))) {
        // When the write test refuses the timesheet, its roster files, template and companion
        // programs stay as they are and its bit is left out.
        if (CopyProgram(programs::Timesheet, programs::Timesheet)) {
            CopyRosterFiles();
            if (os::FileExists(Setup(UpdaterWorkbookTemplate)))
                Copy(Setup(UpdaterWorkbookTemplate), UpdaterWorkbookTemplate);
            for (std::string_view program : {programs::GroupSummary, programs::WorkRecord}) {
                if (os::FileExists(Setup(program)))
                    CopyImage(program, program);
                else
                    helpers::KillQuietly(Client(program));
            }
            PartsDone += TimesheetBit;
        }
    } else {
        // Without the timesheet in SETUP, the timesheet, its template, both companion programs and
        // its two data files are deleted, and the part still counts as done.
        for (std::string_view gone :
             {programs::Timesheet, UpdaterWorkbookTemplate, programs::GroupSummary, programs::WorkRecord,
              records::KinmuFile, records::CalenFile})
            helpers::KillQuietly(Client(gone));
        PartsDone += TimesheetBit;
    }
    // These two programs have no part bit: their copies never hold back the stamps, and one
    // missing from SETUP is deleted from the PC.
    for (std::string_view program : {programs::LoanRegister, programs::DutyRota}) {
        if (os::FileExists(Setup(program)))
            CopyImage(program, program);
        else
            helpers::KillQuietly(Client(program));
    }
}

}  // namespace updater
