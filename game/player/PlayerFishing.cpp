// PlayerMovement's fishing: the fishing button's checks, the cast and the facing rule, the
// fishing button shown and hidden by the fishing spots, and the fishing pose that lasts until
// the minigame has ended.

#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/farming/FarmToolsManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/fishing/FishingManager.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/items/InventoryManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"

using namespace engine;

namespace game {
namespace {

constexpr int kFishingPoleCode = 352;

}  // namespace

// ---- Fishing -------------------------------------------------------------------------------

void PlayerMovement::FishingButton() {
    const FarmToolsManager* tools = FarmToolsManager::instance.Get();
    if (!tools || tools->selectedTool != kFishingPoleCode) return WorldAlert("Alert.PickFishingPole");
    const InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory || !inventory->IsItemQuantityExistInBagSlot(FishingManager::kBaitItemCode, 1))
        return WorldAlert("Alert.FishingBait");
    SpendBait();
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
    StartSequence(FishingSequence());
    TutorialDialogueManager::StartTutorialIfNotCompleted(TutorialType::Fishing);
}

void PlayerMovement::SpendBait() {
    // The fish collector's luck keeps the bait on a draw of 8 or 9 out of 1 to 9.
    const PlayerStatsManager* stats = PlayerStatsManager::instance.Get();
    if (stats && stats->IsSpecificPassiveBuffTypeActive(PassiveBuffType::FishCollectUnlock) &&
        Random::Shared().Range(1, 10) >= 8) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->ShowBorderUIAlert(animations->fishingHut, Localize("Alerts.baitNotConsumed"));
        }
        return;
    }
    if (FishingManager* fishing = FishingManager::instance.Get()) fishing->ReduceBaitItemFromInventory();
}

void PlayerMovement::PressFishingButton() {
    // The key and the gamepad press the on-screen button: only where it shows and while it takes
    // presses, so a press during a cast spends no bait.
    const SceneObject* object = fishingButtonGO.Get();
    const Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!object || !object->ActiveInHierarchy() || (button && !button->interactable)) return;
    FishingButton();
}

bool PlayerMovement::FacingAllowsFishing() {
    if (IsAnyActionRunning()) return false;
    bool ok = false;
    switch (fishingDirectionTypeTracker) {
        case FishingDirectionType::FishingUp:
            ok = lastMoveY > -0.1f && lastMoveX > -1.0f && lastMoveX < 1.0f;
            break;
        case FishingDirectionType::FishingDown:
            ok = lastMoveY < 0.1f && lastMoveX > -1.0f && lastMoveX < 1.0f;
            break;
        case FishingDirectionType::FishingRight:
            ok = lastMoveX > -0.1f && lastMoveY > -0.1f && lastMoveY < 0.1f;
            break;
    }
    if (!ok) WorldAlert("Alerts.YouAreFacingWrongDirection");
    return ok;
}

Sequence PlayerMovement::FishingSequence() {
    if (!FacingAllowsFishing()) co_return;
    if (SceneObject* button = fishingButtonGO.Get()) {
        if (auto* b = button->GetComponent<Button>()) b->interactable = false;
    }
    isFishing = true;
    fishingCounter = fishingTime;
    SetAnimBool("isFishing", true);
    if (Animator* animator = myAnim.Get()) animator->SetTrigger("castLine");
    co_await Wait(0.2f);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->FishSplashSound();
    co_await Wait(fishingTime);
    // The pose lasts until the minigame reports its end (MiniGameCompleted).
    if (FishingManager* fishing = FishingManager::instance.Get()) {
        fishing->StartFishingMiniGame();
    } else {
        MiniGameCompleted();
    }
}

void PlayerMovement::EnableFishingButton() {
    SceneObject* button = fishingButtonGO.Get();
    if (!button) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Open(*button);
    } else {
        button->SetActive(true);
    }
}

void PlayerMovement::DisableFishingButton() {
    SceneObject* button = fishingButtonGO.Get();
    if (!button || !button->ActiveSelf()) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Close(button);
    } else {
        button->SetActive(false);
    }
}

}  // namespace game
