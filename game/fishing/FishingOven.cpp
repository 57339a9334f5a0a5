/*
 * Runs the fish oven's panel, from choosing a fish in the bag to putting the finished dish there.
 * Opening lists the cookable slots and builds their entries; picking a fish stores its slot
 * number, item code and possible dishes, and a picked dish is checked against those. CookFish
 * tests range, wood, picks and bag room, then starts CookingSequence, which grows the bar, calls
 * FinishDish and rebuilds the list. The bag can change meanwhile, so the slot is looked up again
 * by number and compared with the stored item code. isCooking_ holds off new picks, a second dish
 * and the close button until the sequence ends.
 */
#include "game/fishing/FishingOven.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/feedback/AnimationsManager.h"
#include "game/fishing/FishItemOvenUI.h"
#include "game/fishing/FishOvenObject.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/items/Item.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/UISpriteAnimation.h"

using namespace engine;

namespace game {
namespace {

void SetText(const ObjectRef<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}

// Changes the icon inside the entry; an entry or icon that is not there is skipped, so callers
// need no checks of their own.
void SetPicture(const ObjectRef<FishItemOvenUI>& entry, const Sprite* sprite) {
    if (FishItemOvenUI* ui = entry.Get()) {
        if (UIImage* icon = ui->fishIcon.Get()) icon->sprite = sprite;
    }
}

/// "Description (Value: n)".
std::string DescriptionWithValue(const std::string& descriptionKey, int value) {
    return fmt::format("{} ({}: {})", Localize(descriptionKey), Localize("ItemInspect.ItemCurValue"), value);
}

void PlayClick() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
}

}  // namespace

ObjectRef<FishingOven> FishingOven::instance;

void FishingOven::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveComponent,
                    "More than one FishingOven in the scene!");
}

void FishingOven::Start() {
    if (SceneObject* tab = fishOvenTab.Get()) tab->SetActive(false);
    if (SceneObject* guide = guideTabGO.Get()) guide->SetActive(false);
    // A bar of 0 by 0 is the idle state: size alone hides it, and its active flag is not touched
    // here.
    SetBarSize(0.0f, 0.0f);
}

// ---- The panel --------------------------------------------------------------------------

void FishingOven::OpenOvenTab() {
    if (SceneObject* guide = guideTabGO.Get()) guide->SetActive(false);
    // BuildFishEntries only appends, so the old entries have to go first, and the slot list must
    // be fresh before the entries are built from it.
    DestroyFishEntries();
    ListCookableFish();
    BuildFishEntries();
    UpdateWoodText();
    // Each opening starts with nothing picked. A dish already cooking is not affected, because
    // CookingSequence works on its own copies of the picks.
    curClickedbackpackSlot = -1;
    curPickedFishCode_ = -1;
    curPickedRecipe = -1;
    SetAllFishHighlights(false);
    SetAllRecipeHighlights(false);
    ClearFishLabels();
    ClearRecipeLabels();
    PlayClick();
    if (SceneObject* tab = fishOvenTab.Get()) {
        // Over the rest of the interface, and the panel the d-pad and keys play.
        tab->SetAsLastSibling();
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->Open(*tab);
        } else {
            tab->SetActive(true);
        }
    }
}

void FishingOven::CloseOvenTab() {
    // Closing would destroy the entries and reset the recipe in the middle of a dish, so it is
    // refused until the sequence clears isCooking_.
    if (isCooking_) {
        ShowWorldAlert("Alerts.CantCloseWindow");
        return;
    }
    if (SceneObject* tab = fishOvenTab.Get()) tab->SetActive(false);
    PlayClick();
    DestroyFishEntries();
    SetAllRecipeHighlights(false);
    ClearFishLabels();
    // Only the recipe pick is reset here; the fish's slot and code keep their values until
    // OpenOvenTab clears them.
    ResetPickedRecipe();
}

// Unlike CloseOvenTab, this leaves the entries and picks as they are and cancels nothing, so a
// dish in the oven carries on.
void FishingOven::HideOvenTab() {
    if (SceneObject* tab = fishOvenTab.Get()) tab->SetActive(false);
}

void FishingOven::OpenGuideTab() {
    PlayClick();
    if (SceneObject* guide = guideTabGO.Get()) guide->SetActive(true);
}

void FishingOven::CloseGuideTab() {
    PlayClick();
    if (SceneObject* guide = guideTabGO.Get()) guide->SetActive(false);
}

