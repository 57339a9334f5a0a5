#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"

namespace engine {
class SceneObject;
class Text;
class UIImage;
}  // namespace engine

namespace game {

/// The four profession levels. At start it loads them (absent: 0).
class ProfessionsManager : public engine::Component {
public:
    static engine::ObjectRef<ProfessionsManager> instance;
    static constexpr const char* kHostName = "_ProfessionsManager";

    /// Levels are stored as floats; whole numbers in practice.
    float brewingProfLevel = 0.0f;
    float craftingProfLevel = 0.0f;
    float fishingProfLevel = 0.0f;
    float cookingProfLevel = 0.0f;
    int maxProfessionsLevel = 100;

    void Awake() override;
    void Start() override;

    /// Reads the four levels from the store.
    void LoadProfessionsLevelData();

    /// A catch's chance of a fishing point: 5 in 9 (a draw of 1 to 9 that is 5 or more). Rolled
    /// at any level; at the maximum a won point changes nothing.
    void CheckForFishingSkillPoint();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes the four levels: brewing, crafting, fishing, cooking.
    void SaveProfessionsLevelAmount();
    /// New game: every level 0 (brewing, crafting, cooking, fishing).
    void ResetProfessionsLevelAmount();

    // ---- Levels, points and the professions page -----------------------------------------
    /// Each shows the level, " / " and the maximum (any may be unset).
    engine::ObjectRef<engine::Text> brewingAmountText, craftingAmountText, fishingAmountText,
        cookingAmountText;
    /// Each fills by level / maximum.
    engine::ObjectRef<engine::UIImage> brewingBar, craftingBar, fishingBar, cookingBar;
    /// The professions page over the character panel.
    engine::ObjectRef<engine::SceneObject> professionsTabGO;

    /// Raises a profession by `amount`, never past the maximum; one already at the maximum stays
    /// as it is and nothing is shown. Stores the levels at once, refreshes its bar and text,
    /// shows the point as a floating text and a border alert, and turns the profession's passive
    /// buff on when it reaches the maximum.
    void IncreaseProfessionLevelAmount(ProfessionType type, int amount);
    /// The level of a profession; 0 for a value that names none.
    float ReturnProfessionLevelAmount(ProfessionType type) const;
    /// The level of a crafting station's profession: 0 crafting, 1 brewing, 2 cooking; 0 for
    /// any other number.
    float CheckForProfessionSkillLevelAmount(int craftingNum) const;
    /// Each rolls 1 to 9 and, on 5 or more, raises its profession by one point.
    void CheckForCraftingSkillPoint();
    void CheckForBrewingSkillPoint();
    void CheckForCookingSkillPoint();
    /// Rolls for the profession of the crafting panel's current station.
    void CheckForProfessionSkillPoint();
    /// Rolls for a station's profession (0 crafting, 1 brewing, 2 cooking) while it is below 100.
    void CheckForProfessionCraftingSkillPoint(int craftingNum);
    void UpdateAllProfessionsUI();
    void UpdateProfessionsUIBarAndText(ProfessionType type);
    /// Shows the professions page with fresh bars and texts, or hides it.
    void OpenProfessionsTab();
    void CloseProfessionsTab();

private:
    /// The roll every profession point is decided by: 5 in 9.
    static bool IsSkillPointRolled();
    float* ProfessionLevel(ProfessionType type);
};

}  // namespace game
