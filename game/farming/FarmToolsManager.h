#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
struct Sprite;
class Text;
}  // namespace engine

namespace game {

/// A crop plot as the saved game sees it: its timer's unique string (the prefix of its keys)
/// and how many growth-stage and watering flags it keeps. The scene has no crop plot objects:
/// the records only name the keys that are saved and reset.
struct CropPlotRecord {
    std::string uniqueObjectString;
    /// Stage flags c0 to c7.
    int stageCompleteCount = 8;
    /// Watering flags w0 to w4.
    int stageStartedCount = 5;
};

/// The selected farm tool and seed, and the scene's crop plots. At start it loads the two
/// selections; with no crop plot objects there is nothing else to restore.
class FarmToolsManager : public engine::Component {
public:
    static engine::ObjectRef<FarmToolsManager> instance;
    static constexpr const char* kHostName = "_FarmToolsManager";

    /// Every crop plot of the scene.
    std::vector<CropPlotRecord> cropsObjectsArr;
    /// Item codes of the selected tool and seed, -1 for none (absent: 0, which selects nothing).
    int selectedTool = -1;
    int selectedSeed = -1;
    /// The selected-tool and selected-seed buttons of the two layouts; the second child of each
    /// holds the image that shows the choice. Any may be unset.
    engine::ObjectRef<engine::SceneObject> selectedToolGOUIMobile;
    engine::ObjectRef<engine::SceneObject> selectedToolGOUIPC;
    engine::ObjectRef<engine::SceneObject> selectedSeedGOUIMobile;
    engine::ObjectRef<engine::SceneObject> selectedSeedGOUIPC;
    /// How many of the selected seed are in the bag, in the two layouts.
    engine::ObjectRef<engine::Text> selectedSeedAmountTextMobile;
    engine::ObjectRef<engine::Text> selectedSeedAmountTextPC;
    /// The transparent picture that clears an image (atlas-owned).
    const engine::Sprite* transSprite = nullptr;

    void Awake() override;
    void Start() override;

    /// Reads "ToolPick".
    void LoadToolPick();
    /// Reads "SeedPick".
    void LoadSeedPick();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes selectedTool under "ToolPick" (a tool is chosen or cleared).
    void SaveToolPick();
    /// Writes selectedSeed under "SeedPick" (a seed is chosen or cleared, a crop planted).
    void SaveSeedPick();
    /// Clears the tool (isTool) or the seed selection: -1, both images show transSprite, the
    /// seed's count labels empty, and the selection stored at once.
    void ResetToolOrSeed(bool isTool);
    /// New game: no tool stored (-1).
    void ResetToolPick();
    /// New game: no seed stored (-1).
    void ResetSeedPick();
    /// New game: every plot stored with no crop (-1) and no stage done or watered.
    void ResetCropData();
};

}  // namespace game
