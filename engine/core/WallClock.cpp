/*
 * Gives local time in ticks from an injected source if one is set, and otherwise from the system
 * clock shifted by the time zone offset. Calendar dates are turned into the same ticks through a
 * day count, so both kinds of value can be compared.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

std::function<uint64_t()>& Source() {
    static std::function<uint64_t()> source;
    return source;
}

/// Days from 0001-01-01 to the given date in the proleptic Gregorian calendar.
int64_t DaysFromYearOne(int year, int month, int day) {
    // Howard Hinnant's days_from_civil, shifted so that 0001-01-01 is day 0.
    int64_t y = year - (month <= 2 ? 1 : 0);
    // Division truncates towards zero, so a negative y is moved down by 399 first to round to the
    // earlier era.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Months count from March (0) to February (11), which puts the leap day at the end of the
    // counted year.
    int64_t mp = (month + 9) % 12;
    int64_t doy = (153 * mp + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    int64_t daysFromUnixEpoch = era * 146097 + doe - 719468;
    return daysFromUnixEpoch + 719162;
}

}  // namespace

uint64_t WallClock::NowTicks() {
    if (Source()) return Source()();
    return SystemLocalTicks();
}

void WallClock::SetSource(std::function<uint64_t()> source) { Source() = std::move(source); }

uint64_t WallClock::TicksFromDate(int year, int month, int day, int hour, int minute, int second,
                                  int millisecond) {
    int64_t days = DaysFromYearOne(year, month, day);
    int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return static_cast<uint64_t>(seconds) * kTicksPerSecond +
           static_cast<uint64_t>(millisecond) * kTicksPerMillisecond;
}

uint64_t WallClock::SystemLocalTicks() {
    using namespace std::chrono;
    auto now = system_clock::now();
    int64_t unixTicks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC: one hour ahead is 3600, or 36,000,000,000 ticks.
    int64_t offsetTicks = static_cast<int64_t>(local.tm_gmtoff) * static_cast<int64_t>(kTicksPerSecond);
    return kUnixEpochTicks + static_cast<uint64_t>(unixTicks + offsetTicks);
}

}  // namespace engine
