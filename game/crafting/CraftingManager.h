#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"
#include "game/core/Enums.h"
#include "game/crafting/CraftingRecipeSO.h"

namespace engine {
class SceneObject;
class Sprite;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class UISpriteAnimation;

/// One material row of the crafting panel.
struct MaterialUI {
    engine::ObjectRef<engine::UIImage> materialImage;
    /// Units the deciding bag slot holds, " / ", units the recipe needs.
    engine::ObjectRef<engine::Text> materialQuantityText;
    engine::ObjectRef<engine::Text> materialnameText;
};

/// The crafting panel shared by the three stations (0 the crafting table, 1 the brewing
/// cauldron, 2 the cooking station): the station's recipe pages, the chosen recipe's result and
/// materials, and the 15-second making of an item. Materials leave the bag only when the item is
/// done; the item goes in through the one placing path, may come twice once the station's
/// profession is mastered, may raise the profession and gives a little experience. Found on
/// "_CraftingManager". The panel's display half is in CraftingManagerPanel.cpp.
class CraftingManager : public engine::Component {
public:
    static engine::ObjectRef<CraftingManager> instance;
    static constexpr const char* kHostName = "_CraftingManager";
    /// The making: this many ticks of kTickSeconds, the bar growing kBarStep wide each tick.
    static constexpr int kCraftingTicks = 150;
    static constexpr float kTickSeconds = 0.1f;
    static constexpr float kBarStep = 3.65f;
    static constexpr float kBarHeight = 25.0f;
    static constexpr int kCountdownSeconds = 15;
    /// Recipe buttons on one page of the panel.
    static constexpr int kRecipesPerPage = 8;

    /// Every recipe (design data), in file order.
    std::vector<CraftingRecipeSO> recipes;

    // ---- Scene data (any of them may be unset) -------------------------------------------
    engine::ObjectRef<engine::SceneObject> craftingTabGO;
    /// The on-screen button that opens the panel while the character stands at a station.
    engine::ObjectRef<engine::SceneObject> craftingButtonGO;
    std::vector<MaterialUI> materialUIArr;
    const engine::Sprite* transperantSprite = nullptr;
    engine::ObjectRef<engine::UIImage> craftingImageIcon;
    engine::ObjectRef<engine::Text> craftingTitleUI;
    engine::ObjectRef<engine::UIImage> craftedItemImage;
    engine::ObjectRef<engine::Text> craftedItemNameText, craftedItemDescText, craftedItemLevelReqText,
        craftedItemProfLevelReqText, craftedItemValueText;
    /// The progress bar: its rectangle's width grows while an item is made.
    engine::ObjectRef<engine::SceneObject> craftingAnimGO;
    engine::ObjectRef<engine::Text> craftingTimerText;
    /// The recipe pages of each station and the parent they share.
    std::vector<engine::ObjectRef<engine::SceneObject>> craftingRecipePagesArr, brewingRecipePagesArr,
        cookingRecipePagesArr;
    engine::ObjectRef<engine::SceneObject> craftingPagesParent, brewingPagesParent, cookingPagesParent;
    const engine::Sprite* craftingTableIcon = nullptr;
    const engine::Sprite* brewingCauldronIcon = nullptr;
    const engine::Sprite* cookingIcon = nullptr;
    /// Each station's working animation on the panel, played while it makes an item.
    engine::ObjectRef<UISpriteAnimation> brewingGOAnim, craftingGOAnim, cookingGOAnim;

    // ---- Run-time ------------------------------------------------------------------------
    /// The character stands at a station.
    bool inRangeOfCraftingTable = false;
    /// Station number of the open panel.
    int currentCraftingNum = 0;
    /// Station number of the station the character stands at (the open button opens it).
    int nearCraftingNum = 0;
    int curRecipePageNum = 0;
    const CraftingRecipeSO* selectedCraftingRecipe = nullptr;
    /// An item is being made.
    bool isCraftingItem = false;

