#pragma once

#include <string>

#include "engine/scene/ObjectRef.h"
#include "game/farming/WallClockTimer.h"

namespace game {

/// The cooldown after the player dies, during which the dungeon master refuses passage. One for
/// the whole game (a manager singleton), stored under "LastTimeClicked" alone. It does not bob,
/// and running out does not enable the dungeon button by itself; the label reads
/// "Dungeon cooldown: 0 h 12 m 05 s ".
class DungeonCd : public WallClockTimer {
public:
    static engine::ObjectRef<DungeonCd> instance;

    void Awake() override;

    /// Starts the cooldown (the player died).
    void TriggerDungeonCd();
    std::string StoreKey() const override;

protected:
    std::string ReadyText() const override;
    std::string CountdownFor(float remainingSeconds) const override;
    bool BobsWhenReady() const override { return false; }
    bool EnablesButtonWhenReady() const override { return false; }
};

}  // namespace game
