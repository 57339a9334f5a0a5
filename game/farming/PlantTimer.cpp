/*
 * Starts the plant's wait by handing over to the shared timer's Restart.
 */
#include "game/farming/PlantTimer.h"

namespace game {

void PlantTimer::ClickInteractiveButton() {
    Restart();
}

}  // namespace game
