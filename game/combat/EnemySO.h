#pragma once

#include "game/core/Enums.h"

namespace game {

/// The tuning of one enemy kind (design data, data/design/enemies.json): its base numbers
/// before the level scaling, its loot chances, sounds and how it moves.
struct EnemySO {
    EnemyName enemyName = EnemyName::Slime;
    float maxHealth = 0.0f;
    int enemyPower = 0;
    int xpToGiveOnDeath = 0;
    bool isChanceToDropLoot = false;
    /// Loot is dropped when a roll of 1 to 9 is above this.
    int chancesToNoLoot = 9;
    bool isBoss = false;
    int BonusXPToAddForBonusXPChanceTalent = 0;
    int hurtSoundNum = 0;
    int attackSoundNum = 0;
    int deathSoundNum = 0;
    /// World units per second.
    float movementSpeed = 1.0f;
    /// It chases while the player is at most this far away, and attacks when closer than the
    /// minimum.
    float chaseMaxRange = 5.0f;
    float chaseMinRange = 1.0f;
};

}  // namespace game
