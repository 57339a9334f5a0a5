/*
 * Runs one cooldown per quick action and keeps the food and potion quick buttons in step with
 * inventory slots, mirrored on the mobile and PC bars. A trigger zeroes a timer and raises a flag;
 * Update then advances each flagged timer until it reaches a length recomputed that frame from
 * talents, bonuses, crystals and stats. The quick buttons rest on two saved slot indices, where -1
 * means no choice. Start must load these before the delayed first draw reads them. The choice
 * panels run from kind to item to a stored index, then close.
 */
#include "game/player/PlayerSkillsManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/TalentsManager.h"
#include "game/upkeep/ConsBonusesManager.h"
#include "game/upkeep/EnchantManager.h"

using namespace engine;

namespace game {
namespace {

// Count is the last enumerator, so this is 5 and loops below it visit the real skills alone. A new
// skill goes before Count and needs its own case in Flag, Timer, SetOverlays and
// ReturnEffectiveCD; without one, Flag and Timer would hand back the potion's state.
constexpr int kSkillCount = static_cast<int>(PlayerSkillsManager::Skill::Count);

void ClickSound() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
}

void SetActive(const ObjectRef<SceneObject>& ref, bool active) {
    if (SceneObject* object = ref.Get()) object->SetActive(active);
}

/// A slot's picture as the buttons show it: nothing for a slot without an item.
const Sprite* Picture(const InventorySlot& slot, const Sprite* empty) {
    // The condition groups as (holds an item and has a sprite), so an item whose sprite is null
    // also falls back to the empty picture.
    return slot.HoldsItem() && slot.itemSprite ? slot.itemSprite : empty;
}

/// A stack's count as the buttons show it: empty at 0.
std::string CountText(int quantity) {
    // A single item still shows "1"; a negative count gives an empty text, just like 0.
    return quantity > 0 ? std::to_string(quantity) : "";
}

/// The talent's time off a cooldown while it is owned.
float TalentReduction(TalentsSectorType sector, TalentBonusType bonus, float TalentsTuning::*seconds) {
    const TalentsManager* talents = TalentsManager::instance.Get();
    // The member pointer picks which tuning value to read, so one helper serves several talents. A
    // missing manager or an unowned talent gives 0, which leaves the cooldown unchanged.
    return talents && talents->IsSpecificTalentActive(sector, bonus) ? talents->*seconds : 0.0f;
}

/// The character's stat (0 without the stats manager).
float Stat(StatType type) {
    PlayerStatsManager* stats = PlayerStatsManager::instance.Get();
    return stats ? static_cast<float>(stats->ReturnStatAmountByStatType(type)) : 0.0f;
}

}  // namespace

ObjectRef<PlayerSkillsManager> PlayerSkillsManager::instance;

void PlayerSkillsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void PlayerSkillsManager::Start() {
    // The saved indices are loaded first because the delayed draw started below works from them.
    LoadFoodAndPotionSelectedItems();
    ResetSkillCds();
    ShowPanels(false, false, false);
    // The inventory loads its slots in its own start; the buttons are drawn once it has.
    StartSequence(DrawQuickButtonsLater());
}

Sequence PlayerSkillsManager::DrawQuickButtonsLater() {
    // The indices are read after the wait, so a choice made during these 0.4 seconds is the one
    // drawn.
    co_await Wait(kQuickButtonsDelay);
    IntializeItemsOnSkillButtonsUI();
}

void PlayerSkillsManager::LoadFoodAndPotionSelectedItems() {
    KeyValueStore& store = Storage::Current();
    selectedFoodItemSlotNum = store.GetInt(SaveKeys::kFoodSkillSlot);
    selectedPotionItemSlotNum = store.GetInt(SaveKeys::kPotionSkillSlot);
}

// ---- Cooldowns ---------------------------------------------------------------------------------

bool& PlayerSkillsManager::Flag(Skill skill) {
    // Returns a reference, so callers both test and set the flag through it. Potion and Count
    // share the final return; Count must not be passed, since it would touch the potion's flag.
    switch (skill) {
        case Skill::Melee:
            return isMeleeAttack;
        case Skill::Range:
            return isRangeAttack;
        case Skill::Dash:
            return isDash;
        case Skill::Food:
            return isFood;
        case Skill::Potion:
            break;
        case Skill::Count:
            break;
    }
    return isPotion;
}

