#pragma once

#include <string>
#include <vector>

namespace engine {
struct Sprite;
}

namespace game {

/// One crop of the farm (design data, data/design/crops.json): the seed that plants it, the
/// item its harvest gives and its six looks on the plot.
struct CropSO {
    /// Stored per plot while the crop grows there.
    int cropID = 0;
    /// Item code of the seed that plants this crop (a catalogue seed).
    int seedsItem = -1;
    /// Item code of the harvested crop; a pick-up of it is created at harvest.
    int cropPefab = -1;
    /// Stage 0 the sown seed, 1 to 4 growth, 5 ripe (atlas-owned).
    std::vector<const engine::Sprite*> stagesSpritesDryArr;
    /// The atlas names the stage sprites were resolved from.
    std::vector<std::string> stageSpriteNames;
};

}  // namespace game
