// The crafting panel: opening and closing, the stations' recipe pages, the result preview and the
// material rows: the display half of CraftingManager.

#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/crafting/CraftingManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/items/InventoryManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISpriteAnimation.h"

using namespace engine;

namespace game {
namespace {

// Leaves a label alone when its reference resolves to nothing, so callers pass scene fields
// without checking them first.
void SetText(const ObjectRef<Text>& ref, const std::string& value) {
    if (Text* text = ref.Get()) text->text = value;
}

// Takes a pointer to a SoundManager method so that the null check sits in one place. It fits only
// methods without arguments, which is why OpenOrCloseUISound(false) is called directly further
// down.
void PlaySound(void (SoundManager::*sound)()) {
    if (SoundManager* sounds = SoundManager::instance.Get()) (sounds->*sound)();
}

/// What the preview says about the made item beside its own description.
std::string DescriptionOf(const ItemDef& item) {
    // The sentences are joined with ". "; a description that ends its own sentence keeps one.
    std::string own = Localize(item.localDescKey);
    // The empty check must come first, because back() on an empty string is undefined. Only one
    // full stop goes: "Tasty..." becomes "Tasty..".
    if (!own.empty() && own.back() == '.') own.pop_back();
    // A healing item keeps its amount in itemHP, every other bonus type in bonusValue; the
    // duration comes from the same field for both.
    const int bonus =
        item.consumableBonusType == ConsumableBonusType::RestoreHP ? item.itemHP : item.bonusValue;
    const std::string bonusText =
        InventoryManager::ReturnConsumableBonusTypeName(item.consumableBonusType, bonus, item.bonusDuration);
    // A potion shows its bonus text alone and drops its own description, while food shows both.
    // For food, an own text of "Warm." is cut to "Warm" above and joined as "Warm. " plus the
    // bonus.
    switch (item.itemType) {
        case ItemType::Potion:
            return bonusText;
        case ItemType::Food:
            return own + ". " + bonusText;
        case ItemType::MeleeWeapon:
        case ItemType::RangeWeapon:
            return own + ". " + Localize("ItemInspect.AttackPower") + ": " +
                   std::to_string(item.attackPower) + ". " + Localize("ItemInspect.AttackSpeed") + ": " +
                   std::to_string(item.attackSpeed);
        case ItemType::Armor:
            return own + ". " + Localize("ChrTab.TotalArmor") + " " + std::to_string(item.armorAmount);
        default:
            return own;
    }
}

}  // namespace

// ---- Opening and closing -----------------------------------------------------------------------

void CraftingManager::OpenTab(int craftingNum) {
    // Closing comes before opening; the other way round this call could shut the panel that was
    // just opened.
    if (UIManager* ui = UIManager::instance.Get()) ui->CloseAllTabs();
    OpenCraftingTab(craftingNum);
    TutorialDialogueManager::StartTutorialIfNotCompleted(TutorialType::Craftingtab);
}

// With no item in the making, an unknown station number leaves the panel closed and silent. During
// a making the number is not looked at, so currentCraftingNum and the visible page stay as they
// were.
void CraftingManager::OpenCraftingTab(int craftingNum) {
    SceneObject* tab = craftingTabGO.Get();
    if (!tab) return;
    // While an item is being made the panel comes back as it was: the making belongs to its
    // station, whichever station's button brought the panel back.
    if (!isCraftingItem) {
        // Besides validating the number, this call stores the station and hides the other
        // stations' pages, so it has to run before the page is chosen.
        if (ReturnCraftingTypeByNumber(craftingNum) == CraftingType::None) return;
        UpdateActiveRecipePage(0, craftingNum);
        ResetCraftingTimerText();
    }
    tab->SetAsLastSibling();
    // Without an AnimationsManager the panel is switched on directly, so opening does not depend
    // on the animation.
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Open(*tab);
    } else {
        tab->SetActive(true);
    }
    if (UIManager* ui = UIManager::instance.Get()) ui->TabOpen();
    PlaySound(&SoundManager::PlayParchmentSound);
}

// The flag decides only whether the closing sound plays; CraftingTable passes false when the
// character walks off. During a making the method returns before touching anything, so the preview
// and the selected recipe survive.
void CraftingManager::CloseCraftingTab(bool isCloseButton) {
    if (isCraftingItem) return;
    SceneObject* tab = craftingTabGO.Get();
    // Done before the panel is examined, so the open button becomes clickable again even if the
    // panel was already closed.
    if (SceneObject* button = craftingButtonGO.Get()) {
        if (Button* open = button->GetComponent<Button>()) open->interactable = true;
    }
    // A panel that is already inactive gets neither the TabClose call nor the sound, but the
    // clearing below still runs.
    if (tab && tab->ActiveSelf()) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->Close(tab);
        } else {
            tab->SetActive(false);
        }
        if (UIManager* ui = UIManager::instance.Get()) ui->TabClose();
        if (isCloseButton) {
            if (SoundManager* sounds = SoundManager::instance.Get()) sounds->OpenOrCloseUISound(false);
        }
    }
    // The selection is dropped together with the preview, so a recipe must be clicked again after
    // the panel is reopened.
    ResetCraftedItemUI();
    ResetMaterialsUI();
    ResetSelectedRecipe();
}

