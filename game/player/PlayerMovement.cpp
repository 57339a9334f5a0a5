/*
 * Turns input into the character's movement, timed actions and animation. Update writes the
 * facing, samples the axes and polls the keys; a key or gamepad press that passes its checks
 * raises an action flag and fills that action's counter. FixedUpdate runs the action found first
 * in its chain, counts it down and clears its flag, or walks when none is set. LateUpdate then
 * mirrors the sprite from the animator's values. The flags, the counters, activeSpeed and the
 * facing vector are shared by these steps, so a new action needs its place in both the refusal
 * checks and the FixedUpdate chain.
 */
#include "game/player/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/feedback/AnimationsManager.h"
#include "game/fishing/FishingMinigame.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/items/ItemDef.h"
#include "game/player/HealthBar.h"
#include "game/player/OnScreenJoystick.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/progression/TalentsManager.h"
#include "game/progression/XPManager.h"
#include "game/ui/UIManager.h"
#include "game/upkeep/ConsBonusesManager.h"
#include "game/upkeep/RelicManager.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {

ObjectRef<PlayerMovement> PlayerMovement::instance;

namespace {

// 180 divided by pi: std::atan2 yields radians, while the projectile's rotation is given in
// degrees.
constexpr float kRadiansToDegrees = 57.29578f;

// The comparison is exact on purpose of the facing rule: 1 or -1 counts, a half-tilted stick at
// 0.5 does not and leaves the facing as it was.
bool IsFullDeflection(float value) { return value == 1.0f || value == -1.0f; }

void SetActive(const ObjectRef<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

/// The bag slot with this index, or nullptr.
InventorySlot* BagSlot(int slotNum) {
    InventoryManager* inventory = InventoryManager::instance.Get();
    // The range is checked while the index is still signed; cast to size_t first, -1 would become
    // a huge index.
    if (!inventory || slotNum < 0 || slotNum >= static_cast<int>(inventory->allInventorySlots.size())) {
        return nullptr;
    }
    return inventory->allInventorySlots[static_cast<size_t>(slotNum)].Get();
}

}  // namespace

PlayerMovement::PlayerMovement() = default;

PlayerMovement::~PlayerMovement() {
    // The input actions hold a callback to this object, so it is withdrawn here, before the
    // members, controls included, are destroyed.
    if (controls) controls->Gameplay().SetCallbacks(nullptr);
}

// ---- Lifecycle -----------------------------------------------------------------------------

void PlayerMovement::Awake() {
    // The controls are subscribed even for a duplicate, which is removed at the end of the frame.
    if (controls) controls->Gameplay().SetCallbacks(this);
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "More than one PlayerMovement in the scene!");
}

void PlayerMovement::OnEnable() {
    if (controls) controls->Gameplay().Enable();
}

void PlayerMovement::OnDisable() {
    if (controls) controls->Gameplay().Disable();
}

void PlayerMovement::Start() {
    // playerHealth is 0 until it is loaded, so loading comes before the bar is refreshed.
    GetPlayerHealthData();
    RefreshHealthBar();
    rb = GetComponent<Rigidbody2D>();
    myAnim = GetComponent<Animator>();
    sr = GetComponent<SpriteRenderer>();
    if (Animator* animator = myAnim.Get()) {
        // The listener captures a handle instead of a bare this, and looks the character up again
        // at each step event, so an event that finds no character does nothing.
        stepListener_ = animator->AddEventListener("StepSound", [self = ObjectRef<PlayerMovement>(this)] {
            if (PlayerMovement* p = self.Get()) p->StepSound();
        });
    }
    if (Rigidbody2D* body = rb.Get()) {
        body->SetPosition(playerStartingPosition);
    } else {
        transform().SetPosition({playerStartingPosition.x, playerStartingPosition.y, 0.0f});
    }
    activeSpeed = walkSpeed;
    const TalentsManager* talents = TalentsManager::instance.Get();
    // The boost's timer starts full. FixedUpdate refills it each time a boost runs out, so it is
    // ready before the next one begins.
    walkingSpeedBonusCD = talents ? talents->walkingSpeedBonusDuration : 0.0f;
    DisableFishingButton();
}

void PlayerMovement::GetPlayerHealthData() {
    playerHealth = Storage::Current().GetFloat(SaveKeys::kPlayerHealth);
    if (playerHealth == 0.0f) playerHealth = 50.0f;
}

