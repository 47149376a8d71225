#pragma once
// Switching to another office's board and editing the notices. The settings record lists up to
// ten servers by name and folder; choosing one writes the path file SERVER<nnnn>.ini into the
// ClientFolder and starts a second board on it (a SecondaryBoard). The notices of the notice panel
// live in the server's renraku.ini, which the desktop opens for editing.
#include <string>
#include <string_view>

#include "board/programs/ProgramStarts.h"
#include "board/BoardSession.h"
#include "platform/core/msgbox.h"

namespace board {

// The servers the menu offers.
inline constexpr int ServerCount = 10;
// The menu index of the manual switch.
inline constexpr int ManualSwitchIndex = 99;
// The filter of the manual switch's file dialog: the path files Path*.ini.
inline constexpr std::string_view PathFileFilter{"座席データ定義(Path*.ini)\0Path*.ini\0", 34};

// The folder of server i (0 to 9): the first 50 characters of its path, trimmed.
std::string ServerSwitchPath(const records::AlldataRecord& settings, int index);
// The path file of server i in the ClientFolder: "SERVER" and the index in four digits, ".ini".
std::string ServerPathFile(const BoardSession& session, int index);
// A second board on a path file: "Velkor.EXE MAIN /Path=" and the file.
ProgramStart SecondaryBoardStart(const BoardSession& session, std::string_view pathFile);

enum class [[nodiscard]] SwitchOutcome {
    NoPath,        // the server has no folder: nothing happens
    InvalidPath,   // its folder cannot be found: the warning
    Started,       // the path file was written and the second board started
    Failed,        // the path file could not be written or the board not started: nothing said
};
struct [[nodiscard]] SwitchResult {
    SwitchOutcome outcome = SwitchOutcome::NoPath;
    std::string serverPath;
};
// The switch to server i: tests its folder, writes its path file (one line, the folder and
// "\Zaseki.tmp") and starts the second board on it.
SwitchResult SwitchToServer(const BoardSession& session, int index);
// サーバ切替エラー: the server's folder cannot be reached.
core::MessageBoxRequest InvalidServerPathRequest(std::string_view serverPath);

// The notice file of the ServerFolder, as the board opens it.
std::string NoticeFilePath(const BoardSession& session);
// 連絡事項変更確認: everybody reads the notices.
core::MessageBoxRequest NoticeEditQuestion();
// 起動エラー: the notice file could not be opened.
core::MessageBoxRequest NoticeOpenFailedRequest(std::string_view noticeFile);

}  // namespace board
