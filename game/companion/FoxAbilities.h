#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// The fox companion's energy and whether its abilities are unlocked. At start it loads both.
/// The game has no fox to feed or to use them: they are only loaded, saved and reset.
class FoxAbilities : public engine::Component {
public:
    static engine::ObjectRef<FoxAbilities> instance;
    static constexpr const char* kHostName = "_FoxAbilities";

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
