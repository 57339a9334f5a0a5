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
#include "game/audio/MusicManager.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveBasicInfo.h"
#include "game/core/SaveKeys.h"
#include "game/farming/FarmToolsManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/player/HealthBar.h"
#include "game/player/OnScreenJoystick.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/XPManager.h"

using namespace engine;

namespace game {

ObjectRef<PlayerMovement> PlayerMovement::instance;

namespace {

constexpr int kFishingPoleCode = 352;
constexpr int kBaitCode = 8027;
constexpr float kRadiansToDegrees = 57.29578f;

bool IsFullDeflection(float value) { return value == 1.0f || value == -1.0f; }

void SetActive(const ObjectRef<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

/// The bag slot with this index, or nullptr.
InventorySlot* BagSlot(int slotNum) {
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory || slotNum < 0 || slotNum >= static_cast<int>(inventory->allInventorySlots.size())) {
        return nullptr;
    }
    return inventory->allInventorySlots[static_cast<size_t>(slotNum)].Get();
}

/// The bag holds at least `quantity` of an item in one slot.
bool IsItemQuantityExistInBagSlot(int itemCode, int quantity) {
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return false;
    for (const auto& ref : inventory->allInventorySlots) {
        const InventorySlot* slot = ref.Get();
        if (slot && slot->isBagSlot && slot->itemCode == itemCode && slot->itemQuantity >= quantity) return true;
    }
    return false;
}

void WorldAlert(const char* key) {
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowWorldAlertTexts(Localize(key));
    }
}

}  // namespace

PlayerMovement::PlayerMovement() = default;

