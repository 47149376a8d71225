/*
 * Runs the environment and library checks and turns their results into message box requests.
 * EnvironmentCheck runs its tests in a fixed order: client write, server-to-client copy, server
 * write, client directory listing, then server directory listing. It returns at the first failure
 * with a Failure message naming the file or path, and returns the information box only when every
 * test passes. Both write tests use TestServerWrite, which writes one line and deletes the file,
 * treating os::IoError as failure. LibraryCheckText walks helpers::LibraryFileTable using a
 * presence test the caller supplies.
 */
#include "board/startup/EnvironmentCheck.h"

#include <unistd.h>

#include <chrono>
#include <random>

#include "board/startup/StartChecks.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/numbers.h"
#include "shared/client/ClientFiles.h"
#include "shared/helpers/paths.h"
#include "shared/helpers/shellhelpers.h"
#include "shared/records/recordfiles.h"

namespace board {

namespace {

constexpr std::string_view ServerTestPrefix = "mTestServerWrite";
// The settings record as the server Dir failure names it; the check itself lists the folder of
// records::AlldataFile.
constexpr std::string_view ServerSettingsShown = "AllData.tmp";
constexpr std::string_view ManualCheckLine = "手動で確認して駄目な場合は、アクセス権などを見直して下さい";
// The runtime package of this build, which brings the runtime libraries of the library table.
constexpr std::string_view RuntimePackage = "Ombrelランタイム";

// Each failure message holds the failing step, its detail, a blank line and the manual-check line,
// shown as a critical box with the 環境エラー title.
core::MessageBoxRequest Failure(std::string_view what, std::string_view detail) {
    return {MessageLines({what, detail, "", ManualCheckLine}), core::vbCritical, "環境エラー"};
}

}  // namespace

bool TestServerWrite(std::string_view path) {
    try {
        // The write and the delete share the try block, so a file that was written but cannot be
        // deleted also counts as a failure.
        os::WriteTextLines(path, {std::string(TestFileLine)});
        os::DeleteFile(path);
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

// The client test uses the same write-and-delete as the server test, on ClientTestFile in the
// ClientFolder.
bool TestClientWrite(const BoardSession& session) { return TestServerWrite(session.ClientFile(ClientTestFile)); }

std::string TestServerToClientCopy(const BoardSession& session, std::string_view serverFolder) {
    const client::RosterCopy copied = client::CopyRosterFiles(serverFolder, session.ClientFolder);
    // An empty string means both copies went through. Otherwise the failed file's name is returned
    // so the message can name its source and target.
    return copied.ok() ? std::string() : std::string(copied.file);
}

bool TestDir(std::string_view path) {
    try {
        // The listing is of FilePathGet of the path, not of the path itself, so a missing file
        // does not fail the test.
        os::ReadDir(helpers::FilePathGet(path));
        return true;
    } catch (const os::IoError&) {
        return false;
    }
}

std::string ServerTestFileName() {
    // The generator is seeded once per process from the steady clock XOR the process id shifted
    // left 16 bits. Later calls continue the same sequence.
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ (static_cast<long long>(getpid()) << 16)));
    std::uniform_int_distribution<int> number(1, 100);
    // The number is formatted with "000", so a draw of 7 gives mTestServerWrite007.ini.
    return std::string(ServerTestPrefix) + text::Format(number(generator), "000") + ".ini";
}

core::MessageBoxRequest EnvironmentCheck(const BoardSession& session) {
    const std::string clientTest = session.ClientFolder + "\\" + std::string(ClientTestFile);
    if (!TestClientWrite(session)) return Failure("クライアントの新規ファイル作成が失敗しました", "新規ファイル：" + clientTest);

    // Every server path below is built from sf, which is the ServerFolder as FromClientFolder
    // resolves it.
    const std::string sf = session.FromClientFolder(session.ServerFolder);
    const std::string failedCopy = TestServerToClientCopy(session, sf);
    if (!failedCopy.empty())
        return Failure("サーバからクライアントへのファイルの上書きコピーが失敗しました",
                       MessageLines({"コピー元：" + records::FileIn(sf, failedCopy), "コピー先：" + session.ClientFolder + "\\" + failedCopy}));

    const std::string serverTest = records::FileIn(sf, ServerTestFileName());
    if (!TestServerWrite(serverTest)) return Failure("サーバの新規ファイル作成が失敗しました", "新規ファイル：" + serverTest);

    const std::string clientPath = session.ClientFolder + "\\" + std::string(client::PathFileLowerCase);
    if (!TestDir(clientPath)) return Failure("クライアントへのＤｉｒ関数が異常になりました", "パス：" + clientPath);
    if (!TestDir(records::FileIn(sf, records::AlldataFile)))
        return Failure("サーバへのＤｉｒ関数が異常になりました", "パス：" + records::FileIn(sf, ServerSettingsShown));

    // This information box is reached only when all five tests passed.
    return {"正常っぽいです", core::vbInformation, "環境問題無し"};
}

std::string LibraryCheckText(const std::function<bool(std::string_view fileName)>& present) {
    std::string missing;
    // Each missing library adds one line, and the table's first entry also gets the note added
    // when i is 0. Example: if entries 0 and 2 are missing, there are two lines and only the first
    // carries the note.
    for (std::size_t i = 0; i < helpers::LibraryFileTable.size(); ++i) {
        const std::string_view name = helpers::LibraryFileTable[i];
        if (present(name)) continue;
        missing += std::string(name) + (i == 0 ? ":これがないと字化するかもしれません" : "") + "\r\n";
    }
    // An empty list gives the no-missing text. Otherwise the list is framed by a header and the
    // advice to install RuntimePackage.
    if (missing.empty()) return "\r\nこのパソコンには、不足しているＤＬＬはありません。\r\n\r\n何も問題無く使用できます。";
    return "\r\nこのパソコンには、以下のＤＬＬがありません。\r\n\r\n＜＜不足ＤＬＬ一覧＞＞\r\n" + missing +
           "\r\n使用していて動作がおかしいと感じた場合は、\r\n「" + std::string(RuntimePackage) +
           "」を\r\nインストールすることをお勧めします。\r\n管理者に一度確認してみて下さい。\r\n";
}

}  // namespace board