void PlayerMovement::RefreshHealthBar() {
    if (HealthBar* bar = HealthBar::instance.Get()) {
        bar->UpdateHPStatsText();
        bar->UpdateHealthBarUI();
    }
}

// ---- Per frame -----------------------------------------------------------------------------

bool PlayerMovement::AxesAreSource() const {
    // Only Android and iOS without an active gamepad give false; a platform value not named here
    // uses the axes, like PC.
    if (curPlatformBuild == Platform::PC) return true;
    if (curPlatformBuild == Platform::Android || curPlatformBuild == Platform::iOS) return isControllerEnabled;
    return true;
}

// The axis values are those sampled by the latest Update. The vector is not normalized here,
// FixedUpdate does that; a missing joystick gives zero, which means standing still.
Vec2 PlayerMovement::MovementInput() const {
    if (AxesAreSource()) return {moveX, moveY};
    if (const OnScreenJoystick* stick = joystick.Get()) return {stick->Horizontal(), stick->Vertical()};
    return {};
}

// Melee, gathering and fishing refuse on this. The range attack and the dash have their own,
// narrower tests, so a new flag added here does not reach them.
bool PlayerMovement::IsAnyActionRunning() const {
    return isAttacking || isShooting || isDashing || isMining || isWoodCutting || isFishing || isCrafting;
}

void PlayerMovement::Update() {
    Animator* animator = myAnim.Get();
    Rigidbody2D* body = rb.Get();
    const Vec2 velocity = body ? body->Velocity() : Vec2{};
    // Dashing is left out of this test, so the facing and the walk parameters keep following the
    // movement during a dash, while the other actions freeze them.
    if (!isAttacking && !isShooting && !isWoodCutting && !isMining && !isFishing && !isCrafting) {
        if (animator) {
            animator->SetFloat("moveX", velocity.x);
            animator->SetFloat("moveY", velocity.y);
        }
        if (AxesAreSource()) {
            // Without a full deflection nothing is written, which is how the character keeps its
            // last facing after the input is released.
            if (IsFullDeflection(moveX) || IsFullDeflection(moveY)) {
                if (animator) {
                    animator->SetFloat("lastMoveX", moveX);
                    animator->SetFloat("lastMoveY", moveY);
                }
                // The animator gets the input, the fields get the body's velocity. Walking right
                // at speed 135 with a 0.02 s physics step stores 135 * 0.02 = 2.7, not 1, and the
                // fishing and projectile code work with that scale.
                lastMoveX = velocity.x;
                lastMoveY = velocity.y;
            }
        } else if (const OnScreenJoystick* stick = joystick.Get()) {
            const float h = stick->Horizontal();
            const float v = stick->Vertical();
            if (IsFullDeflection(h) || IsFullDeflection(v)) {
                if (animator) {
                    animator->SetFloat("lastMoveX", h);
                    animator->SetFloat("lastMoveY", v);
                }
                lastMoveX = velocity.x;
                lastMoveY = velocity.y;
            }
        }
    }
    // Sampled after the facing block, so the values tested there are those of the previous frame,
    // the same ones that physics steps in between moved by.
    moveX = Input::GetAxisRaw("Horizontal");
    moveY = Input::GetAxisRaw("Vertical");
    PollKeys();
}

void PlayerMovement::PollKeys() {
    // The order decides between keys held together: with Space and E both down, an accepted dash
    // sets isDashing first and the attack is then refused.
    if (Input::GetKey(Key::Space)) PlayerDash();
    if (Input::GetKey(Key::E)) PlayerAttack();
    if (Input::GetKey(Key::R)) PlayerRangeAttack();
    if (Input::GetKey(Key::F)) UseFood();
    if (Input::GetKey(Key::G)) UsePotion();
    if (Input::GetKeyDown(FishingMinigame::kFishingKey)) PressFishingButton();
    // Escape and Q close every panel; the game has no options menu or quest tracker for them to open.
    const bool closeKey = Input::GetKeyUp(Key::Escape) || Input::GetKeyUp(Key::Q);
    if (closeKey && !IsSplashShowing()) {
        if (UIManager* ui = UIManager::instance.Get()) ui->CloseAllTabs();
    }
}

