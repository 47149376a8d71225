#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/clock.h"
#include "platform/text/dates.h"
#include "tests/support/support.h"

TEST(Clock, FakeClockSetsNowAndAdvancesTicks) {
    testsupport::TestClock clock(text::DateSerial(2026, 12, 17) + text::TimeSerial(8, 59, 0));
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
