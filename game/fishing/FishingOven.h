#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/sequence/SequenceScheduler.h"

namespace engine {
class SceneObject;
struct Sprite;
class Text;
}  // namespace engine

namespace game {

class FishItemOvenUI;
class FishOvenObject;
class InventorySlot;
class UISpriteAnimation;

/// The fish oven at the fishing hut: its panel lists every bag slot holding a cookable fish;
/// picking one lights up the recipes it can become; picking one of those and pressing cook
/// burns for 15 seconds, then adds the dish to the bag and takes one fish and one wood. While
/// it cooks the panel cannot be closed and its entries ignore clicks. Lives on the fishing
/// manager's object ("_FishingManager").
class FishingOven : public engine::Component {
public:
    static engine::ObjectRef<FishingOven> instance;
    static constexpr int kWoodItemCode = 6001;
    /// The most of one item a bag slot holds.
    static constexpr int kBagStackSize = 20;
    static constexpr int kCookingSteps = 150;
    static constexpr float kCookingStepSeconds = 0.1f;
    /// The cooking bar's growth per step, and its height.
    static constexpr float kBarStepWidth = 1.55f;
    static constexpr float kBarHeight = 40.0f;
    /// The pause between a dish done and the panel rebuilt.
    static constexpr float kRebuildDelaySeconds = 0.8f;

    /// Design: spacing added per fish entry in the list's width.
    float paddleValueX = 8.0f;
    engine::ObjectRef<engine::SceneObject> fishOvenTab;
    /// One fish entry (with a FishItemOvenUI), `fishPrefabUIWidth` wide and as high.
    engine::ObjectTemplate fishPrefabUI;
    float fishPrefabUIWidth = 80.0f;
    /// The list that holds the fish entries.
    engine::ObjectRef<engine::SceneObject> layoutgroupRect;
    engine::ObjectRef<engine::Text> curWoodAmountText;
    /// The oven picture, animated while a dish cooks.
    engine::ObjectRef<UISpriteAnimation> ovenImageAnim;
    const engine::Sprite* defaultOvenSprite = nullptr;
    engine::ObjectRef<engine::Text> cookedFishNametText;
    engine::ObjectRef<engine::Text> cookingFishDescText;
    engine::ObjectRef<engine::Text> recipeNametText;
    engine::ObjectRef<engine::Text> recipeDescText;
    /// Design: one entry per dish, each with its recipeItemCode.
    std::vector<engine::ObjectRef<FishItemOvenUI>> availableRecipesArr;
    /// The cooking bar.
    engine::ObjectRef<engine::SceneObject> craftingAnimGO;
    /// The oven's help panel.
    engine::ObjectRef<engine::SceneObject> guideTabGO;
    /// The big pictures of the picked fish and dish.
    engine::ObjectRef<FishItemOvenUI> pickedFishGO;
    engine::ObjectRef<FishItemOvenUI> pickedRecipeGO;
    /// The transparent picture that clears them.
    const engine::Sprite* tranSprite = nullptr;
    engine::ObjectRef<FishOvenObject> fishOvenObject;
    /// The dishes of the picked fish.
    std::vector<int> availableRecipesCodesForCurPickedFish;
    /// The picked fish's bag slot number, -1 for none.
    int curClickedbackpackSlot = -1;
    /// The picked dish's item code, -1 for none.
    int curPickedRecipe = -1;
    /// Slot numbers of the cookable fish found in the bag, in bag order.
    std::vector<int> inventorySlotsList;
    /// The fish entries now in the list, in the same order.
    std::vector<engine::ObjectRef<FishItemOvenUI>> fishEntriesArr;

    /// Registers; a second one logs "More than one FishingOven in the scene!" and is removed
    /// (its object, the fishing manager's, stays).
    void Awake() override;
    /// Hides the panel and the help panel.
    void Start() override;

    /// Fills and opens the panel: the bag's cookable fish, the wood count, nothing picked.
    void OpenOvenTab();
    /// Closes the panel, unless a dish is cooking ("Alerts.CantCloseWindow").
    void CloseOvenTab();
    /// Hides the panel at once, also while cooking (the character left the oven).
    void HideOvenTab();
    void OpenGuideTab();
    void CloseGuideTab();
    /// Starts cooking the picked fish into the picked dish, or says why not.
    void CookFish();
    /// Picks the fish of a bag slot (ignored while cooking or when it is picked already).
    void PickFishUISlot(int slotNum);
    /// Picks a dish for the picked fish (ignored while cooking).
    void PickRecipe(int recipeItemCode);
    void ResetPickedFishUISlot();
    void ResetPickedRecipe();
    /// A dish is cooking.
    bool IsCooking() const { return isCooking_; }

private:
    bool isCooking_ = false;
    /// The item code of the picked fish, to tell whether its slot still holds it.
    int curPickedFishCode_ = -1;

    void ListCookableFish();
    void BuildFishEntries();
    void DestroyFishEntries();
    void UpdateWoodText();
    void SetAllFishHighlights(bool on);
    void SetAllRecipeHighlights(bool on);
    void ClearFishLabels();
    void ClearRecipeLabels();
    void ShowWorldAlert(const char* key) const;
    void SetBarSize(float width, float height);
    void SetPlayerCrafting(bool crafting) const;
    /// The picked fish's slot, when it still holds the picked fish.
    InventorySlot* PickedFishSlot() const;
    engine::Sequence CookingSequence(int dishCode, int slotNum, int fishCode);
    /// Adds the dish and takes the fish, unless the fish or the wood went or the bag is full.
    /// Returns whether the dish was made.
    bool FinishDish(int dishCode, int slotNum, int fishCode);
};

}  // namespace game
