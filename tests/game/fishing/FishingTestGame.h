#pragma once

// A continuing game at the fishing: short ways to the fishing manager and the minigame, a catch
// pool of items the catalogue has, the passive buffs, the alerts fishing shows, and seeds that
// make the shared random source draw a wanted number first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/feedback/AnimationsManager.h"
#include "game/fishing/FishingManager.h"
#include "game/fishing/FishingMinigame.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "tests/game/items/InventoryTestGame.h"

namespace game::test {

/// Catalogue items that stand in for fish in the catch pool: the pool's own fish may not be in
/// the catalogue, and the rules do not depend on what is caught. Both are materials.
constexpr int kCatchA = 8004;  // Bone
constexpr int kCatchB = 8005;  // Slime gel

class FishingTestGame : public InventoryTestGame {
public:
    explicit FishingTestGame(engine::KeyValueStore* store = nullptr) : InventoryTestGame(store) {
        // Entry 0 is never caught, so a pool of one catchable item catches kCatchA.
        Fishing().randomLootObjectsArr = {kCatchB, kCatchA};
    }

    static FishingManager& Fishing() { return *FishingManager::instance; }
    static FishingMinigame& Minigame() { return *FishingMinigame::instance; }

    static void SetBuff(PassiveBuffType type, bool on) {
        for (BuffSO& buff : PlayerStatsManager::instance->buffsArrSO) {
            if (buff.passiveBuffType == type) buff.isBuffOn = on;
        }
    }

    /// Seeds the shared random source so that its next integer draw from [low, high] (both
    /// included) is `value`.
    static void SeedNextDraw(int low, int high, int value) {
        for (uint64_t seed = 1; seed < 100000; ++seed) {
            engine::Random probe(seed);
            if (probe.Range(low, high + 1) == value) {
                engine::Random::Shared().Seed(seed);
                return;
            }
        }
        FAIL() << "no seed draws " << value;
    }

    bool LootPanelOpen() const { return Active(Fishing().fishingLootTab.Get()); }
    bool MiniGamePanelOpen() const { return Active(Fishing().fishingMiniGameTab.Get()); }
    static bool FishingButtonShows() {
        const engine::SceneObject* button = PlayerMovement::instance->fishingButtonGO.Get();
        return button && button->ActiveInHierarchy();
    }
    static bool TakeButtonInteractable() { return Fishing().lootButton->interactable; }
    static std::string LootName() { return Fishing().itemLootNameText->text; }

    /// Whether a border alert with the translation of `key` is showing.
    static bool BorderAlertShows(const char* key) {
        const std::string text = engine::Localize(key);
        for (const auto& entry : AnimationsManager::instance->borderUIAlertGO) {
            const engine::SceneObject* object = entry.Get();
            if (!object || !object->ActiveSelf()) continue;
            const engine::SceneObject* label = object->FindChild("Text");
            if (label && label->GetComponent<engine::Text>()->text == text) return true;
        }
        return false;
    }
    static std::string QuestAlert() { return AnimationsManager::instance->questAlertText->text; }

private:
    static bool Active(const engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }
};

}  // namespace game::test
