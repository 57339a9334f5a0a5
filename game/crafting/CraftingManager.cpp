/*
 * Turns the selected recipe into an item in the player's inventory. `Craft` checks the request and
 * starts the timed `MakeItem` sequence, which moves the bar and countdown and then calls
 * `FinishItem`. That step checks the bag again, because it may have changed during the waits, and
 * only then takes the materials, adds the item and grants the skill point and experience.
 * `isCraftingItem` is set for the whole making and keeps a second one from starting.
 */
#include "game/crafting/CraftingManager.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/crafting/ProfessionsManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/items/Item.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/XPManager.h"

using namespace engine;

namespace game {

ObjectRef<CraftingManager> CraftingManager::instance;

void CraftingManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one CraftingManager exists in the scene!");
}

void CraftingManager::Start() {
    // Puts the crafting panel in its idle state. With the range flag false, `Craft` refuses every
    // request until the flag is set.
    DisableCraftingButton();
    if (SceneObject* tab = craftingTabGO.Get()) tab->SetActive(false);
    inRangeOfCraftingTable = false;
    ResetCraftedItemUI();
    ResetMaterialsUI();
    DisableAllGOAnim();
}

// ---- Checks ------------------------------------------------------------------------------------

int CraftingManager::ReturnLargestBagStack(int itemCode) {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return 0;
    // Stacks are compared, not added up: bag slots holding 3 and 5 of the item give 5. The result
    // is 0 when no bag slot holds it.
    int most = 0;
    for (const ObjectRef<InventorySlot>& ref : inventory->bagSlots) {
        const InventorySlot* slot = ref.Get();
        if (slot && slot->itemCode == itemCode) most = std::max(most, slot->itemQuantity);
    }
    return most;
}

bool CraftingManager::CheckForCraftingItemMaterials(const CraftingRecipeSO& recipe) const {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return false;
    // Every material must pass, and a recipe without materials passes at once.
    return std::all_of(recipe.recipeMaterials.begin(), recipe.recipeMaterials.end(),
                       [inventory](const RecipeMaterialSO& material) {
                           return inventory->IsItemQuantityExistInBagSlot(material.materialItemCode,
                                                                          material.materialQuantity);
                       });
}

bool CraftingManager::CheckForCraftingItemMaterialsQuantityOfOne(const CraftingRecipeSO& recipe) const {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return false;
    // One matching material is enough, because using up a single unit can free its slot. A recipe
    // without materials gives false here.
    return std::any_of(recipe.recipeMaterials.begin(), recipe.recipeMaterials.end(),
                       [inventory](const RecipeMaterialSO& material) {
                           return inventory->IsItemQtyOfOne(material.materialItemCode);
                       });
}

bool CraftingManager::IsRoomForResult(const CraftingRecipeSO& recipe) const {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    // An item code missing from the catalogue counts as no room, so `FinishItem` stops before any
    // material is taken.
    const ItemDef* made = inventory ? inventory->ReturnItemScriptByItemCode(recipe.recipeItemCode) : nullptr;
    if (!made) return false;
    if (inventory->IsFreeSlotAvailableByItemCode(*made)) return true;
    // Taking the materials empties a bag slot when a slot they are taken from runs out: walk
    // the slots in the order the taking does.
    for (const RecipeMaterialSO& material : recipe.recipeMaterials) {
        // Only simulates the taking; no slot is changed. If 5 are needed and the first matching
        // slot is a bag slot holding 3, all 3 would go, the slot would empty and there is room. If
        // it holds 8, only 5 would go, 3 would remain and the walk moves on to the next material.
        int missing = material.materialQuantity;
        for (const ObjectRef<InventorySlot>& ref : inventory->allInventorySlots) {
            const InventorySlot* slot = ref.Get();
            if (missing <= 0) break;
            if (!slot || slot->itemCode != material.materialItemCode || slot->itemQuantity <= 0) continue;
            const int take = std::min(missing, slot->itemQuantity);
            missing -= take;
            // The walk covers every inventory slot, but one outside the bag does not count as room
            // even when it is emptied. What it supplies still lowers `missing`.
            const bool isBagSlot =
                std::any_of(inventory->bagSlots.begin(), inventory->bagSlots.end(),
                            [slot](const ObjectRef<InventorySlot>& bag) { return bag.Get() == slot; });
            if (isBagSlot && take == slot->itemQuantity) return true;
        }
    }
    return false;
}

