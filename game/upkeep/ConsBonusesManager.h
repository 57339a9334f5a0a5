#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"

namespace engine {
struct Sprite;
}

namespace game {

class ConsBonusSlotUI;

/// The timed bonuses that bonus food, potions and the fox give: more melee or range attack
/// power, shorter melee or range cooldowns, better sell or buy prices. One bonus of each kind
/// at a time and at most maxActiveBuffs at once, each counting down in an on-screen slot.
/// Nothing is saved: bonuses end when the game closes. Found on "_ConsBonusesManager".
class ConsBonusesManager : public engine::Component {
public:
    static engine::ObjectRef<ConsBonusesManager> instance;
    static constexpr const char* kHostName = "_ConsBonusesManager";

    /// One bonus kind: running flag, its duration (seconds, 0 when off), its value, its icon.
    struct ConsBonus {
        bool isActive = false;
        float timer = 0.0f;
        float bonusValue = 0.0f;
        const engine::Sprite* sprite = nullptr;
    };

    /// The on-screen slots; at least maxActiveBuffs of them.
    std::vector<engine::ObjectRef<ConsBonusSlotUI>> consBonusSlotUIArr;
    const engine::Sprite* transSprite = nullptr;
    int maxActiveBuffs = 3;
    /// Bonuses running now.
    int totalActiveConsumablesBuff = 0;

    void Awake() override;
    void Start() override;

    /// Starts a bonus of `consDuration` seconds (game time) worth `bonusValue`. A kind that is
    /// running, or a fourth bonus, is refused with its world alert. RestoreHP and None do nothing.
    void EnableConsBuff(ConsumableBonusType conBonusType, int consDuration, int bonusValue);
    /// That bonus is running; false for RestoreHP, None and other values.
    bool IsSpecificConBonusTypeActive(ConsumableBonusType type) const;
    /// As many bonuses run as may run at once.
    bool IsMaxConsBuffsActive() const { return totalActiveConsumablesBuff >= maxActiveBuffs; }
    /// The value of a running bonus (MeleeAttackSpeed in seconds: a tenth of the item's value),
    /// 0 when it is not running.
    float ReturnBonusValue(ConsumableBonusType type) const;
    /// ReturnBonusValue of the live manager; 0 in a game without consumable bonuses.
    static float ReturnActiveBonusValue(ConsumableBonusType type);
    /// Ends a bonus: flag off, timer and value 0, its slot freed.
    void DisableConsBuff(ConsumableBonusType type, ConsBonusSlotUI* slot);

    /// Sets the icon shown for a bonus kind (the scene builder does this).
    void SetBonusSprite(ConsumableBonusType type, const engine::Sprite* sprite);
    const ConsBonus* ReturnConsBonus(ConsumableBonusType type) const;

    void AddConsActiveBuffAmount() { ++totalActiveConsumablesBuff; }
    void ReduceConsActiveBuffAmount() { --totalActiveConsumablesBuff; }
    bool isFreeConsumableSlot() const;
    /// Takes the first free slot (marks it taken); nullptr when every slot is taken.
    ConsBonusSlotUI* FindFreeConsumableSlot();

private:
    ConsBonus* Bonus(ConsumableBonusType type);
    /// Takes a free slot and runs its countdown with the bonus's icon.
    void UpdateBuffUI(ConsumableBonusType type, int duration);
    engine::Sequence Countdown(ConsumableBonusType type, engine::ObjectRef<ConsBonusSlotUI> slot,
                               float duration);

    std::array<ConsBonus, EnumCount<ConsumableBonusType>()> bonuses_{};
};

}  // namespace game
