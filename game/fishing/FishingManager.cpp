#include "game/fishing/FishingManager.h"

#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/items/InventoryManager.h"

using namespace engine;

namespace game {

ObjectRef<FishingManager> FishingManager::instance;

void FishingManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one FishingManager in the scene!");
}

void FishingManager::Start() {
    LoadFishingBookData();
}

void FishingManager::ReduceBaitItemFromInventory() {
    if (InventoryManager* inventory = InventoryManager::instance.Get()) {
        inventory->ReduceItemQuantityInInventoryBag(kBaitItemCode, 1);
    }
}

void FishingManager::LoadFishingBookData() {
    for (FishSO& fish : allFishSOArr) fish.isFishFound = SaveKeys::ReadFlag(fish.fishName);
}

// ---- Saved state -------------------------------------------------------------------------

void FishingManager::SaveFishingBookData() {
    SaveKeys::WriteGroup([this] {
        for (const FishSO& fish : allFishSOArr) SaveKeys::WriteFlag(fish.fishName, fish.isFishFound);
    });
}

void FishingManager::ResetFishingBookData() {
    SaveKeys::WriteGroup([this] {
        for (const FishSO& fish : allFishSOArr) SaveKeys::WriteFlag(fish.fishName, false);
    });
}

}  // namespace game
