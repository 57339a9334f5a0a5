/*
 * Checks the ranges and repeatability of the random source, with fixed seeds so that each run
 * makes the same draws. Integer ranges leave out their upper bound, float ranges may reach it.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

TEST(Random, IntegerRangeIncludesLowerAndExcludesUpperBound) {
    engine::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = random.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(random.Range(5, 5), 5);  // an empty range yields its lower bound
}

TEST(Random, FloatRangeCanReachBothEnds) {
    engine::Random random(11);
    float low = 1.0f, high = 0.0f;
    // Of 200000 even draws about 20 fall within 1e-4 of each end.
    for (int i = 0; i < 200000; ++i) {
        float v = random.Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, 1e-4f);
    EXPECT_GT(high, 1.0f - 1e-4f);
}

TEST(Random, SameSeedRepeatsTheSequence) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}
