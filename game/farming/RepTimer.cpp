#include "game/farming/RepTimer.h"

#include "engine/ui/Text.h"

namespace game {

void RepTimer::StartReputationTimer() {
    Restart();
}

void RepTimer::ShowText(const std::string& text) {
    WallClockTimer::ShowText(text);
    if (vendorTabTimerText) vendorTabTimerText->text = text;
}

}  // namespace game
