/*
 * Keeps the rules of a single crystal slot: what is set, which bonus it gives, what emptying it
 * costs and how that is stored. Start loads the saved flags and number, discards a number that
 * names no crystal, then brings the widgets in line. Later UpdateActiveCrystalBonus fills the slot
 * and ResetCrystal empties it, each redrawing from the fields and saving. While a crystal is set,
 * isCrystalActive, curPickedCrystalNum and curActiveCrystalTypeBonus must agree, because the bonus
 * goes by the type and the pictures go by the number.
 */
#include "game/upkeep/EnchantManager.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/CoinsManager.h"

using namespace engine;

namespace game {

ObjectRef<EnchantManager> EnchantManager::instance;

void EnchantManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one EnchantManager exists in the scene!");
}

// The saved fields are loaded and checked before any widget is drawn from them. If the check came
// after the pick buttons are toggled, a damaged number such as 9 would leave the buttons hidden
// although no crystal is set.
void EnchantManager::Start() {
    if (UIImage* bg = descBgImg.Get()) bg->sceneObject().SetActive(false);
    if (SceneObject* tab = enchantmentTableTab.Get()) tab->SetActive(false);
    if (SceneObject* question = resetCrystalQuestionTab.Get()) question->SetActive(false);
    LoadEnchantmentTableState();
    LoadActiveCrystalNum();
    DropUnknownSavedCrystal();
    // The type is not stored but rebuilt from the number. With no crystal set, an absent number
    // reads 0 and gives the type of record 0, which adds no bonus since CalculateBonus tests
    // isCrystalActive first.
    if (curPickedCrystalNum >= 0 && curPickedCrystalNum < static_cast<int>(crystalsSOArr.size()))
        curActiveCrystalTypeBonus = crystalsSOArr[static_cast<size_t>(curPickedCrystalNum)].crystalType;
    ToggleAllPickButtons(!isCrystalActive);
    UpdateDecorationsObjectsState();
    InitCrystalsDetails();
    UpdateEnchantSlotOnInventoryUI();
    UpdateActiveCrystalOnEnchantmentTableUI();
}

void EnchantManager::DropUnknownSavedCrystal() {
    if (!isCrystalActive) return;
    if (curPickedCrystalNum >= 0 && curPickedCrystalNum < static_cast<int>(crystalsSOArr.size())) return;
    // A running bonus must name one of the crystals; otherwise the save is damaged. The game
    // goes on without a crystal and leaves the stored values until the next change.
    Log::Warning("The saved game's \"{}\" is {}, which is no crystal: playing without a set crystal.",
                 SaveKeys::kActiveCrystalNum, curPickedCrystalNum);
    isCrystalActive = false;
    curPickedCrystalNum = -1;
}

// ---- Bonus -------------------------------------------------------------------------------

int EnchantManager::ReturnCrystalIndexByType(CrystalType type) {
    // These positions must match CrystalsListSO::kOrder. A new type needs an entry in both,
    // otherwise the -1 below makes its bonus 0.
    switch (type) {
        case CrystalType::BlueMeleeAttackSpeed:
            return 0;
        case CrystalType::GreenRangeAttackSpeed:
            return 1;
        case CrystalType::PurpleMeleeAttackPower:
            return 2;
        case CrystalType::YellowRangeAttackPower:
            return 3;
    }
    return -1;
}

float EnchantManager::CalculateBonus(CrystalType type) const {
    // With crystal 2 set the active type is PurpleMeleeAttackPower: asking for that type leads to
    // index 2 and its bonusValue, while asking for YellowRangeAttackPower ends here with 0.
    if (!isCrystalActive || curActiveCrystalTypeBonus != type) return 0.0f;
    const int index = ReturnCrystalIndexByType(type);
    if (index < 0 || index >= static_cast<int>(crystalsSOArr.size())) return 0.0f;
    return crystalsSOArr[static_cast<size_t>(index)].bonusValue;
}

float EnchantManager::ReturnActiveBonus(CrystalType type) {
    const EnchantManager* enchant = instance.Get();
    return enchant ? enchant->CalculateBonus(type) : 0.0f;
}

const CrystalSO* EnchantManager::ReturnActiveCrystal() const {
    if (!isCrystalActive || curPickedCrystalNum < 0 ||
        curPickedCrystalNum >= static_cast<int>(crystalsSOArr.size()))
        return nullptr;
    // The pointer leads into crystalsSOArr, so it must not be kept across a change to that vector.
    return &crystalsSOArr[static_cast<size_t>(curPickedCrystalNum)];
}

// ---- Choosing ----------------------------------------------------------------------------