bool PlayerMovement::IsSplashShowing() const {
    const AnimationsManager* animations = AnimationsManager::instance.Get();
    if (!animations) return false;
    const SceneObject* object = animations->splashImageGO.Get();
    const UIImage* image = animations->splashImage.Get();
    // An active object with a disabled image does not count as showing, nor does a missing
    // manager, object or image.
    return object && object->ActiveInHierarchy() && image && image->Enabled();
}

void PlayerMovement::FixedUpdate() {
    Rigidbody2D* body = rb.Get();
    const float step = Time::fixedDeltaTime;
    auto stop = [body] {
        if (body) body->SetVelocity({});
    };
    // Holds the character still and runs one action's timer. Counter and flag come by reference,
    // so the caller sees the flag drop at once; walking resumes on the next step, because this
    // step's branch is already taken. A 0.3 s shot takes about 15 steps of 0.02 s.
    auto countDown = [&](float& counter, bool& flag, const char* parameter) {
        stop();
        counter -= step;
        if (counter <= 0.0f) {
            flag = false;
            SetAnimBool(parameter, false);
        }
    };
    Vec2 input = MovementInput();
    const float length = input.Length();
    // Normalizing makes diagonals no faster: (1, 1) has length 1.414 and becomes (0.707, 0.707). A
    // half-tilted stick also moves at full speed. The threshold avoids dividing by zero without
    // input.
    const Vec2 direction = length > 0.00001f ? input / length : Vec2{};

    // The order of this chain is the priority. Attack and shot stand before the dash, so a dash
    // pressed with 0.2 s of a swing left keeps its full dashCounter and begins when the swing
    // ends. A dash in turn holds back the branches below it.
    if (isAttacking) {
        countDown(attackCounter, isAttacking, "isAttacking");
        // countDown may just have cleared isAttacking, so the hit area goes off in the same step
        // in which the swing ends.
        if (SceneObject* hit = hitBoxGO.Get(); hit && !isAttacking) hit->SetActive(false);
    } else if (isShooting) {
        countDown(rangeAttackCounter, isShooting, "isShooting");
    } else if (isDashing) {
        dashCounter -= step;
        // The speed is restored before the velocity is set, so the last step of a dash already
        // moves at walking speed.
        if (dashCounter <= 0.0f) {
            activeSpeed = walkSpeed;
            isDashing = false;
            SetAnimBool("isDashing", false);
        }
        // The direction is read anew at each step: a dash can be steered, and without input it
        // stays in place while its time runs out.
        if (body) body->SetVelocity(direction * activeSpeed * step);
    } else if (isWoodCutting) {
        countDown(woodCuttingCounter, isWoodCutting, "isWoodCutting");
    } else if (isMining) {
        countDown(miningCounter, isMining, "isMining");
    } else if (isFishing) {
        stop();
        fishingCounter -= step;
        // Both conditions are needed: the counter covers the cast and then goes on below zero
        // while the minigame lasts. Leaving the pose also gives back the button that
        // FishingSequence made unpressable.
        if (fishingCounter <= 0.0f && miniGameCompleted) {
            isFishing = false;
            SetAnimBool("isFishing", false);
            if (SceneObject* button = fishingButtonGO.Get()) {
                if (auto* b = button->GetComponent<Button>()) b->interactable = true;
            }
        }
    } else if (isCrafting) {
        // There is no counter here; the character stands until isCrafting is cleared from outside.
        stop();
    } else {
        const TalentsManager* talents = TalentsManager::instance.Get();
        // The boost's time runs only in this walking branch, so it pauses during actions. A
        // further shot while it is active sets the flag again but does not refill the timer.
        if (walkingBoosTalent && talents) {
            activeSpeed = walkSpeed + talents->walkingSpeedBonus;
            walkingSpeedBonusCD -= step;
            if (walkingSpeedBonusCD <= 0.0f) {
                walkingBoosTalent = false;
                activeSpeed = walkSpeed;
                walkingSpeedBonusCD = talents->walkingSpeedBonusDuration;
            }
        } else {
            // Set at each walking step, so a change of walkSpeed takes effect at once and no dash
            // speed is left over.
            activeSpeed = walkSpeed;
        }
        if (body) body->SetVelocity(direction * activeSpeed * step);
    }
}

