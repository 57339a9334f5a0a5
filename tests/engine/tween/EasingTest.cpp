/*
 * Samples Easing::Evaluate directly, with no tween or runtime involved. Curves that run from 0 to
 * 1 share one endpoint test, while Punch has its own because it ends where it began. Inner shape
 * is checked by single samples or by scanning for extremes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Easing.h"

using namespace engine;

namespace {

// Punch is left out because it returns 0 at progress 1. A new curve that ends at 1 needs adding
// here to get the endpoint checks.
constexpr Ease kEndToEndCurves[] = {Ease::Linear,   Ease::InSine,   Ease::OutSine,   Ease::InOutSine,
                                    Ease::InQuad,   Ease::OutQuad,  Ease::InOutQuad, Ease::InCubic,
                                    Ease::OutCubic, Ease::OutQuart, Ease::OutBack,   Ease::InBack};

TEST(Easing, EveryCurveButPunchRunsFromZeroToOne) {
    for (Ease ease : kEndToEndCurves) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-6f);
        // Progress outside 0..1 is clamped.
        EXPECT_NEAR(Easing::Evaluate(ease, -0.5f), 0.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.5f), 1.0f, 1e-6f);
    }
}

TEST(Easing, CurvesHaveTheirShape) {
    EXPECT_NEAR(Easing::Evaluate(Ease::Linear, 0.3f), 0.3f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    EXPECT_LT(Easing::Evaluate(Ease::InOutSine, 0.25f), 0.25f);  // slow start
    EXPECT_GT(Easing::Evaluate(Ease::OutQuart, 0.25f), 0.6f);    // fast start
    // The extremes lie somewhere inside the range, so 101 evenly spaced samples search for them.
    float highest = 0.0f, lowest = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        float t = i / 100.0f;
        highest = std::max(highest, Easing::Evaluate(Ease::OutBack, t));
        lowest = std::min(lowest, Easing::Evaluate(Ease::InBack, t));
    }
    EXPECT_GT(highest, 1.05f);  // overshoots, then settles
    EXPECT_LT(lowest, -0.05f);  // pulls back first
}

TEST(Easing, PunchPeaksEarlyAndReturnsToItsStart) {
    EXPECT_EQ(Easing::Evaluate(Ease::Punch, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(Ease::Punch, 1.0f), 0.0f);
    float peak = 0.0f, peakAt = 0.0f;
    // Steps of 0.001 are fine enough for a sample to land within 1e-3 of the true peak.
    for (int i = 0; i <= 1000; ++i) {
        float t = i / 1000.0f;
        float v = Easing::Evaluate(Ease::Punch, t);
        if (v > peak) {
            peak = v;
            peakAt = t;
        }
    }
    EXPECT_NEAR(peak, 1.0f, 1e-3f);
    EXPECT_LT(peakAt, 0.2f);
    // The wobble has died down by the end.
    EXPECT_LT(std::abs(Easing::Evaluate(Ease::Punch, 0.9f)), 0.01f);
}

}  // namespace
