/*
 * Holds the player's combat totals, equipment durability, cleared-dungeon count and name, and
 * shows them on the character panel. UpdatePlayerStats adds worn equipment to level base values
 * and caches the totals that the stat and armour queries read later. The saved values are loaded
 * in Start, changed in memory and written back by separate save methods. A new game goes through
 * CheckForNewGamePlayerNewInputReq, which prepares the starting state and opens the name panel,
 * and then CompletePlayerNameEditing, which validates the name, hands out the starting items and
 * stores name and class.
 */
#include "game/progression/PlayerStatsManager.h"

#include <algorithm>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/FontRasterizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundManager.h"
#include "game/companion/FoxAbilities.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/farming/FarmToolsManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/items/CoinsManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/player/HealthBar.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/progression/ClassSlot.h"
#include "game/progression/PickPlayerTextureManager.h"
#include "game/progression/XPManager.h"
#include "game/startup/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/upkeep/EnchantManager.h"
#include "game/upkeep/RelicManager.h"

using namespace engine;

namespace game {

ObjectRef<PlayerStatsManager> PlayerStatsManager::instance;

void PlayerStatsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void PlayerStatsManager::Start() {
    ToggleMainFeatTutorialTab(false);
    LoadPlayerUnlockedBuffsData();
    UpdateBuffState();
    TurnOffBuffTabs();
    if (SceneObject* panel = playerStatsGO.Get()) panel->SetActive(false);
    LoadPlayerNameData();
    if (SceneObject* panel = newGamePlayerDataGO.Get()) panel->SetActive(false);
    LoadDurabilityAmountData();
    UpdateDurabilityAmountText();
    // The child lookup is a fallback for when no description text was assigned; a reference that
    // is already set is kept.
    if (SceneObject* box = buffDescGO.Get(); box && !buffDescText) {
        if (SceneObject* text = box->Child(1)) buffDescText = text->GetComponent<Text>();
    }
    ResetBuffDescText();
    LoadDungeonsClearedAmountData();
    UpdateDungeonsClearedAmountText();
}

void PlayerStatsManager::Update() {
    // Reacts to the release of the key, so holding it down does not toggle the panel again and
    // again.
    if (!Input::GetKeyUp(Key::C)) return;
    // Typing a name must not open the panel, nor may the key act under the start-up splash.
    if (Runtime::HasCurrent() && Runtime::Current().System<UISystem>().IsTextInputActive()) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        if (SceneObject* splash = animations->splashImageGO.Get(); splash && splash->ActiveInHierarchy())
            return;
    }
    ToggleTab();
}

// ---- Stats -------------------------------------------------------------------------------------

namespace {

void Write(const ObjectRef<Text>& ref, const std::string& value) {
    if (Text* text = ref.Get()) text->text = value;
}

/// "Localized label" + separator + value.
std::string Labelled(const char* key, const char* separator, int value) {
    return Localize(key) + separator + std::to_string(value);
}

/// The worn equipment's numbers; an empty or missing slot adds nothing.
struct Worn {
    int meleeAP = 0, meleeAS = 0, rangeAP = 0, rangeAS = 0, armour = 0;
};

Worn ReadWornEquipment() {
    Worn worn;
    const InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return worn;
    // isEmpty decides, not the numbers: whatever values an empty slot still holds are left out of
    // the totals.
    if (const InventorySlot* melee = inventory->meleeWeaponSlot.Get(); melee && !melee->isEmpty) {
        worn.meleeAP = melee->attackPower;
        worn.meleeAS = melee->attackSpeed;
    }
    if (const InventorySlot* range = inventory->rangeWeaponSlot.Get(); range && !range->isEmpty) {
        worn.rangeAP = range->attackPower;
        worn.rangeAS = range->attackSpeed;
    }
    if (const InventorySlot* armour = inventory->armorSlot.Get(); armour && !armour->isEmpty) {
        worn.armour = armour->armorAmount;
    }
    return worn;
}

/// The level's base value of a stat (level 1 without the experience manager).
int BaseValue(StatType statType) {
    const XPManager* xp = XPManager::instance.Get();
    if (!xp) return 1;
    switch (statType) {
        case StatType::MeleeAttackPower:
            return xp->meleeAPBase;
        case StatType::MeleeAttackSpeed:
            return xp->meleeASBase;
        case StatType::RangeAttackPower:
            return xp->rangeAPBase;
        case StatType::RangeAttackSpeed:
            return xp->rangeASBase;
        case StatType::Armor:
            return xp->armourBase;
    }
    // Reached only with a value outside the five stats above.
    return 0;
}

}  // namespace

