#pragma once
// What the client programs that refuse to start share: the lines of a message, the title of a
// start-up refusal, and the refusal to run from the server's copy of the programs.
#include <initializer_list>
#include <string>
#include <string_view>

namespace client {

// The lines of a message, separated by line breaks (CR LF).
std::string MessageLines(std::initializer_list<std::string_view> lines);

// The title of the start refusals: the program file name without extension, " 動作不可能 " and the
// version as two-digit major, ".", two-digit minor ("Velkor 動作不可能 12.20").
std::string RefusalTitle(std::string_view exeName);

// Where a program folder lies, the first hit in this order: 3 its path contains "SETUP" (exact
// case), 1 it begins with "Y", 2 with "y", 4 it contains "\\" (a network path); 0 allowed.
int ServerCopyPlace(std::string_view programFolder);
// The program folder looks like the server's copy (ServerCopyPlace is not 0).
inline bool RefuseServerCopy(std::string_view programFolder) { return ServerCopyPlace(programFolder) != 0; }

// The refusal to run from the server: how to install the programs from the server root's SETUP.
std::string ServerCopyText(std::string_view serverRoot);

}  // namespace client
