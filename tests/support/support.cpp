#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

ScriptedBoxes::ScriptedBoxes() : previous_(&core::messageBoxService()) {
    onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
    core::SetMessageBoxService(this);
}

ScriptedBoxes::~ScriptedBoxes() {
    verify();
    core::SetMessageBoxService(previous_);
}

TestClock::TestClock(double now) : core::FakeClock(now) { core::SetClock(this); }
TestClock::~TestClock() { core::SetClock(nullptr); }

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ombrel-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    native_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // Read-only files and folders left by a test must not stop the clean-up.
    for (auto it = std::filesystem::recursive_directory_iterator(native_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(native_, ec);
}

std::string TempDir::win() const {
    std::string w = "Z:" + native_;
    for (char& c : w)
        if (c == '/') c = '\\';
    return w;
}

std::string TempDir::win(const std::string& name) const { return win() + "\\" + name; }

void WriteNativeFile(const std::string& nativePath, const std::string& bytes) {
    std::ofstream f(nativePath, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadNativeFile(const std::string& nativePath) {
    std::ifstream f(nativePath, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace testsupport
