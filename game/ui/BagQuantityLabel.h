#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Text;
}

namespace game {

/// Shows how many units of one item the bag holds, kept up to date as items come and go. The
/// wood and stone counters of the inventory panel use it: the player reads what the bag holds,
/// not the counters the saved game keeps beside it.
class BagQuantityLabel : public engine::Component {
public:
    /// The item counted (a catalogue code).
    int itemCode = -1;
    /// The label written; the text on this label's own object when empty.
    engine::ObjectRef<engine::Text> label;

    void LateUpdate() override;
};

}  // namespace game
