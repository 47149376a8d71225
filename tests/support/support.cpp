#include "tests/support/support.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/os/paths.h"
#include "platform/text/cp932.h"
#include "platform/text/dates.h"

namespace testsupport {

namespace fs = std::filesystem;

// ---- message boxes ----

ScriptedBoxes::ScriptedBoxes()
    : installed_({.messageBox = [this](const core::MessageBoxRequest& r) { return Show(r); }}) {
    onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
}

ScriptedBoxes::~ScriptedBoxes() { verify(); }

// ---- the clock ----

double At(int year, int month, int day, int hour, int minute, int second) {
    return text::DateSerial(year, month, day) + text::TimeSerial(hour, minute, second);
}

TestClock::TestClock(double now) : core::FakeClock(now), installed_(*this) {}
TestClock::~TestClock() = default;

void TestClock::AdvanceSeconds(std::int64_t seconds) { Advance(seconds * 1000); }

void TestClock::AdvanceDays(int days) {
    const double target = Now() + days;
    Advance(static_cast<std::int64_t>(days) * 86400000);
    Set(target);
}

void TestClock::AdvanceMonths(int months) {
    const double target = text::DateAdd(text::DateInterval::Month, months, Now());
    Advance(std::llround((target - Now()) * 86400000.0));
    Set(target);
}

// ---- snapshots ----

Snapshot SnapshotOf(const std::string& nativePath) {
    Snapshot s;
    std::error_code ec;
    const fs::path root(nativePath);
    if (fs::is_regular_file(root, ec)) {
        s.entries[""] = ReadNativeFile(nativePath);
        return s;
    }
    if (!fs::is_directory(root, ec)) return s;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string rel = fs::relative(it->path(), root, ec).generic_string();
        if (it->is_regular_file(ec)) s.entries[rel] = ReadNativeFile(it->path().string());
        else s.entries[rel] = std::nullopt;
    }
    return s;
}

namespace {
std::string Describe(const std::optional<std::string>& e) {
    return e ? "a file of " + std::to_string(e->size()) + " bytes" : std::string("a folder");
}

std::string Hex(unsigned char c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", c);
    return buf;
}
}  // namespace

::testing::AssertionResult SameBytes(const Snapshot& expected, const Snapshot& actual) {
    std::ostringstream diff;
    for (const auto& [name, want] : expected.entries) {
        const std::string shown = name.empty() ? "the file" : "\"" + name + "\"";
        auto it = actual.entries.find(name);
        if (it == actual.entries.end()) {
            diff << "\n  " << shown << " is missing (was " << Describe(want) << ")";
            continue;
        }
        const auto& got = it->second;
        if (want.has_value() != got.has_value()) {
            diff << "\n  " << shown << " is " << Describe(got) << ", was " << Describe(want);
        } else if (want && *want != *got) {
            std::size_t i = 0;
            while (i < want->size() && i < got->size() && (*want)[i] == (*got)[i]) ++i;
            diff << "\n  " << shown << ": " << got->size() << " bytes, was " << want->size() << "; first difference at byte "
                 << i;
            if (i < want->size() && i < got->size())
                diff << " (" << Hex(static_cast<unsigned char>((*got)[i])) << ", was "
                     << Hex(static_cast<unsigned char>((*want)[i])) << ")";
        }
    }
    for (const auto& [name, got] : actual.entries)
        if (!expected.entries.count(name)) diff << "\n  \"" << name << "\" was added (" << Describe(got) << ")";
    if (diff.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the bytes differ:" << diff.str();
}

void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << "{";
    const char* sep = "";
    for (const auto& [name, e] : s.entries) {
        *os << sep << "\"" << name << "\": " << Describe(e);
        sep = ", ";
    }
    *os << "}";
}

// ---- folders ----

std::string Folder::nativePath(std::string_view name) const { return native_ + "/" + std::string(name); }

std::string Folder::win() const {
    std::string w = "Z:" + native_;
    for (char& c : w)
        if (c == '/') c = '\\';
    return w;
}

std::string Folder::win(std::string_view name) const { return win() + "\\" + std::string(name); }

void Folder::put(std::string_view name, std::string_view bytes) const {
    const fs::path p(nativePath(name));
    fs::create_directories(p.parent_path());
    WriteNativeFile(p.string(), std::string(bytes));
}

std::string Folder::bytes(std::string_view name) const { return ReadNativeFile(nativePath(name)); }

