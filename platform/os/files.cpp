#include "platform/os/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/os/errors.h"
#include "platform/os/internal.h"
#include "platform/os/io_hook.h"
#include "platform/os/paths.h"
#include "platform/text/cp932.h"
#include "platform/text/dates.h"

namespace os {

namespace {

[[noreturn]] void Fail(int number, std::string_view win) { throw IoError(number, std::string(win)); }

std::string ParentNative(const std::string& native) {
    std::size_t slash = native.rfind('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return native.substr(0, slash);
}

bool FolderPresent(const std::string& nativeFolder) {
    struct stat st;
    return stat(nativeFolder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Fails with the number of an errno of an operation on `native`; ENOENT tells a missing file (53)
// from a missing folder (76).
[[noreturn]] void FailErrno(int err, std::string_view win, const std::string& native) {
    bool folderMissing = err == ENOENT && !FolderPresent(ParentNative(native));
    Fail(ErrorNumberFromErrno(err, folderMissing), win);
}

// A name Windows keeps for a device (CON, PRN, AUX, NUL, COM0-9, LPT0-9 and COM/LPT with a
// superscript 1-3), alone or followed by an extension, in any case: "nul.txt", "Con .ini".
bool ReservedDeviceName(std::string_view name) {
    std::size_t end = name.find_last_not_of(" .");
    if (end == std::string_view::npos) return false;
    std::string_view base = name.substr(0, end + 1);
    base = base.substr(0, base.find('.'));
    base = base.substr(0, base.find_last_not_of(' ') + 1);
    std::u32string b = detail::FoldName(base);
    if (b == U"con" || b == U"prn" || b == U"aux" || b == U"nul") return true;
    if (b.size() != 4 || !(b.starts_with(U"com") || b.starts_with(U"lpt"))) return false;
    char32_t d = b[3];
    return (d >= U'0' && d <= U'9') || d == U'\u00B9' || d == U'\u00B2' || d == U'\u00B3';
}

// Characters Windows refuses in a path (':' only after a drive letter), and device names.
bool ValidPathText(std::string_view p) {
    if (p.empty()) return false;
    bool native = p[0] == '/' && !(p.size() > 1 && p[1] == '/');
    std::size_t nameStart = 0;
    for (std::size_t i = 0; i <= p.size(); ++i) {
        if (i == p.size() || p[i] == '\\' || p[i] == '/') {
            if (ReservedDeviceName(p.substr(nameStart, i - nameStart))) return false;
            nameStart = i + 1;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(p[i]);
        if (c < 0x20 || c == '<' || c == '>' || c == '"' || c == '|' || c == '?' || c == '*') return false;
        if (c == ':' && !native && i != 1) return false;
    }
    return true;
}

// The native path of a Windows-form path, names resolved without regard to case, into `native`;
// 0, or the number why the path cannot be used: 52 a name Windows refuses, 76 a drive or share
// this PC has no folder for, or the number of a lookup that failed.
[[nodiscard]] int ResolveChecked(std::string_view win, std::string& native) {
    if (!ValidPathText(win)) return ErrBadFileName;
    int lookupError = 0;
    auto resolved = detail::ResolveNativeChecked(win, lookupError);
    if (!resolved) return ErrPathNotFound;
    if (lookupError) return ErrorNumberFromErrno(lookupError);
    native = std::move(*resolved);
    return 0;
}

std::string Resolve(std::string_view win) {
    std::string native;
    if (int number = ResolveChecked(win, native)) Fail(number, win);
    return native;
}

// ---- the test hook, asked before reads, writes, closes, renames and looks at a path ----

std::atomic<detail::IoHook*> g_hook{nullptr};

// Asks the hook about an operation on `bytes` bytes: 0, or the errno it fails with after the
// first `bytes` (cut by the hook) went through.
[[nodiscard]] int AskHook(detail::IoOp op, std::size_t& bytes) {
    detail::IoHook* hook = g_hook.load();
    if (!hook) return 0;
    std::size_t allowed = 0;
    int err = hook->before(op, bytes, allowed);
    if (err) bytes = std::min(allowed, bytes);
    return err;
}

// A look at a native path: what is there (its stat when something is), or the errno of a look
// that failed. Only ENOENT and ENOTDIR (a file on the way) mean that nothing is there.
struct Probe {
    PathState state = PathState::Missing;
    struct stat st {};
    int err = 0;
};

Probe ProbeNative(const std::string& native) {
    Probe p;
    std::size_t none = 0;
    if (int injected = AskHook(detail::IoOp::Check, none)) {
        p.err = injected;
        p.state = PathState::CheckFailed;
        return p;
    }
    if (stat(native.c_str(), &p.st) == 0) {
        p.state = S_ISDIR(p.st.st_mode) ? PathState::Folder : PathState::File;
        return p;
    }
    p.err = errno;
    p.state = p.err == ENOENT || p.err == ENOTDIR ? PathState::Missing : PathState::CheckFailed;
    return p;
}

// The read-only attribute: no write permission for the owner. The layer checks it itself, so root
// is refused too.
bool ReadOnlyMode(mode_t mode) { return (mode & S_IWUSR) == 0; }

// A file may be created, deleted or renamed only in a folder that is present and writable.
void CheckFolderWritable(const std::string& nativeFolder, std::string_view win) {
    struct stat st;
    if (stat(nativeFolder.c_str(), &st) != 0) {
        int err = errno;
        Fail(err == ENOENT || err == ENOTDIR ? ErrPathNotFound : ErrorNumberFromErrno(err), win);
    }
    if (!S_ISDIR(st.st_mode)) Fail(ErrPathNotFound, win);
    if (ReadOnlyMode(st.st_mode)) Fail(ErrPermissionDenied, win);
}

// True when the file is the image of a running process (some file systems do not report ETXTBSY).
bool IsRunningImage(const struct stat& file) {
    DIR* d = opendir("/proc");
    if (!d) return false;
    bool found = false;
    while (dirent* e = readdir(d)) {
        const char* n = e->d_name;
        if (*n < '1' || *n > '9') continue;
        std::string exe = std::string("/proc/") + n + "/exe";
        struct stat st;
        if (stat(exe.c_str(), &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino) {
            found = true;
            break;
        }
    }
    closedir(d);
    return found;
}

// A file about to be opened for writing, or created when missing: its native path and, when it
// exists, its stat. Refuses a folder (75), a read-only file (70), a failed check (its number)
// and, for a missing file, a missing folder (76) or one that cannot be written (70).
struct WriteTarget {
    std::string native;
    bool exists = false;
    struct stat st {};
};

WriteTarget CheckWriteTarget(std::string_view win) {
    WriteTarget t;
    t.native = Resolve(win);
    Probe p = ProbeNative(t.native);
    switch (p.state) {
    case PathState::Folder: Fail(ErrPathFileAccess, win);
    case PathState::CheckFailed: FailErrno(p.err, win, t.native);
    case PathState::File:
        if (ReadOnlyMode(p.st.st_mode)) Fail(ErrPermissionDenied, win);
        t.exists = true;
        t.st = p.st;
        break;
    case PathState::Missing: CheckFolderWritable(ParentNative(t.native), win); break;
    }
    return t;
}

// ---- reading, writing, closing and renaming, each asking the test hook first ----

// Writes all bytes at `offset` (or at the file position when offset < 0); 0 or an errno.
[[nodiscard]] int WriteBytes(int fd, const char* data, std::size_t n, off_t offset = -1) {
    std::size_t allowed = n;
    int injected = AskHook(detail::IoOp::Write, allowed);
    std::size_t done = 0;
    while (done < allowed) {
        ssize_t w = offset < 0 ? ::write(fd, data + done, allowed - done)
                               : ::pwrite(fd, data + done, allowed - done, offset + static_cast<off_t>(done));
        if (w < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(w);
    }
    return injected;
}

// Reads up to `n` bytes at `offset` (or at the file position when offset < 0) into `data`; the
// bytes read, or -1 with the errno in `err`.
[[nodiscard]] ssize_t ReadBytes(int fd, char* data, std::size_t n, int& err, off_t offset = -1) {
    int injected = AskHook(detail::IoOp::Read, n);
    ssize_t r;
    do {
        r = offset < 0 ? ::read(fd, data, n) : ::pread(fd, data, n, offset);
    } while (r < 0 && errno == EINTR);
    if (r < 0) {
        err = errno;
        return -1;
    }
    // An injected failure comes after the bytes it let through.
    if (injected && r == 0) {
        err = injected;
        return -1;
    }
    return r;
}

// Closes a file; 0 or the errno of a failed close (a network share may report a failed write only
// then).
[[nodiscard]] int CloseFd(int fd) {
    std::size_t none = 0;
    int injected = AskHook(detail::IoOp::Close, none);
    int r = ::close(fd);
    if (injected) return injected;
    return r != 0 && errno != EINTR ? errno : 0;
}

// Asks the hook before a rename; 0 or the errno the rename fails with.
[[nodiscard]] int RenameRefused() {
    std::size_t none = 0;
    return AskHook(detail::IoOp::Rename, none);
}

// Reads an open file to its end, giving each chunk to `take(data, size)`, which returns 0 or an
// errno that stops the reading; 0 or an errno.
template <class Take>
[[nodiscard]] int ReadChunks(int fd, Take take) {
    char buf[65536];
    for (;;) {
        int err = 0;
        ssize_t r = ReadBytes(fd, buf, sizeof buf, err);
        if (r < 0) return err;
        if (r == 0) return 0;
        if (int err = take(buf, static_cast<std::size_t>(r))) return err;
    }
}

// Reads a whole open file; 0 or an errno.
[[nodiscard]] int ReadAllFd(int fd, std::string& out) {
    return ReadChunks(fd, [&](const char* data, std::size_t n) {
        out.append(data, n);
        return 0;
    });
}

// ---- giving an entry a name that no other entry has ----

// Whether the entry at `native` is the one `st` describes (a file system without case finds an
// entry under any spelling of its name).
bool SameEntry(const std::string& native, const struct stat& st) {
    struct stat now;
    return lstat(native.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino;
}

// Renames `src` to `dst` unless an entry has that name; 0 or an errno (EEXIST: the name is taken;
// EINVAL or ENOSYS: the file system does not know this rename).
[[nodiscard]] int RenameNoReplace(const std::string& src, const std::string& dst) {
    std::size_t none = 0;
    if (int injected = AskHook(detail::IoOp::RenameNoReplace, none)) return injected;
    return ::renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

// A second name `dst` for the entry `src` (a symbolic link itself, not what it points to) unless
// an entry has that name; 0 or an errno.
[[nodiscard]] int HardLink(const std::string& src, const std::string& dst) {
    std::size_t none = 0;
    if (int injected = AskHook(detail::IoOp::Link, none)) return injected;
    return ::linkat(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), 0) == 0 ? 0 : errno;
}

// Errors of a hard link that mean the file system has none (or none for this entry).
bool NoHardLinks(int err) { return err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EINVAL; }

// A new file `dst`, created only when no entry has the name, holding the bytes of the file `src`
// with its permissions and times; 0 or an errno (EEXIST: the name is taken). After a failure
// nothing is left at `dst`.
[[nodiscard]] int CopyIntoNewFile(const std::string& src, const std::string& dst, const struct stat& sst) {
    int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    int out = ::open(dst.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, sst.st_mode & 0777);
    if (out < 0) {
        int err = errno;
        ::close(in);
        return err;
    }
    int err = ReadChunks(in, [&](const char* data, std::size_t n) { return WriteBytes(out, data, n); });
    ::close(in);
    if (!err) {
        // The times a rename would have kept, where the file system lets the writer set them.
        struct timespec ts[2] = {sst.st_atim, sst.st_mtim};
        [[maybe_unused]] int timed = futimens(out, ts);
    }
    if (!err && fsync(out) != 0 && errno != EINVAL) err = errno;
    if (int closed = CloseFd(out); closed && !err) err = closed;   // a share may fail a write only here
    if (err) ::unlink(dst.c_str());
    return err;
}

// Drops the old name of a file that got its new name as well; when that fails, the new name goes
// again, so the file keeps its old name only. 0 or an errno.
[[nodiscard]] int DropOldName(const std::string& src, const std::string& dst) {
    if (::unlink(src.c_str()) == 0) return 0;
    int err = errno;
    ::unlink(dst.c_str());
    return err;
}

// Renames `src` (its stat `sst`) to `dst` on a file system without the no-replace rename, by steps
// that each fail while an entry has the name, so that an entry another PC gives the name at the
// same moment is never replaced: a hard link under the new name, then the old name removed. Where
// hard links are refused too, a folder claims the name with a new empty folder that the rename
// then replaces, and a file is copied into a new file created only when none has the name (there
// another PC may see the file before all its bytes are in). 0, EEXIST when the name is taken, or
// the errno of a failure; after any failure the entry keeps its old name and nothing is left
// under the new one.
[[nodiscard]] int PlaceWithoutReplacing(const std::string& src, const std::string& dst, const struct stat& sst) {
    const bool folder = S_ISDIR(sst.st_mode);
    int err = folder ? EPERM : HardLink(src, dst);   // a folder never has a second name
    if (err == 0) return DropOldName(src, dst);
    if (!NoHardLinks(err)) return err;
    if (folder) {
        if (::mkdir(dst.c_str(), 0700) != 0) return errno;
        if (::rename(src.c_str(), dst.c_str()) == 0) return 0;
        err = errno;
        ::rmdir(dst.c_str());
        // Only the claim stood in the way (a file system that does not replace a folder): the
        // name was not taken by another entry.
        return err == EEXIST ? ENOTEMPTY : err;
    }
    if (!S_ISREG(sst.st_mode)) return err;
    err = CopyIntoNewFile(src, dst, sst);
    return err ? err : DropOldName(src, dst);
}

}  // namespace

std::string detail::RewriteTempName() {
    static std::atomic<unsigned> counter{0};
    static thread_local std::mt19937 rng{std::random_device{}()};
    char name[96];
    // Hidden, and with an extension of its own, so no listing the programs make picks it up.
    std::snprintf(name, sizeof name, ".~ombrel-%ld-%u-%08x.~rw", static_cast<long>(getpid()), counter.fetch_add(1),
                  static_cast<unsigned>(rng()));
    return name;
}

namespace {

constexpr std::string_view RewriteTempPattern = ".~ombrel-*.~rw";

void RemoveStaleTempFilesNative(const std::string& folder, std::string_view pattern) {
    static std::mutex mutex;
    static std::set<std::string> swept;
    {
        std::lock_guard lock(mutex);
        if (!swept.insert(folder + '\0' + std::string(pattern)).second) return;
    }
    DIR* d = opendir(folder.c_str());
    if (!d) return;
    const time_t dayAgo = time(nullptr) - 24 * 60 * 60;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] != '.' || !MatchesPattern(e->d_name, pattern)) continue;
        const std::string path = detail::JoinNative(folder, e->d_name);
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime < dayAgo) ::unlink(path.c_str());
    }
    closedir(d);
}

// A new temporary file beside the target, hidden (its name begins with "."), so that no listing
// shows it and the final rename stays inside one folder.
[[nodiscard]] int CreateTempIn(const std::string& folder, mode_t mode, std::string& tempPath) {
    RemoveStaleTempFilesNative(folder, RewriteTempPattern);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = detail::JoinNative(folder, detail::RewriteTempName());
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// What a rewrite or a copy replaces, checked before anything is written: the target's native
// path (a symbolic link's own target, so the link stays, unless the link itself is to be replaced)
// and its stat when it exists. Refuses a folder (75), a read-only file (70), a failed check (its
// number), a missing folder (76) and a folder that cannot be written (70): the rename that ends a
// rewrite would replace even a read-only file.
WriteTarget PrepareReplace(std::string_view win, bool keepLink) {
    WriteTarget t = CheckWriteTarget(win);
    if (t.exists && keepLink) {
        struct stat lst;
        if (lstat(t.native.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
            if (char* real = realpath(t.native.c_str(), nullptr)) {
                t.native = real;
                std::free(real);
            }
        }
    }
    CheckFolderWritable(ParentNative(t.native), win);
    return t;
}

// Errors of a rename that another PC holding the file causes for a moment.
bool PassingRenameError(int err) {
    return err == EBUSY || err == ETXTBSY || err == EACCES || err == EPERM || err == EAGAIN;
}

// Renames the temporary file over the target; 0 or an errno. A refusal that another PC holding
// the file may cause is tried again for about half a second.
[[nodiscard]] int RenameOver(const std::string& temp, const std::string& target) {
    constexpr int kAttempts = 10;
    for (int attempt = 1;; ++attempt) {
        int err = RenameRefused();
        if (!err && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
        if (!err || attempt == kAttempts || !PassingRenameError(err)) return err;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// The one whole-file rewrite of the layer. The target is checked first (PrepareReplace); `fill`
// writes the new content into a new temporary file beside it, which then replaces the target by
// a rename. The new file gets `mode` (none: the target's permissions, or the default ones for a
// new file) and, where the writer may set it, the target's group. A failed write, flush or
// close, or a rename still refused after its retries, removes the temporary file and leaves the
// target as it was.
template <class Fill>
void RewriteWhole(std::string_view win, std::optional<mode_t> mode, Fill fill, bool keepLink = true) {
    WriteTarget t = PrepareReplace(win, keepLink);
    if (!mode && t.exists) mode = t.st.st_mode & 07777;
    std::string temp;
    int fd = CreateTempIn(ParentNative(t.native), 0666, temp);
    if (fd < 0) FailErrno(errno, win, t.native);
    if (t.exists && t.st.st_gid != getegid()) {
        // Only a member of the group may keep it; the mode is kept either way.
        [[maybe_unused]] int kept = fchown(fd, static_cast<uid_t>(-1), t.st.st_gid);
    }
    int err = 0;
    if (mode && fchmod(fd, *mode) != 0) err = errno;
    if (!err) err = fill(fd);
    if (!err && fsync(fd) != 0 && errno != EINVAL) err = errno;
    if (int closed = CloseFd(fd); closed && !err) err = closed;   // a share may fail a write only here
    if (!err) err = RenameOver(temp, t.native);
    if (err) {
        ::unlink(temp.c_str());
        Fail(ErrorNumberFromErrno(err), win);
    }
}

struct timespec ToTimespec(std::chrono::system_clock::time_point tp) {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(tp.time_since_epoch()).count();
    struct timespec ts;
    ts.tv_sec = static_cast<time_t>(ns / 1000000000);
    ts.tv_nsec = static_cast<long>(ns % 1000000000);
    if (ts.tv_nsec < 0) {
        ts.tv_nsec += 1000000000;
        ts.tv_sec -= 1;
    }
    return ts;
}

struct stat StatOrFail(std::string_view win, std::string& native) {
    native = Resolve(win);
    struct stat st;
    if (stat(native.c_str(), &st) != 0) FailErrno(errno, win, native);
    return st;
}

std::string LastComponent(std::string_view win) {
    std::size_t cut = win.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? win.substr(win.size() > 1 && win[1] == ':' ? 2 : 0)
                                                     : win.substr(cut + 1));
}

bool MatchFrom(const std::u32string& n, std::size_t i, const std::u32string& p, std::size_t j) {
    // Iterative wildcard match with one back-tracking point for the last '*'.
    std::size_t star = std::u32string::npos, mark = 0;
    while (i < n.size()) {
        if (j < p.size() && (p[j] == U'?' || p[j] == n[i])) {
            ++i;
            ++j;
        } else if (j < p.size() && p[j] == U'*') {
            star = j++;
            mark = i;
        } else if (star != std::u32string::npos) {
            j = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == U'*') ++j;
    return j == p.size();
}

// Opens an existing file only to read it; a missing file is not created (53, or 76 for a missing
// folder) and a folder is refused (75).
[[nodiscard]] int OpenToRead(std::string_view win) {
    std::string native = Resolve(win);
    int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) FailErrno(errno, win, native);
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        Fail(ErrPathFileAccess, win);
    }
    return fd;
}

}  // namespace

void RemoveStaleTempFiles(std::string_view folder, std::string_view pattern) {
    std::string native;
    try {
        native = Resolve(folder);
    } catch (const IoError&) {
        return;
    }
    RemoveStaleTempFilesNative(native, pattern);
}


// ---- queries ----

PathCheck CheckPath(std::string_view path) {
    std::string native;
    if (int number = ResolveChecked(path, native))
        return {number == ErrPathNotFound ? PathState::Missing : PathState::CheckFailed, number};
    Probe p = ProbeNative(native);
    switch (p.state) {
    case PathState::Missing:
        return {PathState::Missing, p.err == ENOENT && FolderPresent(ParentNative(native)) ? ErrFileNotFound : ErrPathNotFound};
    case PathState::CheckFailed: return {PathState::CheckFailed, ErrorNumberFromErrno(p.err)};
    default: return {p.state, 0};
    }
}

bool FileExists(std::string_view path) { return CheckPath(path).state == PathState::File; }

bool DirExists(std::string_view path) { return CheckPath(path).state == PathState::Folder; }

bool PathExists(std::string_view path) {
    PathState state = CheckPath(path).state;
    return state == PathState::File || state == PathState::Folder;
}

// ---- file operations ----

std::int64_t FileLen(std::string_view path) {
    std::string native;
    struct stat st = StatOrFail(path, native);
    return S_ISDIR(st.st_mode) ? 0 : static_cast<std::int64_t>(st.st_size);
}

double FileDateTime(std::string_view path) {
    std::string native;
    struct stat st = StatOrFail(path, native);
    return text::FromUnixTime(st.st_mtim.tv_sec, static_cast<int>(st.st_mtim.tv_nsec / 1000000));
}

void SetFileDateTime(std::string_view path, double serial) {
    std::string native;
    StatOrFail(path, native);
    struct timespec ts[2];
    ts[0] = ts[1] = ToTimespec(text::ToSystemTime(serial));
    if (utimensat(AT_FDCWD, native.c_str(), ts, 0) != 0) FailErrno(errno, path, native);
}

bool IsReadOnly(std::string_view path) {
    std::string native;
    return ReadOnlyMode(StatOrFail(path, native).st_mode);
}

void SetReadOnly(std::string_view path, bool readOnly) {
    std::string native;
    struct stat st = StatOrFail(path, native);
    mode_t mode = st.st_mode & 07777;
    if (readOnly) {
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    } else {
        // Writable again for the owner, and for those who may read it as far as the umask allows.
        mode_t mask = umask(0);
        umask(mask);
        mode |= S_IWUSR | (((mode & (S_IRGRP | S_IROTH)) >> 1) & ~mask);
    }
    if (chmod(native.c_str(), mode) != 0) FailErrno(errno, path, native);
}

namespace {
// How a copy's permissions follow the source's.
enum class CopyMode { Same, Runnable };

void CopyInto(std::string_view from, std::string_view to, bool keepLink, CopyMode copyMode = CopyMode::Same) {
    std::string src;
    struct stat st = StatOrFail(from, src);
    if (S_ISDIR(st.st_mode)) Fail(ErrPathFileAccess, from);
    int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) FailErrno(errno, from, src);
    // The copy takes the source's permissions (a program image stays executable) and times; a
    // runnable copy adds the execute bit of each class that may read it.
    mode_t mode = st.st_mode & 0777;
    if (copyMode == CopyMode::Runnable) mode |= (mode & 0444) >> 2;
    try {
        RewriteWhole(to, mode, [&](int out) {
            if (int err = ReadChunks(in, [&](const char* data, std::size_t n) { return WriteBytes(out, data, n); }))
                return err;
            struct timespec ts[2] = {st.st_atim, st.st_mtim};
            return futimens(out, ts) == 0 ? 0 : errno;
        }, keepLink);
    } catch (...) {
        ::close(in);
        throw;
    }
    ::close(in);
}
}  // namespace

void CopyFile(std::string_view from, std::string_view to) { CopyInto(from, to, true); }

void CopyFileReplacingLink(std::string_view from, std::string_view to) { CopyInto(from, to, false); }

void CopyProgramImage(std::string_view from, std::string_view to) { CopyInto(from, to, false, CopyMode::Runnable); }

void DeleteFile(std::string_view path) {
    std::string native = Resolve(path);
    struct stat lst;
    if (lstat(native.c_str(), &lst) != 0) FailErrno(errno, path, native);
    struct stat st;
    bool target = stat(native.c_str(), &st) == 0;
    if (target && S_ISDIR(st.st_mode)) Fail(ErrFileNotFound, path);   // not a file
    if (target && ReadOnlyMode(st.st_mode)) Fail(ErrPermissionDenied, path);
    CheckFolderWritable(ParentNative(native), path);
    if (::unlink(native.c_str()) != 0) FailErrno(errno, path, native);
}

void RenameFile(std::string_view from, std::string_view to) {
    std::string src = Resolve(from);
    struct stat sst;
    if (lstat(src.c_str(), &sst) != 0) FailErrno(errno, from, src);
    std::string dst = Resolve(to);
    struct stat dst_st;
    if (lstat(dst.c_str(), &dst_st) == 0) {
        if (dst_st.st_dev != sst.st_dev || dst_st.st_ino != sst.st_ino) Fail(ErrFileAlreadyExists, to);
        // The same entry under another spelling: a change of case only.
        dst = detail::JoinNative(ParentNative(dst), LastComponent(to));
        if (dst == src) return;
    } else if (errno != ENOENT) {
        FailErrno(errno, to, dst);
    }
    CheckFolderWritable(ParentNative(src), from);
    CheckFolderWritable(ParentNative(dst), to);
    if (int err = RenameRefused()) FailErrno(err, to, dst);
    int err = RenameNoReplace(src, dst);
    // Some file systems (network shares among them) do not know the no-replace rename.
    if (err == EINVAL || err == ENOSYS) err = PlaceWithoutReplacing(src, dst, sst);
    if (err == 0) return;
    // Another entry took the name meanwhile, unless a file system without case sees the same
    // entry under its new spelling.
    if (err == EEXIST && !SameEntry(dst, sst)) Fail(ErrFileAlreadyExists, to);
    if (err != EEXIST) FailErrno(err, to, dst);
    if (::rename(src.c_str(), dst.c_str()) != 0) FailErrno(errno, to, dst);
}

void MakeDir(std::string_view path) {
    std::string native = Resolve(path);
    struct stat st;
    if (lstat(native.c_str(), &st) == 0) Fail(ErrPathFileAccess, path);
    if (errno != ENOENT) FailErrno(errno, path, native);
    CheckFolderWritable(ParentNative(native), path);
    if (::mkdir(native.c_str(), 0777) != 0) FailErrno(errno, path, native);
}

void RemoveDir(std::string_view path) {
    std::string native = Resolve(path);
    struct stat st;
    if (stat(native.c_str(), &st) != 0) {
        int err = errno;
        Fail(err == ENOENT ? ErrPathNotFound : ErrorNumberFromErrno(err), path);
    }
    if (!S_ISDIR(st.st_mode)) Fail(ErrPathNotFound, path);
    CheckFolderWritable(ParentNative(native), path);
    if (::rmdir(native.c_str()) != 0) {
        int err = errno;
        Fail(err == ENOTEMPTY ? ErrPathFileAccess : ErrorNumberFromErrno(err), path);
    }
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern == "*" || pattern == "*.*") return true;
    return MatchFrom(detail::FoldName(name), 0, detail::FoldName(pattern), 0);
}

std::vector<DirEntry> ReadDir(std::string_view folder) {
    std::vector<DirEntry> entries;
    std::string native;
    if (int number = ResolveChecked(folder, native)) {
        // A folder on a drive or share this PC has no folder for does not exist here.
        if (number == ErrPathNotFound) return entries;
        Fail(number, folder);
    }
    int dfd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return entries;
        FailErrno(errno, folder, native);
    }
    DIR* d = fdopendir(dfd);
    if (!d) {
        int err = errno;
        ::close(dfd);
        FailErrno(err, folder, native);
    }
    int err = 0;
    for (;;) {
        errno = 0;
        dirent* e = readdir(d);
        if (!e) {
            err = errno;
            break;
        }
        std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        DirEntry entry;
        entry.name = std::string(name);
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN) {
            struct stat lst;
            if (fstatat(dfd, e->d_name, &lst, AT_SYMLINK_NOFOLLOW) == 0)
                type = S_ISLNK(lst.st_mode) ? DT_LNK : S_ISDIR(lst.st_mode) ? DT_DIR : DT_REG;
        }
        entry.isLink = type == DT_LNK;
        if (type == DT_DIR) {
            entry.isFolder = true;
        } else if (type == DT_LNK) {
            struct stat st;
            entry.isFolder = fstatat(dfd, e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        entries.push_back(std::move(entry));
    }
    closedir(d);
    if (err) FailErrno(err, folder, native);
    std::sort(entries.begin(), entries.end(),
              [](const DirEntry& a, const DirEntry& b) { return detail::NameLess(a.name, b.name); });
    return entries;
}

std::vector<std::string> ListDir(std::string_view folder, std::string_view pattern, bool folders) {
    std::vector<std::string> names;
    for (DirEntry& e : ReadDir(folder)) {
        if (e.name[0] == '.' || e.isFolder != folders || !MatchesPattern(e.name, pattern)) continue;
        names.push_back(std::move(e.name));
    }
    return names;
}

void TestOpenForWrite(std::string_view path) {
    WriteTarget t = CheckWriteTarget(path);
    if (t.exists && !S_ISREG(t.st.st_mode)) Fail(ErrPathFileAccess, path);
    if (t.exists && IsRunningImage(t.st)) Fail(ErrPermissionDenied, path);
    int fd = ::open(t.native.c_str(), O_WRONLY | O_CLOEXEC | (t.exists ? 0 : O_CREAT), 0666);
    if (fd < 0) FailErrno(errno, path, t.native);
    ::close(fd);
}

void TestReplace(std::string_view path) { PrepareReplace(path, true); }

// ---- whole files ----

std::string ReadAllBytes(std::string_view path) {
    int fd = OpenToRead(path);
    std::string out;
    int err = ReadAllFd(fd, out);
    ::close(fd);
    if (err) Fail(ErrorNumberFromErrno(err), path);
    return out;
}

void WriteAllBytesAtomic(std::string_view path, std::string_view bytes) {
    RewriteWhole(path, std::nullopt, [&](int fd) { return WriteBytes(fd, bytes.data(), bytes.size()); });
}

// ---- CP932 text files ----

std::vector<std::string> ReadTextLines(std::string_view path) {
    std::string bytes = ReadAllBytes(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // CR and LF never occur inside a CP932 double-byte character, so the bytes split safely.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.push_back(text::Cp932Decode(std::string_view(bytes).substr(start, i - start)));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.push_back(text::Cp932Decode(std::string_view(bytes).substr(start)));
    return lines;
}

namespace {
std::string EncodeLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += text::Cp932Encode(l);
        out += "\r\n";
    }
    return out;
}
}  // namespace

void WriteTextLines(std::string_view path, const std::vector<std::string>& lines) {
    WriteAllBytesAtomic(path, EncodeLines(lines));
}

void WriteTextLinesReplacingLink(std::string_view path, const std::vector<std::string>& lines) {
    const std::string bytes = EncodeLines(lines);
    RewriteWhole(path, std::nullopt, [&](int fd) { return WriteBytes(fd, bytes.data(), bytes.size()); }, false);
}

void AppendTextLines(std::string_view path, const std::vector<std::string>& lines) {
    WriteTarget t = CheckWriteTarget(path);
    int fd = ::open(t.native.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | (t.exists ? 0 : O_CREAT), 0666);
    if (fd < 0) FailErrno(errno, path, t.native);
    std::string bytes = EncodeLines(lines);
    int err = WriteBytes(fd, bytes.data(), bytes.size());
    if (int closed = CloseFd(fd); closed && !err) err = closed;
    if (err) Fail(ErrorNumberFromErrno(err), path);
}

// ---- random-access record files ----

RecordFile::RecordFile(std::string_view path, std::size_t recordLength, bool forWrite)
    : recordLength_(recordLength), path_(path), writable_(forWrite) {
    if (recordLength == 0) throw std::invalid_argument("record length 0");
    if (forWrite) {
        WriteTarget t = CheckWriteTarget(path);
        fd_ = ::open(t.native.c_str(), O_RDWR | O_CLOEXEC | (t.exists ? 0 : O_CREAT), 0666);
        if (fd_ < 0) FailErrno(errno, path, t.native);
        return;
    }
    fd_ = OpenToRead(path);
}

RecordFile::~RecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(other.fd_), recordLength_(other.recordLength_), path_(std::move(other.path_)), writable_(other.writable_) {
    other.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        recordLength_ = other.recordLength_;
        path_ = std::move(other.path_);
        writable_ = other.writable_;
        other.fd_ = -1;
    }
    return *this;
}

std::string RecordFile::read(std::int64_t recordNo) {
    std::string out = readPresent(recordNo);
    out.resize(recordLength_, '\0');   // beyond the end: the rest reads as NUL
    return out;
}

std::string RecordFile::readPresent(std::int64_t recordNo) {
    if (fd_ < 0) Fail(ErrPathFileAccess, path_);
    if (recordNo < 1) Fail(ErrBadRecordNumber, path_);
    std::string out(recordLength_, '\0');
    off_t offset = static_cast<off_t>(recordNo - 1) * static_cast<off_t>(recordLength_);
    std::size_t done = 0;
    while (done < recordLength_) {
        int err = 0;
        ssize_t r = ReadBytes(fd_, out.data() + done, recordLength_ - done, err, offset + static_cast<off_t>(done));
        if (r < 0) Fail(ErrorNumberFromErrno(err), path_);
        if (r == 0) break;   // the end of the file
        done += static_cast<std::size_t>(r);
    }
    out.resize(done);
    return out;
}

void RecordFile::write(std::int64_t recordNo, std::string_view bytes) {
    if (bytes.size() != recordLength_) throw std::invalid_argument("record of the wrong length");
    writePart(recordNo, bytes);
}

void RecordFile::writePart(std::int64_t recordNo, std::string_view bytes) {
    if (bytes.size() > recordLength_) throw std::invalid_argument("more than a record");
    if (fd_ < 0 || !writable_) Fail(ErrPathFileAccess, path_);
    if (recordNo < 1) Fail(ErrBadRecordNumber, path_);
    off_t offset = static_cast<off_t>(recordNo - 1) * static_cast<off_t>(recordLength_);
    if (int err = WriteBytes(fd_, bytes.data(), bytes.size(), offset)) Fail(ErrorNumberFromErrno(err), path_);
}

std::int64_t RecordFile::byteLength() const {
    struct stat st;
    if (fd_ < 0 || fstat(fd_, &st) != 0) Fail(ErrPathFileAccess, path_);
    return static_cast<std::int64_t>(st.st_size);
}

std::int64_t RecordFile::recordCount() const {
    return byteLength() / static_cast<std::int64_t>(recordLength_);
}

void RecordFile::close() {
    if (fd_ < 0) return;
    int err = CloseFd(fd_);
    fd_ = -1;
    if (err) Fail(ErrorNumberFromErrno(err), path_);
}

std::string ReadRecord(std::string_view path, std::size_t recordLength, std::int64_t recordNo) {
    RecordFile f(path, recordLength, false);
    std::string bytes = f.read(recordNo);
    f.close();
    return bytes;
}

void WriteRecord(std::string_view path, std::size_t recordLength, std::int64_t recordNo, std::string_view bytes) {
    RecordFile f(path, recordLength, true);
    f.write(recordNo, bytes);
    f.close();
}

namespace detail {
IoHook* SetIoHook(IoHook* hook) { return g_hook.exchange(hook); }
}  // namespace detail

}  // namespace os