bool CraftingManager::IsViableForExtraItemProc(CraftingType craftingType) {
    const PlayerStatsManager* stats = PlayerStatsManager::instance.Get();
    if (!stats) return false;
    // Each station has its own passive that allows the extra item; a recipe with no station never
    // gets one.
    switch (craftingType) {
        case CraftingType::CraftingTable:
            return stats->IsSpecificPassiveBuffTypeActive(PassiveBuffType::CraftingProfUnlock);
        case CraftingType::BrewingCauldron:
            return stats->IsSpecificPassiveBuffTypeActive(PassiveBuffType::BrewingProfUnlock);
        case CraftingType::Cooking:
            return stats->IsSpecificPassiveBuffTypeActive(PassiveBuffType::CookingProfUnlock);
        case CraftingType::None:
            return false;
    }
    return false;
}

// ---- Making an item ----------------------------------------------------------------------------

void CraftingManager::ShowWorldAlert(const char* key) const {
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->ShowWorldAlertTexts(Localize(key));
}

void CraftingManager::Craft() {
    // The checks run in order and the first failure decides which alert is shown.
    if (!inRangeOfCraftingTable) return ShowWorldAlert("Alerts.YouNeedACraftingTable");
    const CraftingRecipeSO* recipe = selectedCraftingRecipe;
    if (!recipe) return;
    const ProfessionsManager* professions = ProfessionsManager::instance.Get();
    // Without a professions manager the level is 0, so only recipes that require no level can
    // still be made.
    const float level =
        professions ? professions->CheckForProfessionSkillLevelAmount(currentCraftingNum) : 0.0f;
    if (level < static_cast<float>(recipe->profLvlReq))
        return ShowWorldAlert("Alerts.YouProfessionSkillNotHighEnough");
    // A repeated request during a making is dropped without an alert. The range and level checks
    // come earlier, so their alerts can still appear meanwhile.
    if (isCraftingItem) return;
    if (!CheckForCraftingItemMaterials(*recipe)) return ShowWorldAlert("Alerts.NotEnoughMaterialsToCraft");
    const InventoryManager* inventory = InventoryManager::instance.Get();
    // A quick test before the wait: an empty bag slot, or a material whose single unit will free
    // one. `IsRoomForResult` looks at the actual stacks when the item is finished.
    if (!inventory ||
        (!inventory->CheckIfEmptyBagSlotExist() && !CheckForCraftingItemMaterialsQuantityOfOne(*recipe)))
        return ShowWorldAlert("Alerts.InventoryIsFull");
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
    // The sequence keeps a reference to the recipe through its waits, so the recipe must outlive
    // the making. Selecting another one meanwhile does not change what is made.
    StartSequence(MakeItem(*recipe));
}

Sequence CraftingManager::MakeItem(const CraftingRecipeSO& recipe) {
    isCraftingItem = true;
    if (PlayerMovement* player = PlayerMovement::instance.Get()) player->isCrafting = true;
    float width = 0.0f;
    int countdown = kCountdownSeconds;
    SetBarWidth(width);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->CraftingItemSound(recipe.craftingType);
    StartCraftingTypeUIAlert();
    StartGOAnim();
    // The bar grows by `kBarStep` on every tick and the countdown drops by one on ticks 10, 20, 30
    // and so on. The countdown ends at 0 only if `kCraftingTicks` is ten times
    // `kCountdownSeconds`, so these constants must be changed together.
    for (int tick = 1; tick <= kCraftingTicks; ++tick) {
        ShowCountdown(countdown);
        co_await Wait(kTickSeconds);
        width += kBarStep;
        SetBarWidth(width);
        if (tick % 10 == 0) {
            --countdown;
            ShowCountdown(countdown);
        }
    }
    // `FinishItem` may return early with an alert. The lines after it run either way, so a refused
    // item still releases the player and resets the panel.
    FinishItem(recipe);
    isCraftingItem = false;
    // Looked up again, since the player found before the waits may no longer exist.
    if (PlayerMovement* player = PlayerMovement::instance.Get()) player->isCrafting = false;
    SetBarWidth(0.0f);
    ResetCraftedItemUI();
    ResetMaterialsUI();
    ResetSelectedRecipe();
    ResetCraftingTimerText();
    DisableAllGOAnim();
}

