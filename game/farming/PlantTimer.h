#pragma once

#include "game/farming/WallClockTimer.h"

namespace game {

/// The wall-clock wait of a greenhouse plant between being fed and offering its product.
class PlantTimer : public WallClockTimer {
public:
    /// Starts the wait once the plant has been given its item.
    void ClickInteractiveButton();
};

}  // namespace game
