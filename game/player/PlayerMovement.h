#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/sequence/Sequence.h"
#include "game/core/Enums.h"
#include "game/player/PlayerControlls.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class IslandMap;
class OnScreenJoystick;

/// The player character's controller, on the scene object "Player" (tag "Player"): it moves
/// the character's physics body, runs its timed actions (melee and range attacks, dash, wood
/// cutting, mining, fishing, standing still while crafting), writes the animation parameters,
/// fires the range projectile, uses the quick food and potion, plays the step sounds, holds
/// the health value and runs the death sequence.
///
/// Input: the "Gameplay" actions of its PlayerControlls (gamepad buttons, once per press), the
/// held keys Space/E/R/F/G (every frame while down; the actions refuse while their cooldown or
/// another action runs, so holding a key repeats the action as soon as it is allowed), the
/// fishing key (FishingMinigame::kFishingKey) once per press, Escape and Q on release while the
/// splash image is not showing, and the movement direction from the
/// axes "Horizontal"/"Vertical" (PC, or a phone with a gamepad active) or the on-screen
/// joystick (a phone without one).
///
/// At most one timed action runs at a time, except that a dash may start during another one
/// and then waits for it before it moves.
///
/// Fishing is in PlayerFishing.cpp, wood cutting and mining in PlayerGathering.cpp, the death
/// sequence in PlayerDeath.cpp. Other managers are reached through their instance handles; an
/// absent one counts as a game without its feature.
class PlayerMovement : public engine::Component, public PlayerControlls::IGameplayActions {
public:
    static engine::ObjectRef<PlayerMovement> instance;
    /// The character's scene object; the tag "Player" is the same word.
    static constexpr const char* kHostName = "Player";

    PlayerMovement();
    ~PlayerMovement() override;

    // ---- Input ----------------------------------------------------------------------------
    /// The input actions; given by the scene builder when the character is created (also for a
    /// duplicate). May be null in tests that build a bare character.
    std::unique_ptr<PlayerControlls> controls;
    /// A gamepad scheme is active (set by GamepadCursor on scheme changes).
    bool isControllerEnabled = false;
    engine::ObjectRef<engine::SceneObject> joystickGO, pcSkillsGO, mobileSkillsGO;
    engine::ObjectRef<OnScreenJoystick> joystick;
    /// Selects the movement source; set at start from the platform.
    Platform curPlatformBuild = Platform::PC;

    // ---- Speeds (factors times the physics step give world units per second) ----------------
    float walkSpeed = 135.0f;
    float dashSpeed = 220.0f;
    /// Seconds a dash lasts.
    float dashLength = 0.3f;
    float activeSpeed = 135.0f;
    float projSpeed = 5.0f;
    /// Where the character is placed at every start (world units); the position is not saved.
    engine::Vec2 playerStartingPosition;

    // ---- Components (taken at start from the character) ------------------------------------
    engine::ObjectRef<engine::Rigidbody2D> rb;
    engine::ObjectRef<engine::Animator> myAnim;
    engine::ObjectRef<engine::SpriteRenderer> sr;

    // ---- Timed actions ---------------------------------------------------------------------
    float attackTime = 0.41f, attackCounter = 0.41f;
    float rangeAttackTime = 0.3f, rangeAttackCounter = 0.3f;
    float woodCuttingTime = 0.45f, woodCuttingCounter = 0.45f;
    float miningTime = 0.45f, miningCounter = 0.45f;
    float fishingTime = 3.0f, fishingCounter = 3.0f;
    float dashCounter = 0.0f;
    bool miniGameCompleted = false;
    bool isAttacking = false, isShooting = false, isDashing = false, isWoodCutting = false, isMining = false,
         isFishing = false;
    /// Set and cleared by crafting stations and the fish oven.
    bool isCrafting = false;
    /// Eating or drinking plays its animation; it blocks nothing.
    float eatAnimationTime = 1.0f;

    // ---- Health ----------------------------------------------------------------------------
    /// Current health; the maximum is the health bar's.
    float playerHealth = 0.0f;
    /// True from a fatal hit until the death sequence has brought the character back.
    bool isDying = false;

    // ---- Melee ---------------------------------------------------------------------------
    /// The weapon's hit area (tag "HitBox"): on while a melee attack swings, in front of the
    /// character on its facing side.
    engine::ObjectRef<engine::SceneObject> hitBoxGO;
    /// How far in front of the character the hit area sits, in world units.
    float hitBoxReach = 0.55f;

    // ---- Projectiles -----------------------------------------------------------------------
    engine::ObjectTemplate arrow, fireBall, iceShard, lightningBolt;

    // ---- Facing and movement ---------------------------------------------------------------
    /// The facing vector: a velocity (world units per second), not a unit vector; it aims
    /// projectiles and decides the fishing direction.
    float lastMoveX = 0.0f, lastMoveY = 0.0f;
    /// The last raw axis values.
    float moveX = 0.0f, moveY = 0.0f;
    bool walkingBoosTalent = false;
    float walkingSpeedBonusCD = 0.0f;

    // ---- Fishing ---------------------------------------------------------------------------
    engine::ObjectRef<engine::SceneObject> fishingButtonGO;
    FishingDirectionType fishingDirectionTypeTracker = FishingDirectionType::FishingDown;