void EnchantManager::UpdateActiveCrystalBonus(int crystalNum) {
    // The pick buttons are hidden while a crystal is set; a press that still arrives must not
    // swap crystals without the payment.
    if (isCrystalActive) return;
    if (crystalNum < 0 || crystalNum >= static_cast<int>(crystalsSOArr.size())) return;
    ToggleAllPickButtons(false);
    ClickSound();
    // All three fields are set before the redraws and the save below, which read them.
    curPickedCrystalNum = crystalNum;
    isCrystalActive = true;
    curActiveCrystalTypeBonus = crystalsSOArr[static_cast<size_t>(crystalNum)].crystalType;
    ClearCrystalDescription();
    UpdateEnchantSlotOnInventoryUI();
    UpdateActiveCrystalOnEnchantmentTableUI();
    SaveCrystalChoice();
}

void EnchantManager::ResetCrystal() {
    if (!isCrystalActive) {
        CloseResetCrystalQuestionTab();
        return;
    }
    CoinsManager* coins = CoinsManager::instance.Get();
    // Exactly 10 coins are enough. With 9 the alert appears and the question stays open, as it is
    // closed only once the payment is known to be possible.
    if (!coins || coins->coinsAmount < kResetCrystalCost) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get())
            animations->ShowWorldAlertTexts(Localize("Alerts.YouDontHaveEnoughCoins"));
        return;
    }
    CloseResetCrystalQuestionTab();
    // The payment and the empty slot are stored as one change, so that a failed write can
    // neither take the coins and keep the crystal nor free the crystal without the coins.
    SaveKeys::WriteGroup([&] {
        // SaveCrystalChoice must come after ResetCrystalPick, because it writes the live fields:
        // by then the number is -1 and the active flag is false. It opens a group of its own
        // inside this one.
        coins->ReduceCoins(kResetCrystalCost);
        ResetCrystalPick();
        SaveCrystalChoice();
    });
}

// Writes nothing to storage, so a caller that wants the empty slot kept has to save it, as
// ResetCrystal does. curActiveCrystalTypeBonus keeps its old value, which CalculateBonus ignores
// while isCrystalActive is false.
void EnchantManager::ResetCrystalPick() {
    isCrystalActive = false;
    curPickedCrystalNum = -1;
    ClearCrystalDescription();
    UpdateEnchantSlotOnInventoryUI();
    UpdateActiveCrystalOnEnchantmentTableUI();
    ToggleAllPickButtons(true);
}

void EnchantManager::ResetCurPickedCrystalNum() {
    ResetCrystalPick();
    UpdateIsEnchantState(false);
}

void EnchantManager::UpdateIsEnchantState(bool isEnchantState) {
    isEnchant = isEnchantState;
    UpdateDecorationsObjectsState();
}

void EnchantManager::ClickSound() const {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
}

// ---- Saved state -------------------------------------------------------------------------

void EnchantManager::LoadEnchantmentTableState() {
    isEnchant = SaveKeys::ReadFlag(SaveKeys::kEnchantmentTableState);
    isCrystalActive = SaveKeys::ReadFlag(SaveKeys::kIsCrystalBonusActive);
}

void EnchantManager::LoadActiveCrystalNum() {
    curPickedCrystalNum = Storage::Current().GetInt(SaveKeys::kActiveCrystalNum);
}

void EnchantManager::SaveCrystalChoice() {
    // The crystal and whether it runs are one change: stored together or not at all.
    SaveKeys::WriteGroup([this] {
        SaveActiveCrystalNum();
        SaveEnchantmentTableState();
    });
}

void EnchantManager::SaveEnchantmentTableState() {
    SaveKeys::WriteGroup([this] {
        SaveKeys::WriteFlag(SaveKeys::kEnchantmentTableState, isEnchant);
        SaveKeys::WriteFlag(SaveKeys::kIsCrystalBonusActive, isCrystalActive);
    });
}

void EnchantManager::SaveActiveCrystalNum() {
    Storage::Current().SetInt(SaveKeys::kActiveCrystalNum, curPickedCrystalNum);
}

void EnchantManager::ResetEnchantmentTableState() {
    SaveKeys::WriteGroup([] {
        SaveKeys::WriteFlag(SaveKeys::kEnchantmentTableState, false);
        SaveKeys::WriteFlag(SaveKeys::kIsCrystalBonusActive, false);
    });
    UpdateDecorationsObjectsState();
}

void EnchantManager::ResetActiveCrystalNum() {
    // An explicit -1 is written because an absent value would read 0, which is the number of a
    // real crystal. The live curPickedCrystalNum is not touched.
    Storage::Current().SetInt(SaveKeys::kActiveCrystalNum, -1);
}

}  // namespace game
