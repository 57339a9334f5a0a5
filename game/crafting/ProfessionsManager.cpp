#include "game/crafting/ProfessionsManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/feedback/AnimationsManager.h"

using namespace engine;

namespace game {

ObjectRef<ProfessionsManager> ProfessionsManager::instance;

void ProfessionsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one ProfessionsManager in the scene");
}

void ProfessionsManager::Start() {
    LoadProfessionsLevelData();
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
    if (Random::Shared().Range(1, 10) >= 5) IncreaseProfessionLevelAmount(ProfessionType::Fishing, 1);
}

namespace {

/// What a profession's point says and shows: its level field, the alert's key and icon.
struct ProfessionPoint {
    float ProfessionsManager::*level;
    const char* key;
    const engine::Sprite* AnimationsManager::*icon;
};

const ProfessionPoint* PointOf(ProfessionType type) {
    static constexpr ProfessionPoint kPoints[] = {
        {&ProfessionsManager::craftingProfLevel, "Alerts.CraftingSkillPoint",
         &AnimationsManager::craftingIcon},
        {&ProfessionsManager::fishingProfLevel, "Alerts.FishingSkillPoint", &AnimationsManager::fishingIcon},
        {&ProfessionsManager::brewingProfLevel, "Alerts.BrewingSkillPoint", &AnimationsManager::brewingIcon},
        {&ProfessionsManager::cookingProfLevel, "Alerts.CookingSkillPoint", &AnimationsManager::cookingIcon},
    };
    const int index = static_cast<int>(type);
    return index >= 0 && index < 4 ? &kPoints[index] : nullptr;
}

}  // namespace

void ProfessionsManager::IncreaseProfessionLevelAmount(ProfessionType type, int amount) {
    const ProfessionPoint* point = PointOf(type);
    if (!point) return;
    float& level = this->*(point->level);
    const float maximum = static_cast<float>(maxProfessionsLevel);
    if (level >= maximum) return;
    level = std::min(maximum, level + static_cast<float>(amount));
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        const std::string text =
            Localize("Alerts.Obtained") + " " + std::to_string(amount) + " " + Localize(point->key);
        animations->FloatingTextParticles(text, FloatingTextType::GainSkillPoint);
        animations->ShowBorderUIAlert(animations->*(point->icon), text);
    }
}

// ---- Saved state -------------------------------------------------------------------------

void ProfessionsManager::SaveProfessionsLevelAmount() {
    SaveKeys::WriteGroup([this] {
        KeyValueStore& store = Storage::Current();
        store.SetFloat(SaveKeys::kProfessionBrewing, brewingProfLevel);
        store.SetFloat(SaveKeys::kProfessionCrafting, craftingProfLevel);
        store.SetFloat(SaveKeys::kProfessionFishing, fishingProfLevel);
        store.SetFloat(SaveKeys::kProfessionCooking, cookingProfLevel);
    });
}

void ProfessionsManager::ResetProfessionsLevelAmount() {
    SaveKeys::WriteGroup([] {
        KeyValueStore& store = Storage::Current();
        store.SetFloat(SaveKeys::kProfessionBrewing, 0.0f);
        store.SetFloat(SaveKeys::kProfessionCrafting, 0.0f);
        store.SetFloat(SaveKeys::kProfessionCooking, 0.0f);
        store.SetFloat(SaveKeys::kProfessionFishing, 0.0f);
    });
}

}  // namespace game
