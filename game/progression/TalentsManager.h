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

    /// The three trees, in design order.
    std::vector<TalentsSectorSO> sectorsSOArr;
    /// Nine boxes each, in box order; the three must be equally long.
    std::vector<TalentBox> rangeTalentsBox;
    std::vector<TalentBox> meleeTalentsBox;
    std::vector<TalentBox> generalTalentsBox;

    void Awake() override;
    void Start() override;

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
