#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// The arithmetic and the saved form shared by every wall-clock timer. A moment is the local
/// wall clock in ticks of 100 ns since the start of year 1, read only through engine::WallClock so
/// that tests and clock-change checks inject the time.
///
/// Clock jumps: the elapsed time is an unsigned difference, so a stored moment later than now
/// (the device clock was set back, or a time zone moved west) wraps to a huge elapsed time and the
/// timer is ready at once; a clock set far forward is simply a long elapsed time, ready as well.
/// Neither case can leave a timer stuck for longer than its own wait, and neither needs a repair
/// of the stored moment: the next restart overwrites it.
class TimerMoment {
public:
    /// Seconds left of a wait of `msToWait` started at `lastTicks`; below 0 once it has run out.
    static float RemainingSeconds(uint64_t nowTicks, uint64_t lastTicks, float msToWait);
    /// True when the remaining time is below 0; at exactly 0 the timer still runs.
    static bool IsReady(float remainingSeconds) { return remainingSeconds < 0.0f; }

    /// The stored form: plain decimal digits, no sign, separators or leading zeros.
    static std::string ToText(uint64_t ticks);
    /// Parses the stored form; nothing for anything but digits that fit in 64 bits.
    static std::optional<uint64_t> Parse(const std::string& text);

    /// Reads the moment under `key`. Absent: nothing, quietly (the timer was never started).
    /// Present but not a moment: nothing, with a warning naming the key; the damaged value is
    /// left in the store untouched until the timer's next restart replaces it.
    static std::optional<uint64_t> Load(const std::string& key);
    /// Writes `ticks` under `key` in the stored form.
    static void Store(const std::string& key, uint64_t ticks);
};

}  // namespace game
