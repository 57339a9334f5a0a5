#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/DesignNameChecks.h"
#include "game/core/Enums.h"
#include "game/progression/BuffSO.h"

namespace engine {
class SpriteAtlas;
}

namespace game {

/// The ten passive buffs, read from data/design/buffs.json. The character panel decides
/// whether each is on by its position (the quest unlocks, then the professions, then the
/// fishing book), so the file must list them in that order.
class BuffsListSO {
public:
    /// The buff type each position must carry.
    static constexpr std::array<PassiveBuffType, 10> kBuffOrder{
        PassiveBuffType::ArmoryQuestUnlock,     PassiveBuffType::PotionQuestUnlock,
        PassiveBuffType::TavernQuestUnlock,     PassiveBuffType::GeneralStoreQuestUnlock,
        PassiveBuffType::FishingHutQuestUnlock, PassiveBuffType::BrewingProfUnlock,
        PassiveBuffType::CraftingProfUnlock,    PassiveBuffType::CookingProfUnlock,
        PassiveBuffType::FishingProfUnlock,     PassiveBuffType::FishCollectUnlock,
    };

    std::vector<BuffSO> buffs;

    /// Strict: a missing or unknown field, a wrong type, a buff out of its place, a count other
    /// than ten or an icon the art does not know throws a DataError naming the file and JSON path.
    static BuffsListSO Load(const std::string& path, const DesignNameChecks& checks);
    /// Points every buff at its two icons in the atlas.
    void ResolveSprites(engine::SpriteAtlas& atlas);
};

}  // namespace game
