#pragma once

#include "engine/scene/Component.h"
#include "game/core/Enums.h"

namespace game {

/// A fishing spot on the shore: a trigger area the character walks into to fish, facing the
/// water the way `fishingDirectionType` says. Entering brings up the fishing button and tells
/// the character which way to face; leaving puts the button away and closes the loot panel
/// (an untaken catch is lost).
class FishingDirection : public engine::Component {
public:
    FishingDirectionType fishingDirectionType = FishingDirectionType::FishingDown;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
