#pragma once
// Files in Windows-form paths: record files, CP932 text files, listing and file operations.
// Every function throws IoError with the message number on failure unless it says otherwise.
// A path is Windows form; a relative one is taken from the current folder. Names holding
// characters Windows refuses (< > " | ? * and control characters) are refused with 52.
// Names resolve without regard to case when the exact spelling is missing. The read-only
// attribute is honoured by this layer itself: a file without write permission refuses writes with
// 70, even for root; likewise a folder without write permission refuses new, deleted and renamed
// entries (and so the rewrite of a file in it, which goes through a new file).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// ---- queries (never throw) ----
bool FileExists(std::string_view path);     // a file (not a folder)
bool DirExists(std::string_view path);      // a folder
bool PathExists(std::string_view path);     // either

// ---- file operations ----
std::int64_t FileLen(std::string_view path);
double FileDateTime(std::string_view path);                 // last write, as a date serial
void SetFileDateTime(std::string_view path, double serial); // last write (and access) time
bool IsReadOnly(std::string_view path);                     // no write permission for the owner
void SetReadOnly(std::string_view path, bool readOnly);
void CopyFile(std::string_view from, std::string_view to);  // overwrites; keeps the write time
void DeleteFile(std::string_view path);
void RenameFile(std::string_view from, std::string_view to);  // 58 when `to` names another existing entry
void MakeDir(std::string_view path);                        // one level; 75 when it exists
void RemoveDir(std::string_view path);                      // empty folder

// Names (not paths) of the entries of a folder matching a pattern with '*' and '?' (without regard
// to case), in name order without regard to case. `folders` selects folders instead of files.
// Hidden entries (names beginning with ".", among them the layer's own temporary files) are left
// out. A missing folder (one on a drive or share without mapping too) gives an empty list.
std::vector<std::string> ListDir(std::string_view folder, std::string_view pattern = "*", bool folders = false);

// Every entry of a folder but "." and ".." (hidden ones, whose names begin with ".", included), in
// name order without regard to case. A missing folder (one on a drive or share without mapping
// too) gives an empty list; a folder that cannot be read throws.
struct DirEntry {
    std::string name;
    bool isFolder = false;   // a folder, or a symbolic link to one
    bool isLink = false;     // a symbolic link (never followed by a search that descends)
};
std::vector<DirEntry> ReadDir(std::string_view folder);

// Whether a name matches a pattern with '*' (any characters) and '?' (one character), without
// regard to case; "*.*" matches every name.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Opens the file for writing without changing it and closes it again; a missing file is created
// empty. Refuses with 70 a read-only file, a file in a folder that cannot be written and the image
// of a running program.
void TestOpenForWrite(std::string_view path);

// ---- whole files ----
std::string ReadAllBytes(std::string_view path);
// Replaces the file's content through a temporary file in the same folder and a rename, so a
// failed write never leaves a truncated file; the read-only attribute is checked first.
void WriteAllBytesAtomic(std::string_view path, std::string_view bytes);

// ---- CP932 text files ----
// Lines of a CP932 text file, decoded to UTF-8; lines may end in CR LF, LF or CR; a last line
// without an ending counts; an empty file has no lines.
std::vector<std::string> ReadTextLines(std::string_view path);
// Writes the lines encoded in CP932, each ended by CR LF, replacing the file atomically.
void WriteTextLines(std::string_view path, const std::vector<std::string>& lines);
// Appends lines (CP932, CR LF) to the file, creating it when missing.
void AppendTextLines(std::string_view path, const std::vector<std::string>& lines);

// ---- random-access record files ----
// A record file open for one operation: created empty when missing, records numbered from 1,
// a record beyond the end reads as NUL bytes, writing record n extends the file as needed.
// The file is closed when the object goes away.
class RecordFile {
public:
    RecordFile(std::string_view path, std::size_t recordLength, bool forWrite = true);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;

    std::string read(std::int64_t recordNo);                          // exactly recordLength bytes
    void write(std::int64_t recordNo, std::string_view bytes);        // bytes.size() == recordLength
    std::int64_t recordCount() const;                                 // whole records in the file
    std::int64_t byteLength() const;
    std::size_t recordLength() const { return recordLength_; }
    const std::string& path() const { return path_; }
    void close();

private:
    int fd_ = -1;
    std::size_t recordLength_;
    std::string path_;
    bool writable_;
};

// One-shot helpers: open, read or write one record, close.
std::string ReadRecord(std::string_view path, std::size_t recordLength, std::int64_t recordNo);
void WriteRecord(std::string_view path, std::size_t recordLength, std::int64_t recordNo, std::string_view bytes);

}  // namespace os