// Mirrors Flag: the reference lets Trigger and StepCooldown write the member directly, and the
// potion timer is the fall-through result.
float& PlayerSkillsManager::Timer(Skill skill) {
    switch (skill) {
        case Skill::Melee:
            return meleeTimer;
        case Skill::Range:
            return rangeTimer;
        case Skill::Dash:
            return dashTimer;
        case Skill::Food:
            return foodTimer;
        case Skill::Potion:
            break;
        case Skill::Count:
            break;
    }
    return potionTimer;
}

float PlayerSkillsManager::ReturnConsumableBonusCdReduction(ConsumableBonusType type) const {
    return ConsBonusesManager::ReturnActiveBonusValue(type);
}

float PlayerSkillsManager::ReturnCrystalCdReduction(CrystalType crystalType) const {
    return EnchantManager::ReturnActiveBonus(crystalType);
}

float PlayerSkillsManager::ReturnEffectiveCD(Skill skill) const {
    switch (skill) {
        case Skill::Melee:
            // All four reductions are in seconds and are summed before being taken off. With a
            // base of 0.6 and 10 stat points alone, 10 / 100 = 0.1 comes off and about 0.5 seconds
            // remain. Nothing clamps the result, so large bonuses can bring it to 0 or below,
            // which StepCooldown and RemainingCD both handle.
            return meleeCD - (TalentReduction(TalentsSectorType::Melee, TalentBonusType::UnlockAS_MeleeTier1,
                                              &TalentsTuning::TimeToReduceFromMeleeCd) +
                              ReturnConsumableBonusCdReduction(ConsumableBonusType::MeleeAttackSpeed) +
                              ReturnCrystalCdReduction(CrystalType::BlueMeleeAttackSpeed) +
                              Stat(StatType::MeleeAttackSpeed) / 100.0f);
        case Skill::Range:
            // The range attack-speed stat counts a tenth of a second per point, not a hundredth.
            return rangeCD - (TalentReduction(TalentsSectorType::Range, TalentBonusType::UnlockAS_RangeTier3,
                                              &TalentsTuning::TimeToReduceFromRangeCd) +
                              ReturnConsumableBonusCdReduction(ConsumableBonusType::RangeAttackSpeed) +
                              ReturnCrystalCdReduction(CrystalType::GreenRangeAttackSpeed) +
                              Stat(StatType::RangeAttackSpeed) / 10.0f);
        case Skill::Dash: {
            const TalentsManager* talents = TalentsManager::instance.Get();
            // The null test comes first and short-circuits, so `owned` being true also guarantees
            // that `talents` may be dereferenced in the return below.
            const bool owned =
                talents && talents->IsSpecificTalentActive(TalentsSectorType::General,
                                                           TalentBonusType::UnlockReduceDashCD_GeneralTier3);
            return dashCD - (owned ? static_cast<float>(talents->timeToReduceFromDashCD) : 0.0f);
        }
        case Skill::Food:
        case Skill::Potion:
            // Food and potion differ only in their base value; the same talent shortens both.
            return (skill == Skill::Food ? foodCD : potionCD) -
                   TalentReduction(TalentsSectorType::General,
                                   TalentBonusType::UnlockImpConsumablesCD_GeneralTier2,
                                   &TalentsTuning::TimeToReduceFromConsumablesCd);
        case Skill::Count:
            break;
    }
    return 0.0f;
}

float PlayerSkillsManager::RemainingCD(Skill skill) const {
    // Flag and Timer return mutable references and so are not const; the cast lets this const
    // method reuse them, and it only reads through them.
    auto* self = const_cast<PlayerSkillsManager*>(this);
    if (!self->Flag(skill)) return 0.0f;
    // The clamp matters when the effective length shrinks during a cooldown: with the timer at 0.5
    // and a new length of 0.4, the difference is -0.1 and 0 is returned until the next Update ends
    // the cooldown.
    return std::max(0.0f, ReturnEffectiveCD(skill) - self->Timer(skill));
}

