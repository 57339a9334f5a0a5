/*
 * Turns a number of seconds into countdown text. Split cuts it into parts and Fill puts them into
 * the translated pattern; Standard and Dungeon differ only in the pattern they look up.
 */
#include "game/farming/CountdownText.h"

#include <cmath>

#include "engine/localization/Localization.h"

namespace game {
namespace {

std::string TwoDigits(long value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

void ReplaceAll(std::string& text, const std::string& marker, const std::string& value) {
    // The search resumes behind the inserted value, so inserted text is not scanned again and the
    // loop ends.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
}

}  // namespace

CountdownText::Parts CountdownText::Split(float remainingSeconds) {
    Parts parts;
    parts.hours = static_cast<long>(remainingSeconds) / 3600;
    // 3725.4 s gives 1 hour and leaves 125.4 s; that is 2 minutes, and the remaining 5.4 s rounds
    // to 5.
    const float withinHour = remainingSeconds - 3600.0f * static_cast<float>(parts.hours);
    parts.minutes = static_cast<long>(withinHour) / 60;
    parts.seconds = std::lround(std::fmod(withinHour, 60.0f));
    return parts;
}

std::string CountdownText::Standard(float remainingSeconds) {
    return Fill(engine::Localize("Farming.Countdown"), Split(remainingSeconds));
}

std::string CountdownText::Dungeon(float remainingSeconds) {
    return Fill(engine::Localize("Farming.DungeonCountdown"), Split(remainingSeconds));
}

std::string CountdownText::Fill(const std::string& pattern, const Parts& parts) {
    std::string text = pattern;
    ReplaceAll(text, "{h}", std::to_string(parts.hours));
    ReplaceAll(text, "{m}", TwoDigits(parts.minutes));
    ReplaceAll(text, "{s}", TwoDigits(parts.seconds));
    return text;
}

}  // namespace game
