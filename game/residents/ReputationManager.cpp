/*
 * Keeps each resident's hearts and bar in memory and mirrors them to the key-value store under
 * keys built from NPCNumber. Start hides the panels, loads the records and then draws them, so the
 * meters show stored values. Saving and resetting both pass through a write group.
 */
#include "game/residents/ReputationManager.h"

#include <algorithm>

#include "engine/storage/Storage.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/residents/ResidentsFeedback.h"

using namespace engine;

namespace game {

using residents::Hide;

ObjectRef<ReputationManager> ReputationManager::instance;

void ReputationManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one ReputationManager exists in the scene!");
}

void ReputationManager::Start() {
    Hide(repTab.Get());
    Hide(repTabVendor.Get());
    Hide(generalInfoTab.Get());
    // Must precede the loop below, which draws from the records. Each hearts update also redraws
    // the bar from the record, so one call per resident is enough.
    LoadReputationData();
    for (const ReputationNPCSO& record : repNPCSOArr)
        UpdateHeartsUIData(record.NPCNumber, record.heartAmount);
}

void ReputationManager::LoadReputationData() {
    KeyValueStore& store = Storage::Current();
    for (ReputationNPCSO& resident : repNPCSOArr) {
        // A damaged store can hold anything: the measures stay within their limits.
        resident.heartAmount =
            std::clamp(store.GetInt(SaveKeys::ResidentHearts(resident.NPCNumber)), 0, kMaxHearts);
        // A stored 130 loads as 100 and a stored -5 as 0.
        resident.repAmount =
            std::clamp(store.GetInt(SaveKeys::ResidentRepBar(resident.NPCNumber)), 0, kMaxBar);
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

// Changes only the store. Records in memory keep their values until LoadReputationData runs, and
// saving before that would write the old ones back.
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
