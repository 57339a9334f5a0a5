#pragma once

namespace game {

/// The fishing minigame's tuning, one set for PC and one for phones and tablets. Positions and
/// sizes are fractions of the bar; the hook's powers are bar fractions per frame gained or lost
/// per second of holding or letting go.
struct FishingMiniGameValuesSO {
    float timerMultiplicatorPC = 0.0f;
    float smoothMotionPC = 0.0f;
    float hookSizePC = 0.0f;
    float hookPowerPC = 0.0f;
    float hookPullPowerPC = 0.0f;
    float hookGravityPowerPC = 0.0f;
    float hookProgressDegradationPowerPC = 0.0f;

    float timerMultiplicatorMobile = 0.0f;
    float smoothMotionMobile = 0.0f;
    float hookSizeMobile = 0.0f;
    float hookPowerMobile = 0.0f;
    float hookPullPowerMobile = 0.0f;
    float hookGravityPowerMobile = 0.0f;
    float hookProgressDegradationPowerMobile = 0.0f;
};

}  // namespace game
