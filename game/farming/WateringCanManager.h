#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class SceneObject;
class UIImage;
}  // namespace engine

namespace game {

/// The watering can's water: one cast per watering, refilled in full by the fill button at a
/// water zone. The water bars of both layouts show the level while the can is the selected
/// tool. At start it loads the water level (absent: 0, an empty can, until a new game stores 100).
class WateringCanManager : public engine::Component {
public:
    static engine::ObjectRef<WateringCanManager> instance;
    static constexpr const char* kHostName = "_WateringCanManager";
    /// The capacity without the watering-can relic.
    static constexpr float kBaseMaxWaterAmount = 100.0f;

    /// Images whose fill amount shows the water level, in the two layouts.
    engine::ObjectRef<engine::UIImage> fillImageMobile;
    engine::ObjectRef<engine::UIImage> fillImagePC;
    /// The water bars and the fill buttons of the two layouts.
    engine::ObjectRef<engine::SceneObject> waterBarGOMobile;
    engine::ObjectRef<engine::SceneObject> waterBarGOPC;
    engine::ObjectRef<engine::SceneObject> fillWaterButGOMobile;
    engine::ObjectRef<engine::SceneObject> fillWaterButGOPC;
    /// Water per watering.
    float waterCostForOneCast = 10.0f;
    /// Capacity; back to 100 whenever the relic effect is removed.
    float maxWaterAmount = kBaseMaxWaterAmount;
    /// Water in the can.
    float curWaterAmount = 0.0f;

    void Awake() override;
    /// Loads the water, shows it on the bars and hides both fill buttons.
    void Start() override;

    /// Reads "WaterCanAmount".
    void LoadWaterCanAMount();

    /// One cast of water for a watering; "Alerts.Farming.WateringCanEmpty" without it.
    void ReduceWater();
    /// The fill button: fills the can to its capacity; "Alerts.Farming.WateringCanAlreadyFull"
    /// when it is full.
    void AddWater();
    /// The watering-can relic: adds `bonusAmount` to the capacity, or on removal sets it back to
    /// 100 and pours off anything above.
    void UpdateMaxWaterAmount(float bonusAmount, bool isAdd);
    /// Shows both water bars while the watering can is the selected tool, hides them otherwise.
    void IsWaterBarShouldBeActivated();
    /// True when the can holds strictly more than one cast.
    bool IsEnoughWaterToWaterCrop() const { return curWaterAmount > waterCostForOneCast; }
    float ReturCurWaterAmount() const { return curWaterAmount; }
    float ReturnMaxWaterAmount() const { return maxWaterAmount; }
    /// Both fill images show the water over the capacity.
    void UpdateWaterBarUI();
    /// Shows or hides both fill buttons (the water zones call it).
    void ShowFillButtons(bool shown);

    // ---- Saved state ---------------------------------------------------------------------
    /// Writes curWaterAmount under "WaterCanAmount" (each fill and each watering).
    void SaveWaterCanAmount();
    /// New game: a full can of 100 is stored.
    void ResetWaterCanAmount();
};

}  // namespace game
