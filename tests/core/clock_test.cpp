#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "platform/core/clock.h"
#include "platform/text/dates.h"
#include "tests/support/support.h"

using testsupport::At;

TEST(Clock, FakeClockSetsNowAndAdvancesTicks) {
    testsupport::TestClock clock(At(2026, 12, 17, 8, 59, 0));
    EXPECT_EQ(text::FormatDateTime(core::Now()), "2026/12/17 08:59:00");
    clock.Advance(61 * 1000);
    EXPECT_EQ(text::FormatDateTime(core::Now()), "2026/12/17 09:00:01");
    EXPECT_EQ(core::clock().TickMs(), 61000);
    EXPECT_EQ(core::Today(), text::DateSerial(2026, 12, 17));
    EXPECT_NEAR(core::Timer(), 9 * 3600 + 1, 0.01);
}

TEST(Clock, SystemClockIsBackAfterTheTest) {
    double now = core::Now();
    EXPECT_GT(now, text::DateSerial(2020, 1, 1));
}

TEST(Clock, AdvanceBySecondsDaysAndMonths) {
    struct Case {
        double from;
        void (*move)(testsupport::TestClock&);
        const char* to;
        std::int64_t ticks;
    };
    for (const Case& c : std::initializer_list<Case>{
             {At(2026, 5, 1, 10, 20, 30), [](testsupport::TestClock& k) { k.AdvanceSeconds(3600 * 14); },
              "2026/05/02 00:20:30", 3600LL * 14 * 1000},
             {At(2026, 5, 1, 10, 20, 30), [](testsupport::TestClock& k) { k.AdvanceDays(31); }, "2026/06/01 10:20:30",
              31LL * 86400000},
             {At(2026, 12, 31, 23, 59, 59), [](testsupport::TestClock& k) { k.AdvanceMonths(2); },
              "2027/02/28 23:59:59", 59LL * 86400000},
             {At(2028, 1, 31, 8), [](testsupport::TestClock& k) { k.AdvanceMonths(1); }, "2028/02/29 08:00:00",
              29LL * 86400000},
             {At(2026, 3, 31), [](testsupport::TestClock& k) { k.AdvanceMonths(-1); }, "2026/02/28 00:00:00",
              -31LL * 86400000},
         }) {
        testsupport::TestClock clock(c.from);
        c.move(clock);
        EXPECT_EQ(text::FormatDateTime(core::Now()), c.to);
        EXPECT_EQ(core::clock().TickMs(), c.ticks) << c.to;
    }
}
