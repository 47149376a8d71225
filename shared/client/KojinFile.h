#pragma once
// 個人情報.ini as its readers take it. The board writes the file (PersonalSettings.h); the board, the
// tray launcher, the updater, the timesheet program, the satellites and the memo reader read their
// own keys from it. The reader gives the key and the raw value of each line in file order; how a
// value reads as a number, and what a missing key means, is each program's own.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// A bracket-key line taken apart: characters 1 to 8 and the rest, as they stand.
struct KeyValue {
    std::string key;
    std::string value;
};

class KojinKeyLines {
public:
    KojinKeyLines() = default;
    explicit KojinKeyLines(const std::vector<std::string>& lines);

    const std::vector<KeyValue>& Lines() const { return lines_; }
    // The value of the last line with the key (keys match exactly, with their case); nullopt when
    // no line has it.
    std::optional<std::string> Value(std::string_view key) const;
    // The values of every line with the key, in file order, for a reading in which a value that
    // does not fit keeps what an earlier line gave.
    std::vector<std::string> Values(std::string_view key) const;

private:
    std::vector<KeyValue> lines_;
};

// 個人情報.ini of the program folder; nullopt when the folder holds no such file. A file that is
// there but cannot be read gives no lines, as an empty file does.
std::optional<KojinKeyLines> ReadKojinFile(std::string_view programFolder);

}  // namespace client
