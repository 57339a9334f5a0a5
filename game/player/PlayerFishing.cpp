// PlayerMovement's fishing: the fishing button's checks, the cast and the facing rule, and the
// fishing button shown and hidden by the fishing zones.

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
    // The fishing book's passive buff, which sometimes spares the bait, joins here once the
    // character's passive buffs exist.
    if (FishingManager* fishing = FishingManager::instance.Get()) fishing->ReduceBaitItemFromInventory();
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
    StartSequence(FishingSequence());
    TutorialDialogueManager::StartTutorialIfNotCompleted(TutorialType::Fishing);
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
    // A cast would end in a fishing minigame. The game has none and nothing calls
    // MiniGameCompleted, so the character keeps the fishing pose.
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
