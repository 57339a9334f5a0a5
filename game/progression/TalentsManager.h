#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"

namespace engine {
class SceneObject;
class Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace game {

/// One talent of a tree (design data): its texts, its icon and what it grants.
struct TalentSO {
    std::string nameKey;
    std::string descriptionKey;
    /// The icon's atlas name, and the sprite it resolves to (atlas-owned; set by the panel builder).
    std::string talentIconName;
    const engine::Sprite* talentIcon = nullptr;
    TalentBonusType talentBonusType = TalentBonusType::UnlockIceShard_RangeTier1;
};

/// One tier of a tree (design data).
struct TalentTierSO {
    TalentTier talentTier = TalentTier::Level15;
};

/// One talent box of a tree: its place (tree and tier), what it grants, whether it is owned, and
/// its pieces on the talent panel. Boxes 0 to 2 of a tree are tier 1, 3 to 5 tier 2, 6 to 8 tier 3.
struct TalentBox {
    TalentsSectorType talentSectorType = TalentsSectorType::Range;
    TalentTier talentTier = TalentTier::Level15;
    TalentBonusType bonusType = TalentBonusType::UnlockIceShard_RangeTier1;
    int LevelReqToUnlock = 0;
    bool isUnlocked = false;
    /// The localized name, filled with the panel.
    std::string talentName;
    engine::ObjectRef<engine::Text> talentNameText;
    engine::ObjectRef<engine::Text> talentDescription;
    engine::ObjectRef<engine::UIImage> talentImage;
    /// The buy button; shown while the box can be bought.
    engine::ObjectRef<engine::SceneObject> talentButtonGO;
    /// Tinted with the owned or the locked colour.
    engine::ObjectRef<engine::UIImage> talentBgColor;
};

/// One talent tree: its tiers, its nine talents in box order, and which tiers have been picked.
struct TalentsSectorSO {
    TalentsSectorType talentsSectorType = TalentsSectorType::Range;
    std::vector<TalentTierSO> tiersArr;
    std::vector<TalentSO> allSectorTalentsArr;
    bool isTierOnePicked = false;
    bool isTierTwoPicked = false;
    bool isTierThreePicked = false;
};

/// The numbers of the talent effects (design data); the features that apply an effect read them.
struct TalentsTuning {
    /// The walking boost after a range attack: extra speed factor, and seconds of walking.
    float walkingSpeedBonus = 0.0f;
    float walkingSpeedBonusDuration = 0.0f;
    /// Added to the projectile speed factor.
    float projSpeed = 0.0f;
    /// Seconds taken off the range, melee, and food and potion cooldowns.
    float TimeToReduceFromRangeCd = 0.0f;
    float TimeToReduceFromMeleeCd = 0.0f;
    float TimeToReduceFromConsumablesCd = 0.0f;
    /// Whole seconds taken off the dash cooldown.
    int timeToReduceFromDashCD = 0;
    /// Added to the dash speed factor.
    int speedAmountToAddWhileDashing = 0;
    /// Coins: taken off a purchase, added to a sale.
    int coinsToReduceBonusTalent = 0;
    int coinsToAddBonusTalent = 0;
    /// Extra health from a healing food or potion.
    int hpBonusForFood = 0;
    int hpBonusForPotion = 0;
};

/// The three talent trees, their boxes, the talent panel and the tuning of every talent effect.
/// At start it loads the boxes' ownership and the picked tiers; the T key and the panel's button
/// open and close the panel. Found on "_TalentsManager".
///
/// A tree's tier opens at its level (15, 45, 75); one talent per tier can be bought, and what is
/// bought is stored at the next save point.
class TalentsManager : public engine::Component, public TalentsTuning {
public:
    static engine::ObjectRef<TalentsManager> instance;
    static constexpr const char* kHostName = "_TalentsManager";
    /// The level each tier opens at, tier 1 first.
    static constexpr int kTierLevels[3] = {15, 45, 75};

