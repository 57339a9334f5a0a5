#pragma once

#include <string>

#include "game/core/Enums.h"

namespace engine {
struct Sprite;
}

namespace game {

struct ItemDef;

/// One relic as design data.
struct RelicSO {
    RelicType relicType = RelicType::NONE;
    /// Localization keys of the name and of the bonus description.
    std::string relicNameKey;
    std::string relicBonusDescKey;
    /// Speed or water added by the two value relics.
    int bonusAmount = 0;
    /// The gem consumed on activation, by catalogue code (-1 for the NONE record, which needs
    /// none), and its catalogue entry once the scene is built.
    int relicReqGemItemCode = -1;
    const ItemDef* relicReqGemItemScript = nullptr;
    /// Atlas name of the icon, and the icon resolved when the scene is built.
    std::string relicIconName;
    const engine::Sprite* relicIcon = nullptr;
    /// A designer's note, not shown.
    std::string note;
};

}  // namespace game
