/*
 * Builds the texts of the refusal message. MessageLines joins lines, RefusalTitle names the
 * program with its version, ServerCopyPlace classifies the program folder, and ServerCopyText
 * spells out instructions around the server root.
 */
#include "shared/client/Refusals.h"

#include "platform/core/version.h"
#include "platform/text/numbers.h"
#include "shared/programs/programs.h"

namespace client {

std::string MessageLines(std::initializer_list<std::string_view> lines) {
    std::string out;
    bool first = true;
    for (std::string_view line : lines) {
        // CRLF goes only between lines, so {"a", "", "b"} gives "a\r\n\r\nb" and an empty list
        // gives an empty string.
        if (!first) out += "\r\n";
        out += line;
        first = false;
    }
    return out;
}

std::string RefusalTitle(std::string_view exeName) {
    std::string_view name = exeName;
    // Only the last extension is cut: "Board.exe" gives "Board", and a name without a dot stays
    // whole.
    if (std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name) + " 動作不可能 " + text::Format(core::VersionMajor, "00") + "." +
           text::Format(core::VersionMinor, "00");
}

int ServerCopyPlace(std::string_view programFolder) {
    // The tests run in this order, so a folder containing the setup folder returns 3 even when it
    // starts with Y; the Y and y tests are case-sensitive.
    if (programFolder.find(programs::SetupFolder) != std::string_view::npos) return 3;
    if (programFolder.starts_with("Y")) return 1;
    if (programFolder.starts_with("y")) return 2;
    if (programFolder.find("\\\\") != std::string_view::npos) return 4;
    return 0;
}

std::string ServerCopyText(std::string_view serverRoot) {
    const std::string root(serverRoot);
    // serverRoot is prepended as given, so it needs its trailing backslash: "\\srv\share\" gives
    // "\\srv\share\SETUP\SETUP.EXE".
    return MessageLines({"共通サーバで起動しちゃ駄目ですよ！", "", root + "SETUP\\SETUP.EXE",
                         "を実行してインストールして下さい。", "ハードディスクは常に書き込める所にして下さい。", "",
                         root + "SETUPのファイルを", "自分のパソコンのハードディスクの同一ディレクトリに",
                         "コピーすれば動作します。"});
}

}  // namespace client
