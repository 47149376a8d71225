#pragma once
// Test fixtures of the file layer: a stand-in for outside programs that records its arguments, and
// a program image in use. (A drives.ini of the test's own: testsupport::ScopedConfig.)
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "tests/support/support.h"

namespace ostest {

// A stand-in program that writes its working folder and then its arguments, one a line, to the
// file named by $OMBREL_TEST_RECORD.
class ArgRecorder {
public:
    explicit ArgRecorder(const testsupport::Folder& dir)
        : script_(dir.nativePath("recorder.sh")), record_(dir.nativePath("record.txt")) {
        testsupport::WriteNativeFile(script_,
                                     "#!/bin/sh\n"
                                     "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$OMBREL_TEST_RECORD\"\n");
        chmod(script_.c_str(), 0755);
        setenv("OMBREL_TEST_RECORD", record_.c_str(), 1);
    }
    ~ArgRecorder() {
        unsetenv("OMBREL_TEST_RECORD");
        unsetenv("OMBREL_OPENER");
    }
    const std::string& script() const { return script_; }
    // Makes the recorder the desktop's opener.
    void useAsOpener() const { setenv("OMBREL_OPENER", script_.c_str(), 1); }

    // Waits for the last started program to end; its working folder and arguments.
    struct Run {
        std::string folder;
        std::vector<std::string> args;
    };
    std::optional<Run> lastRun() const {
        if (!os::WaitProgramEnd(os::LastStartedProgram(), 10000)) return std::nullopt;
        std::ifstream in(record_);
        Run run;
        if (!std::getline(in, run.folder)) return std::nullopt;
        for (std::string line; std::getline(in, line);) run.args.push_back(line);
        std::remove(record_.c_str());
        return run;
    }

private:
    std::string script_;
    std::string record_;
};

// Copies /bin/sleep to `nativePath`, starts it for 30 seconds and waits until the child runs that
// image (it may still be between fork and exec), so the file is a running program's image. The
// process id, or 0 or less when it could not be started.
inline int StartRunningImage(const std::string& nativePath) {
    std::filesystem::copy_file("/bin/sleep", nativePath);
    chmod(nativePath.c_str(), 0755);
    int pid = os::StartProgram({nativePath, "30"});
    if (pid <= 0) return pid;
    for (int i = 0; i < 200; ++i) {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
        if (!ec && exe == nativePath) break;
        usleep(10000);
    }
    return pid;
}

}  // namespace ostest
