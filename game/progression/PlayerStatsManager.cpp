#include "game/progression/PlayerStatsManager.h"

#include "engine/app/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/FontRasterizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundManager.h"
#include "game/companion/FoxAbilities.h"
#include "game/core/GameManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveBasicInfo.h"
#include "game/core/SaveKeys.h"
#include "game/farming/FarmToolsManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/progression/PickPlayerTextureManager.h"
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
    durabilityAmount = 100;
    if (PlayerSkillsManager* skills = PlayerSkillsManager::instance.Get()) {
        skills->selectedPotionItemSlotNum = -1;
        skills->selectedFoodItemSlotNum = -1;
    }
    if (EnchantManager* enchant = EnchantManager::instance.Get()) enchant->curPickedCrystalNum = -1;
    if (SaveBasicInfo* save = SaveBasicInfo::instance.Get()) {
        save->ResetPetEnergyAmount();
        save->ResetIsPetSkillUnlockedData();
    }
    if (FoxAbilities* fox = FoxAbilities::instance.Get()) {
        fox->LoadPetEnergyAmount();
        fox->LoadIsPetSkillsUnlockedData();
    }
    if (FarmToolsManager* farm = FarmToolsManager::instance.Get()) {
        farm->selectedSeed = -1;
        farm->selectedTool = -1;
    }
    if (GameManager* game = GameManager::instance.Get()) game->ResetToggleSettings();
    if (RelicManager* relics = RelicManager::Get()) {
        relics->CurrentActiveRelicType = RelicType::NONE;
        relics->SaveRelicData();
        relics->LoadRelicData();
    }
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

bool PlayerStatsManager::IsNameDrawable() const {
    UISystem* ui = Runtime::HasCurrent() ? Runtime::Current().FindSystem<UISystem>() : nullptr;
    FontRasterizer* fonts = ui ? ui->Fonts() : nullptr;
    if (!fonts) return true;
    const Text* label = playerNameText.Get();
    return fonts->CanDraw(label ? label->font : std::string("default"), playerName);
}

void PlayerStatsManager::CompletePlayerNameEditing() {
    size_t length = Utf16Length(playerName);
    SoundManager* sounds = SoundManager::instance.Get();
    AnimationsManager* animations = AnimationsManager::instance.Get();
    if (length < kMinNameLength || length > kMaxNameLength || !IsNameDrawable()) {
        if (animations) animations->ShowWorldAlertTexts(Localize("Alerts.EnterValidName"));
        if (sounds) sounds->ClickSound();
        return;
    }
    isName = true;
    if (Text* label = playerNameText.Get()) label->text = playerName;
    if (SceneObject* panel = newGamePlayerDataGO.Get()) panel->SetActive(false);
    GiveNewItemsOnNewSave();
    if (sounds) sounds->ClickSound();
    SaveBasicInfo* save = SaveBasicInfo::instance.Get();
    if (save) save->ResetTutorialsData();
    TutorialDialogueManager* tutorials = TutorialDialogueManager::instance.Get();
    if (tutorials) tutorials->LoadTutorialsData();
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
    if (animations)
        animations->ShowBorderUIAlert(animations->heartSprite, Localize("Alerts.WelcomeToTaviksIsland"));
    if (save) {
        save->SavePlayerName();
        save->SavePlayerClassNumData();
    }
}

void PlayerStatsManager::GiveNewItemsOnNewSave() {
    if (!giveItem) return;
    for (const StartingItem& item : newSaveItemArr) giveItem(item.itemCode, item.quantity);
}

void PlayerStatsManager::OpenTabBeforeGameStartInit() {
    if (openPlayerStatsTabInit) openPlayerStatsTabInit();
}

void PlayerStatsManager::CloseAllTabsAfterWarmUp() {
    if (closeAllTabs) closeAllTabs();
}

}  // namespace game
