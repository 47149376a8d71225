#pragma once
// Switch values of a program's command line.
#include <string>
#include <string_view>

namespace helpers {

// The value of the switch `key` ("/WAKE=", "/Path=", "/IDX=") in the command line (the arguments,
// without the program name): the text after the first occurrence of the key up to, not including,
// the next "/", or to the end of the line. Not trimmed, so a value followed by another switch keeps
// the blank before it. Keys match exactly, with their case. A missing key gives an empty value.
std::string CommandGet(std::string_view commandLine, std::string_view key);

}  // namespace helpers