void CraftingManager::OpenNearStation() {
    // CraftingTable sets both values from its trigger. nearCraftingNum keeps its last station
    // after the character leaves, so the flag alone tells whether it still counts.
    if (inRangeOfCraftingTable) OpenTab(nearCraftingNum);
}

void CraftingManager::EnableCraftingButton() {
    if (SceneObject* button = craftingButtonGO.Get()) button->SetActive(true);
}

void CraftingManager::DisableCraftingButton() {
    if (SceneObject* button = craftingButtonGO.Get()) button->SetActive(false);
}

// ---- Stations and pages ------------------------------------------------------------------------

CraftingType CraftingManager::ReturnCurrentCraftingType(int craftingNum) {
    // The order 0, 1, 2 is repeated in PagesOf, PagesParentOf, the title and icon arrays and
    // StartGOAnim. A new station has to be added to each of them, and to the loop bound in
    // ReturnCraftingTypeByNumber.
    switch (craftingNum) {
        case 0:
            return CraftingType::CraftingTable;
        case 1:
            return CraftingType::BrewingCauldron;
        case 2:
            return CraftingType::Cooking;
        default:
            return CraftingType::None;
    }
}

// Points at the member vector itself, not a copy, and is null for an unknown number. Callers with
// an unchecked number must test for null.
std::vector<ObjectRef<SceneObject>>* CraftingManager::PagesOf(int craftingNum) {
    switch (craftingNum) {
        case 0:
            return &craftingRecipePagesArr;
        case 1:
            return &brewingRecipePagesArr;
        case 2:
            return &cookingRecipePagesArr;
        default:
            return nullptr;
    }
}

// Null can mean an unknown number or a parent that is not set in the scene, so callers simply skip
// it.
SceneObject* CraftingManager::PagesParentOf(int craftingNum) {
    switch (craftingNum) {
        case 0:
            return craftingPagesParent.Get();
        case 1:
            return brewingPagesParent.Get();
        case 2:
            return cookingPagesParent.Get();
        default:
            return nullptr;
    }
}

CraftingType CraftingManager::ReturnCraftingTypeByNumber(int craftingNum) {
    static constexpr const char* kTitles[] = {"Crafting.CraftingTable", "Crafting.BrewingTable",
                                              "Crafting.CookingTable"};
    const CraftingType type = ReturnCurrentCraftingType(craftingNum);
    // The number is checked before it is stored or used as an index: 3 would read past the
    // three-entry arrays below.
    if (type == CraftingType::None) return type;
    // The page buttons, StartGOAnim and ProfessionsManager's skill point check all read this
    // number later.
    currentCraftingNum = craftingNum;
    const Sprite* icons[] = {craftingTableIcon, brewingCauldronIcon, cookingIcon};
    if (UIImage* icon = craftingImageIcon.Get()) icon->sprite = icons[craftingNum];
    SetText(craftingTitleUI, Localize(kTitles[craftingNum]));
    // For station 1 this hides the parents and pages of 0 and 2. Station 1's own pages are left to
    // UpdateActiveRecipePage. PagesOf cannot return null here, since station stays within 0 to 2.
    for (int station = 0; station < 3; ++station) {
        if (station == craftingNum) continue;
        if (SceneObject* parent = PagesParentOf(station)) parent->SetActive(false);
        for (const ObjectRef<SceneObject>& page : *PagesOf(station)) {
            if (SceneObject* object = page.Get()) object->SetActive(false);
        }
    }
    return type;
}

// The page number is stored as given, so callers keep it in range: opening passes 0, and the two
// page buttons test their limits first.
void CraftingManager::UpdateActiveRecipePage(int page, int craftingNum) {
    std::vector<ObjectRef<SceneObject>>* pages = PagesOf(craftingNum);
    if (!pages) return;
    if (SceneObject* parent = PagesParentOf(craftingNum)) parent->SetActive(true);
    curRecipePageNum = page;
    for (size_t i = 0; i < pages->size(); ++i) {
        if (SceneObject* object = (*pages)[i].Get()) object->SetActive(static_cast<int>(i) == page);
    }
}

void CraftingManager::NextRecipePage() {
    const std::vector<ObjectRef<SceneObject>>* pages = PagesOf(currentCraftingNum);
    // With three pages, page 2 gives 2 + 1 >= 3 and nothing happens, not even a sound. Adding to
    // the page rather than subtracting from the size also covers an empty list, where an unsigned
    // size() - 1 would wrap round.
    if (!pages || curRecipePageNum + 1 >= static_cast<int>(pages->size())) return;
    UpdateActiveRecipePage(curRecipePageNum + 1, currentCraftingNum);
    PlaySound(&SoundManager::PlayRandomPopSound);
}

