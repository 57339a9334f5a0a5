/*
 * Runs the fox companion's panel: choosing a snack or a skill, feeding the fox for energy, and
 * spending that energy on a heal or a timed buff for the player. Selecting only stores a choice
 * and marks its slot; FeedFox and UsePetCurrentSkill act on it later. Each action goes through its
 * refusals first, showing an alert for most of them, and takes the snack or the energy only once
 * nothing stands in the way. Energy lives in curEnergyAmount, and the paths that change it also
 * redraw the bar and write it to storage. Loading in Start comes before the first drawing of the
 * panel.
 */
#include "game/companion/FoxAbilities.h"

#include <algorithm>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/companion/FoxFoodSlot.h"
#include "game/companion/FoxMovement.h"
#include "game/companion/FoxSkillSlot.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/player/HealthBar.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/UISpriteAnimation.h"
#include "game/upkeep/ConsBonusesManager.h"

using namespace engine;

namespace game {
namespace {

void WorldAlert(const std::string& key) {
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->ShowWorldAlertTexts(Localize(key));
}

// Takes finished text, unlike WorldAlert, which takes a key and localizes it itself.
void FoxAlert(const std::string& text) {
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->ShowAddItemUIAlert(animations->foxIcon, text);
}

SoundManager* Sounds() {
    return SoundManager::instance.Get();
}

}  // namespace

ObjectRef<FoxAbilities> FoxAbilities::instance;

void FoxAbilities::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one FoxAbilities script exists in the scene!");
}

// Saved values are read first, because the bar and the open button are drawn from them. The panel
// starts hidden with nothing selected.
void FoxAbilities::Start() {
    LoadPetEnergyAmount();
    LoadIsPetSkillsUnlockedData();
    ClearSelections();
    if (SceneObject* tab = petSkillsTab.Get()) tab->SetActive(false);
    UpdateEnergyAmountBarUI();
    UpdatePetFoodQtyAmuntUI();
}

void FoxAbilities::LoadPetEnergyAmount() {
    curEnergyAmount = Storage::Current().GetInt(SaveKeys::kPetEnergyAmount);
    UpdateEnergyAmountBarUI();
}

void FoxAbilities::LoadIsPetSkillsUnlockedData() {
    isPetSkillsUnlocked = SaveKeys::ReadFlag(SaveKeys::kIsPetSkillsUnlocked);
    ShowOpenButton();
}

// The field has to change before the save, since SaveIfPetSkillsUnlocked writes whatever it holds.
// The button then follows the same value.
void FoxAbilities::UpdateIsPetSkillsUnlockedState(bool isUnlocked) {
    isPetSkillsUnlocked = isUnlocked;
    SaveIfPetSkillsUnlocked();
    ShowOpenButton();
}

void FoxAbilities::ShowOpenButton() {
    if (SceneObject* button = openButtonGO.Get()) button->SetActive(isPetSkillsUnlocked);
}

// A missing fox counts as being at home, so feeding and skills are refused with the same alert in
// both cases.
bool FoxAbilities::IsFoxAtHome() {
    const FoxMovement* fox = FoxMovement::instance.Get();
    return !fox || fox->stayHome;
}

// ---- The panel ---------------------------------------------------------------------------------

void FoxAbilities::OpenPetSkillsTab() {
    // The unlock is tested before the distance, so a player without the skills is told about the
    // quests wherever the fox stands.
    if (!isPetSkillsUnlocked) {
        WorldAlert("Alerts.CompleteNashisQuests");
        return;
    }
    const FoxMovement* fox = FoxMovement::instance.Get();
    if (!fox || !fox->inRange) {
        WorldAlert("Alerts.YouAreTooFarAway");
        return;
    }
    // Each opening starts without a selection, and the counts and the bar are redrawn because the
    // bag and the energy may have changed while the panel was closed.
    ClearSelections();
    UpdatePetFoodQtyAmuntUI();
    UpdateEnergyAmountBarUI();
    if (SceneObject* tab = petSkillsTab.Get()) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->Open(*tab);
        } else {
            // Without the animations manager the panel is simply switched on, so it still opens.
            tab->SetActive(true);
        }
    }
    if (UISpriteAnimation* picture = foxPictureAnimation.Get()) picture->Func_PlayUIAnim();
    if (SoundManager* sounds = Sounds()) sounds->ClickSound();
}

// Unlike opening, closing has no conditions, so the panel can be shut even after the fox has
// walked out of range.
void FoxAbilities::ClosePetSkillTab() {
    if (SceneObject* tab = petSkillsTab.Get()) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->Close(tab);
        } else {
            tab->SetActive(false);
        }
    }
    if (UISpriteAnimation* picture = foxPictureAnimation.Get()) picture->Func_StopUIAnim();
    if (SoundManager* sounds = Sounds()) sounds->ClickSound();
}

