#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks a world item the player dropped from the bag: the coin magnet leaves it alone, so a
/// dropped item stays where it was put.
class ItemDropped : public engine::Component {};

}  // namespace game
