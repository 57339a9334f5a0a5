#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"
#include "game/fishing/FishingMiniGameValuesSO.h"

namespace engine {
class SceneObject;
}

namespace game {

/// The fishing minigame on the minigame panel's vertical bar: a fish that darts up and down on
/// its own, and a hook zone the player lifts by holding the mouse button, a finger, the fishing
/// key or the gamepad's right trigger, and that sinks when let go. Keeping the fish inside the
/// zone fills the progress; full progress ends the game with a catch roll through the fishing
/// manager. There is no time limit and no losing condition.
///
/// Positions are fractions of the bar: 0 at the bottom pivot, 1 at the top pivot. The component
/// is enabled only while a game runs (`isGameStarted`); it sits on "_FishingManager" beside the
/// fishing manager, which starts and ends the games.
class FishingMinigame : public engine::Component {
public:
    static engine::ObjectRef<FishingMinigame> instance;
    static constexpr const char* kHostName = "_FishingManager";

    /// Progress needed to land the fish, and its rates per second with the fish inside and
    /// outside the zone (at least 12 s of the fish in the zone fill it).
    static constexpr float kMaxProgress = 300.0f;
    static constexpr float kProgressGainPerSecond = 25.0f;
    static constexpr float kProgressLossPerSecond = 10.0f;
    /// The hook's velocity stops growing past this many bar fractions per frame, either way.
    static constexpr float kHookVelocityLimit = 0.008f;
    /// The fill's width in canvas units; its height is the progress.
    static constexpr float kFillWidth = 50.0f;
    /// The key that casts at a fishing spot and lifts the hook while held (keyboard play).
    static constexpr engine::Key kFishingKey = engine::Key::X;

    FishingMiniGameValuesSO miniGameValuesSO;
    /// The bar's ends, and the fish and hook-zone pictures placed between them (interface
    /// objects under the bar, positioned by their anchored positions).
    engine::ObjectRef<engine::SceneObject> topPivot, bottomPivot, fish, hook;

    float fishPosition = 0.0f;
    float fishDestination = 0.0f;
    /// Seconds until the fish picks a new destination.
    float fishTimer = 0.0f;
    /// The fish's velocity (bar fractions per second), kept by the smoothing between frames.
    float fishSpeed = 0.0f;
    /// The centre of the hook zone.
    float hookPosition = 0.0f;
    /// The hook's velocity in bar fractions per frame.
    float hookPullVelocity = 0.0f;
    /// The progress fill; its size is (kFillWidth, progressCounter).
    engine::ObjectRef<engine::SceneObject> fillRect;

    // The tuning in use, copied from the record for the build's platform. hookPower and
    // hookProgressDegradationPower are carried along; the progress rates are the fixed ones.
    float timerMultiplicator = 0.0f, smoothMotion = 0.0f, hookSize = 0.0f, hookPower = 0.0f,
          hookPullPower = 0.0f, hookGravityPower = 0.0f, hookProgressDegradationPower = 0.0f;

    float progressCounter = 0.0f;
    /// The fish is inside the hook zone (as of the end of the last frame).
    bool isProgresActive = false;
    /// The bar has been filled in this game.
    bool isFinished = false;
    /// True while the component is enabled, that is while a game runs.
    bool isGameStarted = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// One frame of the game: the fish, the hook, the progress, then the zone flag.
    void Update() override;

    /// Copies the seven values of `platform` from the record: PC the PC ones, Android and iOS
    /// the Mobile ones; any other value changes nothing.
    void InitMinigameValues(Platform platform);
    void InitMinigameValues(float timerMultiplicatorValue, float smoothMotionValue, float hookSizeValue,
                            float hookPowerValue, float hookPullPowerValue, float hookGravityPowerValue,
                            float hookProgressDegradationPowerValue);
    /// No progress, an empty fill, not finished. The fish and hook keep where they are.
    void ResetProgress();
    void Fish();
    void Hook();
    /// Fills while `isProgress` (the fish was in the zone), drains otherwise; full progress
    /// ends the game with a catch roll.
    void UpdateProgress(bool isProgress);
    /// Sets the zone flag from the fish and hook positions.
    void ProgressCheck();

    /// The mouse button, a finger or the fishing key is held (the pointer's share of the lift).
    static bool IsPointerHeld();
    /// A gamepad is connected and the current one's right trigger is held.
    static bool IsGamepadTriggerHeld();

private:
    void PlaceBetweenPivots(engine::SceneObject* picture, float position) const;
    void UpdateFill();
};

}  // namespace game