void PlayerMovement::LateUpdate() {
    // The side clips face right: mirror them when the chosen facing points left.
    const Animator* animator = myAnim.Get();
    SpriteRenderer* sprite = sr.Get();
    if (!animator || !sprite || !animator->Controller()) return;
    // While walking, the current direction decides; in other states the last facing does.
    const bool walking = animator->IsInState("Walk");
    const float x = animator->GetFloat(walking ? "moveX" : "lastMoveX");
    const float y = animator->GetFloat(walking ? "moveY" : "lastMoveY");
    // Horizontal must clearly win: (-1, 0) mirrors, while an exact diagonal such as (-1, -1)
    // counts as vertical and is shown unmirrored. With both near zero the previous flip stays.
    if (std::abs(x) > std::abs(y) + 0.0001f) sprite->flipX = x < 0.0f;
    else if (std::abs(y) > 0.0001f) sprite->flipX = false;
}

// ---- Helpers -------------------------------------------------------------------------------

void PlayerMovement::WorldAlert(const char* key) {
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowWorldAlertTexts(Localize(key));
    }
}

void PlayerMovement::SetAnimBool(const char* name, bool value) {
    if (Animator* animator = myAnim.Get()) animator->SetBool(name, value);
}

void PlayerMovement::PressButtons(const ObjectRef<SceneObject>& mobile, const ObjectRef<SceneObject>& pc) {
    AnimationsManager* animations = AnimationsManager::instance.Get();
    if (!animations) return;
    // Callers pass the phone and the PC version of a button, and the one not active in the
    // hierarchy is skipped.
    for (const ObjectRef<SceneObject>* button : {&mobile, &pc}) {
        if (SceneObject* object = button->Get(); object && object->ActiveInHierarchy()) {
            animations->OpenTabIncreaseScale(*object);
        }
    }
}

// ---- Attacks and dash ----------------------------------------------------------------------

void PlayerMovement::PlayerAttack() {
    PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get();
    // Without a skills manager there is no cooldown, and the action flags alone limit the attack.
    if ((skills && skills->isMeleeAttack) || IsAnyActionRunning()) return;
    PressButtons(meleeButtonGO, meleeButtonGOPC);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ChoosePlayerSound(PlayerSkillSoundType::Melee);
    // Stops the body now instead of at the next physics step, so it does not slide into the swing.
    if (Rigidbody2D* body = rb.Get()) body->SetVelocity({});
    isAttacking = true;
    attackCounter = attackTime;
    SetAnimBool("isAttacking", true);
    SwingHitBox();
    if (skills) skills->TriggerMeleeAttackCD();
    TutorialDialogueManager::StartTutorialIfNotCompleted(TutorialType::Skills);
}

void PlayerMovement::SwingHitBox() {
    SceneObject* hit = hitBoxGO.Get();
    if (!hit) return;
    const Vec2 facing{lastMoveX, lastMoveY};
    const float length = facing.Length();
    // The facing is a velocity, so it is scaled to hitBoxReach: (2.7, 0) gives (0.55, 0). Before
    // any facing is known the area goes below the character.
    const Vec2 ahead = length > 0.00001f ? facing / length * hitBoxReach : Vec2{0.0f, -hitBoxReach};
    hit->transform().SetLocalPosition({ahead.x, ahead.y, 0.0f});
    // Switched on only after it has been moved, otherwise it would first be active where the
    // previous swing left it.
    hit->SetActive(true);
}

