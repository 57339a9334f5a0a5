#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace game {

class XPBar;

/// Experience and level. Experience turns into levels as often as it suffices; each level sets
/// the five base stats to the level, shows its alert, plays the level-up sound and heals. Every
/// gain is stored at once. Shows the level and percentage on the screen's top bar and the level
/// line of the character panel. Found on "_XPManager".
class XPManager : public engine::Component {
public:
    static engine::ObjectRef<XPManager> instance;
    static constexpr const char* kHostName = "_XPManager";

    /// What the first level needs; each level-up raises the need by 5 x the new level.
    static constexpr int kFirstLevelTargetXP = 100;
    static constexpr int kTargetXPStepPerLevel = 5;
    /// Health restored by a level-up when the character is hurt.
    static constexpr int kLevelUpHeal = 100;

    /// Current level, at least 1.
    int level = 1;
    /// Experience gathered toward the next level.
    int currentXP = 0;
    /// Experience the current level needs.
    int targetXP = kFirstLevelTargetXP;
    /// The base stats, each equal to the level.
    int meleeAPBase = 1;
    int meleeASBase = 1;
    int rangeAPBase = 1;
    int rangeASBase = 1;
    int armourBase = 1;

    /// The level line of the character panel.
    engine::ObjectRef<engine::Text> levelText;
    /// The level number and the percentage on the top bar.
    engine::ObjectRef<engine::Text> levelTextTopScreenUI;
    engine::ObjectRef<engine::Text> curXpPrecentText;
    /// The bare base values on the character panel.
    engine::ObjectRef<engine::Text> meleeAPBaseText;
    engine::ObjectRef<engine::Text> meleeASBaseText;
    engine::ObjectRef<engine::Text> rangeAPBaseText;
    engine::ObjectRef<engine::Text> rangeASBaseText;
    engine::ObjectRef<engine::Text> armourBaseText;
    engine::ObjectRef<XPBar> xpBar;
    /// Icon of the level-up alert (atlas-owned).
    const engine::Sprite* levelUpUISprite = nullptr;

    void Awake() override;
    /// Loads the stored values, then writes the texts and the base stats.
    void Start() override;

    /// Adds experience (a gain below 0 is ignored) and levels up as often as it suffices, each
    /// level with its own alert, sound and heal; then refreshes the texts and stores the values.
    void AddXP(int xp);
    int ReturnPlayerCurrentLevel() const { return level; }
    /// All five base values = level; their texts written.
    void InitializePlayerBaseStatsByLevel();
    /// "Level: " and the level on the panel, the bare level on the top bar, the percentage.
    void InitializeXpTexts();
    /// The panel's level line in the current language (the panel calls it when it opens).
    void UpdateLevelTextInCharacterTab();
    /// The percentage (currentXP / targetXP, rounded half to even) and the bar.
    void CalculatePrecent();
    /// The bar's maximum follows the target.
    void UpdateTargetXPBar();
    /// The test entry: 15 experience.
    void addXPTest() { AddXP(15); }
    /// currentXP / targetXP x 100, rounded to the nearest whole number, halves to even.
    int ReturnXPPrecent() const;

    /// Loads the three values; an absent or zero level becomes 1, an absent or zero target 100.
    /// Values no game writes (a negative level, target or experience) are reported and replaced
    /// the same way, so a damaged save cannot stall the level-up loop.
    void GetXPData();
    /// Stores level, current and target experience.
    void SaveXPData() const;
    /// New game: level 1, no experience, a target of 100 (stored; the reloaded scene reads them).
    void ResetXPData();

private:
    void LevelUp();
    void LevelUpHeal();
};

}  // namespace game
