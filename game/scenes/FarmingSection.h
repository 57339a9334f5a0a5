#pragma once

namespace game {

struct PlayerBaseBuilder;

/// The interface layers of the farm, made early so that they lie under the panels built later:
/// the holder of the crop plots' action buttons and the holder of the farm-tool bar.
void BuildFarmingLayers(PlayerBaseBuilder& builder);

/// The farm, once the item catalogue is loaded: the crops and the plots' shared pictures
/// (data/design/crops.json), the crop plots and the water zone the map places, the farm-tool
/// bar of both layouts with its choice panels, the seeds panel, the water bars and fill buttons.
void BuildFarmingSection(PlayerBaseBuilder& builder);

}  // namespace game
