/*
 * Holds the four profession levels, saves them after each gain and mirrors them on the professions
 * page. A point starts with a check method that rolls for it; a win goes through
 * IncreaseProfessionLevelAmount, which caps, saves, redraws and announces it. Crafting, brewing
 * and cooking are reached through the crafting panel's station number, while fishing has its own
 * entry. When a level reaches the maximum, the player's buffs are reloaded from the store, so
 * saving has to come before that.
 */
#include "game/crafting/ProfessionsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/crafting/CraftingManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/progression/PlayerStatsManager.h"

using namespace engine;

namespace game {

ObjectRef<ProfessionsManager> ProfessionsManager::instance;

void ProfessionsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one ProfessionsManager in the scene");
}

void ProfessionsManager::Start() {
    // Loading comes before drawing, or the page would show the levels from before the load.
    LoadProfessionsLevelData();
    UpdateAllProfessionsUI();
}

void ProfessionsManager::LoadProfessionsLevelData() {
    KeyValueStore& store = Storage::Current();
    brewingProfLevel = store.GetFloat(SaveKeys::kProfessionBrewing);
    craftingProfLevel = store.GetFloat(SaveKeys::kProfessionCrafting);
    fishingProfLevel = store.GetFloat(SaveKeys::kProfessionFishing);
    cookingProfLevel = store.GetFloat(SaveKeys::kProfessionCooking);
}

// ---- Points ----------------------------------------------------------------------------------

void ProfessionsManager::CheckForFishingSkillPoint() {
    // No level check is needed here: IncreaseProfessionLevelAmount ignores a point for a
    // profession that is already full.
    if (IsSkillPointRolled()) IncreaseProfessionLevelAmount(ProfessionType::Fishing, 1);
}

// ---- Saved state -------------------------------------------------------------------------

void ProfessionsManager::SaveProfessionsLevelAmount() {
    // All four levels are written even when one changed, so the fields must have been loaded
    // before the first save or the other three would be overwritten with unloaded values.
    SaveKeys::WriteGroup([this] {
        KeyValueStore& store = Storage::Current();
        store.SetFloat(SaveKeys::kProfessionBrewing, brewingProfLevel);
        store.SetFloat(SaveKeys::kProfessionCrafting, craftingProfLevel);
        store.SetFloat(SaveKeys::kProfessionFishing, fishingProfLevel);
        store.SetFloat(SaveKeys::kProfessionCooking, cookingProfLevel);
    });
}

// Zeroes the stored levels only. The fields in memory and the page keep their values until
// LoadProfessionsLevelData and UpdateAllProfessionsUI run again.
void ProfessionsManager::ResetProfessionsLevelAmount() {
    SaveKeys::WriteGroup([] {
        KeyValueStore& store = Storage::Current();
        store.SetFloat(SaveKeys::kProfessionBrewing, 0.0f);
        store.SetFloat(SaveKeys::kProfessionCrafting, 0.0f);
        store.SetFloat(SaveKeys::kProfessionCooking, 0.0f);
        store.SetFloat(SaveKeys::kProfessionFishing, 0.0f);
    });
}

// ---- Levels, points and the professions page ---------------------------------------------

namespace {

// The icon is a pointer to a member of AnimationsManager, so the choice can be made without an
// instance; the caller applies it to the live manager with ->*.
struct ProfessionLook {
    const char* alertKey;
    const engine::Sprite* AnimationsManager::*icon;
};

ProfessionLook LookOf(ProfessionType type) {
    switch (type) {
        case ProfessionType::Crafting:
            return {"Alerts.CraftingSkillPoint", &AnimationsManager::craftingIcon};
        case ProfessionType::Fishing:
            return {"Alerts.FishingSkillPoint", &AnimationsManager::fishingIcon};
        case ProfessionType::Brewing:
            return {"Alerts.BrewingSkillPoint", &AnimationsManager::brewingIcon};
        case ProfessionType::Cooking:
            return {"Alerts.CookingSkillPoint", &AnimationsManager::cookingIcon};
    }
    // Reached only for a value outside the four cases. IncreaseProfessionLevelAmount does not get
    // that far with one, because ProfessionLevel returns null for it first.
    return {nullptr, nullptr};
}

}  // namespace

// Hands out the address of the field so that the caller can change it in place; null marks an
// unknown type. ReturnProfessionLevelAmount is the read-only counterpart and gives 0 instead.
float* ProfessionsManager::ProfessionLevel(ProfessionType type) {
    switch (type) {
        case ProfessionType::Crafting:
            return &craftingProfLevel;
        case ProfessionType::Fishing:
            return &fishingProfLevel;
        case ProfessionType::Brewing:
            return &brewingProfLevel;
        case ProfessionType::Cooking:
            return &cookingProfLevel;
    }
    return nullptr;
}

float ProfessionsManager::ReturnProfessionLevelAmount(ProfessionType type) const {
    switch (type) {
        case ProfessionType::Crafting:
            return craftingProfLevel;
        case ProfessionType::Fishing:
            return fishingProfLevel;
        case ProfessionType::Brewing:
            return brewingProfLevel;
        case ProfessionType::Cooking:
            return cookingProfLevel;
    }
    return 0.0f;
}

// Maps station numbers, not profession types: 0 crafting, 1 brewing, 2 cooking. Fishing has no
// station, and any other number reads as level 0.
float ProfessionsManager::CheckForProfessionSkillLevelAmount(int craftingNum) const {
    switch (craftingNum) {
        case 0:
            return craftingProfLevel;
        case 1:
            return brewingProfLevel;
        case 2:
            return cookingProfLevel;
        default:
            return 0.0f;
    }
}

