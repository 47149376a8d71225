#pragma once
// Test support shared by every test program: scripted message boxes that fail the test on an
// unexpected box, the fake clock made from a readable date, temporary folders with whole-file
// access and snapshots, and a user configuration folder of the test's own.
//
//   testsupport::TestClock clock(testsupport::At(2026, 5, 1, 10, 20, 30));
//   clock.AdvanceDays(1);
//   testsupport::TempDir dir;
//   dir.put("Memo/a.ini", "x");
//   testsupport::Snapshot before = dir.snapshot();
//   ...
//   EXPECT_TRUE(testsupport::SameBytes(before, dir.snapshot()));
//
// The server-folder fixture is in tests/support/server_folder.h, faults of the file layer in
// tests/support/faults.h.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/msgbox.h"
#include "platform/core/services.h"

namespace testsupport {

// Scripted message boxes for one test: installed as the message-box service on construction,
// verified (every queued answer used) and removed on destruction. A box nobody queued an answer
// for fails the test.
class ScriptedBoxes : public core::ScriptedMessageBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    ScriptedBoxes(const ScriptedBoxes&) = delete;
    ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

private:
    core::ScopedInterfaceServices installed_;
};

// A date and time as a date serial: At(2026, 5, 1, 10, 20, 30) is 1 May 2026, 10:20:30.
double At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// The fake clock of one test, core's clock while it lives (the headless test driver takes it
// over, so its timers run on it). It stands still until moved; every move advances the ticks by
// the time that passed.
class TestClock : public core::FakeClock {
public:
    explicit TestClock(double now = At(2000, 1, 1, 9));
    ~TestClock();
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void AdvanceSeconds(std::int64_t seconds);
    void AdvanceDays(int days);
    // The same day and time `months` months later; a day the month lacks becomes its last day
    // (31 January + 1 month = 28 or 29 February).
    void AdvanceMonths(int months);

private:
    core::ScopedClock installed_;
};

// The files and folders under a folder (or one file), with every file's bytes, to tell later
// what changed.
struct Snapshot {
    // Path relative to the folder ("" for a file taken alone, "Memo/a.ini" below it) -> bytes;
    // nullopt for a folder. Hidden entries (".name") are included.
    std::map<std::string, std::optional<std::string>> entries;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};
// The snapshot of a native path; an empty one when nothing is there.
Snapshot SnapshotOf(const std::string& nativePath);
// Success when both hold the same entries with the same bytes; otherwise each difference: an
// entry missing or added, a file's size and the first byte that differs.
::testing::AssertionResult SameBytes(const Snapshot& expected, const Snapshot& actual);
void PrintTo(const Snapshot& s, std::ostream* os);

// A folder of the test: paths in both forms and whole-file access. Names are relative to the
// folder, with "/" between the parts for native paths ("Memo/a.ini") and "\" for Windows-form ones.
class Folder {
public:
    explicit Folder(std::string native) : native_(std::move(native)) {}
    const std::string& native() const { return native_; }     // "/tmp/ombrel-test-XXXXXX/DATA"
    std::string nativePath(std::string_view name) const;        // "/tmp/.../DATA/name"
    std::string win() const;                                    // "Z:\tmp\ombrel-test-XXXXXX\DATA"
    std::string win(std::string_view name) const;               // "Z:\tmp\...\DATA\name"

    // Writes a whole file, making the folders on its way.
    void put(std::string_view name, std::string_view bytes) const;
    // The bytes of a whole file ("" when it is missing).
    std::string bytes(std::string_view name) const;
    bool exists(std::string_view name) const;
    std::uintmax_t size(std::string_view name) const;   // of a file; 0 when it is missing
    void makeFolder(std::string_view name) const;
    // The names of the entries of the folder or of a folder in it, hidden ones included, sorted.
    std::vector<std::string> list(std::string_view name = {}) const;
    Snapshot snapshot(std::string_view name = {}) const;

private:
    std::string native_;
};

// A temporary folder, removed with its content at the end of the test (read-only entries too).
class TempDir : public Folder {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

// Points $XDG_CONFIG_HOME at "config" inside a folder of the test for the lifetime of the object,
// so the user's settings (drives.ini, a program's own .ini) are the test's own; the previous
// setting returns afterwards.
class ScopedConfig {
public:
    explicit ScopedConfig(const Folder& dir);
    ~ScopedConfig();
    ScopedConfig(const ScopedConfig&) = delete;
    ScopedConfig& operator=(const ScopedConfig&) = delete;
    // "<folder>/config/ombrel", where the programs keep their settings files.
    const Folder& settings() const { return settings_; }
    // Writes the drive mappings and makes the file layer read them.
    void writeDrives(const std::string& content);

private:
    std::string home_;
    Folder settings_;
    std::optional<std::string> previous_;
};

// Writes / reads a whole native file (test fixtures).
void WriteNativeFile(const std::string& nativePath, const std::string& bytes);
std::string ReadNativeFile(const std::string& nativePath);
// The bytes of a text file of these lines in the system's encoding (CP932), each ended by CR LF.
std::string CrLfLines(std::initializer_list<std::string_view> lines);
std::string CrLfLines(const std::vector<std::string>& lines);
std::string CrLfLines(const std::vector<std::string_view>& lines);
// The lines of a native text file in the system's encoding (CP932), each ended by CR LF; a last
// line without CR LF is kept.
std::vector<std::string> ReadNativeLines(const std::string& nativePath);

// Record n (from 1) of a native record file of records of `length` bytes, without the file layer
// (so faults of a test never reach the fixture): a write creates a missing file and extends a
// short one with NUL bytes; a read beyond the end gives NUL bytes.
void WriteNativeRecord(const std::string& nativePath, std::size_t length, std::int64_t n, const std::string& bytes);
std::string ReadNativeRecord(const std::string& nativePath, std::size_t length, std::int64_t n);

// Where a GUI test saves its screenshot, so a person can look at it after the run: the build's
// tests/screenshots folder (OMBREL_BINARY_DIR), else a folder in the temporary directory.
std::string ShotPath(const std::string& name);

}  // namespace testsupport
