/*
 * Builds the crop list from the design file and refuses the whole file at the first value that
 * fails a check. Load reads the shared picture names first, then passes each entry of "crops" to
 * LoadCrop, which checks its numbers against the item catalogue and its sprite names against the
 * art checks. The catalogue must therefore be filled before Load is called. Only names are stored
 * here, as the sprites themselves are resolved later. A failed check throws, so a caller never
 * receives a partly filled list.
 */
#include "game/farming/CropsListSO.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"
#include "game/items/ItemsListSO.h"

using namespace engine;

namespace game {
namespace {

// Upper bound passed for a cropID. It fits an int, so the narrowing cast in LoadCrop loses
// nothing.
constexpr int64_t kMaxCropID = 100000;

bool IsFarmingSeed(const ItemsListSO& catalogue, int itemCode) {
    return std::any_of(catalogue.farmingSeeds.begin(), catalogue.farmingSeeds.end(),
                       [itemCode](const ItemDef& seed) { return seed.itemCode == itemCode; });
}

std::string SpriteName(const JsonReader& reader, std::string_view key, const DesignNameChecks& checks) {
    return CheckedSprite(reader, key, checks);
}

void LoadSettings(const JsonReader& root, const DesignNameChecks& checks, CropsListSO::SettingsNames& out) {
    const JsonReader settings = root.Object("settings");
    // A key outside this list is an error, so a new picture needs its name here as well as a read
    // below.
    settings.AllowOnly({"groundWithGrass", "groundClean", "groundWet", "hoeIcon", "wateringCanIcon",
                        "basketIcon", "plantSeed", "transSprite"});
    out.groundWithGrass = SpriteName(settings, "groundWithGrass", checks);
    out.groundClean = SpriteName(settings, "groundClean", checks);
    out.groundWet = SpriteName(settings, "groundWet", checks);
    out.hoeIcon = SpriteName(settings, "hoeIcon", checks);
    out.wateringCanIcon = SpriteName(settings, "wateringCanIcon", checks);
    out.basketIcon = SpriteName(settings, "basketIcon", checks);
    out.plantSeed = SpriteName(settings, "plantSeed", checks);
    out.transSprite = SpriteName(settings, "transSprite", checks);
}

CropSO LoadCrop(const JsonReader& crop, const ItemsListSO& catalogue, const DesignNameChecks& checks) {
    crop.AllowOnly({"cropID", "seedsItem", "cropPefab", "stagesSpritesDryArr"});
    CropSO record;
    record.cropID = static_cast<int>(crop.RequiredInteger("cropID", 0, kMaxCropID));
    record.seedsItem = static_cast<int>(crop.RequiredInteger("seedsItem", 0, INT32_MAX));
    // The seed must be in farmingSeeds, not merely somewhere in the catalogue, because
    // FarmToolsManager::SelectSeed looks only in that list.
    if (!IsFarmingSeed(catalogue, record.seedsItem))
        crop.Fail("seedsItem",
                  fmt::format("{} is not one of the catalogue's farming seeds", record.seedsItem));
    record.cropPefab = static_cast<int>(crop.RequiredInteger("cropPefab", 0, INT32_MAX));
    if (!catalogue.Contains(record.cropPefab))
        crop.Fail("cropPefab", fmt::format("there is no catalogue item {}", record.cropPefab));
    const auto stages = crop.Array("stagesSpritesDryArr", true);
    // The position in this array is the stage number used for look-ups: entry 0 is the seed and
    // entry 5 the ripe crop. A list of five or seven sprites is refused.
    if (stages.size() != CropsListSO::kStageCount) {
        crop.Fail("stagesSpritesDryArr",
                  fmt::format("has {} sprites; a crop needs {} (seed, four growth steps, ripe)",
                              stages.size(), CropsListSO::kStageCount));
    }
    for (const auto& [value, path] : stages) {
        // The type is tested before the value is read as a string, so a number here is reported
        // with its own path.
        if (!value->is_string() || value->get<std::string>().empty())
            crop.FailAt(path, "expected a sprite name");
        const std::string name = value->get<std::string>();
        if (!checks.SpriteExists(name))
            crop.FailAt(path, fmt::format("there is no sprite \"{}\"", name));
        record.stageSpriteNames.push_back(name);
    }
    return record;
}

}  // namespace

CropsListSO CropsListSO::Load(const std::string& path, const ItemsListSO& catalogue,
                              const DesignNameChecks& checks) {
    const nlohmann::json document = JsonFile::ParseFile(path);
    const JsonReader root(document, path, "");
    CropsListSO list;
    LoadSettings(root, checks, list.settings);
    std::set<int> ids;
    for (const auto& [value, entryPath] : root.Array("crops", true)) {
        const JsonReader crop(*value, path, entryPath);
        CropSO record = LoadCrop(crop, catalogue, checks);
        // insert gives false in `second` when the id is already in the set. With ids 1, 2, 1 the
        // third entry fails. The test reads record before the move below empties it.
        if (!ids.insert(record.cropID).second)
            crop.Fail("cropID", fmt::format("{} names another crop too", record.cropID));
        list.cropsSOArr.push_back(std::move(record));
    }
    return list;
}

}  // namespace game
