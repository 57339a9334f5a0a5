#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"

namespace game {

/// One talent box of a tree: its place (tree and tier), what it grants and whether it is owned.
/// Boxes 0 to 2 of a tree are tier 1, 3 to 5 tier 2, 6 to 8 tier 3. The panel around it comes
/// with the talents themselves.
struct TalentBox {
    TalentsSectorType talentSectorType = TalentsSectorType::Range;
    TalentTier talentTier = TalentTier::Level15;
    TalentBonusType bonusType = TalentBonusType::UnlockIceShard_RangeTier1;
    int LevelReqToUnlock = 0;
    bool isUnlocked = false;
};

/// One talent tree and which of its three tiers have been picked.
struct TalentsSectorSO {
    TalentsSectorType talentsSectorType = TalentsSectorType::Range;
    bool isTierOnePicked = false;
    bool isTierTwoPicked = false;
    bool isTierThreePicked = false;
};

/// The three talent trees and their boxes. At start it loads the boxes' ownership and the
/// picked tiers. Found on "_TalentsManager".
class TalentsManager : public engine::Component {
public:
    static engine::ObjectRef<TalentsManager> instance;
    static constexpr const char* kHostName = "_TalentsManager";

    /// The three trees, in design order.
    std::vector<TalentsSectorSO> sectorsSOArr;
    /// Nine boxes each, in box order; the three must be equally long.
    std::vector<TalentBox> rangeTalentsBox;
    std::vector<TalentBox> meleeTalentsBox;
    std::vector<TalentBox> generalTalentsBox;

    // ---- Tuning of the talent effects (the features that apply them read these) ----------
    /// The walking boost after a range attack: extra speed factor, and seconds of walking.
    float walkingSpeedBonus = 40.0f;
    float walkingSpeedBonusDuration = 3.0f;
    /// Added to the projectile speed factor.
    float projSpeed = 2.0f;
    /// Added to the dash speed factor.
    int speedAmountToAddWhileDashing = 40;
    /// Seconds taken off the range, melee, food and potion, and dash cooldowns.
    float TimeToReduceFromRangeCd = 0.2f;
    float TimeToReduceFromMeleeCd = 0.1f;
    float TimeToReduceFromConsumablesCd = 1.0f;
    int timeToReduceFromDashCD = 1;
    /// Coins: taken off a purchase, added to a sale.
    int coinsToReduceBonusTalent = 2;
    int coinsToAddBonusTalent = 2;
    /// Extra health from a healing food or potion.
    int hpBonusForFood = 5;
    int hpBonusForPotion = 5;

    void Awake() override;
    void Start() override;

    /// True when an owned box of that sector grants that bonus.
    bool IsSpecificTalentActive(TalentsSectorType sectorType, TalentBonusType talentBonus) const;
    /// The same asked of the live manager; false without one (a game without talents).
    static bool IsTalentActive(TalentsSectorType sectorType, TalentBonusType talentBonus);
    /// The nine boxes of a sector.
    const std::vector<TalentBox>& ReturnTalentBoxArrBySectorType(TalentsSectorType sectorType) const;

    /// For each index i of the range tree: range box i, melee box i, general box i, each from
    /// the key of its own tree's member name and i.
    void LoadAllTalentBoxesData();
    /// For each tree: its "tier_1", "tier_2" and "tier_3" flags.
    void LoadTalentsTiersPickedData();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes every box's ownership, in the order the loader reads them.
    void SaveAllTalentBoxesData();
    /// Writes each tree's three tier flags.
    void SaveTalentsTiersPickedData();
    /// New game: every tier of every tree stored as not picked.
    void ResetTalentsTiersData();
    /// New game: every box stored as locked.
    void ResetAllTalentBoxesData();

private:
    /// Calls `visit(key, box)` for the boxes in their saved order: for each index i of the range
    /// tree, range box i, melee box i and general box i.
    template <typename Visit>
    void ForEachTalentBox(Visit visit);
};

}  // namespace game
