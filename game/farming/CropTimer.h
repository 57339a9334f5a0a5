#pragma once

#include "game/farming/WallClockTimer.h"

namespace game {

/// The wall-clock wait of a crop plot after each watering. The plot's stages and actions live
/// with the plot; this class owns the wait and its label.
class CropTimer : public WallClockTimer {
public:
    /// Starts the wait after a watering.
    void ClickInteractiveButton();
};

}  // namespace game
