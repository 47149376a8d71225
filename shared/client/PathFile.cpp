/*
 * Turns paths from the command line and the path file into full paths. FromProgramFolder anchors a
 * path to the program folder, PathFileOf picks the path file, and PathFileLine reads its first
 * line. The split and resolve functions cut that line into server folder and server root, each
 * building on the previous one: ResolveServerPaths on SplitServerPath, and SplitServerPath on
 * SplitServerPathUntrimmed.
 */
#include "shared/client/PathFile.h"

#include <vector>

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/helpers/keylines.h"
#include "shared/helpers/paths.h"
#include "shared/records/recordfiles.h"

namespace client {

namespace {

// A path counts as absolute when it is UNC, starting with two backslashes, or has a drive form
// such as "C:\x".
bool Absolute(std::string_view path) { return path.starts_with("\\\\") || (path.size() >= 2 && path[1] == ':'); }

}  // namespace

std::string FromProgramFolder(std::string_view programFolder, std::string_view path) {
    if (path.empty()) return std::string(programFolder);
    if (Absolute(path) || path.starts_with("..\\")) return helpers::PathChg(path, programFolder);
    // Example: program folder "D:\Apps\Board" and path "\Data\Path.ini" give "D:\Data\Path.ini".
    if (path.starts_with("\\")) return text::Left(programFolder, 2) + std::string(path);  // the root of its drive
    // Any other path, such as "sub\x.ini", is joined to the program folder before its ".." parts
    // are resolved.
    return helpers::PathChg(records::FileIn(programFolder, path), programFolder);
}

std::string PathFileOf(std::string_view programFolder, std::string_view pathValue) {
    if (!pathValue.empty()) return FromProgramFolder(programFolder, pathValue);
    return records::FileIn(programFolder, PathFile);
}

std::string PathFileLine(std::string_view pathFile) {
    const std::vector<std::string> lines = helpers::ReadLinesQuietly(pathFile);
    // Only the first line counts; any later lines are ignored.
    return lines.empty() ? std::string() : os::NormalizeWindowsPath(lines.front());
}

void WritePathFile(std::string_view pathFile, std::string_view serverFolder) {
    os::WriteTextLines(pathFile, {std::string(serverFolder) + "\\" + std::string(records::ZasekiFile)});
}

ServerPaths SplitServerPathUntrimmed(std::string_view line) {
    const std::size_t last = line.rfind('\\');
    // When the last backslash is at index 0 there is nothing before it. Without this test, last -
    // 1 would wrap to npos and the search would find that same backslash again.
    const std::size_t before =
        (last == std::string_view::npos || last == 0) ? std::string_view::npos : line.rfind('\\', last - 1);
    ServerPaths paths;
    // Example: "\\srv\share\Board\Zaseki.tmp" gives ServerFolder "\\srv\share\Board\" and
    // ServerRoot "\\srv\share\".
    if (last != std::string_view::npos) paths.ServerFolder = line.substr(0, last + 1);
    if (before != std::string_view::npos) paths.ServerRoot = line.substr(0, before + 1);
    return paths;
}

ServerPaths SplitServerPath(std::string_view line) {
    ServerPaths paths = SplitServerPathUntrimmed(line);
    // Each part is trimmed after the split; blanks at the start of the line land in both parts and
    // are removed here.
    paths.ServerFolder = text::Trim(paths.ServerFolder);
    paths.ServerRoot = text::Trim(paths.ServerRoot);
    return paths;
}

ServerPaths ResolveServerPaths(std::string_view line, std::string_view programFolder) {
    ServerPaths paths = SplitServerPath(line);
    // Resolved after trimming, so PathChg sees the parts without their blanks.
    paths.ServerFolder = helpers::PathChg(paths.ServerFolder, programFolder);
    paths.ServerRoot = helpers::PathChg(paths.ServerRoot, programFolder);
    return paths;
}

}  // namespace client
