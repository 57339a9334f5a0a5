/*
 * Loads the relic records from JSON and looks them up by type. Load parses the file, passes each
 * array element to ReadRelic, and refuses duplicates as they come and gaps at the end, so a
 * returned table holds exactly one record per RelicType member. Errors go through
 * JsonReader::Fail, which ends the load. The item catalogue must already be loaded, since gem
 * codes are resolved against it here.
 */
#include "game/upkeep/AllRelicsData_SO.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"
#include "game/core/ReadEnum.h"
#include "game/items/ItemsListSO.h"

using namespace engine;

namespace game {
namespace {

// Small enough that the cast of bonusAmount to int loses nothing.
constexpr int64_t kMaxBonusAmount = 10000;

RelicSO ReadRelic(const JsonReader& reader, const ItemsListSO& catalogue, const DesignNameChecks& checks) {
    reader.AllowOnly({"relicType", "relicNameKey", "relicBonusDescKey", "bonusAmount", "relicReqGemItemCode",
                      "relicIcon", "note"});
    RelicSO relic;
    relic.relicType = ReadEnum<RelicType>(reader, "relicType", "RelicType");
    relic.relicNameKey = CheckedTextKey(reader, "relicNameKey", checks);
    relic.relicBonusDescKey = CheckedTextKey(reader, "relicBonusDescKey", checks);
    relic.bonusAmount = static_cast<int>(reader.Integer("bonusAmount", 0, kMaxBonusAmount, 0));
    relic.relicIconName = CheckedSprite(reader, "relicIcon", checks);
    relic.note = reader.String("note", "");
    // NONE leaves before the gem is read, because the gem code is required from here on; a NONE
    // record that has one is refused, not ignored.
    if (relic.relicType == RelicType::NONE) {
        if (reader.Has("relicReqGemItemCode"))
            reader.Fail("relicReqGemItemCode", "the NONE record takes no gem");
        return relic;
    }
    relic.relicReqGemItemCode = static_cast<int>(reader.RequiredInteger("relicReqGemItemCode", 0, INT32_MAX));
    // Resolved once at load, so users of the relic need no catalogue search.
    relic.relicReqGemItemScript = catalogue.ReturnItemByCode(relic.relicReqGemItemCode);
    if (!relic.relicReqGemItemScript) {
        reader.Fail("relicReqGemItemCode",
                    fmt::format("there is no item with code {}", relic.relicReqGemItemCode));
    }
    return relic;
}

}  // namespace

// The result points into allRelicsDataArr, so adding or removing records can invalidate it.
const RelicSO* AllRelicsData_SO::ReturnRelic(RelicType type) const {
    for (const RelicSO& relic : allRelicsDataArr) {
        if (relic.relicType == type) return &relic;
    }
    return nullptr;
}

AllRelicsData_SO AllRelicsData_SO::Load(const std::string& path, const ItemsListSO& catalogue,
                                        const DesignNameChecks& checks) {
    const nlohmann::json document = JsonFile::ParseFile(path);
    const JsonReader root(document, path, "");
    root.AllowOnly({"allRelicsDataArr"});
    AllRelicsData_SO data;
    std::set<RelicType> seen;
    for (const auto& [value, jsonPath] : root.Array("allRelicsDataArr", true)) {
        const JsonReader reader(*value, path, jsonPath);
        RelicSO relic = ReadRelic(reader, catalogue, checks);
        // insert reports false for a type already seen; the check comes before the record is moved
        // into the table.
        if (!seen.insert(relic.relicType).second)
            reader.Fail("relicType",
                        fmt::format("a second record of the relic {}", EnumName(relic.relicType)));
        data.allRelicsDataArr.push_back(std::move(relic));
    }
    // Walking the enum's members means a newly added RelicType makes the load fail until the data
    // has a record for it.
    for (const auto& [type, name] : EnumTraits<RelicType>::members) {
        if (!seen.count(type))
            root.Fail("allRelicsDataArr", fmt::format("there is no record of the relic {}", name));
    }
    return data;
}

}  // namespace game
