#pragma once
// Faults of the file layer for one test: reads, writes, closes or renames that fail after a number
// of calls or of bytes, with a chosen errno, while the object lives.
//
//   testsupport::IoFault full(testsupport::Io::Write, testsupport::AfterBytes{5});       // ENOSPC
//   testsupport::IoFault share(testsupport::Io::Close, testsupport::AfterCalls{0}, EIO);
//
// Once a fault has set in, every further operation of its kind fails too, until the object goes;
// a fault ForCalls{n} fails the next n operations of its kind only.
// Faults nest: the newest one is asked first, then those installed before it.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/os/io_hook.h"

namespace testsupport {

using Io = os::detail::IoOp;

// The operations of the kind that go through before the fault sets in.
struct AfterCalls {
    std::int64_t calls;
};
// The bytes that go through (reads and writes) before the fault sets in; an operation that would
// pass the mark moves the bytes up to it, then fails.
struct AfterBytes {
    std::int64_t bytes;
};

// The operations of the kind that fail, from the next one on, before they go through again (a
// share that refuses a rename for a moment while another PC holds the file).
struct ForCalls {
    std::int64_t calls;
};

class IoFault final : public os::detail::IoHook {
public:
    IoFault(Io op, AfterCalls after, int err = ENOSPC);
    IoFault(Io op, AfterBytes after, int err = ENOSPC);
    IoFault(Io op, ForCalls refused, int err = ENOSPC);
    ~IoFault() override;
    IoFault(const IoFault&) = delete;
    IoFault& operator=(const IoFault&) = delete;

    // Operations of the kind asked so far, and how many of them failed.
    std::int64_t calls() const { return calls_; }
    std::int64_t failures() const { return failures_; }

    int before(Io op, std::size_t bytes, std::size_t& allowed) override;

private:
    Io op_;
    std::int64_t callsLeft_;   // -1: not counted
    std::int64_t bytesLeft_;   // -1: not counted
    std::int64_t refusalsLeft_ = -1;   // -1: not counted
    int err_;
    std::int64_t calls_ = 0;
    std::int64_t failures_ = 0;
    os::detail::IoHook* previous_;
};

// Something that happens just before the next operation of a kind, once (another PC creates a file
// under the name a rename is about to give); the faults installed before it then decide about the
// operation, as they do about every other one.
//
//   testsupport::IoFault share(testsupport::Io::RenameNoReplace, testsupport::AfterCalls{0}, EINVAL);
//   testsupport::BeforeIo other(testsupport::Io::RenameNoReplace, [&] { WriteNativeFile(path, "x"); });
class BeforeIo final : public os::detail::IoHook {
public:
    BeforeIo(Io op, std::function<void()> action);
    ~BeforeIo() override;
    BeforeIo(const BeforeIo&) = delete;
    BeforeIo& operator=(const BeforeIo&) = delete;

    bool happened() const { return !action_; }

    int before(Io op, std::size_t bytes, std::size_t& allowed) override;

private:
    Io op_;
    std::function<void()> action_;
    os::detail::IoHook* previous_;
};

// Asked before every operation of a kind with the bytes it is about to move: does what another
// PC does meanwhile (writes the record a read of that record's length is about to read) and
// returns 0 to let the operation go on, or the errno it fails with, nothing moved.
//
//   testsupport::OnEachIo torn(testsupport::Io::Read, [&](std::size_t bytes) { ...; return 0; });
class OnEachIo final : public os::detail::IoHook {
public:
    OnEachIo(Io op, std::function<int(std::size_t bytes)> action);
    ~OnEachIo() override;
    OnEachIo(const OnEachIo&) = delete;
    OnEachIo& operator=(const OnEachIo&) = delete;

    int before(Io op, std::size_t bytes, std::size_t& allowed) override;

private:
    Io op_;
    std::function<int(std::size_t)> action_;
    os::detail::IoHook* previous_;
};

}  // namespace testsupport
