#include "game/progression/PlayerStatsManager.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/companion/FoxAbilities.h"
#include "game/core/GameManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/farming/FarmToolsManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/items/InventoryManager.h"
#include "game/player/HealthBar.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/progression/PickPlayerTextureManager.h"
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
    LoadPlayerNameData();
    LoadDurabilityAmountData();
    LoadDungeonsClearedAmountData();
}

void PlayerStatsManager::LoadPlayerNameData() {
    isName = SaveKeys::ReadFlag(SaveKeys::kIsPlayerNameExist);
    playerName = isName ? Storage::Current().GetString(SaveKeys::kPlayerName) : std::string();
}

void PlayerStatsManager::LoadDurabilityAmountData() {
    durabilityAmount = Storage::Current().GetInt(SaveKeys::kDurabilityAmount);
}

void PlayerStatsManager::LoadDungeonsClearedAmountData() {
    dungeonsClearedAmount = Storage::Current().GetInt(SaveKeys::kDungeonsClearedAmount);
}

}  // namespace game

// ---- New game or continue ----------------------------------------------------------------

namespace game {

bool PlayerStatsManager::IsNewGame() {
    LoadPlayerNameData();
    if (Text* label = playerNameText.Get()) label->text = playerName;
    return !isName;
}

void PlayerStatsManager::CheckForNewGamePlayerNewInputReq() {
    if (!IsNewGame()) {
        const std::string language = Storage::Current().GetString(SaveKeys::kLocalizeCurLanguage);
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
        classes->classNum = ToInt(ClassType::BeastMaster);  // the BeastMaster slot starts selected
    }
    if (PlayerMovement* player = PlayerMovement::instance.Get()) player->playerHealth = 100.0f;
    if (HealthBar* bar = HealthBar::instance.Get()) {
        bar->UpdateHPStatsText();
        bar->UpdateHealthBarUI();
    }
    durabilityAmount = 100;
    if (PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get()) {
        skills->ResetSelectedPotionSlotNum();
        skills->ResetSelectedFoodSlotNum();
    }
    if (EnchantManager* enchant = EnchantManager::instance.Get()) enchant->curPickedCrystalNum = -1;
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
    if (RelicManager* relics = RelicManager::Get()) {
        relics->CurrentActiveRelicType = RelicType::NONE;
        relics->SaveRelicData();
        relics->LoadRelicData();
    }
}

void PlayerStatsManager::ReduceDurability(int amount) {
    if (durabilityAmount <= 0) return;
    durabilityAmount -= amount;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->ShowBorderUIAlert(durabilityLossIcon,
                                      Localize("Alerts.SufferDurabilityLoss") + ": " + std::to_string(amount));
    }
    if (durabilityAmount < 0) durabilityAmount = 0;
    UpdateDurabilityAmountText();
}

void PlayerStatsManager::UpdateDurabilityAmountText() {
    if (Text* text = durabilityText.Get()) text->text = Localize("ChrTab.Durability") + ": " + std::to_string(durabilityAmount);
}

void PlayerStatsManager::GetPlayerNameInput(const std::string& playerNameInput) {
    playerName = playerNameInput;
    if (Text* placeholder = playerPlaceholderText.Get()) placeholder->text.clear();
}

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

void PlayerStatsManager::CompletePlayerNameEditing() {
    size_t length = Utf16Length(playerName);
    SoundManager* sounds = SoundManager::instance.Get();
    AnimationsManager* animations = AnimationsManager::instance.Get();
    if (length < kMinNameLength || length > kMaxNameLength) {
        if (animations) animations->ShowWorldAlertTexts(Localize("Alerts.EnterValidName"));
        if (sounds) sounds->ClickSound();
        return;
    }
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
    if (tutorials) {
        for (const TutorialSO& tutorial : tutorials->tutorialsListArr) {
            if (tutorial.tutorialType == TutorialType::StartGame) startTutorialDone = tutorial.isCompleted;
        }
    }
    if (!startTutorialDone && animations) {
        if (SceneObject* tab = MainFeatTutorialTab.Get()) animations->Open(*tab);
    }
    if (animations) animations->ShowBorderUIAlert(animations->heartSprite, Localize("Alerts.WelcomeToTaviksIsland"));
    SavePlayerName();
    if (PickPlayerTextureManager* classes = PickPlayerTextureManager::instance.Get())
        classes->SavePlayerClassNumData();
}

void PlayerStatsManager::GiveNewItemsOnNewSave() {
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return;
    for (const StartingItem& item : newSaveItemArr) inventory->AddItemByCode(item.itemCode, item.quantity);
}

void PlayerStatsManager::OpenTabBeforeGameStartInit() {
    if (UIManager* ui = UIManager::instance.Get()) ui->OpenPlayerStatsTabInit();
}

void PlayerStatsManager::CloseAllTabsAfterWarmUp() {
    if (UIManager* ui = UIManager::instance.Get()) ui->CloseAllTabs();
}

// ---- Saved state -------------------------------------------------------------------------

void PlayerStatsManager::SavePlayerName() {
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
