#pragma once

#include <string>
#include <vector>

#include "game/combat/EnemySO.h"

namespace game {

/// Every enemy kind's tuning, read strictly from data/design/enemies.json.
struct EnemiesListSO {
    std::vector<EnemySO> enemies;

    /// Throws engine::DataError naming the file and the entry on a missing field, a wrong
    /// type, an unknown kind, a kind listed twice or a minimum chase range above the maximum.
    static EnemiesListSO Load(const std::string& path);
    /// The tuning of a kind, or nullptr when the file does not list it.
    const EnemySO* Find(EnemyName enemyName) const;
};

}  // namespace game
