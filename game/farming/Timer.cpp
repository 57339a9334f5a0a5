/*
 * Restarts the shared wait after a gathering and supplies its own localized ready text.
 */
#include "game/farming/Timer.h"

#include "engine/localization/Localization.h"

namespace game {

void Timer::ClickInteractiveResource() {
    Restart();
}

std::string Timer::ReadyText() const {
    return engine::Localize("Farming.TimerReady");
}

}  // namespace game
