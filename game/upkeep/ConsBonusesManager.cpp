/*
 * Runs the timed consumable bonuses: EnableConsBuff checks that the kind is idle and that there is
 * room, stores the value, takes a slot and starts a Countdown sequence, which later clears the
 * bonus and frees the slot. Other code reads the effect through ReturnBonusValue, which gives 0
 * for an idle kind. The state is shared between bonuses_, the running total and the taken flags of
 * the slots, and these must change together. Icons should be set with SetBonusSprite before a
 * bonus starts, as they are copied to the slot then.
 */
#include "game/upkeep/ConsBonusesManager.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/feedback/AnimationsManager.h"
#include "game/upkeep/ConsBonusSlotUI.h"

using namespace engine;

namespace game {

ObjectRef<ConsBonusesManager> ConsBonusesManager::instance;

namespace {

/// The texts of one bonus kind: refused as already running, started, and the floating text.
struct BonusKeys {
    ConsumableBonusType type;
    const char* alreadyActiveKey;
    const char* activatedKey;
    const char* floatingKey;
};

// This table also defines which kinds are valid: a type without a row here is ignored by
// EnableConsBuff and has no ConsBonus.
constexpr std::array kBonusKeys = {
    BonusKeys{ConsumableBonusType::MeleeAttackPower, "Alerts.MeleeBuffAlreadyActive",
              "Alerts.MeleeAPBonusActivated", "Alerts.MeleeAttackPowerBonus"},
    BonusKeys{ConsumableBonusType::MeleeAttackSpeed, "Alerts.MeleeASBuffAlreadyActive",
              "Alerts.MeleeASBonusActivated", "Alerts.MeleeAttackSpeedBonus"},
    BonusKeys{ConsumableBonusType::RangeAttackPower, "Alerts.RangeAPBuffAlreadyActive",
              "Alerts.RangeAPBonusActivated", "Alerts.RangeAttackPowerBonus"},
    BonusKeys{ConsumableBonusType::RangeAttackSpeed, "Alerts.RangeASBuffAlreadyActive",
              "Alerts.RangeASBonusActivated", "Alerts.RangeAttackSpeedBonus"},
    BonusKeys{ConsumableBonusType::SellPriceBonus, "Alerts.SellPriceBonusAlreadyActive",
              "Alerts.ImproveSellPriceActivated", "Alerts.SellPriceBonus"},
    BonusKeys{ConsumableBonusType::BuyPriceBonus, "Alerts.BuyPriceBonusAlreadyActive",
              "Alerts.ImproveBuyPriceActivated", "Alerts.BuyPriceBonus"},
};

const BonusKeys* KeysOf(ConsumableBonusType type) {
    for (const BonusKeys& keys : kBonusKeys) {
        if (keys.type == type) return &keys;
    }
    return nullptr;
}

void WorldAlert(const char* key) {
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowWorldAlertTexts(Localize(key));
    }
}

}  // namespace

void ConsBonusesManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one ConsBonusesManager exists in the scene!");
}

void ConsBonusesManager::Start() {
    totalActiveConsumablesBuff = 0;
}

ConsBonusesManager::ConsBonus* ConsBonusesManager::Bonus(ConsumableBonusType type) {
    // The table check comes before the cast, so RestoreHP, None and stray values do not reach the
    // array index.
    if (!KeysOf(type)) return nullptr;
    return &bonuses_[static_cast<size_t>(ToInt(type))];
}

const ConsBonusesManager::ConsBonus* ConsBonusesManager::ReturnConsBonus(ConsumableBonusType type) const {
    if (!KeysOf(type)) return nullptr;
    return &bonuses_[static_cast<size_t>(ToInt(type))];
}

void ConsBonusesManager::SetBonusSprite(ConsumableBonusType type, const Sprite* sprite) {
    if (ConsBonus* bonus = Bonus(type)) bonus->sprite = sprite;
}

bool ConsBonusesManager::IsSpecificConBonusTypeActive(ConsumableBonusType type) const {
    const ConsBonus* bonus = ReturnConsBonus(type);
    return bonus && bonus->isActive;
}

float ConsBonusesManager::ReturnBonusValue(ConsumableBonusType type) const {
    const ConsBonus* bonus = ReturnConsBonus(type);
    return bonus && bonus->isActive ? bonus->bonusValue : 0.0f;
}

// Lets callers ask for a bonus without checking that a manager exists.
float ConsBonusesManager::ReturnActiveBonusValue(ConsumableBonusType type) {
    const ConsBonusesManager* manager = instance.Get();
    return manager ? manager->ReturnBonusValue(type) : 0.0f;
}

