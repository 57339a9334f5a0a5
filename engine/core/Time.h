#pragma once

#include <cstdint>

namespace engine {

/// Frame timing, set by the frame loop. Game seconds are scaled by `timeScale`;
/// `unscaledDeltaTime` is the real length of the frame (or the fixed headless frame).
class Time {
public:
    /// Game seconds since the previous frame.
    static float deltaTime;
    /// Real seconds since the previous frame, unaffected by timeScale.
    static float unscaledDeltaTime;
    /// Game seconds since the loop began (double, so long sessions keep sub-millisecond precision).
    static double time;
    /// Real seconds since the loop began.
    static double unscaledTime;
    /// Length of one physics step in game seconds (50 Hz).
    static float fixedDeltaTime;
    /// Frames completed since the loop began.
    static int64_t frameCount;
    /// Multiplies game time; 0 pauses game time.
    static float timeScale;

    /// Returns every value to its start (a new run or a test).
    static void Reset();
};

}  // namespace engine
