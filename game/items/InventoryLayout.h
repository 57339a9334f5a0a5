#pragma once

// The inventory's slots and their numbers. allInventorySlots lists them in this order, and a
// slot's number (its index there) is what the saved game, the quick slots and the panel's
// selection use: changing the order changes what a saved game means.

namespace game::InventoryLayout {

inline constexpr int kPotionSlotCount = 3;
inline constexpr int kFoodSlotCount = 3;
inline constexpr int kFirstPotionSlot = 0;                                   // 0, 1, 2
inline constexpr int kFirstFoodSlot = kFirstPotionSlot + kPotionSlotCount;   // 3, 4, 5
inline constexpr int kMeleeWeaponSlot = kFirstFoodSlot + kFoodSlotCount;     // 6
inline constexpr int kRangeWeaponSlot = kMeleeWeaponSlot + 1;                // 7
inline constexpr int kArmorSlot = kRangeWeaponSlot + 1;                      // 8
inline constexpr int kFirstBagSlot = kArmorSlot + 1;                         // 9 onwards

/// The bag: pages of a grid of slots, in page order.
inline constexpr int kBagPageCount = 3;
inline constexpr int kBagColumns = 5;
inline constexpr int kBagRows = 4;
inline constexpr int kBagSlotsPerPage = kBagColumns * kBagRows;
inline constexpr int kBagSlotCount = kBagPageCount * kBagSlotsPerPage;

inline constexpr int kSlotCount = kFirstBagSlot + kBagSlotCount;

/// The most units one slot holds when stacks are moved between slots.
inline constexpr int kMaxStackAmount = 20;

}  // namespace game::InventoryLayout