void FoxAbilities::ClearSelections() {
    // -1 lies outside the valid snack numbers 1 to kSnackCount, so FeedFox asks for a choice
    // instead of feeding.
    curSelectedPetSnackNum = -1;
    curSelectedFoxSkill = FoxSkill::NONE;
    for (const auto& slot : foxFoodSlots)
        if (FoxFoodSlot* s = slot.Get()) s->SetSelected(false);
    for (const auto& slot : foxSkillSlots)
        if (FoxSkillSlot* s = slot.Get()) s->SetSelected(false);
    if (Text* text = skillDescriptionText.Get()) text->text.clear();
}

// The number is stored unchecked; FeedFox tests its range. Every slot is updated, so marking the
// new one also unmarks the old.
void FoxAbilities::SelectSnack(int snackNum) {
    if (SoundManager* sounds = Sounds()) sounds->ClickSound();
    curSelectedPetSnackNum = snackNum;
    for (const auto& slot : foxFoodSlots)
        if (FoxFoodSlot* s = slot.Get()) s->SetSelected(s->foxFoodNum == snackNum);
}

// Choosing a skill costs nothing and checks neither energy nor distance; that waits for
// UsePetCurrentSkill.
void FoxAbilities::SelectSkill(FoxSkill skill) {
    if (SoundManager* sounds = Sounds()) sounds->ClickSound();
    curSelectedFoxSkill = skill;
    UpdateSkillDescription(skill);
    for (const auto& slot : foxSkillSlots)
        if (FoxSkillSlot* s = slot.Get()) s->SetSelected(s->foxSkill == skill);
}

void FoxAbilities::UpdateSkillDescription(FoxSkill skill) {
    Text* text = skillDescriptionText.Get();
    if (!text) return;
    // Both helpers build the sentence from localized pieces in a fixed order, so a translation can
    // change the words but not where the numbers stand. The buff text ends with the cost text.
    const auto cost = [](int energy) {
        return Localize("Pet.forCost") + " " + std::to_string(energy) + " " + Localize("Pet.EnergyPoints");
    };
    const auto buff = [&](const char* key, int amount, int duration, int energy) {
        return Localize(key) + " " + std::to_string(amount) + " " + Localize("Pet.for") + " " +
               std::to_string(duration) + " " + Localize("Pet.Seconds") + "  " + cost(energy);
    };
    switch (skill) {
        case FoxSkill::Heal:
            text->text = Localize("ItemInspect.Restore") + " " + std::to_string(hpBonus) + " " +
                         Localize("ItemInspect.AmountOfHP") + " " + cost(hpBonusEnergyCost);
            break;
        case FoxSkill::MeleeAP:
            // The two melee skills share one energy cost, as do the two range skills, while amount
            // and duration are separate for each.
            text->text =
                buff("ItemInspect.IncreaseMeleeAP", meleeAPBonusAmount, meleeAPDuration, meleeEnergyCost);
            break;
        case FoxSkill::MeleeAS:
            text->text =
                buff("ItemInspect.ReduceMeleeCD", meleeASBonusAmount, meleeASDuration, meleeEnergyCost);
            break;
        case FoxSkill::RangeAP:
            text->text =
                buff("ItemInspect.IncreaseRangeAP", rangeAPBonusAmount, rangeAPDuration, rangeEnergyCost);
            break;
        case FoxSkill::RangeAS:
            text->text =
                buff("ItemInspect.IncreaseRangeAS", rangeASBonusAmount, rangeASDuration, rangeEnergyCost);
            break;
        case FoxSkill::NONE:
            text->text.clear();
            break;
    }
}

// ---- Feeding -----------------------------------------------------------------------------------

void FoxAbilities::FeedFox() {
    // Checked before the selection, so a fox left at home is reported even when no snack has been
    // picked.
    if (IsFoxAtHome()) {
        WorldAlert("Alerts.YouNeedPetToFollowYou");
        return;
    }
    if (curSelectedPetSnackNum < 1 || curSelectedPetSnackNum > kSnackCount) {
        WorldAlert("Alerts.PickFoodType");
        return;
    }
    RestorePetEnergy(curSelectedPetSnackNum);
}