    /// The three trees, in design order.
    std::vector<TalentsSectorSO> sectorsSOArr;
    /// Nine boxes each, in box order; the three must be equally long.
    std::vector<TalentBox> rangeTalentsBox;
    std::vector<TalentBox> meleeTalentsBox;
    std::vector<TalentBox> generalTalentsBox;

    // ---- The panel (scene data) -------------------------------------------------------------
    engine::ObjectRef<engine::SceneObject> talentsGO;
    engine::ObjectRef<engine::SceneObject> rangeGO, meleeGO, generalGO;
    engine::Color lockedColor;
    engine::Color unlockedColor;
    engine::ObjectRef<engine::Text> talentsMainTitleText;
    /// The debuff icon the melee damage-over-time shows over an enemy.
    const engine::Sprite* meleeDotSprite = nullptr;

    void Awake() override;
    /// Loads ownership and tiers, hides the panel and its pages, fills and redraws the boxes.
    void Start() override;
    /// T opens or closes the panel (not while a text is typed or under the start-up splash).
    void Update() override;

    /// True when an owned box of that sector grants that bonus.
    bool IsSpecificTalentActive(TalentsSectorType sectorType, TalentBonusType talentBonus) const;
    /// The same asked of the live manager; false without one (a game without talents).
    static bool IsTalentActive(TalentsSectorType sectorType, TalentBonusType talentBonus);
    /// The nine boxes of a sector.
    const std::vector<TalentBox>& ReturnTalentBoxArrBySectorType(TalentsSectorType sectorType) const;
    std::vector<TalentBox>& ReturnTalentBoxArrBySectorType(TalentsSectorType sectorType);
    /// The record of a sector, or nullptr when the design has none.
    TalentsSectorSO* ReturnSectorSO(TalentsSectorType sectorType);
    /// Whether the tier (1, 2 or 3) of a sector has been picked.
    bool IsTierPicked(TalentsSectorType sectorType, int tier) const;

    // ---- Buying and the panel (TalentsManagerPanel.cpp) ----------------------------------------
    /// The buy button of box `boxNum` of a sector: at or above the box's level and with its tier
    /// still open, plays a pop sound, owns the box, closes the tier and redraws. Otherwise nothing.
    void BuyTalent(TalentsSectorType sectorType, int boxNum);
    /// Fills the boxes, redraws, titles the panel and opens it on the range page.
    void OpenTab();
    /// Closes every panel and plays the close sound.
    void CloseTab();
    void ToggleTab();
    bool IsTabOpen() const;
    /// Shows one sector page and hides the others, with a pop sound.
    void PickRangeTab();
    void PickMeleeTab();
    void PickGeneraleTab();
    /// Shows or hides every box's buy button by the level and the picked tiers.
    void UpdateTalentsStatus();
    /// Tints every box: the owned colour when owned, else the locked colour.
    void UpdateAllTalentsBgs();
    /// Writes each box's name, description, icon and bonus from its sector's record.
    void InitializeTalentsInfo();
    /// Hides (picked) or shows (not picked) the buy buttons of boxes startNum to endNum inclusive.
    void UpdateButtons(std::vector<TalentBox>& talentBoxArr, bool isPicked, int startNum, int endNum);

    /// The talent reset the diamond vendor sells: clears every tier and every box of every tree,
    /// stores both at once and shows "Alerts.TalentsReseted". The panel shows it when next opened.
    void ResetAllTalents();

    // ---- Saved state ---------------------------------------------------------------------
    /// For each index i of the range tree: range box i, melee box i, general box i, each from
    /// the key of its own tree's member name and i.
    void LoadAllTalentBoxesData();
    /// For each tree: its "tier_1", "tier_2" and "tier_3" flags.
    void LoadTalentsTiersPickedData();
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
    void ShowSectorPage(TalentsSectorType sectorType);
    /// The character's level (1 without experience).
    static int CurrentLevel();
};

}  // namespace game
