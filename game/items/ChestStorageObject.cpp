/*
 * Runs the chest that stands in the world: whether the player is near, whether the lid is open,
 * and the panel that belongs to it. The trigger callbacks keep inRange, which OpenChestStorage
 * needs before it shows the panel and calls OpenChest. Other code may hide the panel, so Update
 * compares isOpen with the panel's visibility each frame and shuts the lid when the two disagree.
 */
#include "game/items/ChestStorageObject.h"

#include "engine/localization/Localization.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/InventoryManager.h"

using namespace engine;

namespace game {

void ChestStorageObject::Start() {
    HidePanel();
    anim = sceneObject().GetComponent<Animator>();
    inRange = false;
    isOpen = false;
    if (sceneObject().ChildCount() > 0) emoteGO = sceneObject().Child(0);
    if (SceneObject* bubble = emoteGO.Get()) {
        // The target is taken from the bubble's height at start: from y 1.0 it rises to 1.2 in two
        // seconds and sinks back in two more.
        Tween::MoveY(*bubble, bubble->transform().Position().y + kBobHeight, kBobSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoopPingPong();
    }
}

void ChestStorageObject::Update() {
    if (!isOpen) return;
    // chestStorageTab must be set even when the chest manager shows the panel: with no tab to look
    // at, an open chest shuts on its next update.
    const SceneObject* tab = chestStorageTab.Get();
    if (tab && tab->ActiveInHierarchy()) return;
    // The tab also counts as inactive when only a parent, such as the inventory, was hidden.
    // Hiding the panel itself keeps it from showing again the next time that parent opens.
    HidePanel();
    CloseChest(true);
}

void ChestStorageObject::OnTriggerEnter2D(Collider2D& other) {
    if (other.CompareTag("Player")) inRange = true;
}

void ChestStorageObject::OnTriggerExit2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    inRange = false;
    HidePanel();
    CloseChest(false);
}

void ChestStorageObject::OpenChestStorage() {
    if (!inRange) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get())
            animations->ShowWorldAlertTexts(Localize("Alerts.YouAreTooFarAway"));
        return;
    }
    // The chest's pages lie beside the bag, so the bag opens with them.
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (inventory && !inventory->isInventoryTab()) inventory->OpenInventory();
    if (ChestStorageManager* chest = ChestStorageManager::instance.Get()) {
        chest->ShowChestStorageTab();
        chest->EnableSpecificChestStorageTab(0);
    } else if (SceneObject* tab = chestStorageTab.Get()) {
        tab->SetActive(true);
    }
    if (inventory) inventory->ResetAllChestSelectedItem();
    OpenChest();
}

void ChestStorageObject::CloseChestStorageTab() {
    HidePanel();
    CloseChest(true);
}

void ChestStorageObject::OpenChest() {
    isOpen = true;
    if (Button* open = button.Get()) open->interactable = false;
    if (Animator* lid = anim.Get()) lid->SetTrigger(kOpenTrigger);
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlaySqueakySound();
}

void ChestStorageObject::CloseChest(bool isSound) {
    // Walking away calls this for a chest that is already shut, and the test keeps the closing
    // animation from being triggered then.
    if (isOpen) {
        if (Animator* lid = anim.Get()) lid->SetTrigger(kCloseTrigger);
    }
    isOpen = false;
    if (Button* open = button.Get()) open->interactable = true;
    if (isSound) {
        if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlaySqueakySound();
    }
}

void ChestStorageObject::HidePanel() {
    if (ChestStorageManager* chest = ChestStorageManager::instance.Get()) {
        chest->CloseChestStorageTab();
    } else if (SceneObject* tab = chestStorageTab.Get()) {
        tab->SetActive(false);
    }
}

}  // namespace game
