/*
 * Loads the icons of the timed consumable bonuses from JSON. ReadBonus checks one record, and Load
 * collects the records and then compares them with the enum. IsTimedBonus decides both which kinds
 * a record may name and which must be present, so the two checks cannot drift apart.
 */
#include "game/upkeep/ConsBonusesListSO.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"

using namespace engine;

namespace game {
namespace {

// Excludes by name, so a new enum member counts as timed, and needs a record, unless it is added
// here.
bool IsTimedBonus(ConsumableBonusType type) {
    return type != ConsumableBonusType::RestoreHP && type != ConsumableBonusType::None;
}

ConsBonusSO ReadBonus(const JsonReader& reader, const DesignNameChecks& checks) {
    reader.AllowOnly({"consumableBonusType", "icon"});
    ConsBonusSO bonus;
    const std::string type = reader.RequiredString("consumableBonusType");
    const std::optional<ConsumableBonusType> parsed = EnumFromName<ConsumableBonusType>(type);
    // Fail throws, so the dereference of parsed below is reached only with a value.
    if (!parsed) {
        reader.Fail("consumableBonusType",
                    fmt::format("\"{}\" is not a member of ConsumableBonusType", type));
    }
    if (!IsTimedBonus(*parsed))
        reader.Fail("consumableBonusType", fmt::format("{} is not a timed bonus", type));
    bonus.consumableBonusType = *parsed;
    bonus.iconName = CheckedSprite(reader, "icon", checks);
    return bonus;
}

}  // namespace

ConsBonusesListSO ConsBonusesListSO::Load(const std::string& path, const DesignNameChecks& checks) {
    const nlohmann::json document = JsonFile::ParseFile(path);
    const JsonReader root(document, path, "");
    root.AllowOnly({"bonuses"});
    ConsBonusesListSO list;
    std::set<ConsumableBonusType> seen;
    for (const auto& [value, jsonPath] : root.Array("bonuses", true)) {
        const JsonReader reader(*value, path, jsonPath);
        ConsBonusSO bonus = ReadBonus(reader, checks);
        // The set catches a repeated kind at its own record, so the error carries that record's
        // path.
        if (!seen.insert(bonus.consumableBonusType).second) {
            reader.Fail("consumableBonusType",
                        fmt::format("a second bonus of the kind {}", EnumName(bonus.consumableBonusType)));
        }
        list.bonuses.push_back(std::move(bonus));
    }
    // Runs after the loop because a gap shows only once the whole array is read.
    for (const auto& [type, name] : EnumTraits<ConsumableBonusType>::members) {
        if (IsTimedBonus(type) && !seen.count(type)) {
            root.Fail("bonuses", fmt::format("there is no bonus of the kind {}", name));
        }
    }
    return list;
}

}  // namespace game
