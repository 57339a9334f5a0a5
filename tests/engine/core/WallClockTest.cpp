/*
 * Checks the conversion of dates to ticks of 100 nanoseconds, counted from the start of year 1,
 * and the replaceable source behind the current time.
 */
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

using engine::WallClock;

TEST(WallClock, TicksOfKnownDates) {
    EXPECT_EQ(WallClock::TicksFromDate(1, 1, 1), 0u);
    EXPECT_EQ(WallClock::TicksFromDate(1970, 1, 1), WallClock::kUnixEpochTicks);
    // 2024-02-29 12:34:56.789 local, counted by hand from the Unix epoch: 19782 days.
    uint64_t expected = WallClock::kUnixEpochTicks +
                        ((19782ull * 86400 + 12 * 3600 + 34 * 60 + 56) * 1000 + 789) * 10000;
    EXPECT_EQ(WallClock::TicksFromDate(2024, 2, 29, 12, 34, 56, 789), expected);
    // Present-day moments are 18 digits long when written out.
    EXPECT_EQ(std::to_string(WallClock::TicksFromDate(2026, 12, 23)).size(), 18u);
}

TEST(WallClock, InjectedSourceReplacesSystemClock) {
    engine::ManualWallClock clock(WallClock::TicksFromDate(2026, 1, 1, 10));
    clock.Install();
    EXPECT_EQ(WallClock::NowTicks(), WallClock::TicksFromDate(2026, 1, 1, 10));
    // 60,000 milliseconds are one minute, hence 10:01 below.
    clock.AdvanceMilliseconds(60'000);
    EXPECT_EQ(WallClock::NowTicks(), WallClock::TicksFromDate(2026, 1, 1, 10, 1));
    // Null brings the system clock back before the local one goes out of scope. The check after it
    // needs a machine date past the start of 2026.
    WallClock::SetSource(nullptr);
    EXPECT_GT(WallClock::NowTicks(), WallClock::TicksFromDate(2026, 1, 1));
}
