#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Text;
}

namespace game {

/// One entry of the seeds panel: the seed it picks and how many of it are in the bag.
class SeedUI : public engine::Component {
public:
    /// Design: the seed this entry selects.
    int seedItemCode = -1;
    /// The count in the bag (set whenever the panel opens).
    engine::ObjectRef<engine::Text> seedQty;

    /// The entry's button: picks its seed in the farm-tool bar.
    void SelectSeed();
};

}  // namespace game