void PlayerMovement::PlayerRangeAttack() {
    PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get();
    // Spelled out because isCrafting is allowed here, unlike in IsAnyActionRunning. The shot's
    // branch comes first in FixedUpdate, and the crafting stand continues after it.
    if ((skills && skills->isRangeAttack) || isAttacking || isShooting || isDashing || isMining || isWoodCutting ||
        isFishing) {
        return;
    }
    PressButtons(rangeButtonGO, rangeButtonGOPC);
    const ObjectTemplate* projectile = &arrow;
    // The first active talent wins, so fireball outranks ice shard, which outranks the dagger
    // talent and its lightningBolt; with none of them the arrow flies.
    if (TalentsManager::IsTalentActive(TalentsSectorType::Range, TalentBonusType::UnlockFireball_RangeTier1)) {
        projectile = &fireBall;
    } else if (TalentsManager::IsTalentActive(TalentsSectorType::Range, TalentBonusType::UnlockIceShard_RangeTier1)) {
        projectile = &iceShard;
    } else if (TalentsManager::IsTalentActive(TalentsSectorType::Range, TalentBonusType::UnlockDagger_RangeTier1)) {
        projectile = &lightningBolt;
    }
    if (*projectile && SceneManager::HasCurrent()) {
        const Vec3 at = transform().Position();
        SceneObject& copy = SceneManager::Current().Instantiate(*projectile, {at.x, at.y, 0.0f});
        float speed = projSpeed;
        if (TalentsManager::IsTalentActive(TalentsSectorType::Range, TalentBonusType::UnlockProjSpeed_RangeTier3)) {
            speed += TalentsManager::instance->projSpeed;
        }
        // The facing vector is not normalized, so its length multiplies the speed: 5 * 2.7 = 13.5
        // units per second for a facing stored at 2.7.
        if (auto* body = copy.GetComponent<Rigidbody2D>()) body->SetVelocity({speed * lastMoveX, speed * lastMoveY});
        // Zero degrees points right and 90 up, so the projectile's artwork is turned from a
        // right-facing pose.
        copy.transform().SetLocalRotation(std::atan2(lastMoveY, lastMoveX) * kRadiansToDegrees);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ChoosePlayerSound(PlayerSkillSoundType::Range);
    if (Rigidbody2D* body = rb.Get()) body->SetVelocity({});
    isShooting = true;
    rangeAttackCounter = rangeAttackTime;
    SetAnimBool("isShooting", true);
    if (skills) skills->TriggerRangeAttackCD();
    if (TalentsManager::IsTalentActive(TalentsSectorType::Range, TalentBonusType::UnlockMovementSpeed_RangeTier3)) {
        // Only raises the flag; the extra speed starts when the shot is over and FixedUpdate
        // reaches its walking branch.
        walkingBoosTalent = true;
    }
    TutorialDialogueManager::StartTutorialIfNotCompleted(TutorialType::Skills);
}

void PlayerMovement::PlayerDash() {
    PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get();
    // Other actions are not checked, which lets a dash be queued behind a swing or a shot.
    if ((skills && skills->isDash) || isDashing) return;
    PressButtons(dashButtonGO, dashButtonGOPC);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ChoosePlayerSound(PlayerSkillSoundType::Dash);
    // Stays in force while the dash waits, since the attack, shot and dash branches do not reset
    // activeSpeed before the dash ends. The velocity itself is set in FixedUpdate.
    activeSpeed = dashSpeed;
    if (TalentsManager::IsTalentActive(TalentsSectorType::General, TalentBonusType::UnlockDashSpeed_GeneralTier3)) {
        activeSpeed += static_cast<float>(TalentsManager::instance->speedAmountToAddWhileDashing);
    }
    if (TalentsManager::IsTalentActive(TalentsSectorType::General, TalentBonusType::UnlockDashHeal_GeneralTier3)) {
        if (HealthBar* bar = HealthBar::instance.Get()) bar->AddHP(1);
    }
    isDashing = true;
    dashCounter = dashLength;
    SetAnimBool("isDashing", true);
    if (skills) skills->TriggerDashCD();
    TutorialDialogueManager::StartTutorialIfNotCompleted(TutorialType::Skills);
}

// ---- Quick food and potion -----------------------------------------------------------------

void PlayerMovement::UseFood() { UseConsumable(true); }
void PlayerMovement::UsePotion() { UseConsumable(false); }

// Every refusal returns before anything is spent; only past the checks are the item used, the
// cooldown started and the animation played.
void PlayerMovement::UseConsumable(bool isFood) {
    PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get();
    if (!skills) return;
    if (isFood ? skills->isFood : skills->isPotion) return;
    const int slotNum = isFood ? skills->selectedFoodItemSlotNum : skills->selectedPotionItemSlotNum;
    // -1 means that no quick item is chosen.
    if (slotNum == -1) return;
    InventorySlot* slot = BagSlot(slotNum);
    if (!slot || slot->itemQuantity <= 0) return;

    const InventoryManager* inventory = InventoryManager::instance.Get();
    if (const ItemDef* item = inventory ? inventory->ReturnItemScriptByItemCode(slot->itemCode) : nullptr) {
        const XPManager* xp = XPManager::instance.Get();
        if (xp && xp->level < item->levelReq) return WorldAlert("Alerts.NotHighEnoughLevel");
        // Healing is never refused for the bonuses running: only a new bonus is kept in check.
        const bool startsBonus = item->consumableBonusType != ConsumableBonusType::RestoreHP;
        if (const ConsBonusesManager* bonuses = ConsBonusesManager::instance.Get(); bonuses && startsBonus) {
            if (bonuses->IsMaxConsBuffsActive()) return WorldAlert("Alerts.MaxConsumablesBuffs");
            if (bonuses->IsSpecificConBonusTypeActive(item->consumableBonusType)) {
                return WorldAlert("Alerts.SameConsumableBonusActive");
            }
        }
        if (item->consumableBonusType == ConsumableBonusType::RestoreHP) {
            const HealthBar* bar = HealthBar::instance.Get();
            // Full health refuses a healing item, so it is not wasted. Without a health bar the
            // maximum is unknown and the check is skipped.
            if (bar && playerHealth >= bar->maxHealth) return WorldAlert("Alerts.YouHealthIsAlreadyFull");
            if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
                animations->ShowBorderUIAlert(item->itemSprite, Localize(isFood ? "Alerts.YouAte" : "Alerts.YouDrank") +
                                                                    " " + Localize(item->localNameKey));
            }
        }
    }
    if (isFood) {
        PressButtons(foodButtonGO, foodButtonGOPC);
        skills->UseSelectedFoodItem();
        skills->TriggerFoodCD();
    } else {
        PressButtons(potionButtonGO, potionButtonGOPC);
        skills->UseSelectedPotionItem();
        skills->TriggerPotionCD();
    }
    StartSequence(EatAnimation(isFood ? "isEating" : "isDrinking"));
}