PlayerMovement::~PlayerMovement() {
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
    GetPlayerHealthData();
    RefreshHealthBar();
    rb = GetComponent<Rigidbody2D>();
    myAnim = GetComponent<Animator>();
    sr = GetComponent<SpriteRenderer>();
    if (Animator* animator = myAnim.Get()) {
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
    walkingSpeedBonusCD = talentWalkingSpeedBonusDuration;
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
    if (curPlatformBuild == Platform::PC) return true;
    if (curPlatformBuild == Platform::Android || curPlatformBuild == Platform::iOS) return isControllerEnabled;
    return true;
}

Vec2 PlayerMovement::MovementInput() const {
    if (AxesAreSource()) return {moveX, moveY};
    if (const OnScreenJoystick* stick = joystick.Get()) return {stick->Horizontal(), stick->Vertical()};
    return {};
}

bool PlayerMovement::IsAnyActionRunning() const {
    return isAttacking || isShooting || isDashing || isMining || isWoodCutting || isFishing || isCrafting;
}

void PlayerMovement::Update() {
    Animator* animator = myAnim.Get();
    Rigidbody2D* body = rb.Get();
    const Vec2 velocity = body ? body->Velocity() : Vec2{};
    if (!isAttacking && !isShooting && !isWoodCutting && !isMining && !isFishing && !isCrafting) {
        if (animator) {
            animator->SetFloat("moveX", velocity.x);
            animator->SetFloat("moveY", velocity.y);
        }
        if (AxesAreSource()) {
            if (IsFullDeflection(moveX) || IsFullDeflection(moveY)) {
                if (animator) {
                    animator->SetFloat("lastMoveX", moveX);
                    animator->SetFloat("lastMoveY", moveY);
                }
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
    moveX = Input::GetAxisRaw("Horizontal");
    moveY = Input::GetAxisRaw("Vertical");
    PollKeys();
}

void PlayerMovement::PollKeys() {
    if (Input::GetKey(Key::Space)) PlayerDash();
    if (Input::GetKey(Key::E)) PlayerAttack();
    if (Input::GetKey(Key::R)) PlayerRangeAttack();
    if (Input::GetKey(Key::F)) UseFood();
    if (Input::GetKey(Key::G)) UsePotion();
    if (Input::GetKeyUp(Key::Escape) && !IsSplashShowing()) {
        if (closeAllTabs) closeAllTabs();
        if (toggleOptionsMenu) toggleOptionsMenu();
    }
    if (Input::GetKeyUp(Key::Q) && !IsSplashShowing()) {
        if (closeAllTabs) closeAllTabs();
        if (openQuestTracker) openQuestTracker();
    }
}

bool PlayerMovement::IsSplashShowing() const {
    const AnimationsManager* animations = AnimationsManager::instance.Get();
    if (!animations) return false;
    const SceneObject* object = animations->splashImageGO.Get();
    const UIImage* image = animations->splashImage.Get();
    return object && object->ActiveInHierarchy() && image && image->Enabled();
}

void PlayerMovement::FixedUpdate() {
    Rigidbody2D* body = rb.Get();
    const float step = Time::fixedDeltaTime;
    auto stop = [body] {
        if (body) body->SetVelocity({});
    };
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
    const Vec2 direction = length > 0.00001f ? input / length : Vec2{};

    if (isAttacking) {
        countDown(attackCounter, isAttacking, "isAttacking");
    } else if (isShooting) {
        countDown(rangeAttackCounter, isShooting, "isShooting");
    } else if (isDashing) {
        dashCounter -= step;
        if (dashCounter <= 0.0f) {
            activeSpeed = walkSpeed;
            isDashing = false;
            SetAnimBool("isDashing", false);
        }
        if (body) body->SetVelocity(direction * activeSpeed * step);
    } else if (isWoodCutting) {
        countDown(woodCuttingCounter, isWoodCutting, "isWoodCutting");
    } else if (isMining) {
        countDown(miningCounter, isMining, "isMining");
    } else if (isFishing) {
        stop();
        fishingCounter -= step;
        if (fishingCounter <= 0.0f && miniGameCompleted) {
            isFishing = false;
            SetAnimBool("isFishing", false);
            if (SceneObject* button = fishingButtonGO.Get()) {
                if (auto* b = button->GetComponent<Button>()) b->interactable = true;
            }
        }
    } else if (isCrafting) {
        stop();
    } else {
        if (walkingBoosTalent) {
            activeSpeed = walkSpeed + talentWalkingSpeedBonus;
            walkingSpeedBonusCD -= step;
            if (walkingSpeedBonusCD <= 0.0f) {
                walkingBoosTalent = false;
                activeSpeed = walkSpeed;
                walkingSpeedBonusCD = talentWalkingSpeedBonusDuration;
            }
        } else {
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
    const bool walking = animator->IsInState("Walk");
    const float x = animator->GetFloat(walking ? "moveX" : "lastMoveX");
    const float y = animator->GetFloat(walking ? "moveY" : "lastMoveY");
    if (std::abs(x) > std::abs(y) + 0.0001f) sprite->flipX = x < 0.0f;
    else if (std::abs(y) > 0.0001f) sprite->flipX = false;
}

// ---- Helpers -------------------------------------------------------------------------------

void PlayerMovement::SetAnimBool(const char* name, bool value) {
    if (Animator* animator = myAnim.Get()) animator->SetBool(name, value);
}

void PlayerMovement::PressButtons(const ObjectRef<SceneObject>& mobile, const ObjectRef<SceneObject>& pc) {
    AnimationsManager* animations = AnimationsManager::instance.Get();
    if (!animations) return;
    for (const ObjectRef<SceneObject>* button : {&mobile, &pc}) {
        if (SceneObject* object = button->Get(); object && object->ActiveInHierarchy()) {
            animations->OpenTabIncreaseScale(*object);
        }
    }
}

void PlayerMovement::StartTutorial(TutorialType type) {
    if (startTutorialIfNotCompleted) startTutorialIfNotCompleted(type);
}

bool PlayerMovement::TalentActive(TalentsSectorType sector, TalentBonusType bonus) const {
    return isSpecificTalentActive && isSpecificTalentActive(sector, bonus);
}

// ---- Attacks and dash ----------------------------------------------------------------------

void PlayerMovement::PlayerAttack() {
    PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get();
    if ((skills && skills->isMeleeAttack) || IsAnyActionRunning()) return;
    PressButtons(meleeButtonGO, meleeButtonGOPC);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ChoosePlayerSound(PlayerSkillSoundType::Melee);
    if (Rigidbody2D* body = rb.Get()) body->SetVelocity({});
    isAttacking = true;
    attackCounter = attackTime;
    SetAnimBool("isAttacking", true);
    if (skills) skills->TriggerMeleeAttackCD();
    StartTutorial(TutorialType::Skills);
}

void PlayerMovement::PlayerRangeAttack() {
    PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get();
    if ((skills && skills->isRangeAttack) || isAttacking || isShooting || isDashing || isMining || isWoodCutting ||
        isFishing) {
        return;
    }
    PressButtons(rangeButtonGO, rangeButtonGOPC);
    const ObjectTemplate* projectile = &arrow;
    if (TalentActive(TalentsSectorType::Range, TalentBonusType::UnlockFireball_RangeTier1)) {
        projectile = &fireBall;
    } else if (TalentActive(TalentsSectorType::Range, TalentBonusType::UnlockIceShard_RangeTier1)) {
        projectile = &iceShard;
    } else if (TalentActive(TalentsSectorType::Range, TalentBonusType::UnlockDagger_RangeTier1)) {
        projectile = &lightningBolt;
    }
    if (*projectile && SceneManager::HasCurrent()) {
        const Vec3 at = transform().Position();
        SceneObject& copy = SceneManager::Current().Instantiate(*projectile, {at.x, at.y, 0.0f});
        float speed = projSpeed;
        if (TalentActive(TalentsSectorType::Range, TalentBonusType::UnlockProjSpeed_RangeTier3)) {
            speed += talentProjSpeed;
        }
        if (auto* body = copy.GetComponent<Rigidbody2D>()) body->SetVelocity({speed * lastMoveX, speed * lastMoveY});
        copy.transform().SetLocalRotation(std::atan2(lastMoveY, lastMoveX) * kRadiansToDegrees);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ChoosePlayerSound(PlayerSkillSoundType::Range);
    if (Rigidbody2D* body = rb.Get()) body->SetVelocity({});
    isShooting = true;
    rangeAttackCounter = rangeAttackTime;
    SetAnimBool("isShooting", true);
    if (skills) skills->TriggerRangeAttackCD();
    if (TalentActive(TalentsSectorType::Range, TalentBonusType::UnlockMovementSpeed_RangeTier3)) {
        walkingBoosTalent = true;
    }
    StartTutorial(TutorialType::Skills);
}

void PlayerMovement::PlayerDash() {
    PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get();
    if ((skills && skills->isDash) || isDashing) return;
    PressButtons(dashButtonGO, dashButtonGOPC);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ChoosePlayerSound(PlayerSkillSoundType::Dash);
    activeSpeed = dashSpeed;
    if (TalentActive(TalentsSectorType::General, TalentBonusType::UnlockDashSpeed_GeneralTier3)) {
        activeSpeed += talentSpeedAmountToAddWhileDashing;
    }
    if (TalentActive(TalentsSectorType::General, TalentBonusType::UnlockDashHeal_GeneralTier3)) {
        if (HealthBar* bar = HealthBar::instance.Get()) bar->AddHP(1);
    }
    isDashing = true;
    dashCounter = dashLength;
    SetAnimBool("isDashing", true);
    if (skills) skills->TriggerDashCD();
    StartTutorial(TutorialType::Skills);
}

// ---- Quick food and potion -----------------------------------------------------------------

void PlayerMovement::UseFood() { UseConsumable(true); }
void PlayerMovement::UsePotion() { UseConsumable(false); }

void PlayerMovement::UseConsumable(bool isFood) {
    PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get();
    if (!skills) return;
    if (isFood ? skills->isFood : skills->isPotion) return;
    const int slotNum = isFood ? skills->selectedFoodItemSlotNum : skills->selectedPotionItemSlotNum;
    if (slotNum == -1) return;
    InventorySlot* slot = BagSlot(slotNum);
    if (!slot || slot->itemQuantity <= 0) return;

    std::optional<ConsumableInfo> info;
    if (consumableInfo) info = consumableInfo(slot->itemCode);
    if (info) {
        const XPManager* xp = XPManager::instance.Get();
        if (xp && xp->level < info->levelRequirement) return WorldAlert("Alerts.NotHighEnoughLevel");
        if (isMaxConsBuffsActive && isMaxConsBuffsActive()) return WorldAlert("Alerts.MaxConsumablesBuffs");
        if (isConsBonusActive && info->consumableBonusType != ConsumableBonusType::RestoreHP &&
            info->consumableBonusType != ConsumableBonusType::None && isConsBonusActive(info->consumableBonusType)) {
            return WorldAlert("Alerts.SameConsumableBonusActive");
        }
        if (info->consumableBonusType == ConsumableBonusType::RestoreHP) {
            const HealthBar* bar = HealthBar::instance.Get();
            if (bar && playerHealth >= bar->maxHealth) return WorldAlert("Alerts.YouHealthIsAlreadyFull");
            if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
                animations->ShowBorderUIAlert(info->sprite, Localize(isFood ? "Alerts.YouAte" : "Alerts.YouDrank") +
                                                                " " + Localize(info->nameKey));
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

Sequence PlayerMovement::EatAnimation(const char* parameter) {
    SetAnimBool(parameter, true);
    co_await Wait(eatAnimationTime);
    SetAnimBool(parameter, false);
}

// ---- Gathering -----------------------------------------------------------------------------

void PlayerMovement::WoodCutting() {
    if (IsAnyActionRunning()) return;
    if (Rigidbody2D* body = rb.Get()) body->SetVelocity({});
    isWoodCutting = true;
    woodCuttingCounter = woodCuttingTime;
    SetAnimBool("isWoodCutting", true);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ChopWoodSound();
}

void PlayerMovement::Mining() {
    if (IsAnyActionRunning()) return;
    if (Rigidbody2D* body = rb.Get()) body->SetVelocity({});
    isMining = true;
    miningCounter = miningTime;
    SetAnimBool("isMining", true);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->mineStoneSound();
}

// ---- Fishing -------------------------------------------------------------------------------

void PlayerMovement::FishingButton() {
    const FarmToolsManager* tools = FarmToolsManager::instance.Get();
    if (!tools || tools->selectedTool != kFishingPoleCode) return WorldAlert("Alert.PickFishingPole");
    if (!IsItemQuantityExistInBagSlot(kBaitCode, 1)) return WorldAlert("Alert.FishingBait");
    const bool buff = isPassiveBuffActive && isPassiveBuffActive(PassiveBuffType::FishCollectUnlock);
    if (buff && Random::Shared().Range(1, 10) >= 8) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->ShowBorderUIAlert(animations->fishingHut, Localize("Alerts.baitNotConsumed"));
        }
    } else if (reduceBaitItemFromInventory) {
        reduceBaitItemFromInventory();
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
    StartSequence(FishingSequence());
    StartTutorial(TutorialType::Fishing);
}

bool PlayerMovement::FacingAllowsFishing() {
    if (IsAnyActionRunning()) return false;
    bool ok = false;
    switch (fishingDirectionTypeTracker) {
        case FishingDirectionType::FishingUp: ok = lastMoveY > -0.1f && lastMoveX > -1.0f && lastMoveX < 1.0f; break;
        case FishingDirectionType::FishingDown: ok = lastMoveY < 0.1f && lastMoveX > -1.0f && lastMoveX < 1.0f; break;
        case FishingDirectionType::FishingRight:
            ok = lastMoveX > -0.1f && lastMoveY > -0.1f && lastMoveY < 0.1f;
            break;
    }
    if (!ok) WorldAlert("Alerts.YouAreFacingWrongDirection");
    return ok;
}

Sequence PlayerMovement::FishingSequence() {
    if (!FacingAllowsFishing()) co_return;
    if (SceneObject* button = fishingButtonGO.Get()) {
        if (auto* b = button->GetComponent<Button>()) b->interactable = false;
    }
    isFishing = true;
    fishingCounter = fishingTime;
    SetAnimBool("isFishing", true);
    if (Animator* animator = myAnim.Get()) animator->SetTrigger("castLine");
    co_await Wait(0.2f);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->FishSplashSound();
    co_await Wait(fishingTime);
    if (startFishingMiniGame) startFishingMiniGame();
}

void PlayerMovement::EnableFishingButton() {
    SceneObject* button = fishingButtonGO.Get();
    if (!button) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Open(*button);
    } else {
        button->SetActive(true);
    }
}

void PlayerMovement::DisableFishingButton() {
    SceneObject* button = fishingButtonGO.Get();
    if (!button || !button->ActiveSelf()) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Close(button);
    } else {
        button->SetActive(false);
    }
}

// ---- Sounds, speed, platform ---------------------------------------------------------------

void PlayerMovement::StepSound() {
    AudioSource* source = (isWalkOnGrass ? stepOnGrassSound : stepOnFloorSound).Get();
    if (!source) return;
    const std::vector<AudioClip>* clips = &stepFloorClips;
    if (isWalkOnGrass) {
        const Vec3 at = transform().Position();
        clips = isOnSand && isOnSand({at.x, at.y}) && !stepSandClips.empty() ? &stepSandClips : &stepGrassClips;
    }
    if (clips->empty()) return;
    const int index = Random::Shared().Range(0, static_cast<int>(clips->size()));
    source->PlayOneShot((*clips)[static_cast<size_t>(index)]);
}

void PlayerMovement::UpdatePlayerSpeed(float speedIncrease, bool isAdd) {
    if (!isRelicFeatureUnlocked || !isRelicFeatureUnlocked()) return;
    if (isAdd) {
        walkSpeed += speedIncrease;
        dashSpeed += speedIncrease;
    } else {
        walkSpeed = 135.0f;
        dashSpeed = 220.0f;
    }
}

void PlayerMovement::CheckForMobileOrPcInput(Platform platform) {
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

// ---- Death ---------------------------------------------------------------------------------

void PlayerMovement::PlayerDeath() {
    if (isDying) return;
    StartSequence(DeathSequence());
}

Sequence PlayerMovement::DeathSequence() {
    isDying = true;
    SetAnimBool("isDead", true);
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowBorderUIAlert(animations->playerDiedSprite, Localize("Alerts.YouHaveDied") + ". . .");
        animations->FadeSplashImage(false, 1.0f, 4.2f, true);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayPlayerDiedSound();

    co_await Wait(1.1f);
    if (leaveDungeon) {
        leaveDungeon();
    } else if (Rigidbody2D* body = rb.Get()) {
        body->SetPosition(playerStartingPosition);
        body->SetVelocity({});
    } else {
        transform().SetPosition({playerStartingPosition.x, playerStartingPosition.y, 0.0f});
    }

    co_await Wait(3.0f);
    if (MusicManager* music = MusicManager::instance.Get()) {
        music->UpdateMusicLocation(MusicLocation::Island);
        music->SwitchBetweenMusicTypes(2.0f);
    }
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->UpdateZoneParticles(ZoneParticles::Island);
    }
    if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) {
        stats->ReduceDurability(15);
    }
    if (triggerDungeonCd) triggerDungeonCd();
    playerHealth = 25.0f;
    RefreshHealthBar();
    if (SaveBasicInfo* save = SaveBasicInfo::instance.Get()) save->SaveDurabilityAmount();
    SetAnimBool("isDead", false);
    isDying = false;
}

}  // namespace game