// Keeps slot numbers rather than pointers, so the slots are looked up afresh when used. With no
// inventory the list ends up empty.
void FishingOven::ListCookableFish() {
    inventorySlotsList.clear();
    const InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return;
    for (const ObjectRef<InventorySlot>& ref : inventory->bagSlots) {
        const InventorySlot* slot = ref.Get();
        // The test is per slot, so the same kind of fish in two slots is listed twice and either
        // stack can be picked.
        if (slot && slot->isCookableFish && !slot->isEmpty) inventorySlotsList.push_back(slot->slotNumber);
    }
}

// Needs a current inventorySlotsList and an empty fishEntriesArr. If the list object, inventory,
// template or scene is missing, nothing is built.
void FishingOven::BuildFishEntries() {
    SceneObject* list = layoutgroupRect.Get();
    const InventoryManager* inventory = InventoryManager::instance.Get();
    if (!list || !inventory || !fishPrefabUI || !SceneManager::HasCurrent()) return;
    const float w = fishPrefabUIWidth;
    // With the default width 80 and spacing 8, three fish make the list 3 * 88 = 264 wide and 80
    // high, with entries at x = 0, 88 and 176.
    if (RectTransform* rect = list->rectTransform())
        rect->SetSize({static_cast<float>(inventorySlotsList.size()) * (w + paddleValueX), w});
    for (size_t k = 0; k < inventorySlotsList.size(); ++k) {
        const InventorySlot* slot = inventory->SlotAt(inventorySlotsList[k]);
        if (!slot) continue;
        SceneObject& object = SceneManager::Current().Instantiate(fishPrefabUI, list);
        // Side by side from the list's left edge, as a horizontal layout places them.
        if (RectTransform* rect = object.rectTransform())
            rect->SetAnchoredPosition({static_cast<float>(k) * (w + paddleValueX), 0.0f});
        FishItemOvenUI* entry = object.GetComponent<FishItemOvenUI>();
        if (!entry) continue;
        // The slot number ties the entry to the bag: PickFishUISlot compares it to find the entry
        // to light up.
        entry->slotNumInBackpack = slot->slotNumber;
        if (UIImage* icon = entry->fishIcon.Get()) icon->sprite = slot->itemSprite;
        SetText(entry->fishQty, std::to_string(slot->itemQuantity));
        entry->SetHighlight(false);
        fishEntriesArr.push_back(entry);
    }
}

// An entry whose object has already gone is passed over; clearing the array afterwards keeps the
// highlight loops off destroyed entries.
void FishingOven::DestroyFishEntries() {
    for (const ObjectRef<FishItemOvenUI>& entry : fishEntriesArr) {
        if (FishItemOvenUI* ui = entry.Get()) Destroy(&ui->sceneObject());
    }
    fishEntriesArr.clear();
}

void FishingOven::UpdateWoodText() {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    // With no inventory the label shows 0 wood.
    const int wood = inventory ? inventory->ReturnItemQuantityByItemCode(kWoodItemCode) : 0;
    SetText(curWoodAmountText, fmt::format("{}: {}", Localize("FishOven.Wood"), wood));
}

void FishingOven::SetAllFishHighlights(bool on) {
    for (const ObjectRef<FishItemOvenUI>& entry : fishEntriesArr) {
        if (FishItemOvenUI* ui = entry.Get()) ui->SetHighlight(on);
    }
}

void FishingOven::SetAllRecipeHighlights(bool on) {
    for (const ObjectRef<FishItemOvenUI>& entry : availableRecipesArr) {
        if (FishItemOvenUI* ui = entry.Get()) ui->SetHighlight(on);
    }
}

void FishingOven::ClearFishLabels() {
    SetText(cookedFishNametText, Localize("FishOven.PickAFish"));
    SetText(cookingFishDescText, "");
    SetPicture(pickedFishGO, tranSprite);
}

void FishingOven::ClearRecipeLabels() {
    SetText(recipeNametText, Localize("FishOven.PickARecipe"));
    SetText(recipeDescText, "");
    SetPicture(pickedRecipeGO, tranSprite);
}

void FishingOven::ShowWorldAlert(const char* key) const {
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->ShowWorldAlertTexts(Localize(key));
}

// ---- Picking ----------------------------------------------------------------------------

