#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/fishing/FishSO.h"

namespace game {

/// Fishing and the fishing book's found flags. At start it loads which fish were found. Found on
/// "_FishingManager".
class FishingManager : public engine::Component {
public:
    static engine::ObjectRef<FishingManager> instance;
    static constexpr const char* kHostName = "_FishingManager";
    /// The bait a cast needs and spends.
    static constexpr int kBaitItemCode = 8027;

    /// The fishing book's fish, in design order.
    std::vector<FishSO> allFishSOArr;

    void Awake() override;
    void Start() override;

    /// Loads each fish's found flag (key: its fishName).
    void LoadFishingBookData();
    /// Spends one bait (item 8027) from the inventory, as a cast does.
    void ReduceBaitItemFromInventory();

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes each fish's found flag.
    void SaveFishingBookData();
    /// New game: every fish not found.
    void ResetFishingBookData();
};

}  // namespace game
