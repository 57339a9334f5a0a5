#pragma once

// A continuing game with a test enemy spawned at a chosen spot of the real scene, and the
// handles the enemy tests use: the player, the level, the character's stats.

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/EnemyController.h"
#include "game/combat/EnemyMovement.h"
#include "game/combat/EnemySO.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/TalentsManager.h"
#include "game/progression/XPManager.h"
#include "harness/PlayedGame.h"

namespace game::test {

/// Tuning that keeps a test enemy where it was put: it never chases (range 0) and has no home.
inline EnemySO StandingEnemy(float health = 50.0f, int power = 6) {
    EnemySO tuning;
    tuning.maxHealth = health;
    tuning.enemyPower = power;
    tuning.xpToGiveOnDeath = 10;
    tuning.chaseMaxRange = 0.0f;
    tuning.chaseMinRange = 0.0f;
    return tuning;
}

struct EnemyTestGame : PlayedGame {
    engine::SceneObject& player = PlayerMovement::instance->sceneObject();

    /// Spawns an enemy `offset` from the player; it starts on the next frame.
    EnemyController& Spawn(const EnemySO& tuning, engine::Vec3 offset = {20.0f, 0.0f, 0.0f}) {
        engine::SceneObject& root = *h->Find("Enemies");
        engine::SceneObject& enemy = root.CreateChild("TestEnemy" + std::to_string(spawned_++));
        enemy.SetTag("Enemy");
        enemy.transform().SetPosition(player.transform().Position() + offset);
        enemy.AddComponent<engine::CircleCollider2D>(0.4f).SetTrigger(true);
        auto& controller = enemy.AddComponent<EnemyController>();
        controller.ApplyTuning(tuning);
        auto& movement = enemy.AddComponent<EnemyMovement>();
        movement.movementSpeed = tuning.movementSpeed;
        movement.chaseMaxRange = tuning.chaseMaxRange;
        movement.chaseMinRange = tuning.chaseMinRange;
        return controller;
    }

    /// A home marker for an enemy, `offset` from the player.
    engine::SceneObject& Home(engine::Vec3 offset) {
        engine::SceneObject& home = h->Find("Enemies")->CreateChild("TestHome" + std::to_string(spawned_++));
        home.transform().SetPosition(player.transform().Position() + offset);
        return home;
    }

    /// A collider tagged `tag` at `offset` from the player, as the player's attacks are.
    engine::Collider2D& Attacker(const std::string& tag, engine::Vec3 offset) {
        engine::SceneObject& object = h->Find("Enemies")->CreateChild(tag + std::to_string(spawned_++));
        object.SetTag(tag);
        object.transform().SetPosition(player.transform().Position() + offset);
        return object.AddComponent<engine::CircleCollider2D>(0.1f);
    }

    void SetLevel(int level) { XPManager::instance->level = level; }
    /// Worn equipment with these totals (the stats count equipment only while it has durability).
    void Equip(int meleeAP, int rangeAP, int armour) {
        PlayerStatsManager& stats = *PlayerStatsManager::instance;
        stats.durabilityAmount = 100;
        stats.totalMeleeAP = meleeAP;
        stats.totalRangeAP = rangeAP;
        stats.totalArmour = armour;
    }
    void SetArmoryBuff(bool on) {
        for (BuffSO& buff : PlayerStatsManager::instance->buffsArrSO) {
            if (buff.passiveBuffType == PassiveBuffType::ArmoryQuestUnlock) buff.isBuffOn = on;
        }
    }
    /// Owns exactly the talent boxes of `sector` that grant `bonus`, none of any other.
    static void OwnOnly(TalentsSectorType sector, TalentBonusType bonus) {
        TalentsManager& talents = *TalentsManager::instance;
        for (auto* boxes : {&talents.rangeTalentsBox, &talents.meleeTalentsBox, &talents.generalTalentsBox}) {
            for (TalentBox& box : *boxes) box.isUnlocked = false;
        }
        auto& tree = sector == TalentsSectorType::Range   ? talents.rangeTalentsBox
                     : sector == TalentsSectorType::Melee ? talents.meleeTalentsBox
                                                          : talents.generalTalentsBox;
        for (TalentBox& box : tree) box.isUnlocked = box.bonusType == bonus;
    }
    float PlayerHealth() const { return PlayerMovement::instance->playerHealth; }

private:
    int spawned_ = 0;
};

}  // namespace game::test
