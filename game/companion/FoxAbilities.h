#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// The fox companion's energy and whether its abilities are unlocked. At start it loads both;
/// snacks and abilities come with the fox itself.
class FoxAbilities : public engine::Component {
public:
    static engine::ObjectRef<FoxAbilities> instance;

    /// Current energy, 0 to maxEnergy (absent: 0).
    int curEnergyAmount = 0;
    /// The abilities panel is unlocked.
    bool isPetSkillsUnlocked = false;
    int maxEnergy = 100;

    void Awake() override;
    void Start() override;

    /// Reads "PetEnergyAmount".
    void LoadPetEnergyAmount();
    /// Reads "IsPetSkillsUnlocked".
    void LoadIsPetSkillsUnlockedData();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes curEnergyAmount under "PetEnergyAmount".
    void SavePetEnergyAmount();
    /// Writes isPetSkillsUnlocked under "IsPetSkillsUnlocked".
    void SaveIfPetSkillsUnlocked();
    /// Stores a full 100 energy (new game, new-game start, a quest reward); reload to use it.
    void ResetPetEnergyAmount();
    /// Stores the abilities as locked (new game, new-game start); reload to use it.
    void ResetIsPetSkillUnlockedData();
};

}  // namespace game
