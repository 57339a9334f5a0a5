#pragma once

// A continuing game on the real "PlayerBase" scene, with short ways to reach the inventory's
// slots, place catalogue items and read the world alert. Shared by the item and inventory tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/InventoryLayout.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/items/Item.h"
#include "harness/GameHarness.h"

namespace game::test {

class InventoryTestGame {
public:
    /// A saved game whose character "Mira" exists, played past the start-up splash. With
    /// `store` the game plays on that saved game (to reload it), else on a fresh one; with
    /// `platform` in that platform's control layout.
    explicit InventoryTestGame(engine::KeyValueStore* store = nullptr, const std::string& platform = "PC") {
        if (!store) {
            ownStore_ = std::make_unique<engine::MemoryStore>();
            store = ownStore_.get();
        }
        store_ = store;
        if (store->GetInt(SaveKeys::kIsPlayerNameExist) != 1) {
            store->SetInt(SaveKeys::kIsPlayerNameExist, 1);
            store->SetString(SaveKeys::kPlayerName, "Mira");
        }
        GameHarness::Options options;
        options.store = store;
        options.platform = platform;
        h = std::make_unique<GameHarness>(options);
        h->Step(4.0f);
        ClearAlert();
    }

    std::unique_ptr<GameHarness> h;

    engine::KeyValueStore& Store() { return *store_; }
    static InventoryManager& Inv() { return *InventoryManager::instance; }
    static InventorySlot& Slot(int slotNum) { return *Inv().allInventorySlots.at(slotNum).Get(); }
    static InventorySlot& Bag(int i) { return Slot(InventoryLayout::kFirstBagSlot + i); }
    static InventorySlot& Potion(int i) { return Slot(InventoryLayout::kFirstPotionSlot + i); }
    static InventorySlot& Food(int i) { return Slot(InventoryLayout::kFirstFoodSlot + i); }
    static InventorySlot& Melee() { return Slot(InventoryLayout::kMeleeWeaponSlot); }
    static InventorySlot& Range() { return Slot(InventoryLayout::kRangeWeaponSlot); }
    static InventorySlot& Armor() { return Slot(InventoryLayout::kArmorSlot); }

    static const ItemDef& Def(int code) {
        const ItemDef* item = Inv().ReturnItemScriptByItemCode(code);
        EXPECT_NE(item, nullptr) << "no catalogue item " << code;
        return *item;
    }
    /// Places `times` units of a catalogue item through the placing path, as a crafted item
    /// (no world object). Returns how many were placed.
    static int Add(int code, int times = 1) {
        int placed = 0;
        for (int i = 0; i < times; ++i) placed += Item::AddNewOrExistingItem(Def(code), false, true, false) ? 1 : 0;
        return placed;
    }
    /// Puts a stack straight into a slot (the catalogue fill), without the placing rules.
    static void Put(InventorySlot& slot, int code, int quantity) {
        Inv().SwapItem(code, quantity, slot.slotNumber);
    }
    /// Fills every empty bag slot with one unit of `code`.
    static void FillBag(int code) {
        for (const auto& ref : Inv().bagSlots) {
            if (ref->isEmpty) Put(*ref, code, 1);
        }
    }
    /// Selects a slot as its button does.
    static void Select(InventorySlot& slot) { slot.SelectItem(); }

    /// The text the world alert shows now ("" when none was shown since ClearAlert).
    static std::string Alert() {
        const AnimationsManager* animations = AnimationsManager::instance.Get();
        const engine::Text* text = animations ? animations->worldAlertText.Get() : nullptr;
        return text ? text->text : std::string();
    }
    static bool Alerted(const char* key) { return Alert() == engine::Localize(key); }
    /// Forgets the shown world alert, so that the next one is shown and can be read.
    static void ClearAlert() {
        AnimationsManager* animations = AnimationsManager::instance.Get();
        if (!animations) return;
        animations->isWorldAlert = false;
        if (engine::Text* text = animations->worldAlertText.Get()) text->text.clear();
    }

    /// The saved code and quantity of slot `slotNum`.
    int SavedCode(int slotNum) { return Store().GetInt(SaveKeys::SlotNum(slotNum)); }
    int SavedQuantity(int slotNum) { return Store().GetInt(SaveKeys::SlotNumQuantity(slotNum)); }

private:
    std::unique_ptr<engine::MemoryStore> ownStore_;
    engine::KeyValueStore* store_ = nullptr;
};

}  // namespace game::test
