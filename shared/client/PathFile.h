#pragma once
// The path file: its first line names a file in the server folder (Path.ini of the program folder,
// or the file a /PATH= value names). The server folder is that line up to its last backslash, the
// server root up to the one before. What a missing or empty path file means is each program's own
// rule: the procedures here only return what the file gives (empty texts for none).
#include <string>
#include <string_view>

namespace client {

// A path as a client program opens it: a relative path is taken from the program folder (its
// current folder), an empty one is the program folder itself, one beginning with "\" is on the
// program folder's drive; "..\" parts are resolved (PathChg).
std::string FromProgramFolder(std::string_view programFolder, std::string_view path);

// The path file a program reads: the /PATH= value when one is given, taken from the program
// folder, else the program folder's Path.ini.
std::string PathFileOf(std::string_view programFolder, std::string_view pathValue);

// The first line of the path file in Windows form; empty when the file is missing, empty or cannot
// be read.
std::string PathFileLine(std::string_view pathFile);

// Writes a path file naming the server folder's Zaseki.tmp (the folder without its trailing
// backslash); throws os::IoError when the file cannot be written.
void WritePathFile(std::string_view pathFile, std::string_view serverFolder);

// The server folder and the server root of a path line, each with its trailing backslash and
// trimmed of blanks; empty when the line holds too few backslashes.
struct ServerPaths {
    std::string ServerFolder;
    std::string ServerRoot;
    friend bool operator==(const ServerPaths&, const ServerPaths&) = default;
};
// The parts as the line spells them (a relative line gives relative parts).
ServerPaths SplitServerPath(std::string_view line);
// The same parts with their blanks kept: the updater takes the line as it stands.
ServerPaths SplitServerPathUntrimmed(std::string_view line);
// The parts, each resolved through PathChg against the program folder.
ServerPaths ResolveServerPaths(std::string_view line, std::string_view programFolder);

}  // namespace client