void FishingOven::PickFishUISlot(int slotNum) {
    // Picking the same fish again would otherwise reset the recipe chosen for it.
    if (isCooking_ || slotNum == curClickedbackpackSlot) return;
    const InventoryManager* inventory = InventoryManager::instance.Get();
    const InventorySlot* slot = inventory ? inventory->SlotAt(slotNum) : nullptr;
    if (!slot) return;
    // This must come before the new dishes are lit below, because it switches every recipe
    // highlight off.
    ResetPickedRecipe();
    SetAllFishHighlights(false);
    curClickedbackpackSlot = slotNum;
    // The code is kept beside the slot number so that PickedFishSlot can tell when the slot has
    // since been given another item.
    curPickedFishCode_ = slot->itemCode;
    for (const ObjectRef<FishItemOvenUI>& entry : fishEntriesArr) {
        if (FishItemOvenUI* ui = entry.Get(); ui && ui->slotNumInBackpack == slotNum) ui->SetHighlight(true);
    }
    SetPicture(pickedFishGO, slot->itemSprite);
    SetText(cookedFishNametText, Localize(slot->itemNameKey));
    SetText(cookingFishDescText, DescriptionWithValue(slot->itemDescriptionKey, slot->itemValue));
    // A fish without dishes offers none, rather than the dishes of the fish picked before.
    availableRecipesCodesForCurPickedFish.clear();
    // The inventory is known to exist here, since a slot was found through it. The dish codes are
    // copied, so PickRecipe can check them without searching the item list again.
    for (const ItemDef& fish : inventory->itemsListSO.fishItemsList) {
        if (fish.itemCode == slot->itemCode && !fish.possibleFoodItemCode.empty())
            availableRecipesCodesForCurPickedFish = fish.possibleFoodItemCode;
    }
    const auto& dishes = availableRecipesCodesForCurPickedFish;
    for (const ObjectRef<FishItemOvenUI>& entry : availableRecipesArr) {
        FishItemOvenUI* ui = entry.Get();
        if (ui && std::find(dishes.begin(), dishes.end(), ui->recipeItemCode) != dishes.end())
            ui->SetHighlight(true);
    }
    PlayClick();
}

void FishingOven::PickRecipe(int recipeItemCode) {
    if (isCooking_) return;
    // This test comes first, so repeating the current choice gets its own message rather than
    // going through the checks below.
    if (recipeItemCode == curPickedRecipe) {
        ShowWorldAlert("Alerts.ThisRecipeIsAlreadyPicked");
        return;
    }
    if (curClickedbackpackSlot == -1) {
        ShowWorldAlert("Alerts.PickAFishToCookFirst");
        return;
    }
    const auto& dishes = availableRecipesCodesForCurPickedFish;
    const InventoryManager* inventory = InventoryManager::instance.Get();
    const ItemDef* dish = inventory ? inventory->ReturnItemScriptByItemCode(recipeItemCode) : nullptr;
    // A dish must both exist as an item and be among the picked fish's dishes. A refused one
    // leaves the earlier choice and its labels unchanged.
    if (!dish || std::find(dishes.begin(), dishes.end(), recipeItemCode) == dishes.end()) {
        ShowWorldAlert("Alerts.PickAValidRecipe");
        return;
    }
    SetText(recipeNametText, Localize(dish->localNameKey));
    SetText(recipeDescText, DescriptionWithValue(dish->localDescKey, dish->itemValue));
    SetPicture(pickedRecipeGO, dish->itemSprite);
    curPickedRecipe = recipeItemCode;
    PlayClick();
}

// Drops the fish but leaves the recipe pick and the recipe highlights alone; ResetPickedRecipe
// handles those.
void FishingOven::ResetPickedFishUISlot() {
    curClickedbackpackSlot = -1;
    curPickedFishCode_ = -1;
    SetAllFishHighlights(false);
    ClearFishLabels();
}

void FishingOven::ResetPickedRecipe() {
    curPickedRecipe = -1;
    SetAllRecipeHighlights(false);
    ClearRecipeLabels();
}

// ---- Cooking ----------------------------------------------------------------------------

InventorySlot* FishingOven::PickedFishSlot() const {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    InventorySlot* slot = inventory ? inventory->SlotAt(curClickedbackpackSlot) : nullptr;
    return slot && !slot->isEmpty && slot->itemCode == curPickedFishCode_ ? slot : nullptr;
}

// The order of the checks decides which message appears: distance comes first, then wood, then the
// picks, then room in the bag. CookingSequence starts only when all of them pass.
void FishingOven::CookFish() {
    const FishOvenObject* oven = fishOvenObject.Get();
    if (!oven || !oven->inRange) {
        ShowWorldAlert("Alerts.YouAreTooFarAway");
        return;
    }
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory || !inventory->IsItemExistInBag(kWoodItemCode)) {
        ShowWorldAlert("Alerts.NoWood");
        return;
    }
    // A press while a dish cooks, or with no fish picked, is ignored without a message.
    if (isCooking_ || curClickedbackpackSlot == -1) return;
    // A fish that has left its slot since it was picked stops the cooking here too, with the same
    // message as a missing recipe.
    if (curPickedRecipe == -1 || !PickedFishSlot()) {
        ShowWorldAlert("Alerts.PickARecipe");
        return;
    }
    // A stack of the dish with room, or a free slot for a new one.
    const bool room = inventory->ReturnItemQuantityByItemCode(curPickedRecipe) % kBagStackSize != 0 ||
                      inventory->CheckIfEmptyBagSlotExist();
    // Holding 45 of the dish gives 45 % 20 = 5, an unfinished stack with room. Holding 0 or 40
    // gives 0, so a free slot is needed.
    if (!room) {
        ShowWorldAlert("Alerts.InventoryIsFull");
        return;
    }
    // The picks are passed by value, so later changes to the members cannot turn this dish into
    // another one.
    StartSequence(CookingSequence(curPickedRecipe, curClickedbackpackSlot, curPickedFishCode_));
}