void FoxAbilities::RestorePetEnergy(int snackNum) {
    // Repeats FeedFox's range check because the number is about to index the table, and a direct
    // call could bring any value.
    if (snackNum < 1 || snackNum > kSnackCount) return;
    // Snack numbers start at 1 and the table at 0, so snack 1 is entry 0.
    const Snack& snack = kSnacks[static_cast<size_t>(snackNum - 1)];
    // Tested before the bag is touched, so a full fox never uses up a snack.
    if (curEnergyAmount >= maxEnergy) {
        WorldAlert("Alerts.PetEnergyIsFull");
        return;
    }
    InventoryManager* inventory = InventoryManager::instance.Get();
    InventorySlot* slot = nullptr;
    if (inventory && inventory->IsItemQuantityExistInBagSlot(snack.itemCode, 1))
        slot = inventory->ReturnInventorySlotByItemCode(snack.itemCode);
    // The slot is found only through an existing inventory, so a non-null slot also proves that
    // the inventory pointer used below is valid.
    if (!slot) {
        WorldAlert(snack.missingKey);
        SavePetEnergyAmount();
        return;
    }
    inventory->ReduceItemAmount(*slot, 1);
    // Energy above the maximum is lost: with a maximum of 100, a snack worth 25 given at 90 ends
    // at 100, yet the whole snack is used up.
    IncreaseEnergyAmount(snack.energy);
    FoxAlert(Localize(snack.restoredKey));
    UpdateEnergyAmountBarUI();
    // The bag has just lost an item, so the counts on the panel must be read again.
    UpdatePetFoodQtyAmuntUI();
    if (SoundManager* sounds = Sounds()) {
        sounds->PlayUseFoodItem();
        sounds->PlayFoxYip();
    }
    // Saved after the increase, so storage receives the new amount.
    SavePetEnergyAmount();
}

// ---- Abilities ---------------------------------------------------------------------------------

void FoxAbilities::UsePetCurrentSkill() {
    // Tested again here although opening the panel needs the fox nearby, because it can be sent
    // home while the panel is open.
    if (IsFoxAtHome()) {
        WorldAlert("Alerts.YouNeedPetToFollowYou");
        return;
    }
    // The selection is kept after use, so the same skill can be used again without choosing it
    // anew.
    switch (curSelectedFoxSkill) {
        case FoxSkill::Heal:
            HealSkill();
            break;
        case FoxSkill::MeleeAP:
            MeleeAPSkill();
            break;
        case FoxSkill::MeleeAS:
            MeleeASSkill();
            break;
        case FoxSkill::RangeAP:
            RangeAPSkill();
            break;
        case FoxSkill::RangeAS:
            RangeASSkill();
            break;
        case FoxSkill::NONE:
            WorldAlert("Alerts.PickASkillFirst");
            break;
    }
}

void FoxAbilities::HealSkill() {
    if (!IsEnoughEnergy(hpBonusEnergyCost)) {
        WorldAlert("Alerts.NotEnoughPetEnergy");
        return;
    }
    const PlayerMovement* player = PlayerMovement::instance.Get();
    HealthBar* health = HealthBar::instance.Get();
    // Full health is the health bar's maximum, which the heal never passes.
    const float maxHealth = health ? health->maxHealth : 100.0f;
    // A missing player or health bar is treated like full health: the alert appears and no energy
    // is spent. The fallback maximum of 100 above therefore never decides a heal.
    if (!player || !health || player->playerHealth >= maxHealth) {
        WorldAlert("Alerts.YouHealthIsAlreadyFull");
        return;
    }
    if (SoundManager* sounds = Sounds()) {
        sounds->CampfireHeal();
        sounds->PlayFoxYip();
    }
    // Energy is taken only after both refusals have passed, so a rejected heal is free.
    SpendEnergy(hpBonusEnergyCost);
    health->AddHP(hpBonus);
}

// The four buff skills differ only in the values they pass; the checks and the payment are all in
// BuffSkill. A new buff needs another such call and a case in UsePetCurrentSkill.
void FoxAbilities::MeleeAPSkill() {
    BuffSkill(ConsumableBonusType::MeleeAttackPower, meleeEnergyCost, meleeAPDuration, meleeAPBonusAmount,
              "Alerts.MeleeAPBuffAlreadyActive");
}

void FoxAbilities::MeleeASSkill() {
    BuffSkill(ConsumableBonusType::MeleeAttackSpeed, meleeEnergyCost, meleeASDuration, meleeASBonusAmount,
              "Alerts.MeleeASBuffAlreadyActive");
}

void FoxAbilities::RangeAPSkill() {
    BuffSkill(ConsumableBonusType::RangeAttackPower, rangeEnergyCost, rangeAPDuration, rangeAPBonusAmount,
              "Alerts.RangeAPBuffAlreadyActive");
}

void FoxAbilities::RangeASSkill() {
    BuffSkill(ConsumableBonusType::RangeAttackSpeed, rangeEnergyCost, rangeASDuration, rangeASBonusAmount,
              "Alerts.RangeASBuffAlreadyActive");
}

