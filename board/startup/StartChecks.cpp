/*
 * Runs the board's start checks in a fixed order and turns the first failure into a refusal
 * carrying one OK-only message box. StartBoard resets the window state, checks the command line
 * and local files, reads the personal settings, then checks the server data, the identity (which
 * may open the registration dialog) and the server folders. Each check returns an empty
 * StartResult when it passes, so the caller tests refused() and hands back the first refusal
 * unchanged. Only past every check does it build the status table and copy the roster files, and
 * it ignores their results.
 */
#include "board/startup/StartChecks.h"

#include "board/BoardRefresh.h"
#include "platform/core/version.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/helpers/commandline.h"
#include "shared/programs/programs.h"
#include "shared/records/alldata.h"
#include "shared/records/recordfiles.h"
#include "shared/records/zaseki.h"

namespace board {

namespace {

constexpr std::string_view EnvironmentTitle = "環境エラー";
constexpr std::string_view RegistrationTitle = "個人名称登録依頼";

// Every refusal is an OK-only box; icon adds 0 for none, or an icon style such as vbCritical.
StartResult Refusal(StartRefusal refusal, std::string prompt, int icon, std::string title) {
    StartResult r;
    r.refusal = refusal;
    r.message.prompt = std::move(prompt);
    r.message.style = core::vbOKOnly | icon;
    r.message.title = std::move(title);
    return r;
}

}  // namespace

std::string PathSwitchValue(std::string_view commandLine) { return helpers::CommandGet(commandLine, "/Path="); }

std::string SecondaryBoardPathOf(std::string_view pathValue, std::string_view clientFolder) {
    // For example, a value equal to FileIn(clientFolder, PathFile) in any letter case gives an
    // empty string; any other value is kept unchanged.
    if (text::EqualsNoCase(pathValue, records::FileIn(clientFolder, client::PathFile))) return {};
    return std::string(pathValue);
}

StartResult CheckCommandLineAndFiles(const BoardSession& session) {
    // The first four characters are compared with their case, so a command line starting "main" is
    // refused.
    if (text::Left(session.CommandLine, 4) != "MAIN")
        return Refusal(StartRefusal::CommandLine, "行き先.EXEを起動して下さい。", 0, RefusalTitle(session.ExeName));
    struct Required {
        std::string_view file;
        StartRefusal refusal;
    };
    // The files are checked in this order, and only the first missing one is reported, by its
    // name.
    for (const Required& r : {Required{client::Set1File, StartRefusal::Set1Missing},
                              Required{client::KojinFile, StartRefusal::KojinMissing},
                              Required{client::PathFile, StartRefusal::PathMissing}}) {
        if (!os::FileExists(session.ClientFile(r.file)))
            return Refusal(r.refusal, std::string(r.file) + "がありません。", core::vbCritical, std::string(EnvironmentTitle));
    }
    return {};
}

StartResult CheckServerFolders(const BoardSession& session) {
    if (RefuseServerCopy(session.ClientFolder)) {
        const std::string& root = session.ServerRoot;
        return Refusal(StartRefusal::ServerCopy,
                       client::ServerCopyText(root),
                       0, RefusalTitle(session.ExeName));
    }
    const os::PathState alldata = os::CheckPath(session.ServerFile(records::AlldataFile)).state;
    // A path that cannot be looked at, or that is a folder, gets the general read-error request
    // rather than the missing-file text.
    if (alldata == os::PathState::CheckFailed || alldata == os::PathState::Folder) {
        StartResult r;
        r.refusal = StartRefusal::AlldataUnread;
        r.message = records::ReadErrorRequest();
        return r;
    }
    if (alldata == os::PathState::Missing) {
        const std::string file = session.ServerFolder + "AllData.tmp";
        return Refusal(StartRefusal::AlldataMissing,
                       MessageLines({file + "が存在しません", "", "以下を確認して下さい", "1.以下のパスにファイルがあるか確認して下さい",
                              "　" + file}),
                       0, RefusalTitle(session.ExeName));
    }
    return {};
}

StartResult CheckServerData(const BoardSession& session) {
    const std::string alldata = session.ServerFile(records::AlldataFile);
    // Anything other than a plain Alldata.tmp passes here. That refusal is left to
    // CheckServerFolders, which StartBoard runs after the identity check.
    if (os::CheckPath(alldata).state != os::PathState::File) return {};
    auto broken = [](const std::string& path) {
        StartResult r;
        r.refusal = StartRefusal::DataBroken;
        r.message = records::ReadErrorRequest();
        // The read-error text gets the broken file's full path as an extra line.
        r.message.prompt = MessageLines({r.message.prompt, path});
        return r;
    };
    // The length of a file, or -1 when it cannot be looked at or is no file.
    auto length = [](const std::string& path) -> std::int64_t {
        try {
            return os::CheckPath(path).state == os::PathState::File ? os::FileLen(path) : -1;
        } catch (const os::IoError&) {
            return -1;
        }
    };
    // The start is refused when settingsRead is false, or when the file is shorter than one
    // settings record (length's -1 included).
    if (!session.settingsRead || length(alldata) < static_cast<std::int64_t>(records::AlldataRecord::Length))
        return broken(alldata);
    const std::string zaseki = session.ServerFile(records::ZasekiFile);
    const std::int64_t seats = length(zaseki);
    constexpr auto SeatLength = static_cast<std::int64_t>(records::ZasekiRecord::Length);
    // A missing or unreadable seat file (-1) and an empty one (0) fail the first test. A length
    // of, say, two and a half records fails the second.
    if (seats <= 0 || seats % SeatLength != 0) return broken(zaseki);
    return {};
}

core::MessageBoxRequest RegistrationRequest() {
    return {"個人設定画面を表示しますので、個人名称をリストより選択して下さい", core::vbOKOnly | core::vbInformation,
            std::string(RegistrationTitle)};
}

core::MessageBoxRequest PcNameChangedRequest() {
    return {MessageLines({"ＰＣ名が変更されました", "個人設定画面を表示します", "個人名称を確認して設定を選択して下さい"}),
            core::vbOKOnly | core::vbInformation, std::string(RegistrationTitle)};
}

StartResult CheckIdentity(BoardSession& session, std::string_view computerName, const RegistrationDialog& dialog) {
    auto registration = [&](const core::MessageBoxRequest& message) {
        // With an empty dialog function the message and dialog are skipped, and the re-checks
        // below still run.
        if (dialog) dialog(message);
    };
    const StartResult notRegistered =
        Refusal(StartRefusal::NotRegistered, "個人名称を登録していないため終了します", core::vbCritical, "個人名称登録未実施");
    if (!session.IdentityFileExists()) {
        // -2 marks a missing identity file; frmKojin then selects neither a name nor 登録しない.
        session.identity.OwnSeat = -2;
        registration(RegistrationRequest());
        // The start goes on only if the dialog wrote the identity file.
        if (!session.IdentityFileExists()) return notRegistered;
    }
    if (session.IsSecondaryBoard()) {
        // A secondary board keeps no seat (-1) and no PC name, and never reads [ID    ].
        session.identity.OwnSeat = -1;
        session.identity.OwnPcName.clear();
        return {};
    }
    // An [ID    ] that names no seat of the chart counts as no registration at all.
    if (!session.ReadIdentity()) {
        registration(RegistrationRequest());
        if (!session.ReadIdentity()) return notRegistered;
    }
    // A changed computer name only shows the dialog again; the start goes on whatever the dialog
    // saved.
    if (session.identity.OwnPcName != computerName) registration(PcNameChangedRequest());
    return {};
}

StartResult StartBoard(BoardSession& session, const StartInputs& inputs) {
    session.ResetWindowState();
    if (StartResult r = CheckCommandLineAndFiles(session); r.refused()) return r;
    // Read before CheckServerData, which tests session.settingsRead, and before the folder
    // messages that use the server paths.
    session.ReadPersonalSettings(inputs.boardBox);
    if (StartResult r = CheckServerData(session); r.refused()) return r;
    if (StartResult r = CheckIdentity(session, inputs.computerName, inputs.registration); r.refused()) return r;
    if (StartResult r = CheckServerFolders(session); r.refused()) return r;
    // The board's own writes come after the last refusal.
    static_cast<void>(session.BuildStatusTable());          // the board does not report the rewrite of set1.ini
    static_cast<void>(session.CopyRosterFilesToClient());   // nor a failed copy of the roster files
    return {};
}

}  // namespace board
