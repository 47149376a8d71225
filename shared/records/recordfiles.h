#pragma once
// The shared record files by name, and typed access to them. A file is opened for one operation,
// read or written whole record by record, and closed at once; there are no locks (last writer wins).
// Errors are os::IoError with the number the messages show; nothing here shows anything.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/os/errors.h"
#include "platform/os/files.h"

namespace records {

// The record files of the server folder. The file layer matches names without regard to case, so
// programs that spell them otherwise ("CALEN.TMP", "tuki.tmp") find the same files.
inline constexpr std::string_view AlldataFile = "Alldata.tmp";
inline constexpr std::string_view ZasekiFile = "Zaseki.tmp";
inline constexpr std::string_view TukiFile = "Tuki.tmp";
inline constexpr std::string_view TimkiFile = "Timki.tmp";
inline constexpr std::string_view TimguFile = "Timgu.tmp";
inline constexpr std::string_view NendataFile = "Nendata.tmp";
inline constexpr std::string_view GrpkiFile = "Grpki.tmp";
inline constexpr std::string_view GrpguFile = "Grpgu.tmp";
inline constexpr std::string_view KinmuFile = "Kinmu.tmp";
inline constexpr std::string_view KanriFile = "Kanri.tmp";
inline constexpr std::string_view CalenFile = "Calen.tmp";
// The six security-duty rota files, list 1 to 6 (index 0 to 5).
inline constexpr std::string_view ToubanFiles[6] = {"Touban.tmp",  "Touban2.tmp", "Touban3.tmp",
                                                    "Touban4.tmp", "Touban5.tmp", "Touban6.tmp"};

// A file in a folder: the folder text followed by the name, with a backslash between them unless
// the folder already ends with one (the clients' ServerFolder does; the administrator program's and
// the data checker's own program folder does not).
std::string FileIn(std::string_view folder, std::string_view name);

// A record file open for one operation, reading and writing whole records of type R.
// Opening for writing creates a missing file empty; opening only to read never creates one (a
// missing file fails with 53). A record beyond the end reads as NUL bytes; writing record n
// extends the file as needed and never truncates it. A writer calls close(): a failed close is a
// failed write.
template <class R>
class RecordFileOf {
public:
    explicit RecordFileOf(std::string_view path, bool forWrite = true) : file_(path, R::Length, forWrite) {}

    R read(std::int64_t recordNo) { return R::decode(file_.read(recordNo)); }
    void write(std::int64_t recordNo, const R& record) {
        record.encode(buffer_);
        file_.write(recordNo, buffer_);
    }
    std::int64_t recordCount() const { return file_.recordCount(); }
    const std::string& path() const { return file_.path(); }
    void close() { file_.close(); }

private:
    os::RecordFile file_;
    std::string buffer_ = std::string(R::Length, '\0');
};

// One-shot access: open, read or write one record, close.
template <class R>
R ReadRecordOf(std::string_view path, std::int64_t recordNo) {
    return R::decode(os::ReadRecord(path, R::Length, recordNo));
}
template <class R>
void WriteRecordOf(std::string_view path, std::int64_t recordNo, const R& record) {
    os::WriteRecord(path, R::Length, recordNo, record.encode());
}
// Record n changed where it stands: read, given to `change`, and written back whole under its
// number, the file opened as for writing (a missing file is created) and closed at once. A record
// beyond the end reads as NUL bytes and is written there. A failed open or read writes nothing.
template <class R, class Change>
void RewriteRecordOf(std::string_view path, std::int64_t recordNo, Change&& change) {
    RecordFileOf<R> file(path);
    R record = file.read(recordNo);
    change(record);
    file.write(recordNo, record);
    file.close();
}

// Record n as two successive reads agree on it. Records are written without locks, so a read while
// another PC writes the same record may find the new record's first part over the old one's
// rest: the record is read again, AgreedReadPauseMs apart, until two successive reads give the
// same bytes, at most AgreedReadLimit reads. Reads that never agree fail with os::IoError 57; a
// read that fails throws as it does (a missing file 53).
inline constexpr int AgreedReadLimit = 10;
inline constexpr int AgreedReadPauseMs = 50;
std::string ReadAgreedRecord(std::string_view path, std::size_t recordLength, std::int64_t recordNo);
// The same rule for records that one save writes together: `round` reads them all, in the order
// the save writes them, and its result is taken when two successive rounds give the same value, at
// most AgreedReadLimit rounds AgreedReadPauseMs apart. Rounds that never agree fail with
// os::IoError 57 naming `path`; a read that fails throws as it does.
void PauseBetweenAgreedReads();
template <class Round>
auto ReadAgreed(std::string_view path, Round&& round) -> std::decay_t<std::invoke_result_t<Round&>> {
    auto last = round();
    for (int rounds = 1; rounds < AgreedReadLimit; ++rounds) {
        PauseBetweenAgreedReads();
        auto again = round();
        if (again == last) return again;
        last = std::move(again);
    }
    throw os::IoError(os::ErrDeviceIO, std::string(path));
}
template <class R>
R ReadAgreedRecordOf(std::string_view path, std::int64_t recordNo) {
    return R::decode(ReadAgreedRecord(path, R::Length, recordNo));
}

// A record file opened only to read it, when something has its name: nullopt when its folder
// holds nothing of that name (and nothing is created), so the caller may take the records as
// blank. A missing folder (a server folder that is not there), a folder of that name, a look at
// the path that failed or a failed open throws os::IoError: only a missing file counts as blank
// records.
template <class R>
std::optional<RecordFileOf<R>> OpenToReadIfPresent(std::string_view path) {
    const os::PathCheck check = os::CheckPath(path);
    if (check.state == os::PathState::Missing && check.error == os::ErrFileNotFound) return std::nullopt;
    if (check.state == os::PathState::Missing || check.state == os::PathState::CheckFailed)
        throw os::IoError(check.error, std::string(path));
    return std::optional<RecordFileOf<R>>(std::in_place, path, false);
}

// Record n of a record file that may be missing: a missing file reads as NUL bytes (R{}), as a
// record beyond the end of a file does; every other failure (a missing folder too) throws
// os::IoError.
template <class R>
R ReadRecordOrBlank(std::string_view path, std::int64_t recordNo) {
    std::optional<RecordFileOf<R>> file = OpenToReadIfPresent<R>(path);
    return file ? file->read(recordNo) : R{};
}

}  // namespace records
