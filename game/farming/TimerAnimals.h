#pragma once

#include "game/farming/WallClockTimer.h"

namespace game {

/// The wall-clock wait of an animal pen between feeding and offering its product.
class TimerAnimals : public WallClockTimer {
public:
    /// Starts the wait once the animal has been fed.
    void ClickInteractiveButton();
};

}  // namespace game
