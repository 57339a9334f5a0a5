#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/residents/NPC_Assistant.h"

namespace game {

/// The assistant's range: the character entering or leaving it tells the assistant, and
/// leaving closes its panel.
class CheckInRange : public engine::Component {
public:
    bool inRange = false;
    engine::ObjectRef<NPC_Assistant> npcAssistantRef;

    void Start() override { inRange = false; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
