#pragma once
// Files in Windows-form paths: record files, CP932 text files, listing and file operations.
// Every function throws IoError with the message number on failure unless it says otherwise.
// A path is Windows form; a relative one is taken from the current folder. Names holding
// characters Windows refuses (< > " | ? * and control characters) and the device names Windows
// reserves (CON, PRN, AUX, NUL, COM0-9, LPT0-9, with any extension, in any case) are refused with
// 52; the trailing blanks and dots of the last name are dropped ("a.ini. " is "a.ini"). Names
// resolve without regard to case (Unicode simple case folding) when the exact spelling is
// missing; a lookup that fails for another reason than a missing name fails the operation with
// its number. The read-only
// attribute is honoured by this layer itself: a file without write permission refuses writes with
// 70, even for root; likewise a folder without write permission refuses new, deleted and renamed
// entries (and so the rewrite of a file in it, which goes through a new file).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// ---- what is at a path (never throws) ----
// Missing only when nothing has that name: the name, or a folder on the way to it, does not exist
// (or the drive or share has no folder on this PC). Any other failure to look (an I/O error, a
// share that dropped or went stale, a folder that cannot be listed, a name Windows refuses) is
// CheckFailed: nothing is known about the path, and a caller must not act as if it were missing.
enum class PathState { Missing, File, Folder, CheckFailed };
struct [[nodiscard]] PathCheck {
    PathState state = PathState::Missing;
    // Missing: 53 (the name in an existing folder) or 76 (a folder on the way); CheckFailed: the
    // number the failure carries; 0 when something is there.
    int error = 0;
};
PathCheck CheckPath(std::string_view path);

// Shorthands that answer false for a failed check too; where "not there" leads to creating or
// assuming anything, ask CheckPath.
bool FileExists(std::string_view path);     // a file (not a folder)
bool DirExists(std::string_view path);      // a folder
bool PathExists(std::string_view path);     // either

// ---- file operations ----
std::int64_t FileLen(std::string_view path);
double FileDateTime(std::string_view path);                 // last write, as a date serial
void SetFileDateTime(std::string_view path, double serial); // last write (and access) time
bool IsReadOnly(std::string_view path);                     // no write permission for the owner
void SetReadOnly(std::string_view path, bool readOnly);
// Overwrites through the rewrite of WriteAllBytesAtomic; the copy gets the source's permissions
// and write time.
void CopyFile(std::string_view from, std::string_view to);
// The same copy, except that a target that is a symbolic link is replaced by the copy itself
// (program images: a link into another folder is never written through).
void CopyFileReplacingLink(std::string_view from, std::string_view to);
// A program image copied into a program folder: CopyFileReplacingLink, and the copy runs for each
// class that may read it (each read bit brings the execute bit of its class), whatever execute
// bits the source carries: an image on a share mounted without them, or copied there by hand,
// still arrives as a program.
void CopyProgramImage(std::string_view from, std::string_view to);
void DeleteFile(std::string_view path);
// Never replaces an entry: 58 when `to` names another existing entry, also one that another PC
// creates at the same moment. On a file system without the no-replace rename a file gets its new
// name by a hard link (then loses the old one), and without hard links by a copy into a file
// created only when new; a folder replaces an empty folder it makes under the new name.
void RenameFile(std::string_view from, std::string_view to);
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
// empty. Refuses with 70 a read-only file, a missing file in a folder that cannot be written and
// the image of a running program.
void TestOpenForWrite(std::string_view path);
// Makes the checks a whole-file rewrite or a copy onto the path makes before it writes anything,
// and changes nothing: refuses a folder (75), a read-only file (70), a missing folder (76) and a
// folder that cannot be written (70), also for a file that exists (the new content arrives as a
// new file renamed over it).
void TestReplace(std::string_view path);

// ---- whole files ----
std::string ReadAllBytes(std::string_view path);
// Replaces the file's content. Every whole-file rewrite of this layer (this, WriteTextLines,
// CopyFile) goes one way: the checks of TestReplace first; the content written to a new hidden
// temporary file beside the target, under a unique name no listing of the programs matches;
// flushed and closed (a failed close is a failed write); renamed over the target, a refused
// rename (another PC holding the file) tried again for about half a second. The file keeps its
// permissions (and its group where the writer may set it); a symbolic link stays and its target
// is rewritten. On any failure the temporary file is removed and the target is left as it was.
void WriteAllBytesAtomic(std::string_view path, std::string_view bytes);

// Removes the hidden temporary files of ours that a crash left behind in a folder: the files whose
// names match `pattern` (MatchesPattern) and whose last write is more than a day old, so that no
// writer still at work loses its file. Runs at most once per folder and pattern in a program run
// and passes every failure over. A whole-file rewrite does it for its own temporary files
// (".~ombrel-*.~rw") in the folder it writes into.
void RemoveStaleTempFiles(std::string_view folder, std::string_view pattern);

// ---- CP932 text files ----
// Lines of a CP932 text file, decoded to UTF-8; lines may end in CR LF, LF or CR; a last line
// without an ending counts; an empty file has no lines.
std::vector<std::string> ReadTextLines(std::string_view path);
// Writes the lines encoded in CP932, each ended by CR LF, replacing the file atomically.
void WriteTextLines(std::string_view path, const std::vector<std::string>& lines);
// The same write, except that a target that is a symbolic link is replaced by the new file (a
// program folder's own file: a link into another folder is never written through).
void WriteTextLinesReplacingLink(std::string_view path, const std::vector<std::string>& lines);
// Appends lines (CP932, CR LF) to the file, creating it when missing.
void AppendTextLines(std::string_view path, const std::vector<std::string>& lines);

// ---- random-access record files ----
// A record file open for one operation, records numbered from 1: a record beyond the end reads as
// NUL bytes, writing record n extends the file as needed. Opened for writing, a missing file is
// created empty; opened only to read, a missing file is an error (53, or 76 for a missing folder)
// and nothing is created. A writer calls close() and takes its failure as a failed write (a share
// may report a failed write only then); the destructor closes a file still open and drops the
// error, for the paths that leave on an error already.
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
    // Only the bytes of the record that the file holds: fewer than recordLength where the file
    // ends inside it, none beyond the end; and those written back from the record's start.
    std::string readPresent(std::int64_t recordNo);
    void writePart(std::int64_t recordNo, std::string_view bytes);    // bytes.size() <= recordLength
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

// One-shot helpers: open, read or write one record, close (a failed close fails the write).
std::string ReadRecord(std::string_view path, std::size_t recordLength, std::int64_t recordNo);
void WriteRecord(std::string_view path, std::size_t recordLength, std::int64_t recordNo, std::string_view bytes);

}  // namespace os
