#pragma once

#include "engine/scene/ObjectRef.h"
#include "game/farming/WallClockTimer.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace game {

class CropBaseObject;

/// A crop plot's action and stages, and the wall-clock wait after each watering. One cycle:
/// hoe the grass, plant a seed, water it five times (each watering starts the wait; the
/// button is disabled until it is over), then harvest it with the basket, which gives the crop
/// as a pick-up and turns the plot back to grass. The plot's stored keys are its
/// uniqueObjectString followed by "ID", i + "Complete" and j + "Started".
class CropTimer : public WallClockTimer {
public:
    /// Tool item codes the plot asks for.
    static constexpr int kBasketCode = 351;
    static constexpr int kHoeCode = 353;
    static constexpr int kWateringCanCode = 355;

    engine::ObjectRef<CropBaseObject> cropBaseObject;
    /// The character stands next to the plot.
    bool inRange = false;
    /// The countdown label's object: shown only while the character is near, so the labels of
    /// neighbouring plots do not cover each other.
    engine::ObjectRef<engine::SceneObject> timeLabelGO;

    /// Loads the wait as every timer does, then the stage and watering flags. The timer test
    /// made while loading runs before the flags are read, so it advances nothing.
    void Start() override;

    /// The action button: hoe, plant, water or harvest, whichever the plot needs next, with the
    /// matching tool or seed selected.
    void CropAction();
    /// True once the wait is over; then it also runs every growth step whose watering was given.
    bool Ready() override;
    /// One growth step: after watering `stageStartedNum` (0 to 4), the next stage is done.
    void UpdateWaterStage(int stageStartedNum);
    /// Starts the wait after a watering.
    void ClickInteractiveButton();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void Hoe(CropBaseObject& plot);
    void Plant(CropBaseObject& plot);
    /// Returns true when this press is over (watered or refused for lack of water).
    bool Water(CropBaseObject& plot, int stage);
    void Harvest(CropBaseObject& plot);
    void LoadStageFlags(CropBaseObject& plot);
    void ShowTimeLabel(bool shown);
};

}  // namespace game