void PlayerSkillsManager::SetOverlays(Skill skill, bool shown, float fill) {
    // A pointer to member selects the overlay once, and the loop below applies it to both bars.
    ObjectRef<UIImage> SkillBarUI::*overlay = &SkillBarUI::meleeAttackCdImage;
    switch (skill) {
        case Skill::Melee:
            overlay = &SkillBarUI::meleeAttackCdImage;
            break;
        case Skill::Range:
            overlay = &SkillBarUI::rangeAttackCdImage;
            break;
        case Skill::Dash:
            overlay = &SkillBarUI::dashCdImage;
            break;
        case Skill::Food:
            overlay = &SkillBarUI::foodCdImage;
            break;
        case Skill::Potion:
            overlay = &SkillBarUI::potionCdImage;
            break;
        case Skill::Count:
            return;
    }
    for (SkillBarUI* bar : {&mobileBar, &pcBar}) {
        // A bar that lacks this overlay is skipped, so the other bar is still updated.
        if (UIImage* image = (bar->*overlay).Get()) {
            image->sceneObject().SetActive(shown);
            image->fillAmount = fill;
        }
    }
}

// There is no test for a cooldown already running: triggering again restarts it from 0. Callers
// that must not restart it check the flag beforehand.
void PlayerSkillsManager::Trigger(Skill skill) {
    Timer(skill) = 0.0f;
    SetOverlays(skill, true, 0.0f);
    Flag(skill) = true;
}

void PlayerSkillsManager::ResetSkillCds() {
    // Only the pictures are reset. Flags and timers keep their values, so a cooldown still running
    // shows its overlay again on the next Update.
    for (int i = 0; i < kSkillCount; ++i) SetOverlays(static_cast<Skill>(i), false, 0.0f);
}

void PlayerSkillsManager::StepCooldown(Skill skill, float deltaTime) {
    // Read once per step so that the fill and the end test use the same length, even though
    // bonuses may change it between frames.
    const float length = ReturnEffectiveCD(skill);
    float& timer = Timer(skill);
    // This test also guards the division: a length of 0 or less never gets here, because the timer
    // is not negative. The fill is drawn before the frame's time is added, so a timer of 0.3
    // against a length of 0.6 shows 0.5.
    if (timer < length) {
        SetOverlays(skill, true, timer / length);
        timer += deltaTime;
    }
    // Tested after the step, in the same frame; a length of 0 or less ends in the first frame.
    if (timer >= length) {
        // Lowering the flag stops Update from stepping this skill, and the zeroed timer leaves it
        // ready for the next trigger.
        Flag(skill) = false;
        SetOverlays(skill, false, 0.0f);
        timer = 0.0f;
    }
}

void PlayerSkillsManager::Update() {
    for (int i = 0; i < kSkillCount; ++i) {
        const auto skill = static_cast<Skill>(i);
        // Idle skills are skipped, so their overlays stay as the last step or reset left them.
        if (Flag(skill)) StepCooldown(skill, Time::deltaTime);
    }
}

// ---- Quick buttons -----------------------------------------------------------------------------

void PlayerSkillsManager::ClearButton(ItemType itemType) {
    // Any type other than Food clears the potion button.
    const bool food = itemType == ItemType::Food;
    for (SkillBarUI* bar : {&mobileBar, &pcBar}) {
        if (UIImage* image = (food ? bar->foodItemImage : bar->potionItemImage).Get())
            image->sprite = transperantSprite;
        if (Text* count = (food ? bar->foodItemQuantityText : bar->potionItemQuantityText).Get())
            count->text = "";
    }
}

void PlayerSkillsManager::UpdateSkillButtonWithItemUI(const InventorySlot& inventorySlot, ItemType itemType) {
    // The choice below is only food or not food, so without this test another item type would be
    // drawn on the potion button.
    if (itemType != ItemType::Food && itemType != ItemType::Potion) return;
    const bool food = itemType == ItemType::Food;
    for (SkillBarUI* bar : {&mobileBar, &pcBar}) {
        if (UIImage* image = (food ? bar->foodItemImage : bar->potionItemImage).Get()) {
            image->sprite = Picture(inventorySlot, transperantSprite);
        }
        if (Text* count = (food ? bar->foodItemQuantityText : bar->potionItemQuantityText).Get()) {
            count->text = CountText(inventorySlot.itemQuantity);
        }
    }
}

