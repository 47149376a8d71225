#pragma once
// Path texts as the programs write them (Windows form, backslashes): resolving "..\" against the
// program folder and splitting off the folder or the file name. No file is touched.
#include <string>
#include <string_view>

namespace helpers {

// A path beginning with "..\" is resolved against the program folder: one folder up for each
// "..\" in the path (a folder without backslash stays as it is, so surplus "..\" stop at the
// drive). Any other path has its inner "folder\..\" parts folded from the left, as long as a
// backslash precedes them. A path without "..\" comes back unchanged.
std::string PathChg(std::string_view path, std::string_view programFolder);
// The same against this program's folder (App.Path).
std::string PathChg(std::string_view path);

// The text after the last backslash ("" when there is none).
std::string FileNameGet(std::string_view path);
// The text before the last backslash, without it ("" when there is none).
std::string FilePathGet(std::string_view path);

}  // namespace helpers