    void Awake() override;
    /// Hides the button and the panel, clears the preview and rows, hides the animations.
    void Start() override;

    // ---- Opening, closing and pages (CraftingManagerPanel.cpp) ---------------------------
    /// A station's bubble or button: every tab closes, the panel opens on that station, and the
    /// crafting tutorial starts if it has not been completed.
    void OpenTab(int craftingNum);
    /// The panel on page 0 of that station, countdown empty.
    void OpenCraftingTab(int craftingNum);
    /// The close button.
    void CloseTab() { CloseCraftingTab(true); }
    /// Refused while an item is being made.
    void CloseCraftingTab(bool isCloseButton);
    void NextRecipePage();
    void PreviousRecipePage();
    /// A recipe button: shows the result and the materials and selects it (ignored while an
    /// item is being made).
    void RecipeClicked(const CraftingRecipeSO& recipe);
    void SelectRecipe(const CraftingRecipeSO& recipe) { selectedCraftingRecipe = &recipe; }
    void ResetSelectedRecipe() { selectedCraftingRecipe = nullptr; }
    /// Sets the station (icon, title, the other stations' pages hidden) and returns its type;
    /// any other number returns None and changes nothing.
    CraftingType ReturnCraftingTypeByNumber(int craftingNum);
    /// Shows only page `page` of station `craftingNum`.
    void UpdateActiveRecipePage(int page, int craftingNum);
    static CraftingType ReturnCurrentCraftingType(int craftingNum);
    void UpdateCraftedItemUI(const CraftingRecipeSO& recipe);
    void UpdateRecipeMaterialsUI(const CraftingRecipeSO& recipe);
    void ResetCraftedItemUI();
    void ResetMaterialsUI();
    void ResetCraftingTimerText();
    void StartGOAnim();
    void DisableAllGOAnim();
    /// The open button: the panel of the station the character stands at.
    void OpenNearStation();
    void EnableCraftingButton();
    void DisableCraftingButton();

    // ---- Making an item ------------------------------------------------------------------
    /// Starts making the selected recipe after the checks: at a station, a recipe chosen, the
    /// station's profession high enough, nothing being made, each material in one bag slot, and
    /// room for the result. A refusal shows its alert and takes nothing.
    void Craft();
    /// Each material lies in one bag slot with at least its quantity.
    bool CheckForCraftingItemMaterials(const CraftingRecipeSO& recipe) const;
    /// Some material lies in a bag slot with exactly one unit (its slot frees up when used).
    bool CheckForCraftingItemMaterialsQuantityOfOne(const CraftingRecipeSO& recipe) const;
    /// Takes every material's quantity from the slots in order, silently.
    void ConsumeAllMaterialsForRecipe(const CraftingRecipeSO& recipe);
    /// Places the made item; returns whether it went in.
    bool AddNewItemToInventory(const CraftingRecipeSO& recipe, bool isExtraItem);
    /// The station's mastery buff is on (the extra copy may come).
    static bool IsViableForExtraItemProc(CraftingType craftingType);
    void StartCraftingTypeUIAlert();
    /// Units of a material in the bag slot holding the most of it.
    static int ReturnLargestBagStack(int itemCode);

private:
    engine::Sequence MakeItem(const CraftingRecipeSO& recipe);
    /// The materials are gone and the item is placed, or, when the bag cannot take the item
    /// any more, nothing is taken at all.
    void FinishItem(const CraftingRecipeSO& recipe);
    /// The made item would fit once the materials are taken.
    bool IsRoomForResult(const CraftingRecipeSO& recipe) const;
    void SetBarWidth(float width);
    void ShowCountdown(int seconds);
    void ShowWorldAlert(const char* key) const;
    std::vector<engine::ObjectRef<engine::SceneObject>>* PagesOf(int craftingNum);
    engine::SceneObject* PagesParentOf(int craftingNum);
};

}  // namespace game
