#pragma once

#include <string>
#include <vector>

#include "game/core/DesignNameChecks.h"
#include "game/upkeep/RelicSO.h"

namespace game {

class ItemsListSO;

/// Every relic, one record per RelicType including NONE, read from data/design/relics.json.
class AllRelicsData_SO {
public:
    std::vector<RelicSO> allRelicsDataArr;

    /// The first record of that type, or nullptr.
    const RelicSO* ReturnRelic(RelicType type) const;

    /// Strict: a missing or unknown field, a type listed twice or missing, a gem code the
    /// catalogue does not know (every relic but NONE names one), or a sprite or text key
    /// `checks` does not know throws a DataError naming the file and JSON path.
    static AllRelicsData_SO Load(const std::string& path, const ItemsListSO& catalogue,
                                 const DesignNameChecks& checks);
};

}  // namespace game