void ConsBonusesManager::EnableConsBuff(ConsumableBonusType conBonusType, int consDuration, int bonusValue) {
    const BonusKeys* keys = KeysOf(conBonusType);
    if (!keys) return;
    // Bonus makes the same KeysOf test that has just passed, so it does not return null here.
    ConsBonus& bonus = *Bonus(conBonusType);
    if (bonus.isActive) {
        WorldAlert(keys->alreadyActiveKey);
        return;
    }
    // Both limits are checked before anything changes. A bonus started without a slot would get no
    // Countdown, and so would neither end nor give back its place in the total.
    if (IsMaxConsBuffsActive() || !isFreeConsumableSlot()) {
        WorldAlert("Alerts.MaxConsumablesBuffs");
        return;
    }
    AddConsActiveBuffAmount();
    bonus.isActive = true;
    // Keeps the full duration; the time left is counted in Countdown's own variable, not here.
    bonus.timer = static_cast<float>(consDuration);
    // The melee attack-speed value is tenths of a second off the cooldown.
    bonus.bonusValue = conBonusType == ConsumableBonusType::MeleeAttackSpeed
                           ? static_cast<float>(bonusValue) / 10.0f
                           : static_cast<float>(bonusValue);
    UpdateBuffUI(conBonusType, consDuration);
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowBorderUIAlert(bonus.sprite, Localize(keys->activatedKey));
        // The floating text shows the value as passed in: a melee attack speed of 5 reads as 5,
        // while 0.5 is stored.
        animations->FloatingTextParticles(std::to_string(bonusValue) + " " + Localize(keys->floatingKey),
                                          FloatingTextType::ConsumableBonus);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlaySound(sounds->consBonusStart);
}

// Clears the bonus and the slot but leaves the running total and the slot's background to the
// caller; Countdown handles both.
void ConsBonusesManager::DisableConsBuff(ConsumableBonusType type, ConsBonusSlotUI* slot) {
    if (ConsBonus* bonus = Bonus(type)) {
        bonus->isActive = false;
        bonus->timer = 0.0f;
        bonus->bonusValue = 0.0f;
    }
    if (slot) slot->ResetConsBuff();
}

bool ConsBonusesManager::isFreeConsumableSlot() const {
    for (const auto& ref : consBonusSlotUIArr) {
        if (const ConsBonusSlotUI* slot = ref.Get(); slot && !slot->isConsBuffActive) return true;
    }
    return false;
}

ConsBonusSlotUI* ConsBonusesManager::FindFreeConsumableSlot() {
    for (const auto& ref : consBonusSlotUIArr) {
        ConsBonusSlotUI* slot = ref.Get();
        if (slot && !slot->isConsBuffActive) {
            // Marked at once, so a second search before TakeSlot cannot return the same slot.
            slot->isConsBuffActive = true;
            return slot;
        }
    }
    return nullptr;
}

void ConsBonusesManager::UpdateBuffUI(ConsumableBonusType type, int duration) {
    ConsBonusSlotUI* slot = FindFreeConsumableSlot();
    if (!slot) return;
    slot->TakeSlot(Bonus(type)->sprite);
    // The sequence outlives this call, so it gets an ObjectRef and looks the slot up again on each
    // use instead of holding a raw pointer.
    StartSequence(Countdown(type, ObjectRef<ConsBonusSlotUI>(*slot), static_cast<float>(duration)));
}

Sequence ConsBonusesManager::Countdown(ConsumableBonusType type, ObjectRef<ConsBonusSlotUI> slot,
                                       float duration) {
    float left = duration;
    // Zero still counts as running, so the slot gets to show 0 and even a duration of 0 lasts one
    // pass. With 0.25 s frames a 1 s bonus shows 1, 0.75, 0.5, 0.25 and 0, then ends.
    while (left >= 0.0f) {
        if (ConsBonusSlotUI* s = slot.Get()) s->ShowTimeLeft(left, duration);
        left -= Time::deltaTime;
        co_await WaitFrames(1);
    }
    // Runs even if the slot is gone, so the bonus still ends; a null slot is skipped inside.
    DisableConsBuff(type, slot.Get());
    // Pairs with AddConsActiveBuffAmount in EnableConsBuff; without it the total would stay up and
    // later bonuses would be refused.
    ReduceConsActiveBuffAmount();
    if (ConsBonusSlotUI* s = slot.Get()) s->DisableBuffBg();
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlaySound(sounds->consBonusEnd);
}

}  // namespace game