// Call this after the worn equipment or the level's base values change, because the totals are
// cached and do not follow by themselves. A melee weapon with 12 attack power on a base of 5 gives
// totalMeleeAP = 17, and the panel shows the total, the base and the weapon's share separately.
void PlayerStatsManager::UpdatePlayerStats() {
    const Worn worn = ReadWornEquipment();
    const int meleeAPBase = BaseValue(StatType::MeleeAttackPower);
    const int meleeASBase = BaseValue(StatType::MeleeAttackSpeed);
    const int rangeAPBase = BaseValue(StatType::RangeAttackPower);
    const int rangeASBase = BaseValue(StatType::RangeAttackSpeed);
    const int armourBase = BaseValue(StatType::Armor);
    totalMeleeAP = worn.meleeAP + meleeAPBase;
    totalMeleeAS = worn.meleeAS + meleeASBase;
    totalRangeAP = worn.rangeAP + rangeAPBase;
    totalRangeAS = worn.rangeAS + rangeASBase;
    totalArmour = worn.armour + armourBase;

    Write(totalMeleeAPText, std::to_string(totalMeleeAP));
    Write(totalMeleeASText, std::to_string(totalMeleeAS));
    Write(totalRangeAPText, std::to_string(totalRangeAP));
    Write(totalRangeASText, std::to_string(totalRangeAS));
    Write(totalArmourText, std::to_string(totalArmour));
    Write(meleeTotalAP, Labelled("CharTab.TotalAttackPower", " ", totalMeleeAP));
    Write(rangeTotalAP, Labelled("CharTab.TotalAttackPower", " ", totalRangeAP));
    Write(meleeTotalAS, Labelled("ChrTab.TotalAttackSpeed", " ", totalMeleeAS));
    Write(rangeTotalAS, Labelled("ChrTab.TotalAttackSpeed", " ", totalRangeAS));
    Write(meleeBaseAP, Labelled("ChrTab.Base", " ", meleeAPBase));
    Write(meleeBaseAS, Labelled("ChrTab.Base", " ", meleeASBase));
    Write(rangeBaseAP, Labelled("ChrTab.Base", " ", rangeAPBase));
    Write(rangeBaseAS, Labelled("ChrTab.Base", " ", rangeASBase));
    Write(armorBase, Labelled("ChrTab.Base", " ", armourBase));
    Write(meleeWeaponAP, Labelled("ChrTab.Weapon", " ", worn.meleeAP));
    Write(meleeWeaponAS, Labelled("ChrTab.Weapon", " ", worn.meleeAS));
    Write(rangeWeaponAP, Labelled("ChrTab.Weapon", " ", worn.rangeAP));
    Write(rangeWeaponAS, Labelled("ChrTab.Weapon", " ", worn.rangeAS));
    Write(armorTotal, Labelled("ChrTab.TotalArmor", " ", totalArmour));
    Write(armorWeaponAP, Labelled("Inventory.Armor", ": ", worn.armour));
    // These two lines do not depend on equipment; writing them here too means one call refreshes
    // the labels of the whole set, for instance with newly translated text.
    UpdateDurabilityAmountText();
    UpdateDungeonsClearedAmountText();
}

int PlayerStatsManager::ReturnStatAmountByStatType(StatType statType) {
    // While IsDurability is false the worn equipment counts for nothing and the bare level value
    // is returned. This branch asks BaseValue afresh, while the switch below returns totals cached
    // by the last UpdatePlayerStats. Both ways also leave the result in statAmount.
    if (!IsDurability()) {
        statAmount = BaseValue(statType);
        return statAmount;
    }
    switch (statType) {
        case StatType::MeleeAttackPower:
            statAmount = totalMeleeAP;
            break;
        case StatType::MeleeAttackSpeed:
            statAmount = totalMeleeAS;
            break;
        case StatType::RangeAttackPower:
            statAmount = totalRangeAP;
            break;
        case StatType::RangeAttackSpeed:
            statAmount = totalRangeAS;
            break;
        case StatType::Armor:
            statAmount = totalArmour;
            break;
        default:
            statAmount = 0;
            break;
    }
    return statAmount;
}

