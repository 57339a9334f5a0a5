#include "game/farming/RepTimer.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/feedback/AnimationsManager.h"

namespace game {

void RepTimer::StartReputationTimer() {
    engine::Log::Info("Reputation Timer Started");
    // The clock over the bag tells the player that the next favourite has to wait.
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->ShowAddItemAlert(animations->clockIcon);
    Restart();
}

void RepTimer::ShowText(const std::string& text) {
    WallClockTimer::ShowText(text);
    if (vendorTabTimerText) vendorTabTimerText->text = text;
}

}  // namespace game
