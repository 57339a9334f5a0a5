// The passive buffs and the character panel: PlayerStatsManager's panel half.

#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/core/SaveKeys.h"
#include "game/crafting/ProfessionsManager.h"
#include "game/fishing/FishingManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/XPManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISpriteAnimation.h"
#include "game/upkeep/RelicSO.h"

using namespace engine;

namespace game {
namespace {

/// The fishing book's count of discovered fish.
int TotalFishFound() {
    // The count comes from the live fishing book, not from the save. Without a FishingManager it
    // is 0, which keeps the buff that depends on it locked.
    const FishingManager* fishing = FishingManager::instance.Get();
    if (!fishing) return 0;
    int found = 0;
    for (const FishSO& fish : fishing->allFishSOArr) found += fish.isFishFound ? 1 : 0;
    return found;
}

/// A stored profession level has reached the top (never without the professions).
bool IsProfessionMastered(const char* key) {
    // The stored level is a float, so the whole-number maximum is cast before the comparison. A
    // level equal to the maximum already counts, and so does one above it.
    const ProfessionsManager* professions = ProfessionsManager::instance.Get();
    return professions &&
           Storage::Current().GetFloat(key) >= static_cast<float>(professions->maxProfessionsLevel);
}

/// Whether the buff at `position` is unlocked, by the saved game. Positions follow
/// BuffsListSO::kBuffOrder.
bool IsBuffUnlockedAt(size_t position) {
    // Positions 0 to 4 read a stored unlock flag, 5 to 8 compare a stored profession level with
    // the maximum, and 9 counts fish. The buff's own type is not looked at, so moving a buff in
    // the list without moving its case here would give it another buff's unlock condition.
    constexpr int kFishForCollectorBuff = 100;
    switch (position) {
        case 0:
            return SaveKeys::ReadFlag(SaveKeys::kArmoryUnlock);
        case 1:
            return SaveKeys::ReadFlag(SaveKeys::kPotionUnlock);
        case 2:
            return SaveKeys::ReadFlag(SaveKeys::kTavernUnlock);
        case 3:
            return SaveKeys::ReadFlag(SaveKeys::kGeneralStoreUnlock);
        case 4:
            return SaveKeys::ReadFlag(SaveKeys::kFishingHutUnlock);
        case 5:
            return IsProfessionMastered(SaveKeys::kProfessionBrewing);
        case 6:
            return IsProfessionMastered(SaveKeys::kProfessionCrafting);
        case 7:
            return IsProfessionMastered(SaveKeys::kProfessionCooking);
        case 8:
            return IsProfessionMastered(SaveKeys::kProfessionFishing);
        case 9:
            // The threshold is inclusive: 99 found fish leave the buff locked, 100 unlock it.
            return TotalFishFound() >= kFishForCollectorBuff;
        default:
            return false;
    }
}

}  // namespace

// ---- Passive buffs -----------------------------------------------------------------------------

bool PlayerStatsManager::IsSpecificPassiveBuffTypeActive(PassiveBuffType type) const {
    // The loop runs to the end instead of stopping at a match, so with two buffs of one type the
    // later one decides, even when it is off and the earlier one is on.
    bool active = false;
    for (const BuffSO& buff : buffsArrSO) {
        if (buff.passiveBuffType == type) active = buff.isBuffOn;
    }
    return active;
}

// Overwrites each flag from the current save. IsSpecificPassiveBuffTypeActive reads these flags
// and not the save, so an unlock stored later has no effect there until this runs again.
void PlayerStatsManager::LoadPlayerUnlockedBuffsData() {
    for (size_t i = 0; i < buffsArrSO.size(); ++i) buffsArrSO[i].isBuffOn = IsBuffUnlockedAt(i);
}

void PlayerStatsManager::UpdateBuffState() {
    // The shorter list sets the end: with ten icons and eight buffs, the last two icons keep the
    // sprite they had.
    for (size_t i = 0; i < buffImgArr.size() && i < buffsArrSO.size(); ++i) {
        if (UIImage* image = buffImgArr[i].Get()) {
            const BuffSO& buff = buffsArrSO[i];
            image->sprite = buff.isBuffOn ? buff.buffIcon : buff.buffLocked;
        }
    }
}

void PlayerStatsManager::InitBuffDesc(int buffNum) {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
    // The click has sounded by now, so an invalid number is still heard but leaves the description
    // as it was. The negative test comes before the cast to size_t, which would turn -1 into a
    // huge index.
    if (buffNum < 0 || buffNum >= static_cast<int>(buffsArrSO.size())) return;
    const BuffSO& buff = buffsArrSO[static_cast<size_t>(buffNum)];
    Text* text = buffDescText.Get();
    if (!text) return;
    // A locked buff shows two localized texts joined by a space: the general locked notice, then
    // the place or deed named by the buff's unlockAtNameKey.
    text->text = buff.isBuffOn ? Localize(buff.descKey)
                               : Localize("ChrTab.BonusLocked") + " " + Localize(buff.unlockAtNameKey);
}

void PlayerStatsManager::ToggleDescTabGO(bool isActive) {
    if (SceneObject* box = buffDescGO.Get()) box->SetActive(isActive);
}

// Puts the prompt back in place of the last picked buff's text. CloseTab ends with this, so the
// next opening does not begin with an old description.
void PlayerStatsManager::ResetBuffDescText() {
    if (Text* text = buffDescText.Get()) text->text = Localize("ChrTab.PickABuff");
}

void PlayerStatsManager::TurnOffBuffTabs() {
    for (const auto& tab : buffTabsGOArr) {
        if (SceneObject* object = tab.Get()) object->SetActive(false);
    }
}

void PlayerStatsManager::ToggleMainFeatTutorialTab(bool isActive) {
    if (SceneObject* tab = MainFeatTutorialTab.Get()) tab->SetActive(isActive);
}

// ---- The panel ---------------------------------------------------------------------------------

void PlayerStatsManager::RefreshTabContents() {
    // The buff flags must be loaded before UpdateBuffState, which picks the icons from them.
    // Swapped, the panel would show the state of the previous refresh.
    UpdatePlayerStats();
    UpdateDurabilityAmountText();
    UpdateDungeonsClearedAmountText();
    if (XPManager* xp = XPManager::instance.Get()) xp->UpdateLevelTextInCharacterTab();
    LoadPlayerUnlockedBuffsData();
    UpdateBuffState();
}

void PlayerStatsManager::OpenTab() {
    // The contents are refreshed while the panel may still be hidden, so it does not appear with
    // old numbers.
    RefreshTabContents();
    // With a UIManager the opening goes through it. The direct SetActive is the fallback for a
    // scene that has none.
    if (UIManager* ui = UIManager::instance.Get()) {
        ui->OpenSpecificTab(TabType::PlayerStats);
    } else if (SceneObject* panel = playerStatsGO.Get()) {
        panel->SetActive(true);
    }
    if (UISpriteAnimation* portrait = playerSpriteAnim.Get()) portrait->Func_PlayUIAnim();
    TutorialDialogueManager::StartTutorialIfNotCompleted(TutorialType::Playertab);
}

// With a UIManager this closes all tabs, not just the character panel. The sound, the portrait
// stop and the text reset follow whether or not the panel was open.
void PlayerStatsManager::CloseTab() {
    if (UIManager* ui = UIManager::instance.Get()) {
        ui->CloseAllTabs();
    } else if (SceneObject* panel = playerStatsGO.Get()) {
        panel->SetActive(false);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->OpenOrCloseUISound(false);
    if (UISpriteAnimation* portrait = playerSpriteAnim.Get()) portrait->Func_StopUIAnim();
    ResetBuffDescText();
}

bool PlayerStatsManager::IsTabOpen() const {
    // ActiveInHierarchy also takes the parents into account: a panel that is switched on under a
    // hidden parent counts as closed, and ToggleTab would then open it. A missing panel counts as
    // closed too.
    const SceneObject* panel = playerStatsGO.Get();
    return panel && panel->ActiveInHierarchy();
}

void PlayerStatsManager::ToggleTab() {
    if (IsTabOpen()) {
        CloseTab();
    } else {
        OpenTab();
    }
}

// Does the same refresh as OpenTab but starts neither the portrait nor the tutorial, since the
// player has not opened anything yet.
void PlayerStatsManager::OpenTabBeforeGameStartInit() {
    RefreshTabContents();
    if (UIManager* ui = UIManager::instance.Get()) ui->OpenPlayerStatsTabInit();
}

void PlayerStatsManager::CloseAllTabsAfterWarmUp() {
    if (UIManager* ui = UIManager::instance.Get()) ui->CloseAllTabs();
}

void PlayerStatsManager::UpdateRelicInfo(const RelicSO& relicSO) {
    SceneObject* section = relicTabUI.Get();
    if (!section) return;
    // The parts are found by child position, so the order of the section's children in the scene
    // must not change. Icon and name are looked up separately: if one is missing, the other is
    // still updated.
    SceneObject* iconHolder = section->Child(2);
    SceneObject* icon = iconHolder ? iconHolder->Child(0) : nullptr;
    if (UIImage* image = icon ? icon->GetComponent<UIImage>() : nullptr) image->sprite = relicSO.relicIcon;
    SceneObject* name = section->Child(3);
    if (Text* text = name ? name->GetComponent<Text>() : nullptr) text->text = Localize(relicSO.relicNameKey);
}

}  // namespace game
