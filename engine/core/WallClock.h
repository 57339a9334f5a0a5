#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The local wall clock, in ticks of 100 ns since midnight at the start of 1 January of year 1
/// (proleptic Gregorian calendar, the device's time zone). Production timers store these ticks.
/// Tests inject a clock with `SetSource` instead of sleeping.
class WallClock {
public:
    static constexpr uint64_t kTicksPerMillisecond = 10'000;
    static constexpr uint64_t kTicksPerSecond = 10'000'000;
    /// Ticks between 0001-01-01 and the Unix epoch 1970-01-01.
    static constexpr uint64_t kUnixEpochTicks = 621'355'968'000'000'000ull;

    /// The current local moment in ticks.
    static uint64_t NowTicks();
    /// Replaces the clock (tests); pass nullptr to return to the system's local clock.
    static void SetSource(std::function<uint64_t()> source);
    /// The ticks of a local calendar moment; month 1-12, day 1-31.
    static uint64_t TicksFromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                  int millisecond = 0);
    /// The system's local clock, ignoring any injected source.
    static uint64_t SystemLocalTicks();
};

/// A clock for tests: starts at a given moment and moves only when told to.
class ManualWallClock {
public:
    explicit ManualWallClock(uint64_t startTicks) : ticks_(startTicks) {}
    /// Installs this clock as the wall clock's source; it must outlive its use.
    void Install() {
        WallClock::SetSource([this] { return ticks_; });
    }
    void AdvanceMilliseconds(uint64_t ms) { ticks_ += ms * WallClock::kTicksPerMillisecond; }
    void Set(uint64_t ticks) { ticks_ = ticks; }
    uint64_t Ticks() const { return ticks_; }

private:
    uint64_t ticks_;
};

}  // namespace engine
