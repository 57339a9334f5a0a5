#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

/// The watering can's water. At start it loads the water level (absent: 0, an empty can);
/// the game cannot fill or water with it yet.
class WateringCanManager : public engine::Component {
public:
    static engine::ObjectRef<WateringCanManager> instance;
    static constexpr const char* kHostName = "_WateringCanManager";

    /// Water per watering.
    float waterCostForOneCast = 10.0f;
    /// Capacity; back to 100 whenever the relic effect is removed.
    float maxWaterAmount = 100.0f;
    /// Water in the can.
    float curWaterAmount = 0.0f;

    void Awake() override;
    void Start() override;

    /// Reads "WaterCanAmount".
    void LoadWaterCanAMount();
    /// The watering-can relic: adding raises the capacity by `bonusAmount`; removing sets it
    /// back to 100 and lowers the water in the can to 100 when it holds more.
    void UpdateMaxWaterAmount(float bonusAmount, bool isAdd);

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes curWaterAmount under "WaterCanAmount" (each fill and each watering).
    void SaveWaterCanAmount();
    /// New game: a full can of 100 is stored.
    void ResetWaterCanAmount();
};

}  // namespace game
