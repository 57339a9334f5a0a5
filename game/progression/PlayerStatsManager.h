#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// The character's name data, equipment durability and cleared dungeons. At start it loads them.
/// The stats panel, the passive buffs and the new-game flow come with their own issues. Found on
/// "_PlayerStatsManager".
class PlayerStatsManager : public engine::Component {
public:
    static engine::ObjectRef<PlayerStatsManager> instance;

    /// A character exists (its name was confirmed).
    bool isName = false;
    /// The character's name; empty while no character exists.
    std::string playerName;
    /// Equipment durability, 0 to 100.
    int durabilityAmount = 0;
    int dungeonsClearedAmount = 0;

    void Awake() override;
    void Start() override;

    /// isName = the stored flag is 1; playerName = the stored name then, else empty.
    void LoadPlayerNameData();
    /// The stored durability (absent: 0; the new-game flow sets 100).
    void LoadDurabilityAmountData();
    /// The stored count (absent: 0).
    void LoadDungeonsClearedAmountData();
};

}  // namespace game
