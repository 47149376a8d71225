#pragma once
// One headless LibreOffice process of this program's own: started with a private profile in a
// temporary folder (never the user's own profile) and listening on a pipe of a unique name; ended
// with its whole process group, and its profile removed, when the object goes. The process also
// ends when the thread that started it ends (the kernel's parent-death signal), so an office never
// outlives a program that crashed; the profile such a program left is removed at the next start.
#include <string>

namespace office {

class SofficeProcess {
public:
    // Starts the office program (the path of soffice.bin); throws Error when it cannot be started.
    explicit SofficeProcess(const std::string& program);
    ~SofficeProcess();
    SofficeProcess(const SofficeProcess&) = delete;
    SofficeProcess& operator=(const SofficeProcess&) = delete;

    const std::string& PipeName() const { return pipeName_; }
    const std::string& ProfileFolder() const { return profile_; }
    int Pid() const { return pid_; }

    // Whether the process still runs; once it has ended, its exit code (-1 for a signal).
    bool Running();
    int ExitCode() const { return exitCode_; }
    // Starts the process again (the office asks for this with exit code 81 after it has set up a
    // new profile).
    void Restart();
    // Waits up to graceMs for the process to end by itself, then ends its process group; removes
    // the profile. Safe to call more than once.
    void Stop(int graceMs);

private:
    void Launch();
    [[nodiscard]] bool WaitEnd(int timeoutMs);
    void EndProcess(int graceMs);

    std::string program_;
    std::string profile_;
    std::string pipeName_;
    int pid_ = -1;
    int exitCode_ = 0;
    bool reaped_ = true;
    bool groupEnded_ = true;
};

}  // namespace office
