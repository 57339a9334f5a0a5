#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace game {

/// One slot of the fishing book's page: its frame (the slot object's own image), the fish's
/// name and its picture, numbered by its place on the page.
class FishUI : public engine::Component {
public:
    engine::ObjectRef<engine::Text> fishNameText;
    engine::ObjectRef<engine::UIImage> fishImage;
    /// The slot's own frame; hidden with the picture when the page has no fish here.
    engine::ObjectRef<engine::UIImage> slotImage;
    int fishSlotNum = 0;
};

}  // namespace game
