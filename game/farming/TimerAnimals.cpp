/*
 * Starts the animal pen's wait through the shared timer's Restart.
 */
#include "game/farming/TimerAnimals.h"

namespace game {

void TimerAnimals::ClickInteractiveButton() {
    Restart();
}

}  // namespace game
