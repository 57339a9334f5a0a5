/*
 * Gives the WallClockTimer base the storage key and label texts of the dungeon cooldown, and
 * registers the one instance through which it is reached.
 */
#include "game/farming/DungeonCd.h"

#include "engine/localization/Localization.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/farming/CountdownText.h"

namespace game {

engine::ObjectRef<DungeonCd> DungeonCd::instance;

void DungeonCd::Awake() {
    // RemoveObject makes a second copy give way, so `instance` keeps naming one timer.
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one DungeonCd script exists in the scene");
}

void DungeonCd::TriggerDungeonCd() {
    Restart();
}

std::string DungeonCd::StoreKey() const {
    return SaveKeys::kLastTimeClicked;
}

std::string DungeonCd::ReadyText() const {
    return engine::Localize("Farming.TimerReady");
}

std::string DungeonCd::CountdownFor(float remainingSeconds) const {
    return CountdownText::Dungeon(remainingSeconds);
}

}  // namespace game
