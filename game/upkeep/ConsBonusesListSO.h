#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/DesignNameChecks.h"
#include "game/core/Enums.h"

namespace game {

/// One consumable bonus kind as design data: its type and the icon its slot and alert show.
struct ConsBonusSO {
    ConsumableBonusType consumableBonusType = ConsumableBonusType::None;
    std::string iconName;
};

/// The six bonus kinds, read from data/design/bonuses.json.
class ConsBonusesListSO {
public:
    std::vector<ConsBonusSO> bonuses;

    /// Strict: a missing or unknown field, a type that is not a bonus (RestoreHP, None or no
    /// member at all), a kind listed twice or missing, or an icon the art does not know throws a
    /// DataError naming the file and JSON path.
    static ConsBonusesListSO Load(const std::string& path, const DesignNameChecks& checks);
};

}  // namespace game
