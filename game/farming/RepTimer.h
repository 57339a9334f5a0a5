#pragma once

#include <string>

#include "game/farming/WallClockTimer.h"

namespace game {

/// The one cooldown shared by heart gifts to every resident. Its countdown shows on two labels,
/// in the reputation tab and in the hand-in panel; it neither bobs nor stops the button's tweens.
class RepTimer : public WallClockTimer {
public:
    /// The countdown label of the hand-in panel.
    engine::Text* vendorTabTimerText = nullptr;

    /// Starts the cooldown after a heart gift.
    void StartReputationTimer();

protected:
    void ShowText(const std::string& text) override;
    bool BobsWhenReady() const override { return false; }
    bool CancelsTweensWhileRunning() const override { return false; }
};

}  // namespace game