void ProfessionsManager::IncreaseProfessionLevelAmount(ProfessionType type, int amount) {
    float* level = ProfessionLevel(type);
    const auto maximum = static_cast<float>(maxProfessionsLevel);
    // A full profession leaves here, so nothing is saved or announced for it. Below the maximum
    // the sum is capped: with a maximum of 50, level 49 plus 3 becomes 50.
    if (!level || *level >= maximum) return;
    *level = std::min(maximum, *level + static_cast<float>(amount));
    SaveProfessionsLevelAmount();
    UpdateProfessionsUIBarAndText(type);
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        const ProfessionLook look = LookOf(type);
        // The same text serves the floating message and the border alert: the word for obtained,
        // the amount, then the profession's own phrase.
        const std::string text =
            fmt::format("{} {} {}", Localize("Alerts.Obtained"), amount, Localize(look.alertKey));
        animations->FloatingTextParticles(text, FloatingTextType::GainSkillPoint);
        animations->ShowBorderUIAlert(animations->*look.icon, text);
    }
    // The mastery buffs are read from the stored levels, which were just written.
    if (*level >= maximum) {
        // Runs only for the point that fills the level, since a level already at the maximum
        // returned at the top.
        if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) {
            stats->LoadPlayerUnlockedBuffsData();
            stats->UpdateBuffState();
        }
    }
}

bool ProfessionsManager::IsSkillPointRolled() {
    constexpr int kLowestWinningRoll = 5;
    // A roll of 5 or more wins and a 4 loses, so raising kLowestWinningRoll makes points rarer.
    return Random::Shared().Range(1, 10) >= kLowestWinningRoll;
}

void ProfessionsManager::CheckForCraftingSkillPoint() {
    if (IsSkillPointRolled()) IncreaseProfessionLevelAmount(ProfessionType::Crafting, 1);
}

void ProfessionsManager::CheckForBrewingSkillPoint() {
    if (IsSkillPointRolled()) IncreaseProfessionLevelAmount(ProfessionType::Brewing, 1);
}

void ProfessionsManager::CheckForCookingSkillPoint() {
    if (IsSkillPointRolled()) IncreaseProfessionLevelAmount(ProfessionType::Cooking, 1);
}

void ProfessionsManager::CheckForProfessionSkillPoint() {
    const CraftingManager* crafting = CraftingManager::instance.Get();
    // Uses the station of the panel, not the one the character stands at. OpenCraftingTab leaves
    // that number alone during a making, so the point goes to the profession that did the work.
    if (crafting) CheckForProfessionCraftingSkillPoint(crafting->currentCraftingNum);
}

void ProfessionsManager::CheckForProfessionCraftingSkillPoint(int craftingNum) {
    const auto maximum = static_cast<float>(maxProfessionsLevel);
    // Tested before the roll, so a full profession draws no random number. An unknown station
    // falls through to the default case and earns nothing.
    if (CheckForProfessionSkillLevelAmount(craftingNum) >= maximum) return;
    switch (craftingNum) {
        case 0:
            return CheckForCraftingSkillPoint();
        case 1:
            return CheckForBrewingSkillPoint();
        case 2:
            return CheckForCookingSkillPoint();
        default:
            return;
    }
}

void ProfessionsManager::UpdateAllProfessionsUI() {
    for (ProfessionType type : {ProfessionType::Crafting, ProfessionType::Fishing, ProfessionType::Brewing,
                                ProfessionType::Cooking})
        UpdateProfessionsUIBarAndText(type);
}

// The label and the bar are looked up and updated independently, so either may be unset in the
// scene.
void ProfessionsManager::UpdateProfessionsUIBarAndText(ProfessionType type) {
    const float level = ReturnProfessionLevelAmount(type);
    Text* text = nullptr;
    UIImage* bar = nullptr;
    switch (type) {
        case ProfessionType::Crafting:
            text = craftingAmountText.Get(), bar = craftingBar.Get();
            break;
        case ProfessionType::Fishing:
            text = fishingAmountText.Get(), bar = fishingBar.Get();
            break;
        case ProfessionType::Brewing:
            text = brewingAmountText.Get(), bar = brewingBar.Get();
            break;
        case ProfessionType::Cooking:
            text = cookingAmountText.Get(), bar = cookingBar.Get();
            break;
    }
    // fmt prints a whole float without decimals ("42"), any other with them.
    if (text) text->text = fmt::format("{} / {}", level, maxProfessionsLevel);
    // The check avoids dividing by zero. Level 25 of 50 fills the bar to 0.5.
    if (bar && maxProfessionsLevel > 0) bar->fillAmount = level / static_cast<float>(maxProfessionsLevel);
}

void ProfessionsManager::OpenProfessionsTab() {
    SceneObject* tab = professionsTabGO.Get();
    if (!tab) return;
    // Redrawn while the page is still hidden, so it appears with the current levels. Unlike the
    // crafting panel, this page is switched on directly, with no opening animation and no TabOpen
    // call.
    UpdateAllProfessionsUI();
    tab->SetAsLastSibling();
    tab->SetActive(true);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
}

void ProfessionsManager::CloseProfessionsTab() {
    SceneObject* tab = professionsTabGO.Get();
    // Closing a page that is already hidden does nothing, so the sound is not played twice.
    if (!tab || !tab->ActiveSelf()) return;
    tab->SetActive(false);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->OpenOrCloseUISound(false);
}

}  // namespace game
