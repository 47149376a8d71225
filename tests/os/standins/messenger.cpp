// A stand-in messenger that records every start: one block appended to the file named by
// $OMBREL_STANDIN_RECORD, written at once so that the blocks of messengers started together do not
// mix: "start", "cmdline=" the exact argument text, "show=" the show state, an "arg=" line per
// argument, "end". Carriage returns, line feeds and backslashes are written as \r, \n and \\.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/os/shell.h"

namespace {

std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string commandLine = os::ProgramCommandLine(argc, argv);
    const int show = static_cast<int>(os::ProgramShowState());
    const char* record = std::getenv("OMBREL_STANDIN_RECORD");
    if (!record) return 0;
    std::string block = "start\ncmdline=" + Escaped(commandLine) + "\nshow=" + std::to_string(show) + "\n";
    for (int i = 1; i < argc; ++i) block += "arg=" + Escaped(argv[i]) + "\n";
    block += "end\n";
    const int fd = ::open(record, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return 1;
    const bool written = ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
    ::close(fd);
    return written ? 0 : 1;
}