// A tenth of the armour is absorbed, whole points. Below 100 armour this is the armour's tens
// digit; above it the reduction keeps growing with the armour instead of falling back to the
// leading digit of the number.
int PlayerStatsManager::ReturnDamageReductionAmountByArmor() const {
    // Negative armour is raised to 0, so the reduction cannot turn into extra damage. As with the
    // other stats, only the base armour counts while IsDurability is false.
    const int armour = std::max(0, IsDurability() ? totalArmour : BaseValue(StatType::Armor));
    int reduction = armour / 10;
    // The buff adds a twentieth, rounded down separately from the tenth. Armour 35 gives 3 + 1 =
    // 4, whereas rounding the combined 5.25 once would give 5.
    if (IsSpecificPassiveBuffTypeActive(PassiveBuffType::ArmoryQuestUnlock)) reduction += armour / 20;
    return reduction;
}

// ---- Durability and dungeons -------------------------------------------------------------------

void PlayerStatsManager::ReduceDurability(int amount) {
    // With nothing left to lose the call ends here, so no loss alert is shown for equipment that
    // is already at 0.
    if (durabilityAmount <= 0) return;
    durabilityAmount -= amount;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowBorderUIAlert(durabilityLossIcon,
                                      Labelled("Alerts.SufferDurabilityLoss", ": ", amount));
    }
    // A loss larger than what is left stops at 0: with 4 left and an amount of 10, the subtraction
    // gives -6 and the clamp 0. The result stays in memory until SaveDurabilityAmount is called.
    durabilityAmount = std::clamp(durabilityAmount, 0, kMaxDurability);
    UpdateDurabilityAmountText();
}

