/*
 * Lets the player take an item lying in the world and animates it until then. A touch leads to
 * PickUpItem, which pays coins directly and sends other items through the inventory hook, or
 * through a simple slot search when that hook is not set. The object is destroyed once the item is
 * taken. PickUpHooks is looked up at each call, so hooks set later take effect at once.
 */
#include "game/items/PickUp.h"

#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/core/Time.h"
#include "game/audio/SoundManager.h"
#include "game/core/SaveBasicInfo.h"
#include "game/items/CoinsManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/items/PickUpHooks.h"

using namespace engine;

namespace game {
namespace {

bool IsCounted(ItemType type) {
    return type == ItemType::Coin || type == ItemType::Stone || type == ItemType::Wood || type == ItemType::Key;
}

/// The bag slot that takes this item when the inventory's own path is not wired yet.
InventorySlot* SlotFor(int itemCode) {
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return nullptr;
    InventorySlot* empty = nullptr;
    for (const auto& ref : inventory->allInventorySlots) {
        InventorySlot* slot = ref.Get();
        if (!slot || !slot->isBagSlot) continue;
        // A slot already holding the code wins even when an empty one came earlier, so the whole
        // list is searched before the first empty slot is used.
        if (!slot->isEmpty && slot->itemCode == itemCode) return slot;
        if (slot->isEmpty && !empty) empty = slot;
    }
    return empty;
}

}  // namespace

void PickUp::Start() {
    // Read once, so ItemDropped has to be on the object before Start runs.
    waitForExit_ = GetComponent<ItemDropped>() != nullptr;
}

void PickUp::Update() {
    SceneObject* picture = pictureGO.Get();
    if (!picture || !bobbing_) return;
    bobTime_ += Time::deltaTime;
    // 6.2831853 is a full turn in radians, which makes bobSpeed cycles per second. Adding
    // bobHeight to the sine keeps the picture at or above its base: 0 to 0.16 with the default
    // 0.08.
    const float y = std::sin(bobTime_ * bobSpeed * 6.2831853f) * bobHeight;
    picture->transform().SetLocalPosition({0.0f, bobHeight + y, 0.0f});
}

void PickUp::StopBob() { bobbing_ = false; }

void PickUp::RestartBob() {
    // A picture already bobbing keeps its phase; resetting bobTime_ would make it jump.
    if (bobbing_) return;
    bobbing_ = true;
    bobTime_ = 0.0f;
}

bool PickUp::HasRoomInBag() const {
    PickUpHooks& hooks = PickUpHooks::Current();
    if (hooks.isFreeSlotAvailableByItemCode) return hooks.isFreeSlotAvailableByItemCode(itemCode);
    // Without the hook, counted types have no slot to go to, so they report no room, just as
    // PickUpItem leaves them lying.
    if (IsCounted(itemType)) return false;
    return SlotFor(itemCode) != nullptr;
}

void PickUp::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player") || waitForExit_) return;
    PickUpItem();
}

void PickUp::OnTriggerExit2D(Collider2D& other) {
    if (other.CompareTag("Player")) waitForExit_ = false;
}

bool PickUp::PickUpItem() {
    // Guards against a second touch after the item was taken but before the object is gone, which
    // would pay out twice.
    if (sceneObject().IsDestroyRequested()) return false;
    if (itemType == ItemType::Coin) {
        if (CoinsManager* coins = CoinsManager::instance.Get()) coins->AddCoins(itemQuantity);
        Destroy(&sceneObject());
        return true;
    }
    PickUpHooks& hooks = PickUpHooks::Current();
    bool placed = false;
    if (hooks.addNewOrExistingItem) {
        placed = hooks.addNewOrExistingItem(itemCode, itemQuantity);
    } else if (InventorySlot* slot = IsCounted(itemType) ? nullptr : SlotFor(itemCode)) {
        // Serves both cases: a matching slot grows its stack, while an empty one takes on the
        // code. The addition relies on an empty slot having quantity 0.
        slot->itemCode = itemCode;
        slot->itemQuantity += itemQuantity;
        slot->isEmpty = false;
        if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayEquipmentItemPickupSound();
        // Saved after the slot is filled, so the stored inventory includes this item.
        if (SaveBasicInfo* save = SaveBasicInfo::instance.Get()) save->SaveInventory();
        placed = true;
    }
    if (placed) Destroy(&sceneObject());
    return placed;
}

ObjectTemplate PickUp::Template(int itemCode, ItemType itemType, int quantity, std::string spriteName) {
    ObjectTemplate recipe;
    recipe.name = "PickUp";
    // Everything is captured by value, because the recipe may run long after Template has
    // returned, and more than once.
    recipe.build = [itemCode, itemType, quantity, spriteName](SceneObject& root) {
        root.SetTag("Pickable");
        auto& trigger = root.AddComponent<CircleCollider2D>(0.3f);
        trigger.SetTrigger(true);
        SceneObject& picture = root.CreateChild("Picture");
        picture.AddComponent<SpriteRenderer>().SetSprite(spriteName);
        auto& pickUp = root.AddComponent<PickUp>();
        pickUp.itemCode = itemCode;
        pickUp.itemType = itemType;
        pickUp.itemQuantity = quantity;
        pickUp.pictureGO = &picture;
    };
    return recipe;
}

}  // namespace game
