#pragma once
// The clock: every program takes "now" from here, so tests can set any date and time.
#include <cstdint>

namespace core {

class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time as a date serial (days since 1899-12-30, fraction = time of day).
    virtual double Now() const = 0;
    // Monotonic milliseconds, for timers and waits.
    virtual std::int64_t TickMs() const = 0;
};

// The system clock.
class SystemClock final : public Clock {
public:
    double Now() const override;
    std::int64_t TickMs() const override;
};

// A clock for tests: stands still until moved; Advance moves both the date and the ticks.
class FakeClock : public Clock {
public:
    explicit FakeClock(double now = 36526.0 + 9.0 / 24.0) : now_(now) {}
    double Now() const override { return now_; }
    std::int64_t TickMs() const override { return ticks_; }
    void Set(double now) { now_ = now; }
    void Advance(std::int64_t ms) {
        ticks_ += ms;
        now_ += static_cast<double>(ms) / 86400000.0;
    }
private:
    double now_;
    std::int64_t ticks_ = 0;
};

// The clock in use (the system clock unless a ScopedClock installed another).
Clock& clock();

// Shorthands on the clock in use.
double Now();      // date and time
double Today();    // date part of Now()
double TimeOfDay();// fraction part of Now()
double Timer();    // seconds since midnight

// Makes a clock (not owned) the clock in use for the lifetime of the object; the previous one
// returns at its end.
class ScopedClock {
public:
    explicit ScopedClock(Clock& c);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
private:
    Clock* previous_;
};

}  // namespace core
