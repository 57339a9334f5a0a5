/*
 * Reads the enemy table from a JSON file and looks entries up by name. Load parses the file and
 * passes each element of "enemies" to ReadEnemy, which checks every field before the entry joins
 * the list. Load also uses Find to refuse a name that is already there.
 */
#include "game/combat/EnemiesListSO.h"

#include <fmt/format.h>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"
#include "game/core/ReadEnum.h"

using namespace engine;

namespace game {
namespace {

// The range limits only the number itself. The lengths of the clip arrays are not known here, so
// SoundManager::PlayEnemySound checks the index it is given.
int SoundNumber(const JsonReader& reader, std::string_view key) {
    return static_cast<int>(reader.RequiredInteger(key, 0, 99));
}

EnemySO ReadEnemy(const JsonReader& reader) {
    reader.AllowOnly({"enemyName", "maxHealth", "enemyPower", "xpToGiveOnDeath", "isChanceToDropLoot",
                      "chancesToNoLoot", "isBoss", "bonusXP", "hurtSoundNum", "attackSoundNum",
                      "deathSoundNum", "movementSpeed", "chaseMaxRange", "chaseMinRange"});
    EnemySO enemy;
    enemy.enemyName = ReadEnum<EnemyName>(reader, "enemyName", "EnemyName");
    enemy.maxHealth = reader.RequiredNumber("maxHealth", 1.0f, 100000.0f);
    enemy.enemyPower = static_cast<int>(reader.RequiredInteger("enemyPower", 0, 10000));
    enemy.xpToGiveOnDeath = static_cast<int>(reader.RequiredInteger("xpToGiveOnDeath", 0, 100000));
    // Boolean takes a fallback, so a missing key would quietly read as false. This test makes the
    // key mandatory, whereas isBoss may be left out and is then false.
    if (!reader.Has("isChanceToDropLoot")) reader.Fail("isChanceToDropLoot", "is missing");
    enemy.isChanceToDropLoot = reader.Boolean("isChanceToDropLoot", false);
    enemy.chancesToNoLoot = static_cast<int>(reader.RequiredInteger("chancesToNoLoot", 0, 9));
    enemy.isBoss = reader.Boolean("isBoss", false);
    enemy.BonusXPToAddForBonusXPChanceTalent = static_cast<int>(reader.RequiredInteger("bonusXP", 0, 100000));
    enemy.hurtSoundNum = SoundNumber(reader, "hurtSoundNum");
    enemy.attackSoundNum = SoundNumber(reader, "attackSoundNum");
    enemy.deathSoundNum = SoundNumber(reader, "deathSoundNum");
    enemy.movementSpeed = reader.RequiredNumber("movementSpeed", 0.0f, 100.0f);
    enemy.chaseMaxRange = reader.RequiredNumber("chaseMaxRange", 0.0f, 1000.0f);
    enemy.chaseMinRange = reader.RequiredNumber("chaseMinRange", 0.0f, 1000.0f);
    // Equal limits pass: 5 and 5 are accepted, a minimum of 6 with a maximum of 5 is not.
    if (enemy.chaseMinRange > enemy.chaseMaxRange) {
        reader.Fail("chaseMinRange", "is above chaseMaxRange: the enemy could never chase");
    }
    return enemy;
}

}  // namespace

EnemiesListSO EnemiesListSO::Load(const std::string& path) {
    const nlohmann::json document = JsonFile::ParseFile(path);
    const JsonReader root(document, path, "");
    root.AllowOnly({"enemies"});
    EnemiesListSO list;
    for (const auto& [entry, at] : root.Array("enemies", true)) {
        const JsonReader reader(*entry, path, at);
        EnemySO enemy = ReadEnemy(reader);
        // Must run before push_back, or each entry would find itself.
        if (list.Find(enemy.enemyName)) {
            reader.Fail("enemyName", fmt::format("{} is listed twice", EnumName(enemy.enemyName)));
        }
        list.enemies.push_back(enemy);
    }
    return list;
}

// Returns null for an unlisted name. The pointer leads into the vector, so it holds only while the
// list lives and its entries are not added to or removed.
const EnemySO* EnemiesListSO::Find(EnemyName enemyName) const {
    for (const EnemySO& enemy : enemies) {
        if (enemy.enemyName == enemyName) return &enemy;
    }
    return nullptr;
}

}  // namespace game
