/*
 * Lets the player search a spot for one quest item. Entering and leaving the trigger set the range
 * flag and the bubble; the button's handler then checks range and stage, copies already held and
 * an earlier find, in that order, before it hands out the item. The spot counts as used only after
 * the item was dropped or put in the bag, so a failed attempt can be repeated.
 */
#include "game/quests/QuestLootItem.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/LootManager.h"
#include "game/quests/QuestLootManager.h"

using namespace engine;

namespace game {

void QuestLootItem::Start() {
    isInRange = false;
    if (SceneObject* bubble = canvas.Get()) bubble->SetActive(false);
}

void QuestLootItem::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    isInRange = true;
    SceneObject* bubble = canvas.Get();
    if (!bubble) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Open(*bubble);
    } else {
        bubble->SetActive(true);
    }
}

void QuestLootItem::OnTriggerExit2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    isInRange = false;
    if (SceneObject* bubble = canvas.Get()) bubble->SetActive(false);
}

void QuestLootItem::OnDisable() {
    // A spot hidden when its stage ends takes its bubble with it.
    isInRange = false;
    if (SceneObject* bubble = canvas.Get()) bubble->SetActive(false);
}

void QuestLootItem::IsLootObtainable() {
    const QuestLootManager* loot = QuestLootManager::instance.Get();
    if (!isInRange || !loot || !loot->IsCurrentStage(questRef, questStageNum)) return;
    Log::Info("Current stage found. Quest loot item is active");
    const InventoryManager* inventory = InventoryManager::instance.Get();
    const ChestStorageManager* chest = ChestStorageManager::instance.Get();
    // The chest counts as well as the bag, so putting the item away does not allow a second copy.
    // This comes before the isActivated test, so a used spot still explains itself while the item
    // is held.
    const bool held = (inventory && inventory->IsItemExistInBag(questLootItemCode)) ||
                      (chest && chest->ReturnItemQuantityByItemCode(questLootItemCode) > 0);
    if (held) {
        if (AnimationsManager* animations = AnimationsManager::instance.Get())
            animations->ShowWorldAlertTexts(Localize("Alerts.ItemAlreadyExistsInBagOrChest"));
        return;
    }
    if (isActivated) return;
    const Vec3 at = sceneObject().transform().Position();
    // Dropped as a pick-up where the loot has one; an item that never drops as loot goes
    // straight into the bag.
    const LootManager* drops = LootManager::instance.Get();
    const bool dropped = drops && drops->SpawnLoot(questLootItemCode, {at.x, at.y});
    InventoryManager* bag = InventoryManager::instance.Get();
    // With nothing dropped, the bag has to take the item. A result of 0 means none was placed, and
    // returning here keeps the spot searchable.
    if (!dropped && (!bag || bag->AddItemByCode(questLootItemCode, 1) == 0)) return;
    isActivated = true;
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayRandomPopSound();
}

}  // namespace game
