#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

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

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes the four levels: brewing, crafting, fishing, cooking.
    void SaveProfessionsLevelAmount();
    /// New game: every level 0 (brewing, crafting, cooking, fishing).
    void ResetProfessionsLevelAmount();
};

}  // namespace game
