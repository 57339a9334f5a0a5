#include "game/farming/DungeonCd.h"

#include "engine/localization/Localization.h"
#include "game/core/SaveKeys.h"
#include "game/farming/CountdownText.h"

namespace game {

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