void PlayerStatsManager::RepairDurability() {
    AnimationsManager* animations = AnimationsManager::instance.Get();
    // Checked before the price, so equipment in full condition never costs coins.
    if (durabilityAmount >= kMaxDurability) {
        if (animations) animations->ShowWorldAlertTexts(Localize("Alerts.YouDontNeedToRepairYourItems"));
        return;
    }
    CoinsManager* coins = CoinsManager::instance.Get();
    const int price = ReturnRepairPrice();
    // A missing CoinsManager is treated like an empty purse, which also makes the pointer valid
    // for the payment below. Having exactly the price is enough.
    if (!coins || coins->coinsAmount < price) {
        if (animations) animations->ShowWorldAlertTexts(Localize("Alerts.YouDontHaveEnoughCoins"));
        return;
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->RepairEquipmentSound();
    // The coins are stored as they are taken, so the repair is stored with them in one write:
    // a game closed before the next save point keeps what was paid for.
    SaveKeys::WriteGroup([&] {
        coins->ReduceCoins(price);
        // Has to be set before SaveDurabilityAmount, which writes whatever this member holds.
        durabilityAmount = kMaxDurability;
        SaveDurabilityAmount();
    });
    UpdateDurabilityAmountText();
    if (animations) {
        animations->ShowBorderUIAlert(durabilityLossIcon, Localize("Alerts.YourEquipmentIsFullyRepaired"));
    }
}

void PlayerStatsManager::IncreaseDungenClearedAmount() {
    dungeonsClearedAmount += 1;
    UpdateDungeonsClearedAmountText();
}

void PlayerStatsManager::UpdateDurabilityAmountText() {
    Write(durabilityText, Labelled("ChrTab.Durability", ": ", durabilityAmount));
}

void PlayerStatsManager::UpdateDungeonsClearedAmountText() {
    Write(dungeonsClearedText, Labelled("ChrTab.DungeonsCompleted", ": ", dungeonsClearedAmount));
}

// ---- Saved values ------------------------------------------------------------------------------

void PlayerStatsManager::LoadPlayerNameData() {
    isName = SaveKeys::ReadFlag(SaveKeys::kIsPlayerNameExist);
    // The flag decides whether there is a name. Without it the stored text is not even read and
    // playerName becomes empty.
    playerName = isName ? Storage::Current().GetString(SaveKeys::kPlayerName) : std::string();
}

void PlayerStatsManager::LoadDurabilityAmountData() {
    durabilityAmount = Storage::Current().GetInt(SaveKeys::kDurabilityAmount);
    if (durabilityAmount < 0 || durabilityAmount > kMaxDurability) {
        // Logged before the clamp so that the warning shows the number actually found in the saved
        // game.
        Log::Warning("Saved game: durability {} is outside 0 to {}; it is kept within them", durabilityAmount,
                     kMaxDurability);
        durabilityAmount = std::clamp(durabilityAmount, 0, kMaxDurability);
    }
}

void PlayerStatsManager::LoadDungeonsClearedAmountData() {
    dungeonsClearedAmount = Storage::Current().GetInt(SaveKeys::kDungeonsClearedAmount);
}


// ---- New game or continue ----------------------------------------------------------------

bool PlayerStatsManager::IsNewGame() {
    // Reads the store again and overwrites playerName and isName, so a name that has been typed
    // but not yet saved is lost if this is called in between.
    LoadPlayerNameData();
    if (Text* label = playerNameText.Get()) label->text = playerName;
    return !isName;
}

// Splits the start of play in two. A saved name means a returning player: the stored language is
// applied, a welcome is shown and the method returns. Otherwise the name panel opens and the
// managers that exist are put into their starting state; the new game is completed later by
// CompletePlayerNameEditing.
void PlayerStatsManager::CheckForNewGamePlayerNewInputReq() {
    if (!IsNewGame()) {
        const std::string language = Storage::Current().GetString(SaveKeys::kLocalizeCurLanguage);
        // An empty entry means no language was stored, and the current one stays in use.
        if (!language.empty()) Localization::SetLanguage(language);
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->ShowBorderUIAlert(animations->heartSprite, Localize("Alerts.WelcomeBack"));
        }
        return;
    }
    if (GameManager* game = GameManager::instance.Get()) {
        if (SceneObject* thanks = game->thankYouTab.Get()) thanks->SetActive(true);
    }
    if (SceneObject* panel = newGamePlayerDataGO.Get()) panel->SetActive(true);
    if (PickPlayerTextureManager* classes = PickPlayerTextureManager::instance.Get()) {
        classes->ResetSelectedClass();
        SceneObject* entry = classes->beastMasterGO.Get();
        if (ClassSlot* beastMaster = entry ? entry->GetComponent<ClassSlot>() : nullptr) {
            // Selecting through the entry sets classNum and also updates the highlight and the
            // class name, without a click sound.
            beastMaster->SelectClassOnNewGameOnPickTab();
        } else {
            // Without a usable entry there is nothing to highlight, but the number must still be
            // set: CompletePlayerNameEditing later stores whatever classNum holds.
            classes->classNum = ToInt(ClassType::BeastMaster);
        }
    }
    // Health is set before the health bar is refreshed below, so that the bar does not draw the
    // earlier value.
    if (PlayerMovement* player = PlayerMovement::instance.Get()) player->playerHealth = 100.0f;
    if (HealthBar* bar = HealthBar::instance.Get()) {
        bar->UpdateHPStatsText();
        bar->UpdateHealthBarUI();
    }
    durabilityAmount = kMaxDurability;
    UpdateDurabilityAmountText();
    if (PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get()) {
        skills->ResetSelectedPotionSlotNum();
        skills->ResetSelectedFoodSlotNum();
    }
    if (EnchantManager* enchant = EnchantManager::instance.Get()) enchant->ResetCurPickedCrystalNum();
    if (FoxAbilities* fox = FoxAbilities::instance.Get()) {
        fox->ResetPetEnergyAmount();
        fox->ResetIsPetSkillUnlockedData();
        fox->LoadPetEnergyAmount();
        fox->LoadIsPetSkillsUnlockedData();
    }
    if (FarmToolsManager* farm = FarmToolsManager::instance.Get()) {
        farm->ResetToolOrSeed(true);
        farm->ResetToolOrSeed(false);
    }
    if (GameManager* game = GameManager::instance.Get()) game->ResetToggleSettings();
    if (RelicManager* relics = RelicManager::Get()) relics->ClearActiveRelic();
}


void PlayerStatsManager::GetPlayerNameInput(const std::string& playerNameInput) {
    // Takes the text as it is; length and characters are checked only in
    // CompletePlayerNameEditing.
    playerName = playerNameInput;
    if (Text* placeholder = playerPlaceholderText.Get()) placeholder->text.clear();
}

// Counts a UTF-8 string in UTF-16 units, the measure the name length limits use. The lead byte
// alone tells how many bytes to skip, so the input is expected to be valid UTF-8. A plain letter,
// an accented letter of two bytes and an emoji of four bytes make 7 bytes but 1 + 1 + 2 = 4 units.
// A sequence cut off at the end still counts, and the loop stops because the index has passed the
// size.
size_t PlayerStatsManager::Utf16Length(const std::string& utf8) {
    size_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += bytes == 4 ? 2 : 1;  // code points beyond the basic plane take a surrogate pair
        i += bytes;
    }
    return units;
}

