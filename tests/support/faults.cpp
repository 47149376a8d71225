#include "tests/support/faults.h"

#include <utility>

namespace testsupport {

IoFault::IoFault(Io op, AfterCalls after, int err)
    : op_(op), callsLeft_(after.calls), bytesLeft_(-1), err_(err), previous_(os::detail::SetIoHook(this)) {}

IoFault::IoFault(Io op, AfterBytes after, int err)
    : op_(op), callsLeft_(-1), bytesLeft_(after.bytes), err_(err), previous_(os::detail::SetIoHook(this)) {}

IoFault::IoFault(Io op, ForCalls refused, int err)
    : op_(op), callsLeft_(-1), bytesLeft_(-1), refusalsLeft_(refused.calls), err_(err),
      previous_(os::detail::SetIoHook(this)) {}

IoFault::~IoFault() { os::detail::SetIoHook(previous_); }

int IoFault::before(Io op, std::size_t bytes, std::size_t& allowed) {
    if (op == op_) {
        ++calls_;
        bool fails = false;
        if (refusalsLeft_ > 0) {
            --refusalsLeft_;
            fails = true;
            allowed = 0;
        }
        if (callsLeft_ >= 0) {
            if (callsLeft_ == 0) {
                fails = true;
                allowed = 0;
            } else {
                --callsLeft_;
            }
        }
        if (bytesLeft_ >= 0) {
            const auto n = static_cast<std::int64_t>(bytes);
            if (n > bytesLeft_) {
                fails = true;
                allowed = static_cast<std::size_t>(bytesLeft_);
                bytesLeft_ = 0;
            } else {
                bytesLeft_ -= n;
            }
        }
        if (fails) {
            ++failures_;
            return err_;
        }
    }
    return previous_ ? previous_->before(op, bytes, allowed) : 0;
}

BeforeIo::BeforeIo(Io op, std::function<void()> action)
    : op_(op), action_(std::move(action)), previous_(os::detail::SetIoHook(this)) {}

BeforeIo::~BeforeIo() { os::detail::SetIoHook(previous_); }

int BeforeIo::before(Io op, std::size_t bytes, std::size_t& allowed) {
    if (op == op_ && action_) std::exchange(action_, nullptr)();
    return previous_ ? previous_->before(op, bytes, allowed) : 0;
}

OnEachIo::OnEachIo(Io op, std::function<int(std::size_t)> action)
    : op_(op), action_(std::move(action)), previous_(os::detail::SetIoHook(this)) {}

OnEachIo::~OnEachIo() { os::detail::SetIoHook(previous_); }

int OnEachIo::before(Io op, std::size_t bytes, std::size_t& allowed) {
    if (op == op_) {
        if (const int err = action_(bytes)) {
            allowed = 0;
            return err;
        }
    }
    return previous_ ? previous_->before(op, bytes, allowed) : 0;
}

}  // namespace testsupport