    // ---- On-screen buttons (pressed with a punch animation) --------------------------------
    engine::ObjectRef<engine::SceneObject> foodButtonGO, potionButtonGO, rangeButtonGO, meleeButtonGO, dashButtonGO;
    engine::ObjectRef<engine::SceneObject> foodButtonGOPC, potionButtonGOPC, rangeButtonGOPC, meleeButtonGOPC,
        dashButtonGOPC;

    // ---- Sounds ----------------------------------------------------------------------------
    /// The character's own source for its steps, and the step variants (one drawn per step).
    engine::ObjectRef<engine::AudioSource> stepOnGrassSound, stepOnFloorSound;
    std::vector<engine::AudioClip> stepGrassClips, stepSandClips, stepFloorClips;
    /// False inside house interiors (floor steps), true outside.
    bool isWalkOnGrass = true;
    /// The island under the character, asked whether a step is on sand; none: grass.
    engine::ObjectRef<IslandMap> islandMap;

    // ---- Lifecycle -------------------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // ---- Operations ------------------------------------------------------------------------
    /// Starts a melee attack unless its cooldown or any action (dash and crafting included) runs.
    void PlayerAttack();
    /// Places the hit area on the facing side and switches it on for the swing.
    void SwingHitBox();
    /// Fires a projectile along the facing vector unless its cooldown or an action other than
    /// crafting runs.
    void PlayerRangeAttack();
    /// Starts a dash unless its cooldown or a dash runs; during another action it waits.
    void PlayerDash();
    /// Uses the chosen quick food or potion (checks, alerts, consumption, cooldown).
    void UseFood();
    void UsePotion();
    /// A chop or a mining swing (trees and rocks call them); refused while any action runs.
    void WoodCutting();
    void Mining();
    /// The fishing button: pole, bait, the bait spent, the fishing sequence.
    void FishingButton();
    /// The fishing key or the gamepad's cast: presses the fishing button if it shows and takes
    /// presses.
    void PressFishingButton();
    void EnableFishingButton();
    void DisableFishingButton();
    void MiniGameStarted() { miniGameCompleted = false; }
    void MiniGameCompleted() { miniGameCompleted = true; }
    void ResetMiniGameBool() { miniGameCompleted = false; }
    /// One step sound (the walk animation's step events call it).
    void StepSound();
    /// Relics: adds to both speeds, or resets them to 135 and 220.
    void UpdatePlayerSpeed(float speedIncrease, bool isAdd);
    /// The death sequence: alert, sound, splash; home after 1.1 s; 3 s later health 25 and
    /// durability 15 lower.
    void PlayerDeath();
    void UpdateIsControllerEnabled(bool isControllerActive) { isControllerEnabled = isControllerActive; }
    /// Shows the on-screen joystick and mobile skill bar on Android and iOS, the PC skill bar on
    /// PC; other values change nothing.
    void CheckForMobileOrPcInput(Platform platform);
    /// Loads "PlayerHealth"; a stored 0.0, like an absent value, becomes 50.
    void GetPlayerHealthData();

    /// The movement input this frame: axes or on-screen joystick, by platform and scheme.
    engine::Vec2 MovementInput() const;
    /// True when the axes are the movement source.
    bool AxesAreSource() const;
    /// Any timed action flag is set (dash and crafting included).
    bool IsAnyActionRunning() const;

    // ---- IGameplayActions --------------------------------------------------------------------
    void OnMeleeAttack(const engine::InputActionContext&) override { PlayerAttack(); }
    void OnRangeAttack(const engine::InputActionContext&) override { PlayerRangeAttack(); }
    void OnDash(const engine::InputActionContext&) override { PlayerDash(); }
    void OnEatFood(const engine::InputActionContext&) override { UseFood(); }
    void OnDrinkPotion(const engine::InputActionContext&) override { UsePotion(); }
    void OnFish(const engine::InputActionContext&) override { PressFishingButton(); }

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes playerHealth under "PlayerHealth" (every health gain or loss).
    void SavePlayerHealth();
    /// New game: 50 is stored (the new-character flow then sets 100 in play).
    void ResetPlayerHealth();

public:
    /// True while the full-screen splash covers the game (its fade at start, death, a new save):
    /// Escape, Q and a panel's Cancel do nothing then.
    bool IsSplashShowing() const;

private:
    /// Shows the localized text of `key` as a world alert.
    static void WorldAlert(const char* key);
    void UseConsumable(bool isFood);
    /// Starts a chop or mining swing (its flag, counter and animation) unless an action runs.
    bool StartGatheringSwing(bool& flag, float& counter, float seconds, const char* parameter);
    void PollKeys();
    bool FacingAllowsFishing();
    /// One bait spent, unless the fish collector's luck keeps it.
    void SpendBait();
    void SetAnimBool(const char* name, bool value);
    void PressButtons(const engine::ObjectRef<engine::SceneObject>& mobile,
                      const engine::ObjectRef<engine::SceneObject>& pc);
    void RefreshHealthBar();
    engine::Sequence FishingSequence();
    engine::Sequence DeathSequence();
    engine::Sequence EatAnimation(const char* parameter);

    uint64_t stepListener_ = 0;
};

}  // namespace game
