#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// The player's coins. At start it loads them. Found on "_CoinsManager".
class CoinsManager : public engine::Component {
public:
    static engine::ObjectRef<CoinsManager> instance;

    /// Coins owned; no lower bound is enforced here.
    int coinsAmount = 0;

    void Awake() override;
    void Start() override;

    /// Loads coinsAmount from "Coins" (absent: 0).
    void GetCoinsData();
};

}  // namespace game
