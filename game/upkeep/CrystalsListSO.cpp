/*
 * Loads the crystal design data into records that the rest of the game finds by position. Load
 * checks the outer shape and the number of entries, then hands entry i together with kOrder[i] to
 * ReadCrystal, which refuses a type that does not belong in that place. The sprite pointers stay
 * null here: a record leaves with its atlas name, to be resolved later.
 */
#include "game/upkeep/CrystalsListSO.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"
#include "game/core/ReadEnum.h"

using namespace engine;

namespace game {
namespace {

constexpr float kMaxBonus = 1000.0f;

CrystalSO ReadCrystal(const JsonReader& reader, CrystalType expected, const DesignNameChecks& checks) {
    reader.AllowOnly(
        {"crystalName", "descKey", "crystalDescription", "crystalSprite", "crystalType", "bonusValue"});
    CrystalSO crystal;
    crystal.crystalType = ReadEnum<CrystalType>(reader, "crystalType", "CrystalType");
    // The types alone being complete is not enough. kOrder[0] is BlueMeleeAttackSpeed, so a first
    // entry of type GreenRangeAttackSpeed fails even if blue follows later in the list.
    if (crystal.crystalType != expected) {
        reader.Fail("crystalType", fmt::format("this place holds the {} crystal", EnumName(expected)));
    }
    crystal.crystalName = CheckedTextKey(reader, "crystalName", checks);
    crystal.descKey = CheckedTextKey(reader, "descKey", checks);
    crystal.crystalDescription = reader.String("crystalDescription", "");
    crystal.crystalSpriteName = CheckedSprite(reader, "crystalSprite", checks);
    crystal.bonusValue = reader.RequiredNumber("bonusValue", 0.0f, kMaxBonus);
    return crystal;
}

}  // namespace

CrystalsListSO CrystalsListSO::Load(const std::string& path, const DesignNameChecks& checks) {
    const nlohmann::json document = JsonFile::ParseFile(path);
    const JsonReader root(document, path, "");
    root.AllowOnly({"crystals"});
    CrystalsListSO list;
    const auto entries = root.Array("crystals", true);
    // This has to come before the loop, because a fifth entry would make kOrder[i] read past its
    // end.
    if (entries.size() != std::size(kOrder)) {
        root.Fail("crystals",
                  fmt::format("expected {} crystals, found {}", std::size(kOrder), entries.size()));
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const JsonReader reader(*entries[i].first, path, entries[i].second);
        list.crystals.push_back(ReadCrystal(reader, kOrder[i], checks));
    }
    return list;
}

}  // namespace game
