#pragma once

#include <string>
#include <vector>

#include "game/core/DesignNameChecks.h"
#include "game/upkeep/CrystalSO.h"

namespace game {

/// The four enchanting crystals, read from data/design/crystals.json.
class CrystalsListSO {
public:
    /// The order the enchanting manager indexes them by: BlueMeleeAttackSpeed,
    /// GreenRangeAttackSpeed, PurpleMeleeAttackPower, YellowRangeAttackPower.
    static constexpr CrystalType kOrder[] = {
        CrystalType::BlueMeleeAttackSpeed, CrystalType::GreenRangeAttackSpeed,
        CrystalType::PurpleMeleeAttackPower, CrystalType::YellowRangeAttackPower};

    std::vector<CrystalSO> crystals;

    /// Strict: a missing or unknown field, a crystal out of the order above (the saved crystal
    /// number and the bonuses are positions in it), a negative bonus, or a sprite or text key
    /// `checks` does not know throws a DataError naming the file and JSON path.
    static CrystalsListSO Load(const std::string& path, const DesignNameChecks& checks);
};

}  // namespace game
