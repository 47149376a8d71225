/*
 * Takes an exclusive flock on a per-display file in the temp folder, blocking until it is free;
 * closing the descriptor in the destructor releases it.
 */
#include "platform/ui/wx/display_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ui::wx {

DisplayLock::DisplayLock() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return;
    std::string name = display;
    for (char& c : name)
        if (c == '/' || c == ':') c = '_';
    std::string path = (std::filesystem::temp_directory_path() / ("ombrel-gui" + name + ".lock")).string();
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
}

DisplayLock::~DisplayLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace ui::wx
