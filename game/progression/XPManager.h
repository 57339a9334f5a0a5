#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// Experience and level. At start it loads them. Found on "_XPManager".
class XPManager : public engine::Component {
public:
    static engine::ObjectRef<XPManager> instance;
    static constexpr const char* kHostName = "_XPManager";

    /// Current level, at least 1.
    int level = 1;
    /// Experience gathered toward the next level.
    int currentXP = 0;
    /// Experience the current level needs.
    int targetXP = 100;

    void Awake() override;
    void Start() override;

    /// Loads the three values; an absent or zero level becomes 1, an absent or zero target 100.
    void GetXPData();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes the level, the experience and the target (every experience gain).
    void SaveXPData();
    /// New game: level 1, no experience, a target of 100.
    void ResetXPData();
};

}  // namespace game