void FishingOven::SetBarSize(float width, float height) {
    if (SceneObject* bar = craftingAnimGO.Get()) {
        if (RectTransform* rect = bar->rectTransform()) rect->SetSize({width, height});
    }
}

// CookingSequence sets this at its start and clears it at its end; an early exit added there would
// have to clear it as well.
void FishingOven::SetPlayerCrafting(bool crafting) const {
    if (PlayerMovement* player = PlayerMovement::instance.Get()) player->isCrafting = crafting;
}

// Takes 150 steps of 0.1 s, 15 seconds in all, then a pause of 0.8 s before the list is rebuilt.
// isCooking_ stays true through that pause, so nothing can be picked while the entries are gone.
Sequence FishingOven::CookingSequence(int dishCode, int slotNum, int fishCode) {
    isCooking_ = true;
    SetPlayerCrafting(true);
    if (UISpriteAnimation* animation = ovenImageAnim.Get()) animation->Func_PlayUIAnim();
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->CraftingItemSound(CraftingType::Cooking);
    SetBarSize(0.0f, kBarHeight);
    for (int step = 1; step <= kCookingSteps; ++step) {
        co_await Wait(kCookingStepSeconds);
        // The width grows by 1.55 per step: 77.5 at step 75 and 232.5 at step 150.
        SetBarSize(kBarStepWidth * static_cast<float>(step), kBarHeight);
    }
    SetBarSize(0.0f, 0.0f);
    // The result is kept until after the pause, where it decides whether a wood is taken.
    const bool made = FinishDish(dishCode, slotNum, fishCode);
    if (UISpriteAnimation* animation = ovenImageAnim.Get()) {
        animation->Func_StopUIAnim();
        // Set after the stop, so the oven rests on its default picture and not on a frame of the
        // animation.
        if (UIImage* image = animation->m_Image.Get()) image->sprite = defaultOvenSprite;
    }
    DestroyFishEntries();

    co_await Wait(kRebuildDelaySeconds);
    // Listed again from the bag, so a stack that lost its last fish to this dish is not offered
    // any more.
    ListCookableFish();
    BuildFishEntries();
    curClickedbackpackSlot = -1;
    curPickedFishCode_ = -1;
    ResetPickedRecipe();
    // The wood burnt for the dish.
    if (InventoryManager* inventory = InventoryManager::instance.Get(); inventory && made)
        inventory->ReduceItemQuantityInInventoryBag(kWoodItemCode, 1);
    // Has to follow the wood being taken, or the label would show the count from before the dish.
    UpdateWoodText();
    ClearFishLabels();
    isCooking_ = false;
    SetPlayerCrafting(false);
}

// Rechecks everything that CookFish checked in the bag about 15 seconds earlier. The wood is only
// tested here; CookingSequence takes it when this returns true.
bool FishingOven::FinishDish(int dishCode, int slotNum, int fishCode) {
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return false;
    const ItemDef* dish = inventory->ReturnItemScriptByItemCode(dishCode);
    InventorySlot* slot = inventory->SlotAt(slotNum);
    // The fish and the wood may have gone while it cooked (sold from the bag); then nothing is
    // made, and nothing is taken.
    const bool fishThere = slot && !slot->isEmpty && slot->itemCode == fishCode;
    if (!dish || !fishThere || !inventory->IsItemExistInBag(kWoodItemCode)) return false;
    // A full bag keeps the fish and the wood: the placing path has said so.
    if (!Item::AddNewOrExistingItem(*dish, false, true, false)) return false;
    // The fish is taken only after the dish has gone in, so a failed add costs the player nothing.
    inventory->ReduceItemAmount(*slot, 1, true);
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowBorderUIAlert(dish->itemSprite,
                                      Localize(dish->localNameKey) + " " + Localize("Alerts.Created"));
    }
    return true;
}

}  // namespace game
