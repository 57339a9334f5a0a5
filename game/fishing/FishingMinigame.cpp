/*
 * Plays the fishing minigame frame by frame: a fish drifts along a bar, the player lifts a hook
 * against gravity, and a progress bar fills while the two are close. Both positions are fractions
 * from 0 at the bottom pivot to 1 at the top one. The tuning must be set through
 * InitMinigameValues and the bar cleared with ResetProgress before a game; enabling the component
 * then lets Update run. A full bar is reported to FishingManager, which rolls the catch and
 * disables the component again.
 */
#include "game/fishing/FishingMinigame.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/fishing/FishingManager.h"
#include "game/player/CameraController.h"

using namespace engine;

namespace game {

ObjectRef<FishingMinigame> FishingMinigame::instance;

void FishingMinigame::Awake() {
    // Only the extra component goes, not its object, because the host also carries the
    // FishingManager.
    RegisterManager(instance, *this, DuplicateAction::RemoveComponent,
                    "More than one FishingMinigame script exists in the scene");
}

void FishingMinigame::OnEnable() {
    isGameStarted = true;
}

void FishingMinigame::OnDisable() {
    isGameStarted = false;
    // The rope sounds only while a game runs.
    SoundManager* sounds = SoundManager::instance.Get();
    AudioSource* rope = sounds ? sounds->fishingRopeLastAudioSource.Get() : nullptr;
    if (rope && rope->IsPlaying()) rope->Stop();
}

void FishingMinigame::Update() {
    Fish();
    Hook();
    // Uses the overlap found at the end of the previous frame; ProgressCheck comes last so that it
    // compares the positions both pictures have just been given.
    UpdateProgress(isProgresActive);
    ProgressCheck();
}

// ---- Tuning ---------------------------------------------------------------------------------

void FishingMinigame::InitMinigameValues(Platform platform) {
    const FishingMiniGameValuesSO& v = miniGameValuesSO;
    switch (platform) {
        case Platform::PC:
            InitMinigameValues(v.timerMultiplicatorPC, v.smoothMotionPC, v.hookSizePC, v.hookPowerPC,
                               v.hookPullPowerPC, v.hookGravityPowerPC, v.hookProgressDegradationPowerPC);
            break;
        case Platform::Android:
        case Platform::iOS:
            InitMinigameValues(v.timerMultiplicatorMobile, v.smoothMotionMobile, v.hookSizeMobile,
                               v.hookPowerMobile, v.hookPullPowerMobile, v.hookGravityPowerMobile,
                               v.hookProgressDegradationPowerMobile);
            break;
        // Other platforms keep whatever values are already set.
        default:
            break;
    }
}

void FishingMinigame::InitMinigameValues(float timerMultiplicatorValue, float smoothMotionValue,
                                         float hookSizeValue, float hookPowerValue, float hookPullPowerValue,
                                         float hookGravityPowerValue,
                                         float hookProgressDegradationPowerValue) {
    timerMultiplicator = timerMultiplicatorValue;
    smoothMotion = smoothMotionValue;
    hookSize = hookSizeValue;
    hookPower = hookPowerValue;
    hookPullPower = hookPullPowerValue;
    hookGravityPower = hookGravityPowerValue;
    hookProgressDegradationPower = hookProgressDegradationPowerValue;
}

void FishingMinigame::ResetProgress() {
    // Only the progress starts afresh; the fish and the hook carry on from where the last game
    // left them.
    progressCounter = 0.0f;
    isFinished = false;
    UpdateFill();
}

// ---- One frame ------------------------------------------------------------------------------

void FishingMinigame::Fish() {
    const float dt = Time::deltaTime;
    fishTimer -= dt;
    if (fishTimer < 0.0f) {
        Random& random = Random::Shared();
        // The next wait is a random part of timerMultiplicator: with 3 and a draw of 0.5 the fish
        // heads for a new place after 1.5 seconds, whether or not it has reached the old one.
        fishTimer = random.Range(0.0f, 1.0f) * timerMultiplicator;
        fishDestination = random.Range(0.0f, 1.0f);
    }
    // Critically damped smoothing, as the camera follows the character: no speed limit, never
    // past the destination.
    Vec3 velocity{fishSpeed, 0.0f, 0.0f};
    fishPosition = CameraController::SmoothDamp({fishPosition, 0.0f, 0.0f}, {fishDestination, 0.0f, 0.0f},
                                                velocity, smoothMotion, dt)
                       .x;
    // Kept for the next frame, as the smoothing needs the speed it left off with; without it the
    // fish would start from rest on each frame.
    fishSpeed = velocity.x;
    PlaceBetweenPivots(fish.Get(), std::clamp(fishPosition, 0.0f, 1.0f));
}

void FishingMinigame::Hook() {
    const float dt = Time::deltaTime;
    // The pointer and the trigger each lift: both at once lift twice as fast.
    if (IsPointerHeld() && hookPullVelocity < kHookVelocityLimit) hookPullVelocity += hookPullPower * dt;
    if (IsGamepadTriggerHeld() && hookPullVelocity < kHookVelocityLimit)
        hookPullVelocity += hookPullPower * dt;
    // Gravity pulls while the player lifts too, so the net gain is the difference. With a pull of
    // 0.04 and a gravity of 0.02, half a second of holding from rest gives a speed of 0.01, as
    // long as the limit is not reached.
    if (hookPullVelocity > -kHookVelocityLimit) hookPullVelocity -= hookGravityPower * dt;
    // The speed is already in bar fractions per frame, hence no time step: 0.01 moves the hook by
    // a hundredth of the bar each frame.
    hookPosition += hookPullVelocity;
    const float half = hookSize / 2.0f;
    // Keeps the whole hook on the bar: a size of 0.2 lets its centre go from 0.1 to 0.9. The max
    // matters for sizes above 1, where the upper bound would fall below the lower one and
    // std::clamp would be undefined.
    hookPosition = std::clamp(hookPosition, half, std::max(half, 1.0f - half));
    PlaceBetweenPivots(hook.Get(), hookPosition);
}

void FishingMinigame::UpdateProgress(bool isProgress) {
    const float dt = Time::deltaTime;
    if (isProgress && !isFinished) {
        if (progressCounter >= kMaxProgress) {
            // Set before the manager is told, because Update goes on running through the end delay
            // and would otherwise report the full bar again.
            isFinished = true;
            if (FishingManager* fishing = FishingManager::instance.Get()) {
                fishing->EndFishingMiniGame();
            } else {
                // With no manager to end the game, the minigame stops itself.
                SetEnabled(false);
            }
            return;
        }
        progressCounter += kProgressGainPerSecond * dt;
    } else if (progressCounter > 0.0f) {
        // Also reached after the bar was filled, so it drains during the end delay. The last step
        // may go slightly below zero, which UpdateFill hides.
        progressCounter -= kProgressLossPerSecond * dt;
    }
    UpdateFill();
}

void FishingMinigame::ProgressCheck() {
    // The fish counts as hooked within a full hookSize on either side of the centre, ends
    // excluded: a hook at 0.5 with size 0.2 holds a fish between 0.3 and 0.7.
    isProgresActive = hookPosition - hookSize < fishPosition && fishPosition < hookPosition + hookSize;
}

// ---- Input ----------------------------------------------------------------------------------

bool FishingMinigame::IsPointerHeld() {
    // The real mouse and the fingers: the gamepad's software mouse is its trigger, counted below.
    if (Input::GetMouseButton(0) || Input::GetKey(kFishingKey)) return true;
    for (int i = 0; i < Input::touchCount(); ++i) {
        // A finger counts as holding whether it moves or rests, and one such finger is enough.
        if (Input::GetTouch(i).phase != TouchPhase::Ended) return true;
    }
    return false;
}

bool FishingMinigame::IsGamepadTriggerHeld() {
    const InputSystem& input = InputSystem::Current();
    const Gamepad* pad = input.CurrentGamepad();
    return pad && pad->IsPressed(GamepadButton::RightTrigger);
}

// ---- Pictures -------------------------------------------------------------------------------

void FishingMinigame::PlaceBetweenPivots(SceneObject* picture, float position) const {
    const SceneObject* top = topPivot.Get();
    const SceneObject* bottom = bottomPivot.Get();
    if (!picture || !top || !bottom || !picture->rectTransform() || !top->rectTransform() ||
        !bottom->rectTransform())
        return;
    // The pivots are read at each call, so the pictures follow if the bar is moved or resized.
    const Vec2 low = bottom->rectTransform()->AnchoredPosition();
    const Vec2 high = top->rectTransform()->AnchoredPosition();
    picture->rectTransform()->SetAnchoredPosition(math::Lerp(low, high, position));
}

void FishingMinigame::UpdateFill() {
    SceneObject* fill = fillRect.Get();
    if (!fill || !fill->rectTransform()) return;
    // The counter is used directly as the height, so kMaxProgress is also the height of the full
    // bar; changing it means resizing the bar's picture.
    fill->rectTransform()->sizeDelta = {kFillWidth, std::max(0.0f, progressCounter)};
}

}  // namespace game