void PlayerSkillsManager::IntializeItemsOnSkillButtonsUI() {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    for (ItemType type : {ItemType::Food, ItemType::Potion}) {
        const int slotNum = type == ItemType::Food ? selectedFoodItemSlotNum : selectedPotionItemSlotNum;
        // The index is tested before the lookup because -1 stands for no choice. A missing
        // inventory, no choice and a null slot all end in a cleared button.
        const InventorySlot* slot = inventory && slotNum >= 0 ? inventory->SlotAt(slotNum) : nullptr;
        if (slot) {
            UpdateSkillButtonWithItemUI(*slot, type);
        } else {
            ClearButton(type);
        }
    }
}

void PlayerSkillsManager::UpdateSelectedFoodQuickSlotQty() {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    const InventorySlot* slot =
        inventory && selectedFoodItemSlotNum >= 0 ? inventory->SlotAt(selectedFoodItemSlotNum) : nullptr;
    // Without a slot the button is left as it is, unlike IntializeItemsOnSkillButtonsUI, which
    // clears it.
    if (slot) UpdateSkillButtonWithItemUI(*slot, ItemType::Food);
}

void PlayerSkillsManager::UpdateSelectedPotionQuickSlotQty() {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    const InventorySlot* slot =
        inventory && selectedPotionItemSlotNum >= 0 ? inventory->SlotAt(selectedPotionItemSlotNum) : nullptr;
    if (slot) UpdateSkillButtonWithItemUI(*slot, ItemType::Potion);
}

void PlayerSkillsManager::ResetSelectedFoodSlotNum() {
    // Changes the choice in memory and the button; the stored index stays until
    // SaveFoodAndPotionSkillItems or the new-game reset writes it.
    selectedFoodItemSlotNum = -1;
    ClearButton(ItemType::Food);
}

void PlayerSkillsManager::ResetSelectedPotionSlotNum() {
    selectedPotionItemSlotNum = -1;
    ClearButton(ItemType::Potion);
}

void PlayerSkillsManager::UseSelectedFoodItem() {
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory || selectedFoodItemSlotNum < 0) return;
    inventory->UseQuickSlotItem(selectedFoodItemSlotNum);
    // The redraw reads the index again, so if using the item led to the choice being reset to -1,
    // it does nothing and the cleared button stays.
    UpdateSelectedFoodQuickSlotQty();
}

void PlayerSkillsManager::UseSelectedPotionItem() {
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory || selectedPotionItemSlotNum < 0) return;
    inventory->UseQuickSlotItem(selectedPotionItemSlotNum);
    UpdateSelectedPotionQuickSlotQty();
}

// ---- Quick-item choice -------------------------------------------------------------------------

void PlayerSkillsManager::ShowPanels(bool swapType, bool food, bool potion) {
    for (SkillBarUI* bar : {&mobileBar, &pcBar}) {
        // The three panels are set together on every call, so opening one hides those passed as
        // false.
        SetActive(bar->ChooseSwapTypeGO, swapType);
        SetActive(bar->ChooseItemToSwapFoodGO, food);
        SetActive(bar->ChooseItemToSwapPotionGO, potion);
    }
}

void PlayerSkillsManager::ClearFoodEntries() {
    for (SkillBarUI* bar : {&mobileBar, &pcBar}) {
        for (const ObjectRef<UIImage>& entry : bar->quickEquipTabsImageFoodArr) {
            if (UIImage* image = entry.Get()) image->sprite = transperantSprite;
        }
        for (const ObjectRef<Text>& entry : bar->quickEquipTabsQuantityTextFoodArr) {
            if (Text* text = entry.Get()) text->text = "";
        }
    }
}

void PlayerSkillsManager::EnableSwapTypeTab() {
    ShowPanels(true, false, false);
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        for (SkillBarUI* bar : {&mobileBar, &pcBar}) {
            if (SceneObject* button = bar->settingsConsumablesGO.Get())
                animations->OpenTabIncreaseScale(*button);
        }
    }
    ClickSound();
    // Food entries are emptied here and filled again by DisplayItemsToUse once a kind is picked.
    ClearFoodEntries();
}

