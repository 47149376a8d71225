#pragma once
// The stand-in programs built for the tests, copied under the names a test needs, and what the
// recorder stand-in wrote about its start.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace standins {

// Copies a stand-in program to `nativePath` (a copy, not a link: the process then runs a file of
// that name).
inline void Install(const char* builtProgram, const std::string& nativePath) {
    std::filesystem::copy_file(builtProgram, nativePath, std::filesystem::copy_options::overwrite_existing);
    chmod(nativePath.c_str(), 0755);
}

// What the recorder stand-in wrote: "key=value" lines, the arguments in order, "ended" at its end.
struct Record {
    std::string cwd, cmdline, show, inherited;
    std::vector<std::string> args;
    bool ended = false;
};

inline std::optional<Record> ReadRecord(const std::string& nativePath) {
    std::ifstream in(nativePath);
    if (!in) return std::nullopt;
    Record r;
    for (std::string line; std::getline(in, line);) {
        auto value = [&](std::string_view key) { return line.substr(key.size()); };
        if (line.rfind("cwd=", 0) == 0) r.cwd = value("cwd=");
        else if (line.rfind("cmdline=", 0) == 0) r.cmdline = value("cmdline=");
        else if (line.rfind("show=", 0) == 0) r.show = value("show=");
        else if (line.rfind("inherited=", 0) == 0) r.inherited = value("inherited=");
        else if (line.rfind("arg=", 0) == 0) r.args.push_back(value("arg="));
        else if (line == "ended") r.ended = true;
    }
    return r;
}

// Waits up to timeoutMs until the file holds the line.
inline bool WaitForLine(const std::string& nativePath, const std::string& wanted, int timeoutMs = 10000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        std::ifstream in(nativePath);
        for (std::string line; std::getline(in, line);)
            if (line == wanted) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

// Sets an environment variable for the lifetime of the object and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous_) setenv(name_, previous_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// The desktop's associations of a test: XDG data and configuration folders inside `folder` (its
// "config" folder is the one ostest::ScopedConfig uses), with no application for any type until
// associateText registers one for plain text and folders.
class ScopedDesktop {
public:
    explicit ScopedDesktop(const std::string& folder)
        : folder_(folder),
          dataHome_("XDG_DATA_HOME", folder + "/data"),
          dataDirs_("XDG_DATA_DIRS", folder + "/dirs"),
          configHome_("XDG_CONFIG_HOME", folder + "/config"),
          configDirs_("XDG_CONFIG_DIRS", folder + "/dirs") {
        for (const char* f : {"config", "data/applications", "dirs"}) std::filesystem::create_directories(folder + "/" + f);
    }
    void associateText() const {
        std::ofstream(folder_ + "/data/applications/ombrel-test.desktop")
            << "[Desktop Entry]\nType=Application\nName=Test\nExec=true %f\nMimeType=text/plain;inode/directory;\n";
        std::ofstream(folder_ + "/config/mimeapps.list")
            << "[Default Applications]\ntext/plain=ombrel-test.desktop\ninode/directory=ombrel-test.desktop\n";
    }

private:
    std::string folder_;
    ScopedEnv dataHome_, dataDirs_, configHome_, configDirs_;
};

}  // namespace standins