void CraftingManager::PreviousRecipePage() {
    // Stops at the first page instead of wrapping to the last. Neither page button touches the
    // selected recipe or tests isCraftingItem, so pages can be turned during a making.
    if (curRecipePageNum <= 0) return;
    UpdateActiveRecipePage(curRecipePageNum - 1, currentCraftingNum);
    PlaySound(&SoundManager::PlayRandomPopSound);
}

// ---- The chosen recipe -------------------------------------------------------------------------

void CraftingManager::RecipeClicked(const CraftingRecipeSO& recipe) {
    // Keeps the preview and the selection on the item being made.
    if (isCraftingItem) return;
    PlaySound(&SoundManager::ClickSound);
    UpdateCraftedItemUI(recipe);
    UpdateRecipeMaterialsUI(recipe);
    // Only the recipe's address is kept, so the object passed in must outlive the selection; a
    // temporary would leave the pointer dangling.
    SelectRecipe(recipe);
}

void CraftingManager::UpdateCraftedItemUI(const CraftingRecipeSO& recipe) {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    const ItemDef* item = inventory ? inventory->ReturnItemScriptByItemCode(recipe.recipeItemCode) : nullptr;
    // Without an inventory or a catalogue entry for the code the preview is emptied, so the
    // previous recipe's result does not linger.
    if (!item) return ResetCraftedItemUI();
    if (UIImage* image = craftedItemImage.Get()) image->sprite = item->itemSprite;
    SetText(craftedItemNameText, Localize(item->localNameKey));
    SetText(craftedItemDescText, DescriptionOf(*item));
    SetText(craftedItemLevelReqText,
            Localize("ItemInspect.LevelReq") + ": " + std::to_string(item->levelReq));
    SetText(craftedItemProfLevelReqText,
            Localize("Crafting.ProfessionLevelReq") + ": " + std::to_string(recipe.profLvlReq));
    SetText(craftedItemValueText, Localize("ItemInspect.SellPrice") + ": " + std::to_string(item->itemValue));
}

void CraftingManager::UpdateRecipeMaterialsUI(const CraftingRecipeSO& recipe) {
    // Rows are cleared first because the loop fills only as many as the recipe has materials:
    // going from four materials to two would otherwise leave rows three and four showing old ones.
    ResetMaterialsUI();
    for (size_t i = 0; i < materialUIArr.size() && i < recipe.recipeMaterials.size(); ++i) {
        const RecipeMaterialSO& material = recipe.recipeMaterials[i];
        const MaterialUI& row = materialUIArr[i];
        if (UIImage* image = row.materialImage.Get()) image->sprite = material.materialSprite;
        // Shows the largest single stack, not the total, to match the rule that one slot must hold
        // the whole quantity. Stacks of 3 and 4 with 5 needed read "4 / 5".
        SetText(row.materialQuantityText, std::to_string(ReturnLargestBagStack(material.materialItemCode)) +
                                              " / " + std::to_string(material.materialQuantity));
        SetText(row.materialnameText, Localize(material.nameKey));
    }
}

void CraftingManager::ResetCraftedItemUI() {
    // The image stays active and only its sprite is swapped, so the next recipe needs just a new
    // sprite to appear.
    if (UIImage* image = craftedItemImage.Get()) image->sprite = transperantSprite;
    for (const ObjectRef<Text>* text : {&craftedItemNameText, &craftedItemDescText, &craftedItemLevelReqText,
                                        &craftedItemProfLevelReqText, &craftedItemValueText})
        SetText(*text, "");
}

void CraftingManager::ResetMaterialsUI() {
    for (const MaterialUI& row : materialUIArr) {
        if (UIImage* image = row.materialImage.Get()) image->sprite = transperantSprite;
        SetText(row.materialQuantityText, "");
        SetText(row.materialnameText, "");
    }
}

void CraftingManager::ResetCraftingTimerText() {
    SetText(craftingTimerText, "");
}

// ---- Working animations ------------------------------------------------------------------------

void CraftingManager::StartGOAnim() {
    // Stopping all three first leaves at most one animation running, whichever station worked
    // before.
    DisableAllGOAnim();
    const ObjectRef<UISpriteAnimation>* animations[] = {&craftingGOAnim, &brewingGOAnim, &cookingGOAnim};
    // Guards the array index on the next line.
    if (currentCraftingNum < 0 || currentCraftingNum > 2) return;
    if (UISpriteAnimation* animation = animations[currentCraftingNum]->Get()) {
        // The object is switched on before its animation starts; DisableAllGOAnim mirrors this by
        // stopping the animation before switching the object off.
        animation->sceneObject().SetActive(true);
        animation->Func_PlayUIAnim();
    }
}

void CraftingManager::DisableAllGOAnim() {
    for (const ObjectRef<UISpriteAnimation>* ref : {&craftingGOAnim, &brewingGOAnim, &cookingGOAnim}) {
        if (UISpriteAnimation* animation = ref->Get()) {
            animation->Func_StopUIAnim();
            animation->sceneObject().SetActive(false);
        }
    }
}

}  // namespace game
