#pragma once
// The checks of a server folder that the data checker runs on its own program folder: the write
// right of the folder, the sizes and the read-only attributes of the shared record files against
// the table of expected sizes, and a real read and write-back of records of the most-written
// files. Each check gives its report lines and the messages the window shows; nothing is shown here.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/msgbox.h"

namespace checker {

// The table file of the program folder: the table of expected sizes while a check runs.
inline constexpr std::string_view TableFile = "Scrudel.ini";
inline constexpr std::string_view CrLf = "\r\n";

// The table of expected sizes: a line per file, name "," size, each ended by CR LF.
std::string ExpectedSizesText();

// The size of a file, -1 when no file of that path exists; a name beginning with "." is a file like
// any other.
std::int32_t FileSizeGet(std::string_view path);
// The class of a file's attributes: 2 read-only, 0 a normal file, -1 a missing file or one that
// cannot be looked at. (Files have no hidden or system attribute here.)
std::int16_t FileZokuGet(std::string_view path);

// The version stamp of the settings record in the folder's Alldata.tmp, read without creating or
// changing anything: 0.0.0 for a missing or short file.
struct DataVersion {
    int major = 0, minor = 0, revision = 0;
    friend bool operator==(const DataVersion&, const DataVersion&) = default;
};
DataVersion ReadDataVersion(std::string_view folder);
// The message of a folder whose data another version saved.
core::MessageBoxRequest VersionRefusal();
// The question before a check.
core::MessageBoxRequest StartQuestion();

// One check: passed, the text it adds to the report and the messages it shows, in order.
struct [[nodiscard]] CheckResult {
    bool passed = false;
    std::string report;
    std::vector<core::MessageBoxRequest> messages;
};

// `folder` is the program folder, Windows form, without a trailing backslash.
// The folder may be written: the table file is made afresh with the table text.
CheckResult IniWriteChk(std::string_view folder, std::string_view tableText);
// The sizes of the files the table names; differences are reported, only an unreadable table fails.
CheckResult SizeChk(std::string_view folder);
// No file the table names is read-only.
CheckResult ZokuChk(std::string_view folder);
// The records of the most-written files can be read and written back unchanged. A missing file
// is passed over (the size check reports it); nothing is created, and no file changes its size: of
// a record the file ends inside only the bytes present are written back.
CheckResult WriteTest(std::string_view folder);

// The check after the user's yes: the report emptied, then the checks in order, each one's
// messages shown through `show` as it ends, and the report as it grows through `report`; the table
// file removed at the end unless `keepTable`. Returns the whole report.
std::string RunCheck(std::string_view folder, std::string_view tableText, bool keepTable,
                     const std::function<void(const core::MessageBoxRequest&)>& show,
                     const std::function<void(const std::string&)>& report = {});

// Maintenance: the table file written from the real sizes of the named files of the folder, a
// line per name. False when it could not be written.
[[nodiscard]] bool WriteTableFromFiles(std::string_view folder, const std::vector<std::string>& names);
// The question before that and its failure.
core::MessageBoxRequest WriteTableQuestion();
core::MessageBoxRequest WriteTableFailed();

}  // namespace checker
