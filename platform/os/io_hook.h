#pragma once
// Internal to the file layer and its test support: the point where a test makes the file layer's
// reads, writes, closes, renames and looks at a path fail (a full disk, a share that drops or goes
// stale, a share that knows neither the no-replace rename nor hard links). Programs never install
// a hook; without one the layer does its operations unchanged.
#include <cstddef>

namespace os::detail {

// Check: a look at what is at a path (CheckPath, and the look before a file is opened).
// RenameNoReplace: the rename of RenameFile that never replaces an entry (EINVAL: a file system
// that does not know it). Link: a hard link that gives a file its new name (EPERM: a file system
// without hard links).
enum class IoOp { Read, Write, Close, Rename, Check, RenameNoReplace, Link };

class IoHook {
public:
    virtual ~IoHook() = default;
    // Asked before each operation. `bytes`: what a read or write is about to move (0 for close,
    // rename and check). Returns 0 to let it run; otherwise the errno it fails with, after the
    // first `allowed` bytes (at most `bytes`, set by the hook) went through. A failed close still
    // releases the file; a failed rename renames nothing; a failed check tells nothing about the
    // path.
    virtual int before(IoOp op, std::size_t bytes, std::size_t& allowed) = 0;
};

// Installs the hook (not owned; nullptr: none) and returns the one it replaces.
IoHook* SetIoHook(IoHook* hook);

}  // namespace os::detail
