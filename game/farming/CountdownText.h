#pragma once

#include <string>

namespace game {

/// The remaining time of a wall-clock timer as the player reads it: hours (never wrapped into
/// days), minutes and seconds, in the current language.
class CountdownText {
public:
    struct Parts {
        long hours = 0;
        long minutes = 0;
        long seconds = 0;
    };

    /// Splits `remainingSeconds` (0 or more) into hours, minutes and rounded seconds. The seconds
    /// are rounded after the split, so 59.7 s gives 0 min 60 s.
    static Parts Split(float remainingSeconds);
    /// "0h 12m 05s" in English: the text of "Farming.Countdown".
    static std::string Standard(float remainingSeconds);
    /// "Dungeon cooldown: 0 h 12 m 05 s " in English: the text of "Farming.DungeonCountdown".
    static std::string Dungeon(float remainingSeconds);
    /// Puts the parts into a translated pattern holding "{h}", "{m}" and "{s}"; minutes and seconds
    /// get at least two digits.
    static std::string Fill(const std::string& pattern, const Parts& parts);
};

}  // namespace game