bool PlayerStatsManager::IsNameDrawable() const {
    UISystem* ui = Runtime::HasCurrent() ? Runtime::Current().FindSystem<UISystem>() : nullptr;
    FontRasterizer* fonts = ui ? ui->Fonts() : nullptr;
    // Without a rasterizer there is nothing to ask, so the name is accepted and only its length is
    // checked.
    if (!fonts) return true;
    const Text* label = playerNameText.Get();
    // The label's own font is used because that is where the name will appear; another font might
    // cover different characters.
    return fonts->CanDraw(label ? label->font : std::string("default"), playerName);
}

void PlayerStatsManager::CompletePlayerNameEditing() {
    size_t length = Utf16Length(playerName);
    SoundManager* sounds = SoundManager::instance.Get();
    AnimationsManager* animations = AnimationsManager::instance.Get();
    // Both limits are inclusive. A refused name changes nothing else: the panel stays open, isName
    // is untouched and no items are given, so the player can edit the name and confirm again.
    if (length < kMinNameLength || length > kMaxNameLength || !IsNameDrawable()) {
        if (animations) animations->ShowWorldAlertTexts(Localize("Alerts.EnterValidName"));
        if (sounds) sounds->ClickSound();
        return;
    }
    // Must be set before SavePlayerName, which stores this flag next to the name.
    isName = true;
    if (Text* label = playerNameText.Get()) label->text = playerName;
    if (SceneObject* panel = newGamePlayerDataGO.Get()) panel->SetActive(false);
    GiveNewItemsOnNewSave();
    if (sounds) sounds->ClickSound();
    TutorialDialogueManager* tutorials = TutorialDialogueManager::instance.Get();
    if (tutorials) {
        tutorials->ResetTutorialsData();
        tutorials->LoadTutorialsData();
    }
    // The first tutorial opens its panel once, before it is completed.
    bool startTutorialDone = false;
    // If the list has no StartGame entry the flag stays false, and the tutorial counts as not yet
    // done.
    if (tutorials) {
        for (const TutorialSO& tutorial : tutorials->tutorialsListArr) {
            if (tutorial.tutorialType == TutorialType::StartGame) startTutorialDone = tutorial.isCompleted;
        }
    }
    if (!startTutorialDone && tutorials) tutorials->InitDialogueInfo(TutorialType::StartGame);
    if (!startTutorialDone && animations) {
        if (SceneObject* tab = MainFeatTutorialTab.Get()) animations->Open(*tab);
    }
    if (animations) animations->ShowBorderUIAlert(animations->heartSprite, Localize("Alerts.WelcomeToTaviksIsland"));
    SavePlayerName();
    // Up to here the class picked on the panel existed only in memory; it is stored once the name
    // has been accepted.
    if (PickPlayerTextureManager* classes = PickPlayerTextureManager::instance.Get())
        classes->SavePlayerClassNumData();
}

void PlayerStatsManager::GiveNewItemsOnNewSave() {
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return;
    // Adds the entries in list order. Each call to this method adds them all again, so it belongs
    // only to the one-time completion of a new game.
    for (const StartingItem& item : newSaveItemArr) inventory->AddItemByCode(item.itemCode, item.quantity);
}

// ---- Saved state -------------------------------------------------------------------------

void PlayerStatsManager::SavePlayerName() {
    // Flag and name are written as one group because LoadPlayerNameData relies on the flag: a flag
    // stored without its name would make the game continue with an empty one.
    SaveKeys::WriteGroup([this] {
        SaveKeys::WriteFlag(SaveKeys::kIsPlayerNameExist, isName);
        Storage::Current().SetString(SaveKeys::kPlayerName, playerName);
    });
}

void PlayerStatsManager::SaveDurabilityAmount() {
    Storage::Current().SetInt(SaveKeys::kDurabilityAmount, durabilityAmount);
}

void PlayerStatsManager::SaveDungeonsClearedAmountInfo() {
    Storage::Current().SetInt(SaveKeys::kDungeonsClearedAmount, dungeonsClearedAmount);
}

void PlayerStatsManager::ResetPlayerName() {
    // Clears the stored name only. playerName and isName keep their values until
    // LoadPlayerNameData runs again, and the two resets below likewise leave their members alone.
    SaveKeys::WriteGroup([] {
        SaveKeys::WriteFlag(SaveKeys::kIsPlayerNameExist, false);
        Storage::Current().SetString(SaveKeys::kPlayerName, "");
    });
}

void PlayerStatsManager::ResetDurabilityAmount() {
    Storage::Current().SetInt(SaveKeys::kDurabilityAmount, 100);
}

void PlayerStatsManager::ResetDungeonsClearedAmountInfo() {
    Storage::Current().SetInt(SaveKeys::kDungeonsClearedAmount, 0);
}

}  // namespace game
