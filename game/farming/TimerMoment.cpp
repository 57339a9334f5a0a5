#include "game/farming/TimerMoment.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Storage.h"

using namespace engine;

namespace game {

float TimerMoment::RemainingSeconds(uint64_t nowTicks, uint64_t lastTicks, float msToWait) {
    // Unsigned on purpose: a moment in the future wraps to a huge elapsed time (ready at once).
    const uint64_t elapsed = nowTicks - lastTicks;
    const uint64_t elapsedMs = elapsed / WallClock::kTicksPerMillisecond;
    return (msToWait - static_cast<float>(elapsedMs)) / 1000.0f;
}

std::string TimerMoment::ToText(uint64_t ticks) {
    return std::to_string(ticks);
}

std::optional<uint64_t> TimerMoment::Parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes neither signs nor spaces, and reports a value too large for 64 bits.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<uint64_t> TimerMoment::Load(const std::string& key) {
    KeyValueStore& store = Storage::Current();
    if (!store.HasKey(key)) return std::nullopt;
    const std::string text = store.GetString(key);
    std::optional<uint64_t> moment = Parse(text);
    if (!moment) {
        // Only the start of a long damaged value is worth a line in the log.
        constexpr size_t kShownLength = 40;
        Log::Warning("Saved game: \"{}\" holds \"{}\", not a wall-clock moment; the timer counts as ready",
                     key, text.substr(0, kShownLength));
    }
    return moment;
}

void TimerMoment::Store(const std::string& key, uint64_t ticks) {
    Storage::Current().SetString(key, ToText(ticks));
}

}  // namespace game
