#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Enums.h"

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
    /// Raises a profession by `amount` up to the maximum, with a floating text and a border
    /// alert; a profession already at the maximum, or another value, changes nothing.
    void IncreaseProfessionLevelAmount(ProfessionType type, int amount);

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes the four levels: brewing, crafting, fishing, cooking.
    void SaveProfessionsLevelAmount();
    /// New game: every level 0 (brewing, crafting, cooking, fishing).
    void ResetProfessionsLevelAmount();
};

}  // namespace game
