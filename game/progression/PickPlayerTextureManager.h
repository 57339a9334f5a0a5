#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// The chosen character class and how often it was changed for coins. At start it loads both;
/// the character's look follows the class when the scene is built.
class PickPlayerTextureManager : public engine::Component {
public:
    static engine::ObjectRef<PickPlayerTextureManager> instance;
    static constexpr const char* kHostName = "_PickPlayerTextureManager";

    /// The current class, a ClassType value (absent: 0, BeastMaster).
    int classNum = 0;
    /// How many paid changes were made.
    int classPicksAmount = 0;

    void Awake() override;
    void Start() override;

    /// Loads classNum from "PlayerClassNum" and classPicksAmount from "ClassPicksAmount".
    void LoadPlayerClassData();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes classNum under "PlayerClassNum" (a class is picked, a name confirmed).
    void SavePlayerClassNumData();
    /// Writes classPicksAmount under "ClassPicksAmount" (a paid class change).
    void SaveClassPicksAmount();
    /// New game: the class held now is stored, unchanged.
    void ResetPlayerClassNumData();
    /// New game: no paid changes yet.
    void ResetClassPicksAmount();
};

}  // namespace game
