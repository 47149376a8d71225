#pragma once
// The board's diagnostics for a PC where it misbehaves: the environment check tries the file
// operations the board depends on, in the ClientFolder and the ServerFolder, and names the first
// that fails; the library check lists the library files this PC lacks.
#include <functional>
#include <string>
#include <string_view>

#include "board/BoardSession.h"
#include "platform/core/msgbox.h"

namespace board {

// The line each test file gets before it is deleted again.
inline constexpr std::string_view TestFileLine = "環境チェック用のダミー：ファイル消去ＯＫ";
inline constexpr std::string_view ClientTestFile = "mTestClientWrite.ini";

// Creates the ClientFolder's test file, writes its line, closes and deletes it.
[[nodiscard]] bool TestClientWrite(const BoardSession& session);
// Copies the ServerFolder's duty patterns and calendar (Kinmu.tmp, Calen.tmp) over the ClientFolder's
// copies; returns the name of the file whose copy failed, empty when both were copied.
[[nodiscard]] std::string TestServerToClientCopy(const BoardSession& session, std::string_view serverFolder);
// Creates the test file at the path, writes its line, closes and deletes it.
[[nodiscard]] bool TestServerWrite(std::string_view path);
// A directory listing of the path works (a missing file is no failure).
bool TestDir(std::string_view path);

// The server test file's name: "mTestServerWrite", a number from 1 to 100 in three digits, ".ini".
// The numbers are drawn from a generator seeded from the time and the process, so that PCs that
// check at once use different files.
std::string ServerTestFileName();

// The environment check: the tests in order; the message of the first that fails, or 環境問題無し.
[[nodiscard]] core::MessageBoxRequest EnvironmentCheck(const BoardSession& session);

// The text of the library check for the libraries `present` finds.
std::string LibraryCheckText(const std::function<bool(std::string_view fileName)>& present);

}  // namespace board
