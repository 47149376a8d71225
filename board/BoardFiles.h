#pragma once
// The board's files in its program folder (the ClientFolder) and the outcome of writing one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/errors.h"

namespace board {

inline constexpr std::string_view KojinFile = "個人情報.ini";
inline constexpr std::string_view IdentityFile = "個人名称.ini";
inline constexpr std::string_view Set1File = "set1.ini";
inline constexpr std::string_view PathFile = "Path.ini";
inline constexpr std::string_view WebFile = "Web.ini";

// The outcome of writing a file. Saves the user asked for report a failure; the board's own saves
// ignore it.
struct SaveResult {
    std::optional<os::IoError> error;   // empty when written
    bool ok() const { return !error.has_value(); }
};

// Runs a write of the file at the path and turns its failure into the result.
SaveResult Attempt(std::string_view path, const std::function<void()>& write);

// Whether a file lies in a folder. Unreachable when the folder cannot be read (a server folder on a
// share that is down), so that the answer cannot be told; Missing only when the folder was read
// and holds no such file.
enum class FilePresence { Present, Missing, Unreachable };
FilePresence LookForFile(std::string_view folder, std::string_view name);

// Writes the lines (CP932, CR LF) as the whole file, through a temporary file beside it that is
// renamed over it: a failed write leaves the earlier file whole.
SaveResult WriteLinesWhole(std::string_view path, const std::vector<std::string>& lines);

}  // namespace board