void CraftingManager::FinishItem(const CraftingRecipeSO& recipe) {
    // The bag may have changed during the making (items sold, dropped or picked up). Nothing is
    // taken for an item that cannot be made or cannot go in: the materials stay in the bag.
    if (!CheckForCraftingItemMaterials(recipe)) return ShowWorldAlert("Alerts.NotEnoughMaterialsToCraft");
    if (!IsRoomForResult(recipe)) return ShowWorldAlert("Alerts.InventoryIsFull");
    // Taking the materials must come before adding the item, because the slot they free may be the
    // only room for it.
    ConsumeAllMaterialsForRecipe(recipe);
    AddNewItemToInventory(recipe, false);
    // The point goes to the profession of the station that made the item (a station's number
    // is its CraftingType), whichever panel is open by now.
    if (ProfessionsManager* professions = ProfessionsManager::instance.Get())
        professions->CheckForProfessionCraftingSkillPoint(static_cast<int>(recipe.craftingType));
    constexpr int kLowestExtraRoll = 5;
    // The roll is made only when the station's passive is active. The extra item costs no further
    // materials.
    if (IsViableForExtraItemProc(recipe.craftingType) && Random::Shared().Range(1, 10) >= kLowestExtraRoll)
        AddNewItemToInventory(recipe, true);
    if (XPManager* xp = XPManager::instance.Get()) xp->AddXP(Random::Shared().Range(2, 10));
}

void CraftingManager::ConsumeAllMaterialsForRecipe(const CraftingRecipeSO& recipe) {
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return;
    // Each material is reduced by the quantity for one item, which `FinishItem` has just confirmed
    // to be present.
    for (const RecipeMaterialSO& material : recipe.recipeMaterials)
        inventory->ReduceItemQuantityInInventoryBag(material.materialItemCode, material.materialQuantity);
}

bool CraftingManager::AddNewItemToInventory(const CraftingRecipeSO& recipe, bool isExtraItem) {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    const ItemDef* made = inventory ? inventory->ReturnItemScriptByItemCode(recipe.recipeItemCode) : nullptr;
    if (!made) return false;
    // A catalogue source: no world object is removed afterwards.
    const bool placed = Item::AddNewOrExistingItem(*made, false, true, false);
    AnimationsManager* animations = AnimationsManager::instance.Get();
    // Alerts are optional: the item has already been handled, and the result is returned the same
    // way without them.
    if (!animations) return placed;
    if (isExtraItem) {
        // `FinishItem` checks room only for the first item, so the extra one may not fit and is
        // announced only when it was placed.
        if (placed) animations->ShowBorderUIAlert(made->itemSprite, Localize("Alerts.ExtraItemAdded"));
    } else {
        animations->ShowHomeAlertTexts(Localize("Alerts.CraftedNewItem") + ": " +
                                       Localize(made->localNameKey) + "!");
    }
    return placed;
}

void CraftingManager::StartCraftingTypeUIAlert() {
    AnimationsManager* animations = AnimationsManager::instance.Get();
    if (!animations) return;
    // Keys and icons are matched by position: 0 is the crafting table, 1 the cauldron and 2
    // cooking. A new station needs an entry in both arrays and a wider range check below.
    static constexpr const char* kKeys[] = {"Alerts.CraftingStarted", "Alerts.BrewingStarted",
                                            "Alerts.CookingStarted"};
    const Sprite* icons[] = {craftingTableIcon, brewingCauldronIcon, cookingIcon};
    // Must stay ahead of the conversion to an unsigned index, where a negative number would become
    // a huge one.
    if (currentCraftingNum < 0 || currentCraftingNum > 2) return;
    const auto n = static_cast<size_t>(currentCraftingNum);
    animations->ShowBorderUIAlert(icons[n], Localize(kKeys[n]) + " . . .");
}

void CraftingManager::SetBarWidth(float width) {
    if (SceneObject* bar = craftingAnimGO.Get()) {
        // Only the width changes with progress; the height is fixed. A missing bar or rect
        // transform skips the drawing and does not stop the making.
        if (RectTransform* rect = bar->rectTransform()) rect->SetSize({width, kBarHeight});
    }
}

void CraftingManager::ShowCountdown(int seconds) {
    if (Text* text = craftingTimerText.Get()) text->text = std::to_string(seconds);
}

}  // namespace game
