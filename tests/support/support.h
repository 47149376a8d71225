#pragma once
// Test support: scripted message boxes that fail the test on an unexpected box, a fake clock,
// temporary folders.
#include <string>

#include "platform/core/clock.h"
#include "platform/core/msgbox.h"

namespace testsupport {

// Scripted message boxes for one test: installed on construction, verified (every queued answer
// used) and removed on destruction. A box nobody queued an answer for fails the test.
class ScriptedBoxes : public core::ScriptedMessageBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes() override;
private:
    core::MessageBoxService* previous_;
};

// A fake clock installed for one test.
class TestClock : public core::FakeClock {
public:
    explicit TestClock(double now = 36526.0 + 9.0 / 24.0);
    ~TestClock();
};

// A temporary folder, removed with its content at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& native() const { return native_; }   // "/tmp/ombrel-test-XXXXXX"
    std::string win() const;                                 // "Z:\tmp\ombrel-test-XXXXXX"
    // Windows-form path of a name inside the folder ("Z:\tmp\...\name").
    std::string win(const std::string& name) const;
    std::string nativePath(const std::string& name) const { return native_ + "/" + name; }
private:
    std::string native_;
};

// Writes / reads a whole native file (test fixtures).
void WriteNativeFile(const std::string& nativePath, const std::string& bytes);
std::string ReadNativeFile(const std::string& nativePath);

}  // namespace testsupport
