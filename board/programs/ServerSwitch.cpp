/*
 * Carries out the switch to another server and builds the message requests the board shows around
 * it and around notice editing. SwitchToServer goes in order: read the server's folder, test that
 * it exists, write the path file, start the second board; the first step that fails ends the
 * switch and sets the outcome. The caller warns only on InvalidPath. The message requests are
 * returned as data for the window to show.
 */
#include "board/programs/ServerSwitch.h"

#include "board/FieldText.h"
#include "board/side/PlanNoticePanels.h"
#include "board/startup/StartChecks.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/client/PathFile.h"
#include "shared/programs/programs.h"

namespace board {

std::string ServerSwitchPath(const records::AlldataRecord& settings, int index) {
    // at() throws for an index outside the stored server list; the manual switch index never
    // reaches here.
    return LeadingText(settings.ServerPath.at(static_cast<std::size_t>(index)), 50);
}

std::string ServerPathFile(const BoardSession& session, int index) {
    return session.ClientFile(client::ServerPathFileName(index));
}

ProgramStart SecondaryBoardStart(const BoardSession& session, std::string_view pathFile) {
    return {session.ClientFile(programs::BoardEXE), "MAIN /Path=" + std::string(pathFile)};
}

SwitchResult SwitchToServer(const BoardSession& session, int index) {
    SwitchResult r;
    r.serverPath = ServerSwitchPath(session.settings, index);
    // An empty folder keeps the default NoPath, and nothing is tested or written.
    if (r.serverPath.empty()) return r;
    bool exists = false;
    try {
        exists = os::PathExists(r.serverPath);
    } catch (const os::IoError&) {
        // A folder that cannot be looked at counts as not found: the warning says so.
    }
    // exists stays false when the lookup throws, so that case also gives InvalidPath.
    if (!exists) {
        r.outcome = SwitchOutcome::InvalidPath;
        return r;
    }
    const std::string pathFile = ServerPathFile(session, index);
    try {
        // The path file must be written before the second board starts, because the board is given
        // that file's name.
        client::WritePathFile(pathFile, r.serverPath);
    } catch (const os::IoError&) {
        // A path file that cannot be written stops here, and no board is started.
        r.outcome = SwitchOutcome::Failed;
        return r;
    }
    // Started only when the board's program file is listed and its start succeeds.
    r.outcome = StartProgram(SecondaryBoardStart(session, pathFile), os::ShowState::NormalFocus) ? SwitchOutcome::Started
                                                                                                 : SwitchOutcome::Failed;
    return r;
}

core::MessageBoxRequest InvalidServerPathRequest(std::string_view serverPath) {
    return {MessageLines({"サーバへのパスが無効です。", "ネットワークドライブを設定しているか確認して下さい。",
                          "サーバ＝" + std::string(serverPath)}),
            core::vbExclamation, "サーバ切替エラー"};
}

// The same trimmed path is used for opening the file and for the failure message.
std::string NoticeFilePath(const BoardSession& session) { return text::Trim(session.ServerFile(NoticeFile)); }

core::MessageBoxRequest NoticeEditQuestion() {
    return {MessageLines({"左下の連絡欄の内容を変更します。", "設定は全員が見ますので注意して下さい。", "",
                          "変更後に画面を再表示して確認して下さい。", "（更新ボタンでは更新しません。）", "",
                          "連絡事項を本当に変更しますか？"}),
            core::vbYesNo, "連絡事項変更確認"};
}

core::MessageBoxRequest NoticeOpenFailedRequest(std::string_view noticeFile) {
    return {MessageLines({"起動できませんでした。", noticeFile}), core::vbExclamation, "起動エラー"};
}

}  // namespace board