void FoxAbilities::BuffSkill(ConsumableBonusType type, int cost, int duration, int amount,
                             const char* alreadyActiveKey) {
    if (!IsEnoughEnergy(cost)) {
        WorldAlert("Alerts.NotEnoughPetEnergy");
        return;
    }
    ConsBonusesManager* bonuses = ConsBonusesManager::instance.Get();
    // A game without consumable bonuses has nothing for the fox to give: nothing is spent.
    if (!bonuses) return;
    // Tested before the limit on active buffs, so a player who already has this buff gets the more
    // exact message even when the limit is reached too.
    if (bonuses->IsSpecificConBonusTypeActive(type)) {
        WorldAlert(alreadyActiveKey);
        return;
    }
    if (bonuses->IsMaxConsBuffsActive()) {
        WorldAlert("Alerts.MaxConsumablesBuffs");
        return;
    }
    if (SoundManager* sounds = Sounds()) {
        sounds->ClickSound();
        sounds->PlayFoxYip();
    }
    // Reached only when no check has refused, so energy is spent just before the buff it pays for
    // is switched on.
    SpendEnergy(cost);
    bonuses->EnableConsBuff(type, duration, amount);
}

// Callers must have passed IsEnoughEnergy first. Nothing is refused here: the reduction stops at
// 0, while the alert names the full cost.
void FoxAbilities::SpendEnergy(int cost) {
    ReduceEnergyAmount(cost);
    UpdateEnergyAmountBarUI();
    FoxAlert(std::to_string(cost) + " " + Localize("Alerts.FoxEnergyUsed"));
    // Comes last so that the reduced amount is what gets stored.
    SavePetEnergyAmount();
}

// ---- Energy ------------------------------------------------------------------------------------

void FoxAbilities::ReduceEnergyAmount(int amount) {
    // Never goes below zero: 10 less 25 leaves 0. The bar and the storage are left to the caller.
    curEnergyAmount = std::max(0, curEnergyAmount - amount);
}

// Like the reduction, this changes only the number in memory; RestorePetEnergy redraws and saves
// afterwards.
void FoxAbilities::IncreaseEnergyAmount(int amount) {
    curEnergyAmount = std::min(maxEnergy, curEnergyAmount + amount);
}

// The casts matter, since whole-number division would leave the bar empty until it is full: 30 of
// 100 must give 0.3. A maximum of zero shows an empty bar instead of dividing by it.
void FoxAbilities::UpdateEnergyAmountBarUI() {
    if (UIImage* bar = energyBarImage.Get())
        bar->fillAmount =
            maxEnergy > 0 ? static_cast<float>(curEnergyAmount) / static_cast<float>(maxEnergy) : 0.0f;
    if (Text* text = energyAmountText.Get())
        text->text = std::to_string(curEnergyAmount) + " / " + std::to_string(maxEnergy);
}

void FoxAbilities::UpdatePetFoodQtyAmuntUI() {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    // Text i belongs to snack i of the table, so the two lists must keep the same order and the
    // texts must be at least as many as the snacks. An unset text is skipped, and without an
    // inventory the count reads 0.
    for (size_t i = 0; i < kSnacks.size(); ++i) {
        Text* text = snackQtyTexts[i].Get();
        if (!text) continue;
        text->text =
            std::to_string(inventory ? inventory->ReturnItemQuantityByItemCode(kSnacks[i].itemCode) : 0);
    }
}

// ---- Saved state -------------------------------------------------------------------------

void FoxAbilities::SavePetEnergyAmount() {
    Storage::Current().SetInt(SaveKeys::kPetEnergyAmount, curEnergyAmount);
}

// Stores the field as it stands, so it has to be updated before this is called.
void FoxAbilities::SaveIfPetSkillsUnlocked() {
    SaveKeys::WriteFlag(SaveKeys::kIsPetSkillsUnlocked, isPetSkillsUnlocked);
}

// Only the stored number changes. The amount in memory and the bar keep their old values until
// LoadPetEnergyAmount runs, and a SavePetEnergyAmount before that would overwrite the reset. The
// 100 is fixed and does not follow maxEnergy.
void FoxAbilities::ResetPetEnergyAmount() {
    Storage::Current().SetInt(SaveKeys::kPetEnergyAmount, 100);
}

// Touches storage only as well: isPetSkillsUnlocked and the open button stay as they are until the
// flag is loaded again.
void FoxAbilities::ResetIsPetSkillUnlockedData() {
    Storage::Current().SetInt(SaveKeys::kIsPetSkillsUnlocked, 0);
}

}  // namespace game
