// A stand-in for a program of the system that records how it was started: its working folder, the
// command line and show state it read, whether the start variables were left in its environment,
// and its arguments, one a line, to the file named by $OMBREL_STANDIN_RECORD, or else, when
// $OMBREL_STANDIN_RECORD_DIR names a folder, to the file of that folder named after its own program
// file and ".txt" (each copy of the stand-in then records its own starts). It then waits
// $OMBREL_TEST_SLEEP_MS milliseconds, appends "ended" and exits with $OMBREL_TEST_EXIT.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

#include "platform/os/shell.h"

int main(int argc, char** argv) {
    std::string commandLine = os::ProgramCommandLine(argc, argv);
    int show = static_cast<int>(os::ProgramShowState());
    std::string record;
    if (const char* file = std::getenv("OMBREL_STANDIN_RECORD")) {
        record = file;
    } else if (const char* folder = std::getenv("OMBREL_STANDIN_RECORD_DIR")) {
        std::error_code ec;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec) return 1;
        record = std::string(folder) + "/" + self.filename().string() + ".txt";
    } else {
        return 0;
    }
    char cwd[4096] = {};
    {
        std::ofstream out(record, std::ios::trunc);
        out << "cwd=" << (getcwd(cwd, sizeof cwd) ? cwd : "") << "\n";
        out << "cmdline=" << commandLine << "\n";
        out << "show=" << show << "\n";
        out << "inherited=" << (std::getenv("OMBREL_CMDLINE") || std::getenv("OMBREL_SHOW") ? "yes" : "no") << "\n";
        for (int i = 1; i < argc; ++i) out << "arg=" << argv[i] << "\n";
    }
    if (const char* ms = std::getenv("OMBREL_TEST_SLEEP_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(ms)));
    std::ofstream(record, std::ios::app) << "ended\n";
    const char* code = std::getenv("OMBREL_TEST_EXIT");
    return code ? std::atoi(code) : 0;
}
