#include "game/residents/ReputationManager.h"

#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"

using namespace engine;

namespace game {

ObjectRef<ReputationManager> ReputationManager::instance;

void ReputationManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one ReputationManager exists in the scene!");
}

void ReputationManager::Start() {
    LoadReputationData();
}

void ReputationManager::LoadReputationData() {
    KeyValueStore& store = Storage::Current();
    for (ReputationNPCSO& resident : repNPCSOArr) {
        resident.heartAmount = store.GetInt(SaveKeys::ResidentHearts(resident.NPCNumber));
        resident.repAmount = store.GetInt(SaveKeys::ResidentRepBar(resident.NPCNumber));
    }
}

// ---- Saved state -------------------------------------------------------------------------

void ReputationManager::SaveReputationData() {
    SaveKeys::WriteGroup([this] {
        KeyValueStore& store = Storage::Current();
        for (const ReputationNPCSO& resident : repNPCSOArr) {
            store.SetInt(SaveKeys::ResidentHearts(resident.NPCNumber), resident.heartAmount);
            store.SetInt(SaveKeys::ResidentRepBar(resident.NPCNumber), resident.repAmount);
        }
    });
}

void ReputationManager::ResetReputationData() {
    SaveKeys::WriteGroup([this] {
        KeyValueStore& store = Storage::Current();
        for (const ReputationNPCSO& resident : repNPCSOArr) {
            store.SetInt(SaveKeys::ResidentHearts(resident.NPCNumber), 0);
            store.SetInt(SaveKeys::ResidentRepBar(resident.NPCNumber), 0);
        }
    });
}

}  // namespace game