void PlayerSkillsManager::DisplayItemsToUse(ItemType itemType) {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    // Leaves before any panel changes, so without an inventory the current panels stay and no
    // click is heard.
    if (!inventory) return;
    const bool food = itemType == ItemType::Food;
    const std::vector<ObjectRef<InventorySlot>>& slots =
        food ? inventory->foodSlots : inventory->potionsSlots;
    for (SkillBarUI* bar : {&mobileBar, &pcBar}) {
        auto& images = food ? bar->quickEquipTabsImageFoodArr : bar->quickEquipTabsImagePotionArr;
        auto& counts =
            food ? bar->quickEquipTabsQuantityTextFoodArr : bar->quickEquipTabsQuantityTextPotionArr;
        // Entry i shows slot i of the kind's list, and ChoseItemToQuickTab expects that same
        // position. Slots beyond a bar's entries are not drawn, as the index is checked against
        // each array separately.
        for (size_t i = 0; i < slots.size(); ++i) {
            const InventorySlot* slot = slots[i].Get();
            // A null slot is skipped rather than compacted away, which keeps later entries lined
            // up with their list positions.
            if (!slot) continue;
            if (UIImage* image = i < images.size() ? images[i].Get() : nullptr)
                image->sprite = Picture(*slot, transperantSprite);
            if (Text* count = i < counts.size() ? counts[i].Get() : nullptr)
                count->text = CountText(slot->itemQuantity);
        }
    }
    ShowPanels(false, food, !food);
    ClickSound();
}

void PlayerSkillsManager::DisplayFoodItemsToUse() {
    DisplayItemsToUse(ItemType::Food);
}

void PlayerSkillsManager::DisplayPotionItemsToUse() {
    DisplayItemsToUse(ItemType::Potion);
}

void PlayerSkillsManager::ChoseItemToQuickTab(ItemType itemType, int slotNum) {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    const bool food = itemType == ItemType::Food;
    const std::vector<ObjectRef<InventorySlot>>* slots =
        inventory ? (food ? &inventory->foodSlots : &inventory->potionsSlots) : nullptr;
    // Here `slotNum` is a position in the food or potion list, while the stored choice is the
    // slot's own number in the whole inventory. If entry 2 has slotNumber 14, the choice becomes
    // 14. A position outside the list gives null and leaves the choice unchanged.
    const InventorySlot* slot = slots && slotNum >= 0 && slotNum < static_cast<int>(slots->size())
                                    ? (*slots)[static_cast<size_t>(slotNum)].Get()
                                    : nullptr;
    if (slot) {
        (food ? selectedFoodItemSlotNum : selectedPotionItemSlotNum) = slot->slotNumber;
        // An entry without an item of the kind becomes the choice too, but is neither drawn nor stored.
        if (slot->itemType == itemType && slot->HoldsItem()) {
            UpdateSkillButtonWithItemUI(*slot, itemType);
            SaveFoodAndPotionSkillItems();
        }
    }
    // Runs for a rejected entry as well, so any pick closes the panels.
    CloseAllTabs();
}

void PlayerSkillsManager::ChoseFoodItemToQuickTab(int slotNum) {
    ChoseItemToQuickTab(ItemType::Food, slotNum);
}

void PlayerSkillsManager::ChosePotionItemToQuickTab(int slotNum) {
    ChoseItemToQuickTab(ItemType::Potion, slotNum);
}

void PlayerSkillsManager::CloseAllTabs() {
    ShowPanels(false, false, false);
    ClearFoodEntries();
    ClickSound();
}

// ---- Saved state -------------------------------------------------------------------------

void PlayerSkillsManager::SaveFoodAndPotionSkillItems() {
    // Both indices are written in one group even when only one changed, so the stored pair matches
    // the pair in memory.
    SaveKeys::WriteGroup([this] {
        KeyValueStore& store = Storage::Current();
        store.SetInt(SaveKeys::kFoodSkillSlot, selectedFoodItemSlotNum);
        store.SetInt(SaveKeys::kPotionSkillSlot, selectedPotionItemSlotNum);
    });
}

void PlayerSkillsManager::ResetQuickSlotFoodAndPotionSkillItems() {
    // Writes constants only, so nothing is captured. The indices in memory and the drawn buttons
    // are untouched; ResetSelectedFoodSlotNum and ResetSelectedPotionSlotNum handle those.
    SaveKeys::WriteGroup([] {
        KeyValueStore& store = Storage::Current();
        store.SetInt(SaveKeys::kFoodSkillSlot, -1);
        store.SetInt(SaveKeys::kPotionSkillSlot, -1);
    });
}

}  // namespace game
