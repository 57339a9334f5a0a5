#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"
#include "game/farming/CropSO.h"
#include "game/farming/FarmingSettingsSO.h"

namespace engine {
class SceneObject;
struct Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class CropTimer;
class SeedUI;
struct ItemDef;

/// A crop plot as the saved game sees it: its timer's unique string (the prefix of its keys)
/// and how many growth-stage and watering flags it keeps. The new-game reset writes the keys of
/// every record, whether or not the map places a plot for it.
struct CropPlotRecord {
    std::string uniqueObjectString;
    /// Stage flags c0 to c7.
    int stageCompleteCount = 8;
    /// Watering flags w0 to w4.
    int stageStartedCount = 5;
};

/// The farm-tool bar: the tool and the seed the player has picked (from the bag's farm tools
/// and seeds), shown on the selected-tool and selected-seed buttons of both layouts; the tool
/// choice panels and the seeds panel; and every crop plot of the scene, whose looks it restores
/// 1.5 s after the start (once the plots and the inventory have loaded). Crop plots, trees,
/// rocks and fishing ask it which tool is selected.
///
/// On PC the X key, and on a gamepad the left trigger, press the action button of the nearest
/// plot the character stands at.
class FarmToolsManager : public engine::Component {
public:
    static engine::ObjectRef<FarmToolsManager> instance;
    static constexpr const char* kHostName = "_FarmToolsManager";
    /// Seconds after the start at which the plots' looks are restored.
    static constexpr float kRestoreCropsDelay = 1.5f;
    static constexpr int kWateringCanCode = 355;

    /// The seeds panel and the two tool-choice panels.
    engine::ObjectRef<engine::SceneObject> availableSeedsTabGO;
    engine::ObjectRef<engine::SceneObject> toolsOptionGOUI_Mobile;
    engine::ObjectRef<engine::SceneObject> toolsOptionGOUI_PC;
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
    /// The entries of the seeds panel.
    std::vector<engine::ObjectRef<SeedUI>> seedsUIArr;
    /// The chosen seed's crop at each of its stages, in the seeds panel.
    std::vector<engine::ObjectRef<engine::UIImage>> cropImagesArrInCropsTab;
    engine::ObjectRef<engine::Text> cropNameText;
    engine::ObjectRef<engine::Text> cropDescText;
    /// Holds the pictures of the chosen seed and of its crop.
    engine::ObjectRef<engine::SceneObject> seedAndCropIconsParent;
    engine::ObjectRef<engine::UIImage> seedIcon;
    engine::ObjectRef<engine::UIImage> cropIcon;
    /// The pictures every plot shares.
    FarmingSettingsSO farmingSettingsSO;
    /// Every crop plot of the scene as the saved game keys it.
    std::vector<CropPlotRecord> cropsObjectsArr;
    /// The plots the map places, in the order of their records.
    std::vector<engine::ObjectRef<CropTimer>> cropTimersArr;
    /// Every crop.
    std::vector<CropSO> cropsSOArr;
    /// Item codes of the selected tool and seed, -1 for none (absent: 0, which selects nothing).
    int selectedTool = -1;
    int selectedSeed = -1;

    void Awake() override;
    /// Hides the panels, loads and shows both selections, and restores the plots 1.5 s later.
    void Start() override;
    /// The plot key (X, the gamepad's left trigger) presses the nearest plot's button.
    void Update() override;

    int ReturnCurrentlyEquipedTool() const { return selectedTool; }

    // ---- The bar -------------------------------------------------------------------------
    /// Picks a tool of the catalogue's farm tools (a tool-choice button).
    void SelectTool(int itemCode);
    /// Picks a seed of the catalogue's farm seeds (a seeds-panel entry); silent when the bag
    /// holds none or it is already picked.
    void SelectSeed(int itemCode);
    /// Opens or closes a tool-choice panel; a click sound when `isSound`.
    void ToggleToolOptionsMobile(bool isSound);
    void ToggleToolOptionsPC(bool isSound);
    /// Opens or closes the seeds panel, with every entry's count refreshed and the details
    /// cleared; a click sound when `isSound`.
    void ToggleSeedsAmountTab(bool isSound);
    /// Redraws the selected tool (its picture only while it is in the bag) and the water bar.
    void UpdateToolUIOnGameLoad();
    /// Redraws the selected seed's picture and bag count.
    void UpdateSeedUIOnGameLoad();
    /// An item left the bag (dropped or destroyed): a selection of it is cleared when the bag
    /// holds none of it any more, else redrawn.
    void IsToolOrSeedStilExists(int itemCode);
    /// Presses the action button of the nearest plot the character stands at; false if none.
    bool PressNearestCropButton();

    // ---- Look-ups (the last matching crop; nullptr when none) ------------------------------
    const CropSO* ReturnCropSOByCropID(int cropID) const;
    const CropSO* ReturnCropSOBySeedID(int seedItemCode) const;
    /// Entry `cropStage` of the crop's stage sprites; nullptr without such a crop or stage.
    const engine::Sprite* ReturnCropStageSprite(int cropID, int cropStage) const;

    /// Rebuilds every plot's look from its flags and timer (see the class comment).
    void UpdateCropStateOnGameStart();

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

private:
    engine::Sequence RestoreCropsAfterStart();
    void RestorePlot(CropTimer& timer);
    const ItemDef* CatalogueTool(int itemCode) const;
    const ItemDef* CatalogueSeed(int itemCode) const;
    void ShowTool(const engine::Sprite* picture);
    void ShowSeed(const engine::Sprite* picture, int count);
    void ShowSeedDetails(const ItemDef& seed);
    void ClearSeedDetails();
};

}  // namespace game
