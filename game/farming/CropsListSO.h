#pragma once

#include <string>
#include <vector>

#include "game/core/DesignNameChecks.h"
#include "game/farming/CropSO.h"

namespace game {

struct ItemsListSO;

/// The farm's design data beside the plot records of data/design/crops.json: every crop
/// ("crops") and the pictures all plots share ("settings"), as atlas names.
struct CropsListSO {
    /// Number of looks of a crop: the seed, four growth steps and the ripe crop.
    static constexpr int kStageCount = 6;

    /// The crops with their stage sprite names (the sprites are resolved in the scene).
    std::vector<CropSO> cropsSOArr;

    /// Atlas names of the FarmingSettingsSO pictures.
    struct SettingsNames {
        std::string groundWithGrass, groundClean, groundWet;
        std::string hoeIcon, wateringCanIcon, basketIcon, plantSeed, transSprite;
    } settings;

    /// Reads "crops" and "settings" of crops.json. Strict: a missing, unknown or mistyped field,
    /// a cropID used twice, a seed that is not one of the catalogue's farming seeds, a crop item
    /// the catalogue lacks, not exactly six stage sprites, or a sprite the art does
    /// not know throws engine::DataError naming the file and the JSON path.
    static CropsListSO Load(const std::string& path, const ItemsListSO& catalogue,
                            const DesignNameChecks& checks = {});
};

}  // namespace game
