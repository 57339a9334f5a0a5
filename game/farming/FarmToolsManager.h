#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// A crop plot as the saved game sees it: its timer's unique string (the prefix of its keys)
/// and how many growth-stage and watering flags it keeps. The game has no crop plot with its
/// timer yet.
struct CropPlotRecord {
    std::string uniqueObjectString;
    /// Stage flags c0 to c7.
    int stageCompleteCount = 8;
    /// Watering flags w0 to w4.
    int stageStartedCount = 5;
};

/// The selected farm tool and seed, and the scene's crop plots. At start it loads the two
/// selections; there are no plots to restore yet.
class FarmToolsManager : public engine::Component {
public:
    static engine::ObjectRef<FarmToolsManager> instance;
    static constexpr const char* kHostName = "_FarmToolsManager";

    /// Every crop plot of the scene.
    std::vector<CropPlotRecord> cropsObjectsArr;
    /// Item codes of the selected tool and seed, -1 for none (absent: 0, which selects nothing).
    int selectedTool = -1;
    int selectedSeed = -1;

    void Awake() override;
    void Start() override;

    /// Reads "ToolPick".
    void LoadToolPick();
    /// Reads "SeedPick".
    void LoadSeedPick();
};

}  // namespace game
