#pragma once

#include <string>

#include "game/core/Enums.h"

namespace engine {
class Sprite;
}

namespace game {

/// One passive buff of the character panel (design data, data/design/buffs.json): what it
/// does, its two icons and the texts shown when it is on and when it is still locked.
struct BuffSO {
    PassiveBuffType passiveBuffType = PassiveBuffType::ArmoryQuestUnlock;
    std::string buffName;
    std::string buffDescription;
    /// Set at run time from the saved game: the buff's condition is met.
    bool isBuffOn = false;
    /// Atlas names of the two icons, and the sprites they resolve to (atlas-owned).
    std::string buffIconName;
    std::string buffLockedName;
    const engine::Sprite* buffIcon = nullptr;
    const engine::Sprite* buffLocked = nullptr;
    /// Where it is unlocked, in English and as a text key; the text key of its effect.
    std::string unlockAtName;
    std::string unlockAtNameKey;
    std::string descKey;
};

}  // namespace game
