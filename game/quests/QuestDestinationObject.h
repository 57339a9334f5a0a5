#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// A place a quest stage asks the character to reach: a trigger area that marks its
/// destination reached when the character walks in while that stage is the current one.
/// Needs a trigger collider on its object.
class QuestDestinationObject : public engine::Component {
public:
    /// The destination's unique name (its saved key, the stage's objectNameForDestination).
    std::string destinationName;
    /// The quest and the stage (counted from 1) that ask for it.
    int questCode = 0;
    int destinationQuestStage = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// Marks the destination reached, with the quest alert and its sound the first time.
    void DestinationReached();
    /// The stage asking for this place is the quest's current one.
    bool IsDestinationStageCurrent() const;
};

}  // namespace game