bool Folder::exists(std::string_view name) const { return fs::exists(nativePath(name)); }

std::uintmax_t Folder::size(std::string_view name) const {
    std::error_code ec;
    const std::uintmax_t n = fs::file_size(nativePath(name), ec);
    return ec ? 0 : n;
}

void Folder::makeFolder(std::string_view name) const { fs::create_directories(nativePath(name)); }

std::vector<std::string> Folder::list(std::string_view name) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(name.empty() ? native_ : nativePath(name), ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

Snapshot Folder::snapshot(std::string_view name) const {
    return SnapshotOf(name.empty() ? native_ : nativePath(name));
}

namespace {
std::string MakeTempFolder() {
    std::string tmpl = (fs::temp_directory_path() / "ombrel-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}
}  // namespace

TempDir::TempDir() : Folder(MakeTempFolder()) {}

TempDir::~TempDir() {
    std::error_code ec;
    // Read-only files and folders left by a test must not stop the clean-up.
    for (auto it = fs::recursive_directory_iterator(native(), ec); it != fs::recursive_directory_iterator();
         it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(native(), ec);
}

// ---- the user's configuration ----

ScopedConfig::ScopedConfig(const Folder& dir) : home_(dir.nativePath("config")), settings_(home_ + "/ombrel") {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) previous_ = old;
    setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
    fs::create_directories(settings_.native());
    os::ReloadDriveMappings();
}

ScopedConfig::~ScopedConfig() {
    if (previous_) setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    os::ReloadDriveMappings();
}

void ScopedConfig::writeDrives(const std::string& content) {
    settings_.put("drives.ini", content);
    os::ReloadDriveMappings();
}

// ---- whole native files ----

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

namespace {
template <class Lines>
std::string JoinCrLf(const Lines& lines) {
    std::string bytes;
    for (std::string_view l : lines) bytes += text::Cp932Encode(l) + "\r\n";
    return bytes;
}
}  // namespace

std::string CrLfLines(std::initializer_list<std::string_view> lines) { return JoinCrLf(lines); }
std::string CrLfLines(const std::vector<std::string>& lines) { return JoinCrLf(lines); }
std::string CrLfLines(const std::vector<std::string_view>& lines) { return JoinCrLf(lines); }

std::vector<std::string> ReadNativeLines(const std::string& nativePath) {
    const std::string text = text::Cp932Decode(ReadNativeFile(nativePath));
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

void WriteNativeRecord(const std::string& nativePath, std::size_t length, std::int64_t n, const std::string& bytes) {
    if (n < 1 || bytes.size() != length) throw std::invalid_argument("record number or length");
    // A read-only file is written all the same and stays read-only.
    std::error_code ec;
    const fs::perms before = fs::status(nativePath, ec).permissions();
    const bool readOnly = !ec && (before & fs::perms::owner_write) == fs::perms::none;
    if (readOnly) fs::permissions(nativePath, fs::perms::owner_write, fs::perm_options::add);
    {
        std::fstream f(nativePath, std::ios::binary | std::ios::in | std::ios::out);
        if (!f.is_open()) f.open(nativePath, std::ios::binary | std::ios::out);
        // Seeking past the end and writing leaves NUL bytes in between.
        f.seekp(static_cast<std::streamoff>(n - 1) * static_cast<std::streamoff>(length));
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!f) throw std::runtime_error("cannot write " + nativePath);
    }
    if (readOnly) fs::permissions(nativePath, before, fs::perm_options::replace);
}

std::string ReadNativeRecord(const std::string& nativePath, std::size_t length, std::int64_t n) {
    if (n < 1) throw std::invalid_argument("record number");
    std::string out(length, '\0');
    std::ifstream f(nativePath, std::ios::binary);
    if (!f.is_open()) return out;
    f.seekg(static_cast<std::streamoff>(n - 1) * static_cast<std::streamoff>(length));
    f.read(out.data(), static_cast<std::streamsize>(length));
    return out;
}

std::string ShotPath(const std::string& name) {
    const char* bin = std::getenv("OMBREL_BINARY_DIR");
    const fs::path dir = bin && *bin ? fs::path(bin) / "tests" / "screenshots" : fs::temp_directory_path() / "ombrel-screenshots";
    fs::create_directories(dir);
    return (dir / name).string();
}

}  // namespace testsupport