// The sequence keeps the bare pointer across the wait, so the text must outlive it; the caller
// passes string literals. SetAnimBool fetches the animator again afterwards, so one that is gone
// by then is skipped.
Sequence PlayerMovement::EatAnimation(const char* parameter) {
    SetAnimBool(parameter, true);
    co_await Wait(eatAnimationTime);
    SetAnimBool(parameter, false);
}

// ---- Sounds, speed, platform ---------------------------------------------------------------

void PlayerMovement::StepSound() {
    AudioSource* source = (isWalkOnGrass ? stepOnGrassSound : stepOnFloorSound).Get();
    if (!source) return;
    const std::vector<AudioClip>* clips = &stepFloorClips;
    if (isWalkOnGrass) {
        const Vec3 at = transform().Position();
        const IslandMap* island = islandMap.Get();
        const bool sand = island && island->IsSandAt({at.x, at.y});
        // Sand needs both an island that reports it and sand clips to play; otherwise the step
        // falls back to grass.
        clips = sand && !stepSandClips.empty() ? &stepSandClips : &stepGrassClips;
    }
    // Must come before the draw: Range excludes its upper bound, so three clips give 0 to 2, but
    // an empty list has no valid index.
    if (clips->empty()) return;
    const int index = Random::Shared().Range(0, static_cast<int>(clips->size()));
    source->PlayOneShot((*clips)[static_cast<size_t>(index)]);
}

void PlayerMovement::UpdatePlayerSpeed(float speedIncrease, bool isAdd) {
    if (!RelicManager::IsRelicFeatureUnlocked()) return;
    if (isAdd) {
        walkSpeed += speedIncrease;
        dashSpeed += speedIncrease;
    } else {
        // Resetting ignores speedIncrease and drops all increases together: after adding 10 and 5
        // the speeds are 150 and 235, then 135 and 220 again. These numbers must match the
        // defaults in the header.
        walkSpeed = 135.0f;
        dashSpeed = 220.0f;
    }
}

void PlayerMovement::CheckForMobileOrPcInput(Platform platform) {
    // Changes only what is visible; the movement source follows curPlatformBuild, which is not set
    // here.
    if (platform == Platform::Android || platform == Platform::iOS) {
        SetActive(joystickGO, true);
        SetActive(mobileSkillsGO, true);
        SetActive(pcSkillsGO, false);
    } else if (platform == Platform::PC) {
        SetActive(joystickGO, false);
        SetActive(mobileSkillsGO, false);
        SetActive(pcSkillsGO, true);
    }
}

// ---- Saved state -------------------------------------------------------------------------

void PlayerMovement::SavePlayerHealth() {
    Storage::Current().SetFloat(SaveKeys::kPlayerHealth, playerHealth);
}

void PlayerMovement::ResetPlayerHealth() {
    // Only the stored value changes; playerHealth keeps its current value until
    // GetPlayerHealthData loads it again, and a SavePlayerHealth before that would overwrite the
    // 50.
    Storage::Current().SetFloat(SaveKeys::kPlayerHealth, 50.0f);
}

}  // namespace game
