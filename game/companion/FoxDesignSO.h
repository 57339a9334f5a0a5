#pragma once

#include <string>

namespace game {

class FoxAbilities;
class FoxMovement;

/// The fox's tuning, read from data/design/fox.json: what its abilities give and cost, and its
/// speeds and ranges.
struct FoxDesignSO {
    int hpBonus = 0;
    int hpBonusEnergyCost = 0;
    int meleeEnergyCost = 0;
    int meleeAPBonusAmount = 0, meleeAPDuration = 0, meleeASBonusAmount = 0, meleeASDuration = 0;
    int rangeEnergyCost = 0;
    int rangeAPBonusAmount = 0, rangeAPDuration = 0, rangeASBonusAmount = 0, rangeASDuration = 0;
    float normalSpeed = 0.0f;
    float chaseSpeed = 0.0f;
    float chaseMaxRange = 0.0f;
    float chaseMinRange = 0.0f;

    /// Strict: a missing or unknown field, a value out of range, or a minimum range not below the
    /// maximum throws a DataError naming the file and JSON path.
    static FoxDesignSO Load(const std::string& path);

    void ApplyTo(FoxAbilities& abilities) const;
    void ApplyTo(FoxMovement& movement) const;
};

}  // namespace game
