#include "platform/core/clock.h"

#include <chrono>
#include <cmath>

#include "platform/text/dates.h"

namespace core {

namespace {
SystemClock g_system;
Clock* g_clock = nullptr;
}  // namespace

double SystemClock::Now() const { return text::FromSystemTime(std::chrono::system_clock::now()); }

std::int64_t SystemClock::TickMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Clock& clock() { return g_clock ? *g_clock : g_system; }

double Now() { return clock().Now(); }
double Today() { return std::floor(Now()); }
double TimeOfDay() {
    double n = Now();
    return n - std::floor(n);
}
double Timer() { return std::round(TimeOfDay() * 86400.0 * 100.0) / 100.0; }

ScopedClock::ScopedClock(Clock& c) : previous_(g_clock) { g_clock = &c; }
ScopedClock::~ScopedClock() { g_clock = previous_; }

}  // namespace core
